#include "core/camera/HeadBob.h"

#include <algorithm>
#include <cmath>

#include "core/entity/Player.h"
#include "engine/math/Mathf.h"

namespace Kestrel {
namespace {

// Below this squared length a move input counts as none.
constexpr float kNoMoveInputSqrLength = 1e-10f;
// The run bob needs the body to move at about 0.45 m/s.
constexpr float kRunBobSqrSpeed = 0.2f;
// The base layer fades toward zero by this fraction per second.
constexpr float kBobBaseFadeRate = 0.02f;
// The bob amplitudes are tuned in these units.
constexpr float kBobPositionUnit = 0.00001f;
constexpr float kBobRotationUnit = 0.001f;

float Decrease(float value, float amount) { return std::max(0.0f, value - amount); }
float Increase(float value, float amount) { return std::min(1.0f, value + amount); }

}  // namespace

void HeadBob::SetAimHeadbob(std::optional<CameraHeadBob> headbob) {
    m_AimHeadbob = std::move(headbob);
    ++m_AimGeneration;
}

void HeadBob::PauseUntil(float until) {
    m_Weight = 0.0f;
    m_PausedUntil = until;
}

void HeadBob::OnMoveCycleChanged(float cycle, float previousCycle) {
    if (cycle == 0.0f) {
        m_StepSide = false;
    } else if (previousCycle == 0.0f) {
        // The player started moving.
        Rebase();
    }
}

HeadBob::Choice HeadBob::Choose(const Player& player) const {
    if (player.Run.Active() && player.Velocity.Get().SqrMagnitude() > kRunBobSqrSpeed) return {Kind::Run, 0};
    if (player.Aim.Active()) return {Kind::Aim, m_AimGeneration};
    if (player.Crouch.Active()) return {Kind::Crouch, 0};
    if (player.Walk.Active()) return {Kind::Walk, 0};
    return {};
}

const CameraHeadBob* HeadBob::Resolve(Choice choice, const HeadBobStyles& styles) const {
    const std::optional<CameraHeadBob>* chosen = nullptr;
    switch (choice.Which) {
        case Kind::None: return nullptr;
        case Kind::Run: chosen = &styles.RunHeadbob; break;
        case Kind::Aim: chosen = &m_AimHeadbob; break;
        case Kind::Crouch: chosen = &styles.CrouchHeadbob; break;
        case Kind::Walk: chosen = &styles.WalkHeadbob; break;
    }
    return chosen->has_value() ? &**chosen : nullptr;
}

void HeadBob::Rebase() {
    // What was visible stays visible and then fades, while the new bob fades in.
    m_BasePosition = m_BasePosition * m_BaseWeight + m_Position * m_Weight;
    m_BaseRotation = m_BaseRotation * m_BaseWeight + m_Rotation * m_Weight;
    m_BaseWeight = 1.0f;
    m_Weight = 0.0f;
}

HeadBob::Forces HeadBob::Update(const Player& player, const HeadBobStyles& styles, float deltaTime, float now) {
    const Choice previous = m_Current;
    const Choice chosen = Choose(player);
    // Only standing out of every movement style fades the current layer here;
    // a style whose head bob is empty leaves the weight alone.
    if (chosen.Which == Kind::None) m_Weight = Decrease(m_Weight, deltaTime);
    const CameraHeadBob* headbob = Resolve(chosen, styles);
    m_Current = headbob != nullptr ? chosen : Choice{};
    if (previous.Which != Kind::None && previous != m_Current) Rebase();

    const bool aiming = player.Aim.Active();
    if (headbob != nullptr && (player.MoveInput.Get().SqrMagnitude() >= kNoMoveInputSqrLength || aiming)) {
        m_Weight = Increase(m_Weight, deltaTime);
    }
    m_BaseWeight = Decrease(m_BaseWeight, deltaTime);
    const float baseFade = engine::Mathf::Clamp01(deltaTime * kBobBaseFadeRate);
    m_BasePosition = engine::Vector3::LerpUnclamped(m_BasePosition, engine::Vector3::Zero(), baseFade);
    m_BaseRotation = engine::Vector3::LerpUnclamped(m_BaseRotation, engine::Vector3::Zero(), baseFade);

    if (aiming && m_AimHeadbob) {
        m_Phase += m_AimHeadbob->HeadBobSpeed * deltaTime;
    } else {
        // Each step advances the phase by half a wave.
        m_Phase = player.MoveCycle.Get() * engine::Mathf::Pi + (m_StepSide ? engine::Mathf::Pi : 0.0f);
    }
    if (now < m_PausedUntil) m_Weight = 0.0f;

    if (headbob != nullptr) {
        const float phase = m_Phase;
        const engine::Vector3 p = headbob->PosAmplitude * kBobPositionUnit;
        const engine::Vector3 r = headbob->RotationAmplitude * kBobRotationUnit;
        m_Position = {-p.x * std::cos(phase), p.y * std::cos(2.0f * phase), p.z * std::cos(phase)};
        m_Rotation = {r.x * std::cos(2.0f * phase), r.y * std::cos(phase), r.z * std::cos(phase)};
    } else {
        const float fade = engine::Mathf::Clamp01(deltaTime);
        m_Position = engine::Vector3::LerpUnclamped(m_Position, engine::Vector3::Zero(), fade);
        m_Rotation = engine::Vector3::LerpUnclamped(m_Rotation, engine::Vector3::Zero(), fade);
    }
    return {m_BasePosition * m_BaseWeight + m_Position * m_Weight, m_BaseRotation * m_BaseWeight + m_Rotation * m_Weight};
}

}  // namespace Kestrel
