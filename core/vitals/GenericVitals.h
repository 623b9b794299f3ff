// The health rules of a living entity: it owns the tryer of the entity's
// ChangeHealth attempt (resistances, the 0..100 limits, no change once dead,
// pausing regeneration on damage) and regenerates health. Health itself lives
// in the hub's Health value; the vitals never keep a copy.
#pragma once

#include <utility>

#include "core/entity/EntityComponent.h"
#include "core/vitals/DamageResistance.h"
#include "core/vitals/HealthEventData.h"
#include "core/vitals/StatRegenData.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace Kestrel {

class GenericVitals : public EntityComponent {
public:
    // Health runs on this fixed scale whatever the maximum given at start.
    static constexpr float HealthScaleTop = 100.0f;

    struct VitalsSettings {
        DamageResistance Resistance;
        // Given at start by SetHealthToMax; damage still clamps to the fixed top of 100.
        float MaxHealth = 100.0f;
        StatRegenData HealthRegeneration;
    };

    GenericVitals() = default;

    VitalsSettings& Settings() { return m_Settings; }
    const VitalsSettings& Settings() const { return m_Settings; }

    // Where the entity's hurt and fall sounds play.
    const engine::Handle<engine::AudioSource>& AudioSource() const { return m_AudioSource; }
    void SetAudioSource(engine::Handle<engine::AudioSource> source) { m_AudioSource = std::move(source); }

    void SetHealthToMax();

    // The tryer of ChangeHealth; nothing else calls it. Applies the change when it allows it.
    virtual bool TryChangeHealth(HealthEventData event);

protected:
    // Installs the tryer and sets health to the maximum.
    void Start() override;
    // Health regeneration.
    void Update() override;

    // Sets the entity's ChangeHealth tryer to this component, dispatched
    // virtually so that a subclass's rule is the one in force. Returns false
    // (and disables the component, with one log line) when there is no hub.
    bool InstallTryer();

private:
    VitalsSettings m_Settings;
    engine::Handle<engine::AudioSource> m_AudioSource;
};

}  // namespace Kestrel
