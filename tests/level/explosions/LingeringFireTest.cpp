/*
 * Lights a patch of fire and measures how it burns whoever stands in its trigger volume. The
 * fixture keeps a creature with two colliders outside the fire, and the tests move it in after
 * ignition and add up the damage it is dealt. Time runs in steps of 0.02 s, so a rate of 20 a
 * second is 0.4 a step. Rates are measured between two readings, which leaves the moment of entry
 * out of the sum.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/entity/LivingEntity.h"
#include "core/vitals/ITarget.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "level/explosions/LingeringFire.h"

namespace Kestrel {
namespace {

class OwnHealth : public engine::Behaviour, public ITarget {
public:
    // Only the total is kept, so burning twice in a step would show up as twice the expected rate.
    void TakeDamage(float damage) override { taken += damage; }
    float taken = 0.0f;
};

// A fire patch on a floor, and a creature standing in it with two colliders.
class LingeringFireTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject& floor = engine::GameObject::Create("Floor");
        // The box is 1 high and centred at -0.5, so the floor's top is at y = 0. The fire is
        // placed at y = 2, leaving ignition a real drop to make.
        floor.GetTransform().SetPosition(engine::Vector3(0, -0.5f, 0));
        floor.AddComponent<engine::BoxCollider>().SetSize(engine::Vector3(20, 1, 20));

        m_FireObject.GetTransform().SetPosition(engine::Vector3(0, 2, 0));
        auto& volume = m_FireObject.AddComponent<engine::BoxCollider>();
        volume.SetIsTrigger(true);
        volume.SetSize(engine::Vector3(3, 3, 3));

        // The volume reaches 1.5 from its centre, so a creature at x = 5 begins well outside it.
        m_Creature.GetTransform().SetPosition(engine::Vector3(5, 0.5f, 0));
        auto& body = m_Creature.AddComponent<engine::Rigidbody>();
        body.SetIsKinematic(true);
        m_Creature.AddComponent<engine::SphereCollider>().SetRadius(0.25f);
        m_Creature.AddComponent<engine::BoxCollider>().SetSize(engine::Vector3(0.4f, 0.4f, 0.4f));
        m_Entity.ChangeHealth.SetTryer(GenericTryerDelegate<HealthEventData>::Keyed(this, [this](HealthEventData e) {
            // Damage arrives as a negative change, so subtracting it makes the total grow.
            m_Damage -= e.Delta();
            ++m_Events;
            return true;
        }));
        Run(0.02f);
    }

    void Run(float seconds) {
        // Adding a half rounds to the nearest step. Without it a quotient that falls just short of
        // a whole number, as float division can give, would be cut down and lose a step.
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) m_Runtime.Frame(0.02f);
    }

    // The runtime is declared first because the members after it create objects and components in
    // their initialisers, which run in this order.
    engine::Runtime m_Runtime;
    engine::GameObject& m_FireObject = engine::GameObject::Create("Fire");
    LingeringFire& m_Fire = m_FireObject.AddComponent<LingeringFire>();
    engine::GameObject& m_Creature = engine::GameObject::Create("Creature");
    LivingEntity& m_Entity = m_Creature.AddComponent<LivingEntity>();
    float m_Damage = 0.0f;
    int m_Events = 0;
};

TEST_F(LingeringFireTest, IgnitionPutsTheFireOnTheGround) {
    m_Fire.Ignite();
    EXPECT_NEAR(m_FireObject.GetTransform().Position().y, 0.0f, 0.001f);
    EXPECT_TRUE(m_Fire.IsIgnited());
}

// One second is 50 steps, so one burn per step gives 50 events and 50 * 0.4 = 20 damage. Burning
// once per collider would give 100 events. The first 0.1 s lets the creature's entry be noticed.
TEST_F(LingeringFireTest, TwoCollidersInsideBurnTheirEntityOncePerStep) {
    m_Fire.Ignite();
    m_Creature.GetTransform().SetPosition(engine::Vector3(0, 0.5f, 0));
    Run(0.1f);
    const int eventsBefore = m_Events;
    const float damageBefore = m_Damage;
    Run(1.0f);
    // 20 a second, whatever the number of colliders inside.
    EXPECT_EQ(m_Events - eventsBefore, 50);
    EXPECT_NEAR(m_Damage - damageBefore, 20.0f, 0.01f);
}

// Half strength after 0.5 s of a straight decline means it is over after 1 s. The average strength
// over that second is one half, adding 20 * 0.5 = 10 to the first 100. The last 0.6 s runs
// slightly past the end, and after that the total must stand still.
TEST_F(LingeringFireTest, AFireDiesDownLinearlyAndThenBurnsNoMore) {
    m_Fire.Ignite();
    m_Creature.GetTransform().SetPosition(engine::Vector3(0, 0.5f, 0));
    Run(5.0f);
    EXPECT_TRUE(m_Fire.IsBurning());
    EXPECT_NEAR(m_Damage, 100.0f, 1.0f);
    Run(0.5f);
    EXPECT_NEAR(m_Fire.Intensity(), 0.5f, 0.05f);
    Run(0.6f);
    EXPECT_FALSE(m_Fire.IsBurning());
    // Full burning for 5 s, then about half as much again over the dying down.
    EXPECT_NEAR(m_Damage, 110.0f, 1.5f);
    const float burnt = m_Damage;
    Run(1.0f);
    EXPECT_FLOAT_EQ(m_Damage, burnt);
}

TEST_F(LingeringFireTest, LeavingStopsTheBurningOnlyWhenEveryColliderIsOut) {
    m_Fire.Ignite();
    m_Creature.GetTransform().SetPosition(engine::Vector3(0, 0.5f, 0));
    Run(0.2f);
    m_Creature.GetTransform().SetPosition(engine::Vector3(8, 0.5f, 0));
    // These steps let the exit be noticed before the reading is taken. The check that some damage
    // was done keeps the unchanged total from passing for a fire that never burned.
    Run(0.2f);
    const float burnt = m_Damage;
    EXPECT_GT(burnt, 0.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(m_Damage, burnt);
}

// This zombie has a body and two limb colliders but no living entity, so the damage must reach it
// through the target interface. It stands in the patch before ignition, while the fixture's
// creature stays outside.
TEST_F(LingeringFireTest, AFireBurnsATargetsOwnHealthOncePerStep) {
    engine::GameObject& zombie = engine::GameObject::Create("Zombie");
    zombie.GetTransform().SetPosition(engine::Vector3(0, 0.5f, 0));
    zombie.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    OwnHealth& health = zombie.AddComponent<OwnHealth>();
    for (float y : {0.0f, 0.5f}) {
        engine::GameObject& limb = engine::GameObject::Create("Limb", &zombie.GetTransform());
        limb.GetTransform().SetLocalPosition(engine::Vector3(0, y, 0));
        limb.AddComponent<engine::BoxCollider>().SetSize(engine::Vector3(0.3f, 0.3f, 0.3f));
    }
    m_Fire.Ignite();
    Run(0.1f);
    const float before = health.taken;
    Run(1.0f);
    EXPECT_NEAR(health.taken - before, 20.0f, 0.01f);
}

}  // namespace
}  // namespace Kestrel
