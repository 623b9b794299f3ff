// The visible side of a firearm's shots: a tracer toward what each ray hit,
// a muzzle flash and the muzzle light, a casing thrown out of the ejection
// port, and a magazine dropped when a reload starts. Everything comes from
// the scene's object pools, sized from the magazine when the model starts;
// the attachment points and the light belong to the arms rig.
#pragma once

#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Template.h"
#include "core/entity/EquipmentComponent.h"
#include "equipment/ProjectileBasedWeapon.h"

namespace Kestrel {

class GunVisualEffects : public EquipmentComponent {
public:
    // Shots closer together than this get a tracer only.
    static constexpr float FlashInterval = 0.05f;
    static constexpr float FlashReleaseDelay = 1.0f;
    static constexpr float TracerReleaseDelay = 3.0f;
    static constexpr float MagazineReleaseDelay = 10.0f;
    static constexpr float CasingReleaseDelay = 5.0f;
    static constexpr float CasingMaxAngularVelocity = 10000.0f;

    struct VisualEffectsSettings {
        engine::TemplateRef MuzzleFlashPrefab;
        engine::Vector3 MuzzleFlashOffset;
        engine::Vector2 MuzzleFlashRandomScale{1.0f, 1.0f};
        // Degrees, drawn per axis from [-v, v].
        engine::Vector3 MuzzleFlashRandomRot;
        engine::TemplateRef TracerPrefab;
        // In the muzzle's axes.
        engine::Vector3 TracerOffset;
        engine::Vector3 LightOffset;
    };

    struct CasingEjectionSettings {
        engine::TemplateRef CasingPrefab;
        float SpawnDelay = 0.0f;
        float CasingScale = 1.0f;
        // Radians per second.
        float Spin = 0.0f;
        // In the ejection point's axes.
        engine::Vector3 SpawnOffset;
        // In the model's axes, metres per second.
        engine::Vector3 SpawnVelocity;
    };

    struct MagazineEjectionSettings {
        engine::TemplateRef MagazinePrefab;
        float SpawnDelay = 0.0f;
        engine::Vector3 MagazineOffset;
        // A torque in the magazine's own axes.
        engine::Vector3 MagazineAngularVelocity;
    };

    GunVisualEffects() = default;

    VisualEffectsSettings& ParticleEffects() { return m_ParticleEffects; }
    CasingEjectionSettings& CasingEjection() { return m_CasingEjection; }
    MagazineEjectionSettings& MagazineEjection() { return m_MagazineEjection; }

    void Initialize(engine::Handle<EquipmentHandler> handler) override;

    void OnWeaponShoot(const WeaponHit& hit);
    void OnReloadStart();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine CasingEjectionRoutine();
    engine::Routine MagazineEjectionRoutine();

    VisualEffectsSettings m_ParticleEffects;
    CasingEjectionSettings m_CasingEjection;
    MagazineEjectionSettings m_MagazineEjection;
    engine::Handle<ProjectileBasedWeapon> m_Weapon;
    float m_NextFlashTime = 0.0f;
    bool m_Listening = false;
};

}  // namespace Kestrel
