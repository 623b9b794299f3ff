// A canvas: the root of an interface tree. An overlay canvas covers the screen
// and is drawn over the 3D view in sort order; a world-space canvas is a flat
// panel placed by its Transform in the scene (health bars, signs) and drawn by
// the 3D pass. Canvases register with the UiSystem while enabled.
//
// Canvas units: an overlay canvas is the screen divided by its scale factor,
// so content authored for a reference resolution keeps its proportions on any
// phone. Pointers reach overlay canvases only (a world-space one would need a
// camera ray).
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/ui/UiFrame.h"

namespace engine {

class RectTransform;

enum class CanvasRenderMode { ScreenOverlay, WorldSpace };

class Canvas final : public Behaviour {
public:
    Canvas() = default;
    explicit Canvas(CanvasRenderMode mode, int sortOrder = 0) : m_Mode(mode), m_SortOrder(sortOrder) {}

    CanvasRenderMode RenderMode() const { return m_Mode; }
    void SetRenderMode(CanvasRenderMode mode);
    // Higher draws later, on top; equal orders draw in the order they were enabled.
    int SortOrder() const { return m_SortOrder; }
    void SetSortOrder(int order) { m_SortOrder = order; }

    // Screen pixels per canvas unit. A reference resolution, when set, wins over
    // the fixed factor: the scale then follows the screen width (match 0), the
    // height (match 1) or a blend between them in log space.
    float ScaleFactor() const;
    void SetScaleFactor(float scale);
    void SetReferenceResolution(Vector2 resolution, float matchWidthOrHeight = 0.5f);
    void ClearReferenceResolution() { m_Reference = {0.0f, 0.0f}; }

    // The root rectangle in canvas units and the frame taking it to the screen
    // (for a world-space canvas: to its own units, identity).
    Rect RootRect() const;
    UiFrame RootFrame() const;

    RectTransform* GetRectTransform() const;
    // Registration order, used to break sort-order ties.
    std::uint64_t Serial() const { return m_Serial; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiSystem;
    CanvasRenderMode m_Mode = CanvasRenderMode::ScreenOverlay;
    int m_SortOrder = 0;
    float m_ScaleFactor = 1.0f;
    Vector2 m_Reference{0.0f, 0.0f};
    float m_Match = 0.5f;
    std::uint64_t m_Serial = 0;
    bool m_Registered = false;
    // Something this canvas draws was shown, hidden, added, removed or
    // reordered: its list is made again from scratch.
    bool m_DrawStale = true;
};

}  // namespace engine
