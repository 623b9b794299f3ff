/*
 * Hands the registry a provider that builds the arms controller, the item database and the arms
 * asset together and registers each under its path. The same controller goes into the guns, the
 * crossbow, the rocket launcher and the medkit, so it is made first. Loading the controller
 * registers the provider beforehand, which spares callers an order of setup.
 */
#include "content/equipment/EquipmentResources.h"

#include <memory>
#include <vector>

#include "content/Layers.h"
#include "content/equipment/ArmsAnimation.h"
#include "content/equipment/ArmsModels.h"
#include "content/equipment/GunCatalog.h"
#include "content/equipment/GunModels.h"
#include "content/equipment/GunTemplates.h"
#include "content/equipment/GrenadeModels.h"
#include "content/equipment/LauncherModels.h"
#include "content/equipment/MedkitModel.h"
#include "content/equipment/MeleeModels.h"
#include "content/equipment/ToolModels.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "equipment/FPItemDatabase.h"
#include "equipment/FirstPersonArms.h"

namespace Kestrel::Content {
namespace {

void ProvideEquipment(engine::Resources& resources) {
    const engine::AnimatorControllerRef controller = MakeArmsController();
    resources.Register<engine::AnimatorController>(ArmsControllerPath, controller);

    std::vector<FPItem> items;
    // Guns go in before everything else, because an item's place in this list has to equal its gun
    // index. With eight guns the crossbow lands at index 8; an item pushed ahead of the loop would
    // shift every gun.
    for (int i = 0; i < static_cast<int>(GunSpecs().size()); ++i) {
        FPItem item;
        item.m_Name = GunSpecs()[static_cast<std::size_t>(i)].Name;
        item.m_FPItemData = GunModelTemplate(i, controller);
        item.m_EquipmentSkins = BuildGunSkins(i, BuildHeldGunMesh(i));
        items.push_back(std::move(item));
    }
    items.push_back(CrossbowFPItem(controller));
    items.push_back(RocketLauncherFPItem(controller));
    items.push_back(MedkitFPItem(controller));
    items.push_back(MacheteFPItem());
    items.push_back(GrenadeFPItem());
    items.push_back(CompassFPItem());
    items.push_back(FlashlightFPItem());
    resources.Register<FPItemDatabase>(FPItemDatabasePath,
                                       std::make_shared<const FPItemDatabase>(UnarmedFPItem(), std::move(items)));
    resources.Register<FirstPersonArms>(FirstPersonArmsPath,
                                        std::make_shared<const FirstPersonArms>(BuildFirstPersonArms()));
}

}  // namespace

void RegisterEquipmentResources(engine::Resources& resources) {
    // The controller's path stands for the whole set, since the provider registers all three
    // resources in one go.
    if (resources.Contains(ArmsControllerPath)) return;
    resources.AddProvider(ProvideEquipment);
}

engine::AnimatorControllerRef LoadArmsController(engine::Resources& resources) {
    RegisterEquipmentResources(resources);
    return resources.Load<engine::AnimatorController>(ArmsControllerPath);
}

}  // namespace Kestrel::Content
