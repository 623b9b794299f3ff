// The base of every collision shape component. A collider joins the physics
// world of its runtime while it is enabled on an active object and leaves it
// at once when disabled or destroyed (queries miss it in the same frame).
// Its layer is its object's layer. A collider moves with the nearest
// Rigidbody on its object or an ancestor; without one it is static, and a
// static collider that is moved by its Transform is picked up at the next
// physics step (or at Physics::SyncTransforms).
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

class btCollisionShape;

namespace engine {

class PhysicsWorld;
class Rigidbody;
struct ColliderState;

class Collider : public Behaviour {
public:
    ~Collider() override;

    bool IsTrigger() const { return m_IsTrigger; }
    // Triggers report overlaps (OnTriggerEnter/Stay/Exit) and push nothing.
    void SetIsTrigger(bool trigger);

    // The body this collider moves with, or null for a static collider.
    Rigidbody* AttachedRigidbody() const;
    int Layer() const;
    // True while the collider is part of a physics world.
    bool IsInWorld() const { return m_World != nullptr; }

protected:
    Collider();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The shape in world units for the given absolute scale, or null when the
    // collider's setup is incomplete (the world logs once and disables it).
    virtual std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) = 0;
    // Where the shape's origin sits in the object's local space.
    virtual Vector3 LocalShapeOffset() const { return Vector3::Zero(); }
    // World pose of the shape's origin.
    virtual void ShapePose(Vector3& position, Quaternion& rotation) const;
    virtual Vector3 ShapeScale() const;
    // Whether the collider may become part of a body's compound shape
    // (convex primitives that are not triggers).
    virtual bool CanJoinBody() const { return !m_IsTrigger; }

    PhysicsWorld* World() const { return m_World; }

    // Subclasses call this after a change of geometry.
    void ShapeChanged();
    // Logs a setup problem once per collider, naming its object.
    void ReportSetupProblem(const char* problem);
    // For subclass destructors whose members the shape reads: leave the
    // world without callbacks before those members go.
    void LeaveWorldQuietly();

private:
    friend class PhysicsWorld;
    friend class ContactTracker;

    PhysicsWorld* m_World = nullptr;
    std::unique_ptr<ColliderState> m_State;
    bool m_IsTrigger = false;
    bool m_SetupErrorLogged = false;
};

}  // namespace engine
