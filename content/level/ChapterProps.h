// The world objects of the chapter scenes: destructible crates that drop
// loot and break into fading pieces, water barrels that leak where shot, an
// item spawner that drops ammunition when the player's trigger fires it, and
// the train with its doors and ambience.
#pragma once

#include <memory>

#include "engine/math/Vector.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace Kestrel::Content {

inline constexpr const char* CrateName = "Crate";
inline constexpr const char* BarrelName = "WaterBarrel";
inline constexpr const char* ItemSpawnerName = "ItemSpawner";
inline constexpr const char* SpawnerTriggerName = "SupplyTrigger";
inline constexpr const char* TrainName = "Train";
inline constexpr const char* TrainDoorName = "TrainDoor";

// Loot: a stack of pistol rounds or a medkit.
engine::GameObject& AddCrate(engine::Vector3 position, float yaw);
engine::GameObject& AddWaterBarrel(engine::Vector3 position);
// A spawner above `position` and a trigger volume around the player's spot
// that asks it for a batch when the player is in it.
engine::GameObject& AddItemSpawner(engine::Vector3 position, engine::Vector3 playerSpot);
// A carriage along Z at `position` with its doors on the -X side.
engine::GameObject& AddTrain(engine::Vector3 position, const std::shared_ptr<engine::Material>& paint);

}  // namespace Kestrel::Content
