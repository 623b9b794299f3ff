/*
 * Merges a list of sized, turned and placed primitives into one mesh. Each part's vertices are
 * appended to common arrays, while its triangles go to the list of its sub-mesh, so parts with the
 * same number share a material slot. Box and Tube are shorthands that produce parts for that list.
 */
#include "content/equipment/ShapeMesh.h"

#include <algorithm>
#include <map>

#include "engine/math/Quaternion.h"

namespace Kestrel::Content {
namespace {

// The size of each primitive before scaling, so parts are given in metres.
engine::Vector3 NativeSize(engine::PrimitiveType shape) {
    switch (shape) {
        case engine::PrimitiveType::Cylinder:
        case engine::PrimitiveType::Capsule: return {1.0f, 2.0f, 1.0f};
        default: return {1.0f, 1.0f, 1.0f};
    }
}

}  // namespace

// Sizes must not be zero, since the normals divide by the scale, and sub-mesh numbers must not be
// negative, since they index the triangle lists.
std::shared_ptr<engine::Mesh> BuildShapeMesh(std::string name, const std::vector<ShapePart>& parts) {
    std::map<engine::PrimitiveType, std::shared_ptr<engine::Mesh>> primitives;
    std::vector<engine::Vector3> positions;
    std::vector<engine::Vector3> normals;
    std::vector<engine::Vector2> uvs;
    int subMeshes = 1;
    // Starting at 1 gives an empty list one empty sub-mesh. A skipped number also leaves an empty
    // sub-mesh, which keeps the later ones lined up with their materials.
    for (const ShapePart& part : parts) subMeshes = std::max(subMeshes, part.SubMesh + 1);
    std::vector<std::vector<std::uint32_t>> triangles(static_cast<std::size_t>(subMeshes));

    for (const ShapePart& part : parts) {
        auto& primitive = primitives[part.Shape];
        if (!primitive) primitive = engine::CreatePrimitiveMesh(part.Shape);
        const engine::Vector3 native = NativeSize(part.Shape);
        // A cylinder of length 0.05 is 2 tall unscaled, so its Y scale is 0.025.
        const engine::Vector3 scale{part.Size.x / native.x, part.Size.y / native.y, part.Size.z / native.z};
        const engine::Quaternion rotation = engine::Quaternion::Euler(part.Rotation);
        // Taken before this part's vertices are added: after 24 earlier vertices, the part's index
        // 0 becomes 24.
        const auto base = static_cast<std::uint32_t>(positions.size());
        for (int i = 0; i < primitive->VertexCount(); ++i) {
            const auto index = static_cast<std::size_t>(i);
            // Scaling comes before turning, so Size runs along the part's own axes.
            positions.push_back(part.Position + rotation * engine::Vector3::Scale(primitive->Positions()[index], scale));
            // Normals scale by the inverse, which keeps them square to stretched faces.
            const engine::Vector3 n = primitive->Normals()[index];
            normals.push_back((rotation * engine::Vector3{n.x / scale.x, n.y / scale.y, n.z / scale.z}).Normalized());
            uvs.push_back(primitive->Uvs()[index]);
        }
        auto& target = triangles[static_cast<std::size_t>(part.SubMesh)];
        for (std::uint32_t index : primitive->Triangles(0)) target.push_back(base + index);
    }

    auto mesh = std::make_shared<engine::Mesh>(std::move(name));
    mesh->SetPositions(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetUvs(std::move(uvs));
    mesh->SetSubMeshCount(subMeshes);
    for (int i = 0; i < subMeshes; ++i) mesh->SetTriangles(std::move(triangles[static_cast<std::size_t>(i)]), i);
    mesh->RecalculateBounds();
    return mesh;
}

ShapePart Box(engine::Vector3 at, engine::Vector3 size, int part, engine::Vector3 rotation) {
    return {engine::PrimitiveType::Cube, at, size, rotation, part};
}

// Length goes on Y because AlongZ then turns that axis onto +Z.
ShapePart Tube(engine::Vector3 at, float diameter, float length, int part) {
    return {engine::PrimitiveType::Cylinder, at, {diameter, length, diameter}, AlongZ, part};
}

}  // namespace Kestrel::Content
