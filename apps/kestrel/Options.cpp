/*
 * Turns the argument list into an Options value or one error message, and builds the usage and
 * help texts. ParseOptions walks the list once from left to right; an option with a value also
 * consumes the argument after it. The first mistake ends the walk, and options set before it stay
 * in the result, so a caller must look at the error before using them. Numbers pass through
 * ParseNumber and a range check, and rejected text is echoed through Quoted.
 */
#include "apps/kestrel/Options.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace Kestrel::App {
namespace {

// Accepts the text only if the whole of it is a finite number. from_chars stops at the first
// character it cannot use, so the end test is what refuses "5s", and isfinite refuses "inf" and
// "nan", which from_chars reads happily. After a false return, out may still have been written:
// "5s" leaves 5 in it.
bool ParseNumber(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Echoes at most a short, printable part of what was given.
std::string Quoted(const std::string& text) {
    constexpr size_t Longest = 40;
    std::string shown;
    for (size_t i = 0; i < text.size() && i < Longest; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        shown += (c >= 0x20 && c < 0x7f) ? static_cast<char>(c) : '?';
    }
    if (text.size() > Longest) shown += "...";
    return "'" + shown + "'";
}

}  // namespace

std::string Usage() {
    return "usage: kestrel [--headless] [--scene NAME|INDEX] [--seconds S] [--frame-time S]\n"
           "               [--data-dir DIR] [--input FILE] [--report]\n"
           "               [--screenshot FILE [--at S]] [--help]\n";
}

std::string Help(const std::vector<std::pair<int, std::string>>& scenes) {
    std::string text = Usage();
    text += fmt::format(
        "\n"
        "  --headless           run without a window or sound device\n"
        "  --scene NAME|INDEX   the scene to start in (default: the first, the splash)\n"
        "  --seconds S          quit after S seconds of unscaled time; headless without it, the run\n"
        "                       follows the real clock until interrupted\n"
        "  --frame-time S       step by this fixed frame time, {} to {:.4f} s (default 1/60); a window\n"
        "                       given it steps by it too instead of following the real clock\n"
        "  --data-dir DIR       the folder for saved progress and settings (default: $KESTREL_DATA_DIR,\n"
        "                       $XDG_DATA_HOME/kestrel or ~/.local/share/kestrel)\n"
        "  --input FILE         scripted presses and keys to play into the run (see the README)\n"
        "  --report             print one JSON line describing the run at exit\n"
        "  --screenshot FILE    write a PNG of the frame drawn at game time --at (needs a window)\n"
        "  --at S               the game time of the screenshot, seconds (default 0)\n"
        "  --help, -h           this text\n",
        MinFrameTime, MaxFrameTime);
    text += "\nscenes:\n";
    for (const auto& [index, name] : scenes) text += fmt::format("  {:<3} {}\n", index, name);
    return text;
}

ParseResult ParseOptions(const std::vector<std::string>& arguments) {
    ParseResult result;
    Options& o = result.options;
    // A repeated option overwrites the earlier one: "--seconds 5 --seconds 9" runs for 9.
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        // Steps i onto the value, so the loop does not read it again as an option. The next
        // argument is taken whatever it looks like: "--scene --report" asks for a scene called
        // "--report". On false the error is already set and the caller only has to break.
        auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size()) {
                result.error = a + " needs a value";
                return false;
            }
            out = arguments[++i];
            return true;
        };
        std::string text;
        double number = 0.0;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--report") {
            o.report = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--scene") {
            if (!value(text)) break;
            o.scene = text;
        } else if (a == "--data-dir") {
            if (!value(text)) break;
            // An empty folder would quietly mean the default one.
            if (text.empty()) {
                result.error = "--data-dir needs a folder, not an empty name";
                break;
            }
            o.dataDir = text;
        } else if (a == "--input") {
            if (!value(text)) break;
            o.inputFile = text;
        } else if (a == "--screenshot") {
            if (!value(text)) break;
            o.screenshot = text;
        } else if (a == "--seconds" || a == "--at") {
            if (!value(text)) break;
            if (!ParseNumber(text, number) || number < 0.0) {
                result.error = a + " takes a number of seconds, 0 or more, not " + Quoted(text);
                break;
            }
            if (a == "--seconds") {
                o.seconds = number;
            } else {
                o.screenshotAt = number;
            }
        } else if (a == "--frame-time") {
            if (!value(text)) break;
            // Checked as the float the runtime steps by: 1e-50 or 1e40 would
            // become 0 or infinity there.
            const float seconds = ParseNumber(text, number) ? static_cast<float>(number) : 0.0f;
            // Text that did not parse arrives here as 0 and fails the lower bound, so both
            // mistakes share one message. 0.3333 passes, 0.34 does not.
            if (!(seconds >= MinFrameTime && seconds <= MaxFrameTime)) {
                result.error = fmt::format("--frame-time takes seconds from {} to {:.4f}, not {}", MinFrameTime,
                                           MaxFrameTime, Quoted(text));
                break;
            }
            o.frameTime = seconds;
            // Kept apart from the value, because giving exactly the default must still count as
            // given.
            o.frameTimeSet = true;
        } else {
            result.error = "unknown option " + Quoted(a);
            break;
        }
    }
    return result;
}

}  // namespace Kestrel::App
