/*
 * Holds vertex streams and per-sub-mesh index lists, and derives normals, bounds and a validity
 * check from them. Setters accept data without checking that it fits together, so streams can be
 * filled in any order and tested with IsValid at the end. Changes to the geometry raise
 * m_Revision.
 */
#include "engine/render/Mesh.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {

// Starts with one empty sub-mesh, so SetTriangles with its default index works on a new mesh.
Mesh::Mesh(std::string name) : m_Name(std::move(name)), m_SubMeshes(1) {}

void Mesh::SetPositions(std::vector<Vector3> positions) {
    m_Positions = std::move(positions);
    // This also raises the revision. Normals and uvs are left alone, so after a change of vertex
    // count any that are present must be replaced before IsValid passes.
    RecalculateBounds();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    m_Normals = std::move(normals);
    ++m_Revision;
}

void Mesh::SetUvs(std::vector<Vector2> uvs) {
    m_Uvs = std::move(uvs);
    ++m_Revision;
}

void Mesh::SetSubMeshCount(int count) {
    m_SubMeshes.resize(static_cast<std::size_t>(std::max(count, 0)));
    ++m_Revision;
}

void Mesh::SetTriangles(std::vector<std::uint32_t> indices, int subMesh) {
    if (subMesh < 0 || subMesh >= SubMeshCount()) {
        Log::Error("Mesh '{}': sub-mesh {} out of range (it has {})", m_Name, subMesh, SubMeshCount());
        return;
    }
    m_SubMeshes[static_cast<std::size_t>(subMesh)] = std::move(indices);
    ++m_Revision;
}

const std::vector<std::uint32_t>& Mesh::Triangles(int subMesh) const {
    // Static, so the returned reference stays valid after the call.
    static const std::vector<std::uint32_t> none;
    if (subMesh < 0 || subMesh >= SubMeshCount()) return none;
    return m_SubMeshes[static_cast<std::size_t>(subMesh)];
}

int Mesh::TriangleCount() const {
    std::size_t indices = 0;
    for (const auto& subMesh : m_SubMeshes) indices += subMesh.size();
    return static_cast<int>(indices / 3u);
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> normals(m_Positions.size());
    for (const auto& subMesh : m_SubMeshes) {
        // Leaves out an incomplete last triple: with 7 indices the loop runs at 0 and 3. Adding 2
        // to i, rather than subtracting it from the unsigned size, avoids wrapping on an empty
        // list.
        for (std::size_t i = 0; i + 2 < subMesh.size(); i += 3) {
            const std::uint32_t a = subMesh[i], b = subMesh[i + 1], c = subMesh[i + 2];
            // A triangle that names a missing vertex is skipped whole, so this can run on a mesh
            // that IsValid would reject.
            if (a >= m_Positions.size() || b >= m_Positions.size() || c >= m_Positions.size()) continue;
            // Unnormalised, so larger faces weigh more.
            const Vector3 face = Vector3::Cross(m_Positions[b] - m_Positions[a], m_Positions[c] - m_Positions[a]);
            normals[a] += face;
            normals[b] += face;
            normals[c] += face;
        }
    }
    for (Vector3& n : normals) n = n.Normalized();
    m_Normals = std::move(normals);
    ++m_Revision;
}

void Mesh::RecalculateBounds() {
    if (m_Positions.empty()) {
        m_Bounds = {};
    } else {
        // Starting from a real vertex matters: starting from zero would stretch the box of an
        // off-centre mesh to the origin.
        Vector3 lo = m_Positions.front();
        Vector3 hi = lo;
        for (const Vector3& p : m_Positions) {
            lo = Vector3::Min(lo, p);
            hi = Vector3::Max(hi, p);
        }
        m_Bounds = Bounds::FromMinMax(lo, hi);
    }
    ++m_Revision;
}

bool Mesh::IsValid(std::string* problem) const {
    // Returns false itself so that each check can report and leave in one statement; problem may
    // be null and is untouched on success.
    auto fail = [&](std::string text) {
        if (problem) *problem = std::move(text);
        return false;
    };
    if (!m_Normals.empty() && m_Normals.size() != m_Positions.size()) {
        return fail(fmt::format("{} normals for {} vertices", m_Normals.size(), m_Positions.size()));
    }
    if (!m_Uvs.empty() && m_Uvs.size() != m_Positions.size()) {
        return fail(fmt::format("{} uvs for {} vertices", m_Uvs.size(), m_Positions.size()));
    }
    for (std::size_t s = 0; s < m_SubMeshes.size(); ++s) {
        const auto& indices = m_SubMeshes[s];
        if (indices.size() % 3u != 0) return fail(fmt::format("sub-mesh {} has {} indices", s, indices.size()));
        for (std::uint32_t index : indices) {
            if (index >= m_Positions.size()) {
                return fail(fmt::format("sub-mesh {} names vertex {} of {}", s, index, m_Positions.size()));
            }
        }
    }
    return true;
}

}  // namespace engine
