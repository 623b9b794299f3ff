/*
 * Ties a shape component's lifecycle to its membership of the physics world. Enabling asks the
 * runtime's PhysicsWorld to add the collider; disabling, destroying or destructing takes it out.
 * Nothing here assigns m_World, yet it picks the path: set means there is something to remove or
 * rebuild, null means those calls do nothing or try to join.
 */
#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/internal/physics/PhysicsState.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() { LeaveWorldQuietly(); }

void Collider::LeaveWorldQuietly() {
    if (m_World != nullptr) m_World->RemoveCollider(*this, false);
}

void Collider::OnEnable() { GetGameObject().GetRuntime().Module<PhysicsWorld>().AddCollider(*this); }

void Collider::OnDisable() {
    if (m_World != nullptr) m_World->RemoveCollider(*this);
}

void Collider::OnDestroy() {
    if (m_World != nullptr) m_World->RemoveCollider(*this);
}

void Collider::SetIsTrigger(bool trigger) {
    if (m_IsTrigger == trigger) return;
    m_IsTrigger = trigger;
    // A flipped trigger flag also changes the default CanJoinBody answer, so the collider has to
    // be rebuilt.
    ShapeChanged();
}

Rigidbody* Collider::AttachedRigidbody() const {
    if (m_World == nullptr || !m_State) return nullptr;
    // The compound's body takes precedence over the one in the collider's own record.
    return m_State->compoundBody != nullptr ? m_State->compoundBody : m_State->record.body;
}

int Collider::Layer() const { return GetGameObject().Layer(); }

void Collider::ShapePose(Vector3& position, Quaternion& rotation) const {
    const Transform& t = GetTransform();
    position = t.TransformPoint(LocalShapeOffset());
    rotation = t.Rotation();
}

Vector3 Collider::ShapeScale() const {
    const Vector3 s = GetTransform().LossyScale();
    // Mirroring is dropped: a scale of (-2, 1, 3) yields (2, 1, 3).
    return {std::abs(s.x), std::abs(s.y), std::abs(s.z)};
}

void Collider::ShapeChanged() {
    if (m_World != nullptr) {
        m_World->RebuildCollider(*this);
    } else if (IsActiveAndEnabled() && !GetGameObject().IsDestroyPending()) {
        // A collider that was waiting for its geometry joins now.
        GetGameObject().GetRuntime().Module<PhysicsWorld>().AddCollider(*this);
    }
}

void Collider::ReportSetupProblem(const char* problem) {
    if (m_SetupErrorLogged) return;
    m_SetupErrorLogged = true;
    Log::Warning("Collider on '{}' stays out of the physics world: {}", GetGameObject().Name(), problem);
}

}  // namespace engine
