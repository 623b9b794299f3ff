/*
 * Keeps a triangle list in the object's local space and appends it, in world space, to arrays that
 * several sources can share. SetBox and SetTriangles each replace the whole shape, and the
 * transform is read only in AppendWorldTriangles, so moving the object needs no new shape. Winding
 * is clockwise seen from outside throughout, because the order of the corners decides which way a
 * face points.
 */
#include "engine/navigation/NavMeshSource.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

// Corners of a box, bit 0 = +X, bit 1 = +Y, bit 2 = +Z.
Vector3 BoxCorner(Vector3 size, Vector3 center, int bits) {
    const Vector3 half = size * 0.5f;
    return {center.x + ((bits & 1) ? half.x : -half.x), center.y + ((bits & 2) ? half.y : -half.y),
            center.z + ((bits & 4) ? half.z : -half.z)};
}

// Each face as a quad a-b-c-d running clockwise seen from outside the box.
constexpr int kBoxFaces[6][4] = {
    {2, 6, 7, 3},  // +Y: from above, -X-Z, -X+Z, +X+Z, +X-Z
    {0, 1, 5, 4},  // -Y
    {1, 3, 7, 5},  // +X
    {0, 4, 6, 2},  // -X
    {4, 5, 7, 6},  // +Z
    {0, 2, 3, 1},  // -Z
};

}  // namespace

NavMeshSource& NavMeshSource::SetKind(NavMeshSourceKind kind) {
    m_Kind = kind;
    return *this;
}

NavMeshSource& NavMeshSource::SetBox(Vector3 size, Vector3 center) {
    m_Vertices.clear();
    m_Indices.clear();
    // Corner number bits must land at index bits, since kBoxFaces names corners that way; corner 5
    // is +X, -Y, +Z.
    for (int bits = 0; bits < 8; ++bits) m_Vertices.push_back(BoxCorner(size, center, bits));
    for (const auto& face : kBoxFaces) {
        // Splits the quad along a-c and keeps its winding: {2, 6, 7, 3} becomes 2, 6, 7 and 2, 7,
        // 3.
        m_Indices.insert(m_Indices.end(), {face[0], face[1], face[2], face[0], face[2], face[3]});
    }
    return *this;
}

NavMeshSource& NavMeshSource::SetTriangles(std::vector<Vector3> vertices, std::vector<int> indices) {
    const int count = static_cast<int>(vertices.size());
    // An empty list passes and leaves the source without triangles.
    bool valid = indices.size() % 3 == 0;
    for (int index : indices) valid = valid && index >= 0 && index < count;
    if (!valid) {
        Log::Error("NavMeshSource on '{}': triangle list refused (indices must come in threes and name "
                   "one of the {} vertices)",
                   Name(), count);
        // The previous shape stays in place.
        return *this;
    }
    m_Vertices = std::move(vertices);
    m_Indices = std::move(indices);
    return *this;
}

void NavMeshSource::AppendWorldTriangles(std::vector<float>& vertices, std::vector<int>& indices) const {
    const Transform& transform = GetTransform();
    // Taken before anything is appended: with 24 floats present base is 8, and local index 2
    // becomes 10.
    const int base = static_cast<int>(vertices.size() / 3);
    for (Vector3 local : m_Vertices) {
        const Vector3 world = transform.TransformPoint(local);
        vertices.insert(vertices.end(), {world.x, world.y, world.z});
    }
    // A mirroring scale turns clockwise into counter-clockwise.
    const Vector3 scale = transform.LossyScale();
    // One or three negative axes mirror the shape; two amount to a rotation and give a positive
    // product.
    const bool mirrored = scale.x * scale.y * scale.z < 0.0f;
    for (size_t i = 0; i + 2 < m_Indices.size(); i += 3) {
        const int a = base + m_Indices[i];
        const int b = base + m_Indices[i + 1];
        const int c = base + m_Indices[i + 2];
        if (mirrored) {
            // Swapping two corners restores the winding; otherwise floors would face down and fail
            // a slope test.
            indices.insert(indices.end(), {a, c, b});
        } else {
            indices.insert(indices.end(), {a, b, c});
        }
    }
}

}  // namespace engine
