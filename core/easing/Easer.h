// Eases a value from 0 to 1 over a duration along an easing curve, advanced
// by frame times. A duration of 0 or less completes at the first advance.
#pragma once

#include "core/easing/EasingType.h"

namespace Kestrel {

struct EasingOptions {
    EasingType Function = EasingType::Linear;
    float Duration = 0.0f;
};

class Easer {
public:
    Easer(EasingType type, float duration);
    explicit Easer(const EasingOptions& options) : Easer(options.Function, options.Duration) {}

    // Moves the progress on by dt (kept in 0..1) and returns the eased value.
    float Advance(float dt);
    void Reset();

    float Value() const { return m_Value; }
    float Progress() const { return m_Progress; }
    EasingType Type() const { return m_Type; }

private:
    float m_Value = 0.0f;
    float m_Progress = 0.0f;
    EasingType m_Type;
    // 1 / duration; 0 marks a duration of 0 or less.
    float m_Speed;
};

}  // namespace Kestrel
