/*
 * Exercises the player's stamina, movement sounds, panting, ear ringing and the stamina cost of
 * using an item, by starting activities or sending events and then advancing simulated time.
 * Spending stamina pauses its regeneration for two seconds, and most tests watch that pause or the
 * stamina itself. Two audio sources keep the sounds apart: panting goes to the scene's flat
 * source, while jumps, crouches and ringing go to the player's own. The fixture's first frame must
 * run before a test acts on the vitals.
 */
#include <gtest/gtest.h>

#include "core/audio/AudioUtils.h"
#include "core/camera/ShakeManager.h"
#include "core/entity/Player.h"
#include "core/vitals/PlayerVitals.h"
#include "engine/audio/AudioClipSynth.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/time/Time.h"

namespace Kestrel {
namespace {

SoundPlayer LongSound() { return SoundPlayer({engine::AudioClipSynth::Silence("sound", 60.0f)}); }

// The player rig's vitals, started by one frame, with a scene 2D source for flat sounds.
class PlayerVitalsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Utils.SetTwoDimensionalSource(&m_FlatSource);
        m_Vitals.SetAudioSource(&m_Source);
        // Something must listen for UseOnce to record its time.
        m_Player.UseOnce.AddListener(Callback<>::Keyed(this, [] {}));
        m_Runtime.Frame(1.0f / 60.0f);
    }

    float Stamina() const { return m_Player.Stamina.Get(); }
    // Returns a reference, so each call reads the live regeneration state rather than a snapshot.
    const StatRegenData& StaminaRegen() { return m_Vitals.Stamina().Regeneration; }
    // Blasts travel over a static event, so no shake manager has to be placed in the scene for the
    // vitals to hear them.
    void Explode(engine::Vector3 at, float radius) {
        ShakeManager::ShakeEvent().Send(ShakeEventData(at, radius, 1.0f, ShakeType::Explosion));
    }

    engine::Runtime m_Runtime;
    engine::GameObject& m_Scene = engine::GameObject::Create("Scene");
    AudioUtils& m_Utils = m_Scene.AddComponent<AudioUtils>();
    engine::AudioSource& m_FlatSource = m_Scene.AddComponent<engine::AudioSource>();
    engine::GameObject& m_Object = engine::GameObject::Create("Player");
    Player& m_Player = m_Object.AddComponent<Player>();
    engine::AudioSource& m_Source = m_Object.AddComponent<engine::AudioSource>();
    PlayerVitals& m_Vitals = m_Object.AddComponent<PlayerVitals>();
};

// Unlike an entity with plain vitals, the player is not filled to its maximum when it starts.
// Health of 70 stays 70 although the maximum is 150.
TEST(PlayerVitalsStartTest, ThePlayerKeepsItsHealthAtStartWhateverTheMaximum) {
    engine::Runtime runtime;
    engine::GameObject& object = engine::GameObject::Create("Player");
    Player& player = object.AddComponent<Player>();
    PlayerVitals& vitals = object.AddComponent<PlayerVitals>();
    vitals.Settings().MaxHealth = 150;
    // With regeneration on, the first frame could lift the health a little above 70 and spoil the
    // exact comparison.
    vitals.Settings().HealthRegeneration.Enabled = false;
    player.Health.Set(70);
    runtime.Frame(1.0f / 60.0f);
    EXPECT_EQ(player.Health.Get(), 70);
    // The tryer installed at creation is in force.
    EXPECT_TRUE(player.ChangeHealth.Try(HealthEventData(-10)));
    // The hit of 10 loses a tenth to the default generic resistance, so 9 is taken from 70.
    EXPECT_EQ(player.Health.Get(), 61);
}

// Running drains 30 a second: 100 - 3 x 30 leaves 10 after three seconds, and the next half second
// would take 15 more, so the value stops at 0.
TEST_F(PlayerVitalsTest, RunningEmptiesStaminaInAThirdOfTenSecondsAndItComesBackTwoSecondsAfter) {
    ASSERT_TRUE(m_Player.Run.TryStart());
    m_Runtime.AdvanceSeconds(3.0f);
    EXPECT_NEAR(Stamina(), 10, 1);
    m_Runtime.AdvanceSeconds(0.5f);
    EXPECT_EQ(Stamina(), 0);
    EXPECT_TRUE(StaminaRegen().IsPaused());

    // The two-second pause counts from the end of the run. After 1.9 s nothing has returned; at
    // 3.0 s one second of regeneration at 10 a second has given 10. Ten more seconds would
    // overshoot, so the value is held at exactly 100.
    m_Player.Run.ForceStop();
    m_Runtime.AdvanceSeconds(1.9f);
    EXPECT_EQ(Stamina(), 0);
    m_Runtime.AdvanceSeconds(1.1f);
    EXPECT_NEAR(Stamina(), 10, 0.5f);
    m_Runtime.AdvanceSeconds(10);
    EXPECT_EQ(Stamina(), 100);
}

TEST_F(PlayerVitalsTest, ARunCannotStartOutOfStaminaAndEveryAskPausesRegeneration) {
    // Waiting first makes sure that no pause is left over, so the one seen below must come from
    // the refused start.
    m_Runtime.AdvanceSeconds(3.0f);
    ASSERT_FALSE(StaminaRegen().IsPaused());
    m_Player.Stamina.Set(0);

    EXPECT_FALSE(m_Player.Run.TryStart());
    EXPECT_FALSE(m_Player.Run.Active());
    // Even a refused attempt moves the next regeneration to two seconds from now, so asking again
    // and again keeps stamina at 0.
    EXPECT_NEAR(StaminaRegen().NextRegenTime(), engine::Time::Now() + 2, 1e-4f);
    m_Runtime.AdvanceSeconds(1.0f);
    EXPECT_EQ(Stamina(), 0);

    // A little stamina is enough to run.
    m_Player.Stamina.Set(0.5f);
    EXPECT_TRUE(m_Player.Run.TryStart());
}

// A cost of 15 against 10 would give -5, which is cut to 0. The jump still happens and still makes
// its sound, because a forced start does not depend on having enough stamina.
TEST_F(PlayerVitalsTest, AJumpCostsFifteenStaminaButNeverGoesBelowZero) {
    m_Vitals.MovementSounds().JumpAudio = LongSound();
    m_Player.Stamina.Set(10);
    m_Player.Jump.ForceStart();
    EXPECT_EQ(Stamina(), 0);
    EXPECT_TRUE(StaminaRegen().IsPaused());
    EXPECT_EQ(m_Source.OneShotCount(), 1);
}

TEST_F(PlayerVitalsTest, CrouchingAndStandingUpEachPlayTheirSound) {
    m_Vitals.MovementSounds().CrouchAudio = LongSound();
    m_Player.Crouch.ForceStart();
    EXPECT_EQ(m_Source.OneShotCount(), 1);
    // Set only after the first count, so that the first sound can only have been the crouch. It
    // also shows that clips are read when they are played and may change after the start.
    m_Vitals.MovementSounds().StandUpAudio = LongSound();
    m_Player.Crouch.ForceStop();
    EXPECT_EQ(m_Source.OneShotCount(), 2);
}

TEST_F(PlayerVitalsTest, OutOfBreathThePlayerPantsAtMostOnceEveryElevenSeconds) {
    m_Vitals.Stamina().BreathingHeavyAudio = LongSound();
    // Past the first eleven seconds of the level, so the first pant is due at once.
    m_Runtime.AdvanceSeconds(12);
    m_Player.Stamina.Set(0);
    // The jump pauses regeneration, which keeps stamina at 0 on the following frame, when the
    // vitals look whether to pant.
    m_Player.Jump.ForceStart();
    m_Runtime.Frame(1.0f / 60.0f);
    EXPECT_EQ(m_FlatSource.OneShotCount(), 1);

    // Running keeps regeneration paused, so only the interval holds the next one back.
    m_Player.Run.ForceStart();
    m_Runtime.AdvanceSeconds(10.5f);
    EXPECT_EQ(m_FlatSource.OneShotCount(), 1);
    m_Runtime.AdvanceSeconds(1.0f);
    EXPECT_EQ(m_FlatSource.OneShotCount(), 2);
}

TEST_F(PlayerVitalsTest, PantingStopsOnceStaminaClimbsAboveZero) {
    m_Vitals.Stamina().BreathingHeavyAudio = LongSound();
    m_Runtime.AdvanceSeconds(12);
    m_Player.Stamina.Set(0);
    m_Player.Jump.ForceStart();
    m_Runtime.Frame(1.0f / 60.0f);
    ASSERT_EQ(m_FlatSource.OneShotCount(), 1);

    // Longer than the eleven-second interval, so the interval cannot be what prevents a second
    // pant. Regeneration resumed after two seconds and stamina has long left 0.
    m_Runtime.AdvanceSeconds(13);
    EXPECT_GT(Stamina(), 0);
    EXPECT_EQ(m_FlatSource.OneShotCount(), 1);
}

TEST_F(PlayerVitalsTest, AnExplosionRingsTheEarsAndTheVolumeRecoversSlowly) {
    m_Vitals.EarRinging().Audio = LongSound();
    // At the player's own position the distance is zero and the effect is full, which halves the
    // volume.
    Explode(m_Object.GetTransform().Position(), 10);
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.5f);
    EXPECT_EQ(m_Source.OneShotCount(), 1);

    // The figures fit a steady rise of 0.15 a second: 0.5 + 0.15 = 0.65 after one second, and 3.4
    // s would give 1.01, which is held at 1.
    m_Runtime.AdvanceSeconds(1.0f);
    EXPECT_NEAR(engine::AudioListener::Volume(), 0.65f, 0.005f);
    m_Runtime.AdvanceSeconds(2.4f);
    EXPECT_EQ(engine::AudioListener::Volume(), 1.0f);
}

TEST_F(PlayerVitalsTest, TheRingingWeakensWithTheSquaredDistanceFromTheBlast) {
    m_Vitals.EarRinging().Audio = LongSound();
    struct Case {
        const char* why;
        float distance;
        float radius;
        float volume;
        int rings;
    };
    // The strength is 1 - (distance / radius) squared, and the volume is 1 - 0.5 x strength. For 5
    // of 10 that is 0.75 and 0.625. The result replaces the old volume instead of lowering it,
    // which is why a blast at its very radius raises 0.8 to 1. A radius of zero or less is ignored
    // before it can be divided by.
    const Case cases[] = {
        {"half the radius leaves three quarters of the effect", 5, 10, 0.625f, 1},
        {"at the radius the volume is whole, yet the ringing still plays, silently", 10, 10, 1.0f, 1},
        {"a blast that reaches nowhere leaves the ears alone", 0, 0, 0.8f, 0},
        {"nor does a negative radius ring", 0, -3, 0.8f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A starting volume that no effective row expects, so an untouched volume can be told from
        // a computed one.
        engine::AudioListener::SetVolume(0.8f);
        const int before = m_Source.OneShotCount();
        Explode(m_Object.GetTransform().Position() + engine::Vector3(c.distance, 0, 0), c.radius);
        EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), c.volume);
        EXPECT_EQ(m_Source.OneShotCount() - before, c.rings);
    }
}

// No item is wielded here, so the recent use alone must not pause regeneration.
TEST_F(PlayerVitalsTest, UsingNothingRightAfterAUseCostsNoStamina) {
    m_Player.Stamina.Set(50);
    m_Runtime.AdvanceSeconds(3);
    ASSERT_FALSE(StaminaRegen().IsPaused());
    m_Player.UseOnce.Try();
    m_Runtime.Frame(1.0f / 60.0f);
    EXPECT_FALSE(StaminaRegen().IsPaused());
}

// A stand-in for a wielded item: the vitals only hand its handle to the cost query.
engine::Handle<EquipmentItem> StandInItem(engine::Component& component) {
    // The pointer leads to some other component, not to an item, so a cost query given this handle
    // must not read through it. The query used below ignores its argument.
    return engine::Handle<EquipmentItem>(reinterpret_cast<EquipmentItem*>(&component), component);
}

TEST_F(PlayerVitalsTest, AnItemThatCostsStaminaHoldsRegenerationOffJustAfterItsUse) {
    engine::Component& standIn = m_Scene.GetTransform();
    float cost = 5;
    // The query captures the cost by reference, so changing the variable later in the test changes
    // what the vitals are told.
    m_Vitals.SetStaminaCostQuery([&cost](const engine::Handle<EquipmentItem>&) { return cost; });
    m_Player.ActiveEquipmentItem.Set(StandInItem(standIn));
    m_Player.Stamina.Set(50);
    m_Runtime.AdvanceSeconds(3);

    m_Player.UseOnce.Try();
    m_Runtime.Frame(1.0f / 60.0f);
    EXPECT_TRUE(StaminaRegen().IsPaused());

    // Outside the use window the item's cost no longer matters.
    m_Runtime.AdvanceSeconds(2.5f);
    EXPECT_FALSE(StaminaRegen().IsPaused());

    cost = 0;
    m_Player.UseOnce.Try();
    m_Runtime.Frame(1.0f / 60.0f);
    EXPECT_FALSE(StaminaRegen().IsPaused());
}

}  // namespace
}  // namespace Kestrel
