/*
 * Tick runs a step in a fixed order: advance the current state's time, fire the events passed,
 * then either move a running blend on or look for a transition, and finally write the pose. Play,
 * CrossFade, SetController and transitions all change state through Enter, which raises m_Entries.
 * Code that has called out to event receivers compares that counter with a saved value to notice
 * that the state was changed under it.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"

namespace engine {
Animator::Animator(AnimatorControllerRef controller) { SetController(std::move(controller)); }

void Animator::SetController(AnimatorControllerRef controller) {
    m_Controller = std::move(controller);
    ResetParameters();
    m_Bound = false;  // bindings are kept until the next bind, which reuses their rest poses
    m_Blending = false;
    // Without a controller the state becomes -1, for which StateAt gives null and Tick returns at
    // once.
    Enter(m_Controller ? m_Controller->DefaultState() : -1, 0.0f, 0.0f);
}

// States.

const AnimatorState* Animator::StateAt(int index) const {
    if (!m_Controller || index < 0 || static_cast<std::size_t>(index) >= m_Controller->States().size()) return nullptr;
    return &m_Controller->States()[static_cast<std::size_t>(index)];
}

// A blend needs a state to blend from, so the old m_Current is checked and saved before it is
// overwritten. Entering again during a blend restarts it from the state that was current, and the
// older one is dropped.
void Animator::Enter(int state, float normalizedTime, float blendSeconds) {
    ++m_Entries;
    m_Blending = blendSeconds > 0.0f && StateAt(m_Current.state) != nullptr;
    if (m_Blending) {
        m_Previous = m_Current;
        m_BlendElapsed = 0.0f;
        m_BlendDuration = blendSeconds;
    }
    m_Current = {state, normalizedTime};
    m_EventsFromStart = true;
}

void Animator::Play(std::string_view state, float normalizedTime) { CrossFade(state, 0.0f, normalizedTime); }

void Animator::CrossFade(std::string_view state, float seconds, float normalizedTime) {
    const int index = m_Controller ? m_Controller->StateIndex(state) : -1;
    // An unknown name leaves the current state and any blend running as they were.
    if (index < 0) {
        Warn(state, "unknown state");
        return;
    }
    Enter(index, normalizedTime, seconds);
}

AnimatorStateInfo Animator::CurrentState() const {
    AnimatorStateInfo info;
    if (const AnimatorState* state = StateAt(m_Current.state)) {
        info.name = state->name;
        info.normalizedTime = m_Current.normalizedTime;
        info.length = state->Length();
        info.loop = state->IsLooping();
    }
    return info;
}

bool Animator::IsInState(std::string_view name) const {
    const AnimatorState* state = StateAt(m_Current.state);
    return state && state->name == name;
}

float Animator::StateSpeed(const AnimatorState& state) const {
    if (state.speedParameter.empty()) return state.speed;
    // A parameter that can't be found counts as a factor of 1, so the state keeps its own speed.
    const Value* v = Find(state.speedParameter, AnimatorParameterType::Float, "not a float parameter");
    return state.speed * (v ? v->f : 1.0f);
}

// The step.

void Animator::Tick(float deltaTime) {
    // Held for the whole step: an event may install another controller.
    const AnimatorControllerRef controller = m_Controller;
    const AnimatorState* state = StateAt(m_Current.state);
    if (!state) return;

    const float from = m_Current.normalizedTime;
    // Seconds become a fraction of the clip: 0.5 s at speed 1 in a 2 s clip adds 0.25, so 0.9
    // moves to 1.15. The value isn't wrapped; its whole part counts the loops finished.
    const float to = from + deltaTime * m_Speed * StateSpeed(*state) / state->Length();
    m_Current.normalizedTime = to;
    const int entries = m_Entries;
    const bool fromStart = m_EventsFromStart;
    // Cleared before the events fire, because a receiver may call Play, and Enter must be able to
    // set it again for the next step.
    m_EventsFromStart = false;
    FireEvents(*state, from, to, fromStart);

    // Transitions wait until a blend has ended, and the step that ends it takes none. They are
    // also skipped when an event has already changed the state, since from and to then belong to
    // the old one.
    if (m_Blending) {
        if (const AnimatorState* previous = StateAt(m_Previous.state)) {
            m_Previous.normalizedTime += deltaTime * m_Speed * StateSpeed(*previous) / previous->Length();
        }
        m_BlendElapsed += deltaTime;
        if (m_BlendElapsed >= m_BlendDuration) m_Blending = false;
    } else if (m_Entries == entries) {
        TakeTransitions(from, to);
    }
    ApplyPose();
}

void Animator::FireEvents(const AnimatorState& state, float from, float to, bool inclusiveStart) {
    // Playing backwards fires nothing. A step of zero length fires only events exactly at the
    // entry time, and only on the first step after entering.
    if (!state.clip || to < from || (to == from && !inclusiveStart)) return;
    const std::vector<AnimationEvent>& events = state.clip->Events();
    if (events.empty()) return;
    const bool loop = state.IsLooping();
    // Each loop of a looping state is a cycle; a one-shot state has only the first.
    const int firstCycle = loop ? static_cast<int>(std::floor(from)) : 0;
    const int lastCycle = loop ? static_cast<int>(std::floor(to)) : 0;
    const int entries = m_Entries;
    for (int cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        for (const AnimationEvent& event : events) {
            // Event times are shifted into each loop the step touches. Going from 0.9 to 1.2
            // covers cycles 0 and 1, so an event at 0.95 fires at 0.95 and one at 0.1 fires at
            // 1.1. The start is normally excluded, as the step before ended there and has already
            // fired it.
            const float at = static_cast<float>(cycle) + event.time;
            const bool afterStart = at > from || (inclusiveStart && at >= from);
            if (!afterStart || at > to) continue;
            Dispatch(event);
            // A receiver moved the animator elsewhere; the rest of this state's events are moot.
            if (m_Entries != entries) return;
        }
    }
}

void Animator::Dispatch(const AnimationEvent& event) {
    bool handled = false;
    for (Component* component : GetGameObject().GetComponents<Component>()) {
        if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(component)) {
            // The call stands before `|| handled` so that short-circuiting can't skip receivers
            // after the first one that knows the name.
            handled = receiver->OnAnimationEvent(event) || handled;
        }
    }
    if (!handled) Warn(event.function, "no receiver for event");
}

// All conditions must hold, and an empty list does; with no exit time either, such a transition
// fires on the first step that tries it. True also guarantees that every parameter named was
// found, which TakeTransitions relies on when it indexes by name again.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const AnimatorCondition& c : transition.conditions) {
        const int index = m_Controller->ParameterIndex(c.parameter);
        if (index < 0) {
            Warn(c.parameter, "unknown parameter in a condition");
            return false;
        }
        const Value& v = m_Values[static_cast<std::size_t>(index)];
        bool holds = false;
        switch (m_Controller->Parameters()[static_cast<std::size_t>(index)].type) {
            case AnimatorParameterType::Float:
                holds = (c.mode == AnimatorConditionMode::Greater && v.f > c.threshold) ||
                        (c.mode == AnimatorConditionMode::Less && v.f < c.threshold);
                break;
            case AnimatorParameterType::Int: {
                // Equality tests use the rounded threshold while Greater and Less use it as given:
                // with 2.6, a value of 3 passes both Equals and Greater.
                const int threshold = static_cast<int>(std::lround(c.threshold));
                holds = (c.mode == AnimatorConditionMode::Greater && static_cast<float>(v.i) > c.threshold) ||
                        (c.mode == AnimatorConditionMode::Less && static_cast<float>(v.i) < c.threshold) ||
                        (c.mode == AnimatorConditionMode::Equals && v.i == threshold) ||
                        (c.mode == AnimatorConditionMode::NotEquals && v.i != threshold);
                break;
            }
            case AnimatorParameterType::Bool:
            case AnimatorParameterType::Trigger:
                holds = (c.mode == AnimatorConditionMode::If && v.b) || (c.mode == AnimatorConditionMode::IfNot && !v.b);
                break;
        }
        if (!holds) return false;
    }
    return true;
}

bool Animator::ExitTimeReached(const AnimatorTransition& transition, float from, float to) const {
    if (!transition.hasExitTime) return true;
    const AnimatorState* state = StateAt(m_Current.state);
    const float exit = transition.exitTime;
    if (state && state->IsLooping() && exit < 1.0f) {
        if (to < exit) return false;
        // The latest loop's exit point at or before `to`, passed during this step.
        const float passed = std::floor(to - exit) + exit;
        return passed > from;
    }
    return to >= exit;
}

void Animator::TakeTransitions(float from, float to) {
    auto take = [&](const AnimatorTransition& t) {
        if (t.to < 0 || !ConditionsHold(t) || !ExitTimeReached(t, from, to)) return false;
        // Triggers are used up only once the conditions and the exit time have both passed, so a
        // trigger set early stays set until the exit point comes.
        for (const AnimatorCondition& c : t.conditions) {
            const int index = m_Controller->ParameterIndex(c.parameter);
            if (m_Controller->Parameters()[static_cast<std::size_t>(index)].type == AnimatorParameterType::Trigger) {
                m_Values[static_cast<std::size_t>(index)].b = false;
            }
        }
        Enter(t.to, 0.0f, t.duration);
        return true;
    };
    const auto& transitions = m_Controller->Transitions();
    for (const AnimatorTransition& t : transitions) {
        if (t.from != AnimatorTransition::AnyState) continue;
        // Without this check, a condition that stays true would restart its own target state again
        // and again.
        if (t.to == m_Current.state && !t.canTransitionToSelf) continue;
        if (take(t)) return;
    }
    for (const AnimatorTransition& t : transitions) {
        if (t.from == m_Current.state && take(t)) return;
    }
}

void Animator::OnEnable() { GetGameObject().GetRuntime().Module<AnimationSystem>().Add(*this); }

void Animator::OnDisable() { GetGameObject().GetRuntime().Module<AnimationSystem>().Remove(*this); }

}  // namespace engine
