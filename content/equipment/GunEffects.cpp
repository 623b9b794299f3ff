/*
 * Builds the templates for what a shot leaves behind and runs the two behaviours that live on the
 * spawned objects. MakeGunEffects derives sizes, colours and sounds from a gun's spec and index,
 * and the helpers above it wrap these in templates whose builder functions fill in a root object.
 * Materials and clips are made up front and captured by those functions, so objects built from one
 * template share them. After spawning, TracerFlight moves its object each frame, while
 * LandingSound waits for a collision and plays once per enabling.
 */
#include "content/equipment/GunEffects.h"

#include <memory>
#include <string>

#include "content/Layers.h"
#include "content/equipment/ModelParts.h"
#include "engine/audio/AudioClipSynth.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/time/Time.h"
#include "equipment/ProjectileBasedWeapon.h"

namespace Kestrel::Content {
namespace {

namespace Synth = engine::AudioClipSynth;

std::shared_ptr<engine::Material> Glow(const std::string& name, engine::Color color) {
    auto material = std::make_shared<engine::Material>(name, "Unlit/Color");
    material->SetColor(color);
    return material;
}

// The shape goes on a child, so its scale never stretches the root or the components on it. The
// child copies the root's layer as it is at this moment, so a builder that wants a certain layer
// must set it on the root first, as the flash and the debris do.
void AddShape(engine::GameObject& root, engine::PrimitiveType shape, engine::Vector3 at, engine::Vector3 scale,
              std::shared_ptr<engine::Material> material) {
    engine::GameObject& part = engine::GameObject::Create("Shape", &root.GetTransform());
    part.SetLayer(root.Layer());
    part.GetTransform().SetLocalPosition(at);
    part.GetTransform().SetLocalScale(scale);
    auto& renderer = part.AddComponent<engine::MeshRenderer>();
    renderer.SetPrimitive(shape);
    renderer.SetSharedMaterial(std::move(material));
}

engine::TemplateRef Tracer(const std::string& gun) {
    auto material = Glow(gun + " Tracer", {1.0f, 0.85f, 0.45f, 1.0f});
    return std::make_shared<engine::Template>(gun + " Tracer", [material](engine::GameObject& root) {
        // A streak starting half a metre ahead, so it leaves the muzzle rather than the eye.
        AddShape(root, engine::PrimitiveType::Cube, {0.0f, 0.0f, 1.2f}, {0.012f, 0.012f, 1.4f}, material);
        root.AddComponent<TracerFlight>();
    });
}

// The blades are centred at half of size, so they start at the root's origin and reach size metres
// forward. A size of 0.1 gives two blades 0.09 by 0.012, crossed at right angles.
engine::TemplateRef MuzzleFlash(const std::string& gun, float size) {
    auto core = Glow(gun + " Flash Core", {1.0f, 0.95f, 0.7f, 1.0f});
    auto sparks = std::make_shared<engine::Material>(gun + " Flash Sparks", "Unlit/Particles");
    sparks->SetMainTexture(engine::Texture::Disc(gun + " Flash", 16, engine::Color::White()));
    sparks->SetRenderMode(engine::Material::RenderMode::Transparent);
    return std::make_shared<engine::Template>(gun + " Muzzle Flash", [core, sparks, size](engine::GameObject& root) {
        root.SetLayer(Layers::FirstPersonView);
        // A bright star of two crossed blades, gone when the pool takes it back.
        AddShape(root, engine::PrimitiveType::Cube, {0.0f, 0.0f, size * 0.5f}, {size * 0.9f, size * 0.12f, size}, core);
        AddShape(root, engine::PrimitiveType::Cube, {0.0f, 0.0f, size * 0.5f}, {size * 0.12f, size * 0.9f, size}, core);
        auto& particles = root.AddComponent<engine::ParticleSystem>();
        particles.SetMaterial(sparks);
        particles.SetPlayOnAwake(true);
        particles.SetLooping(false);
        particles.SetDuration(0.05f);
        // Continuous emission is off, so the burst of eight at time zero is the whole effect, and
        // the particle limit is just enough for it.
        particles.SetEmissionRate(0.0f);
        particles.AddBurst(0.0f, 8);
        particles.SetMaxParticles(8);
        particles.SetStartLifetime(0.06f);
        particles.SetStartSpeed(1.5f);
        particles.SetStartSize(size * 0.6f);
        particles.SetStartColor({1.0f, 0.75f, 0.3f, 1.0f});
        // The sparks fade out through alpha, which needs the transparent render mode set on their
        // material above.
        particles.SetColorOverLifetime(engine::Color::White(), {1.0f, 1.0f, 1.0f, 0.0f});
        particles.SetShape(engine::ParticleSystem::Shape::Cone);
        particles.SetShapeAngle(25.0f);
    });
}

engine::TemplateRef Debris(const std::string& name, engine::Vector3 size, engine::Color color, float mass,
                           engine::AudioClipRef landing) {
    auto material = Paint(name, color);
    return std::make_shared<engine::Template>(name, [material, size, mass, landing](engine::GameObject& root) {
        root.SetLayer(Layers::Debris);
        AddShape(root, engine::PrimitiveType::Cube, engine::Vector3::Zero(), size, material);
        // The collider sits on the unscaled root and takes the same size as the drawn box, so the
        // piece comes to rest where it appears to.
        root.AddComponent<engine::BoxCollider>().SetSize(size);
        root.AddComponent<engine::Rigidbody>().SetMass(mass);
        root.AddComponent<LandingSound>(landing);
    });
}

}  // namespace

// Magazine stays empty unless the gun reloads by the Once method, so users of the result must
// allow for that. Flash sizes run from 0.07 to 0.115: a gun with several rays takes the largest,
// the others go by index modulo four, so index 6 gives 0.1.
GunEffectTemplates MakeGunEffects(const GunSpec& gun, int gunIndex) {
    GunEffectTemplates effects;
    effects.Tracer = Tracer(gun.Name);
    // Bigger guns, bigger flashes.
    effects.MuzzleFlash = MuzzleFlash(gun.Name, 0.07f + 0.015f * static_cast<float>(gun.RayCount > 1 ? 3 : gunIndex % 4));
    // Shell ammo is tested before the index, so a shell gun gets the thick red casing and the
    // lower landing tone whatever its index. The match is case-sensitive and relies on the item's
    // name.
    const bool shells = gun.AmmoItem.find("Shell") != std::string::npos;
    const bool rifle = gunIndex >= 4;
    const engine::Vector3 casing = shells ? engine::Vector3{0.02f, 0.02f, 0.055f}
                                   : rifle ? engine::Vector3{0.009f, 0.009f, 0.045f}
                                           : engine::Vector3{0.009f, 0.009f, 0.02f};
    const engine::Color colour = shells ? engine::Color{0.75f, 0.15f, 0.1f, 1.0f} : engine::Color{0.85f, 0.65f, 0.25f, 1.0f};
    effects.Casing = Debris(gun.Name + " Casing", casing, colour, 0.01f,
                            Synth::Tone(gun.Name + " Casing Landing", shells ? 900.0f : 3200.0f, 0.05f, 0.25f,
                                        Synth::Waveform::Sine, shells ? 700.0f : 2800.0f));
    if (gun.Reload.ReloadType == ProjectileBasedWeapon::ReloadMethod::Once) {
        // The box grows 2 mm a round from 6 cm: 30 rounds give 0.12, and from 70 rounds on the cap
        // of 0.2 holds.
        const float length = 0.06f + 0.002f * static_cast<float>(gun.MagazineSize);
        effects.Magazine = Debris(gun.Name + " Magazine", {0.025f, std::min(length, 0.2f), 0.04f},
                                  {0.12f, 0.12f, 0.13f, 1.0f}, 0.2f,
                                  Synth::Noise(gun.Name + " Magazine Landing", 0.12f, 0.35f, 40u + static_cast<std::uint32_t>(gunIndex)));
    }
    return effects;
}

// Scaling by the frame time keeps the speed the same at any frame rate: at 250 a second and 60
// frames it moves about 4.2 a frame. Nothing here ends the flight.
void TracerFlight::Update() {
    engine::Transform& t = GetTransform();
    t.SetPosition(t.Position() + t.Forward() * (m_Speed * engine::Time::DeltaTime()));
}

void LandingSound::OnCollisionEnter(const engine::Collision& /*collision*/) {
    // Later bounces stay silent until OnEnable clears the flag, which lets a reused object sound
    // again.
    if (m_Played || !m_Clip) return;
    m_Played = true;
    engine::AudioSource::PlayClipAtPoint(m_Clip, GetTransform().Position(), 0.6f);
}

}  // namespace Kestrel::Content
