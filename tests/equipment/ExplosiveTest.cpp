/*
 * Checks when an explosive starts its countdown, what it sets off and what it ignores. Make builds
 * a grenade with two inactive parts whose detonations are written to a shared log, and a pin that
 * has to vanish at launch. Tests launch it, step the runtime by hand and compare the log with the
 * time passed. Contacts are either sent directly through Touch or produced by real colliders in
 * the last test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/entity/IDetonation.h"
#include "core/entity/LivingEntity.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/physics/Rigidbody.h"
#include "equipment/Explosive.h"

namespace Kestrel {
namespace {

// Parallel lists: the same index in all three describes one detonation, in the order in which they
// happened.
struct Detonations {
    std::vector<engine::Vector3> where;
    std::vector<engine::Quaternion> facing;
    std::vector<LivingEntity*> sources;
};

class RecordingDetonation : public engine::Behaviour, public IDetonation {
public:
    // Keeps a plain pointer to the log, which therefore has to outlive the component.
    explicit RecordingDetonation(Detonations& log) : m_Log(&log) {}
    void Detonate(LivingEntity* source) override {
        m_Log->where.push_back(GetTransform().Position());
        m_Log->facing.push_back(GetTransform().Rotation());
        m_Log->sources.push_back(source);
    }

private:
    Detonations* m_Log;
};

class ExplosiveTest : public ::testing::Test {
protected:
    Explosive& Make(bool onImpact) {
        engine::Runtime::Batch batch(m_Runtime);
        engine::GameObject& root = engine::GameObject::Create("Grenade");
        // Neither position nor turn is the default, so a part that keeps the grenade's pose can be
        // told from one that was reset to the origin or laid flat.
        root.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
        root.GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
        Explosive::Settings settings;
        settings.DetonateOnImpact = onImpact;
        auto child = [&](const char* name, engine::Handle<engine::GameObject>& slot) {
            engine::GameObject& object = engine::GameObject::Create(name, &root.GetTransform());
            object.AddComponent<RecordingDetonation>(m_Log);
            // The part starts inactive, and the log stays empty until something calls its
            // Detonate.
            object.SetActive(false);
            slot = engine::Handle<engine::GameObject>(&object);
        };
        // The tests rely on the blast going off before the fire: index 0 of the log is the blast,
        // index 1 the fire.
        child("Blast", settings.Explosion);
        child("Fire", settings.LingeringFire);
        engine::GameObject& pin = engine::GameObject::Create("Pin", &root.GetTransform());
        settings.ObjectToDisable = engine::Handle<engine::GameObject>(&pin);
        m_Pin = &pin;
        m_Object = &root;
        return root.AddComponent<Explosive>(std::move(settings));
    }
    void Run(float seconds) {
        // Adding one half rounds to the nearest whole frame, so 1.4 s gives 70 frames even if the
        // float division lands slightly below 70.
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) m_Runtime.Frame(0.02f);
    }
    // Delivers an empty contact straight to the grenade, so no collider or physics step is needed.
    void Touch() { engine::PhysicsCallbacks::CollisionEnter(*m_Object, engine::Collision{}); }

    // The order of these members matters: the log outlives the runtime whose components write to
    // it, and the thrower is created when the runtime already exists.
    Detonations m_Log;
    engine::Runtime m_Runtime;
    engine::GameObject* m_Object = nullptr;
    engine::GameObject* m_Pin = nullptr;
    LivingEntity& m_Thrower = engine::GameObject::Create("Thrower").AddComponent<LivingEntity>();
};

TEST_F(ExplosiveTest, ALaunchedExplosiveSetsOffWhatItCarriesAfterItsDelay) {
    Explosive& explosive = Make(false);
    Run(0.02f);
    explosive.Launch(&m_Thrower);
    EXPECT_FALSE(m_Pin->ActiveSelf());
    // Make leaves the delay at its default, so the checks at 1.4 s and 1.6 s after launch pin that
    // default between the two.
    Run(1.4f);
    EXPECT_TRUE(m_Log.where.empty());
    Run(0.2f);
    ASSERT_EQ(m_Log.where.size(), 2u);
    // Both stay where it went off; the fire is laid flat, the blast keeps its turn.
    EXPECT_EQ(m_Log.where[0], engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(m_Log.where[1], engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_NE(m_Log.facing[0], engine::Quaternion::Identity());
    EXPECT_EQ(m_Log.facing[1], engine::Quaternion::Identity());
    EXPECT_EQ(m_Log.sources[0], &m_Thrower);
    Run(0.02f);
    // The raw m_Object pointer is not cleared when the object goes, so the search by type is what
    // shows that the explosive is gone.
    EXPECT_TRUE(m_Object == nullptr || m_Runtime.FindObjectsOfType<Explosive>().empty());
}

TEST_F(ExplosiveTest, AnImpactExplosiveCountsFromItsFirstContactAfterLaunchOnly) {
    Explosive& explosive = Make(true);
    Run(0.02f);
    Touch();
    EXPECT_FALSE(explosive.IsCounting());
    explosive.Launch(&m_Thrower);
    // Far longer than the delay, which shows that launching alone starts no countdown in this
    // mode.
    Run(3.0f);
    EXPECT_TRUE(m_Log.where.empty());
    Touch();
    Touch();
    EXPECT_TRUE(explosive.IsCounting());
    Run(1.6f);
    // One countdown, however many contacts: each part goes off once.
    EXPECT_EQ(m_Log.where.size(), 2u);
}

TEST_F(ExplosiveTest, AnImpactExplosiveLeftInsideItsLauncherIsNotSetOffByIt) {
    // Launched from inside a solid part of the thrower: only a stranger's body sets it off.
    for (const bool thrower : {true, false}) {
        engine::GameObject& stranger = engine::GameObject::Create("Stranger");
        // The block's parent is the one difference between the two passes, so ownership has to be
        // found through the hierarchy.
        engine::GameObject& owner = thrower ? m_Thrower.GetGameObject() : stranger;
        engine::GameObject& block = engine::GameObject::Create("Block", &owner.GetTransform());
        block.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
        block.AddComponent<engine::BoxCollider>().SetSize({1.0f, 1.0f, 1.0f});
        Explosive& explosive = Make(true);
        m_Object->AddComponent<engine::Rigidbody>();
        // The small box lies wholly inside the 1 m block at the same position, so the physics
        // itself reports the contact; Touch is not used here.
        m_Object->AddComponent<engine::BoxCollider>().SetSize({0.1f, 0.1f, 0.1f});
        explosive.Launch(&m_Thrower);
        Run(0.1f);
        EXPECT_EQ(explosive.IsCounting(), !thrower) << thrower;
        // Both bodies go, with a frame to let that take effect, so the second pass does not meet
        // the first one's block or grenade at the same spot.
        engine::Destroy(block);
        engine::Destroy(*m_Object);
        Run(0.02f);
    }
}

}  // namespace
}  // namespace Kestrel
