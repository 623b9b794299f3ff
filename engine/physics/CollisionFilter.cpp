/*
 * Decides which pairs of physics objects may meet. Bullet's broadphase asks
 * needBroadphaseCollision, which maps both proxies to their records and passes them to MayCollide;
 * that checks motion first, then leaves body, layers and ignored pairs to MayTouch. The layer
 * matrix is held as one 32-bit row per layer, and ignored pairs as a set of ordered instance ids.
 */
#include "engine/internal/physics/CollisionFilter.h"

#include <algorithm>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/internal/physics/PhysicsState.h"

namespace engine {
namespace {

bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }

bool Moves(const PhysicsObject& o) { return o.motion != PhysicsObject::Motion::Static; }
bool IsDynamic(const PhysicsObject& o) { return o.motion == PhysicsObject::Motion::Dynamic; }

}  // namespace

// All bits set: every layer starts out colliding with every other and with itself.
CollisionFilter::CollisionFilter() { m_LayerRows.fill(~0u); }

bool CollisionFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const auto* a = PhysicsObject::Of(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
    const auto* b = PhysicsObject::Of(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
    // Objects without an engine record are not filtered here.
    if (a == nullptr || b == nullptr) return true;
    return MayCollide(*a, *b);
}

bool CollisionFilter::MayCollide(const PhysicsObject& a, const PhysicsObject& b) const {
    // A trigger needs only one side that isn't static, while a solid pair needs a dynamic one; two
    // static objects never pass.
    const bool motionAllows = IsDynamic(a) || IsDynamic(b) || ((a.trigger || b.trigger) && (Moves(a) || Moves(b)));
    if (!motionAllows) return false;
    return MayTouch(a, b);
}

bool CollisionFilter::MayTouch(const PhysicsObject& a, const PhysicsObject& b) const {
    // The null test keeps two objects without a body from counting as parts of the same one.
    if (a.body != nullptr && a.body == b.body) return false;
    if (!LayersCollide(a.layer, b.layer)) return false;
    return m_Ignored.empty() || !AnyPairIgnored(a, b);
}

// Compares every collider of one object with every collider of the other, and a single ignored
// pair is enough. An object with neither a collider nor children gives an empty list and so
// matches nothing.
bool CollisionFilter::AnyPairIgnored(const PhysicsObject& a, const PhysicsObject& b) const {
    auto collidersOf = [](const PhysicsObject& o) {
        std::vector<const Collider*> list;
        if (o.collider != nullptr) {
            list.push_back(o.collider);
        } else if (o.children != nullptr) {
            list.assign(o.children->begin(), o.children->end());
        }
        return list;
    };
    for (const Collider* ca : collidersOf(a)) {
        for (const Collider* cb : collidersOf(b)) {
            if (m_Ignored.count(KeyOf(*ca, *cb)) != 0) return true;
        }
    }
    return false;
}

bool CollisionFilter::LayersCollide(int layerA, int layerB) const {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return true;
    return (m_LayerRows[layerA] >> layerB) & 1u;
}

void CollisionFilter::SetLayersCollide(int layerA, int layerB, bool collide) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return;
    // Both rows are written because LayersCollide reads only the row of its first argument.
    if (collide) {
        m_LayerRows[layerA] |= 1u << layerB;
        m_LayerRows[layerB] |= 1u << layerA;
    } else {
        m_LayerRows[layerA] &= ~(1u << layerB);
        m_LayerRows[layerB] &= ~(1u << layerA);
    }
}

CollisionFilter::Key CollisionFilter::KeyOf(const Collider& a, const Collider& b) {
    // Smaller id first, so ids (7, 3) and (3, 7) share the key (3, 7) and argument order never
    // matters.
    return std::minmax(a.InstanceId(), b.InstanceId());
}

bool CollisionFilter::IsIgnored(const Collider& a, const Collider& b) const {
    return m_Ignored.count(KeyOf(a, b)) != 0;
}

void CollisionFilter::SetIgnored(const Collider& a, const Collider& b, bool ignore) {
    if (ignore) {
        m_Ignored.insert(KeyOf(a, b));
    } else {
        m_Ignored.erase(KeyOf(a, b));
    }
}

void CollisionFilter::Forget(const Collider& collider) {
    const std::uint64_t id = collider.InstanceId();
    for (auto it = m_Ignored.begin(); it != m_Ignored.end();) {
        // erase returns the next valid iterator, so the loop must not advance again after a
        // removal.
        it = (it->first == id || it->second == id) ? m_Ignored.erase(it) : std::next(it);
    }
}

}  // namespace engine
