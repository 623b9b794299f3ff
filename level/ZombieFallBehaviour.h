// Takes a zombie down a jump-down link: the agent stops at the link, the body
// hops up, falls straight to the link's end, lands, and after a second the
// agent walks on at its usual speed.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"

namespace engine {
class NavMeshAgent;
}

class ZombieFallBehaviour final : public engine::Behaviour {
public:
    static constexpr const char* JumpTrigger = "Jump";
    static constexpr const char* LandTrigger = "Land";
    static constexpr float LandedSpeed = 0.1f;
    static constexpr float LandingWait = 1.0f;
    static constexpr float ArrivalDistance = 0.1f;

    engine::Handle<engine::NavMeshAgent> agent;
    float fallSpeed = 10.0f;
    float riseHeight = 2.0f;
    float riseTime = 0.416f;
    bool isFalling = false;
    float savedSpeed = 0.0f;
    engine::Handle<engine::GameObject> groundShadowObject;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine FallRoutine();
};
