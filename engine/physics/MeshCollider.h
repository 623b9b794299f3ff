// A static triangle-mesh collider (level geometry). Meshes are hollow: they
// collide only with their surface and never become part of a moving body; a
// mesh collider under a Rigidbody follows that body's Transform instead.
#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/TriangleMesh.h"

class btTriangleIndexVertexArray;

namespace engine {

class MeshCollider final : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;

    const std::shared_ptr<const TriangleMesh>& Mesh() const { return m_Mesh; }
    void SetMesh(std::shared_ptr<const TriangleMesh> mesh);
    // Sub-mesh of a hit's triangle index, -1 when none.
    int SubMeshOfTriangle(int triangleIndex) const;

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) override;
    bool CanJoinBody() const override { return false; }

private:
    std::shared_ptr<const TriangleMesh> m_Mesh;
    // Bullet reads the triangles in place, so the scaled copy lives here.
    std::vector<float> m_ScaledVertices;
    std::vector<int> m_Indices;
    std::unique_ptr<btTriangleIndexVertexArray> m_Triangles;
};

}  // namespace engine
