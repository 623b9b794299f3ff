// The scripted-input parser: any text parses or is refused with one short,
// printable error line naming its line; a parsed script is in time order.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/input/ScriptedInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::ScriptedInputResult result = engine::ParseScriptedInput(text, "input.txt");
    if (!result.ok) {
        if (result.error.rfind("input.txt:", 0) != 0 || result.error.size() > 300) std::abort();
        for (const char c : result.error) {
            if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) std::abort();
        }
        return 0;
    }
    for (std::size_t i = 1; i < result.script.lines.size(); ++i) {
        if (result.script.lines[i].time < result.script.lines[i - 1].time) std::abort();
    }
    for (const engine::ScriptedInputLine& line : result.script.lines) {
        if (line.action == engine::ScriptedAction::Axis && !(line.duration > 0.0f)) std::abort();
    }
    return 0;
}
