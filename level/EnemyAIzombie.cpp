/*
 * Chases the player frame by frame and strikes on cue from the attack animation. Start looks up
 * the player, the interface and the zombie's own components once; Update then measures the
 * distance and either halts and turns the zombie or sends it on. Damage is not dealt in Update: it
 * arrives through OnAnimationEvent, which calls DamagePlayer.
 */
#include "level/EnemyAIzombie.h"

#include "core/entity/Player.h"
#include "core/vitals/HealthEventData.h"
#include "engine/animation/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/prefs/Preferences.h"
#include "progress/PreferenceKeys.h"
#include "ui/level/UIHandler.h"

namespace Kestrel {

float EnemyAIzombie::ChapterDamageFactor(int chapter) {
    switch (chapter) {
        case 1: return 1.25f;
        case 2: return 1.5f;
        case 3: return 1.75f;
        default: return 1.0f;
    }
}

void EnemyAIzombie::Start() {
    engine::Runtime& runtime = GetGameObject().GetRuntime();
    if (Player* hub = runtime.FindObjectOfType<Player>()) player = engine::Handle<engine::GameObject>(&hub->GetGameObject());
    uiHandler = engine::Handle<UserInterface::UIHandler>(runtime.FindObjectOfType<UserInterface::UIHandler>());
    animator = engine::Handle<engine::Animator>(GetComponent<engine::Animator>());
    agent = engine::Handle<engine::NavMeshAgent>(GetComponent<engine::NavMeshAgent>());
    if (engine::NavMeshAgent* walker = agent.Get(); walker && player) {
        walker->SetDestination(player->GetTransform().Position());
    }
    // Scales the field in place, so a second run would compound it: 3 becomes 4.5 in chapter 2.
    do_damage *= ChapterDamageFactor(runtime.Module<engine::Preferences>().GetInt(PreferenceKeys::SelectedChapter, 0));
}

void EnemyAIzombie::Update() {
    engine::GameObject* target = player.Get();
    if (target == nullptr) return;
    const engine::Vector3 at = target->GetTransform().Position();
    const float distance = engine::Vector3::Distance(GetTransform().Position(), at);
    engine::NavMeshAgent* walker = agent.Get();
    if (distance <= distance_to_Stop) {
        isAttacking = true;
        FacePlayer();
        if (walker) walker->SetStopped(true);
        if (engine::Animator* a = animator.Get()) a->SetBool(AttackFlag, true);
    } else if (walker) {
        walker->SetStopped(false);
        // Set again on each frame out of range, since the player moves.
        walker->SetDestination(at);
    }
}

// Reads player without a test; Update calls this only after it has found the target alive.
void EnemyAIzombie::FacePlayer() {
    const engine::Vector3 at = player->GetTransform().Position();
    // Aims at the player's x and z but at the zombie's own height, so it turns without tilting up
    // or down.
    GetTransform().LookAt({at.x, GetTransform().Position().y, at.z});
}

void EnemyAIzombie::DamagePlayer() {
    if (engine::GameObject* target = player.Get()) {
        if (Player* hub = target->GetComponent<Player>()) hub->ChangeHealth.Try(HealthEventData(-do_damage));
    }
    if (UserInterface::UIHandler* ui = uiHandler.Get()) ui->ShowClawEffect();
}

// Events with another name are answered with false and leave the player untouched.
bool EnemyAIzombie::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.function != DamagePlayerEvent) return false;
    DamagePlayer();
    return true;
}

}  // namespace Kestrel
