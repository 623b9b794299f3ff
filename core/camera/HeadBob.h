// The first-person camera's head bob: a wave chosen by the movement style
// (run, aim, crouch, walk) and driven by the steps (or, while aiming, by its
// own clock), faded in while the player moves. A change of style keeps what
// was visible as a base layer that fades out while the new wave fades in.
// A kick silences it for a while. The camera adds the forces it gives to
// its head-bob springs.
#pragma once

#include <optional>

#include "core/camera/CameraHeadBob.h"
#include "engine/math/Vector.h"

namespace Kestrel {

class Player;

// The camera's own styles; a style left empty is no head bob: the bob fades
// out while it would apply.
struct HeadBobStyles {
    std::optional<CameraHeadBob> WalkHeadbob = CameraHeadBob{};
    std::optional<CameraHeadBob> CrouchHeadbob = CameraHeadBob{};
    std::optional<CameraHeadBob> RunHeadbob = CameraHeadBob{};
};

class HeadBob {
public:
    struct Forces {
        engine::Vector3 Position;
        engine::Vector3 Rotation;
    };

    // Head bob while aiming; the equipment manager sets it from the wielded item.
    const std::optional<CameraHeadBob>& AimHeadbob() const { return m_AimHeadbob; }
    void SetAimHeadbob(std::optional<CameraHeadBob> headbob);

    // One fixed step of `deltaTime` at game time `now`.
    Forces Update(const Player& player, const HeadBobStyles& styles, float deltaTime, float now);
    // Silent (weight 0) until game time `until`.
    void PauseUntil(float until);
    void OnAimStart() { m_Phase = 0.0f; }
    void OnMoveCycleEnded() { m_StepSide = !m_StepSide; }
    void OnMoveCycleChanged(float cycle, float previousCycle);

    float Weight() const { return m_Weight; }
    float BaseWeight() const { return m_BaseWeight; }
    float Phase() const { return m_Phase; }
    float PausedUntil() const { return m_PausedUntil; }

private:
    // Which head bob applies; the aim head bob is told apart by the number of
    // times it was set, since the equipment replaces it per item.
    enum class Kind { None, Run, Aim, Crouch, Walk };
    struct Choice {
        Kind Which = Kind::None;
        int AimGeneration = 0;
        bool operator==(const Choice&) const = default;
    };

    Choice Choose(const Player& player) const;
    const CameraHeadBob* Resolve(Choice choice, const HeadBobStyles& styles) const;
    void Rebase();

    std::optional<CameraHeadBob> m_AimHeadbob;
    int m_AimGeneration = 0;
    Choice m_Current;
    float m_Phase = 0.0f;
    engine::Vector3 m_BasePosition;
    engine::Vector3 m_BaseRotation;
    engine::Vector3 m_Position;
    engine::Vector3 m_Rotation;
    float m_BaseWeight = 0.0f;
    float m_Weight = 0.0f;
    float m_PausedUntil = 0.0f;
    bool m_StepSide = false;
};

}  // namespace Kestrel
