// The menu's interface: every panel of the main menu laid out for a
// landscape phone screen, wired to the scene's MenuController and to the
// daily-reward window's controller and layout.
#pragma once

#include "content/menu/MenuShowroom.h"

namespace Kestrel {
class MenuController;
class DailyRewardsLayout;
}  // namespace Kestrel

namespace Kestrel::Content {

// Builds the interface canvas and points the controller's fields at it.
void BuildMenuPanels(MenuController& menu, DailyRewardsLayout& daily, const Showroom& room);

}  // namespace Kestrel::Content
