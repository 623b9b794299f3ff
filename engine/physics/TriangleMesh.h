// Triangle geometry for a MeshCollider: shared vertices and, per sub-mesh,
// a list of indices taken three at a time. Triangles are numbered across the
// whole mesh in sub-mesh order, so triangle t of sub-mesh 1 follows the last
// triangle of sub-mesh 0.
#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace engine {

struct TriangleMesh {
    std::vector<Vector3> vertices;
    std::vector<std::vector<int>> subMeshes;

    int TriangleCount() const;
    // -1 for an index outside the mesh.
    int SubMeshOfTriangle(int triangleIndex) const;
    // Empty when the mesh is usable, else why not.
    const char* Problem() const;
};

}  // namespace engine
