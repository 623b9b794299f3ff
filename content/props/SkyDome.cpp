#include "content/props/SkyDome.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"

namespace Kestrel::Content {
namespace {

// The sphere primitive with its triangles wound the other way and its normals
// turned in, so a camera inside sees its faces past back-face culling.
std::shared_ptr<const engine::Mesh> InsideOutSphere() {
    const std::shared_ptr<engine::Mesh> sphere = engine::CreatePrimitiveMesh(engine::PrimitiveType::Sphere);
    auto mesh = std::make_shared<engine::Mesh>("Sky Dome");
    mesh->SetPositions(sphere->Positions());
    std::vector<engine::Vector3> normals = sphere->Normals();
    for (engine::Vector3& normal : normals) normal = normal * -1.0f;
    mesh->SetNormals(std::move(normals));
    mesh->SetUvs(sphere->Uvs());
    std::vector<std::uint32_t> triangles = sphere->Triangles();
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) std::swap(triangles[i + 1], triangles[i + 2]);
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace

engine::GameObject& AddSkyDome(const SkyDomeSettings& settings) {
    engine::GameObject& sky = engine::GameObject::Create("SkyDome");
    sky.GetTransform().SetLocalScale(engine::Vector3::One() * (settings.Radius * 2.0f));
    // The sphere's texture runs from its bottom to its top: the lower half
    // stays at the horizon's colour, the upper half deepens to the zenith.
    constexpr int Rows = 64;
    auto gradient = std::make_shared<engine::Texture>("Sky Gradient", 1, Rows);
    for (int y = 0; y < Rows; ++y) {
        const float above = static_cast<float>(y - Rows / 2) / static_cast<float>(Rows / 2 - 1);
        gradient->SetPixel(0, y, engine::Color::Lerp(settings.Horizon, settings.Zenith, above < 0.0f ? 0.0f : above));
    }
    auto material = std::make_shared<engine::Material>("Sky", "Unlit");
    material->SetMainTexture(std::move(gradient));
    auto& renderer = sky.AddComponent<engine::MeshRenderer>();
    renderer.SetMesh(InsideOutSphere());
    renderer.SetSharedMaterial(std::move(material));
    return sky;
}

}  // namespace Kestrel::Content
