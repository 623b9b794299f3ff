// One walk over a canvas's tree in painter's order, shared by the pointer
// raycast and the draw lists so both see the same placement, groups and masks.
#pragma once

#include <functional>
#include <optional>

#include "engine/math/Rect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas;
class GameObject;

struct UiWalkNode {
    GameObject& object;
    const RectPlacement& placement;
    CanvasGroup::Effect effect;
    // From the masks above (not the node's own).
    std::optional<Rect> clip;
};

// Visits the canvas's object and every active descendant, parents before
// children, earlier siblings before later ones. A descendant with its own
// enabled canvas is left to that canvas.
void WalkCanvas(const Canvas& canvas, const std::function<void(const UiWalkNode&)>& visit);

std::optional<Rect> IntersectClip(const std::optional<Rect>& clip, const Rect& rect);

}  // namespace engine
