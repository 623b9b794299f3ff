// The sandbox (build index 6, "sandbox", `--scene sandbox`): a small yard for
// trying the player out and tuning it, with everything the gameplay scenes
// carry (the pooling manager, the surface manager with the concrete and wood
// surfaces and concrete as the default, the sound helper, the game manager,
// the world north marker, spawn points) and:
//   - flat ground, concrete on the left half (-X) and wood on the right (+X);
//   - a 3 m concrete ledge, high enough that falling from it hurts, with a
//     landing jutting out of its face toward the rest of the yard;
//   - a wooden ceiling 2 m up on posts, low enough that a player crouched
//     under it cannot stand up again (the stand-up check reaches past it);
//   - a target dummy with hitboxes on the wood floor ahead;
//   - the items of the sandbox on a table at the landing's front edge.
//
// Nothing in this game drives the move input, so the player cannot walk off
// the ledge. Instead the player starts on a trapdoor, a wooden panel set in
// the landing, and the sandbox's own on-screen control "Trapdoor" opens it:
// the floor goes from under the player, who falls the 3 m to the concrete
// below. A script clicks "Trapdoor" when it wants the fall, so a run can
// jump and crouch on the ledge first.
//
// The player starts with the ledge behind and the yard ahead, so the view
// looks out over the yard before the fall and into it after (the body keeps
// facing the way it did), and the table stands on legs so that a player
// crouched behind it still sees the yard under its top.
#pragma once

#include "content/player/PlayerRig.h"
#include "engine/math/Vector.h"
#include "engine/scene/SceneManager.h"

namespace engine {
class GameObject;
}

namespace Kestrel::Content {

inline constexpr int SandboxSceneIndex = 6;
inline constexpr const char* SandboxSceneName = "sandbox";
inline constexpr const char* TrapdoorControlName = "Trapdoor";
inline constexpr const char* TrapdoorName = "Trapdoor";

// Where things are, in world metres (feet positions for the player spots).
namespace SandboxLayout {
inline constexpr float LedgeHeight = 3.0f;
// On the trapdoor, the ledge's face 1 m behind, facing the yard (+Z); the player's start.
inline constexpr engine::Vector3 TrapdoorSpot{-1.5f, LedgeHeight, -6.0f};
// Open, flat floor of each surface.
inline constexpr engine::Vector3 ConcreteSpot{-8.0f, 0.0f, -8.0f};
inline constexpr engine::Vector3 WoodSpot{9.5f, 0.0f, -6.0f};
// Under the low ceiling.
inline constexpr engine::Vector3 CeilingSpot{5.0f, 0.0f, -6.0f};
inline constexpr float CeilingHeight = 2.0f;
// The first target dummy; more stand in rows beside and behind it.
inline constexpr engine::Vector3 DummySpot{1.5f, 0.0f, 4.0f};
}  // namespace SandboxLayout

struct SandboxOptions {
    engine::Vector3 PlayerSpot = SandboxLayout::TrapdoorSpot;
    int Dummies = 1;
    PlayerRigSettings Rig;
};

engine::SceneDefinition SandboxScene();

// Builds the sandbox into the active scene (inside the scene's construction
// batch, or one of its own) and returns the player's root object.
engine::GameObject& BuildSandbox(const SandboxOptions& options = {});

}  // namespace Kestrel::Content
