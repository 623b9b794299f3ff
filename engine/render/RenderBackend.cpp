/*
 * Turns a backend name into a backend object. Each path that cannot give OpenGL ends in the
 * headless backend, so the caller gets an object whatever the name.
 */
#include "engine/render/RenderBackend.h"

#include "engine/log/Log.h"
#include "engine/render/RenderBackendHeadless.h"
#include "engine/render/gl/RenderBackendOpenGL.h"

#include <SDL.h>

namespace engine {

std::unique_ptr<RenderBackend> MakeRenderBackend(std::string_view name, const std::string& fontPath) {
    if (name == "opengl") {
        // The window makes the context; without one there is nothing to draw into.
        if (SDL_GL_GetCurrentContext()) {
            auto gl = std::make_unique<RenderBackendOpenGL>();
            // When Initialize fails, the half-made backend is destroyed at the end of this block
            // and control reaches the warning below.
            if (gl->Initialize(fontPath)) return gl;
        } else {
            Log::Warning("Render backend 'opengl' needs an open window; drawing headless");
            return std::make_unique<RenderBackendHeadless>();
        }
        Log::Warning("OpenGL drawing is not available; drawing headless");
    } else if (name != "headless") {
        Log::Warning("Render backend '{}' is not available; drawing headless", name);
    }
    return std::make_unique<RenderBackendHeadless>();
}

}  // namespace engine
