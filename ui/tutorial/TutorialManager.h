// Shows the level's hints (aiming, shooting, reloading, dragging) for four
// seconds of game time each time its object becomes active, then switches
// its own object off; hints under it go with it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
}

namespace Kestrel::UserInterface {

class TutorialManager final : public engine::Behaviour {
public:
    static constexpr float HintSeconds = 4.0f;

    using Hints = std::vector<engine::Handle<engine::GameObject>>;
    struct Settings {
        Hints AimTutorial;
        Hints ShootTutorial;
        Hints ReloadTutorial;
        Hints DragTutorial;
    };

    TutorialManager() = default;
    explicit TutorialManager(Settings settings) : m_Settings(std::move(settings)) {}

    static void SetObjectsActive(const Hints& objects, bool active);
    Settings& GetSettings() { return m_Settings; }

protected:
    void OnEnable() override;

private:
    engine::Routine HintRoutine();

    Settings m_Settings;
};

}  // namespace Kestrel::UserInterface
