/*
 * Builds the menu's 3D scene in one pass and hands back pointers into it. The room comes first,
 * then a turntable carrying two sibling groups: one model per gun, and one preview for every pair
 * of gun and skin. All of them are created up front, and active flags decide what shows at the
 * start. The two returned lists are filled in the same loop, so index n in both belongs to the
 * same gun, and that order must be kept.
 */
#include "content/menu/MenuShowroom.h"

#include <algorithm>
#include <string>

#include "content/menu/MenuGuns.h"
#include "content/menu/Turntable.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "menu/GunSpecifications.h"
#include "menu/SkinManager.h"

namespace Kestrel::Content {
namespace {

using engine::Vector3;

// The gun rests this high over the floor, above the stand's top.
constexpr float kGunHeight = 1.32f;
// Half of this serves as both the stand's centre height and its vertical scale, 0.45 each for 0.9.
// The rim follows when it changes, but kGunHeight is a separate number and has to be raised with
// it.
constexpr float kStandHeight = 0.9f;

std::shared_ptr<engine::Material> Plain(const char* name, engine::Color color) {
    auto material = std::make_shared<engine::Material>(name);
    material->SetColor(color);
    return material;
}

// The material is taken by value and moved into the renderer, so a caller may pass a temporary
// from Plain or a pointer it keeps. Without a parent the object sits at the scene root.
engine::GameObject& Solid(const char* name, engine::PrimitiveType type, Vector3 position, Vector3 scale,
                          std::shared_ptr<engine::Material> material, engine::Transform* parent = nullptr) {
    engine::GameObject& object = engine::GameObject::Create(name, parent);
    object.GetTransform().SetLocalPosition(position);
    object.GetTransform().SetLocalScale(scale);
    object.AddComponent<engine::MeshRenderer>(engine::CreatePrimitiveMesh(type)).SetSharedMaterial(std::move(material));
    return object;
}

void BuildRoom() {
    engine::GameObject& camera = engine::GameObject::Create("MenuCamera");
    camera.SetTag(engine::Camera::MainCameraTag);
    camera.GetTransform().SetPosition({0.0f, 1.7f, -1.75f});
    // Aiming depends on where the camera stands, so the position is set first. From 1.7 high and
    // 1.75 back, the view drops 0.4 to a point just below the guns.
    camera.GetTransform().LookAt(Vector3{0.0f, 1.3f, 0.0f});
    auto& view = camera.AddComponent<engine::Camera>();
    view.SetFieldOfView(50.0f);
    view.SetBackgroundColor({0.04f, 0.04f, 0.05f, 1.0f});

    engine::GameObject& key = engine::GameObject::Create("KeyLight");
    key.GetTransform().SetEulerAngles({40.0f, 30.0f, 0.0f});
    key.AddComponent<engine::Light>(engine::LightType::Directional);

    auto floor = std::make_shared<engine::Material>("ShowroomFloor");
    floor->SetMainTexture(engine::Texture::Noise("ShowroomConcrete", 128, 128, {0.12f, 0.12f, 0.13f, 1.0f},
                                                 {0.22f, 0.22f, 0.23f, 1.0f}, 6.0f, 5));
    // With a unit cube, a centre at -0.05 and a thickness of 0.1 put the upper face at height 0,
    // the level from which the stand is measured.
    Solid("Floor", engine::PrimitiveType::Cube, {0.0f, -0.05f, 1.0f}, {8.0f, 0.1f, 8.0f}, floor);
    auto wall = std::make_shared<engine::Material>("ShowroomWall");
    wall->SetMainTexture(engine::Texture::Noise("ShowroomWallNoise", 128, 128, {0.1f, 0.03f, 0.03f, 1.0f},
                                                {0.22f, 0.06f, 0.05f, 1.0f}, 12.0f, 9));
    Solid("BackWall", engine::PrimitiveType::Cube, {0.0f, 2.0f, 2.5f}, {8.0f, 4.0f, 0.2f}, wall);
    Solid("Stand", engine::PrimitiveType::Cylinder, {0.0f, kStandHeight * 0.5f, 0.0f},
          {0.7f, kStandHeight * 0.5f, 0.7f}, Plain("StandMetal", {0.3f, 0.32f, 0.35f, 1.0f}));
    Solid("StandTop", engine::PrimitiveType::Cylinder, {0.0f, kStandHeight + 0.02f, 0.0f}, {0.75f, 0.02f, 0.75f},
          Plain("StandRim", {0.85f, 0.6f, 0.15f, 1.0f}));
}

}  // namespace

Showroom BuildShowroom() {
    BuildRoom();
    Showroom room;
    engine::GameObject& table = engine::GameObject::Create("GunTurntable");
    table.GetTransform().SetPosition({0.0f, kGunHeight, 0.0f});
    table.AddComponent<Turntable>();

    // Both groups are children of the turntable, so guns and skin previews turn together.
    room.gunSelectOption = &engine::GameObject::Create("GunSelectOption", &table.GetTransform());
    room.skinSelectOption = &engine::GameObject::Create("SkinSelectOption", &table.GetTransform());
    for (int gun = 0; gun < MenuGuns::GunCount; ++gun) {
        const MenuGuns::GunEntry& entry = MenuGuns::Guns()[static_cast<std::size_t>(gun)];
        const std::string& name = MenuGuns::GunName(gun);
        engine::GameObject& model =
            engine::GameObject::Create("Gun" + name, &room.gunSelectOption->GetTransform());
        // Gun select shows skin 0. The returned body carries the mesh renderer that
        // GunSpecifications keeps a handle to, so the model must be built before that component is
        // added.
        engine::GameObject& body = MenuGuns::BuildModel(gun, 0, model.GetTransform());
        model.AddComponent<GunSpecifications>(
            name, entry.fireMode, entry.price,
            engine::Handle<engine::MeshRenderer>(body.GetComponent<engine::MeshRenderer>()));
        model.SetActive(gun == 0);
        room.guns.push_back(&model);

        engine::GameObject& skins = engine::GameObject::Create("Skins" + name, &room.skinSelectOption->GetTransform());
        for (int skin = 0; skin < MenuGuns::SkinCount; ++skin) {
            const MenuGuns::SkinEntry& look = MenuGuns::Skins()[static_cast<std::size_t>(skin)];
            engine::GameObject& preview =
                engine::GameObject::Create(name + "Skin" + std::to_string(skin), &skins.GetTransform());
            MenuGuns::BuildModel(gun, skin, preview.GetTransform());
            auto& manager = preview.AddComponent<SkinManager>();
            manager.skinName = look.name;
            manager.skinCost = look.cost;
            manager.BoughtWithGemOnly = look.gemsOnly;
            // Uses the same gun and skin pair as the BuildModel call above, so the stored material
            // matches the preview on show.
            manager.skinMaterial = MenuGuns::SkinMaterial(gun, skin);
            preview.SetActive(skin == 0);
        }
        skins.SetActive(gun == 0);
        room.skins.push_back(&skins);
    }
    // Hides the whole skin branch but leaves the flags inside it alone, so turning it on brings up
    // gun 0 with skin 0.
    room.skinSelectOption->SetActive(false);
    return room;
}

}  // namespace Kestrel::Content
