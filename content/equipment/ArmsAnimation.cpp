/*
 * Makes the arms' animation in code: small helpers turn a few key poses of one pivot into clips,
 * MakeArmsController joins the clips into a state graph, and GunOverrides replaces some of them
 * with clips timed to one gun. Equipment steers the graph through parameters: a trigger starts an
 * action, an index picks its variant and speed floats set the rate. Clips begin and end at a few
 * shared poses (hip, aim, lowered, fists hidden, guard), which lets states follow one another
 * smoothly. State names tie the two parts together, as GunOverrides finds the clip to replace by
 * them.
 */
#include "content/equipment/ArmsAnimation.h"

#include <memory>
#include <string>
#include <vector>

#include "equipment/EquipmentItem.h"
#include "equipment/HealingItem.h"
#include "equipment/MeleeWeapon.h"
#include "equipment/ThrowingWeapon.h"
#include "equipment/Unarmed.h"
#include "equipment/ProjectileBasedWeapon.h"

namespace Kestrel::Content {
namespace {

using engine::AnimatorConditionMode;
using engine::TransformChannel;
using engine::Vector3;
using Weapon = ProjectileBasedWeapon;

// One pose of the weapon pivot at a time in seconds from the clip's start. The position is
// absolute, not an offset from the hip, so callers add HipPosition or another rest pose
// themselves.
struct PoseKey {
    float time;
    Vector3 position;
    // Euler degrees.
    Vector3 rotation;
};

// The out-of-view pose where an unequip, a throw and a heal end and where an equip and a heal
// begin. Change it here and all of them still meet.
constexpr Vector3 Lowered{HipPosition.x, HipPosition.y - 0.3f, HipPosition.z - 0.05f};
constexpr Vector3 LoweredTilt{35.0f, 0.0f, 10.0f};
constexpr Vector3 ReloadTilt{-10.0f, -15.0f, 30.0f};
constexpr Vector3 ReloadDip{HipPosition.x - 0.04f, HipPosition.y - 0.06f, HipPosition.z - 0.03f};

// Splits the poses into six curves, three for position and three for rotation, all bound to the
// one pivot. Each key sets all six, so no clip leaves an axis at what the last one gave it.
// Callers list keys in time order, the first at 0 and the last at `length`; an empty list would
// give curves without keys.
std::shared_ptr<engine::AnimationClip> PoseClip(std::string name, float length, bool loop,
                                                const std::vector<PoseKey>& keys) {
    auto clip = std::make_shared<engine::AnimationClip>(std::move(name), length, loop);
    // Each channel is paired with the vector member that feeds it, so `key.position.*axis` reads y
    // when the channel is PositionY. The second table does the same for the rotation.
    const std::pair<TransformChannel, float Vector3::*> channels[] = {
        {TransformChannel::PositionX, &Vector3::x}, {TransformChannel::PositionY, &Vector3::y},
        {TransformChannel::PositionZ, &Vector3::z}};
    const std::pair<TransformChannel, float Vector3::*> rotations[] = {
        {TransformChannel::RotationX, &Vector3::x}, {TransformChannel::RotationY, &Vector3::y},
        {TransformChannel::RotationZ, &Vector3::z}};
    for (const auto& [channel, axis] : channels) {
        engine::AnimationCurve curve;
        for (const PoseKey& key : keys) curve.AddKey(key.time, key.position.*axis);
        clip->SetCurve(WeaponPivotName, channel, curve);
    }
    for (const auto& [channel, axis] : rotations) {
        engine::AnimationCurve curve;
        for (const PoseKey& key : keys) curve.AddKey(key.time, key.rotation.*axis);
        clip->SetCurve(WeaponPivotName, channel, curve);
    }
    return clip;
}

std::shared_ptr<engine::AnimationClip> EquipClip(std::string name, float length) {
    return PoseClip(std::move(name), length, false,
                    {{0.0f, Lowered, LoweredTilt}, {length, HipPosition, {}}});
}

// EquipClip's two poses in reverse, plus the event that hides the item. GunOverrides builds its
// clips here as well, so a gun's own unequip keeps that event.
std::shared_ptr<engine::AnimationClip> UnequipClip(std::string name, float length) {
    auto clip = PoseClip(std::move(name), length, false, {{0.0f, HipPosition, {}}, {length, Lowered, LoweredTilt}});
    clip->AddEvent(1.0f, HideItemEvent);
    return clip;
}

// The kick peaks a fifth of the way in and spends the rest settling. With kick 0.03 and length
// 0.2, at 0.04 s the pivot is 0.03 back, 0.009 up and turned -4.5 degrees about X. `rest` must be
// the pose of the idle state that follows, or the gun jumps as the shot ends.
std::shared_ptr<engine::AnimationClip> FireClip(std::string name, Vector3 rest, float kick, float length) {
    return PoseClip(std::move(name), length, false,
                    {{0.0f, rest, {}},
                     {length * 0.2f, rest + Vector3{0.0f, kick * 0.3f, -kick}, {-kick * 150.0f, 0.0f, 0.0f}},
                     {length, rest, {}}});
}

// The middle keys are equal, so the gun stays down between them: over 1.5 s it is down at 0.45,
// starts back at 1.05 and is at the hip at the end.
std::shared_ptr<engine::AnimationClip> DipClip(std::string name, float length) {
    return PoseClip(std::move(name), length, false,
                    {{0.0f, HipPosition, {}},
                     {length * 0.3f, ReloadDip, ReloadTilt},
                     {length * 0.7f, ReloadDip, ReloadTilt},
                     {length, HipPosition, {}}});
}

// One shallow dip with no hold: 0.02 higher than a full reload's and with 60% of its tilt, (-6,
// -9, 18) degrees. It starts and ends at the hip, so it can be played over and over, once for each
// round loaded.
std::shared_ptr<engine::AnimationClip> ShellClip(std::string name, float length) {
    return PoseClip(std::move(name), length, false,
                    {{0.0f, HipPosition, {}},
                     {length * 0.5f, ReloadDip + Vector3{0.0f, 0.02f, 0.0f}, ReloadTilt * 0.6f},
                     {length, HipPosition, {}}});
}

// A short tug 0.04 back with a slight twist, to finish a reload done round by round.
std::shared_ptr<engine::AnimationClip> CloseClip(std::string name, float length) {
    return PoseClip(std::move(name), length, false,
                    {{0.0f, HipPosition, {}},
                     {length * 0.4f, HipPosition + Vector3{0.0f, 0.0f, -0.04f}, {-6.0f, 8.0f, 0.0f}},
                     {length, HipPosition, {}}});
}

// A heal: the item comes up to the middle of the view, tilts while it is
// used, and goes down again as the heal ends.
std::shared_ptr<engine::AnimationClip> UseClip(std::string name, float length) {
    // A fixed place in the view, not an offset from the hip. For the 1.6 s clip the item is up at
    // 0.32 s, tilted furthest at 0.8 s and on its way down from 1.28 s.
    constexpr Vector3 Held{0.02f, -0.09f, 0.26f};
    return PoseClip(std::move(name), length, false,
                    {{0.0f, Lowered, LoweredTilt},
                     {length * 0.2f, Held, {-10.0f, 10.0f, 5.0f}},
                     {length * 0.5f, Held + Vector3{0.0f, 0.01f, -0.02f}, {-20.0f, 20.0f, 15.0f}},
                     {length * 0.8f, Held, {-10.0f, 10.0f, 5.0f}},
                     {length, Lowered, LoweredTilt}});
}

// Bare fists: down out of view while hidden, up in a guard when shown.
constexpr Vector3 FistsHidden{0.0f, -0.45f, 0.15f};
// Punches start and end here, so the raise, the idle and both punches meet in this pose.
constexpr Vector3 FistsGuard{0.0f, -0.12f, 0.3f};

// Moves without turning. Given the same pose twice it makes a still clip, which is how the
// FistsHidden state keeps the fists out of view.
std::shared_ptr<engine::AnimationClip> FistsClip(std::string name, float length, Vector3 from, Vector3 to) {
    return PoseClip(std::move(name), length, false, {{0.0f, from, {}}, {length, to, {}}});
}

// A jab: forward and back, the fists turned a little towards the side that strikes.
std::shared_ptr<engine::AnimationClip> PunchClip(std::string name, float side) {
    // `side` is 1 or -1 and mirrors the jab: 1 shifts it 0.04 along X with -12 degrees of yaw, -1
    // gives -0.04 and 12. The length is fixed, as punches have no speed parameter.
    return PoseClip(std::move(name), 0.35f, false,
                    {{0.0f, FistsGuard, {}},
                     {0.1f, FistsGuard + Vector3{side * 0.04f, 0.02f, 0.12f}, {-5.0f, side * -12.0f, 0.0f}},
                     {0.35f, FistsGuard, {}}});
}

// A throw: the arm goes back over the shoulder, then forward and down; the
// held model hides on the way (the throw's own timing) and the next one is
// wielded from below.
std::shared_ptr<engine::AnimationClip> ThrowClip(std::string name, float lift) {
    // `lift` sets how far the arm is raised and tilted: 0.4 gives 0.12 up and -35 degrees, 0.2
    // gives 0.06 up and -17.5 degrees. The forward stroke is the same for both.
    return PoseClip(std::move(name), 0.6f, false,
                    {{0.0f, HipPosition, {}},
                     {0.3f, HipPosition + Vector3{0.02f, lift * 0.3f, -0.12f}, {-35.0f * lift * 2.5f, 0.0f, 10.0f}},
                     {0.45f, HipPosition + Vector3{0.0f, 0.02f, 0.12f}, {30.0f, 0.0f, 0.0f}},
                     {0.6f, Lowered, LoweredTilt}});
}

// A slash across the view, from one side to the other.
std::shared_ptr<engine::AnimationClip> SwingClip(std::string name, float side) {
    // `side` flips the sideways motion, yaw and roll together. With 1 the wind-up is at 0.08 along
    // X at 0.08 s and the cut ends at -0.1 at 0.22 s; -1 runs the other way, so two swings in turn
    // look like a stroke and its return.
    return PoseClip(std::move(name), 0.45f, false,
                    {{0.0f, HipPosition, {}},
                     {0.08f, HipPosition + Vector3{side * 0.08f, 0.06f, -0.02f}, {-20.0f, side * 40.0f, side * 30.0f}},
                     {0.22f, HipPosition + Vector3{-side * 0.1f, -0.04f, 0.08f}, {25.0f, -side * 50.0f, -side * 35.0f}},
                     {0.45f, HipPosition, {}}});
}

}  // namespace

// Declares the parameters first, then the states with their default clips, then the transitions
// that use both by name. The result holds nothing about a particular gun; GunOverrides adds that
// on top, so a renamed state must be renamed there too.
engine::AnimatorControllerRef MakeArmsController() {
    auto controller = std::make_shared<engine::AnimatorController>("Arms");
    // 1 means held at the hip and 0 means aimed, as the Idle and AimIdle transitions below read
    // it, so the arms start out not aiming.
    controller->AddInt(EquipmentItem::AimStateParameter, 1);
    // Speeds start at 1, so a state plays at its clip's own length until an item sets something
    // else.
    controller->AddFloat(EquipmentItem::EquipSpeedParameter, 1.0f);
    controller->AddFloat(EquipmentItem::UnequipSpeedParameter, 1.0f);
    controller->AddTrigger(EquipmentItem::UnequipTrigger);
    controller->AddFloat(Weapon::FireIndexParameter, 0.0f);
    controller->AddFloat(Weapon::FireSpeedParameter, 1.0f);
    controller->AddTrigger(Weapon::FireTrigger);
    controller->AddFloat(Weapon::ReloadSpeedParameter, 1.0f);
    controller->AddFloat(Weapon::EmptyReloadSpeedParameter, 1.0f);
    controller->AddTrigger(Weapon::ReloadStartTrigger);
    controller->AddTrigger(Weapon::ReloadTrigger);
    controller->AddTrigger(Weapon::ReloadEndTrigger);
    controller->AddTrigger(Weapon::EmptyReloadTrigger);
    controller->AddFloat(HealingItem::UseSpeedParameter, 1.0f);
    controller->AddTrigger(HealingItem::UseTrigger);
    controller->AddFloat(MeleeWeapon::SwingSpeedParameter, 1.0f);
    controller->AddFloat(MeleeWeapon::SwingIndexParameter, 0.0f);
    controller->AddTrigger(MeleeWeapon::SwingTrigger);
    controller->AddBool(Unarmed::ArmsShownParameter, false);
    controller->AddBool(Unarmed::RunningParameter, false);
    controller->AddBool(Unarmed::AirborneParameter, false);
    controller->AddBool(Unarmed::JumpedParameter, false);
    controller->AddTrigger(Unarmed::HideArmsTrigger);
    controller->AddTrigger(Unarmed::LeaveGroundTrigger);
    controller->AddFloat(Unarmed::PunchIndexParameter, 0.0f);
    controller->AddTrigger(Unarmed::PunchTrigger);
    controller->AddFloat(Unarmed::RunSpeedParameter, 1.0f);
    controller->AddFloat(ThrowingWeapon::ThrowSpeedParameter, 1.0f);
    controller->AddTrigger(ThrowingWeapon::LongThrowTrigger);
    controller->AddTrigger(ThrowingWeapon::ShortThrowTrigger);

    // A barely visible sway, 0.004 up and 0.6 degrees. The first and last keys are equal, so the
    // loop has no seam.
    controller->AddState("Idle",
                         PoseClip("Idle", 2.0f, true,
                                  {{0.0f, HipPosition, {}},
                                   {1.0f, HipPosition + Vector3{0.0f, 0.004f, 0.0f}, {0.6f, 0.0f, 0.0f}},
                                   {2.0f, HipPosition, {}}}));
    // Both keys are the same on purpose: while aiming the gun is held still, without the sway of
    // Idle.
    controller->AddState("AimIdle", PoseClip("AimIdle", 1.0f, true, {{0.0f, AimPosition, {}}, {1.0f, AimPosition, {}}}));
    // Added under the constant but referred to as "Equip" in the transition below and in
    // GunOverrides, so the constant must keep that value.
    controller->AddState(EquipmentItem::EquipState, EquipClip("Equip", 0.6f)).speedParameter =
        EquipmentItem::EquipSpeedParameter;
    controller->AddState("Unequip", UnequipClip("Unequip", 0.5f)).speedParameter =
        EquipmentItem::UnequipSpeedParameter;
    controller->AddState("Fire", FireClip("Fire", HipPosition, 0.03f, 0.2f)).speedParameter =
        Weapon::FireSpeedParameter;
    controller->AddState("AimFire", FireClip("AimFire", AimPosition, 0.02f, 0.2f)).speedParameter =
        Weapon::FireSpeedParameter;
    // A sixth of the hip shot's kick, just a twitch: 0.005 back and -0.75 degrees.
    controller->AddState("DryFire", FireClip("DryFire", HipPosition, 0.005f, 0.15f));
    controller->AddState("Reload", DipClip("Reload", 1.5f)).speedParameter = Weapon::ReloadSpeedParameter;
    controller->AddState("EmptyReload", DipClip("EmptyReload", 2.0f)).speedParameter =
        Weapon::EmptyReloadSpeedParameter;
    controller->AddState("ReloadStart", ShellClip("ReloadStart", 0.5f)).speedParameter = Weapon::ReloadSpeedParameter;
    controller->AddState("ReloadEnd", CloseClip("ReloadEnd", 0.5f)).speedParameter = Weapon::ReloadSpeedParameter;
    controller->AddState("Use", UseClip("Use", 1.6f)).speedParameter = HealingItem::UseSpeedParameter;
    controller->AddState("LongThrow", ThrowClip("LongThrow", 0.4f)).speedParameter = ThrowingWeapon::ThrowSpeedParameter;
    controller->AddState("ShortThrow", ThrowClip("ShortThrow", 0.2f)).speedParameter = ThrowingWeapon::ThrowSpeedParameter;
    controller->AddState("Swing0", SwingClip("Swing0", 1.0f)).speedParameter = MeleeWeapon::SwingSpeedParameter;
    controller->AddState("Swing1", SwingClip("Swing1", -1.0f)).speedParameter = MeleeWeapon::SwingSpeedParameter;
    controller->AddState("FistsHidden", FistsClip("FistsHidden", 0.5f, FistsHidden, FistsHidden));
    controller->AddState("FistsRaise", FistsClip("FistsRaise", 0.25f, FistsHidden, FistsGuard));
    controller->AddState("FistsIdle",
                         PoseClip("FistsIdle", 1.5f, true,
                                  {{0.0f, FistsGuard, {}},
                                   {0.75f, FistsGuard + Vector3{0.0f, 0.006f, 0.0f}, {1.0f, 0.0f, 0.0f}},
                                   {1.5f, FistsGuard, {}}}));
    controller->AddState("FistsLower", FistsClip("FistsLower", 0.3f, FistsGuard, FistsHidden));
    controller->AddState("Punch0", PunchClip("Punch0", 1.0f));
    controller->AddState("Punch1", PunchClip("Punch1", -1.0f));
    // Empty hands start out of view; a held item's wield plays its equip from there.
    controller->SetDefaultState("FistsHidden");

    // No transition leads into Equip; it has to be played by name. An exit time of 1 lets the clip
    // finish before Idle takes over.
    controller->AddTransition("Equip", "Idle").WithExitTime(1.0f);
    // The two conditions exclude each other, so the pair cannot flip back and forth. Actions that
    // end in Idle, such as a reload or a swing, also rely on this one: if the aim state is 0 by
    // then, the arms go on from Idle to AimIdle.
    controller->AddTransition("Idle", "AimIdle").When(EquipmentItem::AimStateParameter, AnimatorConditionMode::Equals, 0).WithDuration(0.15f);
    controller->AddTransition("AimIdle", "Idle").When(EquipmentItem::AimStateParameter, AnimatorConditionMode::Equals, 1).WithDuration(0.15f);
    // Open from any state, so putting an item away can cut short a shot, a reload or a heal.
    controller->AddAnyStateTransition("Unequip").When(EquipmentItem::UnequipTrigger, AnimatorConditionMode::If).WithDuration(0.05f);

    // Fire index: 0 and 2 from the hip, 1 and 3 aimed, 4 a dry fire.
    auto fire = [&](const char* state, float low, float high) {
        // The index is a float, so a whole number is matched by a window of half a unit on either
        // side: -0.5 to 0.5 takes 0 and nothing else that is whole.
        auto& transition = controller->AddAnyStateTransition(state);
        transition.When(Weapon::FireTrigger, AnimatorConditionMode::If)
            .When(Weapon::FireIndexParameter, AnimatorConditionMode::Greater, low)
            .When(Weapon::FireIndexParameter, AnimatorConditionMode::Less, high);
        // Lets a shot restart the clip of the shot before it. Without this, a trigger that came
        // while Fire was still playing would show no new kick.
        transition.canTransitionToSelf = true;
    };
    // The five windows lie end to end from -0.5 to 4.5, so each index from 0 to 4 matches exactly
    // one of them. A new index needs a window of its own.
    fire("Fire", -0.5f, 0.5f);
    fire("AimFire", 0.5f, 1.5f);
    fire("Fire", 1.5f, 2.5f);
    fire("AimFire", 2.5f, 3.5f);
    fire("DryFire", 3.5f, 4.5f);
    // Each shot goes back to the idle it kicked from: hip and dry shots to Idle, aimed ones to
    // AimIdle.
    controller->AddTransition("Fire", "Idle").WithExitTime(1.0f).WithDuration(0.05f);
    controller->AddTransition("DryFire", "Idle").WithExitTime(1.0f);
    controller->AddTransition("AimFire", "AimIdle").WithExitTime(1.0f).WithDuration(0.05f);

    // Each trigger's text is also used as the name of the state it leads to, so these four
    // constants must stay equal to the state names added above.
    for (const char* trigger : {Weapon::ReloadStartTrigger, Weapon::ReloadTrigger, Weapon::ReloadEndTrigger,
                                Weapon::EmptyReloadTrigger}) {
        auto& transition = controller->AddAnyStateTransition(trigger);
        transition.When(trigger, AnimatorConditionMode::If).WithDuration(0.1f);
        // A reload that loads round by round sends the same trigger again and again; each one must
        // start the clip afresh even if the last has not ended.
        transition.canTransitionToSelf = true;
    }
    // Nothing leads out of the throw states by exit time. After a throw the arms stay lowered
    // until another trigger fires or a state, such as the next item's equip, is played by name.
    controller->AddAnyStateTransition("LongThrow").When(ThrowingWeapon::LongThrowTrigger, AnimatorConditionMode::If).WithDuration(0.05f);
    controller->AddAnyStateTransition("ShortThrow").When(ThrowingWeapon::ShortThrowTrigger, AnimatorConditionMode::If).WithDuration(0.05f);

    // Swings by index.
    for (int index = 0; index < 2; ++index) {
        // Index 0 takes the window -0.5 to 0.5 and index 1 takes 0.5 to 1.5. An index of 2 would
        // match neither, so a third swing needs a state, another turn of this loop and a way back
        // to Idle.
        auto& swing = controller->AddAnyStateTransition(index == 0 ? "Swing0" : "Swing1");
        swing.When(MeleeWeapon::SwingTrigger, AnimatorConditionMode::If)
            .When(MeleeWeapon::SwingIndexParameter, AnimatorConditionMode::Greater, static_cast<float>(index) - 0.5f)
            .When(MeleeWeapon::SwingIndexParameter, AnimatorConditionMode::Less, static_cast<float>(index) + 0.5f)
            .WithDuration(0.05f);
        swing.canTransitionToSelf = true;
    }
    controller->AddTransition("Swing0", "Idle").WithExitTime(1.0f).WithDuration(0.05f);
    controller->AddTransition("Swing1", "Idle").WithExitTime(1.0f).WithDuration(0.05f);

    // Bare fists: an unequip with no fists shown ends out of view; shown fists
    // rise into a guard and punch from it; hidden again, they go down.
    controller->AddTransition("Unequip", "FistsHidden").WithExitTime(1.0f);
    // A bool, not a trigger, so it still counts if it was set while Unequip was playing: the fists
    // rise once FistsHidden is reached.
    controller->AddTransition("FistsHidden", "FistsRaise").When(Unarmed::ArmsShownParameter, AnimatorConditionMode::If);
    controller->AddTransition("FistsRaise", "FistsIdle").WithExitTime(1.0f);
    // ArmsShown must be false by the time the fists are down. If it were still true, FistsHidden
    // would send them straight up again.
    controller->AddAnyStateTransition("FistsLower").When(Unarmed::HideArmsTrigger, AnimatorConditionMode::If).WithDuration(0.05f);
    controller->AddTransition("FistsLower", "FistsHidden").WithExitTime(1.0f);
    for (int index = 0; index < 2; ++index) {
        // Same index windows as the swings, but with a shorter blend of 0.03 s, as the jab reaches
        // full stretch after just 0.1 s.
        auto& punch = controller->AddAnyStateTransition(index == 0 ? "Punch0" : "Punch1");
        punch.When(Unarmed::PunchTrigger, AnimatorConditionMode::If)
            .When(Unarmed::PunchIndexParameter, AnimatorConditionMode::Greater, static_cast<float>(index) - 0.5f)
            .When(Unarmed::PunchIndexParameter, AnimatorConditionMode::Less, static_cast<float>(index) + 0.5f)
            .WithDuration(0.03f);
        punch.canTransitionToSelf = true;
    }
    // Back to the guard and not to Idle, whose hip pose belongs to a held item.
    controller->AddTransition("Punch0", "FistsIdle").WithExitTime(1.0f).WithDuration(0.05f);
    controller->AddTransition("Punch1", "FistsIdle").WithExitTime(1.0f).WithDuration(0.05f);

    auto& use = controller->AddAnyStateTransition("Use");
    use.When(HealingItem::UseTrigger, AnimatorConditionMode::If).WithDuration(0.05f);
    use.canTransitionToSelf = true;
    // The heal's clip ends lowered while Idle is at the hip, so this blend brings the arms back up
    // if nothing else has taken over.
    controller->AddTransition("Use", "Idle").WithExitTime(1.0f).WithDuration(0.1f);

    // The way out when no further reload trigger comes. In a reload done in steps, the next
    // trigger moves on through the any-state transitions instead.
    for (const char* state : {"ReloadStart", "Reload", "ReloadEnd", "EmptyReload"}) {
        controller->AddTransition(state, "Idle").WithExitTime(1.0f).WithDuration(0.1f);
    }
    return controller;
}

// Pairs clips of the shared controller with new ones made to this gun's timing, leaving the
// controller itself unchanged. States not named here, such as Idle, DryFire and the swings, keep
// their shared clips. `controller` must be one from MakeArmsController, or one with the same state
// names.
AnimationOverrideClips GunOverrides(const engine::AnimatorControllerRef& controller, const GunSpec& gun) {
    std::vector<AnimationOverrideClips::AnimationClipPair> pairs;
    // Finds the clip a state was given, since a pair names the clip to replace and not the state.
    // That works because each state above has a clip of its own. An unknown state name gives null
    // instead of an index out of range.
    auto original = [&](const char* state) {
        const int index = controller->StateIndex(state);
        return index < 0 ? nullptr : controller->States()[static_cast<std::size_t>(index)].clip;
    };
    const std::string prefix = gun.Name + " ";
    // Each clip lasts what the gun's timing gives it, so a step's animation ends with the step.
    auto add = [&](const char* state, engine::AnimationClipRef clip) { pairs.push_back({original(state), std::move(clip)}); };
    add("Equip", EquipClip(prefix + "Equip", gun.EquipTime));
    add("Unequip", UnequipClip(prefix + "Unequip", gun.UnequipTime));
    // Four fifths of the time between shots, kept within 0.06 and 0.25 s. A gun firing every 0.1 s
    // gets 0.08 s, so the kick settles before the next shot; one firing every 0.5 s gets 0.25 s,
    // not a slow 0.4 s.
    const float shot = std::min(0.25f, std::max(0.06f, gun.FireDuration * 0.8f));
    add("Fire", FireClip(prefix + "Fire", HipPosition, gun.ModelKick, shot));
    // Aimed shots kick 60% as far, so a ModelKick of 0.03 becomes 0.018 and the sights stay nearer
    // the eye line.
    add("AimFire", FireClip(prefix + "AimFire", AimPosition, gun.ModelKick * 0.6f, shot));
    const auto& reload = gun.Reload;
    // A gun loaded round by round has three timed steps; any other has one long dip and leaves
    // ReloadStart and ReloadEnd at their shared clips. The floor of 0.1 s keeps a duration of 0
    // from putting all of a clip's keys at the same moment.
    if (reload.ReloadType == Weapon::ReloadMethod::Progressive) {
        add("ReloadStart", ShellClip(prefix + "ReloadStart", std::max(0.1f, reload.ReloadStartDuration)));
        add("Reload", ShellClip(prefix + "Reload", std::max(0.1f, reload.ReloadDuration)));
        add("ReloadEnd", CloseClip(prefix + "ReloadEnd", std::max(0.1f, reload.ReloadEndDuration)));
    } else {
        add("Reload", DipClip(prefix + "Reload", std::max(0.1f, reload.ReloadDuration)));
    }
    // Checked for both kinds of reload. Without an empty reload of its own, the gun keeps the
    // shared 2 s clip in that state.
    if (reload.HasEmptyReload) add("EmptyReload", DipClip(prefix + "EmptyReload", std::max(0.1f, reload.EmptyReloadDuration)));
    return AnimationOverrideClips(controller, std::move(pairs));
}

}  // namespace Kestrel::Content
