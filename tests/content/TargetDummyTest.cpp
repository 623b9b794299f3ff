/*
 * Checks how hits on a target dummy's body parts turn into lost health, and what becomes of the
 * dummy once that health is gone. The fixture makes the dummy from its template and runs one frame
 * before it looks up the entity. Shots enter through a named part's hitbox, and the results are
 * read from the entity's health, the parts' colliders and a handle to the object.
 */
#include <gtest/gtest.h>

#include "content/props/TargetDummy.h"
#include "core/entity/LivingEntity.h"
#include "core/vitals/Hitbox.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"

namespace Kestrel::Content {
namespace {

class TargetDummyTest : public ::testing::Test {
protected:
    TargetDummyTest() {
        dummy = &engine::Instantiate(*TargetDummyTemplate());
        runtime.Frame(1.0f / 60.0f);
        entity = dummy->GetComponent<LivingEntity>();
    }

    Hitbox& Part(const char* name) { return *dummy->GetTransform().Find(name)->GetGameObject().GetComponent<Hitbox>(); }

    static HealthEventData Shot(float delta) {
        return HealthEventData(delta, DamageType::Bullet, {0.0f, 1.5f, 0.0f}, {0.0f, 0.0f, 1.0f}, 5.0f,
                               {0.0f, 0.0f, -1.0f});
    }

    // Members are destroyed in reverse order, so the capture outlives the runtime, and it is
    // already listening when the dummy is set up.
    engine::LogCapture log;
    engine::Runtime runtime;
    engine::GameObject* dummy = nullptr;
    LivingEntity* entity = nullptr;
};

struct HitCase {
    const char* why;
    const char* part;
    float health;
};

TEST_F(TargetDummyTest, AHeadShotCountsDoubleAndTheResistanceStillApplies) {
    EXPECT_EQ(entity->Hitboxes.size(), 2u);
    // A shot of 20 costs the torso 20 x 0.9 = 18 and leaves 82; the head loses 20 x 2 x 0.9 = 36
    // and keeps 64.
    const HitCase cases[] = {
        {"the torso takes the shot as it is, less 10 % resistance", DummyTorsoName, 82.0f},
        {"the head doubles it first", DummyHeadName, 64.0f},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.why);
        // Both rows hit the same dummy, so the second must not start from the first one's damage.
        entity->Health.Set(100.0f);
        Part(c.part).TakeDamage(Shot(-20.0f));
        EXPECT_FLOAT_EQ(entity->Health.Get(), c.health);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(TargetDummyTest, ADeadDummyTakesNoMoreHitsAndIsRemovedThreeSecondsLater) {
    // The handle turns false once the object is gone, which the raw pointer could not show.
    const engine::Handle<engine::GameObject> handle(dummy);
    Part(DummyTorsoName).TakeDamage(Shot(-500.0f));
    ASSERT_EQ(entity->Health.Get(), 0.0f);
    EXPECT_FALSE(Part(DummyTorsoName).GetComponent<engine::Collider>()->IsEnabled());
    EXPECT_FALSE(Part(DummyHeadName).GetComponent<engine::Collider>()->IsEnabled());

    // The two waits bracket the three seconds: 2.8 s is just short of them, 2.8 + 0.4 = 3.2 s just
    // past.
    runtime.AdvanceSeconds(2.8f);
    EXPECT_TRUE(handle) << "still standing";
    runtime.AdvanceSeconds(0.4f);
    EXPECT_FALSE(handle) << "removed";
}

}  // namespace
}  // namespace Kestrel::Content
