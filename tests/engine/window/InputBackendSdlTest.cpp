/*
 * Builds SDL events by hand, passes them to the input backend, and checks what the input system
 * and the on-screen controls make of them. A test sends one or more events and then runs a frame
 * before it reads keys, touches or the mouse; only the quit request is read without one. Buttons
 * made by the fixture append their names to a shared list when pressed, which shows which control
 * a key or a mouse button reached. The tests cover coordinates, duplicate contacts, finger
 * numbers, key mapping, bindings, cursor locking, loss of focus, and wheel and text input.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/input/LookArea.h"
#include "engine/input/OnScreenButton.h"
#include "engine/input/sdl/InputBackendSdl.h"
#include "engine/input/sdl/SdlKeyMap.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Events are handed straight to the backend, so no display is needed. The
// screen is 800 x 600; SDL's window coordinates start at the top left.
class InputBackendSdlTest : public ::testing::Test {
protected:
    // Each binding row holds a key, a mouse button and the names of the controls it presses. A row
    // uses one of the two inputs: None stands for no key and -1 for no mouse button. Mouse button
    // 0 is the left and 1 the right. The names are in order of preference, which matters for
    // Escape with its two controls.
    InputBackendSdlTest() {
        runtime.App().screenWidth = 800;
        runtime.App().screenHeight = 600;
        // The game's table lives in its content; these rows stand in for it.
        input.SetControlBindings({
            {KeyCode::None, 0, {"Shoot"}},
            {KeyCode::None, 1, {"Aim"}},
            {KeyCode::R, -1, {"Reload"}},
            {KeyCode::Space, -1, {"Jump"}},
            {KeyCode::Escape, -1, {"Pause", "Resume"}},
        });
    }

    // Hands one event to the backend. Several sent before a Frame() count as having happened
    // within the same frame.
    void Send(const SDL_Event& event) { backend.Handle(event, input); }
    void Frame() { runtime.Frame(1.0f / 60.0f); }

    // Positions are in window pixels from the top left. The which argument names the source mouse:
    // 0 is an ordinary one here, and SDL_TOUCH_MOUSEID marks motion that SDL made up from a touch.
    static SDL_Event Motion(int x, int y, int dx, int dy, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
        e.motion.xrel = dx;
        e.motion.yrel = dy;
        return e;
    }
    // Takes SDL's own button constants, which differ from the engine's numbers: SDL_BUTTON_RIGHT
    // is expected to arrive as button 1.
    static SDL_Event Button(Uint8 button, bool down, int x = 0, int y = 0, Uint32 which = 0) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.which = which;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    // SDL gives finger positions as fractions of the window from its top left, not as pixels, so
    // 0.25 across is x 200 on this screen. The default device is a stand-alone touch device,
    // unlike SDL_MOUSE_TOUCHID.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    // Fills in the key's label (sym) but no physical position, so a mapping based on scancodes
    // would not recognise these events.
    static SDL_Event Key(SDL_Keycode key, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = key;
        e.key.repeat = repeat ? 1 : 0;
        return e;
    }

    // An on-screen button with a hit area, centred where given.
    OnScreenButton& MakeButton(const std::string& name, Vector2 centre) {
        // The canvas is made with the first button. A test that uses the canvas pointer itself has
        // to call MakeButton beforehand, because the pointer is null until then.
        if (!canvas) canvas = &GameObject::Create("Canvas").AddComponent<Canvas>(CanvasRenderMode::ScreenOverlay);
        GameObject& object = GameObject::Create(name, &canvas->GetTransform());
        object.AddComponent<RectTransform>().Place({0, 0}, centre, {80, 80});
        // The image gives the button its hit area; without it a click at that spot would find
        // nothing.
        object.AddComponent<Image>();
        auto& button = object.AddComponent<OnScreenButton>();
        // The name is captured by copy, since the parameter is a reference that may be gone by the
        // time the button is pressed.
        button.Pressed().AddListener([this, name] { presses.push_back(name); });
        return button;
    }

    // Declared before the runtime and therefore destroyed after it, so the list outlives the
    // buttons whose listeners write to it.
    std::vector<std::string> presses;
    Runtime runtime;
    // Initialised from the runtime, so it has to stay declared after it.
    InputSystem& input = runtime.Module<InputSystem>();
    InputBackendSdl backend;
    Canvas* canvas = nullptr;
};

TEST_F(InputBackendSdlTest, MousePositionsAreFlippedToTheBottomLeftOrigin) {
    // The flip subtracts from the height of 600, so 50 from the top becomes 550 from the bottom.
    // The change in y only switches its sign.
    Send(Motion(100, 50, 4, 10));
    Frame();
    EXPECT_EQ(input.MousePosition(), (Vector2{100, 550}));
    EXPECT_EQ(input.MouseDelta(), (Vector2{4, -10})) << "moving down the window is moving down the screen";
    // No motion event comes before this press, so the new position must be taken from the button
    // event itself: 600 - 100 = 500.
    Send(Button(SDL_BUTTON_RIGHT, true, 300, 100));
    Frame();
    EXPECT_TRUE(input.GetMouseButtonDown(1));
    EXPECT_EQ(input.MousePosition(), (Vector2{300, 500})) << "a click lands where it was made";
}

TEST_F(InputBackendSdlTest, ContactsMadeUpByTheOtherDeviceAreDropped) {
    // Sets a known position first, so that a made-up motion getting through would show as a change
    // from (10, 590).
    Send(Motion(10, 10, 0, 0));
    Frame();
    // SDL can report one contact twice, as a touch and as a mouse. These three events carry the
    // ids it uses for such copies, and acting on them would make a single contact count double.
    Send(Motion(400, 300, 50, 50, SDL_TOUCH_MOUSEID));
    Send(Button(SDL_BUTTON_LEFT, true, 400, 300, SDL_TOUCH_MOUSEID));
    Send(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
    Frame();
    EXPECT_EQ(input.MousePosition(), (Vector2{10, 590}));
    EXPECT_FALSE(input.GetMouseButton(0));
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(InputBackendSdlTest, RealFingersAreNumberedFromZeroAndReuseFreedNumbers) {
    // SDL's finger ids can be large and arbitrary, so the backend hands out small numbers in order
    // of arrival: 77 becomes 0 and 123456789 becomes 1.
    Send(Finger(SDL_FINGERDOWN, 77, 0.25f, 0.25f));
    Send(Finger(SDL_FINGERDOWN, 123456789, 0.75f, 0.5f));
    Frame();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    EXPECT_EQ(input.GetTouch(0).position, (Vector2{200, 450})) << "fractions of the window, Y flipped";
    EXPECT_EQ(input.GetTouch(1).fingerId, 1);
    // The lift gets a frame of its own before the next finger lands, which frees number 0 for it.
    Send(Finger(SDL_FINGERUP, 77, 0.25f, 0.25f));
    Frame();
    Send(Finger(SDL_FINGERDOWN, 999, 0.1f, 0.1f));
    Send(Finger(SDL_FINGERMOTION, 123456789, 0.8f, 0.5f));
    Frame();
    ASSERT_EQ(input.TouchCount(), 2);
    // GetTouch takes a place in the list and not a finger number. The finger that stayed down is
    // now first and keeps its number 1, while the newcomer comes second with number 0.
    EXPECT_EQ(input.GetTouch(0).fingerId, 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(1).fingerId, 0) << "the lowest free number";
    Send(Finger(SDL_FINGERMOTION, 4242, 0.5f, 0.5f));
    Frame();
    EXPECT_EQ(input.TouchCount(), 2) << "a finger that went down unseen is ignored";
}

TEST_F(InputBackendSdlTest, KeysMapByTheirLabels) {
    struct Case {
        SDL_Keycode sdl;
        KeyCode key;
    };
    // Letters, digits, function keys and the keypad are checked at both ends of their range. SDL
    // numbers keypad 0 after keypad 9, so stepping up from 0 would map the keypad wrongly.
    const Case cases[] = {
        {SDLK_a, KeyCode::A},         {SDLK_z, KeyCode::Z},           {SDLK_0, KeyCode::Alpha0},
        {SDLK_9, KeyCode::Alpha9},    {SDLK_F1, KeyCode::F1},         {SDLK_F12, KeyCode::F12},
        {SDLK_KP_0, KeyCode::Keypad0}, {SDLK_KP_9, KeyCode::Keypad9}, {SDLK_SPACE, KeyCode::Space},
        {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_LSHIFT, KeyCode::LeftShift}, {SDLK_BACKQUOTE, KeyCode::BackQuote},
        {SDLK_MENU, KeyCode::None},  // a key the engine does not know
    };
    for (const Case& c : cases) EXPECT_EQ(KeyCodeFromSdl(c.sdl), c.key) << SDL_GetKeyName(c.sdl);
}

TEST_F(InputBackendSdlTest, KeyRepeatsDoNotPressAgain) {
    MakeButton("Reload", {400, 300});
    Send(Key(SDLK_r, true));
    Frame();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::R));
    // SDL sends further key-down events while a key is held, marked as repeats. The key has to
    // stay down, but the button's list must still hold a single press.
    Send(Key(SDLK_r, true, true));
    Send(Key(SDLK_r, true, true));
    Frame();
    EXPECT_TRUE(input.GetKey(KeyCode::R));
    EXPECT_EQ(presses, (std::vector<std::string>{"Reload"}));
}

TEST_F(InputBackendSdlTest, BoundKeysPressTheirOnScreenControls) {
    // A binding finds its control by name, so this has to match the string in the fixture's Reload
    // row. The button's place on screen plays no part in that.
    OnScreenButton& reload = MakeButton("Reload", {400, 300});
    int clicks = 0;
    reload.Clicked().AddListener([&] { ++clicks; });
    Send(Key(SDLK_r, true));
    Frame();
    EXPECT_TRUE(reload.IsHeld());
    EXPECT_TRUE(input.GetKey(KeyCode::R)) << "the key still reaches code that reads keys";
    Send(Key(SDLK_r, false));
    Frame();
    EXPECT_FALSE(reload.IsHeld());
    EXPECT_EQ(clicks, 1) << "down and up on the control is a tap";
    // Releasing the key must also clear the binding's own record of what it holds, besides letting
    // go of the button.
    EXPECT_EQ(input.Bindings().HeldCount(), 0);
}

TEST_F(InputBackendSdlTest, TheFirstEnabledControlOfABindingIsPressed) {
    // Escape lists Pause before Resume. With only Resume on screen the search falls through to it;
    // once Pause exists as well, Pause is taken and Resume gets no second press.
    MakeButton("Resume", {100, 100});
    Send(Key(SDLK_ESCAPE, true));
    Frame();
    EXPECT_EQ(presses, (std::vector<std::string>{"Resume"})) << "no Pause button: the pause key works Resume";
    // Escape has to come up first, or the next key-down would not be a fresh press.
    Send(Key(SDLK_ESCAPE, false));
    Frame();
    MakeButton("Pause", {700, 500});
    Send(Key(SDLK_ESCAPE, true));
    Frame();
    EXPECT_EQ(presses, (std::vector<std::string>{"Resume", "Pause"}));
    Send(Key(SDLK_x, true));
    Frame();
    EXPECT_EQ(presses.size(), 2u) << "an unbound key presses nothing";
}

TEST_F(InputBackendSdlTest, MouseButtonsPressShootAndAimOnlyWhileTheCursorIsLocked) {
    OnScreenButton& shoot = MakeButton("Shoot", {700, 100});
    OnScreenButton& aim = MakeButton("Aim", {700, 300});
    Send(Motion(20, 20, 0, 0));
    // This point is away from both buttons, so while the cursor is free nothing is hit. Once the
    // cursor is locked the same point works both controls, since the binding decides and not the
    // position.
    Send(Button(SDL_BUTTON_LEFT, true, 20, 20));
    Frame();
    EXPECT_FALSE(shoot.IsHeld()) << "a free mouse is a finger where it points";
    Send(Button(SDL_BUTTON_LEFT, false, 20, 20));
    Frame();
    input.SetCursorLockState(CursorLockMode::Locked);
    Send(Button(SDL_BUTTON_LEFT, true, 20, 20));
    Send(Button(SDL_BUTTON_RIGHT, true, 20, 20));
    Frame();
    EXPECT_TRUE(shoot.IsHeld());
    EXPECT_TRUE(aim.IsHeld()) << "aim is held with the button";
    // Releasing one mouse button must let go of its own control only, so Shoot stays held here.
    Send(Button(SDL_BUTTON_RIGHT, false, 20, 20));
    Frame();
    EXPECT_FALSE(aim.IsHeld());
    EXPECT_TRUE(shoot.IsHeld());
    // Unlocking mid-press (a pause) must not leave the trigger held.
    input.SetCursorLockState(CursorLockMode::None);
    // The release arrives when the cursor is already free, so it must still reach the control that
    // was pressed while it was locked.
    Send(Button(SDL_BUTTON_LEFT, false, 20, 20));
    Frame();
    EXPECT_FALSE(shoot.IsHeld());
}

TEST_F(InputBackendSdlTest, AClickOnTheViewLocksTheCursorForMouseLookAndEscapeFreesIt) {
    OnScreenButton& shoot = MakeButton("Shoot", {700, 100});
    Send(Button(SDL_BUTTON_LEFT, true, 400, 300));
    Frame();
    EXPECT_EQ(input.CursorLockState(), CursorLockMode::None) << "no look area (a menu): the mouse stays free";
    Send(Button(SDL_BUTTON_LEFT, false, 400, 300));
    Frame();

    GameObject& lookObject = GameObject::Create("LookArea", &canvas->GetTransform());
    // The area covers x 200 to 600 over the full height. It leaves out the Shoot button, which
    // spans 660 to 740, so each click below has just one possible target.
    lookObject.AddComponent<RectTransform>().Place({0, 0}, {400, 300}, {400, 600});
    lookObject.AddComponent<Image>();
    lookObject.AddComponent<LookArea>();
    // A click on a control presses it and keeps the cursor free.
    Send(Button(SDL_BUTTON_LEFT, true, 700, 500));
    Frame();
    EXPECT_EQ(presses, (std::vector<std::string>{"Shoot"}));
    EXPECT_EQ(input.CursorLockState(), CursorLockMode::None);
    Send(Button(SDL_BUTTON_LEFT, false, 700, 500));
    Frame();

    // The same click as at the start of the test now locks the cursor, because there is a look
    // area under it.
    Send(Button(SDL_BUTTON_LEFT, true, 400, 300));
    Frame();
    EXPECT_EQ(input.CursorLockState(), CursorLockMode::Locked);
    EXPECT_FALSE(input.IsCursorVisible());
    EXPECT_FALSE(shoot.IsHeld()) << "the click that locks does not also fire";
    Send(Button(SDL_BUTTON_LEFT, false, 400, 300));
    Send(Motion(400, 300, 10, 0));
    Frame();
    EXPECT_GT(input.GetAxis("LookX"), 0.0f) << "the locked mouse looks around";
    // No Pause or Resume button exists in this test, so it is the key itself that frees the
    // cursor.
    Send(Key(SDLK_ESCAPE, true));
    Frame();
    EXPECT_EQ(input.CursorLockState(), CursorLockMode::None);
    EXPECT_TRUE(input.IsCursorVisible());
}

TEST_F(InputBackendSdlTest, LosingFocusLetsGoOfEverythingHeld) {
    OnScreenButton& jump = MakeButton("Jump", {400, 300});
    // Holds one thing of each kind: a key bound to a control, an unbound key, a mouse button and a
    // finger. After the focus is lost no release events would arrive for them, so each has to be
    // let go without one.
    Send(Key(SDLK_SPACE, true));
    Send(Key(SDLK_LSHIFT, true));
    Send(Button(SDL_BUTTON_RIGHT, true, 20, 20));
    Send(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));
    Frame();
    ASSERT_TRUE(jump.IsHeld());
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Send(focus);
    Frame();
    EXPECT_FALSE(jump.IsHeld());
    EXPECT_FALSE(input.GetKey(KeyCode::Space));
    EXPECT_FALSE(input.GetKey(KeyCode::LeftShift));
    EXPECT_FALSE(input.GetMouseButton(1));
    // Looked up by number, because a touch's place in the list need not match its number. This
    // finger was the first one down, so it has number 0.
    const Touch* finger = nullptr;
    for (const Touch& touch : input.Touches()) {
        if (touch.fingerId == 0) finger = &touch;
    }
    ASSERT_NE(finger, nullptr);
    // Cancelled and not ended, so that the loss of focus can be told apart from a finger being
    // lifted. The position is 0.9 * 800 = 720 and 600 - 0.9 * 600 = 60.
    EXPECT_EQ(finger->phase, TouchPhase::Canceled);
    EXPECT_NEAR(finger->position.x, 720.0f, 1e-3f) << "cancelled where it last was";
    EXPECT_NEAR(finger->position.y, 60.0f, 1e-3f) << "cancelled where it last was";
}

TEST_F(InputBackendSdlTest, WheelAndTextAndQuitReachTheRun) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // Only the precise field is filled in and the whole-step one stays zero, so the expected -2
    // must come from here.
    wheel.wheel.preciseY = 2.0f;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    Send(wheel);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The é takes two bytes in UTF-8, so this also checks that text is passed on as whole strings
    // and not byte by byte. The copy is limited to the event's fixed buffer.
    SDL_strlcpy(text.text.text, "zé", sizeof(text.text.text));
    Send(text);
    Frame();
    EXPECT_FLOAT_EQ(input.MouseScrollDelta().y, -2.0f) << "a flipped wheel turns back the right way";
    EXPECT_EQ(input.InputString(), "zé");
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Send(quit);
    // Read right after the event with no frame between, so the backend has to raise the request
    // while handling it.
    EXPECT_TRUE(Application::IsQuitRequested());
}

}  // namespace
}  // namespace engine
