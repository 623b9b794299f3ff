// The firearm that fires physical projectiles instead of rays: a bow or a
// crossbow with its arrows or bolts, a rocket launcher with its rockets.
// The trigger takes the round, sounds and animates at once; a moment later
// the projectile appears in front of the view, scattered by a spread that
// depends on the stance, and is thrown at a fixed speed.
#pragma once

#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Template.h"
#include "equipment/ProjectileBasedWeapon.h"

namespace Kestrel {

class LauncherWeapon : public ProjectileBasedWeapon {
public:
    static constexpr const char* MissingPrefabError = "The launcher '{}' has no projectile to launch";
    static constexpr const char* MissingBodyError = "The projectile '{}' has no rigid body to launch";

    struct LauncherSettings {
        // Degrees of scatter either way, before the stance and aim factors.
        float ProjectileSpread = 1.5f;
        float AimSpreadFactor = 0.8f;
        float CrouchSpreadFactor = 0.95f;
        float WalkSpreadFactor = 0.95f;
        float RunSpreadFactor = 0.95f;
        float JumpSpreadFactor = 0.95f;
    };

    struct ProjectileSettings {
        // Must carry a rigid body and a Projectile (a shafted one or an explosive).
        engine::TemplateRef Prefab;
        // Metres a second.
        float LaunchSpeed = 15.0f;
        // Declared for the models; nothing reads it.
        engine::Vector3 AngularVelocity;
        // In the camera's space, from the launcher model.
        engine::Vector3 SpawnOffset;
        // Seconds from the trigger to the projectile.
        float SpawnDelay = 0.3f;
    };

    LauncherWeapon() = default;

    LauncherSettings& Launcher() { return m_Launcher; }
    ProjectileSettings& Projectiles() { return m_Projectile; }
    // The spread of the next launch in degrees, from the stance.
    float CurrentSpread() const;

protected:
    void Start() override;
    void Shoot(engine::Camera* camera) override;

private:
    engine::Routine LaunchRoutine(engine::Handle<engine::Camera> camera);

    LauncherSettings m_Launcher;
    ProjectileSettings m_Projectile;
    float m_SpawnWait = 0.0f;
};

}  // namespace Kestrel
