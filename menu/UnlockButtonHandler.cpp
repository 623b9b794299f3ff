/*
 * Both icons also depend on visible, so a hidden button leaves neither of them active.
 */
#include "menu/UnlockButtonHandler.h"

namespace Kestrel {

void UnlockButtonHandler::Show(bool isGems, bool visible) {
    GetGameObject().SetActive(visible);
    if (engine::GameObject* gem = gemImage.Get()) gem->SetActive(visible && isGems);
    if (engine::GameObject* coin = coinImage.Get()) coin->SetActive(visible && !isGems);
}

}  // namespace Kestrel
