#include "progress/LowMemoryResolution.h"

#include "engine/app/Application.h"
#include "engine/log/Log.h"

namespace Kestrel {

void LowMemoryResolution::Start() {
    engine::ApplicationState& app = engine::Application::State();
    const bool lower = app.systemMemoryMB <= LowMemoryMb;
    if (lower) {
        // The engine has no resolution call (nor a full-screen flag); the
        // screen size it reports is the size everything lays out against.
        app.screenWidth = LowWidth;
        app.screenHeight = LowHeight;
    }
    engine::Log::Info("{} {}x{}", lower ? LoweredLogPrefix : KeptLogPrefix, app.screenWidth, app.screenHeight);
}

}  // namespace Kestrel
