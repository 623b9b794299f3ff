// The end-to-end player of a chapter level: before every frame it turns the
// view toward the nearest living zombie (or a point it was told to aim at,
// such as a barrel) through the look axes and taps the on-screen Shoot
// control while the sights are on it, the way a person with a finger on the
// look area and a thumb on Shoot would. It reads the scene only to see where
// the zombies are, and acts only through input.
#pragma once

#include <limits>
#include <optional>

#include "core/entity/Player.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/input/OnScreenControl.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "level/TargetScript.h"
#include "tests/apps/LookFinger.h"

namespace Kestrel::Testing {

class ZombieHunter {
public:
    // On target within this many degrees: tap Shoot.
    static constexpr float AimTolerance = 2.0f;
    static constexpr int FingerId = 41;

    void operator()(engine::Runtime& runtime) {
        auto& input = runtime.Module<engine::InputSystem>();
        if (m_FingerDown) {
            Lift(input);
            return;
        }
        const engine::Camera* camera = engine::Camera::Main();
        if (camera == nullptr) return;
        const engine::Vector3 eye = camera->GetTransform().Position();
        engine::Vector3 aim;
        if (m_Point) {
            aim = *m_Point - eye;
        } else {
            const TargetScript* target = Nearest(runtime, eye);
            if (target == nullptr) return;
            // The middle of the body: the zombie's feet plus most of a metre.
            aim = target->GetTransform().Position() + engine::Vector3::Up() * 1.1f - eye;
        }
        const LookFinger::AimError error = LookFinger::ErrorOf(camera->GetTransform().Forward(), aim);
        m_Look.TurnToward(input, error);
        if (error.Within(AimTolerance)) Press(input);
    }

    int Shots() const { return m_Presses; }
    // Aims at this point instead of at the zombies, until given none.
    void AimAt(std::optional<engine::Vector3> point) { m_Point = point; }

private:

    static const TargetScript* Nearest(engine::Runtime& runtime, engine::Vector3 from) {
        const TargetScript* best = nullptr;
        float bestDistance = std::numeric_limits<float>::max();
        for (const TargetScript* zombie : runtime.FindObjectsOfType<TargetScript>()) {
            if (zombie->IsDead()) continue;
            const float d = engine::Vector3::Distance(zombie->GetTransform().Position(), from);
            if (d < bestDistance) {
                bestDistance = d;
                best = zombie;
            }
        }
        return best;
    }

    void Press(engine::InputSystem& input) {
        const engine::OnScreenControl* shoot = input.FindControl("Shoot");
        const auto* rect = shoot ? shoot->GetComponent<engine::RectTransform>() : nullptr;
        if (rect == nullptr) return;
        m_At = rect->ScreenCenter();
        input.InjectTouch(FingerId, engine::TouchPhase::Began, m_At);
        m_FingerDown = true;
        ++m_Presses;
    }

    void Lift(engine::InputSystem& input) {
        input.InjectTouch(FingerId, engine::TouchPhase::Ended, m_At);
        m_FingerDown = false;
    }

    LookFinger m_Look{42};
    bool m_FingerDown = false;
    engine::Vector2 m_At;
    int m_Presses = 0;
    std::optional<engine::Vector3> m_Point;
};

}  // namespace Kestrel::Testing
