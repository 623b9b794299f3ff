// A full-screen image that fades from black as the level opens, to black on
// the player's death and back on a respawn. The fade speeds up the longer it
// runs, and stands still while the game clock does.
#pragma once

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "ui/HudBehaviour.h"

namespace engine {
class Image;
}

namespace Kestrel::UserInterface {

class ScreenFader final : public HudBehaviour {
public:
    struct Settings {
        engine::Handle<engine::Image> Image;
        float FadeSpeed = 0.3f;
        float FadePause = 1.0f;
    };

    ScreenFader() = default;
    explicit ScreenFader(Settings settings) : m_Settings(std::move(settings)) {}

    void OnAllBound() override;
    void FadeToBlack();
    void FadeFromBlack();
    Settings& GetSettings() { return m_Settings; }

private:
    engine::Routine FadeRoutine(float target, float pause);

    Settings m_Settings;
    float m_SpeedFactor = 1.0f;
};

}  // namespace Kestrel::UserInterface
