/*
 * Schedules the never-sleep setting from the one claimed instance and restores the system setting
 * when that instance is destroyed.
 */
#include "progress/SleepManager.h"

#include "engine/app/Application.h"
#include "progress/PersistentInstance.h"

namespace Kestrel {

SleepManager* SleepManager::Instance() { return PersistentInstance<SleepManager>::Get(); }

void SleepManager::Awake() { m_IsCopy = !PersistentInstance<SleepManager>::Claim(*this); }

void SleepManager::Start() {
    if (m_IsCopy) return;
    Invoke("SetScreenSettings", [this] { SetScreenSettings(); }, SettingsDelay);
}

void SleepManager::SetScreenSettings() { engine::Application::SetSleepTimeout(engine::Application::NeverSleep); }

void SleepManager::OnDestroy() {
    // A duplicate leaves the setting alone when destroyed. The test has to come before Release,
    // while this object is still the registered instance.
    if (Instance() != this) return;
    engine::Application::SetSleepTimeout(engine::Application::SystemSetting);
    PersistentInstance<SleepManager>::Release(*this);
}

}  // namespace Kestrel
