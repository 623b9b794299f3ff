// Moves the player's view camera relative to its resting place: kicks from
// jumps, landings, hits and items, the head bob of the movement styles,
// screen shakes and the recoil of firing. Every motion comes from damped
// springs: a position and a rotation spring for each of four layers (forces,
// head bob, shakes, recoil), all driving the local pose of the camera's
// object. The two force springs override the pose and the others add to it,
// so what is shown is force + head bob + shake + recoil.
//
// The camera listens to the player's channels; items and weapons reach it
// through the player's Camera reference. Wire the camera and the player
// before the component wakes (inside a construction batch or a template);
// an unset player is looked for on the object and its ancestors.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/camera/CameraHeadBob.h"
#include "core/camera/CameraShake.h"
#include "core/camera/CameraShakeSettings.h"
#include "core/camera/HeadBob.h"
#include "core/camera/ShakeEventData.h"
#include "core/camera/SpringSettings.h"
#include "core/events/Subscriptions.h"
#include "core/springs/RecoilForce.h"
#include "core/springs/SpringForce.h"
#include "core/springs/TransformSpring.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Camera;
}

namespace Kestrel {

class Player;
class HealthEventData;

// The eight springs in the order they are created, stepped and written.
enum class CameraSpring {
    ForcePosition,
    ForceRotation,
    HeadbobPosition,
    HeadbobRotation,
    ShakePosition,
    ShakeRotation,
    RecoilPosition,
    RecoilRotation,
};

class FirstPersonCamera : public engine::Behaviour {
public:
    struct SpringsModule {
        float SpringLerpSpeed = 25.0f;
        SpringSettings ForceSprings = SpringSettings::Default();
        SpringSettings HeadbobSprings = SpringSettings::Default();
    };
    using HeadbobsModule = HeadBobStyles;
    struct ShakesModule {
        TransformSpring::Data ShakeSpringSettings = TransformSpring::Data::Default();
        CameraShakeSettings ExplosionShake;
        CameraShakeSettings DeathShake;
    };
    struct FallImpactModule {
        // x: the smallest landing speed that kicks; y: the landing speed of the full kick.
        engine::Vector2 FallImpactRange;
        // World space; turned into the camera's local space when applied.
        SpringForce PosForce;
        SpringForce RotForce;
    };
    struct JumpForceModule {
        SpringForce PosForce;
        SpringForce RotForce;
    };
    struct GettingHitForceModule {
        float PosForce = 0.0f;
        float RotForce = 0.0f;
    };
    struct Settings {
        SpringsModule Springs;
        HeadbobsModule Headbobs;
        ShakesModule CamShakes;
        FallImpactModule FallImpact;
        JumpForceModule JumpForce;
        GettingHitForceModule GettingHitForce;
    };

    // Damage smaller than this (as a negative delta) gives no hit kick.
    static constexpr float HitKickThreshold = -8.0f;
    // A kick silences the head bob for this long.
    static constexpr float HeadbobPauseAfterKick = 1.0f;

    FirstPersonCamera();
    explicit FirstPersonCamera(Settings settings);
    ~FirstPersonCamera() override;

    void SetViewCamera(engine::Handle<engine::Camera> camera) { m_Camera = std::move(camera); }
    void SetPlayer(engine::Handle<Kestrel::Player> player) { m_Player = std::move(player); }
    engine::Camera* ViewCamera() const { return m_Camera.Get(); }

    Settings& Tuning() { return m_Settings; }
    const Settings& Tuning() const { return m_Settings; }
    // Call after editing the tuning while running: the force springs take the
    // new stiffness and damping.
    void OnTuningChanged();

    // Head bob while aiming; the equipment manager sets it from the wielded item.
    const std::optional<CameraHeadBob>& AimHeadbob() const { return m_HeadBob.AimHeadbob(); }
    void SetAimHeadbob(std::optional<CameraHeadBob> headbob);

    // Kick the force layer; a distribution below 2 acts at once. Each kick
    // silences the head bob for a second.
    void AddPositionForce(engine::Vector3 force, int distribution = 1);
    void AddRotationForce(engine::Vector3 force, int distribution = 1);

    void ApplyRecoil(const RecoilForce& recoilForce, float multiplier = 1.0f);
    // Note the order: rotation first.
    void SetRecoilSprings(const TransformSpring::Data& rotation, const TransformSpring::Data& position);

    // Shakes run side by side and their forces add.
    void AddShake(const CameraShakeSettings& settings, float scale);
    void AddExplosionShake(float scale);

    // A ray from the view camera along its forward direction.
    bool RaycastForward(float distance, int layerMask, engine::RaycastHit& hit,
                        engine::QueryTriggerInteraction triggers) const;

    // Read access for the view's users and for tests.
    const TransformSpring& GetSpring(CameraSpring spring) const;
    const std::vector<CameraShake>& ActiveShakes() const { return m_ActiveShakes; }
    float BobWeight() const { return m_HeadBob.Weight(); }
    float BobBaseWeight() const { return m_HeadBob.BaseWeight(); }
    float HeadbobPhase() const { return m_HeadBob.Phase(); }
    float HeadbobPausedUntil() const { return m_HeadBob.PausedUntil(); }

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    static constexpr int SpringCount = 8;

    void CreateSprings();
    void AddListeners();
    void RemoveListeners();
    TransformSpring& Spring(CameraSpring spring) { return *m_SpringArray[static_cast<int>(spring)]; }

    void UpdateHeadbob(float deltaTime);
    void UpdateShakes();
    engine::Vector3 ToCameraLocal(engine::Vector3 worldVector) const;

    void OnFallImpact(float speed);
    void OnJump();
    void OnAimStart();
    void OnMoveCycleEnded();
    void OnMoveCycleChanged(float cycle);
    void OnChangeHealth(const HealthEventData& healthEvent);
    void OnDeath();
    void OnShakeEvent(ShakeEventData data);

    Settings m_Settings;
    engine::Handle<engine::Camera> m_Camera;
    engine::Handle<Kestrel::Player> m_Player;
    std::array<std::unique_ptr<TransformSpring>, SpringCount> m_SpringArray;
    Subscriptions m_Subscriptions;

    HeadBob m_HeadBob;
    std::vector<CameraShake> m_ActiveShakes;
};

}  // namespace Kestrel
