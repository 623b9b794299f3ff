/*
 * Builds a template for a practice figure made of a post, a torso and a head, with health, sounds
 * and a timed removal after death. TargetDummyTemplate makes the sounds and materials up front and
 * captures them; BuildDummy then assembles a figure from them each time the template is
 * instantiated. One audio source on the root serves the entity, the vitals and the death handler.
 * The body parts are built before the death handler is set up, because it is given their
 * colliders.
 */
#include "content/props/TargetDummy.h"

#include <memory>

#include "content/Layers.h"
#include "content/props/Block.h"
#include "core/death/EntityDeathHandler.h"
#include "core/entity/LivingEntity.h"
#include "core/vitals/EntityVitals.h"
#include "core/vitals/Hitbox.h"
#include "engine/audio/AudioClipSynth.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Kestrel::Content {
namespace {

using engine::AudioClipSynth::Waveform;

constexpr engine::Color kStrawColor{0.78f, 0.66f, 0.38f, 1.0f};
constexpr engine::Color kPostColor{0.35f, 0.25f, 0.15f, 1.0f};
constexpr float kHeadDiameter = 0.3f;

std::shared_ptr<engine::Material> Paint(const char* name, engine::Color color) {
    auto material = std::make_shared<engine::Material>(name);
    material->SetColor(color);
    return material;
}

Hitbox& AddTorso(engine::GameObject& root, const std::shared_ptr<engine::Material>& straw, float multiplier) {
    // The torso spans 1.0 to 1.6 m (centre 1.3, height 0.6), so it rests on top of the 1 m post.
    engine::GameObject& torso = AddBlock(DummyTorsoName, &root.GetTransform(),
                                         {{0.0f, 1.3f, 0.0f}, {0.5f, 0.6f, 0.25f}, Layers::Hitbox}, straw);
    Hitbox& hitbox = torso.AddComponent<Hitbox>();
    hitbox.Settings().DamageMultiplier = multiplier;
    return hitbox;
}

Hitbox& AddHead(engine::GameObject& root, const std::shared_ptr<engine::Material>& straw, float multiplier) {
    engine::GameObject& head = engine::GameObject::Create(DummyHeadName, &root.GetTransform());
    head.SetLayer(Layers::Hitbox);
    head.GetTransform().SetLocalPosition({0.0f, 1.8f, 0.0f});
    // The sphere is one unit across before scaling, so the head reaches from 1.65 to 1.95 m, 0.05
    // m clear of the torso.
    head.GetTransform().SetLocalScale(engine::Vector3::One() * kHeadDiameter);
    head.AddComponent<engine::SphereCollider>();
    auto& renderer = head.AddComponent<engine::MeshRenderer>();
    renderer.SetPrimitive(engine::PrimitiveType::Sphere);
    renderer.SetSharedMaterial(straw);
    Hitbox& hitbox = head.AddComponent<Hitbox>();
    hitbox.Settings().DamageMultiplier = multiplier;
    return hitbox;
}

void BuildDummy(engine::GameObject& root, const TargetDummySettings& settings, const SoundPlayer& hurt,
                const SoundPlayer& death, const std::shared_ptr<engine::Material>& straw,
                const std::shared_ptr<engine::Material>& wood) {
    auto& entity = root.AddComponent<LivingEntity>();
    auto& audio = root.AddComponent<engine::AudioSource>();
    audio.SetPlayOnAwake(false);
    // Fully positional, so the dummy is heard from where it stands.
    audio.SetSpatialBlend(1.0f);
    entity.SetAudioSource(engine::Handle<engine::AudioSource>(&audio));

    auto& vitals = root.AddComponent<EntityVitals>();
    vitals.SetAudioSource(engine::Handle<engine::AudioSource>(&audio));
    vitals.Reactions().HurtAudio = hurt;

    // The post is on the Default layer and carries no hitbox. Its collider is not in the list
    // disabled at death, so it stays solid until the whole dummy is removed.
    AddBlock("Post", &root.GetTransform(), {{0.0f, 0.5f, 0.0f}, {0.15f, 1.0f, 0.15f}, Layers::Default}, wood);
    Hitbox& torso = AddTorso(root, straw, settings.TorsoDamageMultiplier);
    Hitbox& head = AddHead(root, straw, settings.HeadDamageMultiplier);

    auto& dying = root.AddComponent<EntityDeathHandler>();
    dying.SetAudioSource(engine::Handle<engine::AudioSource>(&audio));
    dying.Settings().DeathAudio = death;
    // A dead dummy takes no more hits while it waits to be removed.
    dying.Settings().CollidersToDisable = {engine::Handle<engine::Collider>(torso.GetComponent<engine::Collider>()),
                                           engine::Handle<engine::Collider>(head.GetComponent<engine::Collider>())};
    dying.Settings().DestroyTimer = settings.RemoveAfter;
}

}  // namespace

engine::TemplateRef TargetDummyTemplate(TargetDummySettings settings) {
    // Made once per template and shared by every dummy built from it.
    const SoundPlayer hurt({engine::AudioClipSynth::Noise("Dummy Hurt 1", 0.12f, 0.5f, 301),
                            engine::AudioClipSynth::Noise("Dummy Hurt 2", 0.12f, 0.5f, 302)});
    const SoundPlayer death({engine::AudioClipSynth::Tone("Dummy Death", 220.0f, 0.6f, 0.5f, Waveform::Saw, 60.0f)});
    const auto straw = Paint("Dummy Straw", kStrawColor);
    const auto wood = Paint("Dummy Post", kPostColor);
    // The capture is by value: the settings and sounds are copied into the builder and outlive
    // this call. Straw and wood are shared pointers, so a change to either material at run time
    // shows on every dummy of this template.
    return std::make_shared<engine::Template>(
        TargetDummyName, [=](engine::GameObject& root) { BuildDummy(root, settings, hurt, death, straw, wood); });
}

}  // namespace Kestrel::Content
