/*
 * Launch either starts the countdown at once or stores the launcher until OnCollisionEnter starts
 * it. Both paths meet in StartCountdown, which passes the launcher to a coroutine that waits, sets
 * off the carried objects and destroys the game object. FixedUpdate applies the flight limits only
 * between launch and countdown.
 */
#include "equipment/Explosive.h"

#include "core/entity/LivingEntity.h"
#include "core/entity/SetOffCarried.h"
#include "engine/core/GameObject.h"

namespace Kestrel {

void Explosive::Launch(LivingEntity* launcher) {
    if (m_Launched) return;
    m_Launched = true;
    IgnoreLauncherContacts(launcher);
    m_OnExplosiveLaunched.Invoke();
    if (!m_Settings.DetonateOnImpact) {
        StartCountdown(engine::Handle<LivingEntity>(launcher));
        return;
    }
    m_Launcher = engine::Handle<LivingEntity>(launcher);
}

void Explosive::OnCollisionEnter(const engine::Collision& /*collision*/) {
    if (m_Settings.DetonateOnImpact && m_Launched) StartCountdown(m_Launcher);
}

void Explosive::FixedUpdate() {
    if (m_Launched && !m_Counting) EndFlightPastLimits(m_Settings.Flight);
}

void Explosive::StartCountdown(engine::Handle<LivingEntity> launcher) {
    // Later contacts, even in the same physics step, start nothing.
    m_Settings.DetonateOnImpact = false;
    // From here FixedUpdate skips the flight limits, so they cannot end the object during the
    // delay.
    m_Counting = true;
    if (engine::GameObject* pin = m_Settings.ObjectToDisable.Get()) pin->SetActive(false);
    StartRoutine(DetonationRoutine(std::move(launcher)));
}

// The launcher is held as a handle across the wait and resolved only when the delay is over.
engine::Routine Explosive::DetonationRoutine(engine::Handle<LivingEntity> launcher) {
    co_await engine::WaitForSeconds{m_Settings.DetonationDelay};

    // Detached, what it carries stays where the explosive went off when the explosive goes.
    SetOffCarried(m_Settings.Explosion.Get(), false, launcher.Get());
    SetOffCarried(m_Settings.LingeringFire.Get(), true, launcher.Get());
    engine::Destroy(GetGameObject());
}

}  // namespace Kestrel
