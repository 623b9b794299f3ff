/*
 * Works out which day can be claimed and carries out the claim. CheckRewards derives
 * m_AvailableReward, where 0 means nothing, from the stored day and time and the clock; ClaimPrize
 * pays that day, stores the claim and calls CheckRewards again. Time comparisons go through
 * ClockNow, which adds the debug offset, so the clock and the offset must be loaded before the
 * first check, as Initialize does.
 */
#include "menu/DailyRewardsController.h"

#include <algorithm>
#include <string>

#include "engine/app/Application.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "menu/DailyRewardsLayout.h"
#include "menu/DateTimeText.h"
#include "menu/MenuBalance.h"
#include "menu/MenuController.h"
#include "progress/GlobalManager.h"
#include "progress/PreferenceKeys.h"

namespace Kestrel {

using engine::PlayerPrefs;
namespace Keys = PreferenceKeys;

void DailyRewardsController::Start() { Initialize(); }

void DailyRewardsController::Initialize() {
    InitializeClock();
    if (isErrorConnect) {
        NotifyInitialized(true, errorMessage);
        return;
    }
    LoadDebugOffset();
    CheckRewards();
    NotifyInitialized(false, InitializedText);
}

void DailyRewardsController::OnApplicationPause(bool paused) {
    // The base goes first: on resume it reads the wall clock again, and the check then counts the
    // time spent in the background.
    ClockedSingleton::OnApplicationPause(paused);
    CheckRewards();
}

int DailyRewardsController::AddClaimListener(ClaimCallback callback) {
    m_ClaimListeners.emplace_back(++m_NextListener, std::move(callback));
    return m_NextListener;
}

void DailyRewardsController::RemoveClaimListener(int id) {
    std::erase_if(m_ClaimListeners, [id](const auto& entry) { return entry.first == id; });
}

void DailyRewardsController::LoadDebugOffset() {
    m_DebugTime = std::chrono::hours{PlayerPrefs::GetInt(Keys::DailyDebugHours, 0)};
}

void DailyRewardsController::CheckRewards() {
    const std::string text = PlayerPrefs::GetString(Keys::DailyLastClaimTime, "");
    const auto count = static_cast<std::int32_t>(rewards.size());
    // With seven rewards, a stored 9 becomes 7 and a stored -2 becomes 0, so the last-day test
    // below holds and adding 1 stays inside the list.
    m_LastReward = std::clamp(PlayerPrefs::GetInt(Keys::DailyLastClaimDay, 0), 0, count);

    if (count == 0) {
        // Nothing to hand out: claiming day 1 would read past the list.
        if (!m_WarnedEmpty) engine::Log::Warning("{}: the daily reward list is empty; nothing is claimable", Name());
        m_WarnedEmpty = true;
        m_AvailableReward = 0;
        return;
    }
    if (text.empty()) {
        m_AvailableReward = 1;
        return;
    }
    const std::optional<TimePoint> parsed = DateTimeText::Parse(text);
    if (!parsed) {
        engine::Log::Warning("{}: the last claim time '{}' does not read as a time; counting it as no claim", Name(),
                             text);
        m_AvailableReward = 1;
        return;
    }
    m_LastRewardTime = *parsed;
    const auto elapsed = ClockNow() - m_LastRewardTime;
    // Whole hours, with the rest cut off: 23 h 59 min gives 23 and so 0 days, 24 to 47 give 1 day,
    // and 48 gives 2, which restarts the cycle.
    const long long hours = std::chrono::duration_cast<std::chrono::hours>(elapsed).count();
    engine::Log::Info("{}: {} h since the last daily reward", Name(), hours);
    // A clock behind the last claim gives no day: counted either way, setting
    // the clock back would make the same reward claimable again at once.
    const long long days = elapsed.count() < 0 ? 0 : hours / 24;

    if (days == 0) {
        m_AvailableReward = 0;
    } else if (days == 1) {
        // After day 7 of seven the list wraps to day 1; after day 3 the next is day 4.
        if (m_LastReward == count) {
            m_AvailableReward = 1;
            m_LastReward = 0;
        } else {
            m_AvailableReward = m_LastReward + 1;
            engine::Log::Info("{}: day {} is claimable", Name(), m_AvailableReward);
        }
    } else {
        m_LastReward = 0;
        m_AvailableReward = 1;
        engine::Log::Info("{}: two days or more without a claim; the cycle starts again at day 1", Name());
    }
}

const RewardPrint* DailyRewardsController::GetReward(std::int32_t day) const {
    if (day < 1 || day > static_cast<std::int32_t>(rewards.size())) return nullptr;
    return &rewards[static_cast<std::size_t>(day - 1)];
}

std::chrono::microseconds DailyRewardsController::GetTimeUntilNextReward() const {
    // Uses the same shifted clock as CheckRewards: 23 h after a claim this gives 1 h. Reaching
    // zero does not unlock the reward by itself; CheckRewards has to run again.
    return m_LastRewardTime + Day - ClockNow();
}

void DailyRewardsController::Grant(const RewardPrint& reward) {
    GlobalManager* manager = GlobalManager::Instance();
    DataManager* document = manager ? manager->GetDataManager() : nullptr;
    if (document == nullptr) {
        engine::Log::Error("No progress document: the daily reward of {} {} is not kept", reward.reward, reward.unit);
        return;
    }
    if (reward.unit == CoinsUnit) {
        MenuBalance::Add(document->UserCurrentCoins, reward.reward, "coin balance");
    } else if (reward.unit == GemsUnit) {
        MenuBalance::Add(document->UserCurrentGems, reward.reward, "gem balance");
    }
    // Comes after the balance has changed, so that the menu shows the new amount.
    if (MenuController* menu = MenuController::Instance()) menu->RefreshCurrency();
    manager->Save();
    engine::Application::Vibrate();
}

void DailyRewardsController::ClaimPrize() {
    // Day 0 is outside the list, so having nothing to claim also arrives here as nullptr.
    const RewardPrint* reward = GetReward(m_AvailableReward);
    if (reward == nullptr) {
        if (m_AvailableReward == 0) {
            engine::Log::Error("{}: no daily reward to claim", Name());
            if (auto* window = GetComponent<DailyRewardsLayout>()) window->CloseWindow();
        }
        CheckRewards();
        return;
    }
    const std::int32_t day = m_AvailableReward;
    // Iterating over a copy lets a listener add or remove listeners during the call. They are told
    // before the reward is added to the balance.
    const auto listeners = m_ClaimListeners;
    for (const auto& entry : listeners) entry.second(day);
    PlayerPrefs::SetInt(Keys::DailyLastClaimDay, day);
    Grant(*reward);
    PlayerPrefs::SetString(Keys::DailyLastClaimTime, DateTimeText::Format(ClockNow()));
    // The claim time above includes the debug offset, so the offset is stored with it. If a 48 h
    // offset were lost on restart, the clock would read 48 h before the claim and nothing would be
    // claimable.
    PlayerPrefs::SetInt(Keys::DailyDebugHours, static_cast<int>(m_DebugTime.count()));
    // Reads back the claim just stored, which is less than a day old, so m_AvailableReward drops
    // to 0 and a second call pays nothing.
    CheckRewards();
}

void DailyRewardsController::Reset() {
    // Clears the stored entries only. The members keep their values until LoadDebugOffset and
    // CheckRewards read the preferences again.
    PlayerPrefs::DeleteKey(Keys::DailyLastClaimTime);
    PlayerPrefs::DeleteKey(Keys::DailyLastClaimDay);
    PlayerPrefs::DeleteKey(Keys::DailyDebugHours);
}

}  // namespace Kestrel
