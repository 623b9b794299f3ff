// The player's rank badge: one object per rank, of which only the one for the
// stored rank shows. The badge that is enabled is reachable through Instance
// so the level results can refresh it after a rank is raised.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Kestrel {

class PlayerRankBehaviour final : public engine::Behaviour {
public:
    // The enabled badge, or nullptr.
    static PlayerRankBehaviour* Instance();

    // One badge object per rank index; entries may be missing.
    std::vector<engine::Handle<engine::GameObject>> rankSprites;

    // Shows the rank stored in the preferences (PlayerRank, default 0).
    void Refresh();
    // Shows `rank`, clamped to the badges there are; nothing without badges.
    void ShowRank(int rank);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ReleaseInstance();
};

}  // namespace Kestrel
