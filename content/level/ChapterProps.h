// The world objects of the chapter scenes: destructible crates that drop
// loot and break into fading pieces, water barrels that leak where shot, a
// fuel barrel that blows up and burns when shot enough, an item spawner that
// drops supplies when the player's trigger fires it, and the train with its
// doors and ambience.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector.h"
#include "items/interaction/ItemPickupRandomList.h"
#include "level/ItemSpawner.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace Kestrel::Content {

inline constexpr const char* CrateName = "Crate";
inline constexpr const char* BarrelName = "WaterBarrel";
inline constexpr const char* FuelBarrelName = "FuelBarrel";
inline constexpr const char* ItemSpawnerName = "ItemSpawner";
inline constexpr const char* SupplyBoxName = "SupplyBox";
inline constexpr const char* SpawnerTriggerName = "SupplyTrigger";
inline constexpr const char* TrainName = "Train";
inline constexpr const char* TrainDoorName = "TrainDoor";

// What a broken crate drops, one pickup drawn by weight: pistol rounds or a
// medkit mostly, now and then grenades, the machete, a flashlight or a
// compass for the belt.
ItemPickupRandomList CrateLoot();
// One batch of the supply box, each entry once: pistol rounds, a medkit and
// a grenade.
std::vector<ItemSpawner::ItemToSpawn> SupplyBatch();

engine::GameObject& AddCrate(engine::Vector3 position, float yaw);
engine::GameObject& AddWaterBarrel(engine::Vector3 position);
// A red fuel barrel: a few hits set it off into a blast and a fire that
// burns where it stood.
engine::GameObject& AddFuelBarrel(engine::Vector3 position);
// A supply box standing at `position` with the spawner's volume over it,
// and a trigger volume around the player's spot that asks it for a whole
// batch whenever the player is in it and the last batch is 30 s old.
engine::GameObject& AddItemSpawner(engine::Vector3 position, engine::Vector3 playerSpot);
// A carriage along Z at `position` with its doors on the -X side.
engine::GameObject& AddTrain(engine::Vector3 position, const std::shared_ptr<engine::Material>& paint);

}  // namespace Kestrel::Content
