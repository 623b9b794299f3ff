// The eight guns of the store as the menu shows them: the first-person gun
// models and skins of the game's equipment (so a gun looks in the menu as
// it does in the hand), with the store's fire-mode texts, coin prices, skin
// names and prices, and a sheet of bars worked out from the guns' own
// numbers. The order is the gun index of the saved progress.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"

namespace Kestrel::Content::MenuGuns {

inline constexpr int GunCount = 8;
inline constexpr int SkinCount = 6;

struct GunEntry {
    const char* fireMode;
    std::int32_t price;
};

// Out of 10, against the strongest gun of the store in each row.
struct GunSheet {
    float damage = 0.0f;
    float fireRate = 0.0f;
    float magazine = 0.0f;
    float range = 0.0f;
};

const std::array<GunEntry, GunCount>& Guns();
const std::string& GunName(int gun);
GunSheet Sheet(int gun);

struct SkinEntry {
    const char* name;
    std::int32_t cost;
    bool gemsOnly;
};

const std::array<SkinEntry, SkinCount>& Skins();
// The body material of gun `gun` in skin `skin`: what the gun model wears once it is equipped.
std::shared_ptr<engine::Material> SkinMaterial(int gun, int skin);

// Gun `gun`'s model in skin `skin` under `parent`, lying on its side with
// the barrel to the right and scaled to the stand; its renderer is the one a
// skin recolours.
engine::GameObject& BuildModel(int gun, int skin, engine::Transform& parent);

}  // namespace Kestrel::Content::MenuGuns
