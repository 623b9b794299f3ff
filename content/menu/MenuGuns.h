// The eight guns of the store as the menu shows them: name, fire mode, coin
// price and specification sheet, a model built from simple shapes standing
// on the showroom's turntable, and six skins per gun (four for coins, two
// for gems only). The order is the gun index of the saved progress.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace Kestrel::Content::MenuGuns {

inline constexpr int GunCount = 8;
inline constexpr int SkinCount = 6;

// One gun's shape: a body, a barrel and what else it carries.
struct GunShape {
    float bodyLength = 0.35f;
    float bodyHeight = 0.1f;
    float barrelLength = 0.2f;
    float barrelRadius = 0.025f;
    int barrels = 1;
    bool stock = false;
    bool scope = false;
    bool magazine = true;
    bool pump = false;
};

// Out of 10, for the sheet's bars.
struct GunSheet {
    int damage = 0;
    int fireRate = 0;
    int magazine = 0;
    int range = 0;
};

struct GunEntry {
    const char* name;
    const char* fireMode;
    std::int32_t price;
    GunSheet sheet;
    GunShape shape;
};

const std::array<GunEntry, GunCount>& Guns();

struct SkinEntry {
    const char* name;
    std::int32_t cost;
    bool gemsOnly;
};

const std::array<SkinEntry, SkinCount>& Skins();
// The material of skin `skin` (shared by every gun wearing it).
std::shared_ptr<engine::Material> SkinMaterial(int skin);
// The dark metal of barrels, grips and sights.
std::shared_ptr<engine::Material> MetalMaterial();

// Builds gun `gun`'s model under `parent`, its body wearing `bodyMaterial`;
// returns the body's renderer object (the part a skin recolours).
engine::GameObject& BuildModel(int gun, engine::Transform& parent, std::shared_ptr<engine::Material> bodyMaterial);

}  // namespace Kestrel::Content::MenuGuns
