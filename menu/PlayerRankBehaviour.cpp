/*
 * Keeps one shared handle to the badge enabled last, and switches badge objects by rank index.
 * OnEnable takes the handle over, and OnDisable and OnDestroy give it up.
 */
#include "menu/PlayerRankBehaviour.h"

#include <algorithm>

#include "engine/prefs/PlayerPrefs.h"
#include "progress/PreferenceKeys.h"

namespace Kestrel {
namespace {

engine::Handle<PlayerRankBehaviour>& InstanceSlot() {
    static engine::Handle<PlayerRankBehaviour> instance;
    return instance;
}

}  // namespace

PlayerRankBehaviour* PlayerRankBehaviour::Instance() { return InstanceSlot().Get(); }

void PlayerRankBehaviour::OnEnable() { InstanceSlot() = engine::Handle<PlayerRankBehaviour>(this); }

void PlayerRankBehaviour::OnDisable() { ReleaseInstance(); }

void PlayerRankBehaviour::OnDestroy() { ReleaseInstance(); }

void PlayerRankBehaviour::ReleaseInstance() {
    // If badge B was enabled after badge A, disabling A must leave B reachable.
    if (Instance() == this) InstanceSlot().Reset();
}

void PlayerRankBehaviour::Refresh() { ShowRank(engine::PlayerPrefs::GetInt(PreferenceKeys::PlayerRank, 0)); }

void PlayerRankBehaviour::ShowRank(int rank) {
    if (rankSprites.empty()) return;
    // With 5 badges, rank 7 shows index 4 and rank -1 shows index 0. The empty check above keeps
    // the upper bound from falling below the lower one, which std::clamp does not allow.
    const int shown = std::clamp(rank, 0, static_cast<int>(rankSprites.size()) - 1);
    for (int i = 0; i < static_cast<int>(rankSprites.size()); ++i) {
        if (engine::GameObject* badge = rankSprites[i].Get()) badge->SetActive(i == shown);
    }
}

}  // namespace Kestrel
