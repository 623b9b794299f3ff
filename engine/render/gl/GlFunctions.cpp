#include "engine/render/gl/GlFunctions.h"

#include <SDL.h>

#include <cstring>

#include "engine/log/Log.h"

namespace engine::gl {

#define KESTREL_GL_DEFINE(name) decltype(&::gl##name) name = nullptr;
KESTREL_GL_FUNCTIONS(KESTREL_GL_DEFINE)
#undef KESTREL_GL_DEFINE

namespace {

template <typename Function>
bool Resolve(Function& out, const char* name) {
    void* address = SDL_GL_GetProcAddress(name);
    // A data pointer cannot be cast to a function pointer portably; copying the bits can.
    static_assert(sizeof(address) == sizeof(out));
    std::memcpy(&out, &address, sizeof(out));
    if (!address) Log::Error("OpenGL: the driver has no {}", name);
    return address != nullptr;
}

}  // namespace

bool LoadFunctions() {
    bool ok = true;
#define KESTREL_GL_RESOLVE(name) ok = Resolve(name, "gl" #name) && ok;
    KESTREL_GL_FUNCTIONS(KESTREL_GL_RESOLVE)
#undef KESTREL_GL_RESOLVE
    return ok;
}

}  // namespace engine::gl
