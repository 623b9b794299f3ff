// One run of the game: set up the runtime from the options, load the first
// scene, run the main loop until asked to stop, and write the report.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "apps/kestrel/Options.h"

namespace engine {
class Runtime;
class SceneManager;
}

namespace Kestrel::App {

// Returns the process exit status: 0, 1 when the run could not do what was
// asked of it (a screenshot not written), 2 when it could not start.
int Run(const Options& options, std::ostream& out);

// Called before every frame of the main loop. Tests that play the game the
// way a person would (look, press the on-screen controls) use it to read the
// scene and feed the input; the program itself passes none.
using BeforeFrame = std::function<void(engine::Runtime& runtime)>;
int Run(const Options& options, std::ostream& out, const BeforeFrame& beforeFrame);

// The registered scenes by build index, and the game's own.
std::vector<std::pair<int, std::string>> SceneList(const engine::SceneManager& scenes);
std::vector<std::pair<int, std::string>> GameScenes();

}  // namespace Kestrel::App
