// A throwable (a grenade). The use button throws it far, aiming throws it
// short. A throw plays its animation and camera kicks, hides the held model,
// spawns the projectile with a speed and a random spin, and then uses up one
// of the held items: the last of a stack goes, and what comes next is held.
#pragma once

#include <vector>

#include "core/audio/DelayedSound.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Template.h"
#include "equipment/DelayedCameraForce.h"
#include "equipment/EquipmentItem.h"

namespace Kestrel {

class ThrowingWeapon : public EquipmentItem {
public:
    // The arms controller's throw parameters.
    static constexpr const char* ThrowSpeedParameter = "ThrowSpeed";
    static constexpr const char* LongThrowTrigger = "LongThrow";
    static constexpr const char* ShortThrowTrigger = "ShortThrow";

    struct ThrowingWeaponGeneralModule {
        // Must carry a rigid body and a Projectile.
        engine::TemplateRef Projectile;
        // Spawned from a pool beside the throw (a spoon, a pin), or none.
        engine::TemplateRef ObjectToSpawn;
        engine::Vector3 ObjectToSpawnOffset;
    };

    struct ThrowingSettings {
        float ThrowVelocity = 15.0f;
        float AngularSpeed = 0.0f;
        // In the camera's space.
        engine::Vector3 SpawnOffset;
        float AnimThrowSpeed = 1.0f;
        float ModelDisableDelay = 0.9f;
        float SpawnDelay = 1.0f;
        std::vector<DelayedCameraForce> CameraForces;
        std::vector<DelayedSound> ThrowAudio;
    };

    ThrowingWeapon() = default;

    void Wield(const std::shared_ptr<SaveableItem>& item) override;
    bool TryUseOnce(engine::Camera* camera) override;
    void OnAimStart() override;

    ThrowingWeaponGeneralModule& General() { return m_ThrowingWeaponSettings; }
    ThrowingSettings& LongThrow() { return m_LongThrowSettings; }
    ThrowingSettings& ShortThrow() { return m_ShortThrowSettings; }
    bool IsThrowing() const { return m_Throwing; }

protected:
    void Awake() override;
    void Start() override;

private:
    void BeginThrow(engine::Camera* camera, ThrowingSettings& settings, const char* trigger);
    engine::Routine ThrowRoutine(engine::Handle<engine::Camera> camera, const ThrowingSettings* settings);
    void UseUpOne();

    ThrowingWeaponGeneralModule m_ThrowingWeaponSettings;
    ThrowingSettings m_LongThrowSettings;
    ThrowingSettings m_ShortThrowSettings;
    bool m_Throwing = false;
};

}  // namespace Kestrel
