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
// only described to objects with a component that listens for it; whether a
// collider's objects have one is kept per collider until components change.
//
// A pair whose two objects slept through the step (a resting pile on the
// floor) has a manifold Bullet neither refreshed nor dropped: its touch is
// carried over from the last step as it was, without reading the manifold
// again, and it stays exactly as a touch read afresh would.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/internal/physics/PhysicsState.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collision.h"

class btCollisionObject;
class btPersistentManifold;
class btVector3;

namespace engine {

class Collider;
class GameObject;
class WatchedDispatcher;
struct PhysicsObject;

class ContactTracker {
public:
    void AfterStep(WatchedDispatcher& dispatcher);
    void Forget(Collider& collider);
    // Ends the collider's pairs without callbacks (it is being torn down).
    void Drop(const Collider& collider);
    void Clear();
    int TouchingPairCount() const;
    // The record no longer stands for its body in Bullet (the body left the
    // world) and may go: touches naming it are never carried over.
    void Unbind(const PhysicsObject& record);
    // A manifold went away or was emptied outside a step's reading of it.
    static void ManifoldChanged(const btPersistentManifold& manifold);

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
        bool ended = false;    // ended since it was gathered (Forget or Drop)
        bool unbound = false;  // an object record it names may be gone (Unbind)
        bool carried = false;  // carried over into the next step's set (while gathering)
        // For the velocities at the first point, worked out only when described.
        const PhysicsObject* objectA = nullptr;
        const PhysicsObject* objectB = nullptr;
        bool swapped = false;
        // Whether a side may hear a stay, as of this ReceiverSerial (0: not known).
        bool hearsA = false;
        bool hearsB = false;
        std::uint64_t hearingSerial = 0;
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
        std::size_t firstPoint;
        std::size_t pointCount;
    };
    // A stay or an enter of a touch of this step.
    struct Event {
        std::size_t index;
        Phase phase;
    };

    void Gather(WatchedDispatcher& dispatcher);
    // Whether the object slept since the last gather with its manifolds
    // untouched; worked out once per gather.
    bool Quiet(const btCollisionObject& object, const PhysicsObject& record) const {
        return record.seenInGather == m_Gather ? record.quiet : FirstLook(object, record);
    }
    bool FirstLook(const btCollisionObject& object, const PhysicsObject& record) const;
    bool CarriedOver(const Touch& touch) const;
    // Appends the found pairs that share the key of m_Found[first]; returns
    // the index after them.
    std::size_t AddFound(std::size_t first, TouchSet& set);
    static void CarryOver(const Touch& touch, const TouchSet& from, TouchSet& to);
    static Vector3 PointVelocity(const PhysicsObject& object, const Vector3& point);
    static Vector3 VelocityOfBRelativeToA(const Touch& touch, const TouchSet& set);
    static void Deliver(const Touch& touch, const TouchSet& set, Phase phase);
    static Collision Describe(const Touch& touch, const TouchSet& set, bool fromA, Phase phase);
    // The collider's object, and its body's object when that is another one.
    static int Receivers(Collider& collider, GameObject* (&receivers)[2]);
    // Whether a receiver of the collider may hear a stay (cached per collider
    // until Component::ReceiverSerial rises).
    static bool HearsStay(Collider& collider, bool trigger);
    static bool HearsStay(Touch& touch);

    TouchSet m_Current;
    TouchSet m_Previous;
    std::vector<Found> m_Found;
    std::vector<PointRecord> m_FoundPoints;
    std::vector<std::size_t> m_Exits;  // touches of m_Previous
    std::vector<Event> m_Arrivals;     // touches of m_Current
    std::uint64_t m_Gather = 0;           // gathers so far
    std::uint64_t m_ChangesAtGather = 0;  // the dispatcher's Changes() at the last gather
    bool m_Delivering = false;
};

}  // namespace engine
