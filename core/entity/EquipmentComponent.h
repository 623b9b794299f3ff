// The base of a part of a held item model. Besides its player it knows the
// equipment handler that spawned the model, which hands itself over right
// after spawning.
#pragma once

#include <utility>

#include "core/entity/PlayerComponent.h"

namespace Kestrel {

class EquipmentHandler;

class EquipmentComponent : public PlayerComponent {
public:
    // Overrides store the handler too, then do their own set-up.
    virtual void Initialize(engine::Handle<EquipmentHandler> handler) { Handler = std::move(handler); }

protected:
    EquipmentComponent() = default;

    // None until initialised.
    engine::Handle<EquipmentHandler> Handler;
};

}  // namespace Kestrel
