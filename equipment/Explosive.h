// A projectile that goes off: after a delay from its launch, or, armed for
// impact, after a delay from its first contact. It then sets off what it
// carries (a blast, a lingering fire), each detached to stay where it went
// off, and is destroyed.
//
// Idle -> launched (counting, or armed for a contact) -> counting -> gone;
// armed and never touching anything, gone unexploded past its flight limits.
#pragma once

#include "engine/core/Object.h"
#include "engine/events/SceneEvent.h"
#include "engine/routine/Routine.h"
#include "equipment/Projectile.h"

namespace engine {
class GameObject;
}

namespace Kestrel {

class Explosive : public Projectile {
public:
    struct Settings {
        // Armed on launch; the countdown starts at the first contact.
        bool DetonateOnImpact = false;
        float DetonationDelay = 1.5f;
        // Hidden when the countdown starts (a pin, a fuse).
        engine::Handle<engine::GameObject> ObjectToDisable;
        // Children that are set off at the end; the fire is laid flat.
        engine::Handle<engine::GameObject> Explosion;
        engine::Handle<engine::GameObject> LingeringFire;
        // Armed for a contact that never comes (a rocket into the sky), it is
        // taken away, unexploded, past these; a fuse that is burning is not.
        FlightLimits Flight;
    };

    Explosive() = default;
    explicit Explosive(Settings settings) : m_Settings(std::move(settings)) {}

    void Launch(LivingEntity* launcher) override;

    engine::SceneEvent<>& OnExplosiveLaunched() { return m_OnExplosiveLaunched; }
    Settings& GetSettings() { return m_Settings; }
    bool IsLaunched() const { return m_Launched; }
    bool IsCounting() const { return m_Counting; }

protected:
    void OnCollisionEnter(const engine::Collision& collision) override;
    void FixedUpdate() override;

private:
    void StartCountdown(engine::Handle<LivingEntity> launcher);
    engine::Routine DetonationRoutine(engine::Handle<LivingEntity> launcher);

    Settings m_Settings;
    engine::SceneEvent<> m_OnExplosiveLaunched;
    engine::Handle<LivingEntity> m_Launcher;
    bool m_Launched = false;
    bool m_Counting = false;
};

}  // namespace Kestrel
