/*
 * Runs the sandbox frame by frame, collects which of the player's own clips sound, and compares
 * them with what a jump, a hurt, a fall and a death should bring. The listening reads the headless
 * audio backend, whose last frame lists the voices in the mix. It also drives the frames, so an
 * action must be triggered before the listening starts. A separate test checks that the sound
 * settings hold clips at all.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/props/Trapdoor.h"
#include "core/vitals/Hitbox.h"
#include "core/vitals/HealthEventData.h"
#include "core/vitals/PlayerVitals.h"
#include "core/death/PlayerDeath.h"
#include "engine/audio/AudioBackendHeadless.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "tests/content/SandboxTestKit.h"

namespace Kestrel::Content {
namespace {

// The player's clips heard on the player's own source, frame by frame, read
// from what the mix was handed.
struct Heard {
    explicit Heard(SandboxRun& run) : run(run) {}

    // Gives the distinct names heard, so a clip that sounds over many frames counts once. Throws
    // std::bad_cast if the runtime's audio backend is not the headless one.
    std::set<std::string> During(float seconds) {
        std::set<std::string> names;
        auto& backend = dynamic_cast<engine::AudioBackendHeadless&>(run.runtime.Module<engine::AudioSystem>().Backend());
        const engine::AudioSource* source = run.player->AudioSource().Get();
        for (float t = 0.0f; t < seconds; t += run.frameTime) {
            run.runtime.Frame(run.frameTime);
            for (const engine::AudioVoice& voice : backend.LastFrame().voices) {
                const std::string& name = voice.clip->Name();
                // A voice is matched by place, within a millimetre. The source's position is read
                // anew each time because the player moves while jumping or falling.
                const bool onSource = (voice.position - source->GetTransform().Position()).Magnitude() < 1e-3f;
                // rfind at position 0 is a starts-with test. The last word is then cut off, so a
                // clip named "Player Jump 2" would count as "Player Jump" and numbered variants
                // fall together.
                if (name.rfind("Player ", 0) == 0 && onSource) names.insert(name.substr(0, name.rfind(' ')));
            }
        }
        return names;
    }

    // Held by reference: the SandboxRun must outlive this object.
    SandboxRun& run;
};

TEST(PlayerSoundsTest, EveryOwnSoundOfThePlayerHasClips) {
    SandboxRun sandbox;
    auto* vitals = sandbox.playerRoot->GetComponent<PlayerVitals>();
    auto* death = sandbox.playerRoot->GetComponent<PlayerDeath>();
    ASSERT_NE(vitals, nullptr);
    ASSERT_NE(death, nullptr);
    const SoundPlayer* sounds[] = {
        &vitals->MovementSounds().JumpAudio, &vitals->MovementSounds().CrouchAudio,
        &vitals->MovementSounds().StandUpAudio, &vitals->Stamina().BreathingHeavyAudio,
        &vitals->EarRinging().Audio,          &vitals->Reactions().HurtAudio,
        &vitals->Reactions().FallDamageAudio, &death->Settings().DeathAudio,
    };
    for (const SoundPlayer* sound : sounds) EXPECT_GT(sound->Clips().Count(), 0);
    for (Hitbox* hitbox : sandbox.playerRoot->GetComponentsInChildren<Hitbox>(true)) {
        EXPECT_GT(hitbox->Settings().GroundImpactSound.Clips().Count(), 0) << "the head's thud";
    }
}

// Each block builds its own sandbox, so the sounds of one cannot spill into the next. The jump and
// the hurt must give exactly one name; the ledge landing and the death only need the named clips
// among those heard.
TEST(PlayerSoundsTest, AJumpAHurtAFallLandingAndADeathEachSoundOnThePlayersSource) {
    {
        SCOPED_TRACE("a jump, then its landing, which is too soft to hurt");
        SandboxRun sandbox(At(SandboxLayout::ConcreteSpot));
        Heard heard(sandbox);
        ASSERT_TRUE(sandbox.player->Jump.TryStart());
        EXPECT_EQ(heard.During(1.5f), (std::set<std::string>{"Player Jump"}));
    }
    {
        SCOPED_TRACE("a hurt");
        SandboxRun sandbox(At(SandboxLayout::ConcreteSpot));
        Heard heard(sandbox);
        sandbox.player->ChangeHealth.Try(HealthEventData(-10.0f));
        EXPECT_EQ(heard.During(0.2f), (std::set<std::string>{"Player Hurt"}));
    }
    {
        SCOPED_TRACE("a landing from the ledge: the fall damage, and the hurt it causes");
        SandboxRun sandbox;
        Heard heard(sandbox);
        // The default start is on the trapdoor, so opening it lets the player drop during the
        // frames that During runs.
        sandbox.runtime.FindObjectOfType<Trapdoor>()->Open();
        const std::set<std::string> names = heard.During(1.5f);
        EXPECT_TRUE(names.count("Player Fall Damage")) << "the landing";
        EXPECT_TRUE(names.count("Player Hurt"));
    }
    {
        SCOPED_TRACE("a death");
        SandboxRun sandbox(At(SandboxLayout::ConcreteSpot));
        Heard heard(sandbox);
        sandbox.player->ChangeHealth.Try(HealthEventData(-500.0f));
        EXPECT_TRUE(heard.During(0.2f).count("Player Death"));
    }
}

}  // namespace
}  // namespace Kestrel::Content
