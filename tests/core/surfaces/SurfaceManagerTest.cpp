/*
 * Tests how a hit is matched to a surface and how that surface's effect is played from a pool. The
 * fixture registers surfaces as resources and creates the pooling manager; a test then adds a
 * SurfaceManager, which loads the surfaces, sets up their pools and looks for terrains. Because of
 * that order, resources, pools and terrains have to be in place before Manager() is called, unless
 * their absence is the point of the test. Lookups and spawns go through static functions that work
 * on the current manager instance. Most hits are built by hand; the mesh test uses a real raycast.
 */
#include "core/surfaces/SurfaceManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

#include "core/pooling/PoolingManager.h"
#include "core/surfaces/SurfaceEffect.h"
#include "core/surfaces/SurfaceIdentity.h"
#include "core/surfaces/TerrainPaint.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"

namespace Kestrel {
namespace {

constexpr float kStep = 0.02f;

using TextureRef = std::shared_ptr<const engine::Texture>;

// Returns a new texture on each call. Lookups compare texture objects, not names, so two swatches
// called "wood" do not match.
TextureRef Swatch(const char* name) { return engine::Texture::Solid(name, 1, 1, engine::Color::Gray()); }

// A blood-spray-like visual: one particle system that waits to be played.
engine::TemplateRef Sparks() {
    return std::make_shared<engine::Template>("Sparks", [](engine::GameObject& root) {
        // Playing on awake is off so that a running particle system can be put down to the effect
        // being played.
        root.AddComponent<engine::ParticleSystem>().SetPlayOnAwake(false);
    });
}

std::shared_ptr<const SurfaceInfo> Surface(const char* name, std::vector<TextureRef> textures) {
    auto surface = std::make_shared<SurfaceInfo>(name);
    surface->RegisteredTextures = std::move(textures);
    const auto clip = std::make_shared<engine::AudioClip>(std::string(name) + " Hit", 1000, 1, std::vector<float>(100));
    // Bullet hits have a sound and a visual, soft footsteps a sound without a visual. The other
    // kinds keep their default, empty effect.
    surface->BulletHitEffect = {SoundPlayer({clip}), Sparks()};
    surface->SoftFootstepEffect = {SoundPlayer({clip}), nullptr};
    return surface;
}

class SurfaceManagerTest : public ::testing::Test {
protected:
    // The folder part of the path decides what the manager loads. The loaded order is Dirt, Metal,
    // Wood, and tests that use surface indexes 0 to 2 rely on it.
    void SetUp() override {
        auto& resources = runtime.Module<engine::Resources>();
        resources.Register<SurfaceInfo>("Surfaces/Dirt", Surface("Dirt", {dirt}));
        resources.Register<SurfaceInfo>("Surfaces/Metal", Surface("Metal", {metal}));
        resources.Register<SurfaceInfo>("Surfaces/Wood", Surface("Wood", {wood, plank}));
        // Not a surface: a different folder.
        resources.Register<SurfaceInfo>("Other/Glass", Surface("Glass", {glass}));
    }

    // Call this after creating whatever the manager should find. Pass false where falling back to
    // Dirt would hide a failed lookup.
    SurfaceManager& Manager(bool withDefault = true) {
        SurfaceManager::Settings settings;
        // Matched by name: a separate asset named like a loaded surface.
        if (withDefault) settings.DefaultSurface = std::make_shared<SurfaceInfo>("Dirt");
        return engine::GameObject::Create("Surfaces").AddComponent<SurfaceManager>(settings);
    }

    // A box showing `texture`; returns a hit on its top face.
    engine::RaycastHit BoxHit(TextureRef texture, const char* name = "Crate") {
        engine::GameObject& box = engine::GameObject::Create(name);
        box.AddComponent<engine::BoxCollider>();
        // A null texture leaves out the renderer altogether, which covers objects with nothing to
        // read a texture from.
        if (texture) {
            auto material = std::make_shared<engine::Material>();
            material->SetMainTexture(texture);
            box.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
        }
        return HitOn(box);
    }

    // Builds a hit without a raycast, so boxes may pile up at the origin without disturbing each
    // other. Fields not set here keep their defaults, and callers overwrite the point, normal or
    // body where they matter.
    static engine::RaycastHit HitOn(engine::GameObject& object) {
        engine::RaycastHit hit;
        hit.collider = object.GetComponent<engine::Collider>();
        hit.transform = &object.GetTransform();
        hit.point = object.GetTransform().Position() + engine::Vector3{0.0f, 0.5f, 0.0f};
        hit.normal = engine::Vector3::Up();
        return hit;
    }

    // Turns a null surface into text, so a failed comparison prints a name instead of
    // dereferencing null.
    static std::string NameOf(const SurfaceInfoRef& surface) { return surface ? surface->Name() : "(none)"; }

    // Needs a live SurfaceManager, because the pool id is made from the loaded surface object.
    // Gives null when no loaded surface has the name.
    ObjectPool* PoolOf(const std::string& surface, SurfaceEffectType type) {
        for (const auto& loaded : SurfaceManager::Instance()->Surfaces()) {
            if (loaded->Name() == surface) return pools.FindPool(SurfaceManager::EffectPoolId(*loaded, type));
        }
        return nullptr;
    }

    // Declared first, since the pools object below is created during member initialisation and
    // needs a runtime.
    engine::Runtime runtime;
    PoolingManager& pools = engine::GameObject::Create("Pools").AddComponent<PoolingManager>();
    TextureRef dirt = Swatch("dirt");
    TextureRef metal = Swatch("metal");
    TextureRef wood = Swatch("wood");
    TextureRef plank = Swatch("plank");
    TextureRef glass = Swatch("glass");
};

TEST_F(SurfaceManagerTest, EverySurfaceGetsAFixedPoolPerKindWithEffectsAndTheDefaultGetsItsCopy) {
    // A separate object that shares its name with a loaded surface; the test keeps it to show that
    // the manager swaps it for the loaded one.
    const auto named = std::make_shared<SurfaceInfo>("Dirt");
    SurfaceManager::Settings settings;
    settings.DefaultSurface = named;
    SurfaceManager& manager = engine::GameObject::Create("Surfaces").AddComponent<SurfaceManager>(settings);

    // Three, not four: Glass is registered in another folder. Stopping here protects the indexing
    // below.
    ASSERT_EQ(manager.Surfaces().size(), 3u);
    EXPECT_EQ(manager.Surfaces()[0]->Name(), "Dirt");
    EXPECT_EQ(manager.Surfaces()[2]->Name(), "Wood");
    for (const auto& surface : manager.Surfaces()) {
        // Kinds with an empty effect are expected to have pools too; Hit is the exception.
        for (int kind = 0; kind <= static_cast<int>(SurfaceEffectType::Hit); ++kind) {
            const auto type = static_cast<SurfaceEffectType>(kind);
            ObjectPool* pool = pools.FindPool(SurfaceManager::EffectPoolId(*surface, type));
            if (type == SurfaceEffectType::Hit) {
                EXPECT_EQ(pool, nullptr);
                continue;
            }
            ASSERT_NE(pool, nullptr) << surface->Name() << " " << SurfaceEffectTypeName(type);
            // Equal minimum and maximum make the pool fixed in size: 50 for bullet hits, 25 for
            // the other kinds.
            const int size = type == SurfaceEffectType::BulletHit ? 50 : 25;
            EXPECT_EQ(pool->MinSize(), size);
            EXPECT_EQ(pool->MaxSize(), size);
            EXPECT_EQ(pool->ReleaseDelay(), 5.0f);
        }
    }
    // The default stands for the loaded copy of the same name, which has pools.
    EXPECT_NE(manager.DefaultSurface(), named);
    EXPECT_EQ(manager.DefaultSurface(), manager.Surfaces()[0]);
}

TEST_F(SurfaceManagerTest, AHitFindsItsSurfaceByIdentityThenTextureThenTheDefault) {
    Manager();
    struct Row {
        const char* why;
        // A function, so the box and its components are created when the row runs and not while
        // the table is built.
        std::function<engine::RaycastHit()> hit;
        const char* surface;
    };
    const Row rows[] = {
        {"the main texture names the surface", [&] { return BoxHit(wood); }, "Wood"},
        {"any registered texture of a surface counts", [&] { return BoxHit(plank); }, "Wood"},
        {"an identity wins over the texture",
         [&] {
             engine::RaycastHit hit = BoxHit(wood);
             // This Metal is a new object without textures; the identity is matched to the loaded
             // surface by name.
             hit.collider->GetGameObject().AddComponent<SurfaceIdentity>(std::make_shared<SurfaceInfo>("Metal"));
             return hit;
         },
         "Metal"},
        {"an identity naming an unloaded surface falls through to the texture",
         [&] {
             engine::RaycastHit hit = BoxHit(wood);
             // Glass exists as a resource but outside the surfaces folder, so the name matches
             // nothing loaded and the wood texture decides.
             hit.collider->GetGameObject().AddComponent<SurfaceIdentity>(std::make_shared<SurfaceInfo>("Glass"));
             return hit;
         },
         "Wood"},
        {"a texture no surface registers", [&] { return BoxHit(glass); }, "Dirt"},
        {"an object without a renderer", [&] { return BoxHit(nullptr); }, "Dirt"},
        {"a texture of the same name is a different texture", [&] { return BoxHit(Swatch("wood")); }, "Dirt"},
    };
    for (const Row& row : rows) EXPECT_EQ(NameOf(SurfaceManager::GetSurface(row.hit())), row.surface) << row.why;
}

TEST_F(SurfaceManagerTest, WithoutADefaultAnUnidentifiedHitHasNoSurface) {
    Manager(false);
    // The result is a null reference, which callers have to expect when no default is set.
    EXPECT_EQ(SurfaceManager::GetSurface(BoxHit(glass)), nullptr);
    EXPECT_EQ(NameOf(SurfaceManager::GetSurface(BoxHit(metal))), "Metal");
}

TEST_F(SurfaceManagerTest, ATerrainHitUsesTheDominantPaintedLayer) {
    auto data = std::make_shared<engine::TerrainData>();
    // 3 by 2 samples make 2 by 1 cells of 2 m: cell 0 spans x 0 to 2, cell 1 spans x 2 to 4. The
    // weights are stored cell by cell, two layers each.
    data->samplesX = 3;
    data->samplesZ = 2;
    data->cellSize = {2.0f, 2.0f};
    data->heights = std::vector<float>(6, 0.0f);
    data->layerCount = 2;
    // Cell 0: 60 % dirt, 40 % wood; cell 1: an even split.
    data->cellWeights = {0.6f, 0.4f, 0.5f, 0.5f};
    engine::GameObject& terrain = engine::GameObject::Create("Terrain");
    // Away from the origin, so the lookup has to turn the world point into a local one: 101
    // becomes 1 (cell 0) and 103 becomes 3 (cell 1).
    terrain.GetTransform().SetPosition({100.0f, 0.0f, 0.0f});
    terrain.AddComponent<engine::TerrainCollider>().SetTerrainData(data);
    // Textures are given in layer order: layer 0 is metal, layer 1 is wood.
    terrain.AddComponent<TerrainPaint>(std::vector<TextureRef>{metal, wood});
    // Created after the terrain so that it is found, and without a default so that a miss reads
    // "(none)".
    SurfaceManager& manager = Manager(false);
    ASSERT_EQ(manager.TerrainCount(), 1);

    struct Row {
        const char* why;
        float x;
        const char* surface;
    };
    const Row rows[] = {
        {"60/40 in the first cell: the first layer", 1.0f, "Metal"},
        {"equal weights: the lower layer index", 3.0f, "Metal"},
    };
    for (const Row& row : rows) {
        engine::RaycastHit hit = HitOn(terrain);
        hit.point = {100.0f + row.x, 0.0f, 1.0f};
        EXPECT_EQ(NameOf(SurfaceManager::GetSurface(hit)), row.surface) << row.why;
    }

    // Repainted: the second layer of the first cell now dominates.
    data->cellWeights = {0.3f, 0.7f, 0.5f, 0.5f};
    engine::RaycastHit hit = HitOn(terrain);
    hit.point = {101.0f, 0.0f, 1.0f};
    EXPECT_EQ(NameOf(SurfaceManager::GetSurface(hit)), "Wood");
}

TEST_F(SurfaceManagerTest, TerrainsAreFoundAgainAfterASceneLoad) {
    // The function builds the scene's contents when scene 7 is loaded, so the terrain does not
    // exist before that.
    runtime.Scenes().Register({7, "Field", [this] {
                                   engine::GameObject& terrain = engine::GameObject::Create("Field Terrain");
                                   auto data = std::make_shared<engine::TerrainData>();
                                   data->samplesX = 2;
                                   data->samplesZ = 2;
                                   data->heights = std::vector<float>(4, 0.0f);
                                   data->layerCount = 1;
                                   data->cellWeights = {1.0f};
                                   terrain.AddComponent<engine::TerrainCollider>().SetTerrainData(data);
                                   terrain.AddComponent<TerrainPaint>(std::vector<TextureRef>{wood});
                               }});
    SurfaceManager& manager = Manager();
    // Loading a scene destroys the objects of the old one. The manager has to outlive the load to
    // look for terrains again, and its pools are kept along with it.
    runtime.Scenes().DontDestroyOnLoad(manager.GetGameObject());
    runtime.Scenes().DontDestroyOnLoad(pools.GetGameObject());
    EXPECT_EQ(manager.TerrainCount(), 0);
    runtime.Scenes().LoadSceneImmediately(7);
    EXPECT_EQ(manager.TerrainCount(), 1);
}

TEST_F(SurfaceManagerTest, ANonConvexMeshHitUsesTheMaterialOfTheTrianglesSubMesh) {
    // Two quads on the floor, one per sub-mesh: x 0..1 is sub-mesh 0, x 1..2 sub-mesh 1.
    auto mesh = std::make_shared<engine::TriangleMesh>();
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {2, 0, 0}, {2, 0, 1}};
    // Triangles are numbered across the sub-meshes: 0 and 1 belong to the first, 2 and 3 to the
    // second.
    mesh->subMeshes = {{0, 1, 2, 0, 2, 3}, {1, 4, 5, 1, 5, 2}};
    auto materialOf = [](TextureRef texture) {
        auto material = std::make_shared<engine::Material>();
        material->SetMainTexture(std::move(texture));
        return material;
    };
    engine::GameObject& floor = engine::GameObject::Create("Floor");
    auto& collider = floor.AddComponent<engine::MeshCollider>();
    collider.SetMesh(mesh);
    auto& renderer = floor.AddComponent<engine::MeshRenderer>();
    // Materials pair with sub-meshes by position: wood for the first, metal for the second.
    renderer.SetSharedMaterials({materialOf(wood), materialOf(metal)});
    Manager();

    struct Row {
        const char* why;
        float x;
        const char* surface;
    };
    const Row rows[] = {
        {"a triangle of the first sub-mesh", 0.5f, "Wood"},
        {"a triangle of the second sub-mesh", 1.75f, "Metal"},
    };
    for (const Row& row : rows) {
        engine::RaycastHit hit;
        // A real raycast, because the lookup depends on which triangle was hit. At z = 0.25, x =
        // 0.5 falls in triangle 0 and x = 1.75 in triangle 2.
        ASSERT_TRUE(engine::Physics::Raycast({row.x, 2.0f, 0.25f}, engine::Vector3::Down(), hit)) << row.why;
        EXPECT_EQ(NameOf(SurfaceManager::GetSurface(hit)), row.surface) << row.why;
    }

    // Indexes that do not fit are not used.
    EXPECT_EQ(SurfaceManager::GetTextureFromCollider(collider, 4), nullptr) << "past the last triangle";
    EXPECT_EQ(SurfaceManager::GetTextureFromCollider(collider, -1), nullptr) << "no triangle";
    // With one material left, sub-mesh 1 has none: triangle 2 gives null, while triangle 0 still
    // gives the wood texture.
    renderer.SetSharedMaterials({materialOf(wood)});
    EXPECT_EQ(SurfaceManager::GetTextureFromCollider(collider, 2), nullptr) << "a sub-mesh without a material";
    EXPECT_EQ(SurfaceManager::GetTextureFromCollider(collider, 0), wood);
}

TEST_F(SurfaceManagerTest, AnEffectPlaysAtTheHitAndMovesWithTheBodyUntilReleased) {
    Manager();
    engine::GameObject& cart = engine::GameObject::Create("Cart");
    auto& body = cart.AddComponent<engine::Rigidbody>();
    // Kinematic, so gravity does not move the cart while time advances.
    body.SetIsKinematic(true);
    engine::GameObject& plankObject = engine::GameObject::Create("Plank", &cart.GetTransform());
    engine::RaycastHit hit = BoxHit(wood, "Side");
    // The collider now sits two levels below the body: Cart, Plank, Side. This tells attaching to
    // the body apart from attaching to the object that was hit.
    hit.collider->GetTransform().SetParent(&plankObject.GetTransform());
    hit.rigidbody = &body;
    hit.transform = &cart.GetTransform();
    // The centre of the box's back face, with the normal pointing out along -z.
    hit.point = {0.0f, 0.5f, -0.5f};
    hit.normal = engine::Vector3::Back();

    SurfaceManager::SpawnEffect(hit, SurfaceEffectType::BulletHit, 1.0f);
    ObjectPool* pool = PoolOf("Wood", SurfaceEffectType::BulletHit);
    ASSERT_NE(pool, nullptr);
    ASSERT_EQ(pool->InUseCount(), 1);
    // The effect was attached last, so it is the cart's last child.
    engine::Transform* effect = cart.GetTransform().Child(cart.GetTransform().ChildCount() - 1);
    ASSERT_NE(effect->GetGameObject().GetComponent<SurfaceEffect>(), nullptr);
    EXPECT_EQ(effect->Position(), hit.point);
    const engine::Vector3 facing = effect->Forward();
    // The effect looks along the hit normal, away from the surface.
    EXPECT_NEAR(facing.z, -1.0f, 1e-5f);
    EXPECT_EQ(effect->GetGameObject().GetComponent<engine::AudioSource>()->OneShotCount(), 1);
    EXPECT_TRUE(effect->GetGameObject().GetComponentInChildren<engine::ParticleSystem>()->IsPlaying());

    cart.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    // Moving the cart by 5 on x carries the effect with it: 0 + 5 = 5, the rest unchanged.
    EXPECT_EQ(effect->Position(), (engine::Vector3{5.0f, 0.5f, -0.5f}));

    // Just past the 5 second release delay, in steps of 0.02 s, so the release has been handled
    // when the pool is checked.
    runtime.AdvanceSeconds(5.2f, kStep);
    EXPECT_EQ(pool->InUseCount(), 0);
    // Back under the pools object, so destroying the cart later would not take the pooled effect
    // with it.
    EXPECT_EQ(effect->Parent(), &pools.GetTransform());
}

TEST_F(SurfaceManagerTest, TheHitKindAndUnknownSurfacesPlayNothing) {
    Manager(false);
    // Wood is found here, but the Hit kind has no pool to take an effect from.
    SurfaceManager::SpawnEffect(BoxHit(wood), SurfaceEffectType::Hit, 1.0f);
    SurfaceManager::SpawnEffect(BoxHit(glass), SurfaceEffectType::BulletHit, 1.0f);
    // Three surfaces are loaded, so the valid indexes are 0 to 2; 7 and -1 fall outside on either
    // side.
    SurfaceManager::SpawnEffect(7, SurfaceEffectType::BulletHit, 1.0f, {}, engine::Quaternion::Identity());
    SurfaceManager::SpawnEffect(-1, SurfaceEffectType::BulletHit, 1.0f, {}, engine::Quaternion::Identity());
    // An effect that played would be waiting for its delayed release, so an empty queue shows that
    // none was taken.
    EXPECT_EQ(pools.QueuedReleaseCount(), 0);
}

TEST_F(SurfaceManagerTest, TheFiftyFirstBulletHitReusesARunningEffect) {
    Manager();
    std::set<engine::GameObject*> effects;
    ObjectPool* pool = PoolOf("Metal", SurfaceEffectType::BulletHit);
    ASSERT_NE(pool, nullptr);
    // One more than the pool holds, all within one frame, so no effect has been released in
    // between.
    for (int i = 0; i < 51; ++i) {
        // By surface index: Metal is the second surface loaded.
        SurfaceManager::SpawnEffect(1, SurfaceEffectType::BulletHit, 1.0f, {0.0f, 0.0f, static_cast<float>(i)},
                                    engine::Quaternion::Identity());
    }
    // Effects spawned by index have no body to follow and stay under the pools object. Idle ones
    // are inactive, which is why the active flag picks out those in use.
    for (const auto* child : pools.GetTransform().Children()) {
        if (child->GetGameObject().ActiveSelf()) effects.insert(&child->GetGameObject());
    }
    // The pool did not grow for the 51st request, and all 50 objects are still in use afterwards.
    EXPECT_EQ(pool->Count(), 50);
    EXPECT_EQ(pool->InUseCount(), 50);
    EXPECT_EQ(effects.size(), 50u);
}

TEST_F(SurfaceManagerTest, ADestroyedManagerNoLongerListensForSceneLoads) {
    // An empty scene is enough: the load itself is what notifies listeners.
    runtime.Scenes().Register({7, "Empty", [] {}});
    SurfaceManager& manager = Manager();
    engine::Destroy(manager.GetGameObject());
    // The manager is really gone after this frame; loading straight after Destroy would not test
    // the same thing.
    runtime.Frame(kStep);
    // With the listener left behind this load would call into freed memory.
    runtime.Scenes().LoadSceneImmediately(7);
    EXPECT_EQ(SurfaceManager::Instance(), nullptr);
}

TEST_F(SurfaceManagerTest, WithoutAPoolingManagerSurfacesAreStillFoundButNothingPlays) {
    // From here on the fixture's `pools` reference must not be used, and neither must PoolOf,
    // which goes through it.
    engine::Destroy(pools.GetGameObject());
    runtime.Frame(kStep);
    // Starts before the manager is created, because the one expected error is logged during its
    // setup.
    engine::LogCapture capture;
    Manager();
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(NameOf(SurfaceManager::GetSurface(BoxHit(wood))), "Wood");
    // There is no expectation here: the test passes if the call returns without trying to use the
    // absent pools.
    SurfaceManager::SpawnEffect(BoxHit(wood), SurfaceEffectType::BulletHit, 1.0f);
}

TEST(SurfaceEffectTest, PlayingBeforeSetUpIsLoggedAndSetUpHappensOnce) {
    engine::Runtime runtime;
    auto& effect = engine::GameObject::Create("Effect").AddComponent<SurfaceEffect>();
    engine::LogCapture capture;
    // Nothing has been assigned yet, so the call has to log one error and return instead of
    // playing.
    effect.Play(1.0f);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);

    effect.Init(SoundPlayer(), Sparks(), true);
    // The second call asks for a non-spatial effect and must be ignored: the flag stays true, and
    // no second particle system or audio source appears.
    effect.Init(SoundPlayer(), Sparks(), false);
    EXPECT_TRUE(effect.IsInitialized());
    EXPECT_TRUE(effect.IsSpatialized());
    EXPECT_EQ(effect.ParticleCount(), 1);
    EXPECT_EQ(effect.GetComponents<engine::AudioSource>().size(), 1u);
    // A blend of 1 is fully positional sound, the audible side of the flag passed in the first
    // call.
    EXPECT_FLOAT_EQ(effect.Source()->SpatialBlend(), 1.0f);
}

}  // namespace
}  // namespace Kestrel
