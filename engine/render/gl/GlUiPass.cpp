/*
 * Walks the items of a canvas in list order and hands their triangles to the shared sprite batch,
 * with textures from the resource cache for images and from the text cache for text. The order of
 * the list is the order of painting, so items are not regrouped by texture. Each public call sets
 * its own matrix and flushes at its end; blend, depth and culling state come from the caller.
 */
#include "engine/render/gl/GlUiPass.h"

#include <cmath>

#include "engine/render/gl/GlResourceCache.h"
#include "engine/render/gl/GlSpriteBatch.h"
#include "engine/render/gl/GlTextCache.h"
#include "engine/render/gl/UiGeometry.h"

namespace engine::gl {

void GlUiPass::DrawCanvas(const UiCanvasDraw& canvas, const Matrix4x4& toClip) {
    m_Batch.Begin(toClip);
    for (const UiDrawItem& item : canvas.items) {
        // Skipped before any cache is asked, so an invisible text makes no raster and does not
        // keep an old one alive.
        if (item.color.a <= 0.0f) continue;
        if (item.kind == UiDrawItem::Kind::Image) {
            DrawImage(item);
        } else {
            DrawText(item, canvas.worldSpace);
        }
    }
    m_Batch.Flush();
}

void GlUiPass::DrawImage(const UiDrawItem& item) {
    // No sprite gives the white texture, so the item draws as a plain rectangle in its colour.
    const unsigned texture = m_Resources.TextureFor(item.sprite ? item.sprite->GetTexture() : nullptr);
    m_Batch.Add(ImageTriangles(item), texture);
}

void GlUiPass::DrawText(const UiDrawItem& item, bool worldSpace) {
    if (item.text.empty() || item.fontSize <= 0.0f) return;
    // Corners 0 and 3 are the ends of one horizontal edge; its length is the box width even when
    // the box is rotated.
    const float boxWidth = (item.corners[3] - item.corners[0]).Magnitude();
    // Overlay text rasters at its own size in pixels; world-space text at a
    // fixed raster size, scaled to its units.
    const int pixelSize = worldSpace ? WorldTextPixels : static_cast<int>(std::lround(item.fontSize));
    const float unitsPerPixel = worldSpace ? item.fontSize / static_cast<float>(WorldTextPixels) : 1.0f;
    // The width goes to raster pixels. In world space a font size of 24 gives 24 / 48 = 0.5 units
    // per pixel, so a box 100 units wide wraps at 200 pixels.
    const int wrapWidth = static_cast<int>(boxWidth / unitsPerPixel);
    const GlTextCache::Raster* raster = m_Text.Get(item.text, pixelSize, wrapWidth, item.alignment);
    if (!raster) return;
    const Vector2 size{static_cast<float>(raster->width) * unitsPerPixel, static_cast<float>(raster->height) * unitsPerPixel};
    m_Batch.Add(TextTriangles(PlaceText(item.corners, size, item.alignment), item.color, item.clip), raster->texture);
}

void GlUiPass::DrawOverlays(const std::vector<UiOverlay>& overlays, const Matrix4x4& screenToClip) {
    m_Batch.Begin(screenToClip);
    for (const UiOverlay& overlay : overlays) {
        UiDrawItem item;
        const Rect& r = overlay.screenRect;
        // The corners run round the rectangle from (x, y), the order DrawText relies on too.
        item.corners = {Vector2{r.x, r.y}, Vector2{r.x, r.y + r.height}, Vector2{r.x + r.width, r.y + r.height},
                        Vector2{r.x + r.width, r.y}};
        item.color = overlay.color;
        m_Batch.Add(ImageTriangles(item), m_Resources.TextureFor(overlay.texture));
    }
    m_Batch.Flush();
}

}  // namespace engine::gl
