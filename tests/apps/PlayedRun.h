// Runs the game program inside the test process, headless and reporting,
// with a hook called before every frame: for end-to-end players that read
// the scene and act only through the on-screen controls, as a person would
// (the zombie hunter, the bowman). The spawned runs of GameRun.h cannot take
// such a hook.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "apps/kestrel/Program.h"

namespace Kestrel::Testing {

struct PlayedRun {
    int status = -1;     // the program's exit status
    std::string output;  // what it wrote: the report line

    // The report, or a discarded value when the output is not one JSON line.
    nlohmann::json Report() const { return nlohmann::json::parse(output, nullptr, false); }
};

// A headless run of `seconds` that reports at its end, starting in `scene`
// (none: the game's first), its data kept in `dataDir`.
inline App::Options PlayOptions(std::optional<std::string> scene, double seconds, const std::string& dataDir) {
    App::Options options;
    options.headless = true;
    options.scene = std::move(scene);
    options.seconds = seconds;
    options.report = true;
    options.dataDir = dataDir;
    return options;
}

inline PlayedRun Play(const App::Options& options, const App::BeforeFrame& beforeFrame) {
    PlayedRun run;
    std::ostringstream out;
    run.status = App::Run(options, out, beforeFrame);
    run.output = out.str();
    return run;
}

}  // namespace Kestrel::Testing
