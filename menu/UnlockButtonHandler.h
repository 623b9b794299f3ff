// The skin store's buy button: shown or hidden, with a coin or a gem icon
// for the currency the shown skin costs.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Kestrel {

class UnlockButtonHandler final : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> coinImage;
    engine::Handle<engine::GameObject> gemImage;

    void Show(bool isGems, bool visible);
};

}  // namespace Kestrel
