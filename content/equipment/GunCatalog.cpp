/*
 * Holds the figures of the eight guns in one list, built on first use and then handed out by const
 * reference. A gun's place in the list is its index, which other content uses to find its model
 * and item slot, so reordering the guns changes more than this list. Fields that a gun's block
 * leaves out keep the defaults of GunSpec.
 */
#include "content/equipment/GunCatalog.h"

#include "content/items/ItemNames.h"

namespace Kestrel::Content {
namespace {

using Weapon = ProjectileBasedWeapon;

// An empty duration of 0 means no separate empty reload. The pistol's 1.3 and 1.7 give it one,
// while the Uzi's 1.6 and 0 leave it with the plain reload alone.
ProjectileBasedWeapon::ReloadSettings OnceReload(float duration, float emptyDuration) {
    ProjectileBasedWeapon::ReloadSettings reload;
    reload.ReloadType = Weapon::ReloadMethod::Once;
    reload.ReloadDuration = duration;
    reload.HasEmptyReload = emptyDuration > 0.0f;
    reload.EmptyReloadDuration = emptyDuration;
    return reload;
}

// The start and end durations frame a step that repeats. At one round a step, filling the
// revolver's six chambers takes 0.5 + 6 * 0.4 + 0.45 = 3.35 seconds. An empty duration above 0
// turns on both empty reload flags; the revolver and the sniper pass 0 and get neither.
ProjectileBasedWeapon::ReloadSettings RoundByRound(float start, float step, float end, float emptyDuration) {
    ProjectileBasedWeapon::ReloadSettings reload;
    reload.ReloadType = Weapon::ReloadMethod::Progressive;
    reload.ReloadStartDuration = start;
    reload.ReloadDuration = step;
    reload.ReloadEndDuration = end;
    reload.HasEmptyReload = emptyDuration > 0.0f;
    reload.EmptyReloadDuration = emptyDuration;
    reload.ProgressiveEmptyReload = emptyDuration > 0.0f;
    return reload;
}

std::vector<GunSpec> MakeSpecs() {
    // All eight slots exist from the start, so the references taken below stay valid; growing the
    // vector in between could leave them dangling. A ninth gun needs a larger size here, as
    // guns[8] would be out of bounds.
    std::vector<GunSpec> guns(8);

    GunSpec& pistol = guns[0];
    pistol.Name = "Pistol";
    pistol.AmmoItem = ItemNames::PistolAmmo;
    pistol.MagazineSize = 12;
    // Modes are flags joined with a bitwise or. The revolver, shotgun and sniper set none and keep
    // the default.
    pistol.Modes = Weapon::Safety | Weapon::SemiAuto;
    pistol.FireDuration = 0.18f;
    pistol.Reload = OnceReload(1.3f, 1.7f);
    pistol.EquipTime = 0.45f;
    pistol.UnequipTime = 0.35f;
    pistol.Damage = 20.0f;
    pistol.CameraKick = 1.2f;
    pistol.ModelKick = 0.03f;
    pistol.FireTone = 180.0f;
    pistol.FireLength = 0.2f;

    GunSpec& revolver = guns[1];
    revolver.Name = "Revolver";
    revolver.AmmoItem = ItemNames::RevolverAmmo;
    revolver.MagazineSize = 6;
    revolver.FireDuration = 0.5f;
    revolver.Reload = RoundByRound(0.5f, 0.4f, 0.45f, 0.0f);
    revolver.EquipTime = 0.55f;
    revolver.Damage = 45.0f;
    revolver.Impulse = 30.0f;
    revolver.Spread = {{0.0f, 0.5f}, {1.0f, 1.5f}};
    revolver.CameraKick = 3.0f;
    revolver.ModelKick = 0.05f;
    revolver.FireTone = 90.0f;
    revolver.FireLength = 0.4f;

    GunSpec& uzi = guns[2];
    uzi.Name = "Uzi";
    // Shares its ammo item with the pistol, as the AK47 does with the M4.
    uzi.AmmoItem = ItemNames::PistolAmmo;
    uzi.MagazineSize = 32;
    uzi.Modes = Weapon::SemiAuto | Weapon::FullAuto;
    uzi.FireDuration = 0.12f;
    // 850 rounds a minute is one every 0.07 seconds or so; the factor of 1.4 brings it to 1190,
    // about 0.05 seconds apart.
    uzi.RoundsPerMinute = 850;
    // Faster as the string goes on: a factor of 1.4 by the end of a magazine.
    uzi.FireRateOverTime = {{0.0f, 1.0f}, {1.0f, 1.4f}};
    uzi.Reload = OnceReload(1.6f, 0.0f);
    uzi.EquipTime = 0.4f;
    uzi.Damage = 9.0f;
    uzi.Spread = {{0.0f, 1.2f}, {1.0f, 3.0f}};
    uzi.CameraKick = 0.6f;
    uzi.ModelKick = 0.015f;
    uzi.FireTone = 220.0f;
    uzi.FireLength = 0.12f;

    GunSpec& shotgun = guns[3];
    shotgun.Name = "Shotgun";
    shotgun.AmmoItem = ItemNames::ShotgunShells;
    shotgun.MagazineSize = 8;
    shotgun.FireDuration = 0.85f;
    // The one round-by-round gun here with an empty reload, through the last argument.
    shotgun.Reload = RoundByRound(0.45f, 0.5f, 0.6f, 0.9f);
    shotgun.EquipTime = 0.7f;
    shotgun.UnequipTime = 0.55f;
    shotgun.RayCount = 8;
    shotgun.MaxDistance = 45.0f;
    shotgun.Damage = 11.0f;
    shotgun.Impulse = 6.0f;
    shotgun.Spread = {{0.0f, 4.0f}, {1.0f, 4.5f}};
    shotgun.AimSpreadFactor = 0.7f;
    shotgun.CameraKick = 4.0f;
    shotgun.ModelKick = 0.07f;
    shotgun.FireTone = 70.0f;
    shotgun.FireLength = 0.5f;

    GunSpec& ak = guns[4];
    ak.Name = "AK47";
    ak.AmmoItem = ItemNames::RifleAmmo;
    ak.MagazineSize = 30;
    ak.Modes = Weapon::Safety | Weapon::SemiAuto | Weapon::FullAuto;
    ak.FireDuration = 0.15f;
    // One round every 0.1 seconds at first; the factor of 0.8 lowers the rate to 480 a minute, or
    // 0.125 seconds apart.
    ak.RoundsPerMinute = 600;
    // Slower as the barrel heats.
    ak.FireRateOverTime = {{0.0f, 1.0f}, {1.0f, 0.8f}};
    ak.Reload = OnceReload(2.1f, 2.6f);
    ak.EquipTime = 0.65f;
    ak.Damage = 24.0f;
    ak.Impulse = 20.0f;
    ak.Spread = {{0.0f, 0.6f}, {1.0f, 2.4f}};
    ak.CameraKick = 1.6f;
    ak.ModelKick = 0.03f;
    ak.FireTone = 120.0f;
    ak.FireLength = 0.28f;

    GunSpec& m4 = guns[5];
    m4.Name = "M4";
    m4.AmmoItem = ItemNames::RifleAmmo;
    m4.MagazineSize = 30;
    m4.Modes = Weapon::SemiAuto | Weapon::Burst;
    m4.FireDuration = 0.14f;
    // The burst has its own timing, and with no FullAuto among its modes this gun sets no
    // RoundsPerMinute.
    m4.BurstLength = 3;
    m4.BurstDuration = 0.21f;
    m4.BurstPause = 0.3f;
    m4.Reload = OnceReload(1.9f, 2.3f);
    m4.EquipTime = 0.6f;
    m4.Damage = 19.0f;
    m4.Spread = {{0.0f, 0.4f}, {1.0f, 1.4f}};
    m4.CameraKick = 1.0f;
    m4.ModelKick = 0.025f;
    m4.FireTone = 140.0f;
    m4.FireLength = 0.22f;

    GunSpec& sniper = guns[6];
    sniper.Name = "Sniper";
    sniper.AmmoItem = ItemNames::SniperAmmo;
    sniper.MagazineSize = 5;
    sniper.FireDuration = 1.3f;
    sniper.Reload = RoundByRound(0.6f, 0.55f, 0.7f, 0.0f);
    sniper.EquipTime = 0.8f;
    sniper.UnequipTime = 0.6f;
    sniper.FieldOfView = 40.0f;
    sniper.MaxDistance = 300.0f;
    sniper.Damage = 100.0f;
    sniper.Impulse = 40.0f;
    // With the aim factor below, 1.5 shrinks to 0.075 and 2.0 to 0.1.
    sniper.Spread = {{0.0f, 1.5f}, {1.0f, 2.0f}};
    // Steady only through the scope.
    sniper.AimSpreadFactor = 0.05f;
    sniper.CameraKick = 5.0f;
    sniper.ModelKick = 0.06f;
    sniper.FireTone = 60.0f;
    sniper.FireLength = 0.6f;

    GunSpec& minigun = guns[7];
    minigun.Name = "Minigun";
    minigun.AmmoItem = ItemNames::MinigunAmmo;
    minigun.MagazineSize = 100;
    minigun.Modes = Weapon::FullAuto;
    minigun.FireDuration = 0.1f;
    // The curve starts at 0.35 * 1200 = 420 rounds a minute and reaches the full 1200 at 0.1,
    // which is 10 rounds into a belt of 100.
    minigun.RoundsPerMinute = 1200;
    // Spins up: a third of the rate for the first shots, the whole of it after a tenth of the belt.
    minigun.FireRateOverTime = {{0.0f, 0.35f}, {0.1f, 1.0f}};
    minigun.Reload = OnceReload(3.5f, 0.0f);
    minigun.EquipTime = 1.1f;
    minigun.UnequipTime = 0.8f;
    minigun.StaminaPerUse = 0.4f;
    minigun.Damage = 10.0f;
    minigun.Spread = {{0.0f, 1.5f}, {1.0f, 3.5f}};
    minigun.CameraKick = 0.4f;
    minigun.ModelKick = 0.01f;
    minigun.FireTone = 160.0f;
    minigun.FireLength = 0.09f;
    return guns;
}

}  // namespace

// The list is made once and never changed afterwards, so references to its entries stay good for
// the rest of the program's run.
const std::vector<GunSpec>& GunSpecs() {
    static const std::vector<GunSpec> specs = MakeSpecs();
    return specs;
}

}  // namespace Kestrel::Content
