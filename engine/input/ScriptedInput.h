// Scripted input: a file of timed lines that drive a run the way a player's
// fingers and keys would (the format is in ScriptedInput.md). Parsing stops
// at the first bad line and reports it as "FILE:LINE: message"; a run must
// not start on a script that failed to parse.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"

namespace engine {

// The clock a script's times are read on. The game clock stops at time
// scale 0, so a script that pauses the game and then presses "Resume" needs
// the unscaled clock.
enum class ScriptClock { Game, Unscaled };

enum class ScriptedAction { Down, Up, Click, Axis, Key, KeyDown, KeyUp };

struct ScriptedInputLine {
    double time = 0.0;  // game clock, seconds
    ScriptedAction action = ScriptedAction::Down;
    std::string target;  // control or axis name
    KeyCode key = KeyCode::None;
    float value = 0.0f;     // axis value
    float duration = 0.0f;  // axis hold, seconds
    int lineNumber = 0;
};

struct ScriptedInputScript {
    std::string source;
    // Sorted by time; lines of the same time keep their file order.
    std::vector<ScriptedInputLine> lines;
};

struct ScriptedInputResult {
    bool ok = false;
    std::string error;
    ScriptedInputScript script;
    explicit operator bool() const { return ok; }
};

// `source` names the text in error messages (the file name).
ScriptedInputResult ParseScriptedInput(std::string_view text, std::string_view source);
ScriptedInputResult LoadScriptedInput(const std::string& path);

std::string_view ScriptedActionName(ScriptedAction action);

}  // namespace engine
