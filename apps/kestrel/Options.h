// The program's command line.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Kestrel::App {

// The range --frame-time accepts, seconds, checked on the float the runtime
// steps by. Longer frames than the upper end would no longer move the game
// clock by their whole length (the engine caps a frame's game time).
inline constexpr float MinFrameTime = 0.0001f;
inline constexpr float MaxFrameTime = 1.0f / 3.0f;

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
// The short reminder printed after a bad command line.
std::string Usage();
// --help: every option in a line, and the scenes by index and name.
std::string Help(const std::vector<std::pair<int, std::string>>& scenes);

}  // namespace Kestrel::App
