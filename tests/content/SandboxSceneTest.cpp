/*
 * Checks the built sandbox as a scene: which surface effect a landing spawns, that the surfaces
 * have sounds and particles, what the player's view meets, and which layers stop the player's
 * controller. Cases in a table get a sandbox of their own inside the loop, so pools, positions and
 * poses start fresh. The surface and pool checks go through the manager singletons and need a live
 * sandbox, while the test of repeated registration makes do with a bare runtime and its resources.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/Layers.h"
#include "content/items/SandboxItems.h"
#include "content/props/Block.h"
#include "content/props/TargetDummy.h"
#include "content/props/Trapdoor.h"
#include "content/surfaces/SurfaceAssets.h"
#include "core/pooling/PoolingManager.h"
#include "core/surfaces/SurfaceEffect.h"
#include "core/surfaces/SurfaceManager.h"
#include "core/camera/FirstPersonCamera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "tests/content/SandboxTestKit.h"

namespace Kestrel::Content {
namespace {

// Walks the registered surfaces to the one with this name and returns its fall-impact pool, or
// null if no surface has the name. It goes through the singletons, so call it after the sandbox is
// built and use the pool only while that sandbox lives.
const ObjectPool* FallImpactPool(const char* surfaceName) {
    for (const auto& surface : SurfaceManager::Instance()->Surfaces()) {
        if (surface->Name() == surfaceName) {
            return PoolingManager::Instance()->FindPool(
                SurfaceManager::EffectPoolId(*surface, SurfaceEffectType::FallImpact));
        }
    }
    return nullptr;
}

// The other surface is the control: a landing that set off the effects of both floors would fail
// on it.
struct LandingCase {
    const char* why;
    engine::Vector3 spot;
    const char* surface;
    const char* other;
};

TEST(SandboxSceneTest, ALandingPlaysTheEffectOfTheFloorUnderfoot) {
    const LandingCase cases[] = {
        {"the concrete half of the ground", SandboxLayout::ConcreteSpot, ConcreteSurfaceName, WoodSurfaceName},
        {"the wooden half", SandboxLayout::WoodSpot, WoodSurfaceName, ConcreteSurfaceName},
        {"the wooden trapdoor on the concrete ledge", SandboxLayout::TrapdoorSpot, WoodSurfaceName,
         ConcreteSurfaceName},
    };
    for (const LandingCase& c : cases) {
        SCOPED_TRACE(c.why);
        SandboxRun sandbox(At(c.spot));
        const ObjectPool* landed = FallImpactPool(c.surface);
        const ObjectPool* other = FallImpactPool(c.other);
        ASSERT_NE(landed, nullptr);
        ASSERT_NE(other, nullptr);
        ASSERT_TRUE(sandbox.player->Jump.TryStart());
        sandbox.Advance(1.5f);
        ASSERT_EQ(sandbox.landings.size(), 1u);
        // The count is of effects still out of the pool, so the one from the landing must not have
        // been returned yet when the 1.5 seconds end.
        EXPECT_EQ(landed->InUseCount(), 1);
        EXPECT_EQ(other->InUseCount(), 0);
    }
}

TEST(SandboxSceneTest, EverySurfaceAnswersEveryImpactWithASoundAndABurstOfItsOwn) {
    SandboxRun sandbox(At(SandboxLayout::WoodSpot));
    const auto& surfaces = SurfaceManager::Instance()->Surfaces();
    ASSERT_EQ(surfaces.size(), 2u);
    EXPECT_EQ(SurfaceManager::Instance()->DefaultSurface()->Name(), ConcreteSurfaceName);
    for (const auto& surface : surfaces) {
        // Counts through the enum by value, which works while the kinds that have effects are
        // numbered from 0 without gaps up to this limit.
        for (int kind = 0; kind < kSurfaceEffectKindsWithEffects; ++kind) {
            const auto type = static_cast<SurfaceEffectType>(kind);
            SCOPED_TRACE(surface->Name() + " " + std::string(SurfaceEffectTypeName(type)));
            const SurfaceInfo::EffectPair* pair = surface->GetEffectPair(type);
            ASSERT_FALSE(pair->AudioEffect.Clips().List().empty());
            EXPECT_GT(pair->AudioEffect.Clips().List().front()->Length(), 0.0f);
            engine::GameObject* effect =
                PoolingManager::Instance()->SpawnById(SurfaceManager::EffectPoolId(*surface, type));
            ASSERT_NE(effect, nullptr);
            EXPECT_EQ(effect->GetComponent<SurfaceEffect>()->ParticleCount(), 1);
        }
    }
    // The two floors must not sound alike.
    const auto& concreteStep = surfaces[0]->SoftFootstepEffect.AudioEffect.Clips().List().front();
    const auto& woodStep = surfaces[1]->SoftFootstepEffect.AudioEffect.Clips().List().front();
    EXPECT_NE(concreteStep->Samples(), woodStep->Samples());
    EXPECT_NE(surfaces[0]->RegisteredTextures.front(), surfaces[1]->RegisteredTextures.front());
}

TEST(SandboxSceneTest, RegisteringTheSurfacesAgainKeepsTheAssetsAlreadyThere) {
    // Declared before the runtime, so it exists when the runtime starts and is destroyed after it.
    engine::LogCapture log;
    engine::Runtime runtime;
    auto& resources = runtime.Module<engine::Resources>();
    RegisterSurfaceAssets(resources);
    const SurfaceInfoRef first = LoadSurfaceAsset(WoodSurfaceName);
    RegisterSurfaceAssets(resources);
    EXPECT_EQ(LoadSurfaceAsset(WoodSurfaceName), first);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

// The two flags choose what the player does before the view is measured; with both false the
// player simply stands.
struct ViewCase {
    const char* why;
    bool crouch;
    bool fall;
};

// What the player's eyes meet along a line, leaving out the player's own body.
bool Sees(const SandboxRun& sandbox, engine::Vector3 from, engine::Vector3 direction, float distance,
          engine::RaycastHit& hit) {
    // True means that something was met, trigger colliders included, and hit then describes it; a
    // clear line gives false.
    return engine::Physics::RaycastIgnoring(from, direction, hit, distance, sandbox.playerRoot->GetTransform(),
                                            engine::Physics::AllLayers, engine::QueryTriggerInteraction::Collide);
}

// The body keeps facing the way it starts, so the start must face the yard:
// standing, crouched behind the item table (the eyes below its top) and
// down on the ground after the trapdoor, nothing stands before the eyes and
// the first target dummy is in view with nothing between.
TEST(SandboxSceneTest, StandingCrouchedAndAfterTheFallTheViewLooksIntoTheYard) {
    const ViewCase cases[] = {
        {"standing at the start", false, false},
        {"crouched behind the item table", true, false},
        {"after the fall through the trapdoor", false, true},
    };
    constexpr float kClearAhead = 8.0f;
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(c.why);
        SandboxRun sandbox;
        if (c.crouch) {
            ASSERT_TRUE(sandbox.player->Crouch.TryStart());
        }
        if (c.fall) sandbox.runtime.FindObjectOfType<Trapdoor>()->Open();
        sandbox.Advance(1.5f);
        const engine::Camera* camera = sandbox.player->Camera()->ViewCamera();
        ASSERT_NE(camera, nullptr);
        const engine::Vector3 eye = camera->GetTransform().Position();
        // Makes sure the pose under test was really reached; without this the view checks could
        // pass from a standing player's eyes.
        if (c.crouch) {
            ASSERT_TRUE(sandbox.player->Crouch.Active());
            ASSERT_LT(eye.y, sandbox.Feet().y + SandboxTableHeight) << "the eyes are below the table's top";
        }
        if (c.fall) {
            ASSERT_NEAR(sandbox.Feet().y, 0.0f, 0.1f) << "down on the ground";
        }

        engine::RaycastHit hit;
        EXPECT_FALSE(Sees(sandbox, eye, camera->GetTransform().Forward(), kClearAhead, hit))
            << "straight ahead meets '" << (hit.collider ? hit.collider->GetGameObject().Name() : "") << "' at "
            << hit.distance << " m";

        const engine::Vector3 torso = SandboxLayout::DummySpot + engine::Vector3{0.0f, 1.3f, 0.0f};
        const engine::Vector3 onScreen = camera->WorldToViewportPoint(torso);
        // Needed beside the x and y test, because a point behind the camera can project inside the
        // frame as well.
        EXPECT_GT(onScreen.z, 0.0f) << "ahead of the eyes";
        // Viewport coordinates run from 0 to 1 across the frame, so this leaves a margin of 5
        // percent at each edge: 0.5 is the middle, and 0.97 fails.
        EXPECT_TRUE(onScreen.x > 0.05f && onScreen.x < 0.95f && onScreen.y > 0.05f && onScreen.y < 0.95f)
            << "within the frame: " << onScreen.x << ", " << onScreen.y;
        const engine::Vector3 toTorso = torso - eye;
        // The ray runs half a metre past the point so that it cannot end just short of the torso.
        // The first thing it meets must be the torso by name; an obstacle in between would be
        // reported instead. Asserted because the next line goes through hit.collider.
        ASSERT_TRUE(Sees(sandbox, eye, toTorso.Normalized(), toTorso.Magnitude() + 0.5f, hit));
        EXPECT_EQ(hit.collider->GetGameObject().Name(), DummyTorsoName) << "nothing between the eyes and the dummy";
    }
}

struct LayerCase {
    const char* why;
    int layer;
    bool blocksTheJump;
};

// A box hanging just over the head stops a jump, unless it is on the layer
// of body parts, which the player's controller never touches.
TEST(SandboxSceneTest, ThePlayersControllerPassesThroughBodyParts) {
    const LayerCase cases[] = {
        {"scenery", Layers::Default, true},
        {"a body part", Layers::Hitbox, false},
    };
    for (const LayerCase& c : cases) {
        SCOPED_TRACE(c.why);
        SandboxRun sandbox(At(SandboxLayout::WoodSpot));
        const engine::Vector3 feet = sandbox.Feet();
        // Placed from the measured feet. With 2.3 as the box's middle and 0.5 as its full height,
        // the underside is at 2.05, which is 0.25 above a player 1.8 tall and explains the limit
        // of 0.3 for a blocked jump.
        AddBlock("Overhang", nullptr, {feet + engine::Vector3{0.0f, 2.3f, 0.0f}, {1.0f, 0.5f, 1.0f}, c.layer}, nullptr);
        ASSERT_TRUE(sandbox.player->Jump.TryStart());
        float highest = feet.y;
        // Keeps the peak over 60 steps of 1/60, one second in all. The height at the end would not
        // do, as the player may have landed by then.
        for (int frame = 0; frame < 60; ++frame) {
            sandbox.Advance(1.0f / 60.0f);
            highest = std::max(highest, sandbox.Feet().y);
        }
        if (c.blocksTheJump) {
            EXPECT_LT(highest - feet.y, 0.3f);
        } else {
            // Stopping 0.1 short of the metre leaves room for a peak that falls between two
            // samples.
            EXPECT_GT(highest - feet.y, 0.9f) << "the full metre of the jump";
        }
    }
}

}  // namespace
}  // namespace Kestrel::Content
