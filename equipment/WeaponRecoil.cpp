/*
 * Turns the handler's use events into recoil on three targets: the rig's motion springs, the
 * camera's springs and shake, and the look angles. OnItemUsed gives the impulses of a single shot,
 * while Update moves the look angles frame by frame. The two halves of Update share
 * m_RecoilToRecover: firing fills it with the opposite of the climb, and recovery drains it at the
 * rate RecoilControlRoutine has set. Without a handler and a player in Start no listener is added
 * and m_Weapon stays empty, which keeps Update idle.
 */
#include "equipment/WeaponRecoil.h"

#include <algorithm>
#include <cmath>

#include "core/camera/FirstPersonCamera.h"
#include "core/entity/Player.h"
#include "core/look/MouseLook.h"
#include "engine/time/Time.h"
#include "equipment/EquipmentHandler.h"
#include "equipment/EquipmentManager.h"
#include "equipment/EquipmentPhysicsHandler.h"
#include "equipment/ProjectileBasedWeapon.h"

namespace Kestrel {
namespace {

// Zero counts as positive, so callers rule out a zero amount before they compare signs.
float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

bool NonZero(engine::Vector3 v) { return v.x != 0.0f || v.y != 0.0f || v.z != 0.0f; }

// The shortest use the recovery rate is measured over: a stop in the frame
// of the start would divide by nothing.
constexpr float MinimumFiringTime = 0.001f;

}  // namespace

void WeaponRecoil::Start() {
    EquipmentHandler* handler = Handler.Get();
    Kestrel::Player* player = Player();
    if (handler == nullptr || player == nullptr) return;
    handler->UsingItem.AddStartListener(Callback<>::Bind(this, &WeaponRecoil::OnUsingStart));
    handler->UsingItem.AddStopListener(Callback<>::Bind(this, &WeaponRecoil::OnUsingStop));
    handler->ItemUsed.AddListener(Callback<bool, bool>::Bind(this, &WeaponRecoil::OnItemUsed));
    player->ChangeFireMode.AddListener(Callback<>::Bind(this, &WeaponRecoil::OnChangeFireMode));
    // Set only after all four listeners are added; OnDestroy removes nothing without it.
    m_Listening = true;
    if (FirstPersonCamera* camera = player->Camera().Get()) {
        camera->SetRecoilSprings(m_CameraRecoil.SpringData, m_CameraRecoil.SpringData);
    }
    // The cast gives null for an item that is not projectile based. OnItemUsed and Update then
    // return early, while the kick for a changed fire mode still works.
    m_Weapon = engine::Handle<ProjectileBasedWeapon>(dynamic_cast<ProjectileBasedWeapon*>(handler->GetEquipmentItem()));
}

void WeaponRecoil::OnDestroy() {
    if (!m_Listening) return;
    if (EquipmentHandler* handler = Handler.Get()) {
        handler->UsingItem.RemoveStartListener(Callback<>::Bind(this, &WeaponRecoil::OnUsingStart));
        handler->UsingItem.RemoveStopListener(Callback<>::Bind(this, &WeaponRecoil::OnUsingStop));
        handler->ItemUsed.RemoveListener(Callback<bool, bool>::Bind(this, &WeaponRecoil::OnItemUsed));
    }
    if (Kestrel::Player* player = Player()) {
        player->ChangeFireMode.RemoveListener(Callback<>::Bind(this, &WeaponRecoil::OnChangeFireMode));
    }
}

MouseLook* WeaponRecoil::Look() const {
    EquipmentHandler* handler = Handler.Get();
    EquipmentManager* manager = handler != nullptr ? handler->GetManager() : nullptr;
    return manager != nullptr ? manager->GetMouseLook() : nullptr;
}

bool WeaponRecoil::Aiming() const {
    const Kestrel::Player* player = Player();
    return player != nullptr && player->Aim.Active();
}

// Both outputs are written even when the result is false, and one of them may then be non-null, so
// callers must go by the result.
bool WeaponRecoil::ModelSprings(TransformSpring*& rotation, TransformSpring*& position) const {
    EquipmentHandler* handler = Handler.Get();
    EquipmentPhysicsHandler* motion = handler != nullptr ? handler->GetPhysicsHandler() : nullptr;
    rotation = motion != nullptr ? motion->RotationSpring() : nullptr;
    position = motion != nullptr ? motion->PositionSpring() : nullptr;
    return rotation != nullptr && position != nullptr;
}

void WeaponRecoil::OnChangeFireMode() {
    TransformSpring* rotation = nullptr;
    TransformSpring* position = nullptr;
    if (ModelSprings(rotation, position)) m_WeaponModelRecoil.ChangeFireModeForce.Apply(1.0f, rotation, position);
}

void WeaponRecoil::OnItemUsed(bool used, bool continuously) {
    ProjectileBasedWeapon* weapon = m_Weapon.Get();
    if (weapon == nullptr) return;
    TransformSpring* rotation = nullptr;
    TransformSpring* position = nullptr;
    const bool springs = ModelSprings(rotation, position);
    if (!used) {
        EquipmentHandler* handler = Handler.Get();
        const bool idle = handler != nullptr && !handler->UsingItem.Active();
        const bool dry = weapon->CurrentAmmoInfo.Get().CurrentInMagazine == 0 && idle;
        // An empty magazine counts only once the use has ended, the safety at any time. Repeated
        // calls from a held trigger are left out, so one pull gives one dry kick.
        if (!continuously && springs && (dry || weapon->SelectedFireMode.Get() == ProjectileBasedWeapon::Safety)) {
            m_WeaponModelRecoil.DryFireForce.Apply(1.0f, rotation, position);
        }
        return;
    }
    if (springs) {
        // The recoil stiffness is set on the first shot of a string. The flag covers a string
        // begun while aiming: the first later shot from the hip still sets it.
        if ((weapon->ContinuousShots() == 1 || !m_RecoilSpringsApplied) && !Aiming()) {
            position->SetStiffnessAndDamping(m_WeaponModelRecoil.PositionSpring);
            rotation->SetStiffnessAndDamping(m_WeaponModelRecoil.RotationSpring);
            m_RecoilSpringsApplied = true;
        }
        // Shot 15 of a 30-round magazine reads the curve at 0.5. The casts avoid integer division,
        // and the floor of 1 avoids dividing by zero.
        const float fraction =
            static_cast<float>(weapon->ContinuousShots()) / static_cast<float>(std::max(1, weapon->GetMagazineSize()));
        const float kick = m_WeaponModelRecoil.RecoilOverTime.Evaluate(fraction);
        (Aiming() ? m_WeaponModelRecoil.AimShootForce : m_WeaponModelRecoil.ShootForce).Apply(kick, rotation, position);
    }
    const Kestrel::Player* player = Player();
    FirstPersonCamera* camera = player != nullptr ? player->Camera().Get() : nullptr;
    if (camera == nullptr) return;
    camera->ApplyRecoil(m_CameraRecoil.ShootForce, Aiming() ? m_CameraRecoil.AimMultiplier : 1.0f);
    const CameraShakeSettings& shake = m_CameraRecoil.ShootShake;
    // Both amplitudes must be non-zero: a shake with only a position part is not played.
    if (NonZero(shake.PositionAmplitude) && NonZero(shake.RotationAmplitude)) camera->AddShake(shake, 1.0f);
}

void WeaponRecoil::OnUsingStart() {
    m_FireStartTime = engine::Time::Now();
    m_Firing = true;
    m_RecoilToRecover = engine::Vector2::Zero();
    // A wait left running would wake during the new use and start recovery from a half-built
    // amount.
    if (m_ControlRoutine.IsRunning()) StopRoutine(m_ControlRoutine);
}

void WeaponRecoil::OnUsingStop() {
    m_RecoilSpringsApplied = false;
    m_Firing = false;
    m_ControlRoutine = StartRoutine(RecoilControlRoutine());
}

engine::Routine WeaponRecoil::RecoilControlRoutine() {
    co_await engine::WaitForSeconds{m_CameraRecoil.RecoilControlDelay};
    // The time is taken after the wait, so it includes the delay: a use of 1 s with a delay of 1 s
    // gives 2. With a duration of 3 the divisor is 6, and an amount of 6 gets a rate of 1. The
    // rate then stays fixed while the amount shrinks.
    const float fired = std::max(MinimumFiringTime, engine::Time::Now() - m_FireStartTime);
    const float duration = std::max(MinimumFiringTime, m_CameraRecoil.RecoilControlDuration);
    m_RecoverySpeed = m_RecoilToRecover * (1.0f / (duration * fired));
    m_Recovering = true;
}

// With a value of -2, a step of 0.25 leaves -1.5; a step of 1.5 would give +1, so the result is 0.
// This keeps a long frame from overshooting the aim.
engine::Vector2 WeaponRecoil::DecayTowardsZero(engine::Vector2 value, engine::Vector2 rate) {
    auto decay = [](float r, float step) {
        if (r == 0.0f) return 0.0f;
        const float next = r - r * std::abs(step);
        return Sign(next) != Sign(r) || !std::isfinite(next) ? 0.0f : next;
    };
    return {decay(value.x, rate.x), decay(value.y, rate.y)};
}

void WeaponRecoil::Update() {
    const std::vector<engine::Vector2>& pattern = m_CameraRecoil.RecoilPattern;
    MouseLook* look = Look();
    ProjectileBasedWeapon* weapon = m_Weapon.Get();
    // An empty pattern turns off both climb and recovery, but not the kicks from OnItemUsed.
    if (pattern.empty() || look == nullptr || weapon == nullptr) return;
    const float t = engine::Time::DeltaTime();
    const engine::Vector2 moved = look->LastMovement;
    float* recover[2] = {&m_RecoilToRecover.x, &m_RecoilToRecover.y};
    const float movement[2] = {moved.x, moved.y};

    if (m_Firing) {
        const int last = static_cast<int>(pattern.size()) - 1;
        // Shots count from 1 and entries from 0. Past the end the last entry repeats: with 5
        // entries, shot 9 uses index 4. A count of 0 uses the first.
        const int index = std::clamp(weapon->ContinuousShots() - 1, 0, last);
        engine::Vector2 step = pattern[static_cast<std::size_t>(index)] * (m_CameraRecoil.RecoilPatternMultiplier * t);
        if (Aiming()) step = step * m_CameraRecoil.AimMultiplier;
        look->AddLookAngles(step.x, step.y);
        // Keeps the opposite of the climb: an entry of -30 over a 0.02 s frame with multiplier 1
        // turns the pitch by -0.6 and adds 0.6 here.
        m_RecoilToRecover = m_RecoilToRecover - step;
        for (int axis = 0; axis < 2; ++axis) {
            float& r = *recover[axis];
            const float m = movement[axis];
            if (r != 0.0f && Sign(r) != (m <= 0.0f ? 1.0f : -1.0f)) r = std::max(r - m, 0.0f);
        }
        return;
    }
    if (!m_Recovering) return;
    for (int axis = 0; axis < 2; ++axis) {
        float& r = *recover[axis];
        const float m = movement[axis];
        if (r != 0.0f && Sign(r) != Sign(m)) r = std::max(r + m, 0.0f);
    }
    // Read after the mouse correction above, so the view is turned only by the decay and not again
    // by the player's own movement.
    const float old = m_RecoilToRecover.x;
    m_RecoilToRecover = DecayTowardsZero(m_RecoilToRecover, m_RecoverySpeed * t);
    // A drop from 2 to 1.5 adds 0.5 to the pitch, against the climb. The yaw amount decays too but
    // is not written to the view.
    look->LookAngles.x -= m_RecoilToRecover.x - old;
    if (m_RecoilToRecover.x == 0.0f && m_RecoilToRecover.y == 0.0f) m_Recovering = false;
}

}  // namespace Kestrel
