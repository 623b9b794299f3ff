#include "content/menu/MenuGuns.h"

#include <cmath>
#include <string>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "progress/ProgressTexts.h"

namespace Kestrel::Content::MenuGuns {
namespace {

using engine::Vector3;

std::shared_ptr<engine::Mesh> SharedMesh(engine::PrimitiveType type) {
    static std::shared_ptr<engine::Mesh> cube = engine::CreatePrimitiveMesh(engine::PrimitiveType::Cube);
    static std::shared_ptr<engine::Mesh> cylinder = engine::CreatePrimitiveMesh(engine::PrimitiveType::Cylinder);
    return type == engine::PrimitiveType::Cube ? cube : cylinder;
}

engine::GameObject& Part(const std::string& name, engine::Transform& parent, engine::PrimitiveType type,
                         Vector3 position, Vector3 scale, std::shared_ptr<engine::Material> material,
                         Vector3 euler = Vector3::Zero()) {
    engine::GameObject& part = engine::GameObject::Create(name, &parent);
    part.GetTransform().SetLocalPosition(position);
    part.GetTransform().SetLocalScale(scale);
    part.GetTransform().SetLocalRotation(engine::Quaternion::Euler(euler));
    auto& renderer = part.AddComponent<engine::MeshRenderer>(SharedMesh(type));
    renderer.SetSharedMaterial(std::move(material));
    return part;
}

std::shared_ptr<engine::Material> Camo(const char* name, engine::Color low, engine::Color high, float cell,
                                       std::uint32_t seed) {
    auto material = std::make_shared<engine::Material>(name);
    material->SetMainTexture(engine::Texture::Noise(std::string(name) + "Camo", 64, 64, low, high, cell, seed));
    return material;
}

}  // namespace

const std::array<GunEntry, GunCount>& Guns() {
    namespace Names = ProgressTexts;
    static const std::array<GunEntry, GunCount> guns = {{
        {Names::GunNames[0], "SEMI-AUTO", 0, {3, 5, 4, 3}, {0.22f, 0.1f, 0.08f, 0.022f, 1, false, false, true, false}},
        {Names::GunNames[1], "SEMI-AUTO", 400, {6, 3, 2, 4}, {0.2f, 0.1f, 0.16f, 0.028f, 1, false, false, false, false}},
        {Names::GunNames[2], "FULL AUTO", 900, {3, 9, 6, 3}, {0.3f, 0.1f, 0.08f, 0.02f, 1, false, false, true, false}},
        {Names::GunNames[3], "PUMP ACTION", 1500, {9, 2, 2, 2}, {0.4f, 0.1f, 0.4f, 0.035f, 1, true, false, false, true}},
        {Names::GunNames[4], "FULL AUTO", 2500, {6, 7, 6, 6}, {0.45f, 0.11f, 0.3f, 0.025f, 1, true, false, true, false}},
        {Names::GunNames[5], "BURST", 3500, {5, 8, 6, 7}, {0.45f, 0.1f, 0.28f, 0.023f, 1, true, true, true, false}},
        {Names::GunNames[6], "BOLT ACTION", 5000, {10, 1, 1, 10}, {0.55f, 0.09f, 0.5f, 0.022f, 1, true, true, true, false}},
        {Names::GunNames[7], "ROTARY", 8000, {7, 10, 10, 5}, {0.5f, 0.18f, 0.45f, 0.02f, 6, false, false, false, false}},
    }};
    return guns;
}

const std::array<SkinEntry, SkinCount>& Skins() {
    static const std::array<SkinEntry, SkinCount> skins = {{
        {"FACTORY", 0, false},
        {"DESERT", 300, false},
        {"WOODLAND", 600, false},
        {"ARCTIC", 900, false},
        {"BLOOD MOON", 15, true},
        {"GOLD", 40, true},
    }};
    return skins;
}

std::shared_ptr<engine::Material> SkinMaterial(int skin) {
    static const std::array<std::shared_ptr<engine::Material>, SkinCount> materials = [] {
        std::array<std::shared_ptr<engine::Material>, SkinCount> made;
        made[0] = std::make_shared<engine::Material>("SkinFactory");
        made[0]->SetColor({0.2f, 0.22f, 0.24f, 1.0f});
        made[1] = Camo("SkinDesert", {0.62f, 0.5f, 0.32f, 1.0f}, {0.86f, 0.76f, 0.55f, 1.0f}, 10.0f, 11);
        made[2] = Camo("SkinWoodland", {0.14f, 0.22f, 0.1f, 1.0f}, {0.42f, 0.4f, 0.22f, 1.0f}, 8.0f, 23);
        made[3] = Camo("SkinArctic", {0.62f, 0.68f, 0.74f, 1.0f}, {0.96f, 0.97f, 1.0f, 1.0f}, 12.0f, 37);
        made[4] = Camo("SkinBloodMoon", {0.25f, 0.02f, 0.02f, 1.0f}, {0.8f, 0.08f, 0.05f, 1.0f}, 6.0f, 41);
        made[5] = std::make_shared<engine::Material>("SkinGold");
        made[5]->SetMainTexture(engine::Texture::Gradient("SkinGoldSheen", 64, 8, {0.78f, 0.55f, 0.1f, 1.0f},
                                                          {1.0f, 0.9f, 0.45f, 1.0f}));
        return made;
    }();
    return materials[static_cast<std::size_t>(skin < 0 || skin >= SkinCount ? 0 : skin)];
}

std::shared_ptr<engine::Material> MetalMaterial() {
    static const std::shared_ptr<engine::Material> metal = [] {
        auto made = std::make_shared<engine::Material>("GunMetal");
        made->SetColor({0.08f, 0.08f, 0.09f, 1.0f});
        return made;
    }();
    return metal;
}

engine::GameObject& BuildModel(int gun, engine::Transform& parent, std::shared_ptr<engine::Material> bodyMaterial) {
    const GunShape& s = Guns()[static_cast<std::size_t>(gun)].shape;
    const auto metal = MetalMaterial();
    using engine::PrimitiveType;
    // The gun points along +X; its grip hangs below the middle of the body.
    engine::GameObject& body = Part("Body", parent, PrimitiveType::Cube, {0.0f, 0.0f, 0.0f},
                                    {s.bodyLength, s.bodyHeight, 0.06f}, bodyMaterial);
    const float front = s.bodyLength * 0.5f;
    for (int b = 0; b < s.barrels; ++b) {
        // Several barrels sit in a ring about the axis (the rotary gun).
        const float angle = 6.2831853f * static_cast<float>(b) / static_cast<float>(s.barrels);
        const float ring = s.barrels > 1 ? 0.045f : 0.0f;
        Part("Barrel", parent, PrimitiveType::Cylinder,
             {front + s.barrelLength * 0.5f, s.bodyHeight * 0.2f + ring * std::sin(angle), ring * std::cos(angle)},
             {s.barrelRadius * 2.0f, s.barrelLength * 0.5f, s.barrelRadius * 2.0f}, metal, {0.0f, 0.0f, 90.0f});
    }
    Part("Grip", parent, PrimitiveType::Cube, {-s.bodyLength * 0.25f, -s.bodyHeight * 0.9f, 0.0f},
         {0.05f, s.bodyHeight * 1.3f, 0.045f}, metal, {0.0f, 0.0f, 15.0f});
    if (s.magazine) {
        Part("Magazine", parent, PrimitiveType::Cube, {s.bodyLength * 0.1f, -s.bodyHeight * 1.0f, 0.0f},
             {0.045f, s.bodyHeight * 1.4f, 0.035f}, metal, {0.0f, 0.0f, -8.0f});
    }
    if (s.stock) {
        Part("Stock", parent, PrimitiveType::Cube, {-front - 0.12f, -s.bodyHeight * 0.2f, 0.0f},
             {0.24f, s.bodyHeight * 0.9f, 0.05f}, bodyMaterial);
    }
    if (s.scope) {
        Part("Scope", parent, PrimitiveType::Cylinder, {0.0f, s.bodyHeight * 0.5f + 0.035f, 0.0f},
             {0.05f, 0.12f, 0.05f}, metal, {0.0f, 0.0f, 90.0f});
    }
    if (s.pump) {
        Part("Pump", parent, PrimitiveType::Cube, {front + s.barrelLength * 0.35f, -0.01f, 0.0f},
             {0.14f, 0.05f, 0.06f}, bodyMaterial);
    }
    return body;
}

}  // namespace Kestrel::Content::MenuGuns
