// One run of the game: set up the runtime from the options, load the first
// scene, run the main loop until asked to stop, and write the report.
#pragma once

#include <iosfwd>

#include "apps/kestrel/Options.h"

namespace Kestrel::App {

// Returns the process exit status.
int Run(const Options& options, std::ostream& out);

}  // namespace Kestrel::App
