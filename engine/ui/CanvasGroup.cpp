/*
 * Works out how nested groups fade and disable what lies below them, and marks the interface dirty
 * when a change affects drawing.
 */
#include "engine/ui/CanvasGroup.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDirty.h"

namespace engine {

// Only the alpha is drawn: interactable and blocking are read afresh by
// every pointer and control.
void CanvasGroup::SetAlpha(float alpha) {
    const float clamped = Mathf::Clamp01(alpha);
    // Compared after clamping, so 1.5 set on a group already at 1 marks nothing.
    if (SameBits(clamped, m_Alpha)) return;
    m_Alpha = clamped;
    MarkUiDirty(*this, UiDirty::Placement);
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
    if (ignore == m_IgnoreParentGroups) return;
    m_IgnoreParentGroups = ignore;
    MarkUiDirty(*this, UiDirty::Placement);
}

void CanvasGroup::Awake() { RequireRectTransform(*this); }

void CanvasGroup::OnEnable() { MarkUiDirty(*this, UiDirty::Placement); }

void CanvasGroup::OnDisable() { MarkUiDirty(*this, UiDirty::Placement); }

CanvasGroup::Effect CanvasGroup::Combine(const Effect& outer) const {
    const Effect base = m_IgnoreParentGroups ? Effect{} : outer;
    return {base.alpha * m_Alpha, base.interactable && m_Interactable, base.blocksRaycasts && m_BlocksRaycasts};
}

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& object) {
    // Groups from the innermost out, then combined from the outermost in.
    std::vector<const CanvasGroup*> groups;
    for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
        const CanvasGroup* group = t->GetGameObject().GetComponent<CanvasGroup>();
        // A disabled group is passed over before its ignore flag is read, so it can't cut off the
        // groups above it.
        if (!group || !group->IsEnabled()) continue;
        groups.push_back(group);
        // Combine would drop the groups further out anyway, so the walk can end here.
        if (group->m_IgnoreParentGroups) break;
    }
    Effect effect;
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) effect = (*it)->Combine(effect);
    return effect;
}

}  // namespace engine
