// How much memory this machine has, read from the system, for the settings
// that scale with it (the frame-rate cap, the resolution on small devices).
// ApplicationState::systemMemoryMB keeps a default until a program sets it
// from here, so tests see the same figure on every machine.
#pragma once

#include <optional>

namespace engine {

// Physical memory in whole megabytes (MiB); none when the system does not say.
std::optional<int> ReadSystemMemoryMB();

}  // namespace engine
