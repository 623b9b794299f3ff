// The OpenGL 3.3 drawing backend. Submit keeps a copy of the frame; Draw then
// paints it into the current context's framebuffer: each camera in depth
// order (clear, opaque meshes lit by the frame's lights, then everything
// blended - transparent meshes, particles, trails, lines and world-space
// canvases - from back to front), then the overlay canvases and overlays of
// the interface on top. The window calls Draw once a frame, after every
// module has drawn, so the interface lists are that frame's.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlResourceCache.h"
#include "engine/render/gl/GlSpriteBatch.h"
#include "engine/render/gl/GlTextCache.h"

namespace engine {

class UiSystem;

class RenderBackendOpenGL final : public RenderBackend {
public:
    // Lights a surface takes at once; the rest are left out, farthest first.
    static constexpr int MaxLights = 8;

    struct Stats {
        int drawCalls = 0;
        int triangles = 0;
        double drawSeconds = 0.0;  // CPU time spent in Draw
    };

    RenderBackendOpenGL();
    ~RenderBackendOpenGL() override;

    // Needs a current OpenGL 3.3 context; false (logged) when the driver
    // lacks an entry point or a shader fails to build.
    bool Initialize(const std::string& fontPath = {});
    bool IsInitialized() const { return m_Initialized; }

    std::string_view Name() const override { return "opengl"; }
    void Submit(const RenderFrame& frame) override;
    void Shutdown() override;

    // Paints the kept frame and the interface of `ui` (may be null) into a
    // framebuffer of `width` x `height` pixels.
    void Draw(const UiSystem* ui, int width, int height);
    // The framebuffer's pixels, RGBA8, bottom row first.
    std::vector<std::uint8_t> ReadPixels(int width, int height) const;

    long long FramesSubmitted() const { return m_FramesSubmitted; }
    const RenderFrame& LastFrame() const { return m_Frame; }
    const Stats& LastStats() const { return m_Stats; }
    const gl::GlResourceCache& Resources() const { return m_Resources; }
    const gl::GlTextCache& TextCache() const { return m_Text; }

private:
    struct Blended;
    struct Surface;

    void DrawCamera(int index, const UiSystem* ui, float scaleX, float scaleY);
    void SetLights(const CameraView& camera);
    void DrawSurface(const Surface& surface);
    void CollectBlended(int index, const UiSystem* ui, std::vector<Blended>& out);

    bool m_Initialized = false;
    RenderFrame m_Frame;
    long long m_FramesSubmitted = 0;
    Stats m_Stats;
    gl::GlProgram m_Lit;
    gl::GlSpriteBatch m_Sprites;
    gl::GlResourceCache m_Resources;
    gl::GlTextCache m_Text;
    std::shared_ptr<Texture> m_ParticleTexture;
    std::shared_ptr<Material> m_DefaultMaterial;
};

}  // namespace engine
