#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

RectPlacement RootPlacement(const RectTransform& root) {
    RectPlacement placement;
    if (const Canvas* canvas = root.GetComponent<Canvas>()) {
        placement.rect = canvas->RootRect();
        placement.frame = canvas->RootFrame();
    } else {
        // A loose tree with no canvas: sized by itself about its pivot.
        const Vector2 size = root.SizeDelta();
        placement.rect = {-root.Pivot().x * size.x, -root.Pivot().y * size.y, size.x, size.y};
    }
    // The root's own Transform places a world-space canvas in the scene; the
    // drawing pass applies it, so it is not applied twice here.
    placement.content = placement.frame;
    return placement;
}

// Turn and scale about the pivot, in the parent's coordinates.
UiFrame PivotFrame(const Transform& transform, Vector2 pivotPoint) {
    const Quaternion rotation = transform.LocalRotation();
    const Vector3 scale = transform.LocalScale();
    const Vector3 ex = rotation * Vector3(1.0f, 0.0f, 0.0f);
    const Vector3 ey = rotation * Vector3(0.0f, 1.0f, 0.0f);
    UiFrame frame;
    frame.axisX = Vector2(ex.x, ex.y) * scale.x;
    frame.axisY = Vector2(ey.x, ey.y) * scale.y;
    frame.origin = pivotPoint - frame.axisX * pivotPoint.x - frame.axisY * pivotPoint.y;
    return frame;
}

bool IsIdentityPose(const Transform& transform) {
    return transform.LocalRotation() == Quaternion::Identity() && transform.LocalScale() == Vector3::One();
}

}  // namespace

void RectTransform::Stretch(Vector2 offsetMin, Vector2 offsetMax) {
    Set(m_AnchorMin, {0.0f, 0.0f});
    Set(m_AnchorMax, {1.0f, 1.0f});
    // offsetMin is the inset of the min corner, offsetMax that of the max corner.
    Set(m_SizeDelta, {-(offsetMin.x + offsetMax.x), -(offsetMin.y + offsetMax.y)});
    // The pivot's reference point is its share of the parent; the insets
    // move the pivot by its share of each side.
    Set(m_AnchoredPosition, {offsetMin.x * (1.0f - m_Pivot.x) - offsetMax.x * m_Pivot.x,
                             offsetMin.y * (1.0f - m_Pivot.y) - offsetMax.y * m_Pivot.y});
}

void RectTransform::Place(Vector2 anchor, Vector2 anchoredPosition, Vector2 size) {
    Set(m_AnchorMin, anchor);
    Set(m_AnchorMax, anchor);
    Set(m_AnchoredPosition, anchoredPosition);
    Set(m_SizeDelta, size);
}

void RectTransform::WillChange() {
    if (auto* ui = GetGameObject().GetRuntime().FindModule<UiSystem>()) ui->RectWillChange(*this);
}

void RectTransform::OnLocalPoseChanged() {
    const Transform& transform = GetTransform();
    if (SameBits(transform.LocalRotation(), m_SeenRotation) && SameBits(transform.LocalScale(), m_SeenScale)) return;
    m_SeenRotation = transform.LocalRotation();
    m_SeenScale = transform.LocalScale();
    MarkUiDirty(*this, UiDirty::Placement);
}

void RectTransform::Awake() {
    m_SeenRotation = GetTransform().LocalRotation();
    m_SeenScale = GetTransform().LocalScale();
    GetTransform().SetPoseListener(this);
}

// Shown or hidden (by itself or with its object), the element changes what
// its canvas draws, and the group that places it among its siblings.
void RectTransform::ShownOrHidden() {
    MarkUiDirty(*this, UiDirty::Structure | UiDirty::Layout);
    if (Transform* parent = GetTransform().Parent()) MarkUiDirty(parent->GetGameObject(), UiDirty::Layout);
}

void RectTransform::OnEnable() { ShownOrHidden(); }

void RectTransform::OnDisable() { ShownOrHidden(); }

void RectTransform::OnDestroy() {
    if (GetTransform().PoseListener() == this) GetTransform().SetPoseListener(nullptr);
}

float RectTransform::Rotation() const { return GetTransform().LocalEulerAngles().z; }

void RectTransform::SetRotation(float degrees) { GetTransform().SetLocalEulerAngles({0.0f, 0.0f, degrees}); }

RectTransform* RectTransform::ParentRect() const {
    for (Transform* t = GetTransform().Parent(); t != nullptr; t = t->Parent()) {
        if (auto* rect = t->GetGameObject().GetComponent<RectTransform>()) return rect;
    }
    return nullptr;
}

Canvas* RectTransform::GetCanvas() const { return GetComponentInParent<Canvas>(true); }

RectPlacement RectTransform::PlaceChild(const RectPlacement& parent, const RectTransform& child) {
    const Rect& p = parent.rect;
    const Vector2 anchorMin{p.x + child.m_AnchorMin.x * p.width, p.y + child.m_AnchorMin.y * p.height};
    const Vector2 anchorMax{p.x + child.m_AnchorMax.x * p.width, p.y + child.m_AnchorMax.y * p.height};
    const Vector2 size = (anchorMax - anchorMin) + child.m_SizeDelta;
    const Vector2 reference{anchorMin.x + (anchorMax.x - anchorMin.x) * child.m_Pivot.x,
                            anchorMin.y + (anchorMax.y - anchorMin.y) * child.m_Pivot.y};
    const Vector2 pivotPoint = reference + child.m_AnchoredPosition;

    RectPlacement placement;
    placement.rect = {pivotPoint.x - size.x * child.m_Pivot.x, pivotPoint.y - size.y * child.m_Pivot.y, size.x, size.y};
    placement.frame = parent.content;
    const Transform& transform = child.GetTransform();
    placement.content = IsIdentityPose(transform)
                            ? placement.frame
                            : UiFrame::Compose(placement.frame, PivotFrame(transform, pivotPoint));
    return placement;
}

RectPlacement RectTransform::Placement() const {
    // From the top-most rectangle down, without a list of the chain: the
    // UiSystem asks for every canvas's root each frame.
    const RectTransform* parent = ParentRect();
    return parent ? PlaceChild(parent->Placement(), *this) : RootPlacement(*this);
}

std::array<Vector2, 4> RectTransform::CornersOf(const RectPlacement& placement) {
    const Rect& r = placement.rect;
    return {placement.content.Apply({r.x, r.y}), placement.content.Apply({r.x, r.y + r.height}),
            placement.content.Apply({r.x + r.width, r.y + r.height}), placement.content.Apply({r.x + r.width, r.y})};
}

Rect RectTransform::BoundsOf(const std::array<Vector2, 4>& corners) {
    Vector2 min = corners[0];
    Vector2 max = corners[0];
    for (const Vector2& c : corners) {
        min = {std::min(min.x, c.x), std::min(min.y, c.y)};
        max = {std::max(max.x, c.x), std::max(max.y, c.y)};
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

bool RectTransform::Contains(const RectPlacement& placement, Vector2 screenPoint) {
    if (!placement.content.IsInvertible()) return false;
    const Vector2 local = placement.content.InverseApply(screenPoint);
    const Rect& r = placement.rect;
    // Both edges inclusive: a point on the shared edge of two touching
    // controls goes to the one on top.
    return local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y && local.y <= r.y + r.height;
}

std::array<Vector2, 4> RectTransform::ScreenCorners() const { return CornersOf(Placement()); }

Rect RectTransform::ScreenRect() const { return BoundsOf(ScreenCorners()); }

Vector2 RectTransform::ScreenCenter() const {
    const RectPlacement placement = Placement();
    return placement.content.Apply(placement.rect.Center());
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const { return Contains(Placement(), screenPoint); }

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) const { return Placement().content.InverseApply(screenPoint); }

Vector2 RectTransform::ScreenDeltaToLocal(Vector2 screenDelta) const {
    return Placement().content.InverseApplyVector(screenDelta);
}

void RequireRectTransform(Component& component) {
    GameObject& object = component.GetGameObject();
    if (!object.GetComponent<RectTransform>()) object.AddComponent<RectTransform>();
}

}  // namespace engine
