// The headless drawing backend: draws nothing, keeps the last frame and a
// count of frames, so tests and scripted runs can see what would be drawn.
// A run that never looks (the headless game) turns the keeping off, and then
// no frame is built for it at all.
#pragma once

#include "engine/render/RenderBackend.h"

namespace engine {

class RenderBackendHeadless final : public RenderBackend {
public:
    std::string_view Name() const override { return "headless"; }
    void Submit(const RenderFrame& frame) override;
    bool WantsFrames() const override { return m_Keeping; }
    void SetKeepsFrames(bool keeps) { m_Keeping = keeps; }

    long long FramesSubmitted() const { return m_FramesSubmitted; }
    const RenderFrame& LastFrame() const { return m_LastFrame; }

private:
    long long m_FramesSubmitted = 0;
    bool m_Keeping = true;
    RenderFrame m_LastFrame;
};

}  // namespace engine
