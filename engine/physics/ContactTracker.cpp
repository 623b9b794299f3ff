#include "engine/internal/physics/ContactTracker.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/internal/physics/BulletConvert.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/internal/physics/PhysicsState.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Bullet keeps manifold points a little beyond touching; closer than this
// counts as a contact (triggers need a true overlap).
constexpr float kContactOffset = 0.01f;

}  // namespace

void ContactTracker::AfterStep(btDispatcher& dispatcher) {
    std::map<Key, Touch> touching;
    Gather(dispatcher, touching);

    std::vector<Event> events;
    for (auto& [key, old] : m_Touching) {
        if (touching.count(key) == 0) events.push_back({old, Phase::Exit});
    }
    for (auto& [key, touch] : touching) {
        events.push_back({touch, m_Touching.count(key) != 0 ? Phase::Stay : Phase::Enter});
    }
    // The new set is in place before any callback runs, so a callback that
    // disables a collider ends that collider's pairs once, through Forget.
    m_Touching = std::move(touching);

    for (const Event& event : events) {
        Collider* a = event.touch.a.Get();
        Collider* b = event.touch.b.Get();
        if (a == nullptr || b == nullptr) continue;
        // An earlier callback this step may have taken one of them out.
        if (event.phase != Phase::Exit && (!a->IsInWorld() || !b->IsInWorld())) continue;
        Deliver(event.touch, event.phase);
    }
}

void ContactTracker::Gather(btDispatcher& dispatcher, std::map<Key, Touch>& touching) const {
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

        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            if (point.getDistance() > limit || (trigger && point.getDistance() >= 0.0f)) continue;
            Collider* ca = objectA->ColliderOf(point.m_index0);
            Collider* cb = objectB->ColliderOf(point.m_index1);
            if (ca == nullptr || cb == nullptr || ca == cb) continue;

            // Keep each pair under one orientation: a is the older collider.
            bool swapped = ca->InstanceId() > cb->InstanceId();
            const Key key = swapped ? Key{cb->InstanceId(), ca->InstanceId()} : Key{ca->InstanceId(), cb->InstanceId()};
            auto [it, added] = touching.try_emplace(key);
            Touch& touch = it->second;
            const btVector3 mid = (point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f;
            // Bullet's normal lies on B and points at A.
            Vector3 normal = FromBullet(point.m_normalWorldOnB);
            if (added) {
                touch.a = swapped ? cb : ca;
                touch.b = swapped ? ca : cb;
                touch.trigger = trigger;
                touch.controller = controller;
                const Vector3 velocityA = PointVelocity(*objectA, mid);
                const Vector3 velocityB = PointVelocity(*objectB, mid);
                touch.velocityOfBRelativeToA = swapped ? velocityA - velocityB : velocityB - velocityA;
            }
            if (swapped) normal = -normal;
            touch.points.push_back({FromBullet(mid), normal, point.getDistance()});
        }
    }
}

Vector3 ContactTracker::PointVelocity(const PhysicsObject& object, const btVector3& point) {
    if (object.controller && object.collider != nullptr) {
        return static_cast<const CharacterController*>(object.collider)->Velocity();
    }
    if (object.body == nullptr || !object.body->m_State) return Vector3::Zero();
    const BodyState& state = *object.body->m_State;
    return FromBullet(state.preStepLinear + state.preStepAngular.cross(point - state.preStepCenter));
}

void ContactTracker::Forget(Collider& collider) {
    const std::uint64_t id = collider.InstanceId();
    std::vector<Touch> ended;
    for (auto it = m_Touching.begin(); it != m_Touching.end();) {
        if (it->first.first == id || it->first.second == id) {
            ended.push_back(std::move(it->second));
            it = m_Touching.erase(it);
        } else {
            ++it;
        }
    }
    for (const Touch& touch : ended) {
        if (touch.a.Get() != nullptr && touch.b.Get() != nullptr) Deliver(touch, Phase::Exit);
    }
}

void ContactTracker::Drop(const Collider& collider) {
    const std::uint64_t id = collider.InstanceId();
    std::erase_if(m_Touching, [id](const auto& entry) { return entry.first.first == id || entry.first.second == id; });
}

std::vector<GameObject*> ContactTracker::Receivers(Collider& collider) {
    std::vector<GameObject*> receivers{&collider.GetGameObject()};
    if (Rigidbody* body = collider.AttachedRigidbody(); body != nullptr && &body->GetGameObject() != receivers[0]) {
        receivers.push_back(&body->GetGameObject());
    }
    return receivers;
}

Collision ContactTracker::Describe(const Touch& touch, bool fromA, Phase phase) {
    Collider* self = fromA ? touch.a.Get() : touch.b.Get();
    Collider* other = fromA ? touch.b.Get() : touch.a.Get();
    Collision collision;
    collision.collider = other;
    collision.rigidbody = other->AttachedRigidbody();
    collision.gameObject = collision.rigidbody ? &collision.rigidbody->GetGameObject() : &other->GetGameObject();
    collision.transform = &collision.gameObject->GetTransform();
    if (phase == Phase::Exit) return collision;
    collision.relativeVelocity = fromA ? touch.velocityOfBRelativeToA : -touch.velocityOfBRelativeToA;
    for (const PointRecord& p : touch.points) {
        collision.contacts.push_back({p.point, fromA ? p.normalTowardsA : -p.normalTowardsA, p.separation, self, other});
    }
    return collision;
}

void ContactTracker::Deliver(const Touch& touch, Phase phase) {
    Collider* a = touch.a.Get();
    Collider* b = touch.b.Get();
    if (touch.trigger) {
        auto send = [phase](GameObject& receiver, Collider& other) {
            switch (phase) {
                case Phase::Enter: PhysicsCallbacks::TriggerEnter(receiver, other); break;
                case Phase::Stay: PhysicsCallbacks::TriggerStay(receiver, other); break;
                case Phase::Exit: PhysicsCallbacks::TriggerExit(receiver, other); break;
            }
        };
        for (GameObject* receiver : Receivers(*a)) {
            if (touch.b.Get() != nullptr) send(*receiver, *b);
        }
        for (GameObject* receiver : Receivers(*b)) {
            if (touch.a.Get() != nullptr) send(*receiver, *a);
        }
        return;
    }
    auto send = [phase](GameObject& receiver, const Collision& collision) {
        switch (phase) {
            case Phase::Enter: PhysicsCallbacks::CollisionEnter(receiver, collision); break;
            case Phase::Stay: PhysicsCallbacks::CollisionStay(receiver, collision); break;
            case Phase::Exit: PhysicsCallbacks::CollisionExit(receiver, collision); break;
        }
    };
    const Collision forA = Describe(touch, true, phase);
    const Collision forB = Describe(touch, false, phase);
    for (GameObject* receiver : Receivers(*a)) send(*receiver, forA);
    for (GameObject* receiver : Receivers(*b)) send(*receiver, forB);
}

}  // namespace engine
