/*
 * Decides whether an object counts as an activator, by the subclass's rule or by layer mask.
 */
#include "level/Trigger.h"

#include "engine/core/GameObject.h"

bool Trigger::IsActivator(const engine::GameObject& object) const {
    if (explicitActivator) return IsExplicitActivator(object);
    // Bit n admits layer n: a mask of 5 admits layers 0 and 2.
    return (static_cast<unsigned>(activatorLayers) >> static_cast<unsigned>(object.Layer()) & 1u) != 0;
}
