/*
 * One isGems flag picks both texts and decides which icon is switched on, so wording and picture
 * always agree; a widget whose handle is empty is skipped.
 */
#include "menu/NotEnoughCurrencyHandler.h"

namespace Kestrel {

void NotEnoughCurrencyHandler::Show(bool isGems, bool visible) {
    m_ShowsGems = isGems;
    GetGameObject().SetActive(visible);
    if (engine::Text* header = headerText.Get()) header->SetText(isGems ? notEnoughGemsHeaderTxt : notEnoughCoinsHeaderTxt);
    if (engine::Text* message = messageText.Get()) message->SetText(isGems ? notEnoughGemsTxt : notEnoughCoinsTxt);
    if (engine::GameObject* gold = goldIcon.Get()) gold->SetActive(!isGems);
    if (engine::GameObject* gems = gemsIcon.Get()) gems->SetActive(isGems);
}

}  // namespace Kestrel
