/*
 * Holds a body's settings and passes them to its Bullet body while it is in a physics world.
 * m_World decides which side counts: while it is null, setters store values and velocity getters
 * return them; once it is set, m_State->body is read and written directly. Mass and gravity are
 * applied in place, a new centre of mass rebuilds the body, and a new pose teleports it. Forces
 * need a dynamic body in the world and wake it, since Bullet does not move sleeping bodies.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/internal/physics/BulletConvert.h"
#include "engine/internal/physics/PhysicsState.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    // The world must not keep a reference to a destroyed body; a null m_World means there is
    // nothing to leave.
    if (m_World != nullptr) m_World->RemoveBody(*this);
}

void Rigidbody::OnEnable() { GetGameObject().GetRuntime().Module<PhysicsWorld>().AddBody(*this); }

void Rigidbody::OnDisable() {
    if (m_World != nullptr) m_World->RemoveBody(*this);
}

void Rigidbody::OnDestroy() {
    if (m_World != nullptr) m_World->RemoveBody(*this);
}

void Rigidbody::SetMass(float mass) {
    // Written as a negated test so that NaN is refused as well, which mass <= 0 would let through.
    // The old mass stays.
    if (!(mass > 0.0f)) {
        Log::Warning("Rigidbody on '{}': mass {} refused (must be above 0)", GetGameObject().Name(), mass);
        return;
    }
    m_Mass = mass;
    if (m_World != nullptr) m_World->ApplyBodySettings(*this);
}

// A negative drag would speed the body up: -1 at a step of 0.02 s gives a factor of 1 / 0.98. It
// is clamped to 0.
void Rigidbody::SetDrag(float drag) { m_Drag = std::max(0.0f, drag); }
void Rigidbody::SetAngularDrag(float drag) { m_AngularDrag = std::max(0.0f, drag); }

void Rigidbody::SetUseGravity(bool use) {
    m_UseGravity = use;
    if (m_World != nullptr) {
        m_World->ApplyBodySettings(*this);
        // A sleeping body would not react to the changed gravity until something else woke it.
        m_State->body->activate(true);
    }
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (m_IsKinematic == kinematic) return;
    m_IsKinematic = kinematic;
    if (m_World != nullptr) m_World->RefreshBodyMotion(*this);
}

Vector3 Rigidbody::Velocity() const {
    return m_World != nullptr ? FromBullet(m_State->body->getLinearVelocity()) : m_Velocity;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    // Stored before the early return, so a body that is kinematic or out of the world still
    // remembers the value.
    m_Velocity = velocity;
    if (m_World == nullptr || m_IsKinematic) return;
    m_State->body->setLinearVelocity(ToBullet(velocity));
    m_State->body->activate(true);
}

Vector3 Rigidbody::AngularVelocity() const {
    return m_World != nullptr ? FromBullet(m_State->body->getAngularVelocity()) : m_AngularVelocity;
}

void Rigidbody::SetAngularVelocity(Vector3 radiansPerSecond) {
    // Clamps the length and keeps the axis: (0, 14, 0) with a cap of 7 becomes (0, 7, 0).
    m_AngularVelocity = Vector3::ClampMagnitude(radiansPerSecond, m_MaxAngularVelocity);
    if (m_World == nullptr || m_IsKinematic) return;
    m_State->body->setAngularVelocity(ToBullet(m_AngularVelocity));
    m_State->body->activate(true);
}

void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond) { m_MaxAngularVelocity = std::max(0.0f, radiansPerSecond); }

// Out of the world an unset centre reads as zero, because the centre derived from the colliders is
// held in the world state.
Vector3 Rigidbody::CenterOfMass() const {
    if (m_World != nullptr) return m_State->centerOfMass;
    return m_CenterOfMassSet ? m_CenterOfMass : Vector3::Zero();
}

void Rigidbody::SetCenterOfMass(Vector3 local) {
    m_CenterOfMassSet = true;
    m_CenterOfMass = local;
    // Bullet puts a body's origin at its centre of mass, so the shapes have to be placed anew
    // around the moved centre.
    if (m_World != nullptr) m_World->RebuildBody(*this);
}

void Rigidbody::ResetCenterOfMass() {
    m_CenterOfMassSet = false;
    if (m_World != nullptr) m_World->RebuildBody(*this);
}

Vector3 Rigidbody::WorldCenterOfMass() const {
    if (m_World != nullptr) return FromBullet(m_State->body->getCenterOfMassPosition());
    return Position() + Rotation() * CenterOfMass();
}

Vector3 Rigidbody::Position() const { return GetTransform().Position(); }

void Rigidbody::SetPosition(Vector3 position) {
    // The Transform must change first: TeleportBody is handed no pose, only the body.
    GetTransform().SetPosition(position);
    if (m_World != nullptr) m_World->TeleportBody(*this);
}

Quaternion Rigidbody::Rotation() const { return GetTransform().Rotation(); }

void Rigidbody::SetRotation(Quaternion rotation) {
    GetTransform().SetRotation(rotation);
    if (m_World != nullptr) m_World->TeleportBody(*this);
}

void Rigidbody::MovePosition(Vector3 position) {
    if (m_World == nullptr || !m_IsKinematic) {
        SetPosition(position);
        return;
    }
    // Only notes the target for the next step; a second call before then replaces it. Position and
    // rotation have separate flags, so either can be moved alone.
    m_State->hasMovePosition = true;
    m_State->movePosition = position;
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    if (m_World == nullptr || !m_IsKinematic) {
        SetRotation(rotation);
        return;
    }
    m_State->hasMoveRotation = true;
    m_State->moveRotation = rotation.Normalized();
}

// Guards the force methods, which use m_State without a check of their own once this returns true.
bool Rigidbody::CanTakeForces() const { return m_World != nullptr && !m_IsKinematic; }

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (!CanTakeForces()) return;
    btRigidBody& body = *m_State->body;
    const btVector3 f = ToBullet(force);
    // For a 2 kg body and a value of 10, one 0.02 s step of Force adds 0.1 m/s and Acceleration
    // 0.2 m/s, while Impulse adds 5 m/s and VelocityChange 10 m/s at once.
    switch (mode) {
        case ForceMode::Force: body.applyCentralForce(f); break;
        case ForceMode::Acceleration: body.applyCentralForce(f * m_Mass); break;
        case ForceMode::Impulse: body.applyCentralImpulse(f); break;
        case ForceMode::VelocityChange: body.setLinearVelocity(body.getLinearVelocity() + f); break;
    }
    body.activate(true);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 worldPosition, ForceMode mode) {
    if (!CanTakeForces()) return;
    btRigidBody& body = *m_State->body;
    // Bullet wants the point relative to the centre of mass, in world axes.
    const btVector3 arm = ToBullet(worldPosition) - body.getCenterOfMassPosition();
    const btVector3 f = ToBullet(force);
    switch (mode) {
        case ForceMode::Force: body.applyForce(f, arm); break;
        case ForceMode::Acceleration: body.applyForce(f * m_Mass, arm); break;
        case ForceMode::Impulse: body.applyImpulse(f, arm); break;
        // applyImpulse divides by the mass, so multiplying first makes the linear change equal to
        // f whatever the body weighs.
        case ForceMode::VelocityChange: body.applyImpulse(f * m_Mass, arm); break;
    }
    body.activate(true);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (!CanTakeForces()) return;
    btRigidBody& body = *m_State->body;
    const btVector3 t = ToBullet(torque);
    // The mass-free modes scale by the inertia, as the linear ones scale by the mass.
    auto withInertia = [&body](const btVector3& v) {
        const btMatrix3x3& inverse = body.getInvInertiaTensorWorld();
        // Bullet multiplies a torque by the inverse inertia, so multiplying by the inertia here
        // cancels it out. A zero determinant means some axis cannot turn and the matrix has no
        // inverse; no torque is applied then.
        return inverse.determinant() != 0.0f ? inverse.inverse() * v : btVector3(0, 0, 0);
    };
    switch (mode) {
        case ForceMode::Force: body.applyTorque(t); break;
        case ForceMode::Acceleration: body.applyTorque(withInertia(t)); break;
        case ForceMode::Impulse: body.applyTorqueImpulse(t); break;
        case ForceMode::VelocityChange: body.setAngularVelocity(body.getAngularVelocity() + t); break;
    }
    body.activate(true);
}

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) { AddTorque(Rotation() * torque, mode); }

void Rigidbody::AddExplosionForce(float force, Vector3 center, float radius, float upwardsModifier, ForceMode mode) {
    if (!CanTakeForces()) return;
    const Vector3 target = WorldCenterOfMass();
    const float distance = Vector3::Distance(target, center);
    // Also keeps the falloff below from going negative, which would pull distant bodies inwards.
    if (radius > 0.0f && distance >= radius) return;
    // With force 100 and radius 10, a body 4 m away gets 100 * (1 - 0.4) = 60.
    const float strength = radius > 0.0f ? force * (1.0f - distance / radius) : force;
    // The lowered centre affects the direction only, not the distance. For a centre at the origin,
    // a target at (3, 0, 0) and a modifier of 4, it is (3, 4, 0) / 5 = (0.6, 0.8, 0).
    Vector3 direction = (target - (center - Vector3::Up() * upwardsModifier)).Normalized();
    // A body at the very centre is thrown straight up.
    if (direction == Vector3::Zero()) direction = Vector3::Up();
    AddForce(direction * strength, mode);
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
    // The stored spin is left out here, so each point of a body outside the world reads the same
    // velocity.
    if (m_World == nullptr) return m_Velocity;
    const btRigidBody& body = *m_State->body;
    // Adds the spin's share to the linear velocity: turning at 2 rad/s about +Y, a point 1 m along
    // +X gains (0, 0, -2).
    return FromBullet(body.getVelocityInLocalPoint(ToBullet(worldPoint) - body.getCenterOfMassPosition()));
}

bool Rigidbody::IsSleeping() const {
    return m_World != nullptr && !m_IsKinematic && !m_State->body->isActive();
}

void Rigidbody::WakeUp() {
    if (m_World != nullptr) m_State->body->activate(true);
}

void Rigidbody::Sleep() {
    if (m_World == nullptr || m_IsKinematic) return;
    btRigidBody& body = *m_State->body;
    // Cleared first, or the body would carry on with its old motion when woken.
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.forceActivationState(ISLAND_SLEEPING);
}

}  // namespace engine
