// The kick of a firearm's shots on the view: a camera kick and an optional
// shake per shot, and a climb of the view along the gun's recoil pattern
// while the trigger is held, which is brought back toward the aim before
// the firing once it stops. It only listens to what the handler reports.
// The held model takes its kick through the arms rig's motion springs.
//
// States: idle -> firing (UsingItem active) -> waiting (RecoilControlDelay
// after the stop) -> recovering -> idle once nothing is left to recover. A
// new use while waiting cancels the wait; a use while recovering clears
// what was left.
#pragma once

#include <vector>

#include "core/camera/CameraShakeSettings.h"
#include "core/easing/EasingType.h"
#include "core/entity/EquipmentComponent.h"
#include "core/springs/RecoilForce.h"
#include "core/springs/TransformSpring.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"

namespace Kestrel {

class MouseLook;
class ProjectileBasedWeapon;

class WeaponRecoil : public EquipmentComponent {
public:
    // The held model's share, on the rig's motion springs.
    struct WeaponRecoilModule {
        // Over the fraction shots-in-string / magazine size: the kick's multiplier.
        engine::AnimationCurve RecoilOverTime;
        TransformSpring::Data PositionSpring = TransformSpring::Data::Default();
        TransformSpring::Data RotationSpring = TransformSpring::Data::Default();
        RecoilForce ShootForce;
        RecoilForce AimShootForce;
        RecoilForce DryFireForce;
        RecoilForce ChangeFireModeForce;
    };

    struct CameraRecoilModule {
        float AimMultiplier = 0.75f;
        float RecoilPatternMultiplier = 1.0f;
        // Degrees a second for the 1st, 2nd ... shot of a use: x to the pitch, y to the yaw.
        std::vector<engine::Vector2> RecoilPattern;
        // Carried as a setting; the recovery below is linear in its rate.
        EasingType RecoilControlEasing = EasingType::QuadraticEaseInOut;
        float RecoilControlDelay = 1.0f;
        float RecoilControlDuration = 3.0f;
        TransformSpring::Data SpringData = TransformSpring::Data::Default();
        RecoilForce ShootForce;
        CameraShakeSettings ShootShake;
    };

    WeaponRecoil() = default;

    WeaponRecoilModule& ModelRecoil() { return m_WeaponModelRecoil; }
    CameraRecoilModule& CameraRecoil() { return m_CameraRecoil; }

    void OnUsingStart();
    void OnUsingStop();
    void OnItemUsed(bool used, bool continuously);
    void OnChangeFireMode();

    bool IsFiring() const { return m_Firing; }
    bool IsRecovering() const { return m_Recovering; }
    engine::Vector2 RecoilToRecover() const { return m_RecoilToRecover; }

    // Per axis R := R - R x |rate|; an axis that would change sign becomes 0.
    static engine::Vector2 DecayTowardsZero(engine::Vector2 value, engine::Vector2 rate);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine RecoilControlRoutine();
    MouseLook* Look() const;
    bool Aiming() const;
    // The motion springs, both or neither.
    bool ModelSprings(TransformSpring*& rotation, TransformSpring*& position) const;

    WeaponRecoilModule m_WeaponModelRecoil;
    CameraRecoilModule m_CameraRecoil;
    bool m_RecoilSpringsApplied = false;
    engine::Handle<ProjectileBasedWeapon> m_Weapon;
    bool m_Listening = false;
    bool m_Firing = false;
    bool m_Recovering = false;
    float m_FireStartTime = 0.0f;
    engine::Vector2 m_RecoilToRecover;
    engine::Vector2 m_RecoverySpeed;
    engine::RoutineHandle m_ControlRoutine;
};

}  // namespace Kestrel
