/*
 * Turns a catalogue spec into a template that makes an empty object a working held gun.
 * GunModelTemplate prepares the override clips, sounds and effects once and keeps them in the
 * template's function, which adds the components at each spawn and lets the Configure functions
 * fill them from the spec. ConfigureFirearm and AddFirearmHandling hold the part that does not
 * depend on hitscan shooting, so launchers share it. Sound and camera times are mostly fractions
 * of the spec's durations, so they move along when a duration is retuned.
 */
#include "content/equipment/GunTemplates.h"

#include <memory>
#include <string>

#include "content/Layers.h"
#include "content/equipment/ArmsAnimation.h"
#include "content/equipment/GunCorrectors.h"
#include "content/equipment/GunEffects.h"
#include "content/equipment/GunSounds.h"
#include "content/equipment/ModelParts.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "equipment/EquipmentAnimation.h"
#include "equipment/EquipmentPhysics.h"
#include "equipment/Gun.h"
#include "equipment/GunVisualEffects.h"
#include "equipment/WeaponRecoil.h"

namespace Kestrel::Content {
namespace {

using Weapon = ProjectileBasedWeapon;

// For sounds that need only a volume range; those with a moment of their own go through SoundAt.
SoundPlayer Now(std::vector<engine::AudioClipRef> clips, engine::Vector2 volume) {
    SoundPlayer sound(std::move(clips));
    sound.SetVolumeRange(volume);
    return sound;
}

// The nested braces fill the delay first, then the force: its rotation and the steps it is spread
// over.
DelayedCameraForce Kick(float delay, engine::Vector3 degrees, int steps) { return {delay, {degrees, steps}}; }

void ConfigureSounds(Weapon& gun, const GunSpec& spec, const GunSoundClips& clips) {
    // The reload's closing clip serves a second time as the slide at 60% of the equip time: 0.36 s
    // into an equip of 0.6 s.
    gun.BaseAudio().EquipSounds = {SoundAt(clips.Equip, 0.05f), SoundAt(clips.ReloadClose, spec.EquipTime * 0.6f)};
    gun.BaseAudio().UnequipSounds = Now({clips.Unequip}, {0.5f, 0.6f});

    Weapon::WeaponAudioSetttings& audio = gun.GunAudio();
    audio.FireSounds = Now(clips.Fire, {0.85f, 1.0f});
    audio.FireTailSounds = Now({clips.Tail}, {0.3f, 0.4f});
    audio.AimSounds = Now({clips.Aim}, {0.3f, 0.4f});
    audio.EmptyGunSounds = Now({clips.DryFire}, {0.7f, 0.8f});
    audio.ShellDropSounds = {SoundAt(clips.Shell, 0.4f, {0.2f, 0.3f})};
    // Set on the stored entry after the list is filled, so the shell falls after a varying time,
    // 0.35 to 0.55 s.
    audio.ShellDropSounds.back().DelayRange = {0.35f, 0.55f};
    audio.FireModeChangeSounds = {SoundAt(clips.FireModeChange, 0.0f)};

    const Weapon::ReloadSettings& reload = spec.Reload;
    // A progressive reload has three stages with durations of their own, so each sound is timed
    // within its stage and the middle one belongs to a single round.
    if (reload.ReloadType == Weapon::ReloadMethod::Progressive) {
        audio.ReloadStartSounds = {SoundAt(clips.ReloadOut, reload.ReloadStartDuration * 0.4f)};
        audio.ReloadSounds = {SoundAt(clips.ReloadIn, reload.ReloadDuration * 0.5f)};
        audio.ReloadEndSounds = {SoundAt(clips.ReloadClose, reload.ReloadEndDuration * 0.4f)};
    } else {
        // A reload in one go fits all three sounds into one duration: at 1.4 s they fall at 0.21,
        // 0.84 and 1.19 s.
        const float d = reload.ReloadDuration;
        audio.ReloadSounds = {SoundAt(clips.ReloadOut, d * 0.15f), SoundAt(clips.ReloadIn, d * 0.6f),
                              SoundAt(clips.ReloadClose, d * 0.85f)};
    }
    // Filled in for both reload types, from the empty reload's own duration: at 2 s the sounds
    // fall at 0.24, 1 and 1.6 s.
    const float e = reload.EmptyReloadDuration;
    audio.EmptyReloadSounds = {SoundAt(clips.ReloadOut, e * 0.12f), SoundAt(clips.ReloadIn, e * 0.5f),
                               SoundAt(clips.ReloadClose, e * 0.8f)};
}

void ConfigureCamera(Weapon& gun, const GunSpec& spec) {
    EquipmentItem::CameraSettings& camera = gun.BaseCamera();
    camera.AimCamHeadbob.PosAmplitude = {0.05f, 0.08f, 0.0f};
    camera.AimCamHeadbob.RotationAmplitude = {0.1f, 0.15f, 0.0f};
    camera.AimCamHeadbob.HeadBobSpeed = 1.5f;
    camera.EquipCamForces = {Kick(0.05f, {1.5f, 0.5f, 0.0f}, 4)};
    camera.UnequipCamForces = {Kick(0.0f, {-1.0f, -0.3f, 0.0f}, 4)};

    Weapon::CameraForcesModule& forces = gun.CameraForces();
    // The shot pitches the view up: negative x looks up.
    forces.HandlingCamForces = {Kick(0.0f, {-spec.CameraKick * 0.5f, spec.CameraKick * 0.2f, 0.0f}, 2)};
    const Weapon::ReloadSettings& reload = spec.Reload;
    // The end force below has the opposite signs of this one, so the view tips and rolls one way
    // as the reload opens and back as it closes. All four reload forces are set whatever the
    // reload type.
    forces.ReloadStartCamForces = {Kick(reload.ReloadStartDuration * 0.3f, {0.8f, 0.0f, 1.0f}, 5)};
    forces.ReloadLoopCamForces = {Kick(reload.ReloadDuration * 0.5f, {0.6f, 0.4f, 0.8f}, 4)};
    forces.ReloadEndCamForces = {Kick(reload.ReloadEndDuration * 0.4f, {-0.8f, 0.0f, -1.0f}, 4)};
    forces.EmptyReloadLoopCamForces = {Kick(reload.EmptyReloadDuration * 0.5f, {1.0f, 0.5f, 1.2f}, 5)};
}

// Where each model's barrel ends, against the rig's muzzle point (0, 0.035, 0.3).
constexpr engine::Vector3 MuzzleEnds[] = {{0.0f, 0.03f, 0.15f},  {0.0f, 0.035f, 0.22f}, {0.0f, 0.035f, 0.22f},
                                          {0.0f, 0.045f, 0.61f}, {0.0f, 0.045f, 0.46f}, {0.0f, 0.04f, 0.45f},
                                          {0.0f, 0.04f, 0.7f},   {0.0f, 0.0f, 0.61f}};
constexpr engine::Vector3 RigMuzzle{0.0f, 0.035f, 0.3f};

void ConfigureEffects(GunVisualEffects& effects, const GunSpec& spec, int gunIndex, const GunEffectTemplates& looks) {
    // The effects are placed relative to the rig's muzzle point, so only the difference is passed
    // on. Gun 0 gives (0, -0.005, -0.15), pulling the flash back to a short barrel; gun 6 gives
    // (0, 0.005, 0.4), pushing it forward. The index must not be negative, since % keeps the sign
    // in C++. A change to a gun's model has to be matched in the table.
    const engine::Vector3 offset = MuzzleEnds[gunIndex % 8] - RigMuzzle;
    GunVisualEffects::VisualEffectsSettings& shots = effects.ParticleEffects();
    shots.MuzzleFlashPrefab = looks.MuzzleFlash;
    shots.MuzzleFlashOffset = offset;
    shots.MuzzleFlashRandomScale = {0.8f, 1.2f};
    shots.MuzzleFlashRandomRot = {0.0f, 0.0f, 45.0f};
    shots.TracerPrefab = looks.Tracer;
    shots.TracerOffset = offset;
    // Flash, tracer and light share one offset, so they start at the same point of the barrel.
    shots.LightOffset = offset;
    // A revolver keeps its spent cases in the cylinder.
    if (gunIndex != 1) {
        GunVisualEffects::CasingEjectionSettings& casing = effects.CasingEjection();
        casing.CasingPrefab = looks.Casing;
        // A gun that fires several rays a shot throws its case 0.3 s after the shot, the others
        // almost at once.
        casing.SpawnDelay = spec.RayCount > 1 ? 0.3f : 0.02f;
        casing.Spin = 25.0f;
        casing.SpawnVelocity = {1.6f, 1.4f, 0.2f};
    }
    GunVisualEffects::MagazineEjectionSettings& magazine = effects.MagazineEjection();
    magazine.MagazinePrefab = looks.Magazine;
    // Just after the magazine-out sound of a reload in one go, which ConfigureSounds puts at 15%:
    // in a 2 s reload the sound comes at 0.3 s and the magazine at 0.4 s.
    magazine.SpawnDelay = spec.Reload.ReloadDuration * 0.2f;
    magazine.MagazineAngularVelocity = {0.002f, 0.0f, 0.001f};
}

// The view's climb while the trigger is held, degrees a second per shot of
// a use (negative pitch climbs). Single shots only kick: a climb each would
// add up over taps, since every new use starts its recovery afresh.
std::vector<engine::Vector2> RecoilPattern(int gunIndex) {
    switch (gunIndex) {
        case 2: return {{-6.0f, 1.0f}, {-8.0f, -2.0f}, {-10.0f, 2.5f}};
        case 4: return {{-8.0f, 0.5f}, {-10.0f, 1.5f}, {-12.0f, -1.0f}, {-13.0f, 2.0f}};
        case 5: return {{-6.0f, 0.0f}, {-7.0f, 1.0f}, {-8.0f, -1.0f}};
        case 7: return {{-2.0f, 0.5f}, {-3.0f, -0.5f}, {-4.0f, 1.0f}};
        // The index -1 that launchers pass ends here too, so they get no climb.
        default: return {};
    }
}

// Sets the view's half of the recoil; ConfigureModelRecoil fills the gun's half in the same
// component.
void ConfigureRecoil(WeaponRecoil& recoil, const GunSpec& spec, int gunIndex) {
    WeaponRecoil::CameraRecoilModule& camera = recoil.CameraRecoil();
    camera.RecoilPattern = RecoilPattern(gunIndex);
    camera.RecoilControlDelay = 0.4f;
    camera.RecoilControlDuration = 1.5f;
    camera.SpringData = {{0.12f, 0.12f, 0.12f}, {0.35f, 0.35f, 0.35f}};
    // Comes on top of the HandlingCamForces of ConfigureCamera, which use the same half of
    // CameraKick. A kick of 4 gives a pitch of -2 in each, so retuning CameraKick changes both.
    camera.ShootForce.RotForce = {-spec.CameraKick * 0.5f, 0.0f, 0.0f};
    camera.ShootForce.PosForce = {0.0f, 0.0f, -spec.ModelKick * 20.0f};
    camera.ShootForce.Distribution = 2;
    camera.ShootForce.JitterForce = {0.2f, 0.5f, 0.2f};
    // The heavy guns shake the view a little with every shot.
    if (spec.CameraKick >= 3.0f) {
        // The rocket launcher's kick of 4 passes the limit; the crossbow's kick of 1 does not, and
        // its ShootShake keeps the defaults.
        camera.ShootShake.PositionAmplitude = {0.002f, 0.002f, 0.001f};
        camera.ShootShake.RotationAmplitude = {0.3f, 0.3f, 0.1f};
        camera.ShootShake.Duration = 0.3f;
        camera.ShootShake.Speed = 30.0f;
    }
}

// How the gun moves in the hands: it leans into the look, breathes, dips
// for crouching, steadies while aiming, and kicks on jumps and landings.
void ConfigureMotion(EquipmentPhysics& motion, float weight) {
    // The pivot stays at the eye, where the animation's poses are measured from.
    motion.GeneralSettings.PivotPosition = engine::Vector3::Zero();
    // The look sway grows in step with the weight: at 1.8 the position part is 0.72 instead of
    // 0.4. The fall, jump and landing forces below are the same for all weights.
    motion.Sway.LookPositionSway = {0.4f * weight, 0.4f * weight, 0.0f};
    motion.Sway.LookRotationSway = {0.8f * weight, 0.8f * weight, 0.6f * weight};
    motion.Sway.FallSway = {2.0f, 0.0f, 0.0f};
    motion.Sway.JumpForce = {{-3.0f, 0.0f, 1.0f}, 4};
    motion.FallImpact.PositionForce = {{0.0f, -1.2f, 0.0f}, 3};
    motion.FallImpact.RotationForce = {{0.12f, 0.0f, 0.05f}, 4};
    // Dividing by the weight softens the spring, so a heavy gun follows more slowly: 0.06 at
    // weight 1, about 0.033 at 1.8. The weight must be above zero.
    const TransformSpring::Data loose{{0.06f / weight, 0.06f / weight, 0.06f / weight}, {0.3f, 0.3f, 0.3f}};
    const TransformSpring::Data firm{{0.15f, 0.15f, 0.15f}, {0.4f, 0.4f, 0.4f}};
    // The four states outside aiming share the soft spring and the breathing noise. AimState is
    // left out because it gets the firm spring below, which does not depend on the weight.
    for (EquipmentMotionState* state : {&motion.IdleState, &motion.WalkState, &motion.RunState, &motion.CrouchState}) {
        state->PositionSpring = loose;
        state->RotationSpring = loose;
        state->Noise.NoiseSpeed = 0.6f;
        state->Noise.PosNoiseAmplitude = {0.15f, 0.2f, 0.0f};
        state->Noise.RotNoiseAmplitude = {0.25f, 0.3f, 0.1f};
    }
    // Idle and walk get no offset here, so running and crouching show as a change from that pose.
    motion.RunState.Offset.RotationOffset = {8.0f, -12.0f, 6.0f};
    motion.CrouchState.Offset.PositionOffset = {-4.0f, -4.0f, 0.0f};
    motion.CrouchState.Offset.RotationOffset = {0.0f, 0.0f, 4.0f};
    motion.CrouchState.EnterForce = {{1.0f, 0.0f, 1.0f}, 4};
    motion.AimState.PositionSpring = firm;
    motion.AimState.RotationSpring = firm;
    motion.AimState.Bob.Enabled = false;
    // Entering and leaving the aim push by equal and opposite amounts.
    motion.AimState.EnterForce = {{-0.6f, 0.0f, 0.0f}, 3};
    motion.AimState.ExitForce = {{0.6f, 0.0f, 0.0f}, 3};
}

void ConfigureModelRecoil(WeaponRecoil& recoil, const GunSpec& spec) {
    WeaponRecoil::WeaponRecoilModule& model = recoil.ModelRecoil();
    // A string kicks harder as it goes on.
    model.RecoilOverTime = {{0.0f, 1.0f}, {1.0f, 1.6f}};
    model.PositionSpring = {{0.2f, 0.2f, 0.2f}, {0.35f, 0.35f, 0.35f}};
    model.RotationSpring = {{0.2f, 0.2f, 0.2f}, {0.35f, 0.35f, 0.35f}};
    // The model pitches three times as far as the view's ShootForce: a CameraKick of 4 gives -6
    // here against -2 there.
    model.ShootForce.RotForce = {-spec.CameraKick * 1.5f, spec.CameraKick * 0.3f, 0.0f};
    model.ShootForce.PosForce = {0.0f, 0.0f, -spec.ModelKick * 25.0f};
    model.ShootForce.Distribution = 2;
    model.ShootForce.JitterForce = {0.3f, 0.8f, 0.3f};
    // The copy has to come after ShootForce is complete, as it carries over the distribution and
    // jitter. Only the rotation and position are then scaled down: with a CameraKick of 4 and a
    // ModelKick of 0.08, the pitch goes from -6 to -3 and the push back from -2 to -1.2.
    model.AimShootForce = model.ShootForce;
    model.AimShootForce.RotForce = model.ShootForce.RotForce * 0.5f;
    model.AimShootForce.PosForce = model.ShootForce.PosForce * 0.6f;
    model.DryFireForce.RotForce = {-0.4f, 0.0f, 0.0f};
    model.ChangeFireModeForce.RotForce = {0.0f, 0.0f, 2.0f};
    model.ChangeFireModeForce.Distribution = 3;
}

}  // namespace

// Starts from all layers and takes four out, debris among them, so a layer added later is hit
// unless it is excluded here. The crossbow's bolt uses the same mask in flight.
int GunRayMask() {
    return engine::Physics::AllLayers &
           ~(Layers::MaskOf(Layers::Player) | Layers::MaskOf(Layers::Trigger) | Layers::MaskOf(Layers::FirstPersonView) |
             Layers::MaskOf(Layers::Debris));
}

// Takes the base weapon type so that hitscan guns and launchers can both pass through it. It only
// writes settings; recoil and motion are components of their own, added by AddFirearmHandling.
void ConfigureFirearm(ProjectileBasedWeapon& gun, const GunSpec& spec, const GunSoundClips& clips) {
    EquipmentItem::GeneralSettings& general = gun.General();
    general.FieldOfView = spec.FieldOfView;
    general.EnableAiming = true;
    general.StaminaTakePerUse = spec.StaminaPerUse;
    // A round-by-round reload can be cut short to fire what is loaded.
    general.CanStopReloading = spec.Reload.ReloadType == Weapon::ReloadMethod::Progressive;

    gun.BaseAnimation().EquipTime = spec.EquipTime;
    gun.BaseAnimation().UnequipTime = spec.UnequipTime;
    // The clips are made to the gun's times, so they play at speed 1.
    gun.BaseAnimation().EquipSpeed = 1.0f;
    gun.BaseAnimation().UnequipSpeed = 1.0f;

    EquipmentItem::AmmoSettingsModule& ammo = gun.Ammo();
    ammo.NeedAmmoToUse = true;
    ammo.Settings.AmmoItem = spec.AmmoItem;
    ammo.Settings.MagazineSize = spec.MagazineSize;
    ammo.Settings.StorageSize = spec.StorageSize;

    Weapon::FireModeSettings& fire = gun.FireModes();
    fire.Modes = spec.Modes;
    fire.FireRateOverTime = spec.FireRateOverTime;
    fire.FireDuration = spec.FireDuration;
    fire.BurstLength = spec.BurstLength;
    fire.BurstDuration = spec.BurstDuration;
    fire.BurstPause = spec.BurstPause;
    fire.RoundsPerMinute = spec.RoundsPerMinute;
    fire.HasDryFireAnim = true;
    fire.HasAlternativeFireAnim = false;
    // The whole reload block is copied. The sounds and camera forces set next are timed from the
    // spec, not from this copy, so a later change to the gun's own reload times does not move
    // them.
    gun.Reload() = spec.Reload;
    ConfigureSounds(gun, spec, clips);
    ConfigureCamera(gun, spec);
}

// Adds both components itself, so call it once per object. The index goes only to RecoilPattern,
// where -1 is allowed, and the weight only to ConfigureMotion. Holster guns pass 1 for indices 0
// to 2, 1.3 for 3 to 6 and 1.8 for 7.
void AddFirearmHandling(engine::GameObject& root, const GunSpec& spec, int gunIndex, float weight) {
    auto& recoil = root.AddComponent<WeaponRecoil>();
    ConfigureRecoil(recoil, spec, gunIndex);
    ConfigureModelRecoil(recoil, spec);
    ConfigureMotion(root.AddComponent<EquipmentPhysics>(), weight);
}

// The shared firearm settings first, then those of the rays, which only a hitscan gun has.
void ConfigureGun(Gun& gun, const GunSpec& spec, const GunSoundClips& clips) {
    ConfigureFirearm(gun, spec, clips);
    HitscanModules::Shooting& shooting = gun.Shooting();
    shooting.Mask = GunRayMask();
    shooting.MaxDistance = spec.MaxDistance;
    shooting.RayCount = spec.RayCount;
    shooting.RayImpact.m_MaxDamage = spec.Damage;
    shooting.RayImpact.m_MaxImpulse = spec.Impulse;
    shooting.SpreadOverTime = spec.Spread;
    shooting.AimSpreadFactor = spec.AimSpreadFactor;
}

// The index must be valid for GunSpecs(): the cast turns a negative one into a huge number. The
// result is a recipe; no components exist until the template is spawned.
engine::TemplateRef GunModelTemplate(int gunIndex, const engine::AnimatorControllerRef& armsController) {
    const GunSpec& spec = GunSpecs()[static_cast<std::size_t>(gunIndex)];
    // The sounds and clips are made once per database, not per equip.
    auto overrides = GunOverrides(armsController, spec);
    const GunSoundClips clips = MakeGunSounds(spec, gunIndex);
    const GunEffectTemplates looks = MakeGunEffects(spec, gunIndex);
    // Everything is captured by value, the spec included although it is a reference here, so the
    // template does not depend on the locals of this call.
    return std::make_shared<engine::Template>(
        "FP " + spec.Name, [spec, gunIndex, overrides, clips, looks](engine::GameObject& root) {
            root.SetLayer(Layers::FirstPersonView);
            ConfigureGun(root.AddComponent<Gun>(), spec, clips);
            ConfigureEffects(root.AddComponent<GunVisualEffects>(), spec, gunIndex, looks);
            // Heavier guns (a longer reach) sway more and settle slower.
            AddFirearmHandling(root, spec, gunIndex, gunIndex == 7 ? 1.8f : gunIndex >= 3 ? 1.3f : 1.0f);
            root.AddComponent<EquipmentAnimation>(overrides);
            AddGunCorrectors(root, gunIndex);
        });
}

}  // namespace Kestrel::Content
