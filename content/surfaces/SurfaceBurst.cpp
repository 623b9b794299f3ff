#include "content/surfaces/SurfaceBurst.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"

namespace Kestrel::Content {
namespace {

// The pool replays one burst per use; a cycle only has to outlast the burst itself.
constexpr float kCycleSeconds = 0.1f;
constexpr int kDiscTextureSize = 16;

}  // namespace

engine::TemplateRef SurfaceBurst(std::string name, const SurfaceBurstSettings& settings) {
    auto material = std::make_shared<engine::Material>(name, "Unlit/Particles");
    material->SetMainTexture(engine::Texture::Disc(name, kDiscTextureSize, engine::Color::White()));
    material->SetRenderMode(engine::Material::RenderMode::Transparent);

    return std::make_shared<engine::Template>(name, [settings, material](engine::GameObject& root) {
        auto& particles = root.AddComponent<engine::ParticleSystem>();
        particles.SetPlayOnAwake(false);
        particles.SetLooping(false);
        particles.SetDuration(kCycleSeconds);
        particles.SetEmissionRate(0.0f);
        particles.AddBurst(0.0f, settings.Count);
        particles.SetMaxParticles(settings.Count);
        particles.SetStartLifetime(settings.Lifetime);
        particles.SetStartSpeed(settings.Speed);
        particles.SetStartSize(settings.Size);
        particles.SetStartColor(settings.Color);
        // Multiplies the start colour: the bits keep their tint and fade out.
        particles.SetColorOverLifetime(engine::Color::White(), {1.0f, 1.0f, 1.0f, 0.0f});
        particles.SetGravityModifier(1.0f);
        particles.SetShape(engine::ParticleSystem::Shape::Cone);
        particles.SetShapeAngle(settings.ConeAngle);
        // The bits stay where they flew when the effect is moved or released.
        particles.SetSimulationSpace(engine::ParticleSystem::SimulationSpace::World);
        particles.SetMaterial(material);
    });
}

}  // namespace Kestrel::Content
