/*
 * Answers the menu's questions about a gun or skin index: name, price, bars, material and a model
 * for the stand. Meshes and skins are built together on first use and kept in a static list, while
 * names and bar values are read from the gun catalogue. Lookups by index clamp it to the valid
 * range. The price tables are returned whole, so their callers index them directly.
 */
#include "content/menu/MenuGuns.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/equipment/GunCatalog.h"
#include "content/equipment/GunModels.h"
#include "engine/render/MeshRenderer.h"

namespace Kestrel::Content::MenuGuns {
namespace {

// The longest side of a model on the stand, in metres.
constexpr float kShownLength = 0.75f;
// Caps the enlargement: anything shorter than 0.75 / 2.5 = 0.3 stays smaller than the shown length
// instead of being blown up to it.
constexpr float kMaxScale = 2.5f;

struct GunLook {
    std::shared_ptr<engine::Mesh> mesh;
    std::vector<FPItem::EquipmentSkin> skins;
};

const GunLook& Look(int gun) {
    // The first call builds all the guns at once, so its cost falls on whichever screen asks
    // first.
    static const std::vector<GunLook> looks = [] {
        std::vector<GunLook> made;
        for (int i = 0; i < GunCount; ++i) {
            GunLook look;
            look.mesh = BuildGunMesh(i);
            look.skins = BuildGunSkins(i, look.mesh);
            made.push_back(std::move(look));
        }
        return made;
    }();
    return looks[static_cast<std::size_t>(std::clamp(gun, 0, GunCount - 1))];
}

const GunSpec& Spec(int gun) {
    const auto& specs = GunSpecs();
    return specs[static_cast<std::size_t>(std::clamp(gun, 0, static_cast<int>(specs.size()) - 1))];
}

}  // namespace

const std::array<GunEntry, GunCount>& Guns() {
    // The position is the gun index shared with GunName and Sheet. An entry left out would still
    // compile and leave a null fireMode at the end.
    static const std::array<GunEntry, GunCount> guns = {{
        {"SEMI-AUTO", 0},
        {"SEMI-AUTO", 400},
        {"FULL AUTO", 900},
        {"PUMP ACTION", 1500},
        {"FULL AUTO", 2500},
        {"BURST", 3500},
        {"BOLT ACTION", 5000},
        {"ROTARY", 8000},
    }};
    return guns;
}

const std::string& GunName(int gun) { return Spec(gun).Name; }

GunSheet Sheet(int gun) {
    // Counts all the rays of one shot, so a gun firing 8 rays of 10 scores 80.
    auto damage = [](const GunSpec& s) { return s.Damage * static_cast<float>(s.RayCount); };
    auto rate = [](const GunSpec& s) { return static_cast<float>(s.RoundsPerMinute); };
    auto magazine = [](const GunSpec& s) { return static_cast<float>(s.MagazineSize); };
    auto range = [](const GunSpec& s) { return s.MaxDistance; };
    auto outOfTen = [gun](auto measure) {
        float best = 0.0f;
        for (int i = 0; i < GunCount; ++i) best = std::max(best, measure(Spec(i)));
        // The best gun gets 10 and the rest their share, but at least 1 so that a bar stays
        // visible: 60 against a best of 900 gives 0.67, raised to 1. If no gun scores above zero,
        // the row is 0 and nothing is divided.
        return best > 0.0f ? std::max(1.0f, 10.0f * measure(Spec(gun)) / best) : 0.0f;
    };
    return {outOfTen(damage), outOfTen(rate), outOfTen(magazine), outOfTen(range)};
}

const std::array<SkinEntry, SkinCount>& Skins() {
    // In the order of the equipment's skins.
    static const std::array<SkinEntry, SkinCount> skins = {{
        {"STANDARD", 0, false},
        {"GHOST", 300, false},
        {"LIGHTNING", 600, false},
        {"GOLD", 900, false},
        {"REPTILE", 15, true},
        {"NOVA", 40, true},
    }};
    return skins;
}

std::shared_ptr<engine::Material> SkinMaterial(int gun, int skin) {
    const auto& skins = Look(gun).skins;
    const auto& chosen = skins[static_cast<std::size_t>(std::clamp(skin, 0, static_cast<int>(skins.size()) - 1))];
    return chosen.FPMaterials.empty() ? nullptr : chosen.FPMaterials.front();
}

engine::GameObject& BuildModel(int gun, int skin, engine::Transform& parent) {
    const GunLook& look = Look(gun);
    engine::GameObject& model = engine::GameObject::Create("Model", &parent);
    const engine::Bounds& bounds = look.mesh->GetBounds();
    const engine::Vector3 size = bounds.Size();
    // The 0.01 floor keeps the division below away from zero for an empty mesh.
    const float longest = std::max({size.x, size.y, size.z, 0.01f});
    const float scale = std::min(kShownLength / longest, kMaxScale);
    model.GetTransform().SetLocalScale(engine::Vector3::One() * scale);
    // The barrel lies along +Z; turned a quarter it points right, and the
    // middle of the gun sits over the stand.
    model.GetTransform().SetLocalRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    const engine::Vector3 middle = bounds.center;
    // The quarter turn sends the centre (x, y, z) to (z, y, -x); this is its negative, scaled like
    // the mesh, so the centre lands on the parent's origin.
    model.GetTransform().SetLocalPosition(engine::Vector3{-middle.z, -middle.y, middle.x} * scale);
    auto& renderer = model.AddComponent<engine::MeshRenderer>(look.mesh);
    const auto& skins = look.skins;
    renderer.SetSharedMaterials(
        skins[static_cast<std::size_t>(std::clamp(skin, 0, static_cast<int>(skins.size()) - 1))].FPMaterials);
    return model;
}

}  // namespace Kestrel::Content::MenuGuns
