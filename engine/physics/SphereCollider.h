// A sphere collider around `center`; its radius scales with the largest
// component of the object's scale, so it stays a sphere.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    Vector3 Center() const { return m_Center; }
    void SetCenter(Vector3 center);
    float Radius() const { return m_Radius; }
    void SetRadius(float radius);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) override;
    Vector3 LocalShapeOffset() const override { return m_Center; }

private:
    Vector3 m_Center;
    float m_Radius = 0.5f;
};

}  // namespace engine
