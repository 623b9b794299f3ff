// A thumb on the on-screen look area, as the end-to-end players turn the
// view with it: each frame it drags by the pixels that give the look axes
// wanted, and once it has wandered far from the area's middle it is lifted
// and put down there again, as a thumb would. What it turns toward is given
// as an aim error read from the camera.
#pragma once

#include <cmath>

#include "engine/input/InputSystem.h"
#include "engine/input/LookArea.h"
#include "engine/input/OnScreenControl.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"

namespace Kestrel::Testing {

class LookFinger {
public:
    // Degrees of the look per unit of axis and frame (the look's sensitivity).
    static constexpr float DegreesPerUnit = 5.0f;

    // How far a view along `forward` is off the direction `aim`, in degrees:
    // the yaw wrapped to within half a turn, the pitch positive when the aim
    // lies below the view, as the view's pitch does.
    struct AimError {
        float yaw = 0.0f;
        float pitch = 0.0f;
        bool Within(float tolerance) const { return std::fabs(yaw) < tolerance && std::fabs(pitch) < tolerance; }
    };
    static AimError ErrorOf(engine::Vector3 forward, engine::Vector3 aim) {
        return {Wrap(Yaw(aim) - Yaw(forward)), Pitch(aim) - Pitch(forward)};
    }

    explicit LookFinger(int fingerId) : m_FingerId(fingerId) {}

    // One frame's drag toward closing `error`: half of it, at most 4 units an axis.
    void TurnToward(engine::InputSystem& input, AimError error) {
        // A positive LookY raises the view, which lowers the pitch.
        Drag(input, Clamp(error.yaw / DegreesPerUnit * 0.5f), Clamp(-error.pitch / DegreesPerUnit * 0.5f));
    }

    // Drags by the pixels that give these axis values (the first touch only
    // puts the finger down).
    void Drag(engine::InputSystem& input, float axisX, float axisY) {
        const auto* area = dynamic_cast<const engine::LookArea*>(input.FindControl("LookArea"));
        const auto* rect = area ? area->GetComponent<engine::RectTransform>() : nullptr;
        if (rect == nullptr || area->Sensitivity() <= 0.0f) return;
        const engine::Vector2 middle = rect->ScreenCenter();
        if (!m_Down || (m_At - middle).Magnitude() > 150.0f) {
            if (m_Down) input.InjectTouch(m_FingerId, engine::TouchPhase::Ended, m_At);
            m_At = middle;
            input.InjectTouch(m_FingerId, engine::TouchPhase::Began, m_At);
            m_Down = true;
            return;
        }
        m_At = m_At + engine::Vector2{axisX, axisY} / area->Sensitivity();
        input.InjectTouch(m_FingerId, engine::TouchPhase::Moved, m_At);
    }

    void Lift(engine::InputSystem& input) {
        if (!m_Down) return;
        input.InjectTouch(m_FingerId, engine::TouchPhase::Ended, m_At);
        m_Down = false;
    }

private:
    static float Yaw(engine::Vector3 v) { return std::atan2(v.x, v.z) * 57.29578f; }
    static float Pitch(engine::Vector3 v) { return std::atan2(-v.y, std::sqrt(v.x * v.x + v.z * v.z)) * 57.29578f; }
    static float Wrap(float degrees) {
        while (degrees > 180.0f) degrees -= 360.0f;
        while (degrees < -180.0f) degrees += 360.0f;
        return degrees;
    }
    static float Clamp(float value) { return value > 4.0f ? 4.0f : (value < -4.0f ? -4.0f : value); }

    int m_FingerId;
    bool m_Down = false;
    engine::Vector2 m_At;
};

}  // namespace Kestrel::Testing
