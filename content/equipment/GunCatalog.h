// The holster guns of the first-person view, by gun index (the menu's gun
// order, slot i of the holster): how each one fires, reloads, sounds, kicks
// and looks. The numbers are chosen so that each gun plays differently: a
// quick pistol, a slow heavy revolver loaded round by round, a spraying uzi
// that speeds up, a pellet shotgun, a full-auto rifle that slows as it
// heats, a burst rifle, a bolt sniper and a minigun that spins up.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "equipment/ProjectileBasedWeapon.h"

namespace Kestrel::Content {

struct GunSpec {
    std::string Name;
    std::string AmmoItem;
    int MagazineSize = 0;
    int StorageSize = 999;
    std::int32_t Modes = ProjectileBasedWeapon::SemiAuto;
    float FireDuration = 0.22f;
    int RoundsPerMinute = 450;
    int BurstLength = 3;
    float BurstDuration = 0.3f;
    float BurstPause = 0.35f;
    engine::AnimationCurve FireRateOverTime{{1.0f, 1.0f}, {1.0f, 1.0f}};
    ProjectileBasedWeapon::ReloadSettings Reload;
    float EquipTime = 0.6f;
    float UnequipTime = 0.5f;
    // Of the view camera that draws the gun.
    float FieldOfView = 45.0f;
    float StaminaPerUse = 0.0f;
    // Shots.
    int RayCount = 1;
    float MaxDistance = 150.0f;
    float Damage = 15.0f;
    float Impulse = 15.0f;
    engine::AnimationCurve Spread{{0.0f, 0.8f}, {1.0f, 1.0f}};
    float AimSpreadFactor = 0.8f;
    // Degrees the camera pitches up per shot, and how far the gun kicks back in metres.
    float CameraKick = 1.0f;
    float ModelKick = 0.03f;
    // Hertz of the fire sound's body and its length in seconds.
    float FireTone = 110.0f;
    float FireLength = 0.25f;
};

const std::vector<GunSpec>& GunSpecs();

}  // namespace Kestrel::Content
