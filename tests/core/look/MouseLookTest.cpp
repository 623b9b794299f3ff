/*
 * Checks a first-person look: the player's look input becomes pitch and yaw, pitch turns the head,
 * yaw turns the body, and the resulting view direction is written back to the player. The input is
 * set before a frame and consumed by it, so tests go through Look, which does both. LookAngles
 * holds the running sum and LastMovement the share that the latest frame's input added. The roots
 * have to be assigned before the first frame, and a missing or destroyed one makes the component
 * report an error and disable itself.
 */
#include <gtest/gtest.h>

#include "core/entity/Player.h"
#include "core/look/MouseLook.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Vector.h"

namespace Kestrel {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float kFrame = 0.02f;

// A player body (the player root) with a head (the look root, which carries
// the look component), wired before the first frame.
class MouseLookTest : public ::testing::Test {
protected:
    MouseLookTest() {
        m_Look.SetLookRoot(engine::Handle<engine::Transform>(&m_Head.GetTransform()));
        m_Look.SetPlayerRoot(engine::Handle<engine::Transform>(&m_Body.GetTransform()));
    }

    void Look(Vector2 input) {
        m_Player.LookInput.Set(input);
        m_Runtime.Frame(kFrame);
    }

    // Members are built from top to bottom: the runtime comes before any object, and the body
    // before the player component and the head that depend on it.
    engine::Runtime m_Runtime;
    engine::GameObject& m_Body = engine::GameObject::Create("Player");
    Player& m_Player = m_Body.AddComponent<Player>();
    engine::GameObject& m_Head = engine::GameObject::Create("Head", &m_Body.GetTransform());
    MouseLook& m_Look = m_Head.AddComponent<MouseLook>();
};

TEST_F(MouseLookTest, TheLookInputTurnsTheViewBySensitivityDegrees) {
    struct Case {
        const char* why;
        Vector2 input;
        bool invert;
        bool aim;
        Vector2 expectedMovement;  // pitch, yaw
    };
    // One unit of input is worth 5 degrees, and aiming halves that: an input of -2 on the yaw
    // while aiming gives -2 x 5 x 0.5 = -5.
    const Case cases[] = {
        {"looking up lowers the pitch by 5", {0.0f, 1.0f}, false, false, {-5.0f, 0.0f}},
        {"inverted, the same input raises it", {0.0f, 1.0f}, true, false, {5.0f, 0.0f}},
        {"aiming halves the turn", {0.0f, 1.0f}, false, true, {-2.5f, 0.0f}},
        {"the horizontal input turns the yaw", {1.0f, 0.0f}, false, false, {0.0f, 5.0f}},
        {"aiming slows the yaw too, and inverting leaves it alone", {-2.0f, 0.0f}, true, true, {0.0f, -5.0f}},
    };
    for (const Case& c : cases) {
        // The angles add up across frames, so they are cleared for each case; then the angles and
        // the last movement share one expected value.
        m_Look.LookAngles = {0.0f, 0.0f};
        m_Look.Tuning().Invert = c.invert;
        if (c.aim) {
            m_Player.Aim.ForceStart();
        } else {
            m_Player.Aim.ForceStop();
        }
        Look(c.input);
        EXPECT_NEAR(m_Look.LastMovement.x, c.expectedMovement.x, 1e-5f) << c.why;
        EXPECT_NEAR(m_Look.LastMovement.y, c.expectedMovement.y, 1e-5f) << c.why;
        EXPECT_NEAR(m_Look.LookAngles.x, c.expectedMovement.x, 1e-5f) << c.why;
        EXPECT_NEAR(m_Look.LookAngles.y, c.expectedMovement.y, 1e-5f) << c.why;
    }
}

TEST_F(MouseLookTest, ThePitchTurnsTheHeadTheYawTurnsTheBodyAndTheViewDirectionIsPublished) {
    Look({18.0f, 2.0f});  // yaw +90, pitch −10 (up)
    const Vector3 view = m_Player.LookDirection.Get();
    // A yaw of 90 and a pitch of 10 up give x = cos 10° = 0.98 and y = sin 10° = 0.17.
    EXPECT_GT(view.x, 0.9f) << "the body turned a quarter to the right";
    EXPECT_GT(view.y, 0.1f) << "the head looks slightly up";
    // Each transform carries one axis: no pitch may reach the body and no yaw the head.
    EXPECT_NEAR(m_Body.GetTransform().LocalEulerAngles().x, 0.0f, 1e-3f);
    EXPECT_NEAR(m_Head.GetTransform().LocalEulerAngles().y, 0.0f, 1e-3f);
}

TEST_F(MouseLookTest, ThePitchStaysWithinItsLimitsWhileTheYawKeepsGrowing) {
    // Each step adds 20 x 5 = 100 to the yaw, 1000 after ten, while the pitch would gain 250 and
    // is held at 90.
    for (int i = 0; i < 10; ++i) Look({20.0f, -50.0f});
    EXPECT_FLOAT_EQ(m_Look.LookAngles.x, 90.0f);
    EXPECT_FLOAT_EQ(m_Look.LookAngles.y, 1000.0f);
    // Starts from the clamped 90, not from a hidden larger sum: 90 - 250 is -160, held at -60.
    Look({0.0f, 50.0f});
    EXPECT_FLOAT_EQ(m_Look.LookAngles.x, -60.0f);
    // Recoil pulling the pitch beyond a limit is clamped at the next look.
    m_Look.AddLookAngles(-30.0f, 0.0f);
    Look({0.0f, 0.0f});
    EXPECT_FLOAT_EQ(m_Look.LookAngles.x, -60.0f);
}

TEST_F(MouseLookTest, ALockedViewOrADeadPlayerDoesNotLook) {
    struct Case {
        const char* why;
        bool locked;
        float health;
    };
    const Case cases[] = {
        {"the item wheel locks the view", true, 100.0f},
        {"the dead do not look around", false, 0.0f},
        {"nor do those below zero", false, -5.0f},
    };
    for (const Case& c : cases) {
        // Undoes the previous case and makes one real look first, so the zero checked later shows
        // that LastMovement was cleared and not just never set.
        m_Player.ViewLocked.Set(false);
        m_Player.Health.Set(100.0f);
        Look({1.0f, 1.0f});
        ASSERT_NE(m_Look.LastMovement, Vector2::Zero()) << c.why;

        m_Player.ViewLocked.Set(c.locked);
        m_Player.Health.Set(c.health);
        const Vector2 before = m_Look.LookAngles;
        Look({3.0f, 3.0f});
        EXPECT_EQ(m_Look.LookAngles, before) << c.why;
        EXPECT_EQ(m_Look.LastMovement, Vector2::Zero()) << c.why;
    }
}

TEST_F(MouseLookTest, ARootDestroyedUnderARunningLookDisablesItInsteadOfCrashing) {
    // A separate object stands in as player root, so that destroying it leaves the player, its
    // input and the head in place.
    engine::GameObject& turntable = engine::GameObject::Create("Turntable");
    m_Look.SetPlayerRoot(engine::Handle<engine::Transform>(&turntable.GetTransform()));
    Look({1.0f, 0.0f});
    ASSERT_TRUE(m_Look.IsEnabled());
    engine::Destroy(turntable);
    m_Runtime.Frame(kFrame);
    // Opened after the frame that follows the destruction, so the one error counted comes from the
    // next look.
    engine::LogCapture log;
    Look({1.0f, 0.0f});
    EXPECT_FALSE(m_Look.IsEnabled());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(MouseLookTest, AViewPitchedSlightlyUpAtStartStaysUp) {
    // Read back, a pitch of −10 is 350: taken as it is it would snap to the lower limit.
    m_Head.GetTransform().SetLocalEulerAngles({-10.0f, 0.0f, 0.0f});
    m_Body.GetTransform().SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
    // The first frame takes its angles from the transforms, pitch from the head and yaw from the
    // body; with no input they come through unchanged.
    Look({0.0f, 0.0f});
    EXPECT_NEAR(m_Look.LookAngles.x, -10.0f, 1e-3f);
    EXPECT_NEAR(m_Look.LookAngles.y, 30.0f, 1e-3f);
    EXPECT_GT(m_Player.LookDirection.Get().y, 0.1f);
}

TEST_F(MouseLookTest, RecoilClimbAddedDuringTheFrameIsNotCountedAsLastMovement) {
    // Runs the first frame beforehand, since that one sets the angles from the transforms.
    Look({0.0f, 0.0f});
    m_Look.AddLookAngles(-2.0f, 1.0f);
    EXPECT_EQ(m_Look.LookAngles, Vector2(-2.0f, 1.0f));
    Look({0.0f, 0.2f});
    // Only the input counts, 0.2 x 5 = 1 degree up; the total also holds the added -2 and so comes
    // to -3.
    EXPECT_NEAR(m_Look.LastMovement.x, -1.0f, 1e-5f);
    EXPECT_NEAR(m_Look.LookAngles.x, -3.0f, 1e-5f);
}

TEST(MouseLookSetupTest, AMissingRootIsReportedAndDisablesTheLook) {
    struct Case {
        const char* why;
        bool lookRoot;
        bool playerRoot;
        const char* fragment;
    };
    const Case cases[] = {
        {"no look root", false, true, "look root"},
        {"no player root", true, false, "player root"},
    };
    for (const Case& c : cases) {
        engine::Runtime runtime;
        engine::LogCapture capture;
        engine::GameObject& body = engine::GameObject::Create("Body");
        Player& player = body.AddComponent<Player>();
        MouseLook& look = body.AddComponent<MouseLook>();
        if (c.lookRoot) look.SetLookRoot(engine::Handle<engine::Transform>(&body.GetTransform()));
        if (c.playerRoot) look.SetPlayerRoot(engine::Handle<engine::Transform>(&body.GetTransform()));
        player.LookInput.Set({1.0f, 1.0f});
        // Two frames, so that an error repeated on each frame would be counted twice.
        runtime.Advance(2, kFrame);
        EXPECT_FALSE(look.IsEnabled()) << c.why;
        EXPECT_EQ(capture.Count(engine::LogLevel::Error, c.fragment), 1) << c.why;
        EXPECT_TRUE(capture.Contains("Body")) << c.why;
        EXPECT_EQ(look.LookAngles, Vector2::Zero()) << c.why;
    }
}

}  // namespace
}  // namespace Kestrel
