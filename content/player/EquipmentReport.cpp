/*
 * Registers a callback that turns the equipment's current state into JSON when the run report is
 * written. Awake stores only a handle to the manager in that callback; each call resolves it and
 * passes the result to Describe, which walks from manager to handler to held item. Any link of
 * that chain may be missing, and its fields then fall back to null, zero, false or "none", so a
 * section with a manager always carries the same keys.
 */
#include "content/player/EquipmentReport.h"

#include "core/entity/Player.h"
#include "engine/app/RunReport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "equipment/EquipmentHandler.h"
#include "equipment/EquipmentManager.h"
#include "equipment/MeleeWeapon.h"
#include "equipment/Unarmed.h"
#include "equipment/ProjectileBasedWeapon.h"
#include "equipment/ShaftedProjectile.h"
#include "items/model/SaveableItem.h"

namespace Kestrel::Content {
namespace {

// Any value outside the four named modes reads "none", the same word Describe uses for an item
// that is no projectile weapon.
const char* FireModeName(std::int32_t mode) {
    switch (mode) {
        case ProjectileBasedWeapon::Safety: return "safety";
        case ProjectileBasedWeapon::SemiAuto: return "single";
        case ProjectileBasedWeapon::Burst: return "burst";
        case ProjectileBasedWeapon::FullAuto: return "automatic";
        default: return "none";
    }
}

// Each arrow or bolt: "flying", "stuck" with the name of what holds it, or
// "loose" once it has hit without sticking.
nlohmann::ordered_json DescribeProjectiles(const engine::Runtime& runtime) {
    // Made an array at once, so a scene without shafts writes [] and not null.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const ShaftedProjectile* shaft : runtime.FindObjectsOfType<ShaftedProjectile>()) {
        nlohmann::ordered_json entry;
        // Stuck is tested first, so a shaft that is both stuck and done reads "stuck".
        entry["state"] = shaft->IsStuck() ? "stuck" : shaft->IsDone() ? "loose" : "flying";
        // The holder is read from the parent: a shaft with no parent, or one not stuck, gets null
        // for "in".
        const engine::Transform* holder = shaft->IsStuck() ? shaft->GetTransform().Parent() : nullptr;
        entry["in"] = holder != nullptr ? nlohmann::ordered_json(holder->GetGameObject().Name()) : nlohmann::ordered_json();
        list.push_back(std::move(entry));
    }
    return list;
}

}  // namespace

nlohmann::ordered_json EquipmentReport::Describe(const EquipmentManager* manager) {
    if (manager == nullptr) return nullptr;
    const EquipmentHandler* handler = manager->GetHandler();
    const Kestrel::Player* player = manager->GetComponentInParent<Kestrel::Player>(true);
    nlohmann::ordered_json section;
    // The reference keeps the conditional's temporary alive to the end of the function.
    const auto& held = handler != nullptr ? handler->GetCorrespondingItem() : nullptr;
    section["item"] = held ? nlohmann::ordered_json(held->Name()) : nlohmann::ordered_json();
    section["skin"] = handler != nullptr ? handler->SkinIndex() : 0;
    const EquipmentItem* item = handler != nullptr ? handler->GetEquipmentItem() : nullptr;
    const bool ammo = item != nullptr && item->NeedsAmmo();
    section["magazine"] = ammo ? item->CurrentAmmoInfo.Get().CurrentInMagazine : 0;
    // The real reserve, not the count the display is capped at.
    section["ammo_in_inventory"] = ammo ? item->GetStorageAmmo() : 0;
    // A cast from a null item gives null, so empty hands need no check of their own here or below.
    const auto* weapon = dynamic_cast<const ProjectileBasedWeapon*>(item);
    section["fire_mode"] = weapon != nullptr ? FireModeName(weapon->SelectedFireMode.Get()) : "none";
    // Blows cast since the blade or the fists were drawn, hit or miss.
    if (const auto* blade = dynamic_cast<const MeleeWeapon*>(item)) {
        section["strikes"] = blade->StrikesCast();
    } else if (const auto* fists = dynamic_cast<const Unarmed*>(item)) {
        section["strikes"] = fists->PunchesCast();
    } else {
        section["strikes"] = 0;
    }
    section["aiming"] = player != nullptr && player->Aim.Active();
    section["reloading"] = player != nullptr && player->Reload.Active();
    section["projectiles"] = DescribeProjectiles(manager->GetGameObject().GetRuntime());
    return section;
}

void EquipmentReport::Awake() {
    const engine::Handle<EquipmentManager> manager(GetComponentInParent<EquipmentManager>(true));
    GetGameObject().GetRuntime().Module<engine::RunReport>().SetSection(
        EquipmentReportSection, [manager] { return Describe(manager.Get()); });
}

}  // namespace Kestrel::Content
