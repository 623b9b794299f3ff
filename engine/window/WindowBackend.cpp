/*
 * Maps a backend name to a new, still unopened window, falling back to the headless one so that
 * callers get an object for any name.
 */
#include "engine/window/WindowBackend.h"

#include "engine/log/Log.h"
#include "engine/window/WindowBackendHeadless.h"
#include "engine/window/sdl/WindowBackendSdl.h"

namespace engine {

std::unique_ptr<WindowBackend> MakeWindowBackend(std::string_view name) {
    if (name == "sdl") return std::make_unique<WindowBackendSdl>();
    if (name != "headless") Log::Warning("Window backend '{}' is not available; running headless", name);
    return std::make_unique<WindowBackendHeadless>();
}

}  // namespace engine
