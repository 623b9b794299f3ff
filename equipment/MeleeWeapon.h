// A hand-held striking weapon (a machete, a bat). A use picks one of its
// swings, starts the swing's animation, camera kick and sound, and after the
// swing's cast delay strikes forward from the view; a swing's cooldown
// refuses uses until it has passed. Held down, the use button swings again
// as soon as the cooldown allows.
#pragma once

#include <string>
#include <vector>

#include "core/audio/DelayedSound.h"
#include "core/lists/SelectionMethod.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "equipment/DelayedCameraForce.h"
#include "equipment/EquipmentItem.h"
#include "equipment/MeleeStrike.h"

namespace Kestrel {

class IDamageable;

class MeleeWeapon : public EquipmentItem {
public:
    // The arms controller's swing parameters.
    static constexpr const char* SwingSpeedParameter = "SwingSpeed";
    static constexpr const char* SwingIndexParameter = "SwingIndex";
    static constexpr const char* SwingTrigger = "Swing";
    static constexpr const char* DefaultSwingName = "Swing";

    struct MeleeWeaponSettings {
        // Nothing by default.
        int HitMask = 0;
        float CastDistance = 1.5f;
        SurfaceEffectType ImpactEffect = SurfaceEffectType::Slash;
        Kestrel::DamageType DamageType = Kestrel::DamageType::Hit;
        bool CanContinuouslyAttack = false;
        // A pause longer than ResetSwingsDelay starts the combination over.
        bool ResetSwingsIfNotUsed = false;
        float ResetSwingsDelay = 1.0f;
    };

    struct SwingData {
        std::string Name = DefaultSwingName;
        float Cooldown = 1.0f;
        float CastDelay = 0.4f;
        float CastRadius = 0.2f;
        float DamagePerHit = 15.0f;
        float ImpactForcePerHit = 30.0f;
        DelayedSound Audio;
        int AnimationIndex = 0;
        float AnimationSpeed = 1.0f;
        DelayedCameraForce SwingCamForce;
        engine::Vector3 SwingCamPositionForce;
        DelayedCameraForce ImpactCamForce;
    };

    MeleeWeapon() = default;

    bool TryUseOnce(engine::Camera* camera) override;
    bool TryUseContinuously(engine::Camera* camera) override;
    // The strike of a swing from the camera; the receiver hit, or none.
    virtual IDamageable* CastHit(engine::Camera& camera, const SwingData& swing);

    MeleeWeaponSettings& Settings() { return m_MeleeWeaponSettings; }
    std::vector<SwingData>& Swings() { return m_Swings; }
    SelectionMethod& SwingSelection() { return m_SwingSelection; }
    int LastSwingIndex() const { return m_LastSwingIndex; }
    // Strikes that have landed (hit or missed), for the interface and tests.
    int StrikesCast() const { return m_StrikesCast; }

protected:
    void Start() override;

private:
    engine::Routine DelayedHit(engine::Handle<engine::Camera> camera, int swingIndex);

    MeleeWeaponSettings m_MeleeWeaponSettings;
    SelectionMethod m_SwingSelection = SelectionMethod::RandomExcludeLast;
    std::vector<SwingData> m_Swings;
    int m_LastSwingIndex = 0;
    float m_SwingResetTime = 0.0f;
    int m_StrikesCast = 0;
};

}  // namespace Kestrel
