// Opens a train door while anything is in its volume: the door's animator
// gets the open trigger on every entry and the close trigger on every exit.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}

class TrainDoorDetector final : public engine::Behaviour {
public:
    static constexpr const char* OpenTrigger = "Open";
    static constexpr const char* CloseTrigger = "Close";

    engine::Handle<engine::Animator> TrainDoor;
    bool isOpen = false;  // carried, not used

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
