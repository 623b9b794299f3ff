// Draws interface canvases: their images and texts in painter's order, an
// overlay canvas in screen pixels over everything, a world-space canvas in
// the 3D view of a camera (its units placed by the canvas's world matrix),
// and the overlay textures last of all.
#pragma once

#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/ui/UiDrawList.h"

namespace engine::gl {

class GlSpriteBatch;
class GlResourceCache;
class GlTextCache;

class GlUiPass {
public:
    // Text on a world-space canvas is drawn at this many raster pixels per
    // line and scaled down to its size in canvas units.
    static constexpr int WorldTextPixels = 48;

    GlUiPass(GlSpriteBatch& batch, GlResourceCache& resources, GlTextCache& text)
        : m_Batch(batch), m_Resources(resources), m_Text(text) {}

    // `toClip` takes the canvas's units (screen pixels for an overlay canvas)
    // to clip space.
    void DrawCanvas(const UiCanvasDraw& canvas, const Matrix4x4& toClip);
    void DrawOverlays(const std::vector<UiOverlay>& overlays, const Matrix4x4& screenToClip);

private:
    void DrawImage(const UiDrawItem& item);
    void DrawText(const UiDrawItem& item, bool worldSpace);

    GlSpriteBatch& m_Batch;
    GlResourceCache& m_Resources;
    GlTextCache& m_Text;
};

}  // namespace engine::gl
