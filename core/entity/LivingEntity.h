// The hub of a creature that can be damaged. It does next to nothing itself:
// it owns the channels through which that creature's parts (movement, vitals,
// death handling, inventory ...) cooperate, and the references the scene sets
// up. Every channel exists from construction on, so other components may
// subscribe as soon as they are created.
#pragma once

#include <vector>

#include "core/events/Attempt.h"
#include "core/events/Message.h"
#include "core/events/Value.h"
#include "core/vitals/HealthEventData.h"
#include "core/vitals/IHitbox.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {
class AudioSource;
class Animator;
}  // namespace engine

namespace Kestrel {

class Inventory;

class LivingEntity : public engine::Behaviour {
public:
    LivingEntity() = default;

    // 0 to the vitals' maximum.
    Value<float> Health{100.0f};
    // The only way to change health: the vitals install the tryer, which
    // applies resistances and limits and sets Health.
    Attempt<HealthEventData> ChangeHealth;
    Value<bool> IsGrounded{true};
    // World velocity of the body.
    Value<engine::Vector3> Velocity;
    // World direction of the view.
    Value<engine::Vector3> LookDirection;
    // Sent on landing with the absolute vertical speed at touch-down.
    Message<float> FallImpact;
    // Sent once, when the entity dies.
    Message<> Death;
    // Return to life; nothing sends it while a dead player stays dead.
    Message<> Respawn;
    // The body-part colliders on this object and its active descendants, found at start.
    std::vector<engine::Handle<IHitbox>> Hitboxes;

    const engine::Handle<engine::AudioSource>& AudioSource() const { return m_AudioSource; }
    const engine::Handle<engine::Animator>& Animator() const { return m_Animator; }
    const engine::Handle<Kestrel::Inventory>& Inventory() const { return m_Inventory; }

    // Wired by the object's template.
    void SetAudioSource(engine::Handle<engine::AudioSource> source) { m_AudioSource = std::move(source); }
    void SetAnimator(engine::Handle<engine::Animator> animator) { m_Animator = std::move(animator); }
    void SetInventory(engine::Handle<Kestrel::Inventory> inventory) { m_Inventory = std::move(inventory); }

protected:
    // Collects the hitboxes, then calls OnEntityStart on every entity
    // component below the hub, inactive ones included.
    void Start() override;

private:
    engine::Handle<engine::AudioSource> m_AudioSource;
    engine::Handle<engine::Animator> m_Animator;
    engine::Handle<Kestrel::Inventory> m_Inventory;
};

}  // namespace Kestrel
