#include "engine/render/RenderBackend.h"

#include "engine/log/Log.h"
#include "engine/render/RenderBackendHeadless.h"

namespace engine {

std::unique_ptr<RenderBackend> MakeRenderBackend(std::string_view name) {
    if (name != "headless") {
        Log::Warning("Render backend '{}' is not available; drawing headless", name);
    }
    return std::make_unique<RenderBackendHeadless>();
}

}  // namespace engine
