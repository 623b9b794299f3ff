/*
 * Turns a centre and a radius into a Bullet sphere and reports changes through ShapeChanged().
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

void SphereCollider::SetCenter(Vector3 center) {
    m_Center = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    m_Radius = std::abs(radius);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(Vector3 scale) {
    // Radius 0.5 at scale (1, 3, 2) gives 1.5; the lower bound keeps the sphere from shrinking to
    // nothing.
    const float largest = std::max({scale.x, scale.y, scale.z});
    return std::make_unique<btSphereShape>(std::max(m_Radius * largest, 1e-4f));
}

}  // namespace engine
