// The splash screen of the first scene: counts the launch, clears the entries
// that only hold for one launch, shows the company logo, then the account
// logo filling in, and loads the menu.
//
// The scene starts PlayLogoAnim once it is up; the sequence waits
// LogoDuration, swaps the panels, fills the account logo over FillDuration,
// then loads the menu MenuDelay later (all game clock).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"

namespace Kestrel {

class Splasher final : public engine::Behaviour {
public:
    struct SplashSettings {
        float logoDuration = 4.0f;
        float fillDuration = 1.0f;
        float menuDelay = 3.0f;
        int menuSceneIndex = 1;
    };

    engine::Handle<engine::GameObject> companyLogoPanel;
    engine::Handle<engine::GameObject> accountlogoPanel;
    // Filled from 0 to 1 while the account panel shows.
    engine::Handle<engine::Image> accountLogo;

    SplashSettings& Settings() { return m_Settings; }

    void PlayLogoAnim();
    void LoadMenu();

protected:
    void Start() override;

private:
    engine::Routine LogoRoutine();
    void ScheduleMenuLoad();

    SplashSettings m_Settings;
};

}  // namespace Kestrel
