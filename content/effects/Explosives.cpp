/*
 * Builds two templates, a blast and a burning patch, whose recipes put particles, sound, a point
 * light, the gameplay component and a timed cleanup on a bare object. Material and sound clip are
 * made once, with the template, and shared by each object its recipe builds, while the settings
 * are copied into the recipe. Sound and particles do not play on awake, so a built object waits to
 * be set off. CarryInactive runs such a recipe on a new child and hands the child back through a
 * handle.
 */
#include "content/effects/Explosives.h"

#include <memory>

#include "core/lights/LightEffect.h"
#include "engine/audio/AudioClipSynth.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "level/explosions/DetonationCleanup.h"

namespace Kestrel::Content {
namespace {

constexpr int kDiscTextureSize = 16;
// Past the boom's 1.2 s and the last of the fireball's smoke.
constexpr float kBlastRemains = 3.0f;
// What a fire leaves once out: a second for its last sparks and crackle.
constexpr float kFireRemains = 1.0f;
// The fire's volume: a patch about as wide as a person is tall, knee high.
const engine::Vector3 kFireVolume{2.0f, 1.0f, 2.0f};

std::shared_ptr<engine::Material> GlowMaterial(const std::string& name) {
    auto material = std::make_shared<engine::Material>(name, "Unlit/Particles");
    material->SetMainTexture(engine::Texture::Disc(name, kDiscTextureSize, engine::Color::White()));
    material->SetRenderMode(engine::Material::RenderMode::Transparent);
    return material;
}

// The clip is set but not started. A spatial blend of 1 makes the sound fully positional, so
// `maxDistance` decides how far off it matters: 80 for the blast, 25 for the fire.
void AddSound(engine::GameObject& root, engine::AudioClipRef clip, bool loop, float maxDistance) {
    auto& audio = root.AddComponent<engine::AudioSource>();
    audio.SetClip(std::move(clip));
    audio.SetPlayOnAwake(false);
    audio.SetLoop(loop);
    audio.SetSpatialBlend(1.0f);
    audio.SetDistances(2.0f, maxDistance);
}

// Takes `settings` by value, so the caller fills in just the fades, pulse or noise; intensity,
// range and colour are overwritten here. The light itself starts at intensity 0, so it is dark
// until its LightEffect drives it.
void AddGlow(engine::GameObject& root, engine::Color color, float intensity, float range, LightEffect::Settings settings) {
    auto& light = root.AddComponent<engine::Light>();
    light.SetType(engine::LightType::Point);
    light.SetColor(color);
    light.SetIntensity(0.0f);
    light.SetRange(range);
    settings.Intensity = intensity;
    settings.Range = range;
    settings.Color = color;
    root.AddComponent<LightEffect>(settings);
}

}  // namespace

engine::TemplateRef ExplosionEffect(std::string name, Explosion::Settings settings) {
    auto material = GlowMaterial(name + " Fireball");
    // A low rumble under a crack: noise for the blast, a falling tone for its body.
    auto boom = engine::AudioClipSynth::Noise(name + " Boom", 1.2f, 0.9f, 9001);
    // Captured by value, because the recipe runs long after this function has returned and may run
    // many times.
    return std::make_shared<engine::Template>(name, [settings, material, boom](engine::GameObject& root) {
        auto& particles = root.AddComponent<engine::ParticleSystem>();
        particles.SetPlayOnAwake(false);
        particles.SetLooping(false);
        particles.SetDuration(0.2f);
        // With a rate of 0 every particle comes from the single burst at time 0. The burst and the
        // cap are both 60, so a bigger burst needs a bigger cap too.
        particles.SetEmissionRate(0.0f);
        particles.AddBurst(0.0f, 60);
        particles.SetMaxParticles(60);
        particles.SetStartLifetime(0.9f);
        particles.SetStartSpeed(6.0f);
        particles.SetStartSize(0.6f);
        particles.SetStartColor({1.0f, 0.55f, 0.1f, 1.0f});
        // Orange going to smoke grey, fading out.
        particles.SetColorOverLifetime(engine::Color::White(), {0.3f, 0.3f, 0.3f, 0.0f});
        particles.SetGravityModifier(-0.2f);
        particles.SetShape(engine::ParticleSystem::Shape::Sphere);
        particles.SetShapeRadius(0.5f);
        // In world space, particles already in the air stay where they are if the object moves.
        particles.SetSimulationSpace(engine::ParticleSystem::SimulationSpace::World);
        particles.SetMaterial(material);

        AddSound(root, boom, false, 80.0f);

        LightEffect::Settings flash;
        flash.FadeInTime = 0.0f;
        flash.FadeOutTime = 0.4f;
        flash.Pulse.Enabled = true;
        flash.Pulse.Mode = LightEffect::PulseMode::Once;
        flash.Pulse.Duration = 0.3f;
        flash.Pulse.IntensityAmplitude = -1.0f;
        // The blast radius doubles as the light's range, so the flash reaches as far as the
        // explosion does.
        AddGlow(root, {1.0f, 0.6f, 0.2f, 1.0f}, 6.0f, settings.Radius, flash);

        root.AddComponent<Explosion>(settings);
        root.AddComponent<DetonationCleanup>(kBlastRemains);
    });
}

engine::TemplateRef LingeringFireEffect(std::string name, LingeringFire::Settings settings) {
    auto material = GlowMaterial(name + " Flames");
    auto crackle = engine::AudioClipSynth::Noise(name + " Crackle", 2.0f, 0.35f, 9101);
    return std::make_shared<engine::Template>(name, [settings, material, crackle](engine::GameObject& root) {
        auto& volume = root.AddComponent<engine::BoxCollider>();
        volume.SetIsTrigger(true);
        volume.SetSize(kFireVolume);
        // Raised by half its height: the box is 1 high and centred at 0.5, so it stands on the
        // root's origin instead of being half sunk in the floor.
        volume.SetCenter({0.0f, kFireVolume.y / 2.0f, 0.0f});

        // Flames rise: the emitting cone points up, apart from the volume.
        engine::GameObject& flames = engine::GameObject::Create("Flames", &root.GetTransform());
        flames.GetTransform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
        auto& particles = flames.AddComponent<engine::ParticleSystem>();
        particles.SetPlayOnAwake(false);
        particles.SetLooping(false);
        // 40 a second living 0.8 s each gives about 32 flames at once, well under the cap of 80.
        particles.SetEmissionRate(40.0f);
        particles.SetMaxParticles(80);
        particles.SetStartLifetime(0.8f);
        particles.SetStartSpeed(1.2f);
        particles.SetStartSize(0.35f);
        particles.SetStartColor({1.0f, 0.45f, 0.05f, 0.9f});
        particles.SetColorOverLifetime(engine::Color::White(), {0.4f, 0.1f, 0.0f, 0.0f});
        particles.SetGravityModifier(-0.3f);
        particles.SetShape(engine::ParticleSystem::Shape::Cone);
        particles.SetShapeAngle(25.0f);
        // Half the volume's width, so the flames start across the same 2 units that the trigger
        // covers.
        particles.SetShapeRadius(kFireVolume.x / 2.0f);
        particles.SetSimulationSpace(engine::ParticleSystem::SimulationSpace::World);
        particles.SetMaterial(material);

        AddSound(root, crackle, true, 25.0f);

        LightEffect::Settings glow;
        glow.FadeInTime = 0.3f;
        // The glow fades for as long as the fire takes to stop, so the two end together.
        glow.FadeOutTime = settings.StopDuration;
        glow.Noise.Enabled = true;
        glow.Noise.Intensity = 0.3f;
        glow.Noise.Speed = 6.0f;
        AddGlow(root, {1.0f, 0.5f, 0.15f, 1.0f}, 2.5f, 6.0f, glow);

        auto& fire = root.AddComponent<LingeringFire>(settings);
        // AddGlow must have run by now, since it adds the LightEffect looked up here.
        fire.SetLightEffect(root.GetComponent<LightEffect>());
        // Covers the whole life of the fire: 5 s of burning and 1 s of stopping, say, give 5 + 1 +
        // 1 = 7 s.
        root.AddComponent<DetonationCleanup>(settings.LingeringTime + settings.StopDuration + kFireRemains);
    });
}

void CarryInactive(engine::GameObject& root, const char* name, const engine::TemplateRef& tree,
                   engine::Handle<engine::GameObject>& slot) {
    engine::GameObject& child = engine::GameObject::Create(name, &root.GetTransform());
    // The recipe is applied straight to the child, so `tree` must not be null. The child is
    // switched off after its parts are added, not before.
    tree->GetRecipe()(child);
    child.SetActive(false);
    slot = engine::Handle<engine::GameObject>(&child);
}

}  // namespace Kestrel::Content
