/*
 * Turns a TriangleMesh into a Bullet triangle shape: the vertices are copied with the scale
 * applied, the sub-mesh indices are joined into one list, and a bounding-volume shape is built
 * over both. Bullet keeps pointers into these buffers, so they must stay unchanged while the shape
 * lives. SetMesh announces a new mesh through ShapeChanged.
 */
#include "engine/physics/MeshCollider.h"

#include <btBulletCollisionCommon.h>

namespace engine {

MeshCollider::MeshCollider() = default;

// Leaves the world while the buffers still exist; the base destructor runs only after this class's
// members are gone.
MeshCollider::~MeshCollider() { LeaveWorldQuietly(); }

void MeshCollider::SetMesh(std::shared_ptr<const TriangleMesh> mesh) {
    m_Mesh = std::move(mesh);
    ShapeChanged();
}

int MeshCollider::SubMeshOfTriangle(int triangleIndex) const {
    return m_Mesh ? m_Mesh->SubMeshOfTriangle(triangleIndex) : -1;
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(Vector3 scale) {
    // Without a mesh the collider simply waits for one.
    if (!m_Mesh) return nullptr;
    if (const char* problem = m_Mesh->Problem()) {
        ReportSetupProblem(problem);
        return nullptr;
    }
    m_ScaledVertices.clear();
    for (const Vector3& v : m_Mesh->vertices) {
        const Vector3 scaled = Vector3::Scale(v, scale);
        m_ScaledVertices.insert(m_ScaledVertices.end(), {scaled.x, scaled.y, scaled.z});
    }
    // One Bullet part in sub-mesh order, so Bullet's triangle index is the
    // mesh-wide one.
    m_Indices.clear();
    for (const auto& indices : m_Mesh->subMeshes) m_Indices.insert(m_Indices.end(), indices.begin(), indices.end());

    btIndexedMesh part;
    // Two sub-meshes of 6 and 3 indices give 9 / 3 = 3 triangles, numbered 0 to 2.
    part.m_numTriangles = static_cast<int>(m_Indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(m_Indices.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = static_cast<int>(m_Mesh->vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(m_ScaledVertices.data());
    part.m_vertexStride = 3 * sizeof(float);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    m_Triangles = std::make_unique<btTriangleIndexVertexArray>();
    m_Triangles->addIndexedMesh(part, PHY_INTEGER);
    return std::make_unique<btBvhTriangleMeshShape>(m_Triangles.get(), true, true);
}

}  // namespace engine
