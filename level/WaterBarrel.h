// A barrel of water that leaks where it is hit: each hit opens a jet at the
// hit point, the water drains through every hole at once, the jets weaken as
// it runs out and the barrel gets lighter with the water it loses.
#pragma once

#include <vector>

#include "core/vitals/IDamageable.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Template.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class Rigidbody;
}  // namespace engine

namespace Kestrel {

class WaterBarrel final : public engine::Behaviour, public IDamageable {
public:
    engine::Handle<engine::AudioSource> m_AudioSource;
    engine::Handle<engine::Rigidbody> m_Rigidbody;
    float m_MassWithoutWater = 15.0f;
    // The jet: a template whose root carries a particle system.
    engine::TemplateRef m_WaterFX;
    float m_WaterQuantity = 10.0f;
    float m_DefaultStartSpeed = 2.0f;

    float Water() const { return m_Water; }
    const std::vector<engine::Handle<engine::ParticleSystem>>& Jets() const { return m_Jets; }

    void TakeDamage(const HealthEventData& event) override;
    LivingEntity* GetEntity() const override { return nullptr; }

protected:
    void Start() override;
    void Update() override;

private:
    std::vector<engine::Handle<engine::ParticleSystem>> m_Jets;
    float m_Water = 0.0f;
    float m_FullMass = 0.0f;
};

}  // namespace Kestrel
