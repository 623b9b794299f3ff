// Names in the game's item database that content and tuning refer to.
#pragma once

namespace Kestrel::Content::ItemNames {

// Categories.
inline constexpr const char* Guns = "Guns";
// A category constant is compared as text in LookOfCategory and goes into ValidCategories of the
// player's containers, so it must equal the category's "name" in the item database, capitals
// included.
inline constexpr const char* Ammo = "Ammo";
inline constexpr const char* Melee = "Melee";
inline constexpr const char* Throwables = "Throwables";
inline constexpr const char* Launchers = "Launchers";
inline constexpr const char* Heals = "Heals";
inline constexpr const char* Tools = "Tools";

// Items the content places or hands out.
inline constexpr const char* Pistol = "Pistol";
inline constexpr const char* Shotgun = "Shotgun";
// The ammunition names pair with starting counts in the player's pouch recipe; a new kind needs an
// entry there too if the player is to start with some.
inline constexpr const char* PistolAmmo = "Pistol Ammo";
inline constexpr const char* RevolverAmmo = "Revolver Ammo";
inline constexpr const char* ShotgunShells = "Shotgun Shells";
inline constexpr const char* RifleAmmo = "Rifle Ammo";
inline constexpr const char* SniperAmmo = "Sniper Ammo";
inline constexpr const char* MinigunAmmo = "Minigun Ammo";
inline constexpr const char* Rocket = "Rocket";
inline constexpr const char* Bolt = "Bolt";
inline constexpr const char* Crossbow = "Crossbow";
// The space is part of the database name.
inline constexpr const char* RocketLauncher = "Rocket Launcher";
inline constexpr const char* Medkit = "Medkit";
inline constexpr const char* Machete = "Machete";
inline constexpr const char* Grenade = "Grenade";
inline constexpr const char* Compass = "Compass";
inline constexpr const char* Flashlight = "Flashlight";

}  // namespace Kestrel::Content::ItemNames
