/*
 * Checks a registry of sounds by name that outlasts the components and even the runtimes that
 * filled it. Adding an EffectAudio with a name and a sound registers the pair unless the name is
 * already taken. Play looks the sound up by the component's name and plays it at that component's
 * own position. The tests read the registry directly or look at the voices of the last mix.
 */
#include "core/audio/EffectAudio.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "tests/core/audio/AudioTestKit.h"

namespace Kestrel {
namespace {

// The registry lives for the whole run, so every test uses names of its own.
TEST(EffectAudioTest, TheFirstRegistrationOfANameWins) {
    engine::Runtime runtime;
    const auto first = testing::SilentClip("First");
    const auto second = testing::SilentClip("Second");
    engine::GameObject::Create("One").AddComponent<EffectAudio>(
        EffectAudio::Settings{"Test.FirstWins", SoundPlayer({first})});
    engine::GameObject::Create("Two").AddComponent<EffectAudio>(
        EffectAudio::Settings{"Test.FirstWins", SoundPlayer({second})});

    const SoundPlayer* registered = EffectAudio::Registered("Test.FirstWins");
    ASSERT_NE(registered, nullptr);
    ASSERT_EQ(registered->Clips().Count(), 1);
    // Clips are compared by identity, since both are equal stretches of silence.
    EXPECT_EQ(registered->Clips().Item(0), first);
}

TEST(EffectAudioTest, ARegisteredSoundOutlivesItsComponentAndPlaysAtTheCallersPosition) {
    const auto clip = testing::SilentClip("Splash");
    {
        // This runtime ends with the block, so only the registry can carry the sound over to the
        // next one.
        engine::Runtime menu;
        auto& owner = engine::GameObject::Create("Registrar");
        owner.AddComponent<EffectAudio>(EffectAudio::Settings{"Test.Outlives", SoundPlayer({clip})});
        engine::Destroy(owner);
        menu.Frame(0.02f);
    }
    engine::Runtime level;
    auto& caller = engine::GameObject::Create("Caller");
    caller.GetTransform().SetPosition({4.0f, 0.0f, 2.0f});
    // The caller registers its own (empty) sound under the same name, which does not replace the first.
    caller.AddComponent<EffectAudio>(EffectAudio::Settings{"Test.Outlives", SoundPlayer()}).Play(1.0f);
    level.Frame(0.02f);

    const auto voices = testing::VoicesOf(level, clip);
    ASSERT_EQ(voices.size(), 1u);
    // The registrar never left its starting place, so this position can only come from the caller.
    EXPECT_EQ(voices[0].position, (engine::Vector3{4.0f, 0.0f, 2.0f}));
}

TEST(EffectAudioTest, AnUnregisteredNamePlaysNothing) {
    engine::Runtime runtime;
    auto& effect = engine::GameObject::Create("Lonely").AddComponent<EffectAudio>();
    // The name is set after the component was added with default settings, so this text has not
    // been registered by anyone.
    effect.MutableSettings().EffectName = "Test.NeverRegistered";
    effect.Play(1.0f);
    runtime.Frame(0.02f);
    EXPECT_TRUE(runtime.Module<engine::AudioSystem>().LastMix().voices.empty());
}

}  // namespace
}  // namespace Kestrel
