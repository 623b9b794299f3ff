// A capsule collider along the object's Y axis: `height` is the total length
// tip to tip (at least twice the radius). The radius scales with the larger
// of the X and Z scales, the height with the Y scale.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
public:
    Vector3 Center() const { return m_Center; }
    void SetCenter(Vector3 center);
    float Radius() const { return m_Radius; }
    void SetRadius(float radius);
    float Height() const { return m_Height; }
    void SetHeight(float height);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) override;
    Vector3 LocalShapeOffset() const override { return m_Center; }

private:
    Vector3 m_Center;
    float m_Radius = 0.5f;
    float m_Height = 2.0f;
};

}  // namespace engine
