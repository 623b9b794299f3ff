/*
 * Kills small zombies and checks what the death handler then does: which parts go quiet, whether
 * the animation plays and when the object goes. The fixture builds one zombie in its member
 * initializers, fills the handler's settings in SetUp and runs one frame before a test starts.
 * Tests then send a hit of -500 through the entity's health or call Die directly, and run further
 * frames where an effect shows up later.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/death/EntityDeathHandler.h"
#include "core/entity/LivingEntity.h"
#include "core/vitals/EntityVitals.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClipSynth.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/CapsuleCollider.h"

namespace Kestrel {
namespace {

class Brain : public engine::Behaviour {};

// A zombie whose handler lists one of everything, started by one frame.
class EntityDeathHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddTrigger(EntityDeathHandler::DeathTrigger);
        controller->AddState("Walk");
        controller->AddState("Dead");
        controller->AddAnyStateTransition("Dead").When(EntityDeathHandler::DeathTrigger,
                                                       engine::AnimatorConditionMode::If);
        m_Animator = &m_Root.AddComponent<engine::Animator>(controller);
        m_Handler.SetAudioSource(&m_Source);
        EntityDeathHandler::DeathSettings& settings = m_Handler.Settings();
        // Long enough for the tests to look at the body.
        settings.DestroyTimer = 60.0f;
        settings.DeathAudio = SoundPlayer({engine::AudioClipSynth::Silence("death", 60.0f)});
        // Each of the three lists pairs a real part with an empty entry, which the handler has to
        // step over.
        settings.ObjectsToDisable = {&m_Eyes, nullptr};
        settings.BehavioursToDisable = {&m_Brain, nullptr};
        settings.CollidersToDisable = {&m_Collider, nullptr};
        m_Entity.Death.AddListener(Callback<>::Keyed(this, [this] { ++m_Deaths; }));
        m_Runtime.Frame(1.0f / 60.0f);
    }

    int m_Deaths = 0;
    // Members are initialized in declaration order, so the runtime exists before the first object
    // is created, and the root before the child and components that hang on it.
    engine::Runtime m_Runtime;
    engine::GameObject& m_Root = engine::GameObject::Create("Zombie");
    LivingEntity& m_Entity = m_Root.AddComponent<LivingEntity>();
    EntityVitals& m_Vitals = m_Root.AddComponent<EntityVitals>();
    engine::AudioSource& m_Source = m_Root.AddComponent<engine::AudioSource>();
    engine::CapsuleCollider& m_Collider = m_Root.AddComponent<engine::CapsuleCollider>();
    Brain& m_Brain = m_Root.AddComponent<Brain>();
    engine::GameObject& m_Eyes = engine::GameObject::Create("Eyes", &m_Root.GetTransform());
    EntityDeathHandler& m_Handler = m_Root.AddComponent<EntityDeathHandler>();
    engine::Animator* m_Animator = nullptr;
};

TEST_F(EntityDeathHandlerTest, DeathSilencesTheListedPartsOnceAndSkipsEmptyEntries) {
    m_Entity.ChangeHealth.Try(HealthEventData(-500));
    // This hit lands on an entity that is already dead; the counts of 1 below show that it starts
    // no second death.
    m_Entity.ChangeHealth.Try(HealthEventData(-500));

    EXPECT_EQ(m_Deaths, 1);
    EXPECT_EQ(m_Source.OneShotCount(), 1);
    EXPECT_FALSE(m_Eyes.ActiveSelf());
    EXPECT_FALSE(m_Brain.IsEnabled());
    EXPECT_FALSE(m_Collider.IsEnabled());
}

TEST_F(EntityDeathHandlerTest, AListedAnimatorIsRemovedRatherThanDisabled) {
    m_Handler.Settings().BehavioursToDisable.push_back(m_Animator);
    m_Entity.ChangeHealth.Try(HealthEventData(-500));
    // Removal takes effect at the end of a frame, so one has to pass before the lookup.
    m_Runtime.Frame(1.0f / 60.0f);
    EXPECT_EQ(m_Root.GetComponent<engine::Animator>(), nullptr);
}

TEST_F(EntityDeathHandlerTest, TheDeathAnimationPlaysOnlyWhenEnabled) {
    struct Case {
        const char* why;
        bool enabled;
        const char* state;
    };
    const Case cases[] = {
        {"left off, the animator is not told", false, "Walk"},
        {"switched on, the death trigger fires", true, "Dead"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        m_Handler.SetAnimator(m_Animator);
        m_Handler.Settings().EnableDeathAnim = c.enabled;
        // Both rows share one zombie, so each begins from Walk again; otherwise the state left by
        // the row before could decide the result.
        m_Animator->Play("Walk");
        // Called directly rather than through a hit, because the fixture's entity can die of
        // damage just once while this runs for each row.
        m_Handler.Die();
        m_Runtime.Frame(1.0f / 60.0f);
        EXPECT_TRUE(m_Animator->IsInState(c.state));
    }
}

TEST_F(EntityDeathHandlerTest, TheObjectGoesOnlyAfterItsTimer) {
    struct Case {
        const char* why;
        float timer;
        // A negative value means there is no moment to check before removal; the loop then runs a
        // single frame instead.
        float stillThereAt;
        float goneBy;
    };
    // Each row builds its own zombie, since the fixture's can die only once.
    const Case cases[] = {
        {"a timer of 3 s keeps the body for 3 s", 3.0f, 2.9f, 3.1f},
        {"a timer of 0 removes it at the end of the frame", 0.0f, -1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        engine::GameObject& zombie = engine::GameObject::Create("Walker");
        LivingEntity& entity = zombie.AddComponent<LivingEntity>();
        zombie.AddComponent<EntityVitals>();
        zombie.AddComponent<EntityDeathHandler>().Settings().DestroyTimer = c.timer;
        m_Runtime.Frame(1.0f / 60.0f);
        // The handle turns false once the object is destroyed, so it can still be asked when the
        // zombie reference no longer refers to anything.
        const engine::Handle<engine::GameObject> handle(&zombie);

        entity.ChangeHealth.Try(HealthEventData(-500));
        EXPECT_TRUE(handle) << "removal waits for the end of the frame at least";
        if (c.stillThereAt >= 0.0f) {
            m_Runtime.AdvanceSeconds(c.stillThereAt);
            EXPECT_TRUE(handle);
            // Advances by the remainder: in the first row 2.9 s have passed, and 3.1 - 2.9 = 0.2 s
            // more carries the clock past the 3 s timer.
            m_Runtime.AdvanceSeconds(c.goneBy - c.stillThereAt);
        } else {
            m_Runtime.Frame(1.0f / 60.0f);
        }
        EXPECT_FALSE(handle);
    }
}

}  // namespace
}  // namespace Kestrel
