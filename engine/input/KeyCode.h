// Keys the engine knows, independent of any device library. The window
// backend maps its key codes to these; scripted input names them.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class KeyCode {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Return, Escape, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon, Quote, Comma, Period, Slash, BackQuote,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadEnter, KeypadPlus, KeypadMinus, KeypadMultiply, KeypadDivide, KeypadPeriod,
    CapsLock, Pause,
    Count  // not a key: the number of codes
};

inline constexpr int KeyCodeCount = static_cast<int>(KeyCode::Count);

// The name scripted input uses ("Q", "Alpha1", "Space", "Escape").
std::string_view KeyCodeName(KeyCode key);
// A name as KeyCodeName writes it, in any letter case; a single digit also
// names its Alpha key ("1" is Alpha1).
std::optional<KeyCode> ParseKeyCode(std::string_view name);

}  // namespace engine
