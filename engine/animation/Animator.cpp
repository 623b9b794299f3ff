#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

bool IsPosition(TransformChannel c) { return c <= TransformChannel::PositionZ; }
bool IsRotation(TransformChannel c) { return c >= TransformChannel::RotationX && c <= TransformChannel::RotationZ; }

float& Axis(Vector3& v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

}  // namespace

Animator::Animator(AnimatorControllerRef controller) { SetController(std::move(controller)); }

void Animator::SetController(AnimatorControllerRef controller) {
    m_Controller = std::move(controller);
    ResetParameters();
    m_Bound = false;  // bindings are kept until the next bind, which reuses their rest poses
    m_Blending = false;
    Enter(m_Controller ? m_Controller->DefaultState() : -1, 0.0f, 0.0f);
}

// Parameters.

void Animator::ResetParameters() {
    m_Values.clear();
    if (!m_Controller) return;
    for (const AnimatorParameter& p : m_Controller->Parameters()) m_Values.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
}

void Animator::Warn(std::string_view name, const char* what) const {
    std::string key = std::string(what) + ':' + std::string(name);
    if (!m_Warned.insert(std::move(key)).second) return;
    Log::Warning("Animator on '{}': {} '{}' ignored", Name(), what, name);
}

const Animator::Value* Animator::Find(std::string_view name, AnimatorParameterType type, const char* action) const {
    if (!m_Controller) {
        Warn(name, "no controller; parameter");
        return nullptr;
    }
    const int index = m_Controller->ParameterIndex(name);
    if (index < 0) {
        Warn(name, "unknown parameter");
        return nullptr;
    }
    if (m_Controller->Parameters()[static_cast<std::size_t>(index)].type != type) {
        Warn(name, action);
        return nullptr;
    }
    return &m_Values[static_cast<std::size_t>(index)];
}

Animator::Value* Animator::Find(std::string_view name, AnimatorParameterType type, const char* action) {
    return const_cast<Value*>(static_cast<const Animator*>(this)->Find(name, type, action));
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Value* v = Find(name, AnimatorParameterType::Float, "not a float parameter")) v->f = value;
}

float Animator::GetFloat(std::string_view name) const {
    const Value* v = Find(name, AnimatorParameterType::Float, "not a float parameter");
    return v ? v->f : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (Value* v = Find(name, AnimatorParameterType::Int, "not an integer parameter")) v->i = value;
}

int Animator::GetInteger(std::string_view name) const {
    const Value* v = Find(name, AnimatorParameterType::Int, "not an integer parameter");
    return v ? v->i : 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Value* v = Find(name, AnimatorParameterType::Bool, "not a bool parameter")) v->b = value;
}

bool Animator::GetBool(std::string_view name) const {
    const Value* v = Find(name, AnimatorParameterType::Bool, "not a bool parameter");
    return v && v->b;
}

void Animator::SetTrigger(std::string_view name) {
    if (Value* v = Find(name, AnimatorParameterType::Trigger, "not a trigger parameter")) v->b = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (Value* v = Find(name, AnimatorParameterType::Trigger, "not a trigger parameter")) v->b = false;
}

bool Animator::HasParameter(std::string_view name) const { return m_Controller && m_Controller->ParameterIndex(name) >= 0; }

// States.

const AnimatorState* Animator::StateAt(int index) const {
    if (!m_Controller || index < 0 || static_cast<std::size_t>(index) >= m_Controller->States().size()) return nullptr;
    return &m_Controller->States()[static_cast<std::size_t>(index)];
}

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
    const float to = from + deltaTime * m_Speed * StateSpeed(*state) / state->Length();
    m_Current.normalizedTime = to;
    const int entries = m_Entries;
    const bool fromStart = m_EventsFromStart;
    m_EventsFromStart = false;
    FireEvents(*state, from, to, fromStart);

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
            handled = receiver->OnAnimationEvent(event) || handled;
        }
    }
    if (!handled) Warn(event.function, "no receiver for event");
}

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
        if (t.to == m_Current.state && !t.canTransitionToSelf) continue;
        if (take(t)) return;
    }
    for (const AnimatorTransition& t : transitions) {
        if (t.from == m_Current.state && take(t)) return;
    }
}

// Posing.

void Animator::Rebind() { Bind(); }

void Animator::Bind() {
    std::vector<Binding> bindings;
    if (m_Controller) {
        for (const AnimationClipRef& clip : m_Controller->Clips()) {
            for (const TransformCurve& curve : clip->Curves()) {
                auto found = std::find_if(bindings.begin(), bindings.end(), [&](const Binding& b) { return b.path == curve.path; });
                if (found == bindings.end()) {
                    Binding binding;
                    binding.path = curve.path;
                    bindings.push_back(std::move(binding));
                    found = bindings.end() - 1;
                }
                if (IsPosition(curve.channel)) {
                    found->animatesPosition = true;
                } else if (IsRotation(curve.channel)) {
                    found->animatesRotation = true;
                } else {
                    found->animatesScale = true;
                }
            }
        }
    }
    for (Binding& binding : bindings) {
        Transform* target = binding.path.empty() ? &GetTransform() : GetTransform().FindDepthFirst(binding.path);
        if (target == nullptr) {
            Warn(binding.path, "no transform for animated path");
            continue;
        }
        binding.transform = target;
        // A transform bound before keeps its first rest pose, not the animated one.
        auto earlier = std::find_if(m_Bindings.begin(), m_Bindings.end(), [&](const Binding& b) { return b.transform == target; });
        if (earlier != m_Bindings.end()) {
            binding.restPosition = earlier->restPosition;
            binding.restEuler = earlier->restEuler;
            binding.restScale = earlier->restScale;
        } else {
            binding.restPosition = target->LocalPosition();
            binding.restEuler = target->LocalEulerAngles();
            binding.restScale = target->LocalScale();
        }
    }
    std::erase_if(bindings, [](const Binding& b) { return !b.transform; });
    m_Bindings = std::move(bindings);
    m_Bound = true;
}

Animator::Pose Animator::Sample(const Binding& binding, const Playback& playback) const {
    Vector3 position = binding.restPosition;
    Vector3 euler = binding.restEuler;
    Vector3 scale = binding.restScale;
    const AnimatorState* state = StateAt(playback.state);
    if (state && state->clip) {
        const float normalized = state->IsLooping() ? Mathf::Repeat(playback.normalizedTime, 1.0f)
                                                    : Mathf::Clamp01(playback.normalizedTime);
        const float seconds = normalized * state->clip->Length();
        for (const TransformCurve& curve : state->clip->Curves()) {
            if (curve.path != binding.path) continue;
            const int channel = static_cast<int>(curve.channel);
            Vector3& target = channel < 3 ? position : (channel < 6 ? euler : scale);
            Axis(target, channel % 3) = curve.curve.Evaluate(seconds);
        }
    }
    return {position, Quaternion::Euler(euler), scale};
}

void Animator::ApplyPose() {
    if (!m_Bound) Bind();
    const float weight = m_Blending && m_BlendDuration > 0.0f ? Mathf::Clamp01(m_BlendElapsed / m_BlendDuration) : 1.0f;
    for (const Binding& binding : m_Bindings) {
        Transform* target = binding.transform.Get();
        if (target == nullptr) continue;
        Pose pose = Sample(binding, m_Current);
        if (m_Blending) {
            const Pose old = Sample(binding, m_Previous);
            pose.position = Vector3::Lerp(old.position, pose.position, weight);
            pose.rotation = Quaternion::Slerp(old.rotation, pose.rotation, weight);
            pose.scale = Vector3::Lerp(old.scale, pose.scale, weight);
        }
        if (binding.animatesPosition) target->SetLocalPosition(pose.position);
        if (binding.animatesRotation) target->SetLocalRotation(pose.rotation);
        if (binding.animatesScale) target->SetLocalScale(pose.scale);
    }
}

void Animator::OnEnable() { GetGameObject().GetRuntime().Module<AnimationSystem>().Add(*this); }

void Animator::OnDisable() { GetGameObject().GetRuntime().Module<AnimationSystem>().Remove(*this); }

}  // namespace engine
