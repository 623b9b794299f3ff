// A box collider: `size` in the object's local units around `center`.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    Vector3 Center() const { return m_Center; }
    void SetCenter(Vector3 center);
    Vector3 Size() const { return m_Size; }
    // Negative components are taken as their magnitude.
    void SetSize(Vector3 size);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) override;
    Vector3 LocalShapeOffset() const override { return m_Center; }

private:
    Vector3 m_Center;
    Vector3 m_Size = Vector3::One();
};

}  // namespace engine
