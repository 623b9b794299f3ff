/*
 * Runs the player's death as a fixed sequence started by a change of Health to 0. Awake subscribes
 * and captures the head's resting pose; OnHealthChanged then calls Die and, after it, parents the
 * camera to the head. Calling Die directly therefore leaves the camera where it is. A missing
 * head, level flow or camera costs a warning and the step that needs it, while the rest still
 * runs.
 */
#include "core/death/PlayerDeath.h"

#include "core/entity/Player.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Rigidbody.h"

namespace Kestrel {

namespace {

// Passed through fmt::runtime, so the placeholder is checked when the message is formatted, not at
// compile time. Each of these texts takes one argument, the object's name.
constexpr const char* EmptyObjectEntry =
    "Player death on '{}': an empty entry in the objects to deactivate was skipped";
constexpr const char* EmptyBehaviourEntry =
    "Player death on '{}': an empty entry in the components to disable was skipped";
constexpr const char* EmptyColliderEntry =
    "Player death on '{}': an empty entry in the colliders to disable was skipped";

// A draw centred on 0, from -range/2 to range/2.
float CentredDraw(float range) { return (engine::Random::Value() - 0.5f) * range; }

}  // namespace

void PlayerDeath::SetHead(engine::Handle<engine::Collider> collider, engine::Handle<engine::Rigidbody> body) {
    m_HeadCollider = std::move(collider);
    m_HeadRigidbody = std::move(body);
    // Wiring happens before creation in a template; a head given later is recorded as it stands now.
    if (const engine::Collider* head = m_HeadCollider.Get()) {
        m_HeadLocalPosition = head->GetTransform().LocalPosition();
        m_HeadLocalRotation = head->GetTransform().LocalRotation();
    }
}

void PlayerDeath::Awake() {
    Kestrel::Player* player = PlayerOrDisable("Player death");
    // With no player nothing is subscribed and m_Subscribed stays empty, so OnDestroy has nothing
    // to remove.
    if (player == nullptr) {
        return;
    }
    player->Health.AddChangeListener(Callback<float>::Bind(this, &PlayerDeath::OnHealthChanged));
    m_Subscribed = engine::Handle<LivingEntity>(player);
    // Replaces the pose SetHead recorded, in case the head was moved between wiring and creation.
    // DropHead returns the head to whichever pose was recorded last.
    if (const engine::Collider* head = m_HeadCollider.Get()) {
        m_HeadLocalPosition = head->GetTransform().LocalPosition();
        m_HeadLocalRotation = head->GetTransform().LocalRotation();
    }
}

void PlayerDeath::OnDestroy() {
    if (LivingEntity* entity = m_Subscribed.Get()) {
        entity->Health.RemoveChangeListener(Callback<float>::Bind(this, &PlayerDeath::OnHealthChanged));
    }
}

void PlayerDeath::OnHealthChanged(float health) {
    // Only exactly 0: the vitals clamp lethal damage to it, and refuse every change after.
    if (health != 0.0f) return;
    Die();
    // Must follow Die: DropHead resets the head's local pose, and a camera already parented to it
    // would be dragged along by that reset.
    AttachCameraToHead();
}

void PlayerDeath::Die() {
    m_Settings.DeathAudio.Play(SelectionMethod::Random, m_AudioSource.Get(), 1.0f);
    DisableListed();
    DropHead();
    if (Kestrel::Player* player = Player()) player->Death.Send();
    ShowLevelFailed();
}

// Animators are disabled here like any other behaviour, not removed as EntityDeathHandler does,
// and an empty entry is logged before the loop goes on.
void PlayerDeath::DisableListed() {
    const std::string& name = GetGameObject().Name();
    for (const engine::Handle<engine::GameObject>& object : m_Settings.ObjectsToDisable) {
        if (object) {
            object->SetActive(false);
        } else {
            engine::Log::Warning(fmt::runtime(EmptyObjectEntry), name);
        }
    }
    for (const engine::Handle<engine::Behaviour>& behaviour : m_Settings.BehavioursToDisable) {
        if (behaviour) {
            behaviour->SetEnabled(false);
        } else {
            engine::Log::Warning(fmt::runtime(EmptyBehaviourEntry), name);
        }
    }
    for (const engine::Handle<engine::Collider>& collider : m_Settings.CollidersToDisable) {
        if (collider) {
            collider->SetEnabled(false);
        } else {
            engine::Log::Warning(fmt::runtime(EmptyColliderEntry), name);
        }
    }
}

void PlayerDeath::DropHead() {
    if (engine::Collider* head = m_HeadCollider.Get()) {
        // Undoes whatever moved the head during life, so the fall starts from the recorded pose.
        head->GetTransform().SetLocalPosition(m_HeadLocalPosition);
        head->GetTransform().SetLocalRotation(m_HeadLocalRotation);
        // A trigger only reports overlaps; the head has to be solid to come to rest on the ground.
        head->SetIsTrigger(false);
    } else {
        engine::Log::Warning("Player death on '{}' has no head collider; the head stays as it is",
                             GetGameObject().Name());
    }

    // Looked up apart from the collider, so a head without a collider can still be released.
    engine::Rigidbody* body = m_HeadRigidbody.Get();
    if (body == nullptr) {
        engine::Log::Warning("Player death on '{}' has no head body; the head does not fall", GetGameObject().Name());
        return;
    }
    // Has to come before the pushes below, because a kinematic body does not respond to forces.
    body->SetIsKinematic(false);
    const Kestrel::Player* player = Player();
    // A player moving at (4, 0, 0) gives the head a force of (2, 0, 0). Without a player the force
    // is zero and only the spin remains.
    const engine::Vector3 velocity = player != nullptr ? player->Velocity.Get() : engine::Vector3::Zero();
    body->AddForce(velocity * HeadForceFactor, engine::ForceMode::Force);
    // Drawn one axis after the other, x first.
    const float x = CentredDraw(HeadTorqueRange);
    // Separate statements fix the order: as constructor arguments the three calls could run in any
    // order, and the same random sequence could land on different axes. A draw of 0.9 gives (0.9 -
    // 0.5) * 35 = 14.
    const float y = CentredDraw(HeadTorqueRange);
    const float z = CentredDraw(HeadTorqueRange);
    body->AddRelativeTorque(engine::Vector3(x, y, z), engine::ForceMode::Force);
}

void PlayerDeath::ShowLevelFailed() {
    ILevelFailedHandler* flow = m_UiController.Get();
    if (flow == nullptr) {
        engine::Log::Warning("Player death on '{}' has no in-level flow; no failed-level screen",
                             GetGameObject().Name());
        return;
    }
    flow->ShowLevelFailed();
}

void PlayerDeath::AttachCameraToHead() {
    engine::GameObject* camera = m_Camera.Get();
    engine::Collider* head = m_HeadCollider.Get();
    // Both are needed; when both are missing, the warning names only the camera.
    if (camera == nullptr || head == nullptr) {
        engine::Log::Warning("Player death on '{}' has no {}; the view does not follow the head",
                             GetGameObject().Name(), camera == nullptr ? "camera" : "head collider");
        return;
    }
    camera->GetTransform().SetParent(&head->GetTransform(), true);
}

}  // namespace Kestrel
