// One skin of a gun in the skin store: its name, its price (in coins, or in
// gems for a gem-only skin) and the material the gun wears with it. Owned and
// equipped are copies of the progress document that the menu keeps up to date.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace Kestrel {

class SkinManager final : public engine::Component {
public:
    bool BoughtWithGemOnly = false;
    std::string skinName;
    std::int32_t skinCost = 0;
    std::shared_ptr<engine::Material> skinMaterial;

    bool IsBoughtWithGemOnly() const { return BoughtWithGemOnly; }
    const std::string& SkinName() const { return skinName; }
    std::int32_t SkinCost() const { return skinCost; }
    const std::shared_ptr<engine::Material>& SkinMaterial() const { return skinMaterial; }

    bool Unlocked() const { return m_Unlocked; }
    void SetUnlocked(bool unlocked) { m_Unlocked = unlocked; }
    bool Equipped() const { return m_Equipped; }
    void SetEquipped(bool equipped) { m_Equipped = equipped; }

private:
    bool m_Unlocked = false;
    bool m_Equipped = false;
};

}  // namespace Kestrel
