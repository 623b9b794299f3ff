// A canvas group: one switch for a whole panel. Its alpha fades everything
// below it; interactable false disables every control below it; blocking
// false makes everything below it transparent to pointers (a fading banner
// over the controls). Groups nest and multiply unless one ignores its parents.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class GameObject;

class CanvasGroup final : public Behaviour {
public:
    CanvasGroup() = default;

    float Alpha() const { return m_Alpha; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    bool IsInteractable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }
    bool BlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_BlocksRaycasts = blocks; }
    bool IgnoresParentGroups() const { return m_IgnoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore);

    // The combined effect of every enabled group on `object` and above it.
    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect EffectOn(const GameObject& object);
    // Adds this group's effect to `outer`, the effect of the groups above it.
    Effect Combine(const Effect& outer) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float m_Alpha = 1.0f;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;
};

}  // namespace engine
