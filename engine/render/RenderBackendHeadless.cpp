/*
 * Counts each submitted frame and keeps a copy of the latest.
 */
#include "engine/render/RenderBackendHeadless.h"

namespace engine {

void RenderBackendHeadless::Submit(const RenderFrame& frame) {
    ++m_FramesSubmitted;
    m_LastFrame = frame;
}

}  // namespace engine
