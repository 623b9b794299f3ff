// The 3D part of the menu: a camera looking at a lit stand with a turntable,
// holding the eight gun models (gun select) and every gun's skin previews
// (skin select).
#pragma once

#include <vector>

#include "engine/core/GameObject.h"

namespace Kestrel::Content {

struct Showroom {
    engine::GameObject* gunSelectOption = nullptr;
    engine::GameObject* skinSelectOption = nullptr;
    // One model per gun index, carrying its GunSpecifications.
    std::vector<engine::GameObject*> guns;
    // Per gun, the parent of its skin previews (each with a SkinManager).
    std::vector<engine::GameObject*> skins;
};

Showroom BuildShowroom();

}  // namespace Kestrel::Content
