/*
 * Turns the player's events into forces on eight springs and writes their result to the view
 * camera's transform. Awake finds the camera and the player, rebuilds the springs with the camera
 * as target and subscribes; the handlers then kick the force springs, start shakes or inform the
 * head bob. FixedUpdate steps the springs and feeds in head bob and shake forces, while Update
 * writes the pose. Running shakes point straight at two of the springs, so the array must not be
 * rebuilt while a shake is alive.
 */
#include "core/camera/FirstPersonCamera.h"

#include <algorithm>
#include <cmath>

#include "core/camera/ShakeManager.h"
#include "core/entity/Player.h"
#include "core/vitals/HealthEventData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"

namespace Kestrel {

namespace {

using Mode = TransformSpring::UpdateMode;

// The recoil springs' tuning until the weapon recoil sets its own.
const TransformSpring::Data kDefaultRecoilSprings{{0.02f, 0.02f, 0.02f}, {0.3f, 0.3f, 0.3f}};

// Damage of this size (as a negative delta) gives a unit hit kick.
constexpr float kHitKickDamage = 80.0f;
// Below this squared length a direction counts as none.
constexpr float kNoDirectionSqrLength = 1e-10f;

}  // namespace

// Springs without a target until the camera is known at wake-up, so a call
// on a component that never woke meets no missing spring.
FirstPersonCamera::FirstPersonCamera() { CreateSprings(); }

FirstPersonCamera::FirstPersonCamera(Settings settings) : m_Settings(std::move(settings)) { CreateSprings(); }

// The callbacks are bound to this object, so they must be gone before its memory is. OnDestroy may
// already have removed them, so a second removal has to stay harmless.
FirstPersonCamera::~FirstPersonCamera() { RemoveListeners(); }

void FirstPersonCamera::Awake() {
    if (!m_Camera) m_Camera = engine::Handle<engine::Camera>(GetComponentInChildren<engine::Camera>(true));
    if (!m_Player) m_Player = engine::Handle<Kestrel::Player>(GetComponentInParent<Kestrel::Player>(true));
    // The springs made in the constructor may have no target, so they are replaced now that the
    // camera has been looked up. This runs before the check below, so a component that ends up
    // disabled still has all its springs.
    CreateSprings();
    if (!m_Camera || !m_Player) {
        engine::Log::Error("FirstPersonCamera on '{}' has no {}; it is disabled", Name(),
                           m_Camera ? "player" : "view camera");
        SetEnabled(false);
        return;
    }
    // A camera already set on the player is kept; this one still listens to the player's channels.
    if (!m_Player->Camera()) m_Player->SetCamera(engine::Handle<FirstPersonCamera>(this));
    AddListeners();
}

void FirstPersonCamera::CreateSprings() {
    engine::Handle<engine::Transform> target;
    if (engine::Camera* camera = m_Camera.Get()) target = engine::Handle<engine::Transform>(&camera->GetTransform());
    const SpringsModule& springs = m_Settings.Springs;
    const TransformSpring::Data& shake = m_Settings.CamShakes.ShakeSpringSettings;
    struct Made {
        Mode mode;
        TransformSpring::Data data;
    };
    // Table order: the override springs first, so the add springs add to a freshly written base.
    const std::array<Made, SpringCount> table{{
        {Mode::OverrideLocalPosition, springs.ForceSprings.Position},
        {Mode::OverrideLocalRotation, springs.ForceSprings.Rotation},
        {Mode::AddToLocalPosition, springs.HeadbobSprings.Position},
        {Mode::AddToLocalRotation, springs.HeadbobSprings.Rotation},
        {Mode::AddToLocalPosition, shake},
        {Mode::AddToLocalRotation, shake},
        {Mode::AddToLocalPosition, kDefaultRecoilSprings},
        {Mode::AddToLocalRotation, kDefaultRecoilSprings},
    }};
    // The index is also the CameraSpring value that Spring() looks up, so table rows and enum
    // entries must keep the same order; row 4, for instance, has to be ShakePosition.
    for (size_t i = 0; i < table.size(); ++i) {
        auto spring = std::make_unique<TransformSpring>(table[i].mode, target);
        spring->SetStiffnessAndDamping(table[i].data);
        spring->SetLerpSpeed(springs.SpringLerpSpeed);
        m_SpringArray[i] = std::move(spring);
    }
}

void FirstPersonCamera::AddListeners() {
    Kestrel::Player& player = *m_Player;
    m_Subscriptions.Listen(m_Player, player.FallImpact, Callback<float>::Bind(this, &FirstPersonCamera::OnFallImpact));
    m_Subscriptions.ListenStart(m_Player, player.Jump, Callback<>::Bind(this, &FirstPersonCamera::OnJump));
    m_Subscriptions.ListenStart(m_Player, player.Aim, Callback<>::Bind(this, &FirstPersonCamera::OnAimStart));
    m_Subscriptions.Listen(m_Player, player.MoveCycleEnded, Callback<>::Bind(this, &FirstPersonCamera::OnMoveCycleEnded));
    m_Subscriptions.Listen(m_Player, player.MoveCycle,
                           Callback<float>::Bind(this, &FirstPersonCamera::OnMoveCycleChanged));
    // Hears every allowed change of health.
    m_Subscriptions.Listen(m_Player, player.ChangeHealth,
                           Callback<HealthEventData>::Bind(this, &FirstPersonCamera::OnChangeHealth));
    m_Subscriptions.Listen(m_Player, player.Death, Callback<>::Bind(this, &FirstPersonCamera::OnDeath));
    // The broadcast outlives every scene, so it must not keep dead listeners piling up.
    m_Subscriptions.ListenForever(ShakeManager::ShakeEvent(),
                                  Callback<ShakeEventData>::Bind(this, &FirstPersonCamera::OnShakeEvent));
}

void FirstPersonCamera::RemoveListeners() { m_Subscriptions.RemoveAll(); }

void FirstPersonCamera::OnDestroy() { RemoveListeners(); }

void FirstPersonCamera::OnTuningChanged() {
    Spring(CameraSpring::ForcePosition).SetStiffnessAndDamping(m_Settings.Springs.ForceSprings.Position);
    Spring(CameraSpring::ForceRotation).SetStiffnessAndDamping(m_Settings.Springs.ForceSprings.Rotation);
}

void FirstPersonCamera::SetAimHeadbob(std::optional<CameraHeadBob> headbob) {
    m_HeadBob.SetAimHeadbob(std::move(headbob));
}

const TransformSpring& FirstPersonCamera::GetSpring(CameraSpring spring) const {
    return *m_SpringArray[static_cast<size_t>(spring)];
}

void FirstPersonCamera::Update() {
    for (auto& spring : m_SpringArray) spring->UpdateTransform();
}

void FirstPersonCamera::FixedUpdate() {
    // The springs step first, so the head bob and shake forces added afterwards are not part of
    // this step.
    for (auto& spring : m_SpringArray) spring->Step();
    UpdateHeadbob(engine::Time::FixedDeltaTime);
    UpdateShakes();
}

// ---- Force layer --------------------------------------------------------

void FirstPersonCamera::AddPositionForce(engine::Vector3 force, int distribution) {
    m_HeadBob.PauseUntil(engine::Time::Now() + HeadbobPauseAfterKick);
    Spring(CameraSpring::ForcePosition).AddForce(force, distribution);
}

void FirstPersonCamera::AddRotationForce(engine::Vector3 force, int distribution) {
    m_HeadBob.PauseUntil(engine::Time::Now() + HeadbobPauseAfterKick);
    Spring(CameraSpring::ForceRotation).AddForce(force, distribution);
}

engine::Vector3 FirstPersonCamera::ToCameraLocal(engine::Vector3 worldVector) const {
    const engine::Camera* camera = m_Camera.Get();
    return camera != nullptr ? camera->GetTransform().InverseTransformDirection(worldVector) : worldVector;
}

void FirstPersonCamera::OnJump() {
    const JumpForceModule& jump = m_Settings.JumpForce;
    AddPositionForce(jump.PosForce.Force, jump.PosForce.Distribution);
    AddRotationForce(jump.RotForce.Force, jump.RotForce.Distribution);
}

void FirstPersonCamera::OnFallImpact(float speed) {
    const FallImpactModule& fall = m_Settings.FallImpact;
    const float landingSpeed = std::fabs(speed);
    // Landings at or below x are ignored, and the negated test also drops a NaN speed. Strength is
    // measured from zero, not from x: with a range of (2, 10) a speed of -5 gives 5 / 10 = 0.5,
    // and 12 is clamped to 1.
    if (!(landingSpeed > fall.FallImpactRange.x)) return;
    // Without a full-kick speed every landing that kicks kicks fully.
    const float strength =
        fall.FallImpactRange.y > 0.0f ? engine::Mathf::Clamp01(landingSpeed / fall.FallImpactRange.y) : 1.0f;
    AddPositionForce(ToCameraLocal(fall.PosForce.Force) * strength, fall.PosForce.Distribution);
    AddRotationForce(fall.RotForce.Force * strength, fall.RotForce.Distribution);
}

void FirstPersonCamera::OnChangeHealth(const HealthEventData& healthEvent) {
    // Health gains and small losses stop here: a delta of -8 gives no kick, -9 does.
    if (!(healthEvent.Delta() < HitKickThreshold)) return;
    const engine::Vector3 hitDirection = healthEvent.HitDirection();
    // A hit direction shorter than about 0.00001 is replaced by a random one, since normalizing a
    // near-zero vector gives no meaningful direction.
    const engine::Vector3 direction = hitDirection.SqrMagnitude() < kNoDirectionSqrLength
                                          ? engine::Random::OnUnitSphere()
                                          : hitDirection.Normalized();
    const engine::Vector3 spin = engine::Random::OnUnitSphere();
    // Grows with the damage and has no upper limit: -40 gives 0.5 and -160 gives 2. The absolute
    // value keeps the kick along the hit direction instead of reversing it.
    const float strength = std::fabs(healthEvent.Delta() / kHitKickDamage);
    const GettingHitForceModule& hit = m_Settings.GettingHitForce;
    AddPositionForce(ToCameraLocal(direction * strength) * hit.PosForce, 1);
    // The spin's size does not depend on the damage.
    AddRotationForce(spin * hit.RotForce, 1);
}

// ---- Recoil -------------------------------------------------------------

void FirstPersonCamera::ApplyRecoil(const RecoilForce& recoilForce, float multiplier) {
    // Goes to the recoil springs directly instead of through AddPositionForce and
    // AddRotationForce, so firing does not pause the head bob.
    recoilForce.Apply(multiplier, &Spring(CameraSpring::RecoilRotation), &Spring(CameraSpring::RecoilPosition));
}

void FirstPersonCamera::SetRecoilSprings(const TransformSpring::Data& rotation, const TransformSpring::Data& position) {
    Spring(CameraSpring::RecoilPosition).SetStiffnessAndDamping(position);
    Spring(CameraSpring::RecoilRotation).SetStiffnessAndDamping(rotation);
}

// ---- Shakes -------------------------------------------------------------

void FirstPersonCamera::AddShake(const CameraShakeSettings& settings, float scale) {
    // The shake copies the settings, so later tuning edits do not reach it, but it keeps pointers
    // to the two springs, which have to outlive it.
    m_ActiveShakes.emplace_back(settings, Spring(CameraSpring::ShakePosition), Spring(CameraSpring::ShakeRotation),
                                scale);
}

void FirstPersonCamera::AddExplosionShake(float scale) { AddShake(m_Settings.CamShakes.ExplosionShake, scale); }

void FirstPersonCamera::OnDeath() { AddShake(m_Settings.CamShakes.DeathShake, 1.0f); }

void FirstPersonCamera::OnShakeEvent(ShakeEventData data) {
    if (data.ShakeType() != ShakeType::Explosion) return;
    // Measured from this component's own transform, not from the view camera.
    const float sqrDistance = (GetTransform().Position() - data.Position()).SqrMagnitude();
    const float sqrRadius = data.Radius() * data.Radius();
    if (!(sqrRadius - sqrDistance > 0.0f)) return;
    // The falloff follows the squared distance, so it is gentle near the centre: with a radius of
    // 10, a blast 5 away keeps 1 - 25 / 100 = 0.75 of its scale. The range check above has already
    // ruled out a zero radius, which would make this a division by zero.
    AddExplosionShake((1.0f - std::min(1.0f, sqrDistance / sqrRadius)) * data.Scale());
}

void FirstPersonCamera::UpdateShakes() {
    for (size_t i = 0; i < m_ActiveShakes.size();) {
        // Erasing moves the following shakes down one place, so the index stays put and the next
        // pass looks at the shake that took the slot.
        if (m_ActiveShakes[i].IsDone()) {
            m_ActiveShakes.erase(m_ActiveShakes.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            m_ActiveShakes[i].ApplyForces();
            ++i;
        }
    }
}

// ---- Head bob -----------------------------------------------------------

void FirstPersonCamera::UpdateHeadbob(float deltaTime) {
    if (!m_Player) return;
    const HeadBob::Forces forces = m_HeadBob.Update(*m_Player, m_Settings.Headbobs, deltaTime, engine::Time::Now());
    Spring(CameraSpring::HeadbobPosition).AddForce(forces.Position);
    Spring(CameraSpring::HeadbobRotation).AddForce(forces.Rotation);
}

void FirstPersonCamera::OnMoveCycleChanged(float cycle) {
    // Without a player the cycle stands in as its own previous value, so the head bob does not
    // take the change for a start from standstill.
    m_HeadBob.OnMoveCycleChanged(cycle, m_Player ? m_Player->MoveCycle.GetPrevious() : cycle);
}

void FirstPersonCamera::OnMoveCycleEnded() { m_HeadBob.OnMoveCycleEnded(); }

void FirstPersonCamera::OnAimStart() { m_HeadBob.OnAimStart(); }

// ---- Queries ------------------------------------------------------------

bool FirstPersonCamera::RaycastForward(float distance, int layerMask, engine::RaycastHit& hit,
                                       engine::QueryTriggerInteraction triggers) const {
    const engine::Camera* camera = m_Camera.Get();
    // Without a camera the result is false and hit stays as the caller passed it.
    if (camera == nullptr) return false;
    const engine::Transform& view = camera->GetTransform();
    return engine::Physics::Raycast(view.Position(), view.Forward().Normalized(), hit, distance, layerMask, triggers);
}

}  // namespace Kestrel
