// Puts the first-person content into a resource registry: the first-person
// item database (an entry per holster gun, slot i = gun index i, and the
// unarmed entry), the arms asset with its two arm variants, and the arms
// controller the rig's animator runs. All are made when first asked for;
// calling it again for the same registry adds nothing.
#pragma once

#include "engine/animation/AnimatorController.h"

namespace engine {
class Resources;
}

namespace Kestrel::Content {

// Under FPItemDatabase::DefaultFolder and FirstPersonArms::DefaultFolder.
inline constexpr const char* FPItemDatabasePath = "Equipment/FPItemDatabases/Default";
inline constexpr const char* FirstPersonArmsPath = "Equipment/Arms/Default";
inline constexpr const char* ArmsControllerPath = "Equipment/ArmsController";

void RegisterEquipmentResources(engine::Resources& resources);
// The shared arms controller of the registry (registering the content if needed).
engine::AnimatorControllerRef LoadArmsController(engine::Resources& resources);

}  // namespace Kestrel::Content
