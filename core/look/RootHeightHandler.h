// Lowers the view root when the player crouches and raises it again on
// standing up, along an easing curve. A crouch or stand that arrives during
// a change starts from the height reached so far.
#pragma once

#include "core/easing/EasingType.h"
#include "core/entity/PlayerComponent.h"
#include "engine/routine/Routine.h"

namespace Kestrel {

class RootHeightHandler : public PlayerComponent {
public:
    struct EasingOptions {
        EasingType Function = EasingType::Linear;
        // Seconds; 0 or less completes at once.
        float Duration = 0.0f;
    };
    struct Settings {
        // Metres, added to the initial height while crouching.
        float CrouchOffset = -1.0f;
        EasingOptions CrouchEasing;
    };

    RootHeightHandler() = default;
    explicit RootHeightHandler(Settings settings) : m_Settings(settings) {}

    Settings& Tuning() { return m_Settings; }
    const Settings& Tuning() const { return m_Settings; }

    // Stops the running change and eases toward `target` (an offset from the
    // initial height).
    void SetHeight(float target);
    float CurrentOffset() const { return m_CurrentOffset; }
    float InitialHeight() const { return m_InitialHeight; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine SetHeightRoutine(float target);
    void OnCrouchStart();
    void OnCrouchStop();

    Settings m_Settings;
    float m_CurrentOffset = 0.0f;
    float m_InitialHeight = 0.0f;
    bool m_ListenersAdded = false;
};

}  // namespace Kestrel
