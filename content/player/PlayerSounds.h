// The player's own sounds, generated in code: the jump, crouch and stand-up
// breaths, heavy breathing when out of stamina, the ear ringing after a
// nearby blast, the hurt and fall-damage cries, the death, and the thud of
// the loose head when it first hits the ground. Every clip is named
// "Player …", so a run's mix shows which ones sounded.
#pragma once

namespace engine {
class GameObject;
}

namespace Kestrel::Content {

// Gives the player rig under `root` (its vitals, death handler and head
// hitbox) their clips. Parts the rig lacks are skipped.
void AddPlayerSounds(engine::GameObject& root);

}  // namespace Kestrel::Content
