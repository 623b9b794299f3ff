// Keyboard and mouse bindings of the on-screen controls. A bound key (or,
// while the cursor is locked for mouse look, a bound mouse button) puts a
// finger on its control's centre and lifts it on release, so it presses
// exactly what a finger or a scripted input line would, through the same
// interface routing. The key itself still reaches the input system, for code
// that reads keys.
//
// The engine knows no game control: the table is the game's, handed to
// InputSystem::SetControlBindings. Every key the input system is given (a
// device's, a scripted line's, a test's) goes through the same table.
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
    // The first of these that can be pressed is (a pause key may work a
    // "Pause" button in play and a "Resume" one in the pause panel). A name is
    // an on-screen control's or an interface button's (InputSystem::FindPressTarget).
    std::vector<std::string> controls;
};

using ControlBindingTable = std::vector<ControlBinding>;

class ControlBindings {
public:
    // Binding fingers are numbered from here, clear of real fingers (from 0)
    // and of scripted ones (from 1000).
    static constexpr int FirstFingerId = 2000;

    explicit ControlBindings(ControlBindingTable table = {}) : m_Table(std::move(table)) {}

    const ControlBindingTable& Table() const { return m_Table; }
    // The first binding of a key, or null.
    const ControlBinding* ForKey(KeyCode key) const;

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

    ControlBindingTable m_Table;
    std::map<int, Held> m_Held;  // by binding index
};

}  // namespace engine
