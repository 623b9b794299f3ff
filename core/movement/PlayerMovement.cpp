/*
 * Runs the body in a fixed order each frame: move with the velocity worked out last frame, handle
 * a landing, then work out the velocity for the next frame and publish the results.
 * m_LocalVelocity is the state that links these steps, and the jump tryer and the death listener
 * write it as well. Contacts reported by the controller supply the ground normal that slope speed
 * and sliding use. Awake must succeed before Start subscribes, and m_Subscribed stays empty until
 * then, which keeps Update idle.
 */
#include "core/movement/PlayerMovement.h"

#include <algorithm>
#include <cmath>

#include "core/entity/Player.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/ControllerColliderHit.h"
#include "engine/physics/RaycastHit.h"
#include "engine/time/Time.h"

namespace Kestrel {
namespace {

// The ground snap at creation: from a metre above the feet, at most this far down.
constexpr float kSnapRayLength = 3.0f;
// The snap leaves the body a skin width above the ground, where the controller keeps it.
constexpr float kSnapLift = engine::CharacterController::DefaultSkinWidth;
// How fast the current step length eases toward the state's, metres per second.
constexpr float kStepLengthEaseRate = 0.6f;
// Per second: the decay of the slide velocity once the body stops sliding.
constexpr float kSlideDecayRate = 10.0f;
// Squared target speed that separates walking from standing.
constexpr float kWalkThreshold = 0.05f;
// Stamina needed to start a run.
constexpr float kMinRunStamina = 15.0f;
// A contact counts as ground only when its normal points up by more than this:
// on a capsule that is a contact under the lower hemisphere. Walls (and their
// numerical noise) and ceilings are left out.
constexpr float kGroundNormalMinUp = 0.01f;

bool IsFinite(engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

// The standing height has to be read before a crouch can change it, since CanStopCrouch restores
// this value. m_Ready stays false after a failed check, so Start then installs nothing.
void PlayerMovement::Awake() {
    if (!Validate()) return;
    m_DefaultHeight = m_Controller->Height();
    SnapToGround();
    m_Ready = true;
}

bool PlayerMovement::Validate() {
    if (!m_Controller) {
        m_Controller = engine::Handle<engine::CharacterController>(GetComponent<engine::CharacterController>());
    }
    if (!m_Controller) {
        engine::Log::Error("Player movement on '{}' has no character controller; disabled", GetGameObject().Name());
        SetEnabled(false);
        return false;
    }
    // The slope speed curve is read at slope / limit.
    if (m_Controller->SlopeLimit() <= 0.0f) {
        engine::Log::Error("Player movement on '{}': the controller's slope limit must be above 0 (it is {}); disabled",
                           GetGameObject().Name(), m_Controller->SlopeLimit());
        SetEnabled(false);
        return false;
    }
    return true;
}

void PlayerMovement::SnapToGround() {
    engine::Transform& body = m_Controller->GetTransform();
    // The ray starts one unit above the body's origin, so a length of 3 reaches 2 below it.
    // Without a hit the body stays where it was placed.
    const engine::Vector3 down = -body.Up();
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(body.Position() + body.Up(), down, hit, kSnapRayLength, engine::Physics::AllLayers,
                                 engine::QueryTriggerInteraction::Ignore)) {
        body.SetPosition(hit.point + engine::Vector3::Up() * kSnapLift);
    }
}

void PlayerMovement::Start() {
    if (!m_Ready) return;
    Kestrel::Player* player = PlayerOrDisable("Player movement");
    if (player == nullptr) {
        return;
    }
    player->IsGrounded.AddChangeListener(Callback<bool>::Bind(this, &PlayerMovement::OnGroundedChanged));
    player->Run.SetStartTryer(TryerDelegate::Bind(this, &PlayerMovement::CanStartRun));
    player->Jump.SetStartTryer(TryerDelegate::Bind(this, &PlayerMovement::CanJump));
    player->Crouch.SetStartTryer(TryerDelegate::Bind(this, &PlayerMovement::CanStartCrouch));
    player->Crouch.SetStopTryer(TryerDelegate::Bind(this, &PlayerMovement::CanStopCrouch));
    player->Death.AddListener(Callback<>::Bind(this, &PlayerMovement::OnDeath));
    // Set last: the other methods reach the player through this handle, and OnDestroy removes
    // listeners only when it is set.
    m_Subscribed = engine::Handle<Kestrel::Player>(player);
}

void PlayerMovement::OnDestroy() {
    // The tryers need no removal: a tryer bound to a destroyed component refuses.
    if (Kestrel::Player* player = m_Subscribed.Get()) {
        player->IsGrounded.RemoveChangeListener(Callback<bool>::Bind(this, &PlayerMovement::OnGroundedChanged));
        player->Death.RemoveListener(Callback<>::Bind(this, &PlayerMovement::OnDeath));
    }
    m_Subscribed.Reset();
}

void PlayerMovement::Update() {
    Kestrel::Player* player = m_Subscribed.Get();
    engine::CharacterController* controller = m_Controller.Get();
    if (player == nullptr || controller == nullptr) return;
    const float dt = engine::Time::DeltaTime();

    // Read before Move, because the move changes the controller's grounded state. ComputeMotion
    // needs the state the body had when the frame began.
    const bool wasGrounded = controller->IsGrounded();
    m_CollisionFlags = controller->Move(ComputeMotion(wasGrounded));
    // m_PreviouslyGrounded still holds the result of the last Update here. It starts false, so the
    // first contact below also counts as a landing.
    if (engine::HasFlags(m_CollisionFlags, engine::CollisionFlags::Below) && !m_PreviouslyGrounded) {
        HandleLanding(*player);
    }

    const engine::Vector3 desired = GetDesiredVelocity(player->MoveInput.Get());
    if (!controller->IsGrounded()) {
        UpdateAirborneMovement(dt, desired, m_LocalVelocity);
    } else if (!player->Jump.Active()) {
        // Grounded with Jump active is the take-off frame: the jump velocity stands.
        UpdateGroundedMovement(dt, desired, m_LocalVelocity);
    }

    const bool grounded = controller->IsGrounded();
    player->IsGrounded.Set(grounded);
    player->Velocity.Set(GetVelocity());
    // Written at the end because both the landing check and UpdateAirborneMovement compare against
    // the previous frame.
    m_PreviouslyGrounded = grounded;
}

// In the air the full local velocity is turned into world space. On the ground only x and z are
// turned, then the world y is overwritten: with the jump speed while Jump is active, otherwise
// with the fixed downward push, which would cancel a take-off.
engine::Vector3 PlayerMovement::ComputeMotion(bool wasGrounded) const {
    const float dt = engine::Time::DeltaTime();
    const engine::Transform& body = m_Controller->GetTransform();
    if (!wasGrounded) return body.TransformDirection(m_LocalVelocity * dt);

    const Kestrel::Player* player = m_Subscribed.Get();
    const bool jumping = player != nullptr && player->Jump.Active();
    engine::Vector3 motion = body.TransformDirection({m_LocalVelocity.x * dt, 0.0f, m_LocalVelocity.z * dt});
    motion.y = jumping ? m_LocalVelocity.y * dt : -m_Settings.Ground.AntiBumpFactor;
    return motion;
}

// The order matters: the jump state is read before it is stopped, and the impact is sent before
// the velocity is cut. Landing from a jump at (0, -6, 2.5), length 6.5, sends 6 and leaves about
// (0, -0.92, 0.38).
void PlayerMovement::HandleLanding(Kestrel::Player& player) {
    const bool wasJumping = player.Jump.Active();
    if (wasJumping) player.Jump.ForceStop();
    player.FallImpact.Send(std::abs(m_LocalVelocity.y));
    m_LastLandTime = engine::Time::Now();
    // Only jumps are reined in: a plain fall keeps its speed on touch-down.
    if (wasJumping && m_LocalVelocity.Magnitude() > 1.0f) m_LocalVelocity = m_LocalVelocity.Normalized();
}

// Returns the wanted velocity in the body's frame, without slope or smoothing. Input longer than 1
// is shortened so that diagonals are no faster: (1, 1) becomes about (0.71, 0.71). Backward input
// picks BackSpeed even when it is also sideways. Crouching forward at 2.5 with the 0.7 factor
// gives 1.75, before MovementSpeedFactor.
engine::Vector3 PlayerMovement::GetDesiredVelocity(engine::Vector2 input) const {
    const Kestrel::Player* player = m_Subscribed.Get();
    if (player == nullptr) return engine::Vector3::Zero();
    if (input.SqrMagnitude() > 1.0f) input = input.Normalized();
    if (input == engine::Vector2::Zero()) return engine::Vector3::Zero();

    const GroundSettings& ground = m_Settings.Ground;
    float speed = ground.ForwardSpeed;
    if (input.y < 0.0f) {
        speed = ground.BackSpeed;
    } else if (input.x != 0.0f) {
        speed = ground.SideSpeed;
    }
    if (player->Run.Active() && (speed == ground.ForwardSpeed || speed == ground.SideSpeed)) {
        speed = m_Settings.Running.RunSpeed;
    }
    if (player->Crouch.Active()) speed *= m_Settings.Crouching.CrouchSpeedMult;
    speed *= player->MovementSpeedFactor.Get();
    return engine::Vector3(input.x, 0.0f, input.y) * speed;
}

void PlayerMovement::UpdateGroundedMovement(float dt, engine::Vector3 desired, engine::Vector3& velocity) {
    Kestrel::Player* player = m_Subscribed.Get();
    if (player == nullptr) return;
    const GroundSettings& ground = m_Settings.Ground;

    const bool noGround = m_GroundNormal == engine::Vector3::Zero();
    const float slope = noGround ? 0.0f : engine::Vector3::Angle(engine::Vector3::Up(), m_GroundNormal);
    // Checked above 0 at set-up; kept safe should the scene lower it later.
    const float slopeLimit = m_Controller->SlopeLimit();
    // The curve is read at a fraction of the limit: a slope of 22.5 degrees with a limit of 45
    // reads it at 0.5.
    const float slopeFactor = ground.SlopeSpeedMult.Evaluate(slopeLimit > 0.0f ? slope / slopeLimit : 0.0f);
    const engine::Vector3 target = desired * slopeFactor;

    const float rate = target == engine::Vector3::Zero() ? ground.Damping : ground.Acceleration;
    // At a rate of 5 and a frame of 0.02 seconds, t is 0.1, so a start from rest toward 2.5 gains
    // 0.25. The clamp keeps a long frame from overshooting the target. The target's y is 0, so
    // leftover vertical speed fades here too.
    const float t = std::clamp(rate * dt, 0.0f, 1.0f);
    velocity = velocity + (target - velocity) * t;

    UpdateWalkAndRun(*player, target.SqrMagnitude());
    if (m_Settings.Sliding.EnableSliding) UpdateSlide(dt, slope, velocity);
    UpdateStepCycle(*player, dt, velocity);
}

void PlayerMovement::UpdateWalkAndRun(Kestrel::Player& player, float targetSqrLength) {
    if (targetSqrLength > kWalkThreshold && !player.Walk.Active() && !player.Run.Active() && !player.Crouch.Active()) {
        player.Walk.ForceStart();
    } else if (player.Walk.Active() &&
               (targetSqrLength < kWalkThreshold || player.Run.Active() || player.Crouch.Active())) {
        player.Walk.ForceStop();
    }
    if (player.Run.Active() &&
        (targetSqrLength == 0.0f || player.MoveInput.Get().y < 0.0f || player.Stamina.Is(0.0f))) {
        player.Run.ForceStop();
    }
}

void PlayerMovement::UpdateSlide(float dt, float slope, engine::Vector3& velocity) {
    const Kestrel::Player* player = m_Subscribed.Get();
    const bool noInput = player != nullptr && player->MoveInput.Get() == engine::Vector2::Zero();
    if (slope > m_Settings.Sliding.SlideTreeshold && noInput) {
        // Normal plus down points downhill: on a 40 degree slope facing x it is about (0.64,
        // -0.23, 0). The sum builds up over frames, so the body gathers speed while it slides.
        m_SlideVelocity += (m_GroundNormal + engine::Vector3::Down()) * m_Settings.Sliding.SlideSpeed * dt;
    } else {
        // Any move input or a gentler slope lets the slide fade; a frame of 0.02 seconds keeps 80
        // percent of it.
        m_SlideVelocity = engine::Vector3::Lerp(m_SlideVelocity, engine::Vector3::Zero(),
                                                std::clamp(dt * kSlideDecayRate, 0.0f, 1.0f));
    }
    // The slide is kept in world space so that turning the body does not turn it; the velocity it
    // joins is in the body's frame.
    velocity += m_Controller->GetTransform().InverseTransformDirection(m_SlideVelocity);
}

// Must run after the slide is added, so sliding counts as distance walked. At most one step ends
// per frame, and the excess carries over: 1.25 metres at a step length of 1.2 sends MoveCycleEnded
// and leaves 0.05.
void PlayerMovement::UpdateStepCycle(Kestrel::Player& player, float dt, engine::Vector3 velocity) {
    m_StepDistance += velocity.Magnitude() * dt;
    float goal = m_Settings.Ground.StepLength;
    if (player.Crouch.Active()) {
        goal = m_Settings.Crouching.CrouchStepLength;
    } else if (player.Run.Active()) {
        goal = m_Settings.Running.RunStepLength;
    }
    m_CurrentStepLength = engine::Mathf::MoveTowards(m_CurrentStepLength, goal, kStepLengthEaseRate * dt);
    if (m_StepDistance > m_CurrentStepLength) {
        m_StepDistance -= m_CurrentStepLength;
        player.MoveCycleEnded.Send();
    }
    // The step length starts at 0 and only grows with time: a first frame of
    // no time must not divide by it.
    player.MoveCycle.Set(m_CurrentStepLength > 0.0f ? m_StepDistance / m_CurrentStepLength : 0.0f);
}

// Input adds speed here instead of blending toward a target, and nothing damps it. With the
// defaults a wanted 2.5 adds 2.5 × 5 × 0.15, about 1.9 metres per second for each second in the
// air.
void PlayerMovement::UpdateAirborneMovement(float dt, engine::Vector3 desired, engine::Vector3& velocity) const {
    const Kestrel::Player* player = m_Subscribed.Get();
    const bool jumping = player != nullptr && player->Jump.Active();
    // Walked off an edge: the fall starts from rest, not from the anti-bump push.
    if (m_PreviouslyGrounded && !jumping) velocity.y = 0.0f;
    velocity += desired * m_Settings.Ground.Acceleration * m_Settings.Ground.AirborneControl * dt;
    velocity.y -= m_Settings.Ground.Gravity * dt;
}

bool PlayerMovement::CheckObstacle(bool upward, float distance) const {
    const engine::CharacterController& controller = *m_Controller;
    const engine::Vector3 feet = controller.GetTransform().Position();
    engine::RaycastHit hit;
    if (upward) {
        // The sphere starts centred at the top of the current height. CanStopCrouch calls this
        // while the controller is still low, so the cast covers the space the body would rise
        // into.
        return engine::Physics::SphereCast(feet + engine::Vector3::Up() * controller.Height(), controller.Radius(),
                                           engine::Vector3::Up(), hit, distance, m_Settings.Crouching.ObstacleCheckMask,
                                           engine::QueryTriggerInteraction::Ignore);
    }
    return engine::Physics::SphereCast(feet, controller.Radius(), engine::Vector3::Down(), hit, distance,
                                       m_Settings.Crouching.ObstacleCheckMask, engine::QueryTriggerInteraction::Ignore);
}

void PlayerMovement::SetHeight(float height) {
    m_Controller->SetHeight(height);
    // The centre sits at half the height, which keeps the feet at the body's origin: height 1 puts
    // it at 0.5.
    m_Controller->SetCenter(engine::Vector3::Up() * (height * 0.5f));
}

// A velocity with a NaN or infinite part is published as zero, so readers of the player's Velocity
// do not receive it.
engine::Vector3 PlayerMovement::GetVelocity() const {
    const engine::Vector3 velocity = m_Controller->Velocity();
    return IsFinite(velocity) ? velocity : engine::Vector3::Zero();
}

bool PlayerMovement::CanStartRun() {
    const Kestrel::Player* player = m_Subscribed.Get();
    if (player == nullptr || !m_Settings.Running.EnableRunning || player->Stamina.Get() < kMinRunStamina) return false;
    return player->MoveInput.Get().y >= 0.0f && player->IsGrounded.Get() && !player->Crouch.Active() &&
           !player->Aim.Active();
}

// As a tryer this does more than answer: on success it has already set the take-off speed, which
// ComputeMotion uses once Jump is active.
bool PlayerMovement::CanJump() {
    Kestrel::Player* player = m_Subscribed.Get();
    if (player == nullptr || !m_Controller) return false;
    if (player->Crouch.Active()) {
        // The press stands the body up (when it may); the jump needs a press of its own.
        player->Crouch.TryStop();
        return false;
    }
    const JumpSettings& jumping = m_Settings.Jumping;
    if (!jumping.EnableJumping || !m_Controller->IsGrounded() ||
        engine::Time::Now() <= m_LastLandTime + jumping.JumpTimer) {
        return false;
    }
    // The speed that gravity uses up exactly at the apex: gravity 20 and height 1 give the root of
    // 40, about 6.3 metres per second.
    m_LocalVelocity.y = std::sqrt(2.0f * m_Settings.Ground.Gravity * jumping.JumpHeight);
    return true;
}

bool PlayerMovement::CanStartCrouch() {
    const Kestrel::Player* player = m_Subscribed.Get();
    if (player == nullptr || !m_Controller || !m_Settings.Crouching.EnableCrouching) return false;
    const float now = engine::Time::Now();
    if (m_NextCrouchChangeTime != 0.0f && now <= m_NextCrouchChangeTime) return false;
    if (!player->IsGrounded.Get() || player->Run.Active()) return false;
    // The body shrinks inside the tryer, so every refusal has to come before this line. A crouch
    // at 10.0 seconds with the default duration blocks the next change through 10.3.
    SetHeight(m_Settings.Crouching.CrouchHeight);
    m_NextCrouchChangeTime = now + m_Settings.Crouching.CrouchDuration;
    return true;
}

bool PlayerMovement::CanStopCrouch() {
    if (!m_Controller) return false;
    const float now = engine::Time::Now();
    // Tested before the height changes, as a refusal must leave the body low.
    if (CheckObstacle(true, m_Settings.Crouching.CrouchHeight) || now <= m_NextCrouchChangeTime) return false;
    SetHeight(m_DefaultHeight);
    m_NextCrouchChangeTime = now;
    return true;
}

void PlayerMovement::OnGroundedChanged(bool grounded) {
    // Walk and Run are otherwise updated only on the ground, so they are stopped here when the
    // body leaves it.
    if (grounded) return;
    if (Kestrel::Player* player = m_Subscribed.Get()) {
        player->Walk.ForceStop();
        player->Run.ForceStop();
    }
}

// Update keeps running after death, so a body in the air still falls, starting from rest.
void PlayerMovement::OnDeath() { m_LocalVelocity = engine::Vector3::Zero(); }

void PlayerMovement::OnControllerColliderHit(const engine::ControllerColliderHit& hit) {
    // Other contacts leave the stored normal alone, so it keeps the last ground touched even in
    // the air. The 0.01 limit admits slopes up to about 89.4 degrees.
    if (hit.normal.y > kGroundNormalMinUp) m_GroundNormal = hit.normal;
}

}  // namespace Kestrel
