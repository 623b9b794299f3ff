// The zombie: a humanoid of simple shapes that the waves copy into a level.
//
//   Zombie        navigation agent, animator, audio source, the hunt
//                 (EnemyAIzombie), its own health (TargetScript), its voice
//                 (ZombieSounds), the jump-down (ZombieFallBehaviour) and the
//                 one collider weapons hit, on the hitbox layer
//     Body        what the animator moves: pelvis, torso, head, arms, legs
//     HealthCanvas  a world-space bar over the head, hidden until hit
//     Shadow      a dark blob on the ground, hidden while in the air
//     DeathBurst  the effect left behind as the body is removed
//
// The animator has a walk, an attack (whose blow calls DamagePlayer), a hit
// reaction, a death and a jump. Sounds are made in code.
#pragma once

#include "engine/scene/Template.h"

namespace Kestrel::Content {

inline constexpr const char* ZombieName = "Zombie";
inline constexpr const char* ZombieBodyName = "Body";
inline constexpr const char* ZombieHeadName = "Head";
inline constexpr const char* ZombieHealthCanvasName = "HealthCanvas";

struct ZombieLook {
    float SkinRed = 0.45f;
    float SkinGreen = 0.6f;
    float SkinBlue = 0.35f;
    float ShirtRed = 0.45f;
    float ShirtGreen = 0.2f;
    float ShirtBlue = 0.2f;
};

struct ZombieSettings {
    // Metres per second over the navigation mesh.
    float Speed = 2.2f;
    // From the zombie's feet to the player's, where it stops and swings.
    float AttackRange = 1.7f;
    float Damage = 3.0f;
    float Health = 50.0f;
    // The attack clip's length, and so the time between blows.
    float AttackSeconds = 1.2f;
    ZombieLook Look;
};

engine::TemplateRef ZombieTemplate(ZombieSettings settings = {});

}  // namespace Kestrel::Content
