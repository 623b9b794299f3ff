// A trigger volume that fires scene events when an activator enters, stays
// in (every physics step) or leaves it. Activators are picked by layer or,
// explicitly, by the trigger kind's own rule.
#pragma once

#include "engine/core/Component.h"
#include "engine/events/SceneEvent.h"

namespace engine {
class GameObject;
}

class Trigger : public engine::Behaviour {
public:
    int activatorLayers = 0;
    bool explicitActivator = false;
    engine::SceneEvent<> onEnter;
    engine::SceneEvent<> onStay;
    engine::SceneEvent<> onExit;

    bool IsActivator(const engine::GameObject& object) const;

protected:
    Trigger() = default;
    virtual bool IsExplicitActivator(const engine::GameObject& object) const = 0;
};
