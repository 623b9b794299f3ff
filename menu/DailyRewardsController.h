// The daily-reward cycle: one reward per day from the scene's list. A reward
// becomes claimable 24 h after the last claim; a claim within 48 h takes the
// next day of the list (day 1 again after the last), a later one restarts
// the cycle at day 1. The claim state lives in three preference entries and
// the reward goes into the progress document, saved at once.
//
// Stored state is taken as untrusted: a stored day outside the list is
// brought back into it, a claim time that does not read counts as no claim,
// and a clock that reads earlier than the last claim makes nothing claimable
// until it has passed that claim by a whole day again.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "menu/ClockedSingleton.h"
#include "menu/RewardPrint.h"

namespace Kestrel {

class DailyRewardsController final : public ClockedSingleton<DailyRewardsController> {
public:
    using ClaimCallback = std::function<void(std::int32_t day)>;

    static constexpr auto Day = std::chrono::hours{24};
    static constexpr const char* InitializedText = "Daily rewards ready";

    // The cycle, day 1 first.
    std::vector<RewardPrint> rewards;
    // The window stays open after the reward panel closes.
    bool keepOpen = true;

    std::int32_t AvailableReward() const { return m_AvailableReward; }
    std::int32_t LastReward() const { return m_LastReward; }
    TimePoint LastRewardTime() const { return m_LastRewardTime; }
    std::chrono::hours DebugTime() const { return m_DebugTime; }

    int AddClaimListener(ClaimCallback callback);
    void RemoveClaimListener(int id);

    void ClaimPrize();
    void CheckRewards();
    // The reward of day `day` (1-based), or nullptr outside the list.
    const RewardPrint* GetReward(std::int32_t day) const;
    // Until the last claim is a day old; negative once it is.
    std::chrono::microseconds GetTimeUntilNextReward() const;
    void LoadDebugOffset();
    // Forgets every claim (the three preference entries).
    void Reset();

    // Adds `reward` to the document's coins or gems by its unit (nothing for
    // another unit), then refreshes the menu's displays and saves.
    static void Grant(const RewardPrint& reward);

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void Initialize();
    TimePoint ClockNow() const { return Now() + m_DebugTime; }

    TimePoint m_LastRewardTime{};
    std::int32_t m_AvailableReward = 0;
    std::int32_t m_LastReward = 0;
    std::chrono::hours m_DebugTime{0};
    std::vector<std::pair<int, ClaimCallback>> m_ClaimListeners;
    int m_NextListener = 0;
    bool m_WarnedEmpty = false;
};

}  // namespace Kestrel
