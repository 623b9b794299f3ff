/*
 * Checks how continuous fire pushes the view along a recoil pattern and how the view returns once
 * firing stops. The decay arithmetic is tested alone as a static function; the other tests hold a
 * gun in the equipment rig, press and release the shoot button, and compare the MouseLook angles
 * over time. The fixture's constructor only stores callbacks, which fill in the model and the
 * manager settings during the rig's set-up, so a changed pattern must be in place before BuildRig.
 */
#include <gtest/gtest.h>

#include "core/look/MouseLook.h"
#include "equipment/WeaponRecoil.h"
#include "tests/equipment/EquipmentTestKit.h"

namespace Kestrel::testing {
namespace {

TEST(WeaponRecoilDecayTest, ShrinksTowardZeroWithoutCrossingIt) {
    struct Case {
        engine::Vector2 value;
        engine::Vector2 rate;
        engine::Vector2 expected;
        const char* why;
    };
    // The expected values follow value * (1 - |rate|): 5 * 0.9 = 4.5 and -4 * 0.5 = -2. A rate of
    // 2 would turn 5 into -5, so that case expects zero.
    const Case cases[] = {
        {{5.0f, -4.0f}, {0.1f, 0.5f}, {4.5f, -2.0f}, "each axis by its own rate"},
        {{5.0f, 1.0f}, {-0.1f, -0.5f}, {4.5f, 0.5f}, "a negative rate still shrinks the value"},
        {{5.0f, -4.0f}, {2.0f, 1.5f}, {0.0f, 0.0f}, "a change of sign stops at zero"},
        {{0.0f, 3.0f}, {1e30f, 0.0f}, {0.0f, 3.0f}, "zero stays zero whatever the rate"},
    };
    for (const Case& c : cases) {
        const engine::Vector2 got = WeaponRecoil::DecayTowardsZero(c.value, c.rate);
        EXPECT_NEAR(got.x, c.expected.x, 1e-5f) << c.why;
        EXPECT_NEAR(got.y, c.expected.y, 1e-5f) << c.why;
    }
}

class WeaponRecoilTest : public EquipmentTest {
protected:
    WeaponRecoilTest() {
        modelExtras = [this](engine::GameObject& root) {
            auto& recoil = root.AddComponent<WeaponRecoil>();
            recoil.CameraRecoil().RecoilPattern = pattern;
            recoil.CameraRecoil().ShootForce.RotForce = {-1.0f, 0.0f, 0.0f};
        };
        managerSettings = [this](EquipmentManager::Settings& settings) {
            look = &root->AddComponent<MouseLook>();
            look->SetLookRoot(engine::Handle<engine::Transform>(&worldCamera->GetTransform()));
            look->SetPlayerRoot(engine::Handle<engine::Transform>(&root->GetTransform()));
            settings.Mouselook = engine::Handle<MouseLook>(look);
            settings.AutoReload = false;
        };
    }

    // Usable only while a model is held, since the item transform is followed straight to its
    // object; the result is null if the model has no recoil component.
    WeaponRecoil* Recoil() const {
        return handler->GetItemTransform().GetGameObject().GetComponent<WeaponRecoil>();
    }

    // Climbing is a negative pitch.
    std::vector<engine::Vector2> pattern = {{-10.0f, 0.0f}, {-20.0f, 0.0f}, {-30.0f, 5.0f}};
    // Null until the manager settings callback has run, so tests read it only after BuildRig.
    MouseLook* look = nullptr;
};

TEST_F(WeaponRecoilTest, TheViewClimbsAlongThePatternAndItsLastEntryHolds) {
    BuildRig();
    Hold(1);
    ASSERT_NE(Recoil(), nullptr);
    const float startPitch = look->LookAngles.x;
    input->ShootButtonDown();
    Advance(0.65f);
    // Seven shots are well past the three pattern entries, so the frame measured next can only
    // match if the last entry is still being applied.
    ASSERT_GE(HeldGun()->ContinuousShots(), 7);
    const engine::Vector2 before = look->LookAngles;
    Frame();
    // Pattern entries act as degrees per second, so one frame moves the pitch by -30 * kFrame.
    EXPECT_NEAR(look->LookAngles.x - before.x, -30.0f * kFrame, 1e-3f) << "the 7th shot of 3 entries uses the last";
    EXPECT_NEAR(look->LookAngles.y - before.y, 5.0f * kFrame, 1e-3f);
    input->ShootingButtonUp();
    Advance(0.3f);
    EXPECT_LT(look->LookAngles.x, startPitch - 5.0f) << "the view climbed";
    EXPECT_FALSE(Recoil()->IsFiring());
    EXPECT_GT(Recoil()->RecoilToRecover().x, 5.0f);
}

TEST_F(WeaponRecoilTest, AfterTheDelayTheViewComesBackTowardTheAim) {
    BuildRig();
    Hold(1);
    const float startPitch = look->LookAngles.x;
    input->ShootButtonDown();
    Advance(1.0f);
    input->ShootingButtonUp();
    Advance(0.5f);
    ASSERT_FALSE(Recoil()->IsRecovering()) << "waiting out the delay";
    const float climbed = look->LookAngles.x;
    Advance(0.7f);
    EXPECT_TRUE(Recoil()->IsRecovering());
    Advance(12.0f);
    // The bound is 45% of the way back: from a climb of -20 with a start of 0, the pitch must end
    // above -11. The check after it caps the return at the starting pitch.
    EXPECT_GT(look->LookAngles.x, climbed + 0.9f * (startPitch - climbed) * 0.5f) << "brought back down";
    EXPECT_LE(look->LookAngles.x, startPitch + 1e-3f) << "never past the aim before the firing";
}

TEST_F(WeaponRecoilTest, AnEmptyPatternLeavesTheViewAlone) {
    pattern.clear();
    BuildRig();
    Hold(1);
    const engine::Vector2 start = look->LookAngles;
    input->ShootButtonDown();
    Advance(0.5f);
    input->ShootingButtonUp();
    Advance(3.0f);
    // Exact comparison is intended: with no pattern nothing may be added to the angles, not even a
    // tiny amount.
    EXPECT_EQ(look->LookAngles.x, start.x);
    EXPECT_EQ(look->LookAngles.y, start.y);
    EXPECT_EQ(Recoil()->RecoilToRecover().x, 0.0f);
}

}  // namespace
}  // namespace Kestrel::testing
