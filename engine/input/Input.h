// Input as game code reads it: a static facade over the current runtime's
// InputSystem (see InputSystem.h for how events arrive and what the axes read).
//
//   if (engine::Input::GetKeyDown(engine::KeyCode::R)) Reload();
//   yaw += engine::Input::GetAxis("LookX");
#pragma once

#include <string_view>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector.h"

namespace engine {

// Keeps no state of its own, so a call always answers for the runtime that is current at that
// moment.
class Input {
public:
    static InputSystem& System();

    static bool GetKey(KeyCode key) { return System().GetKey(key); }
    // True only in the frame where the press is applied; GetKey stays true until the release.
    static bool GetKeyDown(KeyCode key) { return System().GetKeyDown(key); }
    static bool GetKeyUp(KeyCode key) { return System().GetKeyUp(key); }
    static bool AnyKey() { return System().AnyKey(); }
    static bool AnyKeyDown() { return System().AnyKeyDown(); }
    // This is a reference, so copy text that must outlast the frame.
    static const std::string& InputString() { return System().InputString(); }

    // 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button) { return System().GetMouseButton(button); }
    // A button number out of range reads as false.
    static bool GetMouseButtonDown(int button) { return System().GetMouseButtonDown(button); }
    static bool GetMouseButtonUp(int button) { return System().GetMouseButtonUp(button); }
    static Vector2 MousePosition() { return System().MousePosition(); }
    static Vector2 MouseDelta() { return System().MouseDelta(); }
    static Vector2 MouseScrollDelta() { return System().MouseScrollDelta(); }

    static int TouchCount() { return System().TouchCount(); }
    // An index outside 0 to TouchCount() - 1 logs an error and returns a default Touch.
    static Touch GetTouch(int index) { return System().GetTouch(index); }
    static const std::vector<Touch>& Touches() { return System().Touches(); }

    // Built-in source plus whatever was fed this frame; an unknown name reads 0.
    static float GetAxis(std::string_view name) { return System().GetAxis(name); }

    static CursorLockMode CursorLockState() { return System().CursorLockState(); }
    // Locking also cancels the mouse's pointer in the interface. Mouse motion reaches LookX and
    // LookY only while locked.
    static void SetCursorLockState(CursorLockMode lock) { System().SetCursorLockState(lock); }
    static bool IsCursorVisible() { return System().IsCursorVisible(); }
    static void SetCursorVisible(bool visible) { System().SetCursorVisible(visible); }
};

}  // namespace engine
