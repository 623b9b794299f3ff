/*
 * Runs a throw as one timed routine, from either the use button or the start of aiming, each with
 * its own settings. Both entries meet in BeginThrow, which sets m_Throwing and starts
 * ThrowRoutine; that hides the held model, spawns the projectile and hands over to UseUpOne.
 * Within this class only Wield clears m_Throwing, so a further throw has to wait until an item is
 * wielded again. The optional extra object comes from a pool made in Awake and found again by the
 * same id.
 */
#include "equipment/ThrowingWeapon.h"

#include <string>

#include "core/entity/Player.h"
#include "core/pooling/PoolingManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "equipment/EquipmentHandler.h"
#include "equipment/EquipmentManager.h"
#include "equipment/Projectile.h"
#include "items/model/SaveableItem.h"

namespace Kestrel {

namespace {

constexpr int PoolMinimum = 3;
constexpr int PoolMaximum = 6;
constexpr float PoolReleaseDelay = 10.0f;

// A speed of 0 or less would divide by zero: such a throw plays at its base pace.
float PaceOf(float speed) { return speed > 0.0f ? 1.0f / speed : 1.0f; }

// The id is the template's address in decimal, so an address of 0x1000 gives "4096". Awake and
// ThrowRoutine get the same id for the same template without storing it, but it means nothing in
// another run and must not be saved.
std::string PoolIdOf(const engine::TemplateRef& tree) {
    return std::to_string(reinterpret_cast<std::uintptr_t>(tree.get()));
}

}  // namespace

void ThrowingWeapon::Awake() {
    if (m_ThrowingWeaponSettings.ObjectToSpawn) {
        if (PoolingManager* pools = PoolingManager::Instance()) {
            pools->CreatePool(m_ThrowingWeaponSettings.ObjectToSpawn, PoolMinimum, PoolMaximum, true,
                              PoolIdOf(m_ThrowingWeaponSettings.ObjectToSpawn), PoolReleaseDelay);
        }
    }
}

void ThrowingWeapon::Start() {
    // Aiming is the short throw.
    SetAimingEnabled(true);
}

void ThrowingWeapon::Wield(const std::shared_ptr<SaveableItem>& item) {
    EquipmentItem::Wield(item);
    m_Throwing = false;
}

// True means the throw has begun, not that anything has been spawned; the projectile appears only
// after the delays. A use during a throw is refused.
bool ThrowingWeapon::TryUseOnce(engine::Camera* camera) {
    if (m_Throwing) return false;
    BeginThrow(camera, m_LongThrowSettings, LongThrowTrigger);
    return true;
}

// Aiming brings no camera with it, so the manager's is used. If there is none the throw still
// starts, and ThrowRoutine reports the lack when it comes to spawn.
void ThrowingWeapon::OnAimStart() {
    if (m_Throwing) return;
    EquipmentHandler* handler = Handler.Get();
    EquipmentManager* manager = handler != nullptr ? handler->GetManager() : nullptr;
    BeginThrow(manager != nullptr ? manager->GetCamera() : nullptr, m_ShortThrowSettings, ShortThrowTrigger);
}

void ThrowingWeapon::BeginThrow(engine::Camera* camera, ThrowingSettings& settings, const char* trigger) {
    // Set at once, so an aim and a use in the same frame start one throw.
    m_Throwing = true;
    if (engine::Animator* animator = GetAnimator()) {
        animator->SetFloat(ThrowSpeedParameter, settings.AnimThrowSpeed);
        animator->SetTrigger(trigger);
    }
    if (EquipmentHandler* handler = Handler.Get()) handler->QueueSounds(settings.ThrowAudio);
    // The routine keeps this pointer over several frames, so settings must be one of the weapon's
    // own members and not a temporary. The camera goes in as a handle because it may be gone by
    // the time of the spawn.
    StartRoutine(ThrowRoutine(engine::Handle<engine::Camera>(camera), &settings));
}

// Delays are written for the animation at speed 1 and scaled by its pace. At AnimThrowSpeed 2 the
// pace is 0.5, so the default delays of 0.9 and 1.0 hide the model at 0.45 s and spawn at 0.5 s.
engine::Routine ThrowingWeapon::ThrowRoutine(engine::Handle<engine::Camera> camera, const ThrowingSettings* settings) {
    const float pace = PaceOf(settings->AnimThrowSpeed);
    if (EquipmentHandler* handler = Handler.Get()) handler->QueueCameraForces(settings->CameraForces);
    co_await engine::WaitForSeconds{settings->ModelDisableDelay * pace};

    if (EquipmentHandler* handler = Handler.Get()) {
        if (engine::GameObject* model = handler->GetItemObject()) model->SetActive(false);
    }
    // SpawnDelay counts from the start of the throw, so the part already waited is taken off: by
    // default 1.0 - 0.9 leaves 0.1 s at pace 1.
    co_await engine::WaitForSeconds{(settings->SpawnDelay - settings->ModelDisableDelay) * pace};

    engine::Camera* view = camera.Get();
    const engine::TemplateRef& projectile = m_ThrowingWeaponSettings.Projectile;
    if (view == nullptr || !projectile) {
        engine::Log::Error("Throwing weapon '{}' has no {} to throw", GetGameObject().Name(),
                           view == nullptr ? "camera" : "projectile");
    } else {
        const engine::Transform& eyes = view->GetTransform();
        // The start point is the weapon's position, while the offsets are turned by the camera, so
        // they keep their place in the view wherever the player looks.
        const engine::Vector3 origin = GetTransform().Position();
        engine::GameObject& thrown =
            engine::Instantiate(*projectile, origin + eyes.TransformVector(settings->SpawnOffset), eyes.Rotation());
        if (auto* body = thrown.GetComponent<engine::Rigidbody>()) {
            body->SetVelocity(thrown.GetTransform().Forward() * settings->ThrowVelocity);
            // The axis is random but the rate is not: a unit vector times AngularSpeed spins at
            // exactly that speed, and the default of 0 gives no spin.
            body->SetAngularVelocity(engine::Random::OnUnitSphere() * settings->AngularSpeed);
        } else {
            engine::Log::Error("The projectile '{}' has no rigid body to throw", thrown.Name());
        }
        // Launched after the velocity is set, so the projectile's own launch code finds its body
        // already moving.
        if (auto* launched = thrown.GetComponent<Projectile>()) launched->Launch(Player());
        if (m_ThrowingWeaponSettings.ObjectToSpawn) {
            if (PoolingManager* pools = PoolingManager::Instance()) {
                pools->SpawnById(PoolIdOf(m_ThrowingWeaponSettings.ObjectToSpawn),
                                 origin + eyes.TransformVector(m_ThrowingWeaponSettings.ObjectToSpawnOffset),
                                 eyes.Rotation());
            }
        }
    }
    // Reached after a failed spawn as well, so the throw still ends with the item spent and does
    // not hang halfway.
    UseUpOne();
}

void ThrowingWeapon::UseUpOne() {
    Kestrel::Player* player = Player();
    if (player == nullptr) return;
    const std::shared_ptr<SaveableItem> held = player->EquippedItem.Get();
    // One throw spends one unit: a stack keeps the rest, held again at once.
    if (held && held->CurrentInStack() > 1) {
        // A stack of 3 becomes 2 and stays in hand; a stack of 1 skips this branch and is
        // destroyed below.
        held->SetCurrentInStack(held->CurrentInStack() - 1);
        if (EquipmentHandler* handler = Handler.Get()) {
            // ThrowRoutine hid this model. The item is not swapped here, so it has to be shown
            // again by hand.
            if (engine::GameObject* model = handler->GetItemObject()) model->SetActive(true);
        }
        // Wielding the same item again is what clears m_Throwing and lets the next throw start.
        Wield(held);
        return;
    }
    player->DestroyEquippedItem.Try(0.0f);
}

}  // namespace Kestrel
