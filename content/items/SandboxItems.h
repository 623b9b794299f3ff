// The items of the sandbox scene, laid out for a player standing at the
// parent's origin and facing +Z with the eyes about 1.6 m up: a table on
// legs, 1 m high and 1.3 m ahead, with a stack of pistol rounds straight
// ahead (what the view rests on), a shotgun to the left and a medkit to the
// right, and a lamp switch to the right of the table, an interactive object
// that is not a pickup; a rack left of the table holds a crossbow and a
// rocket launcher.
#pragma once

namespace engine {
class Transform;
}

namespace Kestrel::Content {

inline constexpr int SandboxAmmoCount = 30;
// Of the item table's top above the parent's origin.
inline constexpr float SandboxTableHeight = 1.0f;
inline constexpr const char* SandboxAmmoPickupName = "Ammo Pickup";
inline constexpr const char* SandboxSwitchName = "Lamp Switch";

// Registers the item resources if needed.
void AddSandboxItems(engine::Transform& parent);

}  // namespace Kestrel::Content
