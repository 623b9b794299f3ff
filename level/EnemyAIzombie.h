// A zombie's hunt: walks after the player over the navigation mesh, stops and
// attacks within range, facing the player, and deals the attack's damage
// when the attack animation reaches its blow (the clip's DamagePlayer event,
// so the clip's length sets the rate of attack). The damage is scaled by the
// chapter (x1, x1.25, x1.5, x1.75 for chapter index 0..3) once, at start.
#pragma once

#include "engine/animation/AnimationEvent.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine

namespace Kestrel {

namespace UserInterface {
class UIHandler;
}

class EnemyAIzombie final : public engine::Behaviour, public engine::AnimationEventReceiver {
public:
    static constexpr const char* AttackFlag = "Attack";
    static constexpr const char* DamagePlayerEvent = "DamagePlayer";

    float do_damage = 3.0f;
    float distance_to_Stop = 4.0f;
    bool isAttacking = false;

    engine::Handle<engine::GameObject> player;
    engine::Handle<engine::NavMeshAgent> agent;
    engine::Handle<engine::Animator> animator;
    engine::Handle<UserInterface::UIHandler> uiHandler;

    static float ChapterDamageFactor(int chapter);

    // One blow: the player's health through its change-health attempt, and a
    // claw overlay whether or not the player's vitals took it.
    void DamagePlayer();
    bool OnAnimationEvent(const engine::AnimationEvent& event) override;

protected:
    void Start() override;
    void Update() override;

private:
    void FacePlayer();
};

}  // namespace Kestrel
