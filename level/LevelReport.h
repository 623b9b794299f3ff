// The run report's "level" section: chapter, level, waves, zombies spawned,
// killed and remaining, the result (none, complete, failed) and the coins
// awarded, read when the report is written.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Kestrel {

class GameController;
namespace UserInterface {
class UIHandler;
}

class LevelReport final : public engine::Behaviour {
public:
    static constexpr const char* Section = "level";

    engine::Handle<GameController> Game;
    engine::Handle<UserInterface::UIHandler> Flow;

    nlohmann::ordered_json Describe() const;

protected:
    void Awake() override;
};

}  // namespace Kestrel
