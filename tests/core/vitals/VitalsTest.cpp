/*
 * Tests the health rules of entities that are not players: which changes are allowed, how
 * resistance and limits shape them, when health regenerates, and how falls and injuries sound and
 * animate. A change is first offered to the vitals, which may refuse it; an allowed one alters
 * health and is reported to the attempt's listeners with the delta as asked. Tests also write
 * health directly to set up a case, which bypasses those rules. The fixture's one frame starts the
 * vitals before a test begins.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/entity/LivingEntity.h"
#include "core/vitals/EntityVitals.h"
#include "core/vitals/GenericVitals.h"
#include "core/vitals/HealthEventData.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClipSynth.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/time/Time.h"

namespace Kestrel {
namespace {

// Long enough that every one-shot is still counted when the test looks.
SoundPlayer LongSound() { return SoundPlayer({engine::AudioClipSynth::Silence("sound", 60.0f)}); }

// Place, direction and impulse are left at zero because resistance depends on the delta and the
// type alone.
HealthEventData Damage(float delta, DamageType type) {
    return HealthEventData(delta, type, engine::Vector3::Zero(), engine::Vector3::Zero(), 0.0f,
                           engine::Vector3::Zero());
}

// A creature with a hub and entity vitals, started by one frame.
class VitalsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Vitals.SetAudioSource(&m_Source);
        // Records what was requested, not what was taken, so a test can compare it with the
        // original event.
        m_Entity.ChangeHealth.AddListener(Callback<HealthEventData>::Keyed(
            this, [this](HealthEventData event) { m_Requested.push_back(event.Delta()); }));
        m_Runtime.Frame(1.0f / 60.0f);
    }

    void SetHealth(float health) { m_Entity.Health.Set(health); }

    // Declared before the runtime, so it is destroyed after it and outlives the listener that
    // writes into it.
    std::vector<float> m_Requested;
    engine::Runtime m_Runtime;
    engine::GameObject& m_Object = engine::GameObject::Create("Zombie");
    LivingEntity& m_Entity = m_Object.AddComponent<LivingEntity>();
    engine::AudioSource& m_Source = m_Object.AddComponent<engine::AudioSource>();
    EntityVitals& m_Vitals = m_Object.AddComponent<EntityVitals>();
};

TEST_F(VitalsTest, TheTryerAppliesResistanceToDamageOnlyAndKeepsHealthWithinZeroAndOneHundred) {
    // Distinct fractions, so that a type reading the wrong resistance shows.
    DamageResistance& resistance = m_Vitals.Settings().Resistance;
    resistance.GenericResistance = 0.1f;
    resistance.CutResistance = 0.2f;
    resistance.HitResistance = 0.3f;
    resistance.StabResistance = 0.4f;
    resistance.BulletResistance = 0.5f;

    struct Case {
        const char* why;
        float health;
        HealthEventData event;
        bool allowed;
        float after;
    };
    // Damage is multiplied by one minus the fraction: -10 against 0.2 becomes -8 and leaves 92.
    // The limits come after that, so -500 at 20 health ends at exactly 0, and 90 + 30 ends at 100.
    // An event without a type counts as generic.
    const Case cases[] = {
        {"generic damage is reduced by the generic fraction", 100, Damage(-10, DamageType::Generic), true, 91},
        {"cut reads the cut fraction", 100, Damage(-10, DamageType::Cut), true, 92},
        {"hit reads the hit fraction", 100, Damage(-10, DamageType::Hit), true, 93},
        {"stab reads the stab fraction", 100, Damage(-10, DamageType::Stab), true, 94},
        {"bullet reads the bullet fraction", 100, Damage(-10, DamageType::Bullet), true, 95},
        {"a type outside the enumeration resists nothing", 100, Damage(-10, static_cast<DamageType>(9)), true, 90},
        {"healing is never resisted", 50, HealthEventData(10), true, 60},
        {"damage beyond what is left stops at exactly 0", 20, Damage(-500, DamageType::Generic), true, 0},
        {"healing stops at the fixed top of 100", 90, HealthEventData(30), true, 100},
        {"a dead entity takes no damage", 0, Damage(-10, DamageType::Generic), false, 0},
        {"a dead entity is not healed", 0, HealthEventData(10), false, 0},
        {"a full entity is not healed", 100, HealthEventData(10), false, 100},
        {"a zero change is allowed and changes nothing", 40, HealthEventData(0), true, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Writing health directly also brings the entity back from the dead rows, so each row
        // stands alone. The list of requests has to be emptied for the same reason.
        SetHealth(c.health);
        m_Requested.clear();
        EXPECT_EQ(m_Entity.ChangeHealth.Try(c.event), c.allowed);
        EXPECT_NEAR(m_Entity.Health.Get(), c.after, 1e-4f);
        // The attempt's listeners hear allowed changes only, as they were asked for.
        if (c.allowed) {
            ASSERT_EQ(m_Requested.size(), 1u);
            EXPECT_EQ(m_Requested[0], c.event.Delta());
        } else {
            EXPECT_TRUE(m_Requested.empty());
        }
    }
}

// Permission and change are separate signals: the attempt succeeds and its listeners run, but
// health stays at 40, so whoever watches the value hears nothing.
TEST_F(VitalsTest, AZeroChangeRunsTheAttemptListenersButNoChangeListener) {
    SetHealth(40);
    int changes = 0;
    m_Entity.Health.AddChangeListener(Callback<float>::Keyed(&changes, [&changes](float) { ++changes; }));
    m_Requested.clear();

    EXPECT_TRUE(m_Entity.ChangeHealth.Try(HealthEventData(0)));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(m_Requested.size(), 1u);
}

// The maximum is used for the starting value, while the tryer clamps to a fixed 100. The hit of 10
// therefore costs 50: with a tenth resisted, 150 - 9 = 141 is cut to 100.
TEST(VitalsStartTest, AnEntityStartsAtItsMaximumButItsFirstDamageClampsToOneHundred) {
    engine::Runtime runtime;
    engine::GameObject& object = engine::GameObject::Create("Brute");
    LivingEntity& entity = object.AddComponent<LivingEntity>();
    EntityVitals& vitals = object.AddComponent<EntityVitals>();
    vitals.Settings().MaxHealth = 150;
    runtime.Frame(1.0f / 60.0f);
    EXPECT_EQ(entity.Health.Get(), 150);

    entity.ChangeHealth.Try(HealthEventData(-10));
    EXPECT_EQ(entity.Health.Get(), 100);
}

// It is the vitals that supply the permission. An entity on its own has its default health of 100
// but no one to approve a change, so nothing can hurt it.
TEST(VitalsStartTest, WithoutVitalsEveryChangeOfHealthIsRefused) {
    engine::Runtime runtime;
    LivingEntity& entity = engine::GameObject::Create("Crate").AddComponent<LivingEntity>();
    runtime.Frame(1.0f / 60.0f);
    EXPECT_FALSE(entity.ChangeHealth.Try(HealthEventData(-10)));
    EXPECT_EQ(entity.Health.Get(), 100);
}

TEST_F(VitalsTest, HealthRegeneratesTenPerSecondFromTwoSecondsAfterTheLastDamage) {
    // Without resistance the numbers stay plain: 100 - 50 leaves 50.
    m_Vitals.Settings().Resistance.GenericResistance = 0;
    m_Entity.ChangeHealth.Try(HealthEventData(-50));

    m_Runtime.AdvanceSeconds(1.9f);
    EXPECT_EQ(m_Entity.Health.Get(), 50);

    // Damage during the pause starts it again.
    m_Entity.ChangeHealth.Try(HealthEventData(-10));
    // By now 3.8 s have passed since the first hit but only 1.9 s since the second, so health
    // still at 40 proves that the pause was restarted.
    m_Runtime.AdvanceSeconds(1.9f);
    EXPECT_EQ(m_Entity.Health.Get(), 40);

    // Three seconds after the second hit, one second of regeneration has given 10. The ten seconds
    // that follow would pass the top, so health is held at exactly 100.
    m_Runtime.AdvanceSeconds(1.1f);
    EXPECT_NEAR(m_Entity.Health.Get(), 50, 0.5f);

    m_Runtime.AdvanceSeconds(10);
    EXPECT_EQ(m_Entity.Health.Get(), 100);
}

TEST_F(VitalsTest, RegenerationNeverRevivesTheDead) {
    m_Entity.ChangeHealth.Try(HealthEventData(-500));
    // Well beyond the two-second pause, so a dead entity that could regenerate would show it.
    m_Runtime.AdvanceSeconds(5);
    EXPECT_EQ(m_Entity.Health.Get(), 0);
}

TEST_F(VitalsTest, HardLandingsHurtInProportionToTheirSpeedAndThud) {
    m_Vitals.Reactions().FallDamageAudio = LongSound();

    struct Case {
        const char* why;
        float speed;
        float taken;
        int thuds;
    };
    // Damage grows as 100 x speed / 15, then loses a tenth to resistance. At 4 that is 26.67, of
    // which 24 are taken, so there is a jump from nothing to 24 at the threshold rather than a
    // gradual start.
    const Case cases[] = {
        {"the top speed removes 100 before the generic resistance", 15, 90, 1},
        {"just below the smallest hurting speed nothing happens", 3.9f, 0, 0},
        {"the smallest hurting speed already hurts", 4, 24, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        SetHealth(100);
        const int before = m_Source.OneShotCount();
        m_Entity.FallImpact.Send(c.speed);
        EXPECT_NEAR(100 - m_Entity.Health.Get(), c.taken, 1e-3f);
        EXPECT_EQ(m_Source.OneShotCount() - before, c.thuds);
    }
}

// The sound follows the landing, not its damage: the health change is refused at 0, yet the thud
// is heard.
TEST_F(VitalsTest, ALandingThudsEvenWhenTheDeadCanTakeNoMoreDamage) {
    m_Vitals.Reactions().FallDamageAudio = LongSound();
    SetHealth(0);
    m_Entity.FallImpact.Send(10);
    EXPECT_EQ(m_Source.OneShotCount(), 1);
}

TEST_F(VitalsTest, TwoDropsWithinASecondScreamOnceButBothReachTheAnimator) {
    auto controller = std::make_shared<engine::AnimatorController>();
    // The controller must declare the parameters the vitals write to. The float carries the size
    // of the drop, as a share of 30: 15 gives 0.5 and 6 gives 0.2.
    controller->AddFloat(EntityVitals::HurtAmountParameter);
    controller->AddTrigger(EntityVitals::HurtTrigger);
    controller->AddState("Idle");
    engine::Animator& animator = m_Object.AddComponent<engine::Animator>(controller);
    m_Vitals.SetAnimator(&animator);
    m_Vitals.Reactions().HurtAudio = LongSound();
    m_Vitals.Settings().Resistance.GenericResistance = 0;

    m_Entity.ChangeHealth.Try(HealthEventData(-15));
    EXPECT_FLOAT_EQ(animator.GetFloat(EntityVitals::HurtAmountParameter), 0.5f);
    m_Runtime.AdvanceSeconds(0.5f);
    m_Entity.ChangeHealth.Try(HealthEventData(-6));
    EXPECT_FLOAT_EQ(animator.GetFloat(EntityVitals::HurtAmountParameter), 0.2f);
    EXPECT_EQ(m_Source.OneShotCount(), 1);

    // This is 1.1 s after the first scream but only 0.6 s after the silent second drop. The scream
    // is heard again, so a silent drop does not restart the one-second wait.
    m_Runtime.AdvanceSeconds(0.6f);
    m_Entity.ChangeHealth.Try(HealthEventData(-6));
    EXPECT_EQ(m_Source.OneShotCount(), 2);
}

TEST_F(VitalsTest, HealingIsNoHurt) {
    m_Vitals.Reactions().HurtAudio = LongSound();
    SetHealth(50);
    // Lets the one-second wait between screams run out, so that silence afterwards is due to the
    // healing and not to the wait.
    m_Runtime.AdvanceSeconds(1.5f);
    // Counted only now because setting health from 100 to 50 is itself a drop.
    const int screams = m_Source.OneShotCount();
    m_Entity.ChangeHealth.Try(HealthEventData(20));
    EXPECT_EQ(m_Source.OneShotCount(), screams);
}

}  // namespace
}  // namespace Kestrel
