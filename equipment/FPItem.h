// One entry of the first-person item database: the model template the arms
// rig spawns when the inventory item of the same name is equipped, and the
// skins (a mesh and its materials) that can dress the held weapon.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Template.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace Kestrel {

struct FPItem {
    enum class SpawnMethod { ReplaceCurrentItem = 0, SpawnUnderRoot = 1 };

    struct EquipmentSkin {
        // None draws nothing: the unarmed entry shows empty hands this way.
        std::shared_ptr<const engine::Mesh> FPMesh;
        std::vector<std::shared_ptr<engine::Material>> FPMaterials;
    };

    // Equals the inventory item's name.
    std::string m_Name;
    // Declared by the asset; nothing reads it.
    SpawnMethod m_SpawnMethod = SpawnMethod::ReplaceCurrentItem;
    engine::TemplateRef m_FPItemData;
    std::vector<EquipmentSkin> m_EquipmentSkins;

    const std::string& GetName() const { return m_Name; }
    const engine::TemplateRef& GetModel() const { return m_FPItemData; }
    // The skin at `index` bounded to the skins there are; none without skins.
    const EquipmentSkin* GetSkin(int index) const;
};

}  // namespace Kestrel
