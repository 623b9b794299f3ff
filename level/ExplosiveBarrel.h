// A barrel of fuel standing in a level: hits (bullets, blades, fists) lower
// its own health, and at 0 it goes off, once: what it carries (a blast, a
// burning patch), kept switched off until then, is set off where it stood,
// and the barrel is gone.
#pragma once

#include <vector>

#include "core/vitals/IDamageable.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Kestrel {

class ExplosiveBarrel final : public engine::Behaviour, public IDamageable {
public:
    float m_InitialHealth = 40.0f;
    // Children set off at 0 health, each through its detonations (an
    // Explosion, a LingeringFire); the fire is laid flat.
    engine::Handle<engine::GameObject> m_Explosion;
    engine::Handle<engine::GameObject> m_LingeringFire;

    float Health() const { return m_Health; }
    bool HasDetonated() const { return m_Detonated; }

    // The size of a hit counts, whatever its sign or kind: a heal does not
    // mend a holed barrel.
    void TakeDamage(const HealthEventData& event) override;
    LivingEntity* GetEntity() const override { return nullptr; }
    // Goes off now, whatever its health; nothing the second time.
    void Detonate(LivingEntity* source = nullptr);

protected:
    void Start() override;

private:
    float m_Health = 40.0f;
    bool m_Detonated = false;
};

}  // namespace Kestrel
