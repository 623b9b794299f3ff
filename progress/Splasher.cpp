/*
 * Updates the launch entries in the preferences at start, then runs the logo sequence as a
 * coroutine when PlayLogoAnim is called. The coroutine hands over to a tween, whose completion
 * schedules the menu load; a missing account logo goes straight to that scheduling.
 */
#include "progress/Splasher.h"

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tween.h"
#include "progress/PreferenceKeys.h"

namespace Kestrel {

void Splasher::Start() {
    engine::PlayerPrefs::SetInt(PreferenceKeys::LaunchCount,
                                engine::PlayerPrefs::GetInt(PreferenceKeys::LaunchCount) + 1);
    engine::PlayerPrefs::SetInt(PreferenceKeys::LevelStartedThisSession, 0);
    engine::PlayerPrefs::SetInt(PreferenceKeys::RemoteConfigFetched, 0);
}

void Splasher::PlayLogoAnim() { StartRoutine(LogoRoutine()); }

engine::Routine Splasher::LogoRoutine() {
    co_await engine::WaitForSeconds{m_Settings.logoDuration};
    if (engine::GameObject* company = companyLogoPanel.Get()) company->SetActive(false);
    if (engine::GameObject* account = accountlogoPanel.Get()) account->SetActive(true);

    engine::Image* logo = accountLogo.Get();
    if (logo == nullptr) {
        // Without the logo there is nothing to fill, but the game must still
        // leave the splash screen.
        engine::Log::Warning("{}: no account logo to fill; going on to the menu", Name());
        ScheduleMenuLoad();
        co_return;
    }
    // The tween captures a handle, not a pointer, and looks the image up on each step, so an image
    // destroyed during the fill is skipped.
    engine::Handle<engine::Image> target = accountLogo;
    engine::TweenFloat(logo->FillAmount(), 1.0f, m_Settings.fillDuration,
                       [target](float fill) {
                           if (engine::Image* image = target.Get()) image->SetFillAmount(fill);
                       })
        .SetTarget(GetGameObject())
        .OnComplete([this] { ScheduleMenuLoad(); });
}

// The delay is read when the load is scheduled, so a change made through Settings() counts until
// then.
void Splasher::ScheduleMenuLoad() { Invoke("LoadMenu", [this] { LoadMenu(); }, m_Settings.menuDelay); }

void Splasher::LoadMenu() { GetGameObject().GetRuntime().Scenes().LoadScene(m_Settings.menuSceneIndex); }

}  // namespace Kestrel
