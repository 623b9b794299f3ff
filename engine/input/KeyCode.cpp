/*
 * Translates key codes to text and back through one shared table. Going to text is a direct index
 * by the code's number; going back is a scan that ignores letter case, after a shortcut for single
 * digits. Both directions rely on the table and the enum being in the same order.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>

namespace engine {
namespace {

// Position is the code's number, so a new key goes at the same place here as in the enum; two
// entries swapped in the middle would still compile.
constexpr std::array<std::string_view, KeyCodeCount> Names = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V",
    "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Space", "Return", "Escape", "Tab", "Backspace", "Delete", "Insert", "Home", "End", "PageUp", "PageDown",
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "Minus", "Equals", "LeftBracket", "RightBracket", "Backslash", "Semicolon", "Quote", "Comma", "Period", "Slash",
    "BackQuote",
    "Keypad0", "Keypad1", "Keypad2", "Keypad3", "Keypad4", "Keypad5", "Keypad6", "Keypad7", "Keypad8", "Keypad9",
    "KeypadEnter", "KeypadPlus", "KeypadMinus", "KeypadMultiply", "KeypadDivide", "KeypadPeriod",
    "CapsLock", "Pause",
};
// Every code has a name: a key added to the enum without one fails here.
static_assert(Names.back() == "Pause");

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // std::tolower is undefined for negative values, hence the unsigned char casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    }
    return true;
}

}  // namespace

std::string_view KeyCodeName(KeyCode key) {
    const int index = static_cast<int>(key);
    // Count itself is out of range too and reads as "None".
    if (index < 0 || index >= KeyCodeCount) return "None";
    return Names[static_cast<size_t>(index)];
}

std::optional<KeyCode> ParseKeyCode(std::string_view name) {
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
        // Needs Alpha0 to Alpha9 to stay consecutive: "7" gives Alpha0 + 7, Alpha7.
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[0] - '0'));
    }
    // "None" is not a key one can press.
    for (int i = 1; i < KeyCodeCount; ++i) {
        if (EqualsIgnoringCase(Names[static_cast<size_t>(i)], name)) return static_cast<KeyCode>(i);
    }
    return std::nullopt;
}

}  // namespace engine
