/*
 * Turns the preferred size of an enabled layout group on the same object into a size delta for its
 * rectangle, axis by axis.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Awake() { RequireRectTransform(*this); }

void ContentSizeFitter::Apply() {
    RectTransform* rect = GetComponent<RectTransform>();
    const LayoutGroup* group = GetComponent<LayoutGroup>();
    if (!rect) return;
    if (!group || !group->IsEnabled()) {
        // Nothing clears the flag, so a component warns once however often layout runs.
        if (!m_Warned) Log::Warning("ContentSizeFitter on '{}' has no enabled layout group to fit", Name());
        m_Warned = true;
        return;
    }
    const Vector2 preferred = group->PreferredSize();
    // The size is the anchors' span of the parent plus the size delta.
    const RectTransform* parent = rect->ParentRect();
    const Vector2 parentSize = parent ? parent->Size() : Vector2{};
    const Vector2 span{(rect->AnchorMax().x - rect->AnchorMin().x) * parentSize.x,
                       (rect->AnchorMax().y - rect->AnchorMin().y) * parentSize.y};
    Vector2 delta = rect->SizeDelta();
    // The delta is what the anchors don't cover: preferred 300 with anchors spanning a 400 wide
    // parent gives -100. An unconstrained axis keeps its delta.
    if (m_Horizontal == Fit::PreferredSize) delta.x = preferred.x - span.x;
    if (m_Vertical == Fit::PreferredSize) delta.y = preferred.y - span.y;
    rect->SetSizeDelta(delta);
}

}  // namespace engine
