// The daily-reward window: a scrolling strip of day tiles, the claim and
// close buttons, the countdown to the next reward and the reward panel, whose
// doubling button pays a coin reward once more after a rewarded advert.
// It sits on the object of the DailyRewardsController it shows.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "menu/DailyRewardGfx.h"
#include "menu/RewardPrint.h"
#include "services/IRewardListener.h"

namespace Kestrel {

class DailyRewardsController;

class DailyRewardsLayout final : public engine::Behaviour, public IRewardListener {
public:
    static constexpr const char* ReadyText = "YOUR REWARD IS READY!";
    static constexpr const char* CountdownFormat = "NEXT REWARD IN {}";
    static constexpr const char* RewardFormat = "{} {}";
    static constexpr const char* NormalKind = "claimed";
    static constexpr const char* DoubledKind = "doubled";

    engine::Handle<engine::GameObject> canvas;
    engine::TemplateRef dailyRewardPrefab;
    bool isDebug = false;
    engine::Handle<engine::GameObject> panelDebug;
    engine::Handle<engine::Button> buttonAdvanceDay;
    engine::Handle<engine::Button> buttonAdvanceHour;
    engine::Handle<engine::Button> buttonReset;
    engine::Handle<engine::Button> buttonReloadScene;
    engine::Handle<engine::GameObject> panelReward;
    engine::Handle<engine::GameObject> x2BonusReward;
    engine::Handle<engine::Text> textReward;
    engine::Handle<engine::Image> imageReward;
    engine::Handle<engine::Button> buttonCloseReward;
    engine::Handle<engine::Button> buttonClaim;
    engine::Handle<engine::Button> buttonClose;
    engine::Handle<engine::Button> buttonCloseWindow;
    engine::Handle<engine::Text> textTimeDue;
    engine::Handle<engine::RectTransform> dailyRewardsGroup;
    engine::Handle<engine::ScrollRect> scrollRect;

    void ShowDailyReward();
    void CloseWindow();
    // The doubling button: asks for a rewarded advert with this window as listener.
    void DoubleRewardRequest();
    // The advert's reward: the shown reward is paid once more (only once).
    void OnRewardEarned() override;

    void RefreshTiles();
    void ScrollToCurrentDay();
    void RefreshCountdown();
    void OnClaimClicked();
    void OnRewardPanelClosed();

    bool ReadyToClaim() const { return m_ReadyToClaim; }
    bool IsOpen() const;
    bool Doubled() const { return m_Doubled; }
    const std::vector<engine::Handle<DailyRewardGfx>>& Tiles() const { return m_Tiles; }
    DailyRewardsController* Controller() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void CreateTiles();
    void OnPrizeClaimed(std::int32_t day);
    void OnControllerInitialized(bool error);

    bool m_ReadyToClaim = false;
    std::vector<engine::Handle<DailyRewardGfx>> m_Tiles;
    engine::Handle<DailyRewardsController> m_Controller;
    std::optional<RewardPrint> m_ShownReward;
    std::int32_t m_ShownDay = 0;
    bool m_Doubled = false;
    int m_ClaimListener = 0;
    int m_InitializeListener = 0;
};

}  // namespace Kestrel
