/*
 * Fires the gun's rays and manages its fire mode. Wielding an item reads the stored mode, and
 * ApplyFireMode turns a mode into a repeat flag and a time between uses, then writes it back to
 * the item. Shoot casts RayCount rays; for each, ShootRay picks a scattered direction, applies
 * force, damage and effects to what it meets, and sends a WeaponHit to listeners such as the
 * visual effects. The game manager is looked up once, after a delay, and serves only the blood
 * effect.
 */
#include "equipment/Gun.h"

#include <algorithm>

#include "core/entity/Player.h"
#include "core/scene/GameManager.h"
#include "core/surfaces/SurfaceManager.h"
#include "core/vitals/IDamageable.h"
#include "core/vitals/ITarget.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "equipment/EquipmentHandler.h"
#include "equipment/EquipmentManager.h"
#include "equipment/StanceSpread.h"
#include "items/model/ItemPropertyNames.h"
#include "items/model/SaveableItem.h"

namespace Kestrel {

void Gun::Start() {
    ProjectileBasedWeapon::Start();
    StartRoutine(FindGameManager());
}

engine::Routine Gun::FindGameManager() {
    co_await engine::WaitForSeconds{GameManagerLookupDelay};
    if (GameManager* manager = GameManager::Instance()) {
        m_GameManagerObject = engine::Handle<engine::GameObject>(&manager->GetGameObject());
    }
}

void Gun::Wield(const std::shared_ptr<SaveableItem>& item) {
    ProjectileBasedWeapon::Wield(item);
    // Replaced before ApplyFireMode runs, because that method writes into it; otherwise the mode
    // would land in the item held before.
    m_FireModeProperty = item ? item->GetProperty(ItemPropertyNames::FireMode) : nullptr;
    if (!m_FireModeProperty) return;
    SelectedFireMode.Set(static_cast<std::int32_t>(m_FireModeProperty->GetFloat().Current()));
    ApplyFireMode(SelectedFireMode.Get());
}

// Sets the timing and stores the mode in the item, but leaves SelectedFireMode to the caller. A
// mode outside the four cases keeps the old timing and is still stored.
void Gun::ApplyFireMode(std::int32_t mode) {
    switch (mode) {
        case Safety:
            m_RepeatWhileHeld = false;
            m_UseThreshold = m_FireMode.FireDuration;
            break;
        case SemiAuto:
            m_RepeatWhileHeld = true;
            m_UseThreshold = m_FireMode.FireDuration;
            break;
        case Burst:
            m_RepeatWhileHeld = true;
            m_UseThreshold = m_FireMode.BurstDuration + m_FireMode.BurstPause;
            break;
        case FullAuto:
            m_RepeatWhileHeld = true;
            // Seconds per round: 600 rounds a minute give 0.1. The floor of 1 avoids a division by
            // zero and caps the interval at 60 seconds.
            m_UseThreshold = 60.0f / static_cast<float>(std::max(1, m_FireMode.RoundsPerMinute));
            break;
        default: break;
    }
    if (m_FireModeProperty) {
        ItemProperty::Float value = m_FireModeProperty->GetFloat();
        m_FireModeProperty->SetValue(ItemProperty::Float(static_cast<float>(mode), value.Default()));
    }
}

// Modes are single bits, and m_FireMode.Modes is the mask of those offered. Doubling moves to the
// next bit, and the highest wraps to 1. With a mask of 5, mode 1 tries 2 (2 & 5 is 0) and then 4,
// which is returned.
std::int32_t Gun::GetNextFireMode(std::int32_t mode) const {
    constexpr std::int32_t highest = FullAuto;
    std::int32_t candidate = mode == highest ? 1 : mode * 2;
    // The count ends the walk when the mask offers none of the bits, which would otherwise circle
    // forever.
    for (int tried = 0; candidate <= highest && tried < 21; ++tried) {
        if ((candidate & m_FireMode.Modes) == candidate) return candidate;
        candidate = candidate == highest ? 1 : candidate * 2;
    }
    return mode;
}

bool Gun::TryChangeFireMode() {
    if (!m_FireModeProperty) return false;
    const float now = engine::Time::Now();
    // The stored time starts at -1, so a first attempt passes even at time 0.
    if (!(now > m_NextFireModeChangeTime)) return false;
    m_NextFireModeChangeTime = now + FireModeChangePause;
    m_NextUseTime = now + FireModeChangePause;
    const std::int32_t next = GetNextFireMode(SelectedFireMode.Get());
    if (next == SelectedFireMode.Get()) return false;
    SelectedFireMode.Set(next);
    ApplyFireMode(next);
    if (EquipmentHandler* handler = Handler.Get()) handler->QueueSounds(m_GunAudio.FireModeChangeSounds);
    return true;
}

void Gun::OnAimStart() {
    ProjectileBasedWeapon::OnAimStart();
    m_AimBlockedUntil = engine::Time::Now() + m_Shooting.AimThreeshold;
}

void Gun::OnUseEnd() {
    EquipmentHandler* handler = Handler.Get();
    EquipmentManager* manager = handler != nullptr ? handler->GetManager() : nullptr;
    if (manager != nullptr) manager->PlaySound(m_GunAudio.FireTailSounds, 1.0f, SelectionMethod::RandomExcludeLast);
}

void Gun::Shoot(engine::Camera* camera) {
    // Tested before the base Shoot, so an empty gun gets no further: no shell sound, no ray, no
    // broadcast.
    if (NeedsAmmo() && Loaded() <= 0) return;
    ProjectileBasedWeapon::Shoot(camera);
    const Kestrel::Player* player = Player();
    if (player != nullptr && player->IsGrounded.Get() && !m_GunAudio.ShellDropSounds.empty()) {
        // The upper bound is exclusive for whole numbers, so 3 sounds give 0 to 2.
        const int pick = engine::Random::Range(0, static_cast<int>(m_GunAudio.ShellDropSounds.size()));
        if (EquipmentHandler* handler = Handler.Get()) {
            handler->QueueSound(m_GunAudio.ShellDropSounds[static_cast<std::size_t>(pick)]);
        }
    }
    for (int i = 0; i < m_Shooting.RayCount; ++i) ShootRay(camera);
}

float Gun::CurrentSpread() const {
    const int size = m_Ammo.Settings.MagazineSize;
    // A string of 12 shots with a magazine of 30 reads the curve at 0.4. A size of 0 reads its
    // start instead of dividing by zero.
    const float fraction = size > 0 ? static_cast<float>(m_ContinuousShots) / static_cast<float>(size) : 0.0f;
    return StanceSpread(m_Shooting.SpreadOverTime.Evaluate(fraction), Player(), m_Shooting);
}

void Gun::ShootRay(engine::Camera* camera) {
    if (camera == nullptr) return;
    const float spread = CurrentSpread();
    const engine::Ray centre = camera->ViewportPointToRay({0.5f, 0.5f, 0.0f});
    const float x = engine::Random::Range(-spread, spread);
    const float y = engine::Random::Range(-spread, spread);
    // The angles are picked in the camera's own axes and turned into world axes, because the
    // rotation below acts on the world-space centre ray. A spread of 2 draws each angle from -2 to
    // 2 degrees.
    const engine::Vector3 euler = camera->GetTransform().TransformVector({x, y, 0.0f});
    engine::Vector3 direction = engine::Quaternion::Euler(euler) * centre.direction;
    direction = direction.SqrMagnitude() > 0.0f ? direction.Normalized() : engine::Vector3::Zero();

    engine::RaycastHit hit;
    WeaponHit shot;
    if (engine::Physics::Raycast(centre.origin, direction, hit, m_Shooting.MaxDistance, m_Shooting.Mask,
                                 engine::QueryTriggerInteraction::Ignore)) {
        const float impulse = m_Shooting.RayImpact.GetImpulseAtDistance(hit.distance, m_Shooting.MaxDistance);
        if (hit.rigidbody != nullptr) {
            // The push acts at the hit point, so an off-centre hit also turns the body.
            hit.rigidbody->AddForceAtPosition(direction * impulse, hit.point, engine::ForceMode::Impulse);
        }
        const float damage = m_Shooting.RayImpact.GetDamageAtDistance(hit.distance, m_Shooting.MaxDistance);
        Kestrel::Player* player = Player();
        if (hit.collider != nullptr) {
            if (auto* receiver = hit.collider->GetGameObject().GetComponent<IDamageable>()) {
                // Health changes are signed, so damage goes in as a negative amount, while ITarget
                // below takes it positive. The impulse is multiplied by the ray count: with 8 rays
                // at 5 each, every hit reports 40, though the body above is pushed by 5 per ray.
                receiver->TakeDamage(HealthEventData(-damage, DamageType::Bullet, hit.point, direction,
                                                     impulse * static_cast<float>(m_Shooting.RayCount),
                                                     hit.normal, engine::Handle<LivingEntity>(player)));
            }
        }
        engine::GameObject* object = hit.HitObject();
        if (object != nullptr) {
            if (auto* target = object->GetComponent<ITarget>()) target->TakeDamage(damage);
            if (object->CompareTag(BloodTag)) {
                engine::GameObject* managerObject = m_GameManagerObject.Get();
                GameManager* manager = managerObject != nullptr ? managerObject->GetComponent<GameManager>() : nullptr;
                // Until the delayed lookup has found a manager, or without a valid particle, a
                // tagged object shows nothing, not even a surface effect.
                if (manager != nullptr && manager->BloodParticle && manager->BloodParticle->IsValid()) {
                    engine::GameObject& blood = engine::Instantiate(
                        *manager->BloodParticle, hit.point, engine::Quaternion::LookRotation(hit.normal));
                    engine::Destroy(blood, BloodLifetime);
                }
            } else {
                SurfaceManager::SpawnEffect(hit, SurfaceEffectType::BulletHit, 1.0f);
            }
        }
        shot.point = hit.point;
        shot.normal = hit.normal;
        shot.distance = hit.distance;
        shot.collider = engine::Handle<engine::Collider>(hit.collider);
    } else {
        // A miss still has a direction: its far end lets the tracer follow the ray.
        shot.point = centre.origin + direction * m_Shooting.MaxDistance;
        // GunVisualEffects treats a record with no collider and a distance of 0 as having no
        // point, so the distance must be filled in for the point above to be used.
        shot.distance = m_Shooting.MaxDistance;
    }
    WeaponShoot.Send(shot);
}

}  // namespace Kestrel
