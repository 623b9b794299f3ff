/*
 * Registers a callback with the run report and answers it with a snapshot of the level's state.
 * Awake hands over the callback; Describe later follows Game to its current level controller and
 * Flow to the result, and reads the chapter from the preferences.
 */
#include "level/LevelReport.h"

#include "engine/app/RunReport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/Preferences.h"
#include "level/GameController.h"
#include "level/LevelsController.h"
#include "progress/PreferenceKeys.h"
#include "ui/level/UIHandler.h"

namespace Kestrel {
namespace {

const char* ResultText(UserInterface::LevelResult result) {
    switch (result) {
        case UserInterface::LevelResult::Complete: return "complete";
        case UserInterface::LevelResult::Failed: return "failed";
        case UserInterface::LevelResult::None: break;
    }
    return "none";
}

}  // namespace

void LevelReport::Awake() {
    // The callback captures a handle instead of a bare pointer: once the component is gone, the
    // section becomes null and no dead object is read.
    const engine::Handle<LevelReport> self(this);
    GetGameObject().GetRuntime().Module<engine::RunReport>().SetSection(Section, [self] {
        const LevelReport* report = self.Get();
        return report ? report->Describe() : nlohmann::ordered_json(nullptr);
    });
}

nlohmann::ordered_json LevelReport::Describe() const {
    nlohmann::ordered_json out;
    // The JSON type is an ordered one, so keys appear in the order they are assigned here.
    out["chapter"] = GetGameObject().GetRuntime().Module<engine::Preferences>().GetInt(PreferenceKeys::SelectedChapter, 0);
    const GameController* game = Game.Get();
    // While no level is open there is no controller, and the wave figures are reported as 0.
    const LevelsController* level = game ? game->CurrentLevelController() : nullptr;
    out["level"] = game ? game->currentLevel : 0;
    out["waves"] = level ? level->max_waves : 0;
    out["waves_spawned"] = level ? level->wavesSpawned : 0;
    out["zombies_spawned"] = level ? level->zombiesSpawned : 0;
    out["zombies_killed"] = game ? game->zombiesKilled : 0;
    out["zombies_remaining"] = game ? game->zombiesRemaining : 0;
    const UserInterface::UIHandler* flow = Flow.Get();
    out["result"] = ResultText(flow ? flow->Result() : UserInterface::LevelResult::None);
    out["coins_awarded"] = flow ? flow->CoinsAwarded() : 0;
    return out;
}

}  // namespace Kestrel
