/*
 * Maps clips of a base controller to replacements and stamps out a new controller with them
 * applied. Both Set overloads edit one list of pairs, Get looks a clip up in it, and Build runs
 * the clip of every state through Get. The base itself is never altered here.
 */
#include "engine/animation/AnimatorOverrideController.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {

// A null base becomes an empty controller, so the other methods can use m_Base without a check.
AnimatorOverrideController::AnimatorOverrideController(AnimatorControllerRef base) : m_Base(std::move(base)) {
    if (!m_Base) m_Base = std::make_shared<AnimatorController>("Empty");
}

void AnimatorOverrideController::Set(const AnimationClipRef& original, AnimationClipRef replacement) {
    const auto clips = m_Base->Clips();
    if (!original || std::find(clips.begin(), clips.end(), original) == clips.end()) {
        Log::Warning("AnimatorOverrideController on '{}': the base plays no clip '{}'", m_Base->Name(),
                     original ? original->Name() : std::string("(none)"));
        return;
    }
    // Dropping the old pair first keeps at most one entry per original, and it is also how a null
    // replacement clears an override.
    std::erase_if(m_Overrides, [&](const auto& entry) { return entry.first == original; });
    if (replacement) m_Overrides.emplace_back(original, std::move(replacement));
}

// The first clip with a matching name wins if several share it.
void AnimatorOverrideController::Set(std::string_view originalName, AnimationClipRef replacement) {
    for (const AnimationClipRef& clip : m_Base->Clips()) {
        if (clip->Name() == originalName) {
            Set(clip, std::move(replacement));
            return;
        }
    }
    Log::Warning("AnimatorOverrideController on '{}': the base plays no clip '{}'", m_Base->Name(), originalName);
}

AnimationClipRef AnimatorOverrideController::Get(const AnimationClipRef& original) const {
    for (const auto& [from, to] : m_Overrides) {
        if (from == original) return to;
    }
    return original;
}

AnimatorControllerRef AnimatorOverrideController::Build() const {
    auto built = std::make_shared<AnimatorController>(*m_Base);
    built->m_Name = m_Base->Name() + " (Override)";
    // Each clip is looked up once, so replacements do not chain: with A to B and B to C, a state
    // playing A gets B.
    for (AnimatorState& state : built->m_States) state.clip = Get(state.clip);
    return built;
}

}  // namespace engine
