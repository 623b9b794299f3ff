/*
 * Drives a hitbox on a child object through damage and collisions, and checks what reaches the
 * entity, the listeners, the physics body and the world's sounds. Damage goes from the hitbox,
 * scaled, to the entity's health attempt, where the vitals apply resistance, while the hitbox's
 * own listeners get the raw delta. Pushes and thuds depend on the hitbox having a body of its own.
 * The fixture runs one frame after building the creature, and the tests that need an entity rely
 * on that start.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/entity/LivingEntity.h"
#include "core/vitals/EntityVitals.h"
#include "core/vitals/Hitbox.h"
#include "engine/audio/AudioClipSynth.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/physics/Rigidbody.h"

namespace Kestrel {
namespace {

HealthEventData Shot(float delta, engine::Vector3 point, engine::Vector3 direction, float impulse) {
    return HealthEventData(delta, DamageType::Bullet, point, direction, impulse, engine::Vector3::Zero());
}

// A creature whose head is a hitbox with its own collider and free-floating body.
class HitboxTest : public ::testing::Test {
protected:
    // Gravity is off so that the body's velocity comes from hits alone, which lets the tests
    // compare it with exact sums. The listeners are in place before the frame that starts the
    // components.
    void SetUp() override {
        m_Body.SetUseGravity(false);
        m_Hitbox.OnDamageEvent().AddListener([this](HealthEventData event) { m_Seen.push_back(event.Delta()); });
        m_Hitbox.OnDamageEventSimple().AddListener([this](float delta) { m_SeenSimple.push_back(delta); });
        m_Runtime.Frame(1.0f / 60.0f);
    }

    // Raises the collision callback directly instead of simulating contact, so a test picks the
    // exact strike speed. No frame passes, and velocity and position stay as they were.
    void Strike(engine::GameObject& object, float relativeSpeed) {
        engine::Collision collision;
        collision.relativeVelocity = engine::Vector3(0, relativeSpeed, 0);
        engine::PhysicsCallbacks::CollisionEnter(object, collision);
    }
    // Sounds placed in the world each make an object with a source.
    int WorldSounds() const { return static_cast<int>(m_Runtime.FindObjectsOfType<engine::AudioSource>().size()); }

    // Members are built in this order and destroyed in reverse. The two vectors come first so that
    // they outlive the runtime and the listeners that write into them, and the runtime precedes
    // the objects created below it.
    std::vector<float> m_Seen;
    std::vector<float> m_SeenSimple;
    engine::Runtime m_Runtime;
    engine::GameObject& m_Root = engine::GameObject::Create("Zombie");
    LivingEntity& m_Entity = m_Root.AddComponent<LivingEntity>();
    EntityVitals& m_Vitals = m_Root.AddComponent<EntityVitals>();
    engine::GameObject& m_Head = engine::GameObject::Create("Head", &m_Root.GetTransform());
    engine::BoxCollider& m_Collider = m_Head.AddComponent<engine::BoxCollider>();
    engine::Rigidbody& m_Body = m_Head.AddComponent<engine::Rigidbody>();
    Hitbox& m_Hitbox = m_Head.AddComponent<Hitbox>();
};

TEST_F(HitboxTest, TheHubCollectsTheHitboxAndTheHitboxFindsItsParts) {
    // An assertion that stops the test, because the next line indexes the list and would read past
    // its end if the hub had collected nothing.
    ASSERT_EQ(m_Entity.Hitboxes.size(), 1u);
    EXPECT_EQ(dynamic_cast<Hitbox*>(m_Entity.Hitboxes[0].Get()), &m_Hitbox);
    EXPECT_EQ(m_Hitbox.GetEntity(), &m_Entity);
    EXPECT_EQ(m_Hitbox.Collider(), &m_Collider);
    EXPECT_EQ(m_Hitbox.Body(), &m_Body);
}

TEST_F(HitboxTest, TheEntityTakesTheScaledDamageWhileTheCallbacksSeeTheRawDelta) {
    // With a multiplier of 2, the raw -20 becomes -40 for the entity. Resistance then leaves -36,
    // so health goes from 100 to 64. Listeners of the health attempt see -40, since they are told
    // the delta before resistance.
    m_Hitbox.Settings().DamageMultiplier = 2;
    std::vector<float> requested;
    m_Entity.ChangeHealth.AddListener(Callback<HealthEventData>::Keyed(
        &requested, [&requested](HealthEventData e) { requested.push_back(e.Delta()); }));

    m_Hitbox.TakeDamage(Shot(-20, engine::Vector3::Zero(), engine::Vector3::Forward(), 1));

    // Resistance applies to the scaled delta: 40 less the bullet resistance of 0.1.
    EXPECT_FLOAT_EQ(m_Entity.Health.Get(), 64);
    EXPECT_EQ(requested, std::vector<float>{-40});
    EXPECT_EQ(m_Seen, std::vector<float>{-20});
    EXPECT_EQ(m_SeenSimple, std::vector<float>{-20});
    // A living body is not pushed.
    EXPECT_EQ(m_Body.Velocity(), engine::Vector3::Zero());
}

// Disabling stops both directions at once: no damage is passed to the entity and neither kind of
// listener is told.
TEST_F(HitboxTest, ADisabledHitboxIgnoresTheHitEntirely) {
    m_Hitbox.SetEnabled(false);
    m_Hitbox.TakeDamage(Shot(-20, engine::Vector3::Zero(), engine::Vector3::Forward(), 1));
    EXPECT_EQ(m_Entity.Health.Get(), 100);
    EXPECT_TRUE(m_Seen.empty());
    EXPECT_TRUE(m_SeenSimple.empty());
}

TEST_F(HitboxTest, TheKillingHitAndEveryLaterOnePushTheBodyAlongTheHit) {
    // Hits are aimed at the centre of mass so that the impulse has no lever arm. A point off
    // centre would add spin and fail the last check.
    const engine::Vector3 centre = m_Body.WorldCenterOfMass();
    struct Case {
        const char* why;
        engine::Vector3 direction;
        float impulse;
        engine::Vector3 velocityAfter;
    };
    // The body has a mass of 1, so each push adds direction x impulse to its velocity.
    const Case cases[] = {
        {"the killing hit pushes at once", {0, 0, 1}, 3, {0, 0, 3}},
        {"a hit on the dead body pushes again", {1, 0, 0}, 2, {2, 0, 3}},
        {"a zero direction pushes nothing", {0, 0, 0}, 5, {2, 0, 3}},
        {"a zero impulse pushes nothing", {0, 1, 0}, 0, {2, 0, 3}},
    };
    // Little enough health that the first hit of 50 kills, which shows that the push is decided
    // after the damage has been applied, not before.
    m_Entity.Health.Set(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        m_Hitbox.TakeDamage(Shot(-50, centre, c.direction, c.impulse));
        EXPECT_EQ(m_Entity.Health.Get(), 0);
        const engine::Vector3 velocity = m_Body.Velocity();
        EXPECT_NEAR(velocity.x, c.velocityAfter.x, 1e-4f);
        EXPECT_NEAR(velocity.y, c.velocityAfter.y, 1e-4f);
        EXPECT_NEAR(velocity.z, c.velocityAfter.z, 1e-4f);
    }
    // Pushed through its centre of mass, the body does not spin.
    EXPECT_NEAR(m_Body.AngularVelocity().Magnitude(), 0, 1e-4f);
}

// The hitbox has no entity above it, and no frame is run either, so the callbacks depend on
// neither a hub nor a started component.
TEST(HitboxWithoutHubTest, AHitboxWithoutAHubStillTellsItsCallbacks) {
    std::vector<float> seen;
    engine::Runtime runtime;
    engine::GameObject& object = engine::GameObject::Create("Mannequin");
    object.AddComponent<engine::BoxCollider>();
    Hitbox& hitbox = object.AddComponent<Hitbox>();
    hitbox.OnDamageEventSimple().AddListener([&seen](float delta) { seen.push_back(delta); });

    hitbox.TakeDamage(HealthEventData(-7));
    EXPECT_EQ(hitbox.GetEntity(), nullptr);
    EXPECT_EQ(seen, std::vector<float>{-7});
}

TEST_F(HitboxTest, TheBodyPartThudsOnceOnItsFirstHardStrike) {
    m_Hitbox.Settings().GroundImpactSound = SoundPlayer({engine::AudioClipSynth::Silence("thud", 60.0f)});
    // Sounds are counted against this starting number, so sources that were already in the scene
    // do not matter.
    const int before = WorldSounds();
    struct Case {
        const char* why;
        float speed;
        int thuds;
    };
    // The threshold is on the squared speed: 2.236 squared is about 4.9997 and stays silent, while
    // 2.24 squared is about 5.018 and thuds. The last row is well above it, so what silences it is
    // the memory of the earlier thud. The rows must run in this order.
    const Case cases[] = {
        {"2 m/s is too soft", 2.0f, 0},
        {"just below the threshold (squared speed 5) is too soft", 2.236f, 0},
        {"the first strike above it thuds", 2.24f, 1},
        {"a later strike does not thud again", 10.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Strike(m_Head, c.speed);
        EXPECT_EQ(WorldSounds() - before, c.thuds);
    }
    EXPECT_TRUE(m_Hitbox.ImpactSoundPlayed());
}

// A speed of 10 is far above the threshold, so the kinematic body is what keeps it quiet. The
// played flag stays false, which means such a strike does not use up the single thud.
TEST_F(HitboxTest, AKinematicBodyPartNeverThuds) {
    m_Hitbox.Settings().GroundImpactSound = SoundPlayer({engine::AudioClipSynth::Silence("thud", 60.0f)});
    m_Body.SetIsKinematic(true);
    const int before = WorldSounds();
    Strike(m_Head, 10);
    EXPECT_EQ(WorldSounds(), before);
    EXPECT_FALSE(m_Hitbox.ImpactSoundPlayed());
}

// A hitbox must not borrow a body from its parent. Both the strike and the killing hit would have
// an effect if the root's body counted as the arm's.
TEST(HitboxWithoutBodyTest, AHitboxWithoutItsOwnBodyNeitherThudsNorPushes) {
    engine::Runtime runtime;
    engine::GameObject& root = engine::GameObject::Create("Zombie");
    LivingEntity& entity = root.AddComponent<LivingEntity>();
    root.AddComponent<EntityVitals>();
    // The body sits on the parent, as in a rig whose limbs share one body.
    root.AddComponent<engine::Rigidbody>().SetUseGravity(false);
    engine::GameObject& arm = engine::GameObject::Create("Arm", &root.GetTransform());
    arm.AddComponent<engine::BoxCollider>();
    Hitbox& hitbox = arm.AddComponent<Hitbox>();
    hitbox.Settings().GroundImpactSound = SoundPlayer({engine::AudioClipSynth::Silence("thud", 60.0f)});
    runtime.Frame(1.0f / 60.0f);

    engine::Collision collision;
    collision.relativeVelocity = engine::Vector3(0, 10, 0);
    engine::PhysicsCallbacks::CollisionEnter(arm, collision);
    EXPECT_FALSE(hitbox.ImpactSoundPlayed());
    EXPECT_TRUE(runtime.FindObjectsOfType<engine::AudioSource>().empty());

    // Health reaching 0 proves that the hit did arrive through the arm, so the parent's zero
    // velocity afterwards is not just the result of a lost hit.
    hitbox.TakeDamage(Shot(-500, engine::Vector3::Zero(), engine::Vector3::Forward(), 5));
    EXPECT_EQ(entity.Health.Get(), 0);
    EXPECT_EQ(root.GetComponent<engine::Rigidbody>()->Velocity(), engine::Vector3::Zero());
}

}  // namespace
}  // namespace Kestrel
