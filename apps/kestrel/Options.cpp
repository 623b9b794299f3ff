#include "apps/kestrel/Options.h"

#include <charconv>
#include <cmath>

namespace Kestrel::App {
namespace {

bool ParseNumber(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

}  // namespace

std::string Usage() {
    return "usage: kestrel [--headless] [--scene NAME|INDEX] [--seconds S] [--frame-time S]\n"
           "               [--data-dir DIR] [--input FILE] [--report]\n"
           "               [--screenshot FILE [--at S]]\n";
}

ParseResult ParseOptions(const std::vector<std::string>& arguments) {
    ParseResult result;
    Options& o = result.options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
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
            o.dataDir = text;
        } else if (a == "--input") {
            if (!value(text)) break;
            o.inputFile = text;
        } else if (a == "--screenshot") {
            if (!value(text)) break;
            o.screenshot = text;
        } else if (a == "--seconds" || a == "--frame-time" || a == "--at") {
            if (!value(text)) break;
            if (!ParseNumber(text, number) || number < 0.0 || (a == "--frame-time" && number <= 0.0)) {
                result.error = a + " takes a positive number, not '" + text + "'";
                break;
            }
            if (a == "--seconds") {
                o.seconds = number;
            } else if (a == "--at") {
                o.screenshotAt = number;
            } else {
                o.frameTime = static_cast<float>(number);
                o.frameTimeSet = true;
            }
        } else {
            result.error = "unknown option '" + a + "'";
            break;
        }
    }
    return result;
}

}  // namespace Kestrel::App
