#include "engine/internal/physics/ContactTracker.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/internal/physics/BulletConvert.h"
#include "engine/internal/physics/PhysicsState.h"
#include "engine/internal/physics/WatchedDispatcher.h"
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

void ContactTracker::AfterStep(WatchedDispatcher& dispatcher) {
    if (m_Delivering) {
        Log::Error("A contact callback stepped the physics world; its contacts are left for the next step");
        return;
    }
    // The new set is in place before any callback runs, so a callback that
    // disables a collider ends that collider's pairs once, through Forget.
    std::swap(m_Previous, m_Current);
    // Gathering lists the step's events too: the exits (each touch of the
    // last step that is gone, in key order) go first, then what stayed and
    // what began, in key order.
    Gather(dispatcher);

    m_Delivering = true;
    // By index: a callback may end pairs (which only blanks them) but adds none.
    for (std::size_t e = 0; e < m_Exits.size(); ++e) Deliver(m_Previous.touches[m_Exits[e]], m_Previous, Phase::Exit);
    for (std::size_t e = 0; e < m_Arrivals.size(); ++e) {
        const Event event = m_Arrivals[e];
        Touch& touch = m_Current.touches[event.index];
        const bool stay = event.phase == Phase::Stay;
        // Most stays of a pile at rest end here, without a look at a collider.
        if (stay && touch.hearingSerial == Component::ReceiverSerial() && !touch.hearsA && !touch.hearsB) continue;
        // An earlier callback this step may have taken one of them out.
        if (!touch.a->IsInWorld() || !touch.b->IsInWorld()) continue;
        if (stay && !HearsStay(touch)) continue;
        Deliver(touch, m_Current, event.phase);
    }
    m_Delivering = false;
}

void ContactTracker::ManifoldChanged(const btPersistentManifold& manifold) {
    for (const btCollisionObject* object : {manifold.getBody0(), manifold.getBody1()}) {
        if (const PhysicsObject* record = PhysicsObject::Of(object)) record->manifoldChanged = true;
    }
}

void ContactTracker::Unbind(const PhysicsObject& record) {
    for (std::size_t i = 0; i < m_Current.used; ++i) {
        Touch& touch = m_Current.touches[i];
        if (touch.objectA == &record || touch.objectB == &record) touch.unbound = true;
    }
}

bool ContactTracker::FirstLook(const btCollisionObject& object, const PhysicsObject& record) const {
    // Bullet only refreshes a manifold when one of its objects is awake, and
    // an object awake at the step's collision pass is still awake after it:
    // asleep at the last gather and at this one means asleep throughout.
    const bool asleep = !object.isActive();
    record.quiet =
        asleep && record.asleepInGather != 0 && record.asleepInGather + 1 == m_Gather && !record.manifoldChanged;
    record.manifoldChanged = false;
    if (asleep) record.asleepInGather = m_Gather;
    record.seenInGather = m_Gather;
    return record.quiet;
}

bool ContactTracker::CarriedOver(const Touch& touch) const {
    // Both objects were seen in this gather (so they still exist) and their
    // manifold was passed over as quiet.
    return !touch.ended && !touch.unbound && touch.objectA->seenInGather == m_Gather && touch.objectA->quiet &&
           touch.objectB->seenInGather == m_Gather && touch.objectB->quiet;
}

void ContactTracker::Gather(WatchedDispatcher& dispatcher) {
    ++m_Gather;
    m_Found.clear();
    m_FoundPoints.clear();
    const int manifolds = dispatcher.getNumManifolds();
    bool allQuiet = true;
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const PhysicsObject* objectA = PhysicsObject::Of(manifold->getBody0());
        const PhysicsObject* objectB = PhysicsObject::Of(manifold->getBody1());
        if (objectA == nullptr || objectB == nullptr) continue;
        // Both are asked, so each object's notes stay current.
        const bool quietA = Quiet(*manifold->getBody0(), *objectA);
        const bool quietB = Quiet(*manifold->getBody1(), *objectB);
        if (quietA && quietB) continue;  // its pairs are carried over from the last step
        allQuiet = false;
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

    // The last step's touches and the pairs read afresh, merged in key order
    // into this step's set: a touch carried over stays, one of a pair read
    // afresh stays or begins, any other of the last step ends. No carried
    // key is among those read: a pair has one manifold.
    TouchSet& set = m_Current;
    set.used = 0;
    set.points.clear();
    m_Exits.clear();
    m_Arrivals.clear();
    // When every manifold is quiet and none went or was emptied since the
    // last gather, each touch of the last step still has its manifold, and
    // a quiet one: all carry over but those ended since. Otherwise each is
    // asked, in a walk of its own: an answer reads two records that may be
    // far apart, and a walk with nothing else to do lets those reads overlap.
    const bool settled = allQuiet && dispatcher.Changes() == m_ChangesAtGather;
    m_ChangesAtGather = dispatcher.Changes();
    std::size_t carried = 0;
    for (std::size_t t = 0; t < m_Previous.used; ++t) {
        Touch& touch = m_Previous.touches[t];
        touch.carried = settled ? !touch.ended && !touch.unbound : CarriedOver(touch);
        carried += touch.carried ? 1 : 0;
    }
    if (m_Found.empty() && carried == m_Previous.used) {
        // Nothing began, changed or ended: the last step's set is this one's.
        std::swap(m_Current, m_Previous);
        for (std::size_t t = 0; t < m_Current.used; ++t) m_Arrivals.push_back({t, Phase::Stay});
        return;
    }
    std::size_t p = 0;
    std::size_t i = 0;
    for (;;) {
        // A touch ended since (Forget or Drop) has had its exit.
        while (p < m_Previous.used && m_Previous.touches[p].ended) ++p;
        const bool previous = p < m_Previous.used;
        const bool found = i < m_Found.size();
        if (!previous && !found) break;
        if (previous && (!found || m_Previous.touches[p].key < m_Found[i].key)) {
            const Touch& touch = m_Previous.touches[p];
            if (touch.carried) {
                m_Arrivals.push_back({set.used, Phase::Stay});
                CarryOver(touch, m_Previous, set);
            } else {
                m_Exits.push_back(p);
            }
            ++p;
        } else {
            const bool stayed = previous && m_Previous.touches[p].key == m_Found[i].key;
            m_Arrivals.push_back({set.used, stayed ? Phase::Stay : Phase::Enter});
            i = AddFound(i, set);
            if (stayed) ++p;
        }
    }
}

void ContactTracker::CarryOver(const Touch& touch, const TouchSet& from, TouchSet& to) {
    if (to.used == to.touches.size()) to.touches.emplace_back();
    Touch& copy = to.touches[to.used++];
    copy = touch;
    copy.firstPoint = to.points.size();
    const auto first = from.points.begin() + static_cast<std::ptrdiff_t>(touch.firstPoint);
    to.points.insert(to.points.end(), first, first + static_cast<std::ptrdiff_t>(touch.pointCount));
}

std::size_t ContactTracker::AddFound(std::size_t first, TouchSet& set) {
    const Found& found = m_Found[first];
    if (set.used == set.touches.size()) set.touches.emplace_back();
    Touch& touch = set.touches[set.used++];
    touch.key = found.key;
    touch.a = found.a;
    touch.b = found.b;
    touch.trigger = found.trigger;
    touch.controller = found.controller;
    touch.ended = false;
    touch.unbound = false;
    touch.hearingSerial = 0;
    touch.objectA = found.objectA;
    touch.objectB = found.objectB;
    touch.swapped = found.swapped;
    touch.firstPoint = set.points.size();
    std::size_t i = first;
    for (; i < m_Found.size() && m_Found[i].key == touch.key; ++i) {
        const auto from = m_FoundPoints.begin() + static_cast<std::ptrdiff_t>(m_Found[i].firstPoint);
        set.points.insert(set.points.end(), from, from + static_cast<std::ptrdiff_t>(m_Found[i].pointCount));
    }
    touch.pointCount = set.points.size() - touch.firstPoint;
    return i;
}

Vector3 ContactTracker::VelocityOfBRelativeToA(const Touch& touch, const TouchSet& set) {
    // As the two moved into the step (the bodies keep those velocities until
    // the next one), at the pair's first point.
    const Vector3 firstPoint = set.points[touch.firstPoint].point;
    const Vector3 velocityA = PointVelocity(*touch.objectA, firstPoint);
    const Vector3 velocityB = PointVelocity(*touch.objectB, firstPoint);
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
    const Vector3 relative = VelocityOfBRelativeToA(touch, set);
    collision.relativeVelocity = fromA ? relative : -relative;
    collision.contacts.reserve(touch.pointCount);
    for (std::size_t i = touch.firstPoint; i < touch.firstPoint + touch.pointCount; ++i) {
        const PointRecord& p = set.points[i];
        collision.contacts.push_back({p.point, fromA ? p.normalTowardsA : -p.normalTowardsA, p.separation, self, other});
    }
    return collision;
}

bool ContactTracker::HearsStay(Collider& collider, bool trigger) {
    ColliderState& state = *collider.m_State;
    const std::uint64_t serial = Component::ReceiverSerial();
    if (state.hearingSerial != serial) {
        GameObject* receivers[2];
        const int count = Receivers(collider, receivers);
        state.hearsCollisionStay = false;
        state.hearsTriggerStay = false;
        for (int i = 0; i < count; ++i) {
            if (PhysicsCallbacks::ListensForCollisionStay(*receivers[i])) state.hearsCollisionStay = true;
            if (PhysicsCallbacks::ListensForTriggerStay(*receivers[i])) state.hearsTriggerStay = true;
        }
        state.hearingSerial = serial;
    }
    return trigger ? state.hearsTriggerStay : state.hearsCollisionStay;
}

bool ContactTracker::HearsStay(Touch& touch) {
    // Copied from the colliders onto the touch, which a pile at rest carries
    // over step after step, so a step reads no collider to learn it again.
    const std::uint64_t serial = Component::ReceiverSerial();
    if (touch.hearingSerial != serial) {
        touch.hearsA = HearsStay(*touch.a, touch.trigger);
        touch.hearsB = HearsStay(*touch.b, touch.trigger);
        touch.hearingSerial = serial;
    }
    return touch.hearsA || touch.hearsB;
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
    // A stay nobody on a side listens for is not even described (the cached
    // answer may say yes where the components would now say no; the call
    // itself asks them again).
    const bool toA = phase != Phase::Stay || HearsStay(*a, false);
    const bool toB = phase != Phase::Stay || HearsStay(*b, false);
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
