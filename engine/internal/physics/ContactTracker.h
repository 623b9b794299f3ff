// Turns Bullet's contact manifolds into enter, stay and exit callbacks
// (private to the physics facility). After each step it gathers the collider
// pairs that touch, compares them with the previous step's, and delivers
// each pair's event once, in the order of the pair's collider ids. A collider
// that leaves the world ends its pairs at once (the other side gets its exit
// then, while the leaving collider still exists).
//
// The two sets of pairs (this step's and the last) live in lists that are
// reused step after step, so a steady pile of resting bodies allocates
// nothing; a pair that ends between steps is blanked, not erased, so a
// callback ending pairs never moves the list being delivered from. A stay is
// only described to objects with a component that listens for it.
#pragma once

#include <cstddef>
#include <cstdint>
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
    void Clear();
    int TouchingPairCount() const;

private:
    enum class Phase { Enter, Stay, Exit };
    using Key = std::pair<std::uint64_t, std::uint64_t>;

    struct PointRecord {
        Vector3 point;
        Vector3 normalTowardsA;
        float separation = 0.0f;
    };
    // Colliders are borrowed: one that leaves the world ends its pairs first
    // (Forget or Drop), and none is destroyed while a step delivers.
    struct Touch {
        Key key;
        Collider* a = nullptr;
        Collider* b = nullptr;
        bool trigger = false;
        bool controller = false;
        bool ended = false;  // ended since it was gathered (Forget or Drop)
        // For the velocities at the first point, worked out only when described.
        const PhysicsObject* objectA = nullptr;
        const PhysicsObject* objectB = nullptr;
        bool swapped = false;
        Vector3 firstMid;
        std::size_t firstPoint = 0;
        std::size_t pointCount = 0;
    };
    // The pairs of one step, in key order, and their points.
    struct TouchSet {
        std::vector<Touch> touches;
        std::size_t used = 0;
        std::vector<PointRecord> points;
    };
    // The points of one manifold that belong to one pair, before the pairs
    // are put in key order.
    struct Found {
        Key key;
        std::size_t order;
        Collider* a;
        Collider* b;
        const PhysicsObject* objectA;
        const PhysicsObject* objectB;
        bool swapped;
        bool trigger;
        bool controller;
        Vector3 firstMid;
        std::size_t firstPoint;
        std::size_t pointCount;
    };
    struct Event {
        bool fromPrevious;
        std::size_t index;
        Phase phase;
    };

    void Gather(btDispatcher& dispatcher);
    static Vector3 PointVelocity(const PhysicsObject& object, const Vector3& point);
    static Vector3 VelocityOfBRelativeToA(const Touch& touch);
    static void Deliver(const Touch& touch, const TouchSet& set, Phase phase);
    static Collision Describe(const Touch& touch, const TouchSet& set, bool fromA, Phase phase);
    // The collider's object, and its body's object when that is another one.
    static int Receivers(Collider& collider, GameObject* (&receivers)[2]);

    TouchSet m_Current;
    TouchSet m_Previous;
    std::vector<Found> m_Found;
    std::vector<PointRecord> m_FoundPoints;
    std::vector<Event> m_Events;
    bool m_Delivering = false;
};

}  // namespace engine
