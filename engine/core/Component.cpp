/*
 * Passes component calls on to the owning GameObject and its Runtime, which looks after routines,
 * delayed calls and destruction. Most of these calls use m_GameObject unchecked, so the component
 * must be attached first. The receiver serial and the class index table are shared by the whole
 * process and have no lock.
 */
#include "engine/core/Component.h"

#include <typeindex>
#include <unordered_map>

#include "engine/core/ComponentCast.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/routine/Routine.h"

namespace engine {

namespace {
// From 1, so that 0 can mean "never read".
std::uint64_t g_ReceiverSerial = 1;
}  // namespace

Component::~Component() = default;

// A caller can keep this value and compare it later: a different number means ReceiversChanged has
// run since.
std::uint64_t Component::ReceiverSerial() { return g_ReceiverSerial; }

void Component::ReceiversChanged() { ++g_ReceiverSerial; }

// Numbers classes in the order they are first seen: 0, 1, 2 and so on. typeid looks at the
// object's real type, so a derived class gets its own index, and a known class gets its old one
// back.
std::uint32_t detail::AssignClassIndex(const Component& component) {
    static std::unordered_map<std::type_index, std::uint32_t> indexes;
    const auto [it, added] = indexes.try_emplace(std::type_index(typeid(component)), static_cast<std::uint32_t>(indexes.size()));
    // Stored one higher than the index, so the first class stores 1 and a stored 0 cannot be
    // mistaken for an assigned index.
    component.m_ClassIndex = it->second + 1;
    return it->second;
}

Transform& Component::GetTransform() const { return m_GameObject->GetTransform(); }
const std::string& Component::Name() const { return m_GameObject->Name(); }
const std::string& Component::Tag() const { return m_GameObject->Tag(); }
bool Component::CompareTag(const std::string& tag) const { return m_GameObject->CompareTag(tag); }

bool Component::IsActiveAndEnabled() const {
    // The null test comes first, so a component without an object simply counts as inactive.
    return m_GameObject && m_GameObject->ActiveInHierarchy() && IsEnabledSelf();
}

void Behaviour::SetEnabled(bool enabled) {
    // Setting the same value again must not change the serial or notify the runtime.
    if (m_Enabled == enabled) return;
    m_Enabled = enabled;
    ReceiversChanged();
    // Comes last so that the runtime already sees the new flag and serial while it handles the
    // change.
    if (m_GameObject) m_GameObject->GetRuntime().OnBehaviourEnabledChanged(*this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    return m_GameObject->GetRuntime().StartRoutine(*this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) { m_GameObject->GetRuntime().StopRoutine(handle); }

void Behaviour::StopAllRoutines() { m_GameObject->GetRuntime().StopRoutines(*this); }

void Behaviour::Invoke(const std::string& name, std::function<void()> call, float delay) {
    // The negative rate marks a single call; InvokeRepeating uses the same runtime function with a
    // real rate.
    m_GameObject->GetRuntime().Invoke(*this, name, std::move(call), delay, -1.0f);
}

void Behaviour::InvokeRepeating(const std::string& name, std::function<void()> call, float delay, float rate) {
    m_GameObject->GetRuntime().Invoke(*this, name, std::move(call), delay, rate);
}

void Behaviour::CancelInvoke(const std::string& name) { m_GameObject->GetRuntime().CancelInvoke(*this, &name); }
// A null name stands for all of this behaviour's pending calls, whatever they are called.
void Behaviour::CancelInvoke() { m_GameObject->GetRuntime().CancelInvoke(*this, nullptr); }
bool Behaviour::IsInvoking(const std::string& name) const {
    return m_GameObject->GetRuntime().IsInvoking(*this, &name);
}
bool Behaviour::IsInvoking() const { return m_GameObject->GetRuntime().IsInvoking(*this, nullptr); }

void Destroy(GameObject& object, float delay) { object.GetRuntime().DestroyObject(object, delay); }
void Destroy(Component& component, float delay) {
    component.GetGameObject().GetRuntime().DestroyComponent(component, delay);
}

}  // namespace engine
