// A trigger on the physics world's trigger colliders; its explicit
// activators are the objects of the listed colliders.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "level/Trigger.h"

namespace engine {
class Collider;
}

class Trigger3D final : public Trigger {
public:
    std::vector<engine::Handle<engine::Collider>> activators;

protected:
    bool IsExplicitActivator(const engine::GameObject& object) const override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
