// The seam between the drawing state and a device. RenderWorld hands the
// backend one RenderFrame per frame after LateUpdate; the backend draws it
// (or, headless, records it). Backends are chosen by name at start-up.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/RenderFrame.h"

namespace engine {

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual std::string_view Name() const = 0;
    // The frame and everything it points at are valid for this call only;
    // keep copies, not references.
    virtual void Submit(const RenderFrame& frame) = 0;
    // False when nothing would look at a frame: the drawing state then only
    // marks what the cameras see and builds no frame at all.
    virtual bool WantsFrames() const { return true; }
    virtual void Shutdown() {}
};

// "headless" gives the headless twin; "opengl" the OpenGL one when a window
// has made its context current, with the interface font at `fontPath` (empty:
// DejaVu Sans from the system's fonts). Unknown names, and OpenGL without a
// context, are logged and give the headless twin.
std::unique_ptr<RenderBackend> MakeRenderBackend(std::string_view name, const std::string& fontPath = {});

}  // namespace engine
