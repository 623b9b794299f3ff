#include <gtest/gtest.h>

#include <vector>

#include "core/camera/ShakeManager.h"
#include "core/entity/LivingEntity.h"
#include "core/vitals/Hitbox.h"
#include "core/vitals/ITarget.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "level/explosions/Explosion.h"

namespace Kestrel {
namespace {

// Records every health change asked of it and grants it.
struct RecordingEntity {
    // The tryer captures this object's address, so the recorder must stay in place and outlive any
    // blast that can reach it. The members below are initialised in order: the game object has to
    // exist before the entity is added to it.
    explicit RecordingEntity(engine::Vector3 position) {
        object.GetTransform().SetPosition(position);
        object.AddComponent<engine::SphereCollider>().SetRadius(0.3f);
        entity.ChangeHealth.SetTryer(GenericTryerDelegate<HealthEventData>::Keyed(this, [this](HealthEventData e) {
            events.push_back(e);
            return true;
        }));
    }
    engine::GameObject& object = engine::GameObject::Create("Entity");
    LivingEntity& entity = object.AddComponent<LivingEntity>();
    std::vector<HealthEventData> events;
};

// Health of its own, as a zombie keeps it.
class OwnHealth : public engine::Behaviour, public ITarget {
public:
    // Each call is kept apart rather than summed, so the number of entries shows whether a target
    // was hit more than once.
    void TakeDamage(float damage) override { taken.push_back(damage); }
    std::vector<float> taken;
};

class ExplosionTest : public ::testing::Test {
protected:
    Explosion& Blast(Explosion::Settings settings = {}) {
        engine::GameObject& object = engine::GameObject::Create("Explosion");
        return object.AddComponent<Explosion>(settings);
    }
    void Step() { m_Runtime.Frame(0.02f); }

    // Every game object of a test is created while this runtime is alive, since the fixture is
    // built before the test body runs.
    engine::Runtime m_Runtime;
};

TEST_F(ExplosionTest, DamageFallsWithTheSquareOfTheDistance) {
    struct Case {
        float distance;
        float damage;
    };
    // Radius 15, damage 100: d^2 / r^2 of the way down.
    const std::vector<Case> cases = {{0.0f, 100.0f}, {7.5f, 75.0f}, {3.0f, 96.0f}, {15.0f, 0.0f}};
    // With a radius of 15, a distance of 7.5 gives 56.25 / 225 = 0.25, so 75 of the 100 damage is
    // left; a distance of 3 gives 9 / 225 = 0.04 and leaves 96. At exactly 15 nothing is left, yet
    // the entity is still sent one event with a change of zero.
    for (const Case& c : cases) {
        RecordingEntity standing(engine::Vector3(c.distance, 0, 0));
        Explosion& blast = Blast();
        Step();
        blast.Explode();
        ASSERT_EQ(standing.events.size(), 1u) << "at " << c.distance;
        EXPECT_NEAR(standing.events[0].Delta(), -c.damage, 0.001f) << "at " << c.distance;
        EXPECT_EQ(standing.events[0].HitPoint(), engine::Vector3::Zero());
        EXPECT_FLOAT_EQ(standing.events[0].HitImpulse(), 105.0f);
        EXPECT_EQ(standing.events[0].Source(), nullptr);
        // An entity at the very centre has no direction away from the blast, so the event carries
        // a zero vector rather than the result of normalising one.
        if (c.distance == 0.0f) EXPECT_EQ(standing.events[0].HitDirection(), engine::Vector3::Zero());
        else EXPECT_EQ(standing.events[0].HitDirection(), engine::Vector3::Right());
        // The recorder dies at the end of this pass while its tryer still points at it, so its
        // object is destroyed and a frame is run before the next blast.
        engine::Destroy(standing.object);
        engine::Destroy(blast.GetGameObject());
        Step();
    }
}

// With a radius of zero the usual ratio would be 0 / 0 at the centre. Full damage is expected
// there and none at any distance, here a squared distance of 4.
TEST_F(ExplosionTest, ABlastOfNoSizeHurtsOnlyItsCentreAndNeverDividesByZero) {
    Explosion::Settings settings;
    settings.Radius = 0.0f;
    Explosion& blast = Blast(settings);
    EXPECT_FLOAT_EQ(blast.DamageAtSquaredDistance(0.0f), 100.0f);
    EXPECT_FLOAT_EQ(blast.DamageAtSquaredDistance(4.0f), 0.0f);
}

TEST_F(ExplosionTest, EachBlastShakesTheViewOnce) {
    std::vector<ShakeEventData> shakes;
    auto listener = Callback<ShakeEventData>::Keyed(&shakes, [&shakes](ShakeEventData s) { shakes.push_back(s); });
    ShakeManager::ShakeEvent().AddListener(listener);
    Explosion::Settings settings;
    settings.Scale = 2.5f;
    Explosion& blast = Blast(settings);
    blast.GetTransform().SetPosition(engine::Vector3(1, 2, 3));
    Step();
    blast.Explode();
    // The event is reached through the class and not through this test's blast, so the listener is
    // taken off before the vector it writes to goes away. That is done ahead of the assertion,
    // which would leave the test early on failure.
    ShakeManager::ShakeEvent().RemoveListener(listener);
    ASSERT_EQ(shakes.size(), 1u);
    EXPECT_EQ(shakes[0].Position(), engine::Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(shakes[0].Radius(), 15.0f);
    EXPECT_FLOAT_EQ(shakes[0].Scale(), 2.5f);
}

TEST_F(ExplosionTest, ATargetWithSeveralCollidersInsideTakesTheBlastOnceAtItsOwnPosition) {
    engine::GameObject& zombie = engine::GameObject::Create("Zombie");
    zombie.GetTransform().SetPosition(engine::Vector3(0, 0, 7.5f));
    OwnHealth& health = zombie.AddComponent<OwnHealth>();
    for (float y : {0.5f, 1.0f, 1.6f}) {
        engine::GameObject& limb = engine::GameObject::Create("Limb", &zombie.GetTransform());
        limb.GetTransform().SetLocalPosition(engine::Vector3(0, y, 0));
        limb.AddComponent<engine::BoxCollider>();
    }
    Explosion& blast = Blast();
    Step();
    blast.Explode();
    ASSERT_EQ(health.taken.size(), 1u);
    EXPECT_NEAR(health.taken[0], 75.0f, 0.001f);
}

TEST_F(ExplosionTest, ABodyIsPushedOnceAndOnlyWhenCloseToTheCentre) {
    // The colliders are on child objects while the body is on the parent, so a push has to be
    // traced from collider to body. Gravity is off, which leaves the blast as the source of any
    // velocity.
    auto makeBody = [](engine::Vector3 position, int colliders) -> engine::Rigidbody& {
        engine::GameObject& object = engine::GameObject::Create("Crate");
        object.GetTransform().SetPosition(position);
        engine::Rigidbody& body = object.AddComponent<engine::Rigidbody>();
        body.SetUseGravity(false);
        for (int i = 0; i < colliders; ++i) {
            engine::GameObject& part = engine::GameObject::Create("Part", &object.GetTransform());
            part.GetTransform().SetLocalPosition(engine::Vector3(0, 0.2f * static_cast<float>(i), 0));
            part.AddComponent<engine::BoxCollider>().SetSize(engine::Vector3(0.2f, 0.2f, 0.2f));
        }
        return body;
    };
    // These two bodies are both 1 unit from the centre but in different directions, so they can be
    // compared without touching each other.
    engine::Rigidbody& near = makeBody(engine::Vector3(1, 0, 0), 2);
    engine::Rigidbody& reference = makeBody(engine::Vector3(0, 0, -1), 1);
    engine::Rigidbody& far = makeBody(engine::Vector3(3, 0, 0), 1);
    Explosion& blast = Blast();
    Step();
    blast.Explode();
    // Two colliders of one body earn no double push: the same distance from the
    // centre gives the same speed as a body of one collider.
    EXPECT_GT(near.Velocity().x, 0.0f);
    // Speed is multiplied by mass so that the comparison is between the pushes received, even if
    // the two bodies differ in mass. A double push would be far outside the 5 percent allowed.
    EXPECT_NEAR(near.Velocity().Magnitude() * near.Mass(), reference.Velocity().Magnitude() * reference.Mass(),
                0.05f * reference.Velocity().Magnitude() * reference.Mass());
    // Three units out is past the push radius of 2, however large the blast.
    EXPECT_EQ(far.Velocity(), engine::Vector3::Zero());
}

// The first frame starts the component without a blast, the second detonates it, and the third
// shows that it does not go off again.
TEST_F(ExplosionTest, AStandingExplosiveGoesOffOneFrameAfterItStarts) {
    RecordingEntity standing(engine::Vector3(0, 0, 1));
    Explosion::Settings settings;
    settings.DetonateOnStart = true;
    Explosion& blast = Blast(settings);
    Step();
    EXPECT_EQ(blast.Detonations(), 0);
    Step();
    EXPECT_EQ(blast.Detonations(), 1);
    EXPECT_EQ(standing.events.size(), 1u);
    Step();
    EXPECT_EQ(blast.Detonations(), 1);
}

}  // namespace
}  // namespace Kestrel
