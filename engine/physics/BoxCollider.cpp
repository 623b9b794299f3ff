#include "engine/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/internal/physics/BulletConvert.h"

namespace engine {
namespace {

constexpr float kThinnest = 1e-4f;

}  // namespace

void BoxCollider::SetCenter(Vector3 center) {
    m_Center = center;
    ShapeChanged();
}

void BoxCollider::SetSize(Vector3 size) {
    m_Size = {std::abs(size.x), std::abs(size.y), std::abs(size.z)};
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(Vector3 scale) {
    const Vector3 half = Vector3::Max(Vector3::Scale(m_Size, scale) * 0.5f, {kThinnest, kThinnest, kThinnest});
    auto shape = std::make_unique<btBoxShape>(ToBullet(half));
    // Bullet rounds a box's edges by its margin, inside the given extents; a
    // thin box needs a thinner margin to keep its faces where they belong.
    const float thinnest = std::min({half.x, half.y, half.z});
    shape->setMargin(std::min(shape->getMargin(), thinnest * 0.5f));
    return shape;
}

}  // namespace engine
