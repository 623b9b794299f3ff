#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

#include <fmt/format.h>

namespace engine {
namespace {

struct Action {
    std::string_view name;
    ScriptedAction action;
};

constexpr Action Actions[] = {
    {"down", ScriptedAction::Down},       {"up", ScriptedAction::Up},
    {"click", ScriptedAction::Click},     {"axis", ScriptedAction::Axis},
    {"key", ScriptedAction::Key},         {"keydown", ScriptedAction::KeyDown},
    {"keyup", ScriptedAction::KeyUp},
};

std::vector<std::string_view> Split(std::string_view line) {
    std::vector<std::string_view> tokens;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        const size_t start = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i > start) tokens.push_back(line.substr(start, i - start));
    }
    return tokens;
}

// A finite number written in full: "1.5", "-0.25", "2".
std::optional<double> Number(std::string_view token) {
    double value = 0.0;
    const char* end = token.data() + token.size();
    auto [ptr, ec] = std::from_chars(token.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

class LineParser {
public:
    LineParser(std::string_view source, int number) : m_Source(source), m_Number(number) {}

    // Fills `line` or the error message.
    bool Parse(const std::vector<std::string_view>& tokens, ScriptedInputLine& line) {
        line.lineNumber = m_Number;
        const std::optional<double> time = Number(tokens[0]);
        if (!time || *time < 0.0) return Fail(fmt::format("bad time '{}' (seconds, 0 or more)", tokens[0]));
        line.time = *time;
        if (tokens.size() < 2) return Fail("missing action after the time");
        const auto* action = std::find_if(std::begin(Actions), std::end(Actions),
                                          [&](const Action& a) { return a.name == tokens[1]; });
        if (action == std::end(Actions)) return Fail(fmt::format("unknown action '{}'", tokens[1]));
        line.action = action->action;
        if (tokens.size() < 3) return Fail(fmt::format("'{}' needs a name", tokens[1]));
        line.target = std::string(tokens[2]);
        switch (line.action) {
            case ScriptedAction::Down:
            case ScriptedAction::Up:
            case ScriptedAction::Click:
                return Exactly(tokens, 3);
            case ScriptedAction::Key:
            case ScriptedAction::KeyDown:
            case ScriptedAction::KeyUp:
                return ParseKey(tokens, line);
            case ScriptedAction::Axis:
                return ParseAxis(tokens, line);
        }
        return Fail("unknown action");
    }

    const std::string& Error() const { return m_Error; }

private:
    bool ParseKey(const std::vector<std::string_view>& tokens, ScriptedInputLine& line) {
        const std::optional<KeyCode> key = ParseKeyCode(tokens[2]);
        if (!key) return Fail(fmt::format("unknown key '{}'", tokens[2]));
        line.key = *key;
        return Exactly(tokens, 3);
    }

    bool ParseAxis(const std::vector<std::string_view>& tokens, ScriptedInputLine& line) {
        if (tokens.size() < 6 || tokens[4] != "for") return Fail("'axis' needs: axis NAME VALUE for SECONDS");
        const std::optional<double> value = Number(tokens[3]);
        if (!value) return Fail(fmt::format("bad axis value '{}'", tokens[3]));
        const std::optional<double> duration = Number(tokens[5]);
        if (!duration || *duration <= 0.0) return Fail(fmt::format("bad duration '{}' (seconds, above 0)", tokens[5]));
        line.value = static_cast<float>(*value);
        line.duration = static_cast<float>(*duration);
        return Exactly(tokens, 6);
    }

    bool Exactly(const std::vector<std::string_view>& tokens, size_t count) {
        if (tokens.size() > count) return Fail(fmt::format("unexpected '{}' at the end of the line", tokens[count]));
        return true;
    }

    bool Fail(const std::string& message) {
        m_Error = fmt::format("{}:{}: {}", m_Source, m_Number, message);
        return false;
    }

    std::string_view m_Source;
    int m_Number;
    std::string m_Error;
};

}  // namespace

std::string_view ScriptedActionName(ScriptedAction action) {
    for (const Action& a : Actions) {
        if (a.action == action) return a.name;
    }
    return "?";
}

ScriptedInputResult ParseScriptedInput(std::string_view text, std::string_view source) {
    ScriptedInputResult result;
    result.script.source = std::string(source);
    int number = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = text.substr(start, end - start);
        start = end + 1;
        ++number;
        if (const size_t hash = raw.find('#'); hash != std::string_view::npos) raw = raw.substr(0, hash);
        const std::vector<std::string_view> tokens = Split(raw);
        if (tokens.empty()) continue;
        LineParser parser(source, number);
        ScriptedInputLine line;
        if (!parser.Parse(tokens, line)) {
            result.error = parser.Error();
            result.script.lines.clear();
            return result;
        }
        result.script.lines.push_back(std::move(line));
    }
    std::stable_sort(result.script.lines.begin(), result.script.lines.end(),
                     [](const ScriptedInputLine& a, const ScriptedInputLine& b) { return a.time < b.time; });
    result.ok = true;
    return result;
}

ScriptedInputResult LoadScriptedInput(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        ScriptedInputResult result;
        result.error = fmt::format("{}: cannot open the scripted input file", path);
        return result;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return ParseScriptedInput(text.str(), path);
}

}  // namespace engine
