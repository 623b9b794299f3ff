/*
 * Turns the weapon's shot records and the player's reload into pooled effects. Initialize places
 * the rig's light; Start finds the weapon, subscribes to its shots and to the reload, and creates
 * the pools; OnDestroy takes the subscriptions back. A shot record can spawn a tracer every time,
 * while flash, light and casing share one time limit. Casings and magazines appear after a delay,
 * in routines that fetch the handler and the pools afresh once the wait is over.
 */
#include "equipment/GunVisualEffects.h"

#include <string>

#include "core/lights/LightEffect.h"
#include "core/camera/FirstPersonCamera.h"
#include "core/entity/Player.h"
#include "core/pooling/PoolingManager.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "equipment/EquipmentHandler.h"

namespace Kestrel {
namespace {

void MakePool(PoolingManager& pools, const engine::TemplateRef& tree, int minimum, int maximum, float delay) {
    // An unset template gets no pool, which lets a weapon go without that effect; the spawning
    // code tests the template again.
    if (!tree) return;
    pools.CreatePool(tree, minimum, maximum, true, PoolingManager::TemplatePoolId(tree), delay);
}

}  // namespace

void GunVisualEffects::Initialize(engine::Handle<EquipmentHandler> handler) {
    EquipmentComponent::Initialize(handler);
    EquipmentHandler* rig = handler.Get();
    if (rig == nullptr) return;
    const EquipmentHandler::EquipmentSettings settings = rig->GetEquipmentSettings();
    if (LightEffect* light = settings.LightEffect.Get()) {
        // Adding to the base position, not the current one, keeps the offsets of successive calls
        // from piling up.
        light->GetTransform().SetLocalPosition(settings.LightEffectBasePosition + m_ParticleEffects.LightOffset);
    }
}

void GunVisualEffects::Start() {
    EquipmentHandler* handler = Handler.Get();
    // For an item that is not projectile based the cast gives null, and the component stays idle,
    // with no listeners and no pools.
    auto* weapon = handler != nullptr ? dynamic_cast<ProjectileBasedWeapon*>(handler->GetEquipmentItem()) : nullptr;
    m_Weapon = engine::Handle<ProjectileBasedWeapon>(weapon);
    if (weapon == nullptr) return;
    weapon->WeaponShoot.AddListener(Callback<const WeaponHit&>::Bind(this, &GunVisualEffects::OnWeaponShoot));
    if (Kestrel::Player* player = Player()) {
        player->Reload.AddStartListener(Callback<>::Bind(this, &GunVisualEffects::OnReloadStart));
    }
    // Tells OnDestroy that there are listeners to remove; it stays false when Start left early.
    m_Listening = true;

    PoolingManager* pools = PoolingManager::Instance();
    if (pools == nullptr) return;
    // The shot effects scale with the magazine: 30 rounds give pools of 60 to 120, while dropped
    // magazines keep a fixed 3 to 10.
    const int n = weapon->GetMagazineSize();
    MakePool(*pools, m_ParticleEffects.MuzzleFlashPrefab, 2 * n, 4 * n, FlashReleaseDelay);
    MakePool(*pools, m_ParticleEffects.TracerPrefab, 2 * n, 4 * n, TracerReleaseDelay);
    MakePool(*pools, m_MagazineEjection.MagazinePrefab, 3, 10, MagazineReleaseDelay);
    MakePool(*pools, m_CasingEjection.CasingPrefab, 2 * n, 4 * n, CasingReleaseDelay);
}

void GunVisualEffects::OnDestroy() {
    if (!m_Listening) return;
    // The callbacks are bound to this object, so any left behind would call into a destroyed one.
    // The weapon and the player are each tested because either may already be gone.
    if (ProjectileBasedWeapon* weapon = m_Weapon.Get()) {
        weapon->WeaponShoot.RemoveListener(Callback<const WeaponHit&>::Bind(this, &GunVisualEffects::OnWeaponShoot));
    }
    if (Kestrel::Player* player = Player()) {
        player->Reload.RemoveStartListener(Callback<>::Bind(this, &GunVisualEffects::OnReloadStart));
    }
}

void GunVisualEffects::OnWeaponShoot(const WeaponHit& hit) {
    if (!GetGameObject().ActiveInHierarchy()) return;
    EquipmentHandler* handler = Handler.Get();
    PoolingManager* pools = PoolingManager::Instance();
    if (handler == nullptr || pools == nullptr) return;
    const EquipmentHandler::EquipmentSettings settings = handler->GetEquipmentSettings();
    engine::Transform* muzzle = settings.Muzzle.Get();

    if (m_ParticleEffects.TracerPrefab && muzzle != nullptr) {
        const engine::Vector3 at = muzzle->Position() + muzzle->TransformVector(m_ParticleEffects.TracerOffset);
        const Kestrel::Player* player = Player();
        const FirstPersonCamera* camera = player != nullptr ? player->Camera().Get() : nullptr;
        engine::Vector3 direction = muzzle->Forward();
        if (camera != nullptr) {
            const engine::Transform& eye = camera->GetTransform();
            // A record without a point (a launch that met nothing) still goes the way the view looks.
            const bool pointless = !hit.collider && hit.distance <= 0.0f;
            // Measured from the eye rather than the muzzle, so the tracer flies parallel to the
            // line of sight.
            direction = pointless ? eye.Forward() : hit.point - eye.Position();
        }
        // A zero vector has no direction to look along, so no tracer is spawned for it.
        if (direction.SqrMagnitude() > 0.0f) {
            pools->Spawn(m_ParticleEffects.TracerPrefab, at, engine::Quaternion::LookRotation(direction));
        }
    }

    const float now = engine::Time::Now();
    // Tracers above are not limited. The 8 rays of one shot give 8 tracers but one flash, and at
    // 1500 rounds a minute, 0.04 seconds apart, every second shot flashes.
    if (now < m_NextFlashTime) return;

    if (m_ParticleEffects.MuzzleFlashPrefab && muzzle != nullptr) {
        engine::GameObject* flash = pools->Spawn(m_ParticleEffects.MuzzleFlashPrefab, muzzle->Position(),
                                                 muzzle->Rotation(), muzzle);
        if (flash != nullptr) {
            engine::Transform& t = flash->GetTransform();
            // The flash is a child of the muzzle, so these local values are relative to it.
            // Position, rotation and scale are all set anew, since a pooled object can carry
            // values from its last use.
            t.SetLocalPosition(m_ParticleEffects.MuzzleFlashOffset);
            const engine::Vector3 r = m_ParticleEffects.MuzzleFlashRandomRot;
            const float x = engine::Random::Range(-r.x, r.x);
            const float y = engine::Random::Range(-r.y, r.y);
            const float z = engine::Random::Range(-r.z, r.z);
            t.SetLocalEulerAngles({x, y, z});
            // One factor for all three axes keeps the flash's proportions; the setting's x and y
            // are its lower and upper limits.
            const float scale =
                engine::Random::Range(m_ParticleEffects.MuzzleFlashRandomScale.x, m_ParticleEffects.MuzzleFlashRandomScale.y);
            t.SetLocalScale({scale, scale, scale});
        }
    }
    // Moves on even without a flash template, because the light and the casing depend on the same
    // limit.
    m_NextFlashTime = now + FlashInterval;
    if (LightEffect* light = settings.LightEffect.Get(); light != nullptr && muzzle != nullptr) light->Play(false);
    if (m_CasingEjection.CasingPrefab) StartRoutine(CasingEjectionRoutine());
}

engine::Routine GunVisualEffects::CasingEjectionRoutine() {
    EquipmentHandler* handler = Handler.Get();
    if (handler == nullptr || !handler->GetEquipmentSettings().CasingEjection) co_return;
    co_await engine::WaitForSeconds{m_CasingEjection.SpawnDelay};
    // The handler may have been destroyed during the wait, so the pointer from before it must not
    // be used again.
    handler = Handler.Get();
    PoolingManager* pools = PoolingManager::Instance();
    engine::Transform* ejection = handler != nullptr ? handler->GetEquipmentSettings().CasingEjection.Get() : nullptr;
    if (ejection == nullptr || pools == nullptr) co_return;

    // Whole degrees from -30 to 29.
    const float rx = static_cast<float>(engine::Random::Range(-30, 30));
    const float ry = static_cast<float>(engine::Random::Range(-30, 30));
    const float rz = static_cast<float>(engine::Random::Range(-30, 30));
    const engine::Vector3 at = ejection->Position() + ejection->TransformVector(m_CasingEjection.SpawnOffset);
    // Drawing the angles in statements of their own keeps the order of the draws fixed; as
    // arguments of this call their order would be unspecified.
    engine::GameObject* casing =
        pools->Spawn(m_CasingEjection.CasingPrefab, at, engine::Quaternion::Euler(rx, ry, rz));
    if (casing == nullptr) co_return;
    const float scale = m_CasingEjection.CasingScale;
    casing->GetTransform().SetLocalScale({scale, scale, scale});
    auto* body = casing->GetComponent<engine::Rigidbody>();
    if (body == nullptr) co_return;
    // Set before the spin below, so that a lower limit on the body does not cut a fast spin short.
    body->SetMaxAngularVelocity(CasingMaxAngularVelocity);
    const engine::Vector3 v = m_CasingEjection.SpawnVelocity;
    // With v.x at 2 the result lies between 1.5 and 2.3.
    const float vx = v.x * engine::Random::Range(0.75f, 1.15f);
    const float vy = v.y * engine::Random::Range(0.9f, 1.1f);
    const float vz = v.z * engine::Random::Range(0.85f, 1.15f);
    const Kestrel::Player* player = Player();
    const engine::Vector3 carried = player != nullptr ? player->Velocity.Get() : engine::Vector3::Zero();
    // The player's velocity is added so that a casing thrown on the run is not left behind at
    // once. Setting the velocity also replaces whatever a reused body still had.
    body->SetVelocity(GetTransform().TransformVector({vx, vy, vz}) + carried);
    const float spin = m_CasingEjection.Spin;
    const float sx = engine::Random::Range(-spin, spin);
    const float sy = engine::Random::Range(-spin, spin);
    const float sz = engine::Random::Range(-spin, spin);
    body->SetAngularVelocity({sx, sy, sz});
}

void GunVisualEffects::OnReloadStart() {
    EquipmentHandler* handler = Handler.Get();
    // Tested before the routine starts, so a weapon without this effect starts none; the ejection
    // point is tested again after the wait.
    if (!m_MagazineEjection.MagazinePrefab || handler == nullptr || !handler->GetEquipmentSettings().MagazineEjection) {
        return;
    }
    StartRoutine(MagazineEjectionRoutine());
}

engine::Routine GunVisualEffects::MagazineEjectionRoutine() {
    co_await engine::WaitForSeconds{m_MagazineEjection.SpawnDelay};
    EquipmentHandler* handler = Handler.Get();
    PoolingManager* pools = PoolingManager::Instance();
    engine::Transform* ejection = handler != nullptr ? handler->GetEquipmentSettings().MagazineEjection.Get() : nullptr;
    if (ejection == nullptr || pools == nullptr) co_return;
    // Read after the delay, so the magazine drops from where the ejection point is now, not from
    // where it was when the reload began.
    const engine::Vector3 at = ejection->Position() + ejection->TransformVector(m_MagazineEjection.MagazineOffset);
    engine::GameObject* magazine = pools->Spawn(m_MagazineEjection.MagazinePrefab, at, engine::Quaternion::Identity());
    if (magazine == nullptr) co_return;
    if (auto* body = magazine->GetComponent<engine::Rigidbody>()) {
        // The magazine was spawned unrotated, so its own axes match the world's at this moment.
        body->AddRelativeTorque(m_MagazineEjection.MagazineAngularVelocity);
    }
}

}  // namespace Kestrel
