/*
 * Tests input scripts, which are text lines of a time, an action and its arguments, from parsing
 * to playback. The parse tests check errors, ordering and the limits on what an error may echo.
 * The playback tests build a canvas with a "Shoot" control, hand a parsed script to the input
 * system and run frames of 0.1 s. A Probe component records by frame number what game code would
 * see in Update, so a script time of 0.30 can be matched with frame 3.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/OnScreenButton.h"
#include "engine/input/ScriptedInput.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "tests/engine/ui/UiTestKit.h"

namespace kestrel_test {
namespace {

using engine::Input;
using engine::KeyCode;

// The error field holds only the start of the expected message, so a case may stop before a part
// that can change, such as the list of known axes.
struct ParseErrorCase {
    const char* why;
    const char* text;
    const char* error;
};

TEST(ScriptedInputParseTest, AMalformedLineIsRejectedWithItsLineNumber) {
    const ParseErrorCase cases[] = {
        {"an unknown action", "1.0 down Shoot\n\n1.5 jmp Shoot\n", "input.txt:3: unknown action 'jmp'"},
        {"comments and blank lines still count as lines", "# warm-up\n\n  # indented\n2 click\n",
         "input.txt:4: 'click' needs a name"},
        {"a time that is not a number", "1,5 down Shoot\n", "input.txt:1: bad time '1,5'"},
        {"a negative time", "-1 down Shoot\n", "input.txt:1: bad time '-1'"},
        {"a time without an action", "3.0\n", "input.txt:1: missing action"},
        {"a key the engine does not know", "3.00 key Hyper\n", "input.txt:1: unknown key 'Hyper'"},
        {"an axis line without 'for'", "2 axis LookX 0.5 0.3\n", "input.txt:1: 'axis' needs: axis NAME VALUE for SECONDS"},
        {"an axis held for no time", "2 axis LookX 0.5 for 0\n", "input.txt:1: bad duration '0'"},
        {"trailing words are a mistake, not ignored", "1 up Shoot now\n", "input.txt:1: unexpected 'now'"},
        {"an axis no one reads", "2 axis LookZ 0.5 for 1\n", "input.txt:1: unknown axis 'LookZ' (axes: LookX, LookY,"},
        // Numbers are checked as the float they are kept as.
        {"an axis value that is infinite as a float", "2 axis LookX 1e39 for 1\n", "input.txt:1: bad axis value '1e39'"},
        {"a hold that is 0 as a float", "2 axis LookX 0.5 for 1e-50\n", "input.txt:1: bad duration '1e-50'"},
        {"a time past a day", "1e12 key Q\n", "input.txt:1: bad time '1e12'"},
    };
    for (const ParseErrorCase& c : cases) {
        SCOPED_TRACE(c.why);
        const engine::ScriptedInputResult result = engine::ParseScriptedInput(c.text, "input.txt");
        EXPECT_FALSE(result.ok);
        // rfind with position 0 can match only at the very start, so this is a prefix test; the
        // full message is printed when it fails.
        EXPECT_EQ(result.error.rfind(c.error, 0), 0u) << result.error;
        EXPECT_TRUE(result.script.lines.empty());
    }
}

TEST(ScriptedInputParseTest, AnErrorEchoesOnlyAShortPrintablePartOfTheBadToken) {
    // The unknown action is a megabyte long and ends in a terminal escape sequence, so echoing it
    // whole would break the limit of 100 characters below.
    const std::string line = "1 " + std::string(1024 * 1024, 'j') + "\x1b[31m\n";
    const engine::ScriptedInputResult result = engine::ParseScriptedInput(line, "input.txt");
    ASSERT_FALSE(result.ok);
    EXPECT_LT(result.error.size(), 100u);
    EXPECT_EQ(engine::ShortPrintable("a\x1b[2Jb\n"), "a?[2Jb?") << "control characters never reach the terminal";
}

TEST(ScriptedInputParseTest, LinesAreOrderedByTimeKeepingFileOrderForTies) {
    // The text also mixes a trailing comment, a CRLF line end, a lower-case key name and a last
    // line without a newline. Sorted by time, the file's lines come out as 4, 2, 1, 3; the two at
    // 2.00 keep their order, so "up" stays ahead of "key".
    const auto result = engine::ParseScriptedInput(
        "2.00 up Shoot   # let go\n1.50 down Shoot\r\n2.00 key q\n0.5 axis LookX -0.5 for 0.25", "input.txt");
    ASSERT_TRUE(result.ok) << result.error;
    const auto& lines = result.script.lines;
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].action, engine::ScriptedAction::Axis);
    EXPECT_FLOAT_EQ(lines[0].value, -0.5f);
    EXPECT_FLOAT_EQ(lines[0].duration, 0.25f);
    EXPECT_EQ(lines[1].target, "Shoot");
    // The line number is the place in the file, not the index after sorting, so that a message
    // during playback points at the right line.
    EXPECT_EQ(lines[1].lineNumber, 2);
    EXPECT_EQ(lines[2].action, engine::ScriptedAction::Up);
    EXPECT_EQ(lines[3].key, KeyCode::Q);
}

TEST(ScriptedInputParseTest, AMissingFileIsAnErrorNamingIt) {
    const auto result = engine::LoadScriptedInput("/nonexistent/kestrel-input.txt");
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("/nonexistent/kestrel-input.txt"), std::string::npos);
}

// Runs a callback in every Update, after the frame's input was applied.
class Probe final : public engine::Behaviour {
public:
    explicit Probe(std::function<void(int frame)> look) : m_Look(std::move(look)) {}

protected:
    // Frame times are sums of 0.1f and not exact, so the product is rounded to the nearest whole
    // frame; plain truncation could turn 2.9999 into 2.
    void Update() override { m_Look(static_cast<int>(std::lround(engine::Time::Now() * 10.0))); }

private:
    std::function<void(int)> m_Look;
};

class ScriptedInputTest : public UiTest {
protected:
    ScriptedInputTest() {
        engine::Canvas& canvas = MakeCanvas();
        shoot = &Panel("ShootButton", canvas, 600, 100, 100, 100)
                     .GetGameObject()
                     .AddComponent<engine::OnScreenButton>("Shoot");
        canvasObject = &canvas;
    }

    // ASSERT_TRUE leaves only this helper when it fails; the calling test goes on, with no script
    // started.
    void Play(const char* text, engine::ScriptClock clock = engine::ScriptClock::Game) {
        auto result = engine::ParseScriptedInput(text, "input.txt");
        ASSERT_TRUE(result.ok) << result.error;
        runtime.Module<engine::InputSystem>().PlayScript(std::move(result.script), clock);
    }

    // Frames are 0.1 s, so frame n reads game time n / 10.
    void RunTo(int frame) {
        // Runs this many further frames, so the argument equals the frame reached only on the
        // first call in a test.
        for (int i = 0; i < frame; ++i) runtime.Frame(0.1f);
    }

    engine::OnScreenButton* shoot = nullptr;
    engine::Canvas* canvasObject = nullptr;
};

TEST_F(ScriptedInputTest, AScriptPressesHoldsAndReleasesAControlAtTheRightFrames) {
    std::vector<int> held;
    int pressed = 0, released = 0, clicked = 0;
    shoot->Pressed().AddListener([&] { ++pressed; });
    shoot->Released().AddListener([&] { ++released; });
    shoot->Clicked().AddListener([&] { ++clicked; });
    // Probe looks in Update, after the frame's input was applied, so the "up" at 0.60 already
    // shows in frame 6 and the last held frame of the first press is 5.
    engine::GameObject::Create("Probe").AddComponent<Probe>([&](int frame) {
        if (shoot->IsHeld()) held.push_back(frame);
    });
    Play("0.30 down Shoot\n0.60 up Shoot\n0.80 click Shoot\n");

    RunTo(12);
    // The click holds it for one frame: down on 0.8, up on the next.
    EXPECT_EQ(held, (std::vector<int>{3, 4, 5, 8}));
    EXPECT_EQ(pressed, 2);
    EXPECT_EQ(released, 2);
    EXPECT_EQ(clicked, 2);  // lifting on the control after a down is a click too
    // Playback has ended by now: the last thing the script had to do was lift the click's finger
    // in frame 9.
    EXPECT_FALSE(runtime.Module<engine::InputSystem>().IsScriptPlaying());
}

TEST_F(ScriptedInputTest, ALineDueInTheFirstFrameIsFedInTheFirstFrame) {
    std::vector<int> held;
    engine::GameObject::Create("Probe").AddComponent<Probe>([&](int frame) {
        if (shoot->IsHeld()) held.push_back(frame);
    });
    // The first frame brings the clock to 0.1, exactly when the line is due. Without an "up" line
    // the control stays held, so frame 2 is listed too.
    Play("0.10 down Shoot\n");
    RunTo(2);
    EXPECT_EQ(held, (std::vector<int>{1, 2}));
}

TEST_F(ScriptedInputTest, KeyAndAxisLinesDriveTheKeyboardAndTheAxes) {
    std::vector<int> down, heldKey, up, looking;
    engine::GameObject::Create("Probe").AddComponent<Probe>([&](int frame) {
        if (Input::GetKeyDown(KeyCode::Q)) down.push_back(frame);
        if (Input::GetKey(KeyCode::Q)) heldKey.push_back(frame);
        if (Input::GetKeyUp(KeyCode::Q)) up.push_back(frame);
        // Exact comparison works because 0.5 has an exact float form and is passed on unscaled.
        if (Input::GetAxis("LookX") == 0.5f) looking.push_back(frame);
    });
    Play("0.20 key Q\n0.20 axis LookX 0.5 for 0.3\n");
    RunTo(8);
    EXPECT_EQ(down, std::vector<int>{2});
    EXPECT_EQ(heldKey, std::vector<int>{2});
    EXPECT_EQ(up, std::vector<int>{3});
    // The axis is held from 0.20 for 0.3 s, and the end is exclusive: at 0.5 it no longer reads
    // 0.5, which leaves frames 2, 3 and 4.
    EXPECT_EQ(looking, (std::vector<int>{2, 3, 4}));
}

// Code that reads typed text (a digit picking a slot) sees a scripted press
// as it would a person's: the key goes down with its character.
TEST_F(ScriptedInputTest, AScriptedKeyTypesWhatThatKeyTypes) {
    std::vector<std::string> typed;
    engine::GameObject::Create("Probe").AddComponent<Probe>([&](int) {
        if (!Input::InputString().empty()) typed.push_back(Input::InputString());
    });
    // "keydown Q" types a lower-case q because no shift is held, and the keypad digit types the
    // same character as the one in the main row.
    Play("0.10 key 3\n0.20 keydown Q\n0.30 keyup Q\n0.40 key Keypad7\n0.50 key Space\n0.60 key F2\n0.70 key Escape\n");
    RunTo(8);
    EXPECT_EQ(typed, (std::vector<std::string>{"3", "q", "7", " "})) << "no text on a release, nor for keys without it";
}

TEST_F(ScriptedInputTest, AScriptedFingerCannotPressAControlUnderABlockingPanel) {
    // This panel is added to the canvas after the button and covers it, so it takes the finger.
    // The two warnings differ: "Shoot" exists but is covered, while "Reload" isn't found at all.
    Panel("Inventory", *canvasObject, 0, 0, 800, 600);
    engine::LogCapture capture;
    Play("0.10 down Shoot\n0.20 down Reload\n");
    RunTo(3);
    EXPECT_FALSE(shoot->IsHeld());
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "input.txt:1: 'Shoot' is not on top"), 1);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "input.txt:2: no on-screen control or button named 'Reload'"), 1);
}

TEST_F(ScriptedInputTest, WhilePausedOnlyAScriptOnTheUnscaledClockGoesOn) {
    struct ClockCase {
        const char* why;
        engine::ScriptClock clock;
        int clicks;
    };
    const ClockCase cases[] = {
        {"the game clock stands still at time scale 0", engine::ScriptClock::Game, 0},
        {"the unscaled clock runs on, so a script can press Resume", engine::ScriptClock::Unscaled, 1},
    };
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(c.why);
        int clicks = 0;
        // The listener refers to a counter local to this pass of the loop, so it must be removed
        // before the pass ends; it would otherwise be called with a dead reference in the next
        // case.
        const int id = shoot->Clicked().AddListener([&clicks] { ++clicks; });
        // At scale 0 game time stops advancing, so a line due at 0.20 on the game clock is never
        // reached however many frames run.
        engine::Time::SetTimeScale(0.0f);
        Play("0.20 click Shoot\n", c.clock);
        RunTo(5);
        EXPECT_EQ(clicks, c.clicks);
        shoot->Clicked().RemoveListener(id);
    }
}

TEST_F(ScriptedInputTest, AnInterfaceButtonIsPressedByItsObjectName) {
    engine::Button& quit = Panel("QuitButton", *canvasObject, 100, 400, 200, 80).GetGameObject().AddComponent<engine::Button>();
    int clicks = 0;
    quit.Clicked().AddListener([&] { ++clicks; });
    Play("0.20 click QuitButton\n0.50 down QuitButton\n0.70 up QuitButton\n");
    RunTo(9);
    EXPECT_EQ(clicks, 2) << "a click, and a down and up on the button";
    quit.GetGameObject().SetActive(false);
    // Capture starts only now, so the count covers the second script alone.
    engine::LogCapture capture;
    Play("0.10 click QuitButton\n");
    RunTo(2);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "no on-screen control or button named 'QuitButton'"), 1)
        << "a hidden button cannot be pressed";
}

// The table is the game's; the engine applies it to every key it is given.
TEST_F(ScriptedInputTest, ScriptedKeysPressTheControlsTheirBindingsName) {
    engine::Button& inventory =
        Panel("InventoryButton", *canvasObject, 100, 400, 200, 80).GetGameObject().AddComponent<engine::Button>();
    int inventoryClicks = 0, shootPresses = 0;
    inventory.Clicked().AddListener([&] { ++inventoryClicks; });
    shoot->Pressed().AddListener([&] { ++shootPresses; });
    std::vector<int> held, keyDowns;
    engine::GameObject::Create("Probe").AddComponent<Probe>([&](int frame) {
        if (shoot->IsHeld()) held.push_back(frame);
        if (Input::GetKeyDown(KeyCode::X)) keyDowns.push_back(frame);
    });
    runtime.Module<engine::InputSystem>().SetControlBindings({
        {KeyCode::X, -1, {"Shoot"}},
        {KeyCode::I, -1, {"Missing", "InventoryButton"}},
    });
    Play("0.20 key X\n0.40 keydown X\n0.60 keyup X\n0.80 key I\n0.80 key Z\n");
    RunTo(10);
    // "key X" holds the control for frame 2 only, while keydown at 0.40 and keyup at 0.60 hold it
    // for frames 4 and 5. GetKeyDown reports just the first frame of each press, hence 2 and 4.
    EXPECT_EQ(held, (std::vector<int>{2, 4, 5}));
    EXPECT_EQ(keyDowns, (std::vector<int>{2, 4})) << "the key itself still reaches code that reads keys";
    EXPECT_EQ(shootPresses, 2);
    EXPECT_EQ(inventoryClicks, 1) << "the first name that can be pressed is";
    // Each binding that pressed a control must also let go of it, so nothing is left held after
    // the script.
    EXPECT_EQ(runtime.Module<engine::InputSystem>().Bindings().HeldCount(), 0);
}

}  // namespace
}  // namespace kestrel_test
