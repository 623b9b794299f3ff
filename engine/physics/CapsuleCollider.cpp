/*
 * Builds a Bullet capsule from a radius and a tip-to-tip height, with each setter storing its
 * value before calling ShapeChanged.
 */
#include "engine/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

void CapsuleCollider::SetCenter(Vector3 center) {
    m_Center = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    m_Radius = std::abs(radius);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    m_Height = std::abs(height);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(Vector3 scale) {
    // At the default sizes, scale (2, 1, 1) gives radius 1 and a straight part of 2 - 2 = 0, a
    // sphere.
    const float radius = std::max(m_Radius * std::max(scale.x, scale.z), 1e-4f);
    const float height = m_Height * scale.y;
    // Bullet's capsule takes the length of the straight part between the caps.
    return std::make_unique<btCapsuleShape>(radius, std::max(0.0f, height - 2.0f * radius));
}

}  // namespace engine
