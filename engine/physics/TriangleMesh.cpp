/*
 * Counts triangles, maps a mesh-wide triangle index to its sub-mesh, and checks the indices before
 * use.
 */
#include "engine/physics/TriangleMesh.h"

namespace engine {

int TriangleMesh::TriangleCount() const {
    int count = 0;
    for (const auto& indices : subMeshes) count += static_cast<int>(indices.size() / 3);
    return count;
}

int TriangleMesh::SubMeshOfTriangle(int triangleIndex) const {
    if (triangleIndex < 0) return -1;
    int first = 0;
    for (size_t sub = 0; sub < subMeshes.size(); ++sub) {
        // With sub-meshes of 4 and 6 triangles, index 5 is not below 4, so first becomes 4; 5 is
        // below 10, giving sub-mesh 1.
        const int count = static_cast<int>(subMeshes[sub].size() / 3);
        if (triangleIndex < first + count) return static_cast<int>(sub);
        first += count;
    }
    return -1;
}

const char* TriangleMesh::Problem() const {
    // A mesh holding only leftover indices, fewer than three per sub-mesh, is reported here.
    if (TriangleCount() == 0) return "the mesh has no triangles";
    const int vertexCount = static_cast<int>(vertices.size());
    for (const auto& indices : subMeshes) {
        if (indices.size() % 3 != 0) return "a sub-mesh's index count is not a multiple of 3";
        for (int index : indices) {
            if (index < 0 || index >= vertexCount) return "an index points past the vertices";
        }
    }
    return nullptr;
}

}  // namespace engine
