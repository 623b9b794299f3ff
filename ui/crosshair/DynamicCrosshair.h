// A crosshair of four arms (left, right, down, up) set at one distance from
// the centre, which the crosshair manager widens and narrows.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace engine {
class Image;
}

namespace Kestrel::UserInterface {

class DynamicCrosshair final : public engine::Behaviour {
public:
    struct Settings {
        // Of each arm from the centre, in canvas units.
        float Distance = 32.0f;
        engine::Handle<engine::Image> Left;
        engine::Handle<engine::Image> Right;
        engine::Handle<engine::Image> Down;
        engine::Handle<engine::Image> Up;
    };

    DynamicCrosshair() = default;
    explicit DynamicCrosshair(Settings settings) : m_Settings(std::move(settings)) {}

    void SetDistance(float distance);
    float GetDistance() const { return m_Settings.Distance; }
    void SetActive(bool active);
    bool IsShown() const;
    void SetColor(engine::Color color);

protected:
    void Awake() override;

private:
    template <typename Visit>
    void ForEachArm(Visit&& visit) const;

    Settings m_Settings;
};

}  // namespace Kestrel::UserInterface
