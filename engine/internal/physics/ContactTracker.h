// Turns Bullet's contact manifolds into enter, stay and exit callbacks
// (private to the physics facility). After each step it gathers the collider
// pairs that touch, compares them with the previous step's, and delivers
// each pair's event once, in the order of the pair's collider ids. A collider
// that leaves the world ends its pairs at once (the other side gets its exit
// then, while the leaving collider still exists).
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collision.h"

class btDispatcher;
class btCollisionObject;
class btVector3;

namespace engine {

class Collider;
class GameObject;
struct PhysicsObject;

class ContactTracker {
public:
    void AfterStep(btDispatcher& dispatcher);
    void Forget(Collider& collider);
    // Ends the collider's pairs without callbacks (it is being torn down).
    void Drop(const Collider& collider);
    void Clear() { m_Touching.clear(); }
    int TouchingPairCount() const { return static_cast<int>(m_Touching.size()); }

private:
    enum class Phase { Enter, Stay, Exit };
    using Key = std::pair<std::uint64_t, std::uint64_t>;

    struct PointRecord {
        Vector3 point;
        Vector3 normalTowardsA;
        float separation = 0.0f;
    };
    struct Touch {
        Handle<Collider> a;
        Handle<Collider> b;
        bool trigger = false;
        bool controller = false;
        std::vector<PointRecord> points;
        Vector3 velocityOfBRelativeToA;
    };
    struct Event {
        Touch touch;
        Phase phase;
    };

    void Gather(btDispatcher& dispatcher, std::map<Key, Touch>& touching) const;
    static Vector3 PointVelocity(const PhysicsObject& object, const btVector3& point);
    static void Deliver(const Touch& touch, Phase phase);
    static Collision Describe(const Touch& touch, bool fromA, Phase phase);
    static std::vector<GameObject*> Receivers(Collider& collider);

    std::map<Key, Touch> m_Touching;
};

}  // namespace engine
