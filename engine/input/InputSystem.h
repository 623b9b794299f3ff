// The input facility: keyboard, mouse, touches, named axes, the cursor and
// the on-screen controls, updated once per frame in OnFrameStart.
//
// Devices (through the backend), tests and scripted input all inject events;
// events wait in a queue and are applied at the start of the next frame, in
// order. A press and its release injected between the same two frames are
// seen on two frames (held for one), so a quick tap is never lost; only the
// key, finger or mouse concerned waits, other events go on.
//
// Pointers: each finger is routed to the interface (UiSystem) under its own
// id; the mouse's left button is routed as pointer UiSystem::MousePointerId
// and, while held, also stands in as a touch with fingerId MouseFingerId.
// While the cursor is locked (mouse look), the mouse reaches neither the
// interface nor the touch list and its movement feeds the look axes instead.
//
// Axes read the sum of what was fed this frame (look areas, scripted axis
// lines, FeedAxis) and the built-in sources:
// LookX / LookY (locked mouse, times the mouse look scale), Horizontal
// (A / D and the arrows), Vertical (S / W and the arrows), Scroll (wheel).
//
// Keys and mouse buttons given to the input system, from any source, also
// press the on-screen controls the game's binding table names for them
// (ControlBindings), at the moment they are injected.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/RuntimeModule.h"
#include "engine/input/ControlBindings.h"
#include "engine/input/KeyCode.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector.h"

namespace engine {

class Runtime;
class InputBackend;
class OnScreenControl;
class ScriptedInputPlayer;
class RectTransform;

enum class CursorLockMode { None, Locked, Confined };

class InputSystem final : public RuntimeModule {
public:
    static constexpr int MouseFingerId = -1;
    static constexpr int MouseButtonCount = 3;  // left, right, middle

    explicit InputSystem(Runtime& runtime);
    ~InputSystem() override;

    void SetBackend(std::unique_ptr<InputBackend> backend);
    InputBackend& Backend() { return *m_Backend; }

    // Injection, applied at the start of the next frame.
    void InjectKeyDown(KeyCode key);
    void InjectKeyUp(KeyCode key);
    void InjectText(std::string_view utf8);
    // Absolute position; the delta is measured from the previous position.
    void InjectMouseMove(Vector2 position);
    // Position and the device's own relative motion (for a locked cursor).
    void InjectMouseMotion(Vector2 position, Vector2 delta);
    void InjectMouseButton(int button, bool down);
    void InjectScroll(Vector2 delta);
    // Began, Moved, Ended or Canceled; fingerId is the backend's.
    void InjectTouch(int fingerId, TouchPhase phase, Vector2 position);

    // Keyboard.
    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    bool AnyKey() const;
    bool AnyKeyDown() const;
    // Text typed this frame (UTF-8).
    const std::string& InputString() const { return m_Text; }

    // Mouse.
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector2 MousePosition() const { return m_MousePosition; }
    Vector2 MouseDelta() const { return m_MouseDelta; }
    Vector2 MouseScrollDelta() const { return m_Scroll; }
    // Whether the mouse stands in for a finger (on by default).
    bool IsMouseTouchEnabled() const { return m_MouseAsTouch; }
    void SetMouseTouchEnabled(bool enabled) { m_MouseAsTouch = enabled; }

    // Touches, in the order they began.
    int TouchCount() const { return static_cast<int>(m_Touches.size()); }
    // An out-of-range index answers an empty touch (and logs).
    Touch GetTouch(int index) const;
    const std::vector<Touch>& Touches() const { return m_Touches; }

    // Axes. An axis exists once defined, fed or held; reading an unknown one
    // logs once and answers 0.
    void DefineAxis(std::string_view name);
    bool HasAxis(std::string_view name) const;
    float GetAxis(std::string_view name) const;
    // Adds to the axis for this frame (fed again each frame to hold it).
    void FeedAxis(std::string_view name, float value);
    // Axis units per pixel of locked mouse movement.
    float MouseLookScale() const { return m_MouseLookScale; }
    void SetMouseLookScale(float scale) { m_MouseLookScale = scale; }

    // Cursor.
    CursorLockMode CursorLockState() const { return m_Lock; }
    void SetCursorLockState(CursorLockMode lock);
    bool IsCursorVisible() const { return m_CursorVisible; }
    void SetCursorVisible(bool visible);

    // On-screen controls by name (registered while enabled).
    void RegisterControl(OnScreenControl& control);
    void UnregisterControl(OnScreenControl& control);
    OnScreenControl* FindControl(std::string_view name) const;
    // What a press by name lands on, laid out as it is now: the enabled
    // on-screen control of that name, else an active interface button whose
    // object has that name (a menu's "QuitButton"); null when neither exists.
    RectTransform* FindPressTarget(std::string_view name) const;

    // The game's key and mouse-button bindings; replacing them lets go of
    // whatever the old table held.
    void SetControlBindings(ControlBindingTable table);
    ControlBindings& Bindings() { return m_Bindings; }
    const ControlBindings& Bindings() const { return m_Bindings; }

    // Scripted input, from the next frame on; replaces any script playing.
    void PlayScript(ScriptedInputScript script, ScriptClock clock = ScriptClock::Game);
    bool IsScriptPlaying() const;

    // The time the coming frame will read on a clock (the runtime announces
    // the frame's real length before input is read).
    double PredictFrameTime(ScriptClock clock) const;

    void OnFrameStart() override;

private:
    struct Event {
        enum class Kind { KeyDown, KeyUp, Text, MouseMotion, MouseButton, Scroll, Touch };
        Kind kind = Kind::KeyDown;
        KeyCode key = KeyCode::None;
        std::string text;
        Vector2 position;
        Vector2 delta;
        int button = 0;
        bool down = false;
        int fingerId = 0;
        TouchPhase phase = TouchPhase::Began;
    };
    void BeginFrame();
    void ApplyQueue();
    // Whether the event must wait for the next frame (its press is this frame's).
    bool MustWait(const Event& event) const;
    void Apply(const Event& event);
    void ApplyTouch(const Event& event);
    void ApplyMouseButton(const Event& event);
    void ApplyMouseMotion(const Event& event);
    Touch* FindTouch(int fingerId);
    float BuiltInAxis(std::string_view name) const;
    bool IsMouseRouted() const { return m_Lock != CursorLockMode::Locked; }

    Runtime& m_Runtime;
    std::unique_ptr<InputBackend> m_Backend;
    std::unique_ptr<ScriptedInputPlayer> m_Script;
    ScriptClock m_ScriptClock = ScriptClock::Game;
    std::vector<Event> m_Queue;

    std::array<bool, KeyCodeCount> m_KeyHeld{};
    std::array<bool, KeyCodeCount> m_KeyDown{};
    std::array<bool, KeyCodeCount> m_KeyUp{};
    std::string m_Text;

    Vector2 m_MousePosition;
    Vector2 m_QueuedMousePosition;
    Vector2 m_MouseDelta;
    Vector2 m_Scroll;
    std::array<bool, MouseButtonCount> m_ButtonHeld{};
    std::array<bool, MouseButtonCount> m_ButtonDown{};
    std::array<bool, MouseButtonCount> m_ButtonUp{};
    bool m_MouseAsTouch = true;

    std::vector<Touch> m_Touches;

    std::set<std::string, std::less<>> m_Axes;
    std::map<std::string, float, std::less<>> m_Fed;
    mutable std::set<std::string, std::less<>> m_WarnedAxes;
    float m_MouseLookScale = 0.1f;

    CursorLockMode m_Lock = CursorLockMode::None;
    bool m_CursorVisible = true;

    std::vector<Handle<OnScreenControl>> m_Controls;
    ControlBindings m_Bindings;
};

}  // namespace engine
