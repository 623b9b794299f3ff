/*
 * Forwards trigger entries and exits to the linked door's animator, and does nothing when no door
 * is linked.
 */
#include "level/TrainDoorDetector.h"

#include "engine/animation/Animator.h"

void TrainDoorDetector::OnTriggerEnter(engine::Collider&) {
    if (engine::Animator* door = TrainDoor.Get()) door->SetTrigger(OpenTrigger);
}

void TrainDoorDetector::OnTriggerExit(engine::Collider&) {
    if (engine::Animator* door = TrainDoor.Get()) door->SetTrigger(CloseTrigger);
}
