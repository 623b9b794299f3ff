/*
 * Builds the state graph that Animator walks by index. Names are resolved to indices when a
 * transition or default state is set, so states must be added before anything refers to them.
 * Entries are appended and never removed or reordered, which keeps those indices valid, and the
 * deques keep returned references valid as they grow.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {

AnimatorController::AnimatorController(std::string name) : m_Name(std::move(name)) {}

// The typed Add functions all end here, so names are unique across types: a trigger can't share
// its name with a float.
void AnimatorController::AddParameter(AnimatorParameter parameter) {
    if (ParameterIndex(parameter.name) >= 0) {
        Log::Warning("AnimatorController '{}': parameter '{}' declared twice", m_Name, parameter.name);
        return;
    }
    m_Parameters.push_back(std::move(parameter));
}

void AnimatorController::AddFloat(std::string name, float defaultValue) {
    AnimatorParameter p;
    p.name = std::move(name);
    p.type = AnimatorParameterType::Float;
    p.defaultFloat = defaultValue;
    AddParameter(std::move(p));
}

void AnimatorController::AddInt(std::string name, int defaultValue) {
    AnimatorParameter p;
    p.name = std::move(name);
    p.type = AnimatorParameterType::Int;
    p.defaultInt = defaultValue;
    AddParameter(std::move(p));
}

void AnimatorController::AddBool(std::string name, bool defaultValue) {
    AnimatorParameter p;
    p.name = std::move(name);
    p.type = AnimatorParameterType::Bool;
    p.defaultBool = defaultValue;
    AddParameter(std::move(p));
}

void AnimatorController::AddTrigger(std::string name) {
    AnimatorParameter p;
    p.name = std::move(name);
    p.type = AnimatorParameterType::Trigger;
    AddParameter(std::move(p));
}

// The index also picks the matching entry in an Animator's own list of values. A linear search; -1
// means not declared.
int AnimatorController::ParameterIndex(std::string_view name) const {
    for (std::size_t i = 0; i < m_Parameters.size(); ++i) {
        if (m_Parameters[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

AnimatorState& AnimatorController::AddState(std::string name, AnimationClipRef clip, float speed) {
    // A repeated name is logged but the state is still added. Lookups by name go on finding the
    // earlier one.
    if (StateIndex(name) >= 0) Log::Warning("AnimatorController '{}': state '{}' added twice", m_Name, name);
    AnimatorState state;
    state.name = std::move(name);
    state.clip = std::move(clip);
    state.speed = speed;
    m_States.push_back(std::move(state));
    // Holds for the first state added; after that the default is already 0 or more and stays put.
    if (m_DefaultState < 0) m_DefaultState = 0;
    return m_States.back();
}

int AnimatorController::StateIndex(std::string_view name) const {
    for (std::size_t i = 0; i < m_States.size(); ++i) {
        if (m_States[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

void AnimatorController::SetDefaultState(std::string_view name) {
    const int index = StateIndex(name);
    // On an unknown name the earlier default is kept.
    if (index < 0) {
        Log::Warning("AnimatorController '{}': no state '{}' to make the default", m_Name, name);
        return;
    }
    m_DefaultState = index;
}

AnimatorTransition& AnimatorController::AddTransition(std::string_view from, std::string_view to) {
    AnimatorTransition transition;
    transition.from = StateIndex(from);
    transition.to = StateIndex(to);
    if (transition.from < 0 || transition.to < 0) {
        Log::Warning("AnimatorController '{}': transition '{}' -> '{}' names an unknown state", m_Name, from, to);
        // Neither an any-state transition nor one that can fire.
        transition.from = -2;
        transition.to = -1;
    }
    m_Transitions.push_back(std::move(transition));
    return m_Transitions.back();
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string_view to) {
    AnimatorTransition transition;
    transition.from = AnimatorTransition::AnyState;
    transition.to = StateIndex(to);
    // The target stays -1, which Animator::TakeTransitions refuses. The entry is stored all the
    // same, so the caller gets a reference it can go on setting up.
    if (transition.to < 0) Log::Warning("AnimatorController '{}': any-state transition to unknown '{}'", m_Name, to);
    m_Transitions.push_back(std::move(transition));
    return m_Transitions.back();
}

std::vector<AnimationClipRef> AnimatorController::Clips() const {
    std::vector<AnimationClipRef> clips;
    for (const AnimatorState& state : m_States) {
        // Clips are compared by pointer, so two separate clips with equal contents are both
        // listed. The order is that of first use, and states without a clip add nothing.
        if (state.clip && std::find(clips.begin(), clips.end(), state.clip) == clips.end()) clips.push_back(state.clip);
    }
    return clips;
}

}  // namespace engine
