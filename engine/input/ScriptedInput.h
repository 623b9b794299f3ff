// Scripted input: a file of timed lines that drive a run the way a player's
// fingers and keys would (the format is in the README). Parsing stops at the
// first bad line and reports it as "FILE:LINE: message", quoting at most a
// short, printable part of the bad token; a run must not start on a script
// that failed to parse. Numbers are checked as the float they become.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/AxisNames.h"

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

// The largest scripted input file read, bytes: far beyond any hand-written
// script, small enough that a wrong path (a device, a disk image) is refused
// rather than read into memory.
inline constexpr std::size_t MaxScriptedInputBytes = 1024 * 1024;
// The longest time or hold a line may give, seconds (a day): beyond it a
// float's steps grow coarse.
inline constexpr double MaxScriptedSeconds = 86400.0;

// `source` names the text in error messages (the file name). Axis lines may
// name only `axes`.
ScriptedInputResult ParseScriptedInput(std::string_view text, std::string_view source,
                                       std::span<const std::string_view> axes = BuiltInAxisNames);
// Refuses what is not a regular file, a file over MaxScriptedInputBytes and a
// failed read, each with an error naming the path.
ScriptedInputResult LoadScriptedInput(const std::string& path,
                                      std::span<const std::string_view> axes = BuiltInAxisNames);

// At most `longest` characters of `token`, anything unprintable shown as '?',
// and "..." when cut: what an error message may echo of outside input.
std::string ShortPrintable(std::string_view token, std::size_t longest = 40);

std::string_view ScriptedActionName(ScriptedAction action);

}  // namespace engine
