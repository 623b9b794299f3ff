// Starts the engine's online services with the game's environment name, once
// the scene is up; a failure is logged.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Kestrel {

class ServicesInitializer final : public engine::Behaviour {
public:
    std::string environmentName;
    ServicesInitializer();

protected:
    void Start() override;
};

}  // namespace Kestrel
