/*
 * Walks a canvas's tree depth first, handing each node to a callback before its children.
 * WalkCanvas supplies the root's placement and group effect, then Visit recurses, deriving each
 * child's placement, effect and clip from its parent's. Nothing is kept between walks.
 */
#include "engine/ui/UiWalk.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"

namespace engine {
namespace {

void Visit(GameObject& object, const RectPlacement& placement, CanvasGroup::Effect effect,
           const std::optional<Rect>& clip, const std::function<void(const UiWalkNode&)>& visit) {
    // The node refers to a placement that, below the root, lives on the parent call's stack, so a
    // callback must copy it to keep it.
    visit(UiWalkNode{object, placement, effect, clip});

    std::optional<Rect> childClip = clip;
    if (const RectMask* mask = object.GetComponent<RectMask>(); mask && mask->IsEnabled()) {
        // A mask narrows only what lies beneath it; its own node was already visited with the
        // outer clip.
        childClip = IntersectClip(clip, RectTransform::BoundsOf(RectTransform::CornersOf(placement)));
    }
    for (Transform* childTransform : object.GetTransform().Children()) {
        GameObject& child = childTransform->GetGameObject();
        if (!child.ActiveInHierarchy()) continue;
        if (const Canvas* nested = child.GetComponent<Canvas>(); nested && nested->IsEnabled()) continue;
        const RectTransform* rect = child.GetComponent<RectTransform>();
        // A child without a rect transform takes its parent's placement unchanged, so descendants
        // further down still have one to be placed from.
        const RectPlacement childPlacement = rect ? RectTransform::PlaceChild(placement, *rect) : placement;
        const CanvasGroup* group = child.GetComponent<CanvasGroup>();
        const CanvasGroup::Effect childEffect = group && group->IsEnabled() ? group->Combine(effect) : effect;
        Visit(child, childPlacement, childEffect, childClip, visit);
    }
}

}  // namespace

std::optional<Rect> IntersectClip(const std::optional<Rect>& clip, const Rect& rect) {
    // No clip means unbounded, which differs from an empty rectangle.
    if (!clip) return rect;
    const float minX = std::max(clip->x, rect.x);
    const float minY = std::max(clip->y, rect.y);
    const float maxX = std::min(clip->x + clip->width, rect.x + rect.width);
    const float maxY = std::min(clip->y + clip->height, rect.y + rect.height);
    // Disjoint areas give zero size, not no clip: x spans 0 to 10 and 20 to 30 give minX 20, maxX
    // 10 and width 0, so deeper nodes stay fully clipped.
    return Rect{minX, minY, std::max(0.0f, maxX - minX), std::max(0.0f, maxY - minY)};
}

void WalkCanvas(const Canvas& canvas, const std::function<void(const UiWalkNode&)>& visit) {
    const RectTransform* root = canvas.GetRectTransform();
    if (!root) return;
    GameObject& object = canvas.GetGameObject();
    if (!object.ActiveInHierarchy()) return;
    Visit(object, root->Placement(), CanvasGroup::EffectOn(object), std::nullopt, visit);
}

}  // namespace engine
