// A piece of level geometry the navigation mesh is baked from: a box or a
// triangle list in its object's local space, either walked on or standing in
// the way.
//
// Triangles face the side from which their corners run clockwise (the same
// front faces as the renderer's, on our left-handed axes), so a floor's
// corners run clockwise seen from above. Only floors facing up and no steeper
// than the bake's slope limit become walkable; walls and undersides never do.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

enum class NavMeshSourceKind {
    // Its upward faces may be walked on.
    Walkable,
    // Blocks the mesh wherever it stands, its top included.
    Obstacle,
};

class NavMeshSource final : public Component {
public:
    explicit NavMeshSource(NavMeshSourceKind kind = NavMeshSourceKind::Walkable) : m_Kind(kind) {}

    NavMeshSourceKind Kind() const { return m_Kind; }
    NavMeshSource& SetKind(NavMeshSourceKind kind);

    // The whole shape is replaced by each call.
    NavMeshSource& SetBox(Vector3 size, Vector3 center = Vector3::Zero());
    NavMeshSource& SetTriangles(std::vector<Vector3> vertices, std::vector<int> indices);

    const std::vector<Vector3>& LocalVertices() const { return m_Vertices; }
    const std::vector<int>& Indices() const { return m_Indices; }

    // Appends the shape in world space; corners stay clockwise from the front
    // even under a mirroring scale.
    void AppendWorldTriangles(std::vector<float>& vertices, std::vector<int>& indices) const;

private:
    NavMeshSourceKind m_Kind;
    std::vector<Vector3> m_Vertices;
    std::vector<int> m_Indices;
};

}  // namespace engine
