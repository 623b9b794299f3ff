#include "engine/internal/physics/ContactTracker.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/internal/physics/BulletConvert.h"
#include "engine/internal/physics/PhysicsState.h"
#include "engine/log/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Bullet keeps manifold points a little beyond touching; closer than this
// counts as a contact (triggers need a true overlap).
constexpr float kContactOffset = 0.01f;

}  // namespace

void ContactTracker::Clear() {
    m_Current.used = 0;
    m_Current.points.clear();
    m_Previous.used = 0;
    m_Previous.points.clear();
}

int ContactTracker::TouchingPairCount() const {
    int count = 0;
    for (std::size_t i = 0; i < m_Current.used; ++i) count += m_Current.touches[i].ended ? 0 : 1;
    return count;
}

void ContactTracker::AfterStep(btDispatcher& dispatcher) {
    if (m_Delivering) {
        Log::Error("A contact callback stepped the physics world; its contacts are left for the next step");
        return;
    }
    // The new set is in place before any callback runs, so a callback that
    // disables a collider ends that collider's pairs once, through Forget.
    std::swap(m_Previous, m_Current);
    Gather(dispatcher);

    // Both sets are in key order, so walks side by side find what ended (the
    // exits go first), then what stayed and what began.
    m_Events.clear();
    for (int pass = 0; pass < 2; ++pass) {
        std::size_t p = 0;
        std::size_t c = 0;
        while (p < m_Previous.used || c < m_Current.used) {
            if (p < m_Previous.used && m_Previous.touches[p].ended) {
                ++p;
            } else if (c >= m_Current.used ||
                       (p < m_Previous.used && m_Previous.touches[p].key < m_Current.touches[c].key)) {
                if (pass == 0) m_Events.push_back({true, p, Phase::Exit});
                ++p;
            } else {
                const bool stayed = p < m_Previous.used && m_Previous.touches[p].key == m_Current.touches[c].key;
                if (pass == 1) m_Events.push_back({false, c, stayed ? Phase::Stay : Phase::Enter});
                if (stayed) ++p;
                ++c;
            }
        }
    }

    m_Delivering = true;
    // By index: a callback may end pairs (which only blanks them) but adds none.
    for (std::size_t e = 0; e < m_Events.size(); ++e) {
        const Event event = m_Events[e];
        const TouchSet& set = event.fromPrevious ? m_Previous : m_Current;
        const Touch& touch = set.touches[event.index];
        Collider* a = touch.a;
        Collider* b = touch.b;
        // An earlier callback this step may have taken one of them out.
        if (event.phase != Phase::Exit && (!a->IsInWorld() || !b->IsInWorld())) continue;
        Deliver(touch, set, event.phase);
    }
    m_Delivering = false;
}

void ContactTracker::Gather(btDispatcher& dispatcher) {
    m_Found.clear();
    m_FoundPoints.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const PhysicsObject* objectA = PhysicsObject::Of(manifold->getBody0());
        const PhysicsObject* objectB = PhysicsObject::Of(manifold->getBody1());
        if (objectA == nullptr || objectB == nullptr) continue;
        const bool trigger = objectA->trigger || objectB->trigger;
        const bool controller = objectA->controller || objectB->controller;
        // Controllers report their own contacts during Move; here they only
        // take part in triggers.
        if (controller && !trigger) continue;
        const float limit = trigger ? 0.0f : kContactOffset;

        Found* group = nullptr;  // this manifold's current pair
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            if (point.getDistance() > limit || (trigger && point.getDistance() >= 0.0f)) continue;
            Collider* ca = objectA->ColliderOf(point.m_index0);
            Collider* cb = objectB->ColliderOf(point.m_index1);
            if (ca == nullptr || cb == nullptr || ca == cb) continue;

            // Keep each pair under one orientation: a is the older collider.
            const bool swapped = ca->InstanceId() > cb->InstanceId();
            const Key key = swapped ? Key{cb->InstanceId(), ca->InstanceId()} : Key{ca->InstanceId(), cb->InstanceId()};
            const btVector3 mid = (point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f;
            // Points of another pair (parts of a compound) start a group of their own.
            if (group == nullptr || group->key != key || group->firstPoint + group->pointCount != m_FoundPoints.size()) {
                Found found;
                found.key = key;
                found.order = m_Found.size();
                found.a = swapped ? cb : ca;
                found.b = swapped ? ca : cb;
                found.objectA = objectA;
                found.objectB = objectB;
                found.swapped = swapped;
                found.trigger = trigger;
                found.controller = controller;
                found.firstMid = FromBullet(mid);
                found.firstPoint = m_FoundPoints.size();
                found.pointCount = 0;
                m_Found.push_back(found);
                group = &m_Found.back();
            }
            // Bullet's normal lies on B and points at A.
            const Vector3 normal = FromBullet(point.m_normalWorldOnB);
            m_FoundPoints.push_back({FromBullet(mid), swapped ? -normal : normal, point.getDistance()});
            ++group->pointCount;
        }
    }
    // Pairs in key order, each pair's points in the order they were found.
    std::sort(m_Found.begin(), m_Found.end(), [](const Found& x, const Found& y) {
        return x.key != y.key ? x.key < y.key : x.order < y.order;
    });

    TouchSet& set = m_Current;
    set.used = 0;
    set.points.clear();
    for (std::size_t i = 0; i < m_Found.size();) {
        const Found& first = m_Found[i];
        if (set.used == set.touches.size()) set.touches.emplace_back();
        Touch& touch = set.touches[set.used++];
        touch.key = first.key;
        touch.a = first.a;
        touch.b = first.b;
        touch.trigger = first.trigger;
        touch.controller = first.controller;
        touch.ended = false;
        touch.objectA = first.objectA;
        touch.objectB = first.objectB;
        touch.swapped = first.swapped;
        touch.firstMid = first.firstMid;
        touch.firstPoint = set.points.size();
        for (; i < m_Found.size() && m_Found[i].key == touch.key; ++i) {
            const auto from = m_FoundPoints.begin() + static_cast<std::ptrdiff_t>(m_Found[i].firstPoint);
            set.points.insert(set.points.end(), from, from + static_cast<std::ptrdiff_t>(m_Found[i].pointCount));
        }
        touch.pointCount = set.points.size() - touch.firstPoint;
    }
}

Vector3 ContactTracker::VelocityOfBRelativeToA(const Touch& touch) {
    // As the two moved into the step (the bodies keep those velocities until
    // the next one), at the pair's first point.
    const Vector3 velocityA = PointVelocity(*touch.objectA, touch.firstMid);
    const Vector3 velocityB = PointVelocity(*touch.objectB, touch.firstMid);
    return touch.swapped ? velocityA - velocityB : velocityB - velocityA;
}

Vector3 ContactTracker::PointVelocity(const PhysicsObject& object, const Vector3& point) {
    if (object.controller && object.collider != nullptr) {
        return static_cast<const CharacterController*>(object.collider)->Velocity();
    }
    if (object.body == nullptr || !object.body->m_State) return Vector3::Zero();
    const BodyState& state = *object.body->m_State;
    return FromBullet(state.preStepLinear + state.preStepAngular.cross(ToBullet(point) - state.preStepCenter));
}

void ContactTracker::Forget(Collider& collider) {
    const std::uint64_t id = collider.InstanceId();
    // Blank first, then call: an exit's callback may end further pairs.
    std::vector<std::size_t> ended;
    for (std::size_t i = 0; i < m_Current.used; ++i) {
        Touch& touch = m_Current.touches[i];
        if (!touch.ended && (touch.key.first == id || touch.key.second == id)) {
            touch.ended = true;
            ended.push_back(i);
        }
    }
    for (std::size_t i : ended) {
        const Touch& touch = m_Current.touches[i];
        Deliver(touch, m_Current, Phase::Exit);
    }
}

void ContactTracker::Drop(const Collider& collider) {
    const std::uint64_t id = collider.InstanceId();
    for (std::size_t i = 0; i < m_Current.used; ++i) {
        Touch& touch = m_Current.touches[i];
        if (touch.key.first == id || touch.key.second == id) touch.ended = true;
    }
}

int ContactTracker::Receivers(Collider& collider, GameObject* (&receivers)[2]) {
    receivers[0] = &collider.GetGameObject();
    if (Rigidbody* body = collider.AttachedRigidbody(); body != nullptr && &body->GetGameObject() != receivers[0]) {
        receivers[1] = &body->GetGameObject();
        return 2;
    }
    return 1;
}

Collision ContactTracker::Describe(const Touch& touch, const TouchSet& set, bool fromA, Phase phase) {
    Collider* self = fromA ? touch.a : touch.b;
    Collider* other = fromA ? touch.b : touch.a;
    Collision collision;
    collision.collider = other;
    collision.rigidbody = other->AttachedRigidbody();
    collision.gameObject = collision.rigidbody ? &collision.rigidbody->GetGameObject() : &other->GetGameObject();
    collision.transform = &collision.gameObject->GetTransform();
    if (phase == Phase::Exit) return collision;
    const Vector3 relative = VelocityOfBRelativeToA(touch);
    collision.relativeVelocity = fromA ? relative : -relative;
    collision.contacts.reserve(touch.pointCount);
    for (std::size_t i = touch.firstPoint; i < touch.firstPoint + touch.pointCount; ++i) {
        const PointRecord& p = set.points[i];
        collision.contacts.push_back({p.point, fromA ? p.normalTowardsA : -p.normalTowardsA, p.separation, self, other});
    }
    return collision;
}

void ContactTracker::Deliver(const Touch& touch, const TouchSet& set, Phase phase) {
    Collider* a = touch.a;
    Collider* b = touch.b;
    GameObject* receiversOfA[2];
    GameObject* receiversOfB[2];
    const int countA = Receivers(*a, receiversOfA);
    const int countB = Receivers(*b, receiversOfB);
    if (touch.trigger) {
        auto send = [phase](GameObject& receiver, Collider& other) {
            switch (phase) {
                case Phase::Enter: PhysicsCallbacks::TriggerEnter(receiver, other); break;
                case Phase::Stay: PhysicsCallbacks::TriggerStay(receiver, other); break;
                case Phase::Exit: PhysicsCallbacks::TriggerExit(receiver, other); break;
            }
        };
        for (int i = 0; i < countA; ++i) send(*receiversOfA[i], *b);
        for (int i = 0; i < countB; ++i) send(*receiversOfB[i], *a);
        return;
    }
    auto send = [phase](GameObject& receiver, const Collision& collision) {
        switch (phase) {
            case Phase::Enter: PhysicsCallbacks::CollisionEnter(receiver, collision); break;
            case Phase::Stay: PhysicsCallbacks::CollisionStay(receiver, collision); break;
            case Phase::Exit: PhysicsCallbacks::CollisionExit(receiver, collision); break;
        }
    };
    // A stay nobody on a side listens for is not even described.
    auto listens = [phase](GameObject* const* receivers, int count) {
        if (phase != Phase::Stay) return true;
        for (int i = 0; i < count; ++i) {
            if (PhysicsCallbacks::ListensForCollisionStay(*receivers[i])) return true;
        }
        return false;
    };
    const bool toA = listens(receiversOfA, countA);
    const bool toB = listens(receiversOfB, countB);
    if (!toA && !toB) return;
    // Both records are made before the first call, as the pair stands now.
    const Collision forA = toA ? Describe(touch, set, true, phase) : Collision{};
    const Collision forB = toB ? Describe(touch, set, false, phase) : Collision{};
    if (toA) {
        for (int i = 0; i < countA; ++i) send(*receiversOfA[i], forA);
    }
    if (toB) {
        for (int i = 0; i < countB; ++i) send(*receiversOfB[i], forB);
    }
}

}  // namespace engine
