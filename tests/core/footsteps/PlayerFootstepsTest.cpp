#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/entity/Player.h"
#include "core/footsteps/PlayerFootsteps.h"
#include "core/movement/PlayerMovement.h"
#include "core/pooling/PoolingManager.h"
#include "core/surfaces/SurfaceIdentity.h"
#include "core/surfaces/SurfaceInfo.h"
#include "core/surfaces/SurfaceManager.h"
#include "engine/audio/AudioClipSynth.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/resources/Resources.h"

namespace Kestrel::testing {
namespace {

constexpr int kGroundLayer = 8;

// Plays every time at exactly the factor it is given.
SoundPlayer Exact(engine::AudioClipRef clip) {
    SoundPlayer sound({std::move(clip)});
    sound.SetVolumeRange({1.0f, 1.0f});
    return sound;
}

// A scene with the surface services and a concrete floor (top at y = 0) on
// the ground layer, whose surface answers each effect kind with its own clip;
// the player stands on it with its footsteps (and no movement: the tests send
// the messages themselves).
struct FootstepsRig {
    FootstepsRig() {
        auto concrete = std::make_shared<SurfaceInfo>("Concrete");
        concrete->SoftFootstepEffect.AudioEffect = Exact(soft);
        concrete->HardFootstepEffect.AudioEffect = Exact(hard);
        concrete->FallImpactEffect.AudioEffect = Exact(landing);
        runtime.Module<engine::Resources>().Register<SurfaceInfo>("Surfaces/Concrete", concrete);

        engine::GameObject& services = engine::GameObject::Create("Services");
        services.AddComponent<PoolingManager>();
        services.AddComponent<SurfaceManager>();

        engine::GameObject& floor = engine::GameObject::Create("Floor");
        floor.SetLayer(kGroundLayer);
        floor.GetTransform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<engine::BoxCollider>().SetSize({40, 1, 40});
        floor.AddComponent<SurfaceIdentity>(concrete);
    }

    Player& AddPlayer(engine::Vector3 feet) {
        engine::GameObject& object = engine::GameObject::Create("Player");
        object.GetTransform().SetPosition(feet);
        Player& player = object.AddComponent<Player>();
        PlayerFootsteps::Settings settings;
        settings.GroundMask = 1 << kGroundLayer;
        settings.WalkVolume = 0.6f;
        settings.CrouchVolume = 0.3f;
        settings.RunVolume = 0.9f;
        object.AddComponent<PlayerFootsteps>(settings);
        return player;
    }

    // Runs a frame; what it mixed.
    std::vector<engine::AudioVoice> NextFrameVoices() {
        runtime.Frame(kFrame);
        return runtime.Module<engine::AudioSystem>().LastMix().voices;
    }
    static std::vector<engine::AudioVoice> Of(const std::vector<engine::AudioVoice>& voices,
                                              const engine::AudioClipRef& clip) {
        std::vector<engine::AudioVoice> found;
        for (const auto& voice : voices) {
            if (voice.clip == clip) found.push_back(voice);
        }
        return found;
    }

    static constexpr float kFrame = 1.0f / 60.0f;
    // Longer than one frame, shorter than two: a sound started between frames
    // is mixed in the next frame only.
    engine::AudioClipRef soft = engine::AudioClipSynth::Silence("soft step", 0.025f);
    engine::AudioClipRef hard = engine::AudioClipSynth::Silence("hard step", 0.025f);
    engine::AudioClipRef landing = engine::AudioClipSynth::Silence("landing", 0.025f);
    engine::Runtime runtime;
};

TEST(PlayerFootstepsTest, AStepPlaysTheSurfacesEffectOfTheGaitAtItsVolume) {
    enum class Clip { None, Soft, Hard };
    struct Case {
        const char* name;
        engine::Vector3 velocity;
        bool crouching;
        bool running;
        float feetHeight;  // above the floor
        Clip plays;
        float volume;
    };
    const Case cases[] = {
        {"walking", {1, 0, 0}, false, false, 0.08f, Clip::Soft, 0.6f},
        {"crouching", {1, 0, 0}, true, false, 0.08f, Clip::Soft, 0.3f},
        {"running", {0, 0, 4}, false, true, 0.08f, Clip::Hard, 0.9f},
        // The crouch picks the volume, the run the kind.
        {"crouching while running", {1, 0, 0}, true, true, 0.08f, Clip::Hard, 0.3f},
        // Just under the slowest speed that steps, about 0.32 m/s.
        {"creeping", {0.31f, 0, 0}, false, false, 0.08f, Clip::None, 0.0f},
        // The ray starts 0.1 m above the feet and reaches 0.2 m: ground 0.15 m down is out of reach.
        {"airborne", {1, 0, 0}, false, false, 0.15f, Clip::None, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FootstepsRig rig;
        Player& player = rig.AddPlayer({2, c.feetHeight, 3});
        rig.runtime.Frame(FootstepsRig::kFrame);
        player.Velocity.Set(c.velocity);
        if (c.crouching) player.Crouch.ForceStart();
        if (c.running) player.Run.ForceStart();

        player.MoveCycleEnded.Send();
        const auto voices = rig.NextFrameVoices();
        const auto softVoices = FootstepsRig::Of(voices, rig.soft);
        const auto hardVoices = FootstepsRig::Of(voices, rig.hard);
        const auto& played = c.plays == Clip::Hard ? hardVoices : softVoices;
        const auto& silent = c.plays == Clip::Hard ? softVoices : hardVoices;
        EXPECT_TRUE(silent.empty());
        if (c.plays == Clip::None) {
            EXPECT_TRUE(played.empty());
            continue;
        }
        ASSERT_EQ(played.size(), 1u);
        EXPECT_FLOAT_EQ(played[0].volume, c.volume);
        EXPECT_NEAR(engine::Vector3::Distance(played[0].position, {2, 0, 3}), 0.0f, 1e-3f) << "at the ground hit";
    }
}

TEST(PlayerFootstepsTest, OnlyALandingAtTheThresholdSpeedOrFasterPlaysTheImpactAtFullVolume) {
    struct Case {
        float speed;
        bool plays;
    };
    const Case cases[] = {
        {2.99f, false},  // just below the threshold
        {3.0f, true},    // exactly the threshold
        {-8.0f, true},   // a negative speed counts by its size
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        FootstepsRig rig;
        Player& player = rig.AddPlayer({0, 0.08f, 0});
        rig.runtime.Frame(FootstepsRig::kFrame);
        player.FallImpact.Send(c.speed);
        const auto voices = FootstepsRig::Of(rig.NextFrameVoices(), rig.landing);
        ASSERT_EQ(voices.size(), c.plays ? 1u : 0u);
        if (c.plays) {
            EXPECT_FLOAT_EQ(voices[0].volume, 1.0f);
        }
    }
}

TEST(PlayerFootstepsTest, AWalkingBodyStepsOnTheSurfaceAndAFallingOneDoesNot) {
    FootstepsRig rig;
    Player& player = rig.AddPlayer({0, 0, 0});
    engine::GameObject& body = player.GetGameObject();
    auto& controller = body.AddComponent<engine::CharacterController>();
    controller.SetCenter({0, 1, 0});
    body.AddComponent<PlayerMovement>();
    rig.runtime.AdvanceSeconds(1.0f);

    int steps = 0;
    player.MoveCycleEnded.AddListener(Callback<>::Keyed(&steps, [&steps] { ++steps; }));
    player.MoveInput.Set({0, 1});
    int softVoices = 0;
    for (int i = 0; i < 180; ++i) {
        softVoices += static_cast<int>(FootstepsRig::Of(rig.NextFrameVoices(), rig.soft).size());
    }
    EXPECT_GT(steps, 0);
    EXPECT_GT(softVoices, 0) << "the walk is heard on the concrete";

    // Beyond the floor's edge: the fall counts no steps and plays none.
    body.GetTransform().SetPosition({0, 0.08f, 30});
    rig.runtime.Frame(FootstepsRig::kFrame);
    const int stepsBefore = steps;
    for (int i = 0; i < 30; ++i) {
        EXPECT_TRUE(FootstepsRig::Of(rig.NextFrameVoices(), rig.soft).empty());
    }
    EXPECT_FALSE(player.IsGrounded.Get());
    EXPECT_EQ(steps, stepsBefore);
}

}  // namespace
}  // namespace Kestrel::testing
