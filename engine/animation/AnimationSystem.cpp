/*
 * Keeps a list of handles to the registered animators and ticks the live ones once per
 * OnAfterUpdate. Handles whose animator is gone are skipped when walking and purged on the next
 * Add or Remove.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"
#include "engine/core/Runtime.h"

namespace engine {

void AnimationSystem::Add(Animator& animator) {
    // Dropping an existing entry first means an animator added twice is still ticked once per
    // frame.
    std::erase_if(m_Animators, [&](const Handle<Animator>& h) { return !h || h.Get() == &animator; });
    m_Animators.emplace_back(&animator);
}

void AnimationSystem::Remove(Animator& animator) {
    std::erase_if(m_Animators, [&](const Handle<Animator>& h) { return !h || h.Get() == &animator; });
}

std::vector<Animator*> AnimationSystem::Animators() const {
    std::vector<Animator*> live;
    for (const auto& h : m_Animators) {
        if (Animator* animator = h.Get()) live.push_back(animator);
    }
    return live;
}

void AnimationSystem::OnAfterUpdate() {
    const Clock& clock = m_Runtime.GetClock();
    // A copy: an event may enable or disable animators mid-walk.
    for (Animator* animator : Animators()) {
        // The copied list can still hold an animator that an earlier one's event has just
        // disabled.
        if (!animator->IsActiveAndEnabled()) continue;
        const bool unscaled = animator->UpdateMode() == AnimatorUpdateMode::UnscaledTime;
        animator->Tick(unscaled ? clock.unscaledDeltaTime : clock.deltaTime);
    }
}

}  // namespace engine
