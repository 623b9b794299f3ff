// The rectangle of an interface element, laid out against its parent's.
//
// Anchors (0..1 of the parent's rectangle) give the reference points; the
// size delta is what the rectangle adds to the span between them; the
// anchored position places the pivot relative to the anchors' reference
// point. The root is the canvas: the whole screen for an overlay canvas (in
// canvas units, see Canvas::ScaleFactor), its own size for a world-space one.
//
// Rotation and scale are those of the object's Transform (so tweens on the
// Transform animate interface elements too), applied about the pivot; a
// positive rotation turns counter-clockwise on screen. The Transform's
// position is not used. Screen coordinates have their origin at the bottom
// left with +Y up; for a world-space canvas they are the canvas's own units.
#pragma once

#include <array>

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/ui/UiDirty.h"
#include "engine/ui/UiFrame.h"

namespace engine {

class Canvas;

// Where an element sits: its rectangle in its parent's coordinates, the frame
// taking those coordinates to the screen, and the frame its own content and
// children use (the first one turned and scaled about the pivot).
struct RectPlacement {
    Rect rect;
    UiFrame frame;
    UiFrame content;
};

class RectTransform final : public Component, public IPoseListener {
public:
    RectTransform() = default;

    Vector2 AnchorMin() const { return m_AnchorMin; }
    Vector2 AnchorMax() const { return m_AnchorMax; }
    void SetAnchorMin(Vector2 anchor) { Set(m_AnchorMin, anchor); }
    void SetAnchorMax(Vector2 anchor) { Set(m_AnchorMax, anchor); }
    void SetAnchors(Vector2 min, Vector2 max) {
        Set(m_AnchorMin, min);
        Set(m_AnchorMax, max);
    }
    Vector2 Pivot() const { return m_Pivot; }
    void SetPivot(Vector2 pivot) { Set(m_Pivot, pivot); }
    Vector2 AnchoredPosition() const { return m_AnchoredPosition; }
    void SetAnchoredPosition(Vector2 position) { Set(m_AnchoredPosition, position); }
    Vector2 SizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vector2 size) { Set(m_SizeDelta, size); }

    // Stretches over the parent with the given insets (left, bottom) and (right, top).
    void Stretch(Vector2 offsetMin = {0.0f, 0.0f}, Vector2 offsetMax = {0.0f, 0.0f});
    // Anchored at one point of the parent with a fixed size.
    void Place(Vector2 anchor, Vector2 anchoredPosition, Vector2 size);

    // Degrees, counter-clockwise; stored on the Transform.
    float Rotation() const;
    void SetRotation(float degrees);

    // The nearest ancestor (not this object) with a rect transform.
    RectTransform* ParentRect() const;
    // The canvas this element is drawn by: the nearest canvas on this object or above.
    Canvas* GetCanvas() const;

    RectPlacement Placement() const;
    // The placement of `child` inside a parent placed at `parent`.
    static RectPlacement PlaceChild(const RectPlacement& parent, const RectTransform& child);

    // In the parent's coordinates, before rotation and scale.
    Rect LocalRect() const { return Placement().rect; }
    Vector2 Size() const { return LocalRect().Size(); }

    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector2, 4> ScreenCorners() const;
    // The axis-aligned bounds of the corners.
    Rect ScreenRect() const;
    Vector2 ScreenCenter() const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    // A screen point in LocalRect's coordinates (unrotated).
    Vector2 ScreenToLocal(Vector2 screenPoint) const;
    Vector2 ScreenDeltaToLocal(Vector2 screenDelta) const;

    static std::array<Vector2, 4> CornersOf(const RectPlacement& placement);
    static Rect BoundsOf(const std::array<Vector2, 4>& corners);
    static bool Contains(const RectPlacement& placement, Vector2 screenPoint);

    // The Transform's turn or scale was set.
    void OnLocalPoseChanged() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class UiSystem;

    void Set(Vector2& field, Vector2 value) {
        if (!SameBits(field, value)) WillChange();
        field = value;
    }
    // Before a field takes a different value: the UiSystem marks the element
    // (or, while it lays out, notes the value it had).
    void WillChange();
    void ShownOrHidden();

    Vector2 m_AnchorMin{0.5f, 0.5f};
    Vector2 m_AnchorMax{0.5f, 0.5f};
    Vector2 m_Pivot{0.5f, 0.5f};
    Vector2 m_AnchoredPosition{0.0f, 0.0f};
    Vector2 m_SizeDelta{100.0f, 100.0f};

    // The UiSystem's book-keeping: what of this element waits to be drawn
    // again, whether it waits for layout or is noted by the layout running,
    // and where its record sits in its canvas's list (valid while the list
    // made with that stamp is kept).
    std::uint8_t m_QueuedDirt = 0;
    bool m_LayoutQueued = false;
    bool m_LayoutRoot = false;
    bool m_PassNoted = false;
    std::uint64_t m_DrawStamp = 0;
    std::uint32_t m_DrawIndex = 0;
    // The Transform's turn and scale when last drawn: poses set again to the
    // same values (an animator holding a pose) are no change.
    Quaternion m_SeenRotation;
    Vector3 m_SeenScale = Vector3::One();
};

// Interface components cannot be placed without a rect transform: each adds
// one when it wakes, the way a scene editor would when the component is added.
void RequireRectTransform(Component& component);

}  // namespace engine
