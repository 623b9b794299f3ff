#include "engine/ui/CanvasGroup.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) { m_Alpha = Mathf::Clamp01(alpha); }

void CanvasGroup::Awake() { RequireRectTransform(*this); }

CanvasGroup::Effect CanvasGroup::Combine(const Effect& outer) const {
    const Effect base = m_IgnoreParentGroups ? Effect{} : outer;
    return {base.alpha * m_Alpha, base.interactable && m_Interactable, base.blocksRaycasts && m_BlocksRaycasts};
}

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& object) {
    // Groups from the innermost out, then combined from the outermost in.
    std::vector<const CanvasGroup*> groups;
    for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
        const CanvasGroup* group = t->GetGameObject().GetComponent<CanvasGroup>();
        if (!group || !group->IsEnabled()) continue;
        groups.push_back(group);
        if (group->m_IgnoreParentGroups) break;
    }
    Effect effect;
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) effect = (*it)->Combine(effect);
    return effect;
}

}  // namespace engine
