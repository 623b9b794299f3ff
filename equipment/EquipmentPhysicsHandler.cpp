/*
 * Moves the held item by pushing two springs, one for position and one for rotation, that drive a
 * pivot transform. Each item selection loads that model's EquipmentPhysics settings, rebuilds the
 * hierarchy around its pivot point and makes new springs. FixedUpdate then picks a motion state
 * from the player's activities, gathers the offset, bob, sway and noise forces and steps the
 * springs, while Update writes the result to the pivot every frame. Jumps, landings and steps add
 * their kicks from player events. The current state is a pointer into the loaded settings, so
 * ResetSprings has to clear it whenever the settings change.
 */
#include "equipment/EquipmentPhysicsHandler.h"

#include <algorithm>
#include <cmath>

#include "core/utilities/TransformSearch.h"
#include "core/entity/Player.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "equipment/EquipmentHandler.h"
#include "equipment/EquipmentPhysics.h"

namespace Kestrel {
namespace {

using engine::Vector3;
constexpr float Pi = 3.1415927f;

bool NonZero(Vector3 v) { return v.x != 0.0f || v.y != 0.0f || v.z != 0.0f; }

}  // namespace

// Builds the chain handler, motion root, pivot, item container. The player listeners are attached
// before the searches, so a rig with a missing transform still receives events; the callbacks
// therefore check for the springs or the settings before using them.
void EquipmentPhysicsHandler::Awake() {
    if (Kestrel::Player* player = Player()) {
        player->FallImpact.AddListener(Callback<float>::Bind(this, &EquipmentPhysicsHandler::OnFallImpact));
        player->MoveCycleEnded.AddListener(Callback<>::Bind(this, &EquipmentPhysicsHandler::OnMoveCycleEnded));
        player->Death.AddListener(Callback<>::Bind(this, &EquipmentPhysicsHandler::ResetSprings));
        player->Jump.AddStartListener(Callback<>::Bind(this, &EquipmentPhysicsHandler::OnJump));
        m_Listening = true;
    }
    engine::Transform& self = GetTransform();
    engine::Transform* pivot = TransformSearch::FindDirectChildrenFirst(self, PivotName);
    if (pivot == nullptr) {
        engine::Log::Error(fmt::runtime(NoPivotError), GetGameObject().Name(), PivotName);
        SetEnabled(false);
        return;
    }
    engine::Transform* container = TransformSearch::FindDirectChildrenFirst(self, ItemContainerName);
    if (container == nullptr) {
        engine::Log::Error(fmt::runtime(NoContainerError), GetGameObject().Name(), ItemContainerName);
        SetEnabled(false);
        return;
    }
    m_Pivot = engine::Handle<engine::Transform>(pivot);
    m_ItemContainer = engine::Handle<engine::Transform>(container);
    m_ContainerStartPosition = container->LocalPosition();
    pivot->SetLocalRotation(engine::Quaternion::Identity());
    engine::GameObject& root = engine::GameObject::Create(MotionRootName, &self);
    root.SetLayer(GetGameObject().Layer());
    // The root takes over the pivot's world pose before the pivot moves under it, so the pivot's
    // local pose becomes zero. That is the rest pose the springs work around, and the root stays
    // free to carry the base offsets.
    root.GetTransform().SetPosition(pivot->Position());
    root.GetTransform().SetRotation(pivot->Rotation());
    m_MotionRoot = engine::Handle<engine::Transform>(&root.GetTransform());
    pivot->SetParent(&root.GetTransform(), true);
    container->SetParent(pivot, true);
    MakeSprings(pivot->LocalPosition(), pivot->LocalEulerAngles());
}

// Makes both springs together, which is why testing one of them elsewhere is enough. New springs
// have no motion state's stiffness yet; SetMotionState supplies it.
void EquipmentPhysicsHandler::MakeSprings(Vector3 restPosition, Vector3 restRotation) {
    const engine::Handle<engine::Transform> pivot = m_Pivot;
    m_PositionSpring =
        std::make_unique<TransformSpring>(TransformSpring::UpdateMode::OverrideLocalPosition, pivot, restPosition);
    m_RotationSpring =
        std::make_unique<TransformSpring>(TransformSpring::UpdateMode::OverrideLocalRotation, pivot, restRotation);
    m_PositionSpring->SetLerpSpeed(m_GeneralSettings.SpringLerpSpeed);
    m_RotationSpring->SetLerpSpeed(m_GeneralSettings.SpringLerpSpeed);
}

void EquipmentPhysicsHandler::Start() {
    EquipmentHandler* handler = GetComponent<EquipmentHandler>();
    m_Handler = engine::Handle<EquipmentHandler>(handler);
    if (handler == nullptr) return;
    handler->OnSelected.AddListener(Callback<bool>::Bind(this, &EquipmentPhysicsHandler::OnItemSelected));
    handler->UsingItem.AddStopListener(Callback<>::Bind(this, &EquipmentPhysicsHandler::OnUseStop));
    // Runs the selection once by hand, since an item selected before the listener was attached
    // would otherwise be missed.
    OnItemSelected(true);
}

void EquipmentPhysicsHandler::OnDestroy() {
    if (EquipmentHandler* handler = m_Handler.Get()) {
        handler->OnSelected.RemoveListener(Callback<bool>::Bind(this, &EquipmentPhysicsHandler::OnItemSelected));
        handler->UsingItem.RemoveStopListener(Callback<>::Bind(this, &EquipmentPhysicsHandler::OnUseStop));
    }
    if (!m_Listening) return;
    if (Kestrel::Player* player = Player()) {
        player->FallImpact.RemoveListener(Callback<float>::Bind(this, &EquipmentPhysicsHandler::OnFallImpact));
        player->MoveCycleEnded.RemoveListener(Callback<>::Bind(this, &EquipmentPhysicsHandler::OnMoveCycleEnded));
        player->Death.RemoveListener(Callback<>::Bind(this, &EquipmentPhysicsHandler::ResetSprings));
        player->Jump.RemoveStartListener(Callback<>::Bind(this, &EquipmentPhysicsHandler::OnJump));
    }
}

// Compares squared speeds, which spares a square root.
bool EquipmentPhysicsHandler::Moving() const {
    const Kestrel::Player* player = Player();
    return player != nullptr && player->Velocity.Get().SqrMagnitude() > MovingSpeedSqr;
}

// Rebuilds the rig for the model now in hand. Container and pivot are first detached to the
// handler, so that their positions can be set in its space, and are then nested again with their
// world poses kept. With unit scales, a pivot at (-0.006, -0.1715, 0.4) and a container starting
// at zero, the container ends up at (0.006, 0.1715, -0.4) under the pivot: the item stays in place
// but turns about the new point.
void EquipmentPhysicsHandler::OnItemSelected(bool selected) {
    EquipmentHandler* handler = m_Handler.Get();
    engine::Transform* pivot = m_Pivot.Get();
    engine::Transform* container = m_ItemContainer.Get();
    engine::Transform* root = m_MotionRoot.Get();
    if (!selected || handler == nullptr || pivot == nullptr || container == nullptr || root == nullptr) return;
    m_Settings = engine::Handle<EquipmentPhysics>(handler->GetItemTransform().GetGameObject().GetComponent<EquipmentPhysics>());
    // Also clears m_CurrentState. Otherwise it would point into the previous model's settings.
    ResetSprings();
    engine::Transform& self = GetTransform();
    container->SetParent(&self, true);
    pivot->SetParent(&self, true);
    // Without settings the pivot stays on the handler: nothing moves it.
    pivot->SetLocalPosition(m_Settings ? m_Settings->GeneralSettings.PivotPosition : Vector3::Zero());
    pivot->SetLocalRotation(engine::Quaternion::Identity());
    root->SetPosition(pivot->Position());
    root->SetRotation(pivot->Rotation());
    container->SetLocalPosition(m_ContainerStartPosition);
    container->SetLocalRotation(engine::Quaternion::Identity());
    // Recorded before any offset is applied, so ApplyBaseOffsets starts from the same base each
    // time and repeated calls do not add up.
    m_RootBasePosition = root->LocalPosition();
    m_RootBaseRotation = root->LocalRotation();
    pivot->SetParent(root, true);
    container->SetParent(pivot, true);
    MakeSprings(Vector3::Zero(), Vector3::Zero());
    ApplyBaseOffsets();
}

void EquipmentPhysicsHandler::ApplyBaseOffsets() {
    engine::Transform* root = m_MotionRoot.Get();
    if (root == nullptr) return;
    const Vector3 position = m_Settings ? m_Settings->GeneralSettings.BasePosOffset : Vector3::Zero();
    const Vector3 rotation = m_Settings ? m_Settings->GeneralSettings.BaseRotOffset : Vector3::Zero();
    root->SetLocalPosition(m_RootBasePosition + position);
    root->SetLocalRotation(engine::Quaternion::Euler(m_RootBaseRotation.EulerAngles() + rotation));
}

// Returns the rig to rest, on death as well as on a new selection. With no current state, the next
// FixedUpdate enters one afresh, with its enter forces but without exit forces from the old one.
void EquipmentPhysicsHandler::ResetSprings() {
    if (!m_PositionSpring || !m_RotationSpring) return;
    m_PositionSpring->Reset();
    m_RotationSpring->Reset();
    m_PositionForce = Vector3::Zero();
    m_RotationForce = Vector3::Zero();
    if (engine::Transform* pivot = m_Pivot.Get()) {
        pivot->SetLocalPosition(Vector3::Zero());
        pivot->SetLocalRotation(engine::Quaternion::Identity());
    }
    m_CurrentState = nullptr;
}

// Puts the springs back on the motion state's stiffness and damping after a use, whatever they
// were set to in the meantime.
void EquipmentPhysicsHandler::OnUseStop() {
    if (m_CurrentState == nullptr || !m_PositionSpring) return;
    m_PositionSpring->SetStiffnessAndDamping(m_CurrentState->PositionSpring);
    m_RotationSpring->SetStiffnessAndDamping(m_CurrentState->RotationSpring);
}

void EquipmentPhysicsHandler::FixedUpdate() {
    const EquipmentPhysics* settings = m_Settings.Get();
    Kestrel::Player* player = Player();
    if (settings == nullptr || player == nullptr || !m_PositionSpring) return;
    const float step = engine::Time::DeltaTime();
    m_LookInput = player->LookInput.Get() * settings->Input.LookInputMultiplier;
    // Limits the length and keeps the direction: an input of (30, 40) has length 50 and with a
    // maximum of 20 becomes (12, 16).
    if (m_LookInput.Magnitude() > settings->Input.MaxLookInput) {
        m_LookInput = m_LookInput.Normalized() * settings->Input.MaxLookInput;
    }
    m_PositionForce = Vector3::Zero();
    m_RotationForce = Vector3::Zero();
    // Has to come first, because the updates after it dereference m_CurrentState, which may be
    // null until now.
    UpdateMotionState();
    UpdateOffset(step);
    UpdateBob();
    UpdateSway(step);
    UpdateNoise();
    // Scales what offset, bob and noise have gathered. Sway and the event kicks go straight to the
    // springs and are not affected by this multiplier.
    m_PositionForce = m_PositionForce * m_GeneralSettings.SpringForceMultiplier;
    m_RotationForce = m_RotationForce * m_GeneralSettings.SpringForceMultiplier;
    m_PositionSpring->AddForce(m_PositionForce);
    m_RotationSpring->AddForce(m_RotationForce);
    m_RotationSpring->Step();
    m_PositionSpring->Step();
}

void EquipmentPhysicsHandler::Update() {
    if (!m_PositionSpring) return;
    m_RotationSpring->UpdateTransform();
    m_PositionSpring->UpdateTransform();
}

// The order of the tests is the priority. Running counts only with real movement, so a player who
// holds run while standing still and aiming gets the aim state.
void EquipmentPhysicsHandler::UpdateMotionState() {
    const Kestrel::Player& player = *Player();
    const EquipmentPhysics& s = *m_Settings;
    const bool moving = Moving();
    const EquipmentMotionState* state = &s.IdleState;
    if (player.Run.Active() && moving) {
        state = &s.RunState;
    } else if (player.Aim.Active()) {
        state = &s.AimState;
    } else if (player.Crouch.Active()) {
        state = &s.CrouchState;
    } else if (player.Walk.Active() && moving) {
        state = &s.WalkState;
    }
    SetMotionState(state);
}

// States are compared by address, so staying in one does nothing and the enter forces are given
// once per change.
void EquipmentPhysicsHandler::SetMotionState(const EquipmentMotionState* state) {
    if (state == m_CurrentState) return;
    const float now = engine::Time::Now();
    if (const EquipmentMotionState* old = m_CurrentState) {
        // The exit kick is left out when the old state is still in its entry phase, and when going
        // from crouch to aim.
        const bool inEntry = old->HasEntryOffset && m_EntryOffsetEndTime > now;
        const bool crouchToAim = old == &m_Settings->CrouchState && state == &m_Settings->AimState;
        if (!inEntry && !crouchToAim) {
            m_RotationSpring->AddForce(old->ExitForce);
            m_PositionSpring->AddForce(old->PosExitForce);
        }
    }
    m_CurrentState = state;
    m_PositionSpring->SetStiffnessAndDamping(state->PositionSpring);
    m_RotationSpring->SetStiffnessAndDamping(state->RotationSpring);
    // Restarts the fade from entry offset to normal offset. The end time may stay stale for a
    // state without an entry offset, as each reader tests HasEntryOffset first.
    m_OffsetBlend = 0.0f;
    if (state->HasEntryOffset) m_EntryOffsetEndTime = now + state->EntryOffsetDuration;
    m_RotationSpring->AddForce(state->EnterForce);
    m_PositionSpring->AddForce(state->PosEnterForce);
}

// Pushes the item towards the state's offset, with no push at all during a reload. A state with an
// entry offset holds that one for its duration and then fades the normal one in from zero.
void EquipmentPhysicsHandler::UpdateOffset(float step) {
    const EquipmentMotionState& s = *m_CurrentState;
    if (!s.Offset.Enabled || Player()->Reload.Active()) return;
    if (!s.HasEntryOffset) {
        m_PositionForce += s.Offset.PositionOffset * 0.0001f;
        m_RotationForce += s.Offset.RotationOffset * 0.02f;
    } else if (m_EntryOffsetEndTime > engine::Time::Now()) {
        m_PositionForce += s.EntryOffset.PositionOffset * 0.0001f;
        m_RotationForce += s.EntryOffset.RotationOffset * 0.02f;
    } else {
        // Closes a fixed share of the remaining gap per step: with a speed of 2 and a step of 0.02
        // the blend goes 0, 0.04, 0.0784. The clamp keeps a long step from overshooting 1.
        m_OffsetBlend += (1.0f - m_OffsetBlend) * std::clamp(step * s.LerpToDefaultOffestSpeed, 0.0f, 1.0f);
        m_PositionForce += s.Offset.PositionOffset * (0.0001f * m_OffsetBlend);
        m_RotationForce += s.Offset.RotationOffset * (0.02f * m_OffsetBlend);
    }
}

void EquipmentPhysicsHandler::UpdateBob() {
    const EquipmentMotionState& s = *m_CurrentState;
    const Kestrel::Player& player = *Player();
    if (!s.Bob.Enabled) return;
    // A player who aims and stands perfectly still gets no bob; the other states are not exempt.
    if (player.Velocity.Get().SqrMagnitude() == 0.0f && &s == &m_Settings->AimState) return;
    // One move cycle covers half a turn and the step side adds the other half, so a cycle of 0.5
    // gives a quarter turn on one side and three quarters on the other. Terms in phi thus repeat
    // every two steps, like a left and right swing, and terms in twice phi repeat with each step.
    const float phi = player.MoveCycle.Get() * Pi + (m_StepSide == 1 ? Pi : 0.0f);
    m_BobPhase = phi;
    const Vector3 p = s.Bob.PositionAmplitude;
    const Vector3 r = s.Bob.RotationAmplitude;
    const float a = m_GeneralSettings.PositionBobOffset;
    const float b = m_GeneralSettings.RotationBobOffset;
    m_PositionForce.x -= p.x * 0.00001f * std::cos(phi + a);
    m_PositionForce.y += p.y * 0.00001f * std::cos(2.0f * phi + a);
    m_PositionForce.z += p.z * 0.00001f * std::cos(phi + a);
    m_RotationForce.x += r.x * 0.001f * std::cos(2.0f * phi + b);
    m_RotationForce.y += r.y * 0.001f * std::cos(phi + b);
    m_RotationForce.z += r.z * 0.001f * std::cos(phi + b);
}

void EquipmentPhysicsHandler::UpdateSway(float step) {
    const EquipmentPhysics::SwayModule& sway = m_Settings->Sway;
    if (!sway.Enabled) return;
    const Kestrel::Player& player = *Player();
    const float k = (player.Aim.Active() ? sway.AimMultiplier : 1.0f) * step;
    const engine::Vector2 l = m_LookInput;
    Vector3 v = player.Velocity.Get();
    // Ignores small vertical speeds: 1.2 becomes 0, while a fall at -6 is kept.
    if (std::abs(v.y) < 1.5f) v.y = 0.0f;
    // The velocity is turned into the handler's own axes, so strafing and walking forward are told
    // apart whichever way the player faces.
    const Vector3 d = GetTransform().InverseTransformDirection(v * (1.0f / 60.0f));
    const Vector3 lp = sway.LookPositionSway;
    const Vector3 lr = sway.LookRotationSway;
    m_PositionSpring->AddForce({k * l.x * lp.x * 0.125f, -k * l.y * lp.y * 0.125f, -k * l.y * lp.z * 0.125f});
    m_RotationSpring->AddForce({k * l.y * lr.x * 1.25f, -k * l.x * lr.y * 1.25f, -k * l.x * lr.z * 1.25f});
    float fx = k * sway.FallSway.x * v.y * 0.2f;
    float fy = k * sway.FallSway.y * v.y * 0.2f;
    // On the ground the fall sway is scaled down once more: with k at 0.02 the factor is 0.3.
    if (player.IsGrounded.Get()) {
        fx *= 15.0f * k;
        fy *= 15.0f * k;
    }
    m_RotationSpring->AddForce({fx, fy, std::max(sway.FallSway.z, 0.0f)});
    const Vector3 sp = sway.StrafePositionSway;
    const Vector3 sr = sway.StrafeRotationSway;
    // The absolute value makes strafing left and right push the height the same way, while the
    // sideways push follows the direction.
    m_PositionSpring->AddForce({k * d.x * sp.x * 0.08f, -k * std::abs(d.x * sp.y * 0.08f), -k * d.z * sp.z * 0.08f});
    m_RotationSpring->AddForce({-k * std::abs(d.x * sr.x * 8.0f), -k * d.x * sr.y * 8.0f, k * d.x * sr.z * 8.0f});
}

void EquipmentPhysicsHandler::UpdateNoise() {
    const EquipmentMotionState::NoiseModule& n = m_CurrentState->Noise;
    // Noise needs both amplitudes: a state with either vector at zero gets none.
    if (!NonZero(n.PosNoiseAmplitude) || !NonZero(n.RotNoiseAmplitude)) return;
    // Drawn anew on each call. With MaxJitter at 0 the samples follow time alone and change
    // smoothly; a larger value makes them jump.
    const float j = engine::Random::Range(0.0f, n.MaxJitter);
    const float t = engine::Time::Now() * n.NoiseSpeed;
    // Subtracting 0.5 centres the noise on zero, so it does not push steadily to one side.
    // Neighbouring columns give each axis its own curve, and position and rotation share the three
    // values.
    const float p0 = engine::Mathf::PerlinNoise(j, t) - 0.5f;
    const float p1 = engine::Mathf::PerlinNoise(j + 1.0f, t) - 0.5f;
    const float p2 = engine::Mathf::PerlinNoise(j + 2.0f, t) - 0.5f;
    m_PositionForce += Vector3{p0 * n.PosNoiseAmplitude.x, p1 * n.PosNoiseAmplitude.y, p2 * n.PosNoiseAmplitude.z} *
                       (1.0f / 1000.0f);
    m_RotationForce += Vector3{p0 * n.RotNoiseAmplitude.x, p1 * n.RotNoiseAmplitude.y, p2 * n.RotNoiseAmplitude.z} *
                       (1.0f / 10.0f);
}

void EquipmentPhysicsHandler::ApplyStepForce() {
    const Kestrel::Player& player = *Player();
    const EquipmentPhysics& s = *m_Settings;
    const EquipmentPhysics::StepForceModule* module = nullptr;
    // Later tests overwrite earlier ones, so running beats crouching and crouching beats walking.
    // Aiming suppresses the kick altogether.
    if (player.Walk.Active()) module = &s.WalkStepForce;
    if (player.Crouch.Active()) module = &s.CrouchStepForce;
    if (player.Run.Active()) module = &s.RunStepForce;
    if (module == nullptr || !module->Enabled || player.Aim.Active()) return;
    m_PositionSpring->AddForce(module->PositionForce.Force * 0.0001f, module->PositionForce.Distribution);
    m_RotationSpring->AddForce(module->RotationForce.Force * 0.01f, module->RotationForce.Distribution);
}

void EquipmentPhysicsHandler::OnMoveCycleEnded() {
    if (Moving() && m_Settings && m_PositionSpring) ApplyStepForce();
    // Switches on every cycle, even when no kick is given, because the bob relies on the side
    // alternating.
    m_StepSide = m_StepSide == 0 ? 1 : 0;
}

void EquipmentPhysicsHandler::OnJump() {
    if (!m_Settings || !m_RotationSpring) return;
    const SpringForce& jump = m_Settings->Sway.JumpForce;
    // A distribution of 0 or less is raised to 1, so the force is still spread over at least one
    // part.
    m_RotationSpring->AddDistributedForce(jump.Force * 0.01f, std::max(1, jump.Distribution));
}

void EquipmentPhysicsHandler::OnFallImpact(float impact) {
    const EquipmentPhysics* settings = m_Settings.Get();
    engine::Transform* pivot = m_Pivot.Get();
    if (settings == nullptr || !settings->FallImpact.Enabled || pivot == nullptr || !m_PositionSpring) return;
    const Kestrel::Player* player = Player();
    // Aiming halves the kick: an impact of 10 counts as 5.
    const float f = impact * (player != nullptr && player->Aim.Active() ? 0.5f : 1.0f);
    const SpringForce& position = settings->FallImpact.PositionForce;
    const SpringForce& rotation = settings->FallImpact.RotationForce;
    // The position force is converted into the pivot's axes, so its direction does not tilt with
    // the pivot. The rotation force is used as it stands.
    const Vector3 local = pivot->InverseTransformVector(position.Force);
    m_PositionSpring->AddDistributedForce(local * (f * 0.0001f), std::max(1, position.Distribution));
    m_RotationSpring->AddDistributedForce(rotation.Force * f, std::max(1, rotation.Distribution));
}

}  // namespace Kestrel
