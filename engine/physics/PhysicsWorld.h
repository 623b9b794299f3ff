// The physics world of a runtime: one Bullet dynamics world that the loaded
// scene's colliders and bodies join while enabled. Each fixed step of the
// kernel it
//   1. pushes the poses of colliders and bodies whose Transforms moved
//      (static, kinematic, and teleported dynamic ones),
//   2. steps Bullet once by exactly the fixed step (no sub-steps, no
//      interpolation),
//   3. writes the dynamic bodies' real poses back to their Transforms,
//   4. delivers collision and trigger callbacks (enter, stay, exit; once per
//      collider pair per step, in a fixed order).
// Queries see the world as of the last step plus anything added since; use
// SyncTransforms to push moved Transforms at once. Game code goes through the
// Physics facade; this module is reached with Runtime::Module<PhysicsWorld>().
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/RuntimeModule.h"
#include "engine/math/Vector.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

class btCollisionWorld;
class btCollisionObject;
class btConvexShape;
class btRigidBody;

namespace engine {

struct QueryRules;

class Collider;
class Rigidbody;
class CharacterController;
class CollisionFilter;
class ContactTracker;
class GameObject;
class Transform;
struct PhysicsObject;
struct BodyState;
struct BulletParts;

class PhysicsWorld final : public RuntimeModule {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void OnFixedStep(float fixedDeltaTime) override;
    void OnShutdown() override;

    Vector3 Gravity() const { return m_Gravity; }
    void SetGravity(Vector3 gravity);
    bool QueriesHitTriggers() const { return m_QueriesHitTriggers; }
    void SetQueriesHitTriggers(bool hit) { m_QueriesHitTriggers = hit; }

    void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    void IgnoreCollision(Collider& a, Collider& b, bool ignore);
    bool GetIgnoreCollision(const Collider& a, const Collider& b) const;

    // Queries (see Physics for the rules they share).
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                 QueryTriggerInteraction triggers, RaycastHit* hit) const;
    // The nearest hit of a collider that is not on `ignoredTree` or below it.
    bool RaycastIgnoring(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                         QueryTriggerInteraction triggers, const Transform& ignoredTree, RaycastHit* hit) const;
    std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                       QueryTriggerInteraction triggers) const;
    bool SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance, int layerMask,
                    QueryTriggerInteraction triggers, RaycastHit* hit) const;
    std::vector<RaycastHit> SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                          int layerMask, QueryTriggerInteraction triggers) const;
    std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask,
                                         QueryTriggerInteraction triggers) const;
    bool CheckSphere(Vector3 center, float radius, int layerMask, QueryTriggerInteraction triggers) const;

    // Pushes every moved Transform to the world now.
    void SyncTransforms();

    int ColliderCount() const { return static_cast<int>(m_Colliders.size()); }
    int BodyCount() const { return static_cast<int>(m_Bodies.size()); }
    // Bullet collision objects in the world (a body counts once).
    int BulletObjectCount() const;
    long long StepCount() const { return m_StepCount; }
    // The Bullet world itself, for measuring against (bench/).
    btCollisionWorld& BulletWorld();

    // What a character controller's sweeps and overlap tests report.
    struct ControllerSweepHit {
        Collider* collider = nullptr;
        Vector3 point;
        Vector3 normal;
        float fraction = 1.0f;
    };
    struct ControllerPush {
        Vector3 normal;  // out of the surface, towards the controller
        float depth = 0.0f;
    };

private:
    friend class Collider;
    friend class Rigidbody;
    friend class CharacterController;


    // Registration.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider, bool notify = true);
    void RebuildCollider(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void RebuildBody(Rigidbody& body);
    void RefreshBodyMotion(Rigidbody& body);

    Rigidbody* BodyFor(const Collider& collider) const;
    bool BuildColliderShape(Collider& collider);
    void Attach(Collider& collider);
    void Detach(Collider& collider);
    void AddStandalone(Collider& collider, Rigidbody* followed);
    void RemoveStandalone(Collider& collider);
    void RebuildCompound(Rigidbody& body);
    void AddBulletBody(Rigidbody& body);
    void RemoveBulletBody(Rigidbody& body);
    void ApplyBodySettings(Rigidbody& body);
    void RefreshPairs(btCollisionObject& object);
    void TeleportBody(Rigidbody& body);
    void PushKinematic(Rigidbody& body);

    // What a step reads of each body, in m_Bodies' order: the pointers of a
    // chain walked once, so that a sleeping body costs a few reads that do
    // not wait on each other.
    struct BodySlot {
        Rigidbody* body;
        BodyState* state;
        btRigidBody* rigid;
        const GameObject* object;
        const Transform* transform;
    };

    // Stepping.
    // `layersHeld`: no layer changed since the last sync compared them.
    // `ridersOnly`: only those riding on dynamic bodies.
    void SyncStandalone(bool layersHeld, bool ridersOnly);
    void SyncCollider(Collider& collider);
    void SyncBodyTransform(const BodySlot& slot, bool layersHeld);
    void SyncBody(const BodySlot& slot, float dt);
    void WriteBack(const BodySlot& slot);

    // Character controllers.
    bool SweepController(const CharacterController& controller, Vector3 from, Vector3 to,
                         ControllerSweepHit& hit) const;
    std::vector<ControllerPush> ControllerPenetrations(const CharacterController& controller) const;
    // Normal of what a short ray straight down from `from` meets, as the controller would touch it.
    bool ProbeControllerSurface(const CharacterController& controller, Vector3 from, float length,
                                Vector3& normal) const;
    void PlaceController(CharacterController& controller, Vector3 capsuleCenter);

    bool WantsTriggers(QueryTriggerInteraction triggers) const;
    bool ClosestRay(Vector3 origin, Vector3 direction, float maxDistance, const QueryRules& rules,
                    RaycastHit* hit) const;

    std::unique_ptr<BulletParts> m_Bullet;
    std::unique_ptr<CollisionFilter> m_Filter;
    std::unique_ptr<ContactTracker> m_Tracker;
    std::vector<Collider*> m_Colliders;   // registration order
    std::vector<Collider*> m_Standalone;  // those with an object of their own, registration order
    std::vector<Collider*> m_Moved;       // scratch: standalone colliders to sync
    std::uint64_t m_Registrations = 0;
    std::vector<Rigidbody*> m_Bodies;  // registration order
    std::vector<BodySlot> m_BodySlots;
    std::uint64_t m_LayersSeen = ~std::uint64_t{0};  // GameObject::LayerSerial at the last sync
    Vector3 m_Gravity = {0.0f, -9.81f, 0.0f};
    bool m_QueriesHitTriggers = true;
    long long m_StepCount = 0;
};

}  // namespace engine
