// Keyboard and mouse bindings of the on-screen controls. A bound key (or, while
// the cursor is locked for mouse look, a bound mouse button) puts a finger on
// its control's centre and lifts it on release, so it presses exactly what a
// finger or a scripted input line would, through the same interface routing.
// The key itself still reaches the input system, for code that reads keys.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"

namespace engine {

class InputSystem;

struct ControlBinding {
    KeyCode key = KeyCode::None;
    int mouseButton = -1;  // 0 left, 1 right, 2 middle; -1 for a key binding
    // The first of these controls that is enabled is pressed (a pause key may
    // work a "Pause" button in play and a "Resume" one in the pause panel).
    std::vector<std::string> controls;
};

struct ControlBindingSettings {
    std::vector<ControlBinding> bindings{
        {KeyCode::None, 0, {"Shoot"}},
        {KeyCode::None, 1, {"Aim"}},
        {KeyCode::R, -1, {"Reload"}},
        {KeyCode::Space, -1, {"Jump"}},
        {KeyCode::C, -1, {"Crouch"}},
        {KeyCode::E, -1, {"Interact"}},
        {KeyCode::Q, -1, {"Switch"}},
        {KeyCode::G, -1, {"Drop"}},
        {KeyCode::F, -1, {"Arms"}},
        {KeyCode::Escape, -1, {"Pause", "Resume"}},
    };
    // Mouse look: while a look area is on screen, a left click on the view
    // (on nothing else of the interface) locks and hides the cursor, and the
    // release key (or losing focus) frees it again.
    bool clickToLook = true;
    KeyCode lookReleaseKey = KeyCode::Escape;
};

class ControlBindings {
public:
    // Binding fingers are numbered from here, clear of real fingers (from 0)
    // and of scripted ones (from 1000).
    static constexpr int FirstFingerId = 2000;

    explicit ControlBindings(ControlBindingSettings settings = {});

    const ControlBindingSettings& Settings() const { return m_Settings; }

    // A key went down or up (repeats are the caller's to drop).
    void OnKey(InputSystem& input, KeyCode key, bool down);
    // A mouse button went down or up; presses count only while the cursor is locked.
    void OnMouseButton(InputSystem& input, int button, bool down);
    // Lifts every finger a binding holds (the window lost focus).
    void ReleaseAll(InputSystem& input);
    int HeldCount() const { return static_cast<int>(m_Held.size()); }

private:
    struct Held {
        int finger = 0;
        Vector2 position;
    };
    void Press(InputSystem& input, int bindingIndex);
    void Release(InputSystem& input, int bindingIndex);

    ControlBindingSettings m_Settings;
    std::map<int, Held> m_Held;  // by binding index
};

}  // namespace engine
