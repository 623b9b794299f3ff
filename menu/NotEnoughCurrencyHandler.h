// The popup that says the player cannot afford something, worded and marked
// for coins or for gems.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Kestrel {

class NotEnoughCurrencyHandler final : public engine::Behaviour {
public:
    engine::Handle<engine::Text> headerText;
    engine::Handle<engine::Text> messageText;
    engine::Handle<engine::GameObject> goldIcon;
    engine::Handle<engine::GameObject> gemsIcon;
    std::string notEnoughGemsHeaderTxt = "NOT ENOUGH GEMS";
    std::string notEnoughCoinsHeaderTxt = "NOT ENOUGH COINS";
    std::string notEnoughGemsTxt = "Claim daily rewards to collect more gems.";
    std::string notEnoughCoinsTxt = "Win levels or watch a video to earn more coins.";

    void Show(bool isGems, bool visible);
    // Which currency the popup was last shown for.
    bool ShowsGems() const { return m_ShowsGems; }

private:
    bool m_ShowsGems = false;
};

}  // namespace Kestrel
