/*
 * Feeds raw key, mouse and touch events into the input system and checks what game code reads from
 * Input after the next frame. Injected events wait until Step runs a frame, so each test injects
 * first, steps, then reads. Several events may be queued for one frame, and the tests fix how
 * these merge: a tap still shows as held, and finger moves add up. The last test covers axes by
 * name, which can be fed and read without a frame.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/LookArea.h"
#include "engine/log/Log.h"
#include "tests/engine/ui/UiTestKit.h"

namespace kestrel_test {
namespace {

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;

class InputTest : public UiTest {
protected:
    engine::InputSystem& System() { return runtime.Module<engine::InputSystem>(); }
    void Step() { runtime.Frame(0.1f); }
};

TEST_F(InputTest, AKeyTappedBetweenFramesIsHeldForOneFrame) {
    // Down and up arrive before the same frame. The press is reported in the first frame and the
    // release is put off to the second; otherwise code polling once per frame would miss the tap.
    System().InjectKeyDown(KeyCode::R);
    System().InjectKeyUp(KeyCode::R);
    System().InjectKeyDown(KeyCode::Q);  // another key is not held back by R's release
    System().InjectText("rq");
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::R));
    EXPECT_TRUE(Input::GetKey(KeyCode::R));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::R));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Q));
    EXPECT_EQ(Input::InputString(), "rq");
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::R));
    EXPECT_FALSE(Input::GetKey(KeyCode::R));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::R));
    EXPECT_TRUE(Input::GetKey(KeyCode::Q));
    EXPECT_EQ(Input::InputString(), "");
    Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::R));
}

TEST_F(InputTest, TheMouseStandsInForOneFingerUnlessTheCursorIsLocked) {
    System().InjectMouseMove({100, 100});
    System().InjectMouseButton(0, true);
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, engine::InputSystem::MouseFingerId);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));

    // The delta is the change since the last frame: 110 - 100 = 10 and 95 - 100 = -5.
    System().InjectMouseMove({110, 95});
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (engine::Vector2{10, -5}));
    EXPECT_EQ(Input::MouseDelta(), (engine::Vector2{10, -5}));
    EXPECT_FLOAT_EQ(Input::GetAxis("LookX"), 0);  // an unlocked mouse does not look
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    System().InjectMouseButton(0, false);
    Step();
    // Ended is reported for one frame, and the touch is gone from the count in the next.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);

    Input::SetCursorLockState(engine::CursorLockMode::Locked);
    System().InjectMouseButton(0, true);
    // The axes follow the relative motion, not the position: 30 and 20 become 3.0 and 2.0, a
    // factor of 0.1. The button is down here as well, to show that a locked cursor yields no
    // touch.
    System().InjectMouseMotion({0, 0}, {30, 20});
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FLOAT_EQ(Input::GetAxis("LookX"), 3.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("LookY"), 2.0f);
}

TEST_F(InputTest, ALookAreaFeedsTheLookAxesWithTheFingersMovementThatFrame) {
    engine::Canvas& canvas = MakeCanvas();
    // The area starts at x = 400, so a finger going down at 600 belongs to it and one going down
    // at 100 does not.
    engine::RectTransform& area = Panel("Look", canvas, 400, 0, 400, 600);
    area.GetGameObject().AddComponent<engine::LookArea>().SetSensitivity(0.5f);

    System().InjectTouch(3, TouchPhase::Began, {600, 300});
    System().InjectTouch(3, TouchPhase::Moved, {604, 300});  // small moves count: no drag threshold
    System().InjectTouch(3, TouchPhase::Moved, {610, 290});
    Step();
    // Both moves of the frame are summed before the sensitivity is applied: (610 - 600) * 0.5 = 5
    // and (290 - 300) * 0.5 = -5.
    EXPECT_FLOAT_EQ(Input::GetAxis("LookX"), 5.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("LookY"), -5.0f);
    Step();  // held still
    EXPECT_FLOAT_EQ(Input::GetAxis("LookX"), 0.0f);

    // A finger that starts outside the area turns nothing when it slides in.
    System().InjectTouch(4, TouchPhase::Began, {100, 300});
    System().InjectTouch(4, TouchPhase::Moved, {700, 300});
    Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("LookX"), 0.0f);
}

TEST_F(InputTest, AnUnknownAxisReadsZeroAndIsReportedOnce) {
    engine::LogCapture capture;
    EXPECT_FLOAT_EQ(Input::GetAxis("Strafe"), 0.0f);
    // The second read still returns zero but must not log again, or code polling a misspelt axis
    // would fill the log every frame.
    EXPECT_FLOAT_EQ(Input::GetAxis("Strafe"), 0.0f);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "Strafe"), 1);
    System().DefineAxis("Strafe");
    System().FeedAxis("Strafe", 0.25f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Strafe"), 0.25f);
}

}  // namespace
}  // namespace kestrel_test
