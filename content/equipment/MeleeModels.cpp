/*
 * Builds the two close-combat items, each a template that sets up its weapon component plus a skin
 * to show in the hand. The fists carry one punch with its settings written in place, while the
 * machete holds a list of swings made by a shared helper, so its two strikes differ only in what
 * they pass in. Both take their hit mask from the gun templates, so a change there also changes
 * what they can strike. The sounds are generated when an item is built and copied into its
 * template's callback.
 */
#include "content/equipment/MeleeModels.h"

#include <memory>
#include <string>

#include "content/Layers.h"
#include "content/equipment/GunTemplates.h"
#include "content/equipment/ModelParts.h"
#include "content/equipment/ShapeMesh.h"
#include "engine/audio/AudioClipSynth.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "equipment/MeleeWeapon.h"
#include "equipment/Unarmed.h"

namespace Kestrel::Content {
namespace {

using engine::PrimitiveType;

// A whoosh: a short noise burst, louder for a blade than for a fist.
engine::AudioClipRef Whoosh(const std::string& name, float seconds, float amplitude, std::uint32_t seed) {
    return engine::AudioClipSynth::Noise(name, seconds, amplitude, seed);
}

// Sub-meshes 0, 1 and 2 are blade, guard and grip, the order the skin's materials must follow. The
// blade starts at z 0.03, inside the guard that ends at 0.0325, so no gap shows between them. The
// grip's size is given before its turn: its 0.05 along Y becomes its length along Z.
std::shared_ptr<engine::Mesh> MacheteMesh() {
    return BuildShapeMesh("Machete Model",
                          {
                              // The blade, long and flat, pointing forward.
                              {PrimitiveType::Cube, {0.0f, 0.01f, 0.2f}, {0.012f, 0.05f, 0.34f}, {}, 0},
                              // The guard and the grip.
                              {PrimitiveType::Cube, {0.0f, 0.0f, 0.025f}, {0.03f, 0.07f, 0.015f}, {}, 1},
                              {PrimitiveType::Cylinder, {0.0f, 0.0f, -0.035f}, {0.03f, 0.05f, 0.03f}, {90.0f, 0.0f, 0.0f}, 2},
                          });
}

// Fills in one swing; the cast, impact force and camera push are the same for each caller. The
// sign of `sideways` mirrors the camera kick: 1 gives (1.5, 1, 0.5) and -1 gives (1.5, -1, -0.5).
// `animation` is the index handed to the animation side, separate from the swing's place in the
// list.
MeleeWeapon::SwingData Swing(const char* name, int animation, float cooldown, float damage,
                             engine::AudioClipRef sound, float sideways) {
    MeleeWeapon::SwingData swing;
    swing.Name = name;
    swing.Cooldown = cooldown;
    swing.CastDelay = 0.25f;
    swing.CastRadius = 0.25f;
    swing.DamagePerHit = damage;
    swing.ImpactForcePerHit = 25.0f;
    // The range spans 0.72 to 0.8, a tenth below the full volume, so repeated swings don't sound
    // identical.
    swing.Audio = SoundAt(sound, 0.05f, {0.8f * 0.9f, 0.8f});
    swing.AnimationIndex = animation;
    swing.AnimationSpeed = 1.0f;
    swing.SwingCamForce = {0.0f, {{1.5f, sideways, sideways * 0.5f}, 4}};
    swing.SwingCamPositionForce = {0.0f, 0.0f, 0.01f};
    swing.ImpactCamForce = {0.0f, {{-2.0f, 0.0f, 0.0f}, 3}};
    return swing;
}

}  // namespace

FPItem UnarmedFPItem() {
    auto punch = Whoosh("Punch Whoosh", 0.12f, 0.4f, 7301);
    FPItem unarmed;
    unarmed.m_Name = "Unarmed";
    unarmed.m_FPItemData = std::make_shared<engine::Template>("FP Unarmed", [punch](engine::GameObject& root) {
        root.SetLayer(Layers::FirstPersonView);
        auto& fists = root.AddComponent<Unarmed>();
        fists.BaseAnimation().EquipTime = 0.3f;
        fists.BaseAnimation().UnequipTime = 0.2f;
        Unarmed::PunchingModule& punching = fists.Punching();
        punching.HitMask = GunRayMask();
        punching.Cooldown = 0.6f;
        // The whoosh starts at 0.02 s and lasts 0.12 s, so it is over by 0.14 s, before the cast
        // at 0.2 s.
        punching.CastDelay = 0.2f;
        punching.CastRadius = 0.25f;
        punching.DamagePerHit = 8.0f;
        punching.PunchAudio = SoundAt(punch, 0.02f, {0.6f * 0.9f, 0.6f});
        punching.PunchCamForce = {0.0f, {{1.0f, 0.5f, 0.0f}, 3}};
        punching.ImpactCamForce = {0.0f, {{-1.5f, 0.0f, 0.0f}, 3}};
    });
    // An empty mesh: the held weapon's renderer shows nothing, only the fists.
    unarmed.m_EquipmentSkins = {FPItem::EquipmentSkin{}};
    return unarmed;
}

FPItem MacheteFPItem() {
    auto slash = Whoosh("Machete Slash", 0.2f, 0.6f, 7311);
    auto backhand = Whoosh("Machete Backhand", 0.18f, 0.55f, 7312);
    FPItem item;
    item.m_Name = "Machete";
    item.m_FPItemData = std::make_shared<engine::Template>("FP Machete", [slash, backhand](engine::GameObject& root) {
        root.SetLayer(Layers::FirstPersonView);
        auto& machete = root.AddComponent<MeleeWeapon>();
        machete.BaseAnimation().EquipTime = 0.4f;
        machete.BaseAnimation().UnequipTime = 0.3f;
        MeleeWeapon::MeleeWeaponSettings& settings = machete.Settings();
        settings.HitMask = GunRayMask();
        settings.CastDistance = 1.8f;
        settings.ImpactEffect = SurfaceEffectType::Slash;
        settings.DamageType = DamageType::Cut;
        settings.CanContinuouslyAttack = true;
        settings.ResetSwingsIfNotUsed = true;
        // Longer than either swing's cooldown (0.55 and 0.6 s), which leaves time to follow the
        // first swing with the second before the order starts over.
        settings.ResetSwingsDelay = 1.2f;
        machete.SwingSelection() = SelectionMethod::Sequence;
        // List order is the sequence order, so the slash comes first. One full pair deals 65
        // damage over 1.15 s of cooldown.
        machete.Swings() = {Swing("Slash", 0, 0.55f, 35.0f, slash, -1.0f),
                            Swing("Backhand", 1, 0.6f, 30.0f, backhand, 1.0f)};
    });
    item.m_EquipmentSkins = {FPItem::EquipmentSkin{
        MacheteMesh(),
        {Paint("Machete Blade", {0.75f, 0.77f, 0.8f, 1.0f}), Paint("Machete Guard", {0.2f, 0.2f, 0.22f, 1.0f}),
         Paint("Machete Grip", {0.3f, 0.18f, 0.08f, 1.0f})}}};
    return item;
}

}  // namespace Kestrel::Content
