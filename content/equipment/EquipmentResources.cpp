#include "content/equipment/EquipmentResources.h"

#include <memory>
#include <vector>

#include "content/Layers.h"
#include "content/equipment/ArmsAnimation.h"
#include "content/equipment/ArmsModels.h"
#include "content/equipment/GunCatalog.h"
#include "content/equipment/GunModels.h"
#include "content/equipment/GunTemplates.h"
#include "content/equipment/MedkitModel.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "equipment/EmptyHands.h"
#include "equipment/FPItemDatabase.h"
#include "equipment/FirstPersonArms.h"

namespace Kestrel::Content {
namespace {

FPItem Unarmed() {
    FPItem unarmed;
    unarmed.m_Name = "Unarmed";
    unarmed.m_FPItemData = std::make_shared<engine::Template>("FP Unarmed", [](engine::GameObject& root) {
        root.SetLayer(Layers::FirstPersonView);
        EmptyHands& hands = root.AddComponent<EmptyHands>();
        hands.BaseAnimation().EquipTime = 0.3f;
        hands.BaseAnimation().UnequipTime = 0.2f;
    });
    // An empty mesh: the held weapon's renderer shows nothing, not the last gun.
    unarmed.m_EquipmentSkins = {FPItem::EquipmentSkin{}};
    return unarmed;
}

void ProvideEquipment(engine::Resources& resources) {
    const engine::AnimatorControllerRef controller = MakeArmsController();
    resources.Register<engine::AnimatorController>(ArmsControllerPath, controller);

    std::vector<FPItem> items;
    for (int i = 0; i < static_cast<int>(GunSpecs().size()); ++i) {
        FPItem item;
        item.m_Name = GunSpecs()[static_cast<std::size_t>(i)].Name;
        item.m_FPItemData = GunModelTemplate(i, controller);
        item.m_EquipmentSkins = BuildGunSkins(i, BuildGunMesh(i));
        items.push_back(std::move(item));
    }
    items.push_back(MedkitFPItem(controller));
    resources.Register<FPItemDatabase>(FPItemDatabasePath,
                                       std::make_shared<const FPItemDatabase>(Unarmed(), std::move(items)));
    resources.Register<FirstPersonArms>(FirstPersonArmsPath,
                                        std::make_shared<const FirstPersonArms>(BuildFirstPersonArms()));
}

}  // namespace

void RegisterEquipmentResources(engine::Resources& resources) {
    if (resources.Contains(ArmsControllerPath)) return;
    resources.AddProvider(ProvideEquipment);
}

engine::AnimatorControllerRef LoadArmsController(engine::Resources& resources) {
    RegisterEquipmentResources(resources);
    return resources.Load<engine::AnimatorController>(ArmsControllerPath);
}

}  // namespace Kestrel::Content
