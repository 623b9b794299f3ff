// The end-to-end player of a chapter level: before every frame it turns the
// view toward the nearest living zombie (or a point it was told to aim at,
// such as a barrel) through the look axes and taps the on-screen Shoot
// control while the sights are on it, the way a person with a finger on the
// look area and a thumb on Shoot would. It reads the scene only to see where
// the zombies are, and acts only through input.
#pragma once

#include <cmath>
#include <limits>
#include <optional>

#include "core/entity/Player.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/input/LookArea.h"
#include "engine/input/OnScreenControl.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "level/TargetScript.h"

namespace Kestrel::Testing {

class ZombieHunter {
public:
    // Degrees of the look per unit of axis and frame (the look's sensitivity).
    static constexpr float DegreesPerUnit = 5.0f;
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
        const engine::Vector3 forward = camera->GetTransform().Forward();
        const float yawError = Wrap(Yaw(aim) - Yaw(forward));
        const float pitchError = Pitch(aim) - Pitch(forward);
        // A positive LookY raises the view, which lowers the pitch.
        Look(input, Clamp(yawError / DegreesPerUnit * 0.5f), Clamp(-pitchError / DegreesPerUnit * 0.5f));
        if (std::fabs(yawError) < AimTolerance && std::fabs(pitchError) < AimTolerance) Press(input);
    }

    int Shots() const { return m_Presses; }
    // Aims at this point instead of at the zombies, until given none.
    void AimAt(std::optional<engine::Vector3> point) { m_Point = point; }

private:
    static float Yaw(engine::Vector3 v) { return std::atan2(v.x, v.z) * 57.29578f; }
    // Positive looks down, as the view's pitch does.
    static float Pitch(engine::Vector3 v) { return std::atan2(-v.y, std::sqrt(v.x * v.x + v.z * v.z)) * 57.29578f; }
    static float Wrap(float degrees) {
        while (degrees > 180.0f) degrees -= 360.0f;
        while (degrees < -180.0f) degrees += 360.0f;
        return degrees;
    }
    static float Clamp(float value) { return value > 4.0f ? 4.0f : (value < -4.0f ? -4.0f : value); }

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

    // Drags the look finger by the pixels that give these axis values; a
    // finger that has wandered far from the middle of the look area is lifted
    // and put down there again, as a thumb would.
    void Look(engine::InputSystem& input, float axisX, float axisY) {
        const auto* area = dynamic_cast<const engine::LookArea*>(input.FindControl("LookArea"));
        const auto* rect = area ? area->GetComponent<engine::RectTransform>() : nullptr;
        if (rect == nullptr || area->Sensitivity() <= 0.0f) return;
        const engine::Vector2 middle = rect->ScreenCenter();
        if (!m_LookDown || (m_LookAt - middle).Magnitude() > 150.0f) {
            if (m_LookDown) input.InjectTouch(LookFingerId, engine::TouchPhase::Ended, m_LookAt);
            m_LookAt = middle;
            input.InjectTouch(LookFingerId, engine::TouchPhase::Began, m_LookAt);
            m_LookDown = true;
            return;
        }
        m_LookAt = m_LookAt + engine::Vector2{axisX, axisY * m_VerticalSign} / area->Sensitivity();
        input.InjectTouch(LookFingerId, engine::TouchPhase::Moved, m_LookAt);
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

    static constexpr int LookFingerId = 42;
    bool m_LookDown = false;
    engine::Vector2 m_LookAt;
    float m_VerticalSign = 1.0f;
    bool m_FingerDown = false;
    engine::Vector2 m_At;
    int m_Presses = 0;
    std::optional<engine::Vector3> m_Point;
};

}  // namespace Kestrel::Testing
