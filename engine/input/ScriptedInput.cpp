/*
 * Reads scripted input text into a list of timed actions ordered by time. LoadScriptedInput checks
 * and reads a file, then hands its text to ParseScriptedInput, which strips comments, splits each
 * line into tokens and gives them to a LineParser. The first bad line stops the parse, and its
 * message carries the source and line number. Tokens are views into the text, which must outlive
 * the parse; the target name is copied into the line.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <system_error>

#include <fmt/format.h>

namespace engine {
namespace {

struct Action {
    std::string_view name;
    ScriptedAction action;
};

// The one list of action words: the parser looks words up here and ScriptedActionName reads them
// back. Matching is exact, so "Down" is unknown.
constexpr Action Actions[] = {
    {"down", ScriptedAction::Down},       {"up", ScriptedAction::Up},
    {"click", ScriptedAction::Click},     {"axis", ScriptedAction::Axis},
    {"key", ScriptedAction::Key},         {"keydown", ScriptedAction::KeyDown},
    {"keyup", ScriptedAction::KeyUp},
};

// Splits on runs of whitespace, which also drops the carriage return of a Windows line ending. The
// views returned point into the given line.
std::vector<std::string_view> Split(std::string_view line) {
    std::vector<std::string_view> tokens;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        const size_t start = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        // Trailing blanks leave an empty last piece, which is not a token.
        if (i > start) tokens.push_back(line.substr(start, i - start));
    }
    return tokens;
}

// A finite number written in full: "1.5", "-0.25", "2".
std::optional<double> Number(std::string_view token) {
    double value = 0.0;
    const char* end = token.data() + token.size();
    auto [ptr, ec] = std::from_chars(token.data(), end, value);
    // The end check refuses leftovers such as "1.5s"; from_chars also accepts "inf" and "nan",
    // which isfinite refuses.
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string Q(std::string_view token) { return "'" + ShortPrintable(token) + "'"; }

// A number as the float a line keeps: finite after narrowing, and not so
// small it would read as 0.
std::optional<float> FloatNumber(std::string_view token) {
    const std::optional<double> value = Number(token);
    if (!value) return std::nullopt;
    // Checked before the cast, since converting a double beyond float's range is undefined: "1e39"
    // stops here.
    if (std::fabs(*value) > static_cast<double>(std::numeric_limits<float>::max())) return std::nullopt;
    const float narrowed = static_cast<float>(*value);
    // A written 0 passes, but "1e-40" is refused: it falls below the smallest normal float.
    if (*value != 0.0 && std::fabs(narrowed) < std::numeric_limits<float>::min()) return std::nullopt;
    return narrowed;
}

// Parses the tokens of one line; made anew for each line. Its methods return false through Fail,
// which leaves the message for Error().
class LineParser {
public:
    LineParser(std::string_view source, int number, std::span<const std::string_view> axes)
        : m_Source(source), m_Number(number), m_Axes(axes) {}

    // Fills `line` or the error message.
    bool Parse(const std::vector<std::string_view>& tokens, ScriptedInputLine& line) {
        line.lineNumber = m_Number;
        // Tokens must not be empty; ParseScriptedInput skips blank lines before calling.
        const std::optional<double> time = Number(tokens[0]);
        if (!time || *time < 0.0 || *time > MaxScriptedSeconds) {
            return Fail(fmt::format("bad time {} (seconds, 0 to {})", Q(tokens[0]), MaxScriptedSeconds));
        }
        line.time = *time;
        if (tokens.size() < 2) return Fail("missing action after the time");
        const auto* action = std::find_if(std::begin(Actions), std::end(Actions),
                                          [&](const Action& a) { return a.name == tokens[1]; });
        if (action == std::end(Actions)) return Fail(fmt::format("unknown action {}", Q(tokens[1])));
        line.action = action->action;
        if (tokens.size() < 3) return Fail(fmt::format("{} needs a name", Q(tokens[1])));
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
        if (!key) return Fail(fmt::format("unknown key {}", Q(tokens[2])));
        line.key = *key;
        return Exactly(tokens, 3);
    }

    bool ParseAxis(const std::vector<std::string_view>& tokens, ScriptedInputLine& line) {
        // "1 axis LookX 0.5 for 2" splits into six tokens, with the value at index 3 and the
        // duration at index 5.
        if (tokens.size() < 6 || tokens[4] != "for") return Fail("'axis' needs: axis NAME VALUE for SECONDS");
        if (std::find(m_Axes.begin(), m_Axes.end(), tokens[2]) == m_Axes.end()) {
            std::string known;
            for (std::string_view axis : m_Axes) known += (known.empty() ? "" : ", ") + std::string(axis);
            return Fail(fmt::format("unknown axis {} (axes: {})", Q(tokens[2]), known));
        }
        const std::optional<float> value = FloatNumber(tokens[3]);
        if (!value) return Fail(fmt::format("bad axis value {}", Q(tokens[3])));
        const std::optional<float> duration = FloatNumber(tokens[5]);
        // Zero is refused here, though it is a valid axis value and start time.
        if (!duration || *duration <= 0.0f || *duration > MaxScriptedSeconds) {
            return Fail(fmt::format("bad duration {} (seconds, above 0 and up to {})", Q(tokens[5]),
                                    MaxScriptedSeconds));
        }
        line.value = *value;
        line.duration = *duration;
        return Exactly(tokens, 6);
    }

    bool Exactly(const std::vector<std::string_view>& tokens, size_t count) {
        // Callers have already made sure of at least count tokens, so only extras are left to
        // find: "2 click Fire now" reports 'now'.
        if (tokens.size() > count) return Fail(fmt::format("unexpected {} at the end of the line", Q(tokens[count])));
        return true;
    }

    bool Fail(const std::string& message) {
        m_Error = fmt::format("{}:{}: {}", m_Source, m_Number, message);
        return false;
    }

    std::string_view m_Source;
    int m_Number;
    std::span<const std::string_view> m_Axes;
    std::string m_Error;
};

}  // namespace

std::string_view ScriptedActionName(ScriptedAction action) {
    for (const Action& a : Actions) {
        if (a.action == action) return a.name;
    }
    return "?";
}

std::string ShortPrintable(std::string_view token, std::size_t longest) {
    std::string shown;
    for (std::size_t i = 0; i < token.size() && i < longest; ++i) {
        const unsigned char c = static_cast<unsigned char>(token[i]);
        shown += (c >= 0x20 && c < 0x7f) ? static_cast<char>(c) : '?';
    }
    if (token.size() > longest) shown += "...";
    return shown;
}

ScriptedInputResult ParseScriptedInput(std::string_view text, std::string_view source,
                                       std::span<const std::string_view> axes) {
    ScriptedInputResult result;
    result.script.source = std::string(source);
    int number = 0;
    size_t start = 0;
    // With <=, text ending in a newline gets one last empty pass, which is skipped as blank.
    // Setting start past the end then finishes the loop.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = text.substr(start, end - start);
        start = end + 1;
        // Counted before blank and comment lines are skipped, so messages match the line numbers
        // an editor shows.
        ++number;
        // The cut happens before splitting, so '#' can't be part of a name, even in the middle of
        // a word.
        if (const size_t hash = raw.find('#'); hash != std::string_view::npos) raw = raw.substr(0, hash);
        const std::vector<std::string_view> tokens = Split(raw);
        if (tokens.empty()) continue;
        LineParser parser(source, number, axes);
        ScriptedInputLine line;
        if (!parser.Parse(tokens, line)) {
            result.error = parser.Error();
            // Drops the lines already parsed, so a failed result never carries half a script.
            result.script.lines.clear();
            return result;
        }
        result.script.lines.push_back(std::move(line));
    }
    // Lines may be written in any time order. The sort must be stable so that lines sharing a
    // time, such as a down and an up both at 1.5, keep their written order.
    std::stable_sort(result.script.lines.begin(), result.script.lines.end(),
                     [](const ScriptedInputLine& a, const ScriptedInputLine& b) { return a.time < b.time; });
    result.ok = true;
    return result;
}

ScriptedInputResult LoadScriptedInput(const std::string& path, std::span<const std::string_view> axes) {
    namespace fs = std::filesystem;
    ScriptedInputResult result;
    auto fail = [&](const std::string& why) {
        result.error = fmt::format("{}: {}", path, why);
        return result;
    };
    std::error_code code;
    // The error_code overloads report failure through code instead of throwing.
    const fs::file_status status = fs::status(path, code);
    if (code || !fs::exists(status)) return fail("cannot open the scripted input file: it does not exist");
    // A folder opens and reads as nothing; a device or a pipe may never end.
    if (!fs::is_regular_file(status)) return fail("is not a regular file; a scripted input file is expected");
    const std::uintmax_t size = fs::file_size(path, code);
    if (code) return fail("cannot read the scripted input file: " + code.message());
    if (size > MaxScriptedInputBytes) {
        return fail(fmt::format("the scripted input file is {} bytes; at most {} are read", size,
                                MaxScriptedInputBytes));
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) return fail("cannot open the scripted input file");
    // One byte more than allowed shows a file that grew since it was measured.
    std::string text(MaxScriptedInputBytes + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Reaching the end early is normal for this oversized read and sets eofbit and failbit, not
    // badbit; only a real read error lands here.
    if (file.bad()) return fail("reading the scripted input file failed");
    // Cuts the zero filling down to the bytes actually read, so it is not parsed as script.
    text.resize(static_cast<std::size_t>(file.gcount()));
    if (text.size() > MaxScriptedInputBytes) {
        return fail(fmt::format("the scripted input file is over {} bytes", MaxScriptedInputBytes));
    }
    return ParseScriptedInput(text, path, axes);
}

}  // namespace engine
