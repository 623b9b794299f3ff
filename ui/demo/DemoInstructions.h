// An instructions overlay that F12 shows and hides, with a line that says
// which key does it and whether the overlay is shown.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Kestrel::Demo {

class DemoInstructions final : public engine::Behaviour {
public:
    static constexpr const char* TogglePrefix = "F12: ";
    static constexpr const char* ShownText = "HIDE";
    static constexpr const char* HiddenText = "SHOW";
    static constexpr const char* ToggleSuffix = " INSTRUCTIONS";

    struct Settings {
        bool InstructionsEnabledOnStart = false;
        engine::Handle<engine::Text> MessageToggleText;
        engine::Handle<engine::GameObject> InstructionsObject;
    };

    DemoInstructions() = default;
    explicit DemoInstructions(Settings settings) : m_Settings(std::move(settings)) {}

    bool InstructionsShown() const { return m_InstructionsShown; }
    void Refresh();

protected:
    void Awake() override;
    void Update() override;

private:
    Settings m_Settings;
    bool m_InstructionsShown = false;
};

}  // namespace Kestrel::Demo
