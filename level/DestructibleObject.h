// A prop that breaks under hits: its own health with resistances per damage
// type; at 0 it drops loot, swaps itself for its broken version (rigid
// fragments kept inactive until then) and throws the fragments. It breaks
// once, however many hits arrive in the same step.
#pragma once

#include <vector>

#include "core/vitals/DamageResistance.h"
#include "core/vitals/IDamageable.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/physics/ForceMode.h"
#include "items/interaction/ItemPickupRandomList.h"

namespace engine {
class Rigidbody;
}

namespace Kestrel {

class DestructibleObject final : public engine::Behaviour, public IDamageable {
public:
    class DebrisFragment {
    public:
        engine::Handle<engine::Rigidbody> m_Piece;
        engine::Vector3 m_DefaultForceMin;
        engine::Vector3 m_DefaultForceMax;

        engine::Rigidbody* Piece() const { return m_Piece.Get(); }
        // An impulse drawn per axis between the two default forces.
        void ApplyDefaultForce();
        void AddForce(engine::Vector3 force, engine::ForceMode mode);
    };

    float m_InitialHealth = 100.0f;
    DamageResistance m_DamageResistance;
    ItemPickupRandomList m_AllPossibleLoot;
    int m_LootGiveAmount = 1;
    engine::Vector3 m_LootSpawnOffset;
    engine::Handle<engine::GameObject> m_DestroyedVersion;
    std::vector<DebrisFragment> m_DebrisFragments;
    bool m_ApplyDefaultDebrisForce = false;
    float m_CustomDebrisForceMult = 1.0f;

    float Health() const { return m_Health; }
    bool IsBroken() const { return m_Broken; }

    void TakeDamage(const HealthEventData& event) override;
    LivingEntity* GetEntity() const override { return nullptr; }

protected:
    void Start() override;

private:
    void Shatter(const HealthEventData& event);
    void SpawnLoot();

    float m_Health = 100.0f;
    bool m_Broken = false;
};

}  // namespace Kestrel
