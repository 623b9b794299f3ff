// The animator's parameters: values by name, checked against the
// controller's declared types, with a warning (once per name and problem)
// for a missing or mistyped one.
#include "engine/animation/Animator.h"

#include <string>

#include "engine/animation/AnimatorController.h"
#include "engine/log/Log.h"

namespace engine {

// Rebuilds m_Values with one entry per declared parameter, in declaration order. Find uses the
// controller's parameter index directly on this list, so it has to be refilled whenever the
// controller or its parameters change. Without a controller the list stays empty.
void Animator::ResetParameters() {
    m_Values.clear();
    if (!m_Controller) return;
    for (const AnimatorParameter& p : m_Controller->Parameters()) m_Values.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
}

// The key joins problem and name, so one parameter can still warn once for being unknown and once
// for having the wrong type. Animator code that runs each frame would otherwise flood the log.
void Animator::Warn(std::string_view name, const char* what) const {
    std::string key = std::string(what) + ':' + std::string(name);
    if (!m_Warned.insert(std::move(key)).second) return;
    Log::Warning("Animator on '{}': {} '{}' ignored", Name(), what, name);
}

// Returns null after a warning if there is no controller, the name is undeclared or the type
// differs; callers then skip the write or return a zero value. `action` is the warning text for a
// type mismatch.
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

// The cast to const picks the other overload; without it this would call itself forever. Casting
// the result back is valid because this object is not const here.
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

// A trigger also lives in the `b` field, but reading one here fails the type check and gives
// false.
bool Animator::GetBool(std::string_view name) const {
    const Value* v = Find(name, AnimatorParameterType::Bool, "not a bool parameter");
    return v && v->b;
}

// The flag stays set until something clears it, such as ResetTrigger or ResetParameters.
void Animator::SetTrigger(std::string_view name) {
    if (Value* v = Find(name, AnimatorParameterType::Trigger, "not a trigger parameter")) v->b = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (Value* v = Find(name, AnimatorParameterType::Trigger, "not a trigger parameter")) v->b = false;
}

// Gives no warning and does not check the type, so it suits probing for optional parameters.
bool Animator::HasParameter(std::string_view name) const { return m_Controller && m_Controller->ParameterIndex(name) >= 0; }

}  // namespace engine
