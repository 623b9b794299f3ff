// The player's section of the run report ("player"): health, stamina,
// grounded, crouching and dead, read from the hub when the report is
// written, so it shows the state at exit. It sits on the player rig, which
// registers the section as it wakes; a later rig's section replaces it, and
// once the player is gone the section reads null.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Kestrel {
class Player;
}

namespace Kestrel::Content {

inline constexpr const char* PlayerReportSection = "player";

class PlayerReport final : public engine::Behaviour {
public:
    PlayerReport() = default;

    // The section as it reads now; null without a player.
    static nlohmann::ordered_json Describe(const Kestrel::Player* player, bool dead);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnDeath();

    engine::Handle<Kestrel::Player> m_Player;
    bool m_Dead = false;
};

}  // namespace Kestrel::Content
