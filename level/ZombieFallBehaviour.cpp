/*
 * Update starts FallRoutine when the agent is on an off-mesh link, and isFalling keeps a second
 * run from starting until the landing wait is over. The routine moves the transform itself, first
 * up and then straight to the link's end, and only afterwards tells the agent that the link is
 * complete.
 */
#include "level/ZombieFallBehaviour.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/time/Time.h"

void ZombieFallBehaviour::Start() {
    agent = engine::Handle<engine::NavMeshAgent>(GetComponent<engine::NavMeshAgent>());
    if (engine::NavMeshAgent* a = agent.Get()) {
        // With automatic traversal on, the agent would cross the link itself and compete with
        // FallRoutine for the position.
        a->SetAutoTraverseOffMeshLink(false);
        savedSpeed = a->Speed();
    }
}

void ZombieFallBehaviour::Update() {
    const engine::NavMeshAgent* a = agent.Get();
    if (a && a->IsOnOffMeshLink() && !isFalling) StartRoutine(FallRoutine());
}

engine::Routine ZombieFallBehaviour::FallRoutine() {
    isFalling = true;
    engine::Transform& body = GetTransform();
    const engine::Vector3 start = body.Position();
    const engine::Vector3 end = agent ? agent->CurrentOffMeshLinkData().endPos : start;
    auto* animator = GetComponent<engine::Animator>();
    if (animator) animator->SetTrigger(JumpTrigger);
    if (engine::GameObject* shadow = groundShadowObject.Get()) shadow->SetActive(false);

    float elapsed = 0.0f;
    while (elapsed < riseTime) {
        const float t = riseTime > 0.0f ? std::clamp(elapsed / riseTime, 0.0f, 1.0f) : 1.0f;
        // Computed from the start height instead of added up, so uneven frames cause no drift:
        // halfway through riseTime a riseHeight of 2 gives 1.
        body.SetPosition(start + engine::Vector3::Up() * (riseHeight * t));
        elapsed += engine::Time::DeltaTime();
        co_await engine::NextFrame{};
    }
    while (engine::Vector3::Distance(body.Position(), end) > ArrivalDistance) {
        body.SetPosition(engine::Vector3::MoveTowards(body.Position(), end, fallSpeed * engine::Time::DeltaTime()));
        co_await engine::NextFrame{};
    }
    // Closes the gap of up to ArrivalDistance that the loop leaves.
    body.SetPosition(end);
    if (animator) animator->SetTrigger(LandTrigger);
    if (engine::NavMeshAgent* a = agent.Get()) {
        // Completing the link lets the agent walk again, so it is slowed first and crawls through
        // the landing until savedSpeed is restored.
        a->SetSpeed(LandedSpeed);
        a->CompleteOffMeshLink();
    }
    co_await engine::WaitForSeconds{0.0f};
    if (engine::GameObject* shadow = groundShadowObject.Get()) shadow->SetActive(true);
    co_await engine::WaitForSeconds{LandingWait};
    isFalling = false;
    if (engine::NavMeshAgent* a = agent.Get()) a->SetSpeed(savedSpeed);
}
