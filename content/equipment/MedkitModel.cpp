/*
 * Puts together the held medkit from three generated sounds, a template and a skin. The template's
 * callback gives its root a HealingItem and sets timing, amounts, sounds and camera kicks on one
 * timeline that ends at kHealDelay. Changing kHealDelay moves the sigh and the second kick with
 * it, while the zip, the rustle and the first kick stay put.
 */
#include "content/equipment/MedkitModel.h"

#include <memory>
#include <string>

#include "content/Layers.h"
#include "content/equipment/ModelParts.h"
#include "content/equipment/ShapeMesh.h"
#include "content/items/ItemNames.h"
#include "engine/audio/AudioClipSynth.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "equipment/EquipmentAnimation.h"
#include "equipment/HealingItem.h"

namespace Kestrel::Content {
namespace {

using engine::PrimitiveType;

// Seconds from picking the medkit up to the health arriving; the heal ends then too.
constexpr float kHealDelay = 1.6f;

// The cross bars are 0.006 deep around z -0.012, so they span -0.015 to -0.009. The case's face
// lies at -0.01, which leaves them 5 mm proud of it and never level with it.
std::shared_ptr<engine::Mesh> MedkitMesh() {
    return BuildShapeMesh("Medkit Model",
                          {
                              // The red case, held upright in front of the right hand.
                              {PrimitiveType::Cube, {0.0f, 0.0f, 0.02f}, {0.16f, 0.11f, 0.06f}, {}, 0},
                              // The white cross on its face.
                              {PrimitiveType::Cube, {0.0f, 0.0f, -0.012f}, {0.08f, 0.022f, 0.006f}, {}, 1},
                              {PrimitiveType::Cube, {0.0f, 0.0f, -0.012f}, {0.022f, 0.08f, 0.006f}, {}, 1},
                              // The handle on top.
                              {PrimitiveType::Cube, {0.0f, 0.068f, 0.02f}, {0.07f, 0.014f, 0.02f}, {}, 2},
                          });
}

}  // namespace

FPItem MedkitFPItem(const engine::AnimatorControllerRef& /*armsController*/) {
    // A zip opening, the rustle of a bandage, and a short sigh of relief.
    auto zip = engine::AudioClipSynth::Noise("Medkit Zip", 0.35f, 0.35f, 7201);
    auto rustle = engine::AudioClipSynth::Noise("Medkit Rustle", 0.5f, 0.25f, 7202);
    auto relief = engine::AudioClipSynth::Tone("Medkit Relief", 330.0f, 0.45f, 0.25f,
                                               engine::AudioClipSynth::Waveform::Sine, 220.0f);
    FPItem item;
    item.m_Name = ItemNames::Medkit;
    // The item keeps this callback after the function returns, so the clips are captured by copy;
    // references would dangle.
    item.m_FPItemData = std::make_shared<engine::Template>("FP Medkit", [=](engine::GameObject& root) {
        root.SetLayer(Layers::FirstPersonView);
        auto& heal = root.AddComponent<HealingItem>();
        heal.BaseAnimation().EquipTime = 0.4f;
        heal.BaseAnimation().UnequipTime = 0.3f;
        HealingItem::HealingSettings& settings = heal.Healing();
        settings.UseAnimSpeed = 1.0f;
        settings.HealTime = kHealDelay;
        settings.GiveHealthDelay = kHealDelay;
        settings.MinHealingAmount = 30.0f;
        settings.MaxHealingAmount = 45.0f;
        // The zip runs from 0.1 to 0.45 s and the rustle from 0.6 to 1.1 s, so they don't overlap.
        // The sigh starts at 1.5 s, just ahead of the health at 1.6 s.
        heal.HealingAudio() = {SoundAt(zip, 0.1f, {0.6f, 0.6f}), SoundAt(rustle, 0.6f, {0.5f, 0.5f}),
                               SoundAt(relief, kHealDelay - 0.1f, {0.5f, 0.5f})};
        heal.HealingCameraForces() = {{0.1f, {{2.0f, 0.0f, 1.5f}, 6}}, {kHealDelay - 0.3f, {{-1.5f, 0.0f, -1.0f}, 6}}};
    });
    const auto mesh = MedkitMesh();
    item.m_EquipmentSkins = {FPItem::EquipmentSkin{
        mesh,
        {Paint("Medkit Case", {0.78f, 0.1f, 0.1f, 1.0f}), Paint("Medkit Cross", {0.95f, 0.95f, 0.95f, 1.0f}),
         Paint("Medkit Handle", {0.15f, 0.15f, 0.15f, 1.0f})}}};
    return item;
}

}  // namespace Kestrel::Content
