/*
 * Builds both arm variants from a single pair of meshes. The left and right arm are each made
 * once, and every variant pairs them with its own sleeve and hand paint, so a change of shape
 * shows in both. The second variant also gets a wristwatch template as its accessory.
 */
#include "content/equipment/ArmsModels.h"

#include <memory>
#include <string>

#include "content/Layers.h"
#include "content/equipment/ModelParts.h"
#include "content/equipment/ShapeMesh.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Kestrel::Content {
namespace {

// These numbers tag the shapes in ArmMesh and match the order of the paints in Variant, sleeve
// first. Change one and the other must follow.
constexpr int Sleeve = 0;
constexpr int Hand = 1;

// The side is -1 for the left arm and 1 for the right, and mirrors the forearm: its x offset
// becomes -0.03 or 0.03 and its turn about y 10 or -10 degrees. The hand sits at the centre and
// needs no mirroring.
std::shared_ptr<engine::Mesh> ArmMesh(const std::string& name, float side) {
    return BuildShapeMesh(name, {{engine::PrimitiveType::Cube, {0.0f, 0.0f, 0.0f}, {0.05f, 0.055f, 0.08f}, {}, Hand},
                                 {engine::PrimitiveType::Cube,
                                  {side * 0.03f, -0.05f, -0.17f},
                                  {0.07f, 0.07f, 0.3f},
                                  {-12.0f, side * -10.0f, 0.0f},
                                  Sleeve}});
}

FirstPersonArmsData Variant(const std::string& name, engine::Color sleeve, engine::Color hand,
                            const std::shared_ptr<const engine::Mesh>& left,
                            const std::shared_ptr<const engine::Mesh>& right) {
    const std::vector<std::shared_ptr<engine::Material>> materials = {Paint(name + " Sleeve", sleeve),
                                                                      Paint(name + " Hand", hand)};
    FirstPersonArmsData arms;
    arms.LeftArm = {left, materials};
    arms.RightArm = {right, materials};
    return arms;
}

engine::TemplateRef Wristwatch() {
    auto strap = Paint("Watch Strap", {0.1f, 0.1f, 0.1f, 1.0f});
    auto face = Paint("Watch Face", {0.85f, 0.85f, 0.8f, 1.0f});
    return std::make_shared<engine::Template>("Wristwatch", [strap, face](engine::GameObject& root) {
        root.SetLayer(Layers::FirstPersonView);
        auto& band = root.AddComponent<engine::MeshRenderer>();
        band.SetPrimitive(engine::PrimitiveType::Cube);
        band.SetSharedMaterial(strap);
        // The dial is a child of this scaled root, so its numbers below are fractions of the
        // strap: 0.5 * 0.075 puts it 0.0375 up, and 1.2 * 0.025 makes it 0.03 deep, a little more
        // than the strap.
        root.GetTransform().SetLocalScale({0.075f, 0.075f, 0.025f});
        engine::GameObject& dial = engine::GameObject::Create("Face", &root.GetTransform());
        dial.SetLayer(Layers::FirstPersonView);
        dial.GetTransform().SetLocalPosition({0.0f, 0.5f, 0.0f});
        dial.GetTransform().SetLocalScale({0.5f, 0.2f, 1.2f});
        auto& renderer = dial.AddComponent<engine::MeshRenderer>();
        renderer.SetPrimitive(engine::PrimitiveType::Cube);
        renderer.SetSharedMaterial(face);
    });
}

}  // namespace

FirstPersonArms BuildFirstPersonArms() {
    const std::shared_ptr<const engine::Mesh> left = ArmMesh("Left Arm", -1.0f);
    const std::shared_ptr<const engine::Mesh> right = ArmMesh("Right Arm", 1.0f);
    FirstPersonArmsData jacket =
        Variant("Jacket", {0.22f, 0.3f, 0.18f, 1.0f}, {0.86f, 0.67f, 0.52f, 1.0f}, left, right);
    FirstPersonArmsData gloves =
        Variant("Gloves", {0.4f, 0.41f, 0.43f, 1.0f}, {0.08f, 0.08f, 0.09f, 1.0f}, left, right);
    gloves.AccesoryModel = Wristwatch();
    return FirstPersonArms({std::move(jacket), std::move(gloves)});
}

}  // namespace Kestrel::Content
