// A simulated body. Its colliders are the non-trigger primitive colliders on
// its object and on children that have no body of their own, joined into one
// compound shape, built from where they sit when they join (a collider moved
// against its body later keeps its old place until it is changed or
// re-enabled). A dynamic body is moved by the simulation, which writes its
// real pose (never an interpolated one) to the Transform after each physics
// step; setting the Transform between steps teleports it. A kinematic body
// follows its Transform (or MovePosition/MoveRotation) and pushes dynamic
// bodies without being pushed.
//
// Units: metres, kilograms, seconds; angular velocities in radians per second.
// Drag slows a body by v *= 1 / (1 + drag * dt) each step, so no drag value
// ever reverses it.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/ForceMode.h"

namespace engine {

class PhysicsWorld;
struct BodyState;

class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return m_Mass; }
    // Masses at or below zero are refused with a log line.
    void SetMass(float mass);
    float Drag() const { return m_Drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return m_AngularDrag; }
    void SetAngularDrag(float drag);
    bool UseGravity() const { return m_UseGravity; }
    void SetUseGravity(bool use);
    bool IsKinematic() const { return m_IsKinematic; }
    void SetIsKinematic(bool kinematic);

    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 radiansPerSecond);
    // Spin is capped at this many radians per second (7 by default).
    float MaxAngularVelocity() const { return m_MaxAngularVelocity; }
    void SetMaxAngularVelocity(float radiansPerSecond);

    // In the object's local space. Until set, it is the volume-weighted middle
    // of the body's colliders (the object's origin when it has none).
    Vector3 CenterOfMass() const;
    void SetCenterOfMass(Vector3 local);
    void ResetCenterOfMass();
    Vector3 WorldCenterOfMass() const;

    // The body's pose is its Transform's pose.
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    // For kinematic bodies: reach this pose at the next step, moving through
    // the space between (so dynamic bodies in the way are pushed). For a
    // dynamic body these teleport.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    // Forces act on dynamic bodies in the world; kinematic bodies ignore them.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 worldPosition, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    // Torque given in the body's own axes.
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    // A push away from an explosion at `center`. The strength falls off
    // linearly from `force` at the centre to 0 at `radius` (bodies further
    // out are untouched; a radius of 0 or less reaches everywhere at full
    // strength). The distance is measured from the body's centre of mass.
    // The direction runs from a point `upwardsModifier` below the centre to
    // the centre of mass, so a positive modifier lifts bodies off the ground.
    // The push acts at the centre of mass (it does not spin the body).
    void AddExplosionForce(float force, Vector3 center, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    // Velocity of a world point moving with the body.
    Vector3 GetPointVelocity(Vector3 worldPoint) const;
    bool IsSleeping() const;
    void WakeUp();
    void Sleep();
    bool IsInWorld() const { return m_World != nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    friend class ContactTracker;

    bool CanTakeForces() const;

    PhysicsWorld* m_World = nullptr;
    std::unique_ptr<BodyState> m_State;
    float m_Mass = 1.0f;
    float m_Drag = 0.0f;
    float m_AngularDrag = 0.05f;
    bool m_UseGravity = true;
    bool m_IsKinematic = false;
    float m_MaxAngularVelocity = 7.0f;
    // Kept while the body is out of the world, handed to Bullet when it joins.
    Vector3 m_Velocity;
    Vector3 m_AngularVelocity;
    bool m_CenterOfMassSet = false;
    Vector3 m_CenterOfMass;
};

}  // namespace engine
