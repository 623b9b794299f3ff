// The bare fists, held whenever the player holds no item. The arms are
// hidden most of the time: a first use raises them, further uses punch
// while they are up, and they go down again a few seconds after the last
// use. A punch is a small melee strike after a short delay. The component
// also tells the arms animation when the player runs, jumps and lands.
#pragma once

#include "core/audio/DelayedSound.h"
#include "engine/routine/Routine.h"
#include "equipment/DelayedCameraForce.h"
#include "equipment/EquipmentItem.h"
#include "equipment/MeleeStrike.h"

namespace Kestrel {

class IDamageable;

class Unarmed : public EquipmentItem {
public:
    // The arms controller's parameters for bare hands.
    static constexpr const char* ArmsShownParameter = "ArmsShown";
    static constexpr const char* RunningParameter = "Running";
    static constexpr const char* AirborneParameter = "Airborne";
    static constexpr const char* JumpedParameter = "Jumped";
    static constexpr const char* HideArmsTrigger = "HideArms";
    static constexpr const char* LeaveGroundTrigger = "LeaveGround";
    static constexpr const char* PunchIndexParameter = "PunchIndex";
    static constexpr const char* PunchTrigger = "Punch";
    static constexpr const char* RunSpeedParameter = "RunSpeed";
    // Objects with this tag show no impact where a fist lands.
    static constexpr const char* NoImpactTag = "NoPunchImpact";

    struct GeneralUnarmedSettings {
        // Not consulted.
        int RightArmLayerInt = 1;
        bool AlwaysShowArms = false;
        float ArmsShowDuration = 3.0f;
        float RunAnimSpeed = 1.0f;
        // Not consulted.
        float RunAnimStartTime = 0.5f;
    };

    struct PunchingModule {
        int HitMask = 0;
        SurfaceEffectType ImpactEffect = SurfaceEffectType::Slash;
        Kestrel::DamageType DamageType = Kestrel::DamageType::Hit;
        float Cooldown = 1.0f;
        float CastDistance = 1.5f;
        float CastDelay = 0.4f;
        float CastRadius = 0.2f;
        float DamagePerHit = 5.0f;
        float ImpactForcePerHit = 10.0f;
        DelayedSound PunchAudio;
        // How many punch animations there are.
        int AnimationAmount = 2;
        // Not consulted.
        float AnimationSpeed = 1.0f;
        DelayedCameraForce PunchCamForce;
        DelayedCameraForce ImpactCamForce;
    };

    Unarmed() = default;

    bool IsUnarmed() const;
    void SetArmsVisible(bool visible);
    bool ArmsVisible() const { return m_ArmsVisible; }
    void Punch();

    void Wield(const std::shared_ptr<SaveableItem>& item) override;
    void Unwield() override;
    bool TryUseOnce(engine::Camera* camera) override;
    virtual IDamageable* CastPunch(engine::Camera& camera);

    GeneralUnarmedSettings& General() { return m_GeneralUnarmedSettings; }
    PunchingModule& Punching() { return m_PunchingSettings; }
    int LastPunchIndex() const { return m_LastPunchIndex; }
    int PunchesCast() const { return m_PunchesCast; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnRunStart();
    void OnRunStop();
    void OnJump();
    void OnGroundedChanged(bool grounded);
    engine::Routine DelayedPunch(engine::Handle<engine::Camera> camera);

    GeneralUnarmedSettings m_GeneralUnarmedSettings;
    PunchingModule m_PunchingSettings;
    float m_ArmsHideTime = 1.0f;
    bool m_ArmsVisible = false;
    int m_LastPunchIndex = 0;
    int m_PunchesCast = 0;
    bool m_Subscribed = false;
};

}  // namespace Kestrel
