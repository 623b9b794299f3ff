#include "core/easing/Easer.h"

#include "core/easing/EasingFunctions.h"
#include "engine/math/Mathf.h"

namespace Kestrel {

Easer::Easer(EasingType type, float duration) : m_Type(type), m_Speed(duration > 0.0f ? 1.0f / duration : 0.0f) {}

float Easer::Advance(float dt) {
    // A speed of 0 stands for a duration of 0 or less, which is over at once
    // (1 / 0 would give infinity, and infinity x 0 a NaN).
    m_Progress = m_Speed > 0.0f ? engine::Mathf::Clamp01(m_Progress + m_Speed * dt) : 1.0f;
    m_Value = EasingFunctions::Evaluate(m_Progress, m_Type);
    return m_Value;
}

void Easer::Reset() {
    m_Value = 0.0f;
    m_Progress = 0.0f;
}

}  // namespace Kestrel
