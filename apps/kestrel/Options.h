// The program's command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Kestrel::App {

struct Options {
    bool headless = false;
    std::optional<std::string> scene;       // a name or a build index
    std::optional<double> seconds;          // stop after this much unscaled time
    float frameTime = 1.0f / 60.0f;         // headless frame length
    bool frameTimeSet = false;              // --frame-time given: windowed runs step by it too
    std::optional<std::string> dataDir;
    std::optional<std::string> inputFile;
    std::optional<std::string> screenshot;  // PNG of the frame at game time screenshotAt
    double screenshotAt = 0.0;
    bool report = false;
    bool help = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the line was understood
};

ParseResult ParseOptions(const std::vector<std::string>& arguments);
std::string Usage();

}  // namespace Kestrel::App
