/*
 * Plays grenade throws through the equipment rig and checks when the model hides, when and how
 * fast the projectile leaves, and how the stack shrinks. Build sets up two templates, the held
 * weapon and the projectile it throws, and puts the grenade in the player's hands. The
 * projectile's launch writes into a log owned by the fixture, which the tests read after running
 * frames. The throw settings are copied when the held model is built, so a test has to change them
 * before it calls Build.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/physics/SphereCollider.h"
#include "equipment/Projectile.h"
#include "equipment/ThrowingWeapon.h"
#include "tests/equipment/EquipmentTestKit.h"

namespace Kestrel::testing {
namespace {

// Entry i of each vector belongs to the same throw, because one launch appends to all three.
struct Throws {
    std::vector<float> at;
    std::vector<engine::Vector3> velocity;
    std::vector<LivingEntity*> launchers;
};

class RecordingProjectile : public Projectile {
public:
    explicit RecordingProjectile(Throws& log) : m_Log(&log) {}
    void Launch(LivingEntity* launcher) override {
        m_Log->at.push_back(engine::Time::Now());
        m_Log->launchers.push_back(launcher);
        // Read during the launch itself, so the velocity must already be on the body by then. The
        // lookup relies on the Rigidbody that the projectile's template adds.
        m_Log->velocity.push_back(GetComponent<engine::Rigidbody>()->Velocity());
    }

private:
    Throws* m_Log;
};

// The holster's first slot holds a stack of grenades whose model takes its
// throws from `longThrow`; the thrown grenade records its launch.
class ThrowingTest : public EquipmentTest {
protected:
    void Build(int grenades) {
        auto projectile = std::make_shared<engine::Template>("Test Grenade", [this](engine::GameObject& root) {
            auto& body = root.AddComponent<engine::Rigidbody>();
            body.SetUseGravity(false);
            root.AddComponent<RecordingProjectile>(throws);
        });
        FPItem grenade;
        grenade.m_Name = "Rounds";
        grenade.m_FPItemData = std::make_shared<engine::Template>("FP Grenade", [this, projectile](engine::GameObject& root) {
            auto& weapon = root.AddComponent<ThrowingWeapon>();
            weapon.BaseAnimation().EquipTime = 0.0f;
            weapon.BaseAnimation().UnequipTime = 0.0f;
            weapon.General().Projectile = projectile;
            weapon.LongThrow() = longThrow;
            weapon.ShortThrow() = longThrow;
            // Has to follow the copy above, which would overwrite it. With 5 here and 15 expected
            // of the long throw, the recorded speed tells which settings a throw used.
            weapon.ShortThrow().ThrowVelocity = 5.0f;
        });
        extraItems = {grenade};
        std::vector<ContainerGenerator> recipes = DefaultRecipes();
        recipes[0].ItemGenerators = {};
        recipes[0].ItemGenerators.Add(ItemGenerator::Custom("Rounds", grenades));
        BuildRig(recipes, false);
        player->EquipItem.Try(InSlot(0), true);
        Advance(0.05f);
        ASSERT_NE(Held(), nullptr);
    }
    ThrowingWeapon* Held() const { return dynamic_cast<ThrowingWeapon*>(handler->GetEquipmentItem()); }

    Throws throws;
    ThrowingWeapon::ThrowingSettings longThrow;
};

TEST_F(ThrowingTest, TheModelHidesThenTheProjectileFliesAtItsSpeed) {
    struct Case {
        float speed;
        float hideAfter;
        float throwAfter;
    };
    // Both delays shrink with the animation speed: at speed 2 the hide comes at 0.9 / 2 = 0.45 s
    // and the throw at 1.0 / 2 = 0.5 s.
    for (const Case& c : {Case{1.0f, 0.9f, 1.0f}, Case{2.0f, 0.45f, 0.5f}}) {
        // Empties the log so that the second case's throw is entry 0 again; projectiles keep
        // pointing at this same object.
        throws = {};
        longThrow.AnimThrowSpeed = c.speed;
        Build(1);
        const float used = Now();
        ASSERT_TRUE(player->UseOnce.Try());
        float hidden = -1.0f;
        // The frame limit turns a throw that never comes into a failed size check instead of an
        // endless loop.
        for (int i = 0; i < 200 && throws.at.empty(); ++i) {
            Frame();
            engine::GameObject* model = handler->GetItemObject();
            if (hidden < 0.0f && (model == nullptr || !model->ActiveSelf())) hidden = Now();
        }
        ASSERT_EQ(throws.at.size(), 1u) << c.speed;
        EXPECT_NEAR(hidden - used, c.hideAfter, 2 * kFrame) << c.speed;
        EXPECT_NEAR(throws.at[0] - used, c.throwAfter, 2 * kFrame) << c.speed;
        EXPECT_NEAR(throws.velocity[0].Magnitude(), 15.0f, 0.01f);
        EXPECT_EQ(throws.launchers[0], player);
    }
}

TEST_F(ThrowingTest, AnAimAndAUseInOneFrameThrowOnce) {
    Build(1);
    Held()->OnAimStart();
    EXPECT_FALSE(player->UseOnce.Try());
    Advance(1.2f);
    ASSERT_EQ(throws.at.size(), 1u);
    // The aim throw is the short one.
    EXPECT_NEAR(throws.velocity[0].Magnitude(), 5.0f, 0.01f);
}

TEST_F(ThrowingTest, AThrowUsesUpOneOfAStackAndTheLastOneLeavesTheHands) {
    Build(3);
    // `left` is the count expected after the throw, so a stack of 3 gives 2, 1, 0. The wait after
    // each use must outlast the throw, or the next use would be refused.
    for (int left = 2; left >= 0; --left) {
        ASSERT_TRUE(player->UseOnce.Try()) << left;
        Advance(1.1f);
        const auto held = player->EquippedItem.Get();
        if (left > 0) {
            ASSERT_NE(held, nullptr) << left;
            EXPECT_EQ(held->CurrentInStack(), left);
            EXPECT_NE(Held(), nullptr);
        } else {
            EXPECT_EQ(held, nullptr);
            EXPECT_EQ(Holster().CountItem("Rounds"), 0);
        }
    }
    EXPECT_EQ(throws.at.size(), 3u);
}

}  // namespace
}  // namespace Kestrel::testing
