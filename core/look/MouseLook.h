// Turns the player's look input into view angles after every frame: the
// pitch turns the look root (which carries the camera), the yaw turns the
// whole player body, and the view direction is published in the hub's
// LookDirection. The weapon recoil adds to the angles and reads how far they
// moved in the last frame. While the view is locked or the player is dead
// the angles keep their values.
#pragma once

#include "core/entity/PlayerComponent.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine {
class Transform;
}

namespace Kestrel {

class MouseLook : public PlayerComponent {
public:
    struct Settings {
        bool Invert = false;
        // Degrees per unit of look input.
        float Sensitivity = 5.0f;
        float AimSensitivity = 2.5f;
        // The smoothed roll is kept for whoever wants it; the view is never rolled.
        float RollAngle = 10.0f;
        float RollSpeed = 3.0f;
        // Pitch limits in degrees: x lowest, y highest (positive looks down).
        engine::Vector2 DefaultLookLimits{-60.0f, 90.0f};
    };

    MouseLook() = default;
    explicit MouseLook(Settings settings) : m_Settings(settings) {}

    // Wire both before the component starts.
    void SetLookRoot(engine::Handle<engine::Transform> lookRoot) { m_LookRoot = std::move(lookRoot); }
    void SetPlayerRoot(engine::Handle<engine::Transform> playerRoot) { m_PlayerRoot = std::move(playerRoot); }

    Settings& Tuning() { return m_Settings; }
    const Settings& Tuning() const { return m_Settings; }

    // Degrees: x pitch, y yaw. Taken from the scene pose at start.
    engine::Vector2 LookAngles;
    // How much LookAngles changed in the last after-frame step.
    engine::Vector2 LastMovement;

    void AddLookAngles(float pitch, float yaw) { LookAngles += engine::Vector2(pitch, yaw); }
    // Toward the horizontal look input × RollAngle; not applied to any rotation.
    float Roll() const { return m_Roll; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void LookAround();
    void UpdateRoll(float horizontalInput);

    Settings m_Settings;
    engine::Handle<engine::Transform> m_LookRoot;
    engine::Handle<engine::Transform> m_PlayerRoot;
    float m_Roll = 0.0f;
};

}  // namespace Kestrel
