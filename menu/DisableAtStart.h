// Switches a list of objects off when the scene starts, so content can be
// laid out visible and still begin hidden.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Kestrel {

class DisableAtStart final : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::GameObject>> m_Objects;

protected:
    void Start() override;
};

}  // namespace Kestrel
