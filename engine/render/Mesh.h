// A mesh: vertex streams (positions, normals, uvs) shared by one or more
// sub-meshes of triangles, each drawn with the renderer's material of the same
// index. Triangles wind clockwise seen from their front, so for a triangle
// (a, b, c) Cross(b - a, c - a) points out of the front face.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Bounds.h"

namespace engine {

class Mesh {
public:
    explicit Mesh(std::string name = "Mesh");

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    const std::vector<Vector3>& Positions() const { return m_Positions; }
    const std::vector<Vector3>& Normals() const { return m_Normals; }
    const std::vector<Vector2>& Uvs() const { return m_Uvs; }
    void SetPositions(std::vector<Vector3> positions);
    void SetNormals(std::vector<Vector3> normals);
    void SetUvs(std::vector<Vector2> uvs);
    int VertexCount() const { return static_cast<int>(m_Positions.size()); }

    // Sub-meshes keep their triangles as index triples into the vertex streams.
    int SubMeshCount() const { return static_cast<int>(m_SubMeshes.size()); }
    // Growing adds empty sub-meshes; shrinking drops the last ones.
    void SetSubMeshCount(int count);
    // Out-of-range sub-mesh indexes are logged and ignored / read empty.
    void SetTriangles(std::vector<std::uint32_t> indices, int subMesh = 0);
    const std::vector<std::uint32_t>& Triangles(int subMesh = 0) const;
    int TriangleCount() const;

    // Area-weighted face normals summed per vertex.
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& GetBounds() const { return m_Bounds; }

    // Streams agree in length, every index names a vertex and each
    // sub-mesh is whole triangles. On failure `problem` says what is wrong.
    bool IsValid(std::string* problem = nullptr) const;

    // Bumped by every change, so a backend knows when to upload again.
    std::uint32_t Revision() const { return m_Revision; }

private:
    std::string m_Name;
    std::vector<Vector3> m_Positions;
    std::vector<Vector3> m_Normals;
    std::vector<Vector2> m_Uvs;
    std::vector<std::vector<std::uint32_t>> m_SubMeshes;
    Bounds m_Bounds;
    std::uint32_t m_Revision = 0;
};

}  // namespace engine
