#include "engine/input/ScriptedInputPlayer.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Game times accumulate frame by frame in floating point: a line at 1.5 s
// must not slip a frame because the clock reads 1.4999999.
constexpr double TimeSlack = 1e-6;

// What a press of the key types on a keyboard without modifiers: a real key
// goes down with its text, and code that reads typed text (a digit picking
// a slot) must see the script's press as it would a person's.
std::string TypedText(KeyCode key) {
    const int code = static_cast<int>(key);
    if (key >= KeyCode::A && key <= KeyCode::Z) return std::string(1, static_cast<char>('a' + code - static_cast<int>(KeyCode::A)));
    if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9) {
        return std::string(1, static_cast<char>('0' + code - static_cast<int>(KeyCode::Alpha0)));
    }
    if (key >= KeyCode::Keypad0 && key <= KeyCode::Keypad9) {
        return std::string(1, static_cast<char>('0' + code - static_cast<int>(KeyCode::Keypad0)));
    }
    if (key == KeyCode::Space) return " ";
    return {};
}

void PressKey(InputSystem& input, KeyCode key) {
    input.InjectKeyDown(key);
    if (const std::string text = TypedText(key); !text.empty()) input.InjectText(text);
}

}  // namespace

void ScriptedInputPlayer::Feed(InputSystem& input, double frameTime) {
    while (m_Next < m_Script.lines.size() && m_Script.lines[m_Next].time <= frameTime + TimeSlack) {
        Run(input, m_Script.lines[m_Next]);
        ++m_Next;
    }
    // A hold lasts from its line's time (not the frame it was fed on) for its duration.
    std::erase_if(m_Holds, [frameTime](const Hold& h) { return h.until <= frameTime + TimeSlack; });
    for (const Hold& hold : m_Holds) input.FeedAxis(hold.axis, hold.value);
}

ScriptedInputPlayer::Finger& ScriptedInputPlayer::FingerFor(const std::string& control) {
    auto [it, inserted] = m_Fingers.try_emplace(control);
    if (inserted) it->second.id = m_NextFinger++;
    return it->second;
}

void ScriptedInputPlayer::Run(InputSystem& input, const ScriptedInputLine& line) {
    switch (line.action) {
        case ScriptedAction::Down: Press(input, line, false); break;
        case ScriptedAction::Click: Press(input, line, true); break;
        case ScriptedAction::Up: Lift(input, line); break;
        case ScriptedAction::Key:
            PressKey(input, line.key);
            input.InjectKeyUp(line.key);
            break;
        case ScriptedAction::KeyDown: PressKey(input, line.key); break;
        case ScriptedAction::KeyUp: input.InjectKeyUp(line.key); break;
        case ScriptedAction::Axis:
            m_Holds.push_back({line.target, line.value, line.time + static_cast<double>(line.duration)});
            break;
    }
}

void ScriptedInputPlayer::Press(InputSystem& input, const ScriptedInputLine& line, bool release) {
    const std::string& source = m_Script.source;
    RectTransform* rect = input.FindPressTarget(line.target);
    if (!rect) {
        Log::Warning("{}:{}: no on-screen control or button named '{}' is enabled", source, line.lineNumber,
                     line.target);
        return;
    }
    Finger& finger = FingerFor(line.target);
    if (finger.down) {
        Log::Warning("{}:{}: '{}' is already held down", source, line.lineNumber, line.target);
        return;
    }
    UiSystem& ui = rect->GetGameObject().GetRuntime().Module<UiSystem>();
    finger.position = rect->ScreenCenter();
    // Tell the author when the finger will land on something else.
    GameObject* hit = ui.Raycast(finger.position);
    if (!hit || !hit->GetTransform().IsChildOf(rect->GetGameObject().GetTransform())) {
        Log::Warning("{}:{}: '{}' is not on top at its centre; the finger lands on '{}'", source, line.lineNumber,
                     line.target, hit ? hit->Name() : std::string("nothing"));
    }
    input.InjectTouch(finger.id, TouchPhase::Began, finger.position);
    if (release) {
        input.InjectTouch(finger.id, TouchPhase::Ended, finger.position);
    } else {
        finger.down = true;
    }
}

void ScriptedInputPlayer::Lift(InputSystem& input, const ScriptedInputLine& line) {
    Finger& finger = FingerFor(line.target);
    if (!finger.down) {
        Log::Warning("{}:{}: '{}' is not held down", m_Script.source, line.lineNumber, line.target);
        return;
    }
    finger.down = false;
    input.InjectTouch(finger.id, TouchPhase::Ended, finger.position);
}

}  // namespace engine
