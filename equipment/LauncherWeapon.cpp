/*
 * Carries a trigger pull through in two stages. Shoot lets the base spend the round and play its
 * effects, then starts LaunchRoutine. That routine waits out the spawn delay, aims from the camera
 * as it stands by then, spawns the projectile, sets it moving, tells it who launched it and sends
 * WeaponShoot.
 */
#include "equipment/LauncherWeapon.h"

#include "core/entity/Player.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "equipment/Projectile.h"
#include "equipment/ShaftedProjectile.h"
#include "equipment/StanceSpread.h"

namespace Kestrel {

void LauncherWeapon::Start() {
    ProjectileBasedWeapon::Start();
    // Copied once, so a SpawnDelay changed after the start does not alter later launches.
    m_SpawnWait = m_Projectile.SpawnDelay;
}

void LauncherWeapon::Shoot(engine::Camera* camera) {
    // The base makes the same test but returns nothing to tell of it; without this line an empty
    // magazine would still start a launch.
    if (NeedsAmmo() && Loaded() <= 0) return;
    ProjectileBasedWeapon::Shoot(camera);
    StartRoutine(LaunchRoutine(engine::Handle<engine::Camera>(camera)));
}

float LauncherWeapon::CurrentSpread() const { return StanceSpread(m_Launcher.ProjectileSpread, Player(), m_Launcher); }

engine::Routine LauncherWeapon::LaunchRoutine(engine::Handle<engine::Camera> camera) {
    co_await engine::WaitForSeconds{m_SpawnWait};

    if (!m_Projectile.Prefab) {
        engine::Log::Error(MissingPrefabError, GetGameObject().Name());
        co_return;
    }
    // The view may have gone while the projectile was on its way.
    engine::Camera* view = camera.Get();
    if (view == nullptr) co_return;

    const engine::Ray centre = view->ViewportPointToRay({0.5f, 0.5f, 0.0f});
    const float spread = CurrentSpread();
    // Each axis is drawn on its own, so the scatter is a square: a spread of 1.5 reaches about 2.1
    // degrees at its corners.
    const float x = engine::Random::Range(-spread, spread);
    const float y = engine::Random::Range(-spread, spread);
    const engine::Transform& eyes = view->GetTransform();
    const engine::Vector3 euler = eyes.TransformVector({x, y, 0.0f});
    engine::Vector3 direction = engine::Quaternion::Euler(euler) * centre.direction;
    // A zero vector has no direction to look along, so the view's forward stands in.
    direction = direction.SqrMagnitude() > 0.0f ? direction.Normalized() : eyes.Forward();

    const engine::Vector3 at = GetTransform().Position() + eyes.TransformVector(m_Projectile.SpawnOffset);
    engine::GameObject& launched =
        engine::Instantiate(*m_Projectile.Prefab, at, engine::Quaternion::LookRotation(direction));
    if (auto* body = launched.GetComponent<engine::Rigidbody>()) {
        body->SetVelocity(launched.GetTransform().Forward() * m_Projectile.LaunchSpeed);
    } else {
        engine::Log::Error(MissingBodyError, launched.Name());
    }
    Kestrel::Player* player = Player();
    if (auto* projectile = launched.GetComponent<Kestrel::Projectile>()) projectile->Launch(player);
    // A target nearer than the spawn point is still hit.
    if (auto* shaft = launched.GetComponent<ShaftedProjectile>()) shaft->CheckForImpact(eyes.Position(), eyes.Forward());
    // The hit is left blank because listeners are told of the launch, not of an impact.
    WeaponShoot.Send(WeaponHit{});
}

}  // namespace Kestrel
