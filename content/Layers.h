// The game's physics layers: one name per layer the content uses, and the
// pairs of layers that never touch. Layer names are process-wide, the
// collision matrix belongs to each runtime's physics world, so a scene sets
// up both as it is built (ApplyGameLayers is cheap to call again).
//
// The player's controller sits on Player and its body parts on Hitbox; the
// two never touch, so the controller is not pushed out of its own head.
// Weapons and damage read Hitbox; floors that give footsteps are Ground.
#pragma once

namespace Kestrel::Layers {

// 0 to 5 are the engine's own ("Default", "TransparentFX", "Ignore Raycast",
// "Water", "UI"); the game's start at 8 and leave room for more engine ones.
inline constexpr int Default = 0;
inline constexpr int Player = 8;
inline constexpr int Hitbox = 9;
inline constexpr int Ground = 10;
inline constexpr int Trigger = 11;
inline constexpr int Interactable = 12;
// What the item camera draws: the held item and the arms, never the world camera.
inline constexpr int FirstPersonView = 16;
// Spent casings and magazines: they land on floors but never push the player.
inline constexpr int Debris = 17;

inline constexpr const char* PlayerName = "Player";
inline constexpr const char* HitboxName = "Hitbox";
inline constexpr const char* GroundName = "Ground";
inline constexpr const char* TriggerName = "Trigger";
inline constexpr const char* InteractableName = "Interactable";
inline constexpr const char* FirstPersonViewName = "FirstPersonView";
inline constexpr const char* DebrisName = "Debris";

constexpr int MaskOf(int layer) { return 1 << layer; }

// What the player's feet stand on: walkable floors and plain scenery.
inline constexpr int WalkableMask = MaskOf(Ground) | MaskOf(Default);

// Names the layers and sets the collision matrix of the current runtime.
void ApplyGameLayers();

}  // namespace Kestrel::Layers
