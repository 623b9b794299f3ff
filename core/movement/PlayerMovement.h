// Moves the player's body through its character controller: ground movement
// with acceleration and damping, running, crouching with a lower body,
// jumping, falling under gravity, sliding down steep slopes, and the step
// cycle that drives footsteps and bob. It owns the tryers of Run, Jump and
// Crouch (the one of Run is replaced by the vitals in the player's rig),
// drives Walk, and publishes IsGrounded, Velocity, MoveCycle, MoveCycleEnded
// and FallImpact.
//
// Its only steering input is the player's MoveInput. No control drives that
// in this game, so in play the body stands, falls, jumps, crouches, slides and
// lands; the ground rules still hold for any move input.
#pragma once

#include <utility>

#include "core/entity/PlayerComponent.h"
#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/physics/CollisionFlags.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

namespace engine {
class CharacterController;
}

namespace Kestrel {

class PlayerMovement : public PlayerComponent {
public:
    struct GroundSettings {
        // Per-second blend rate toward a non-zero target velocity; also scales air control.
        float Acceleration = 5.0f;
        // Per-second blend rate toward a zero target velocity.
        float Damping = 8.0f;
        // Fraction of the acceleration available in the air.
        float AirborneControl = 0.15f;
        // Metres per step while walking.
        float StepLength = 1.2f;
        // Metres per second.
        float ForwardSpeed = 2.5f;
        float BackSpeed = 2.5f;
        float SideSpeed = 2.5f;
        // Speed factor by the slope angle over the controller's slope limit.
        engine::AnimationCurve SlopeSpeedMult{{0.0f, 1.0f}, {1.0f, 1.0f}};
        // Metres pushed down every grounded frame (not per second): keeps the
        // body on the ground over bumps and down slopes.
        float AntiBumpFactor = 1.0f;
        // Metres per second squared.
        float Gravity = 20.0f;
    };

    struct RunSettings {
        bool EnableRunning = true;
        float RunSpeed = 4.5f;
        float RunStepLength = 1.9f;
    };

    struct JumpSettings {
        bool EnableJumping = true;
        // Apex height in metres.
        float JumpHeight = 1.0f;
        // Seconds after a landing during which a jump is refused.
        float JumpTimer = 0.3f;
    };

    struct CrouchSettings {
        // The scene turns it on.
        bool EnableCrouching = false;
        float CrouchSpeedMult = 0.7f;
        float CrouchStepLength = 0.8f;
        // Controller height while crouched; also how far above the head the stand-up check looks.
        float CrouchHeight = 1.0f;
        // Seconds after crouching during which neither a new crouch nor standing up is allowed.
        float CrouchDuration = 0.3f;
        // Layers that can keep the body from standing up.
        engine::LayerMask ObstacleCheckMask{engine::Physics::AllLayers};
    };

    struct SlideSettings {
        // The scene turns it on.
        bool EnableSliding = false;
        // Degrees of slope above which the body slides.
        float SlideTreeshold = 32.0f;
        float SlideSpeed = 15.0f;
    };

    struct Settings {
        GroundSettings Ground;
        RunSettings Running;
        JumpSettings Jumping;
        CrouchSettings Crouching;
        SlideSettings Sliding;
    };

    PlayerMovement() = default;
    explicit PlayerMovement(Settings settings) : m_Settings(std::move(settings)) {}

    Settings& Tuning() { return m_Settings; }
    const Settings& Tuning() const { return m_Settings; }

    // The body to move, on the component's own object (its contacts, which
    // give the ground normal, reach only that object's components). Set it
    // before the component is created; when it is none then, the controller
    // on the object is taken.
    void SetController(engine::Handle<engine::CharacterController> controller) { m_Controller = std::move(controller); }
    engine::CharacterController* Controller() const { return m_Controller.Get(); }

    // Normal of the last ground (a contact below the body) the controller touched.
    engine::Vector3 GroundNormal() const { return m_GroundNormal; }
    // The controller's height at creation: the standing height.
    float DefaultHeight() const { return m_DefaultHeight; }
    // Metres per second in the body's frame (x right, y up, z forward).
    engine::Vector3 LocalVelocity() const { return m_LocalVelocity; }
    engine::CollisionFlags LastCollisionFlags() const { return m_CollisionFlags; }
    float LastLandTime() const { return m_LastLandTime; }

protected:
    // Takes the standing height and snaps the body onto the ground below.
    void Awake() override;
    // Installs the tryers and listeners on the player.
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnControllerColliderHit(const engine::ControllerColliderHit& hit) override;

private:
    bool Validate();
    void SnapToGround();
    engine::Vector3 ComputeMotion(bool wasGrounded) const;
    void HandleLanding(Kestrel::Player& player);

    engine::Vector3 GetDesiredVelocity(engine::Vector2 input) const;
    void UpdateGroundedMovement(float dt, engine::Vector3 desired, engine::Vector3& velocity);
    void UpdateAirborneMovement(float dt, engine::Vector3 desired, engine::Vector3& velocity) const;
    void UpdateWalkAndRun(Kestrel::Player& player, float targetSqrLength);
    void UpdateSlide(float dt, float slope, engine::Vector3& velocity);
    void UpdateStepCycle(Kestrel::Player& player, float dt, engine::Vector3 velocity);
    bool CheckObstacle(bool upward, float distance) const;
    void SetHeight(float height);
    engine::Vector3 GetVelocity() const;

    bool CanStartRun();
    bool CanJump();
    bool CanStartCrouch();
    bool CanStopCrouch();
    void OnGroundedChanged(bool grounded);
    void OnDeath();

    Settings m_Settings;
    engine::Handle<engine::CharacterController> m_Controller;

    engine::Vector3 m_GroundNormal;
    float m_DefaultHeight = 0.0f;
    engine::Vector3 m_LocalVelocity;
    // World space.
    engine::Vector3 m_SlideVelocity;
    engine::CollisionFlags m_CollisionFlags = engine::CollisionFlags::None;
    bool m_PreviouslyGrounded = false;
    // Game-clock seconds.
    float m_LastLandTime = 0.0f;
    // Game-clock seconds before which crouching cannot change; 0 = never set.
    float m_NextCrouchChangeTime = 0.0f;
    float m_StepDistance = 0.0f;
    float m_CurrentStepLength = 0.0f;
    bool m_Ready = false;
    engine::Handle<Kestrel::Player> m_Subscribed;
};

}  // namespace Kestrel
