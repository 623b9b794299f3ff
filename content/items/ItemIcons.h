// Item icons, drawn in code: a tile in a colour of the icon's own (the same
// name always gives the same colour) with the name's first letter on it.
#pragma once

#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace Kestrel::Content {

inline constexpr int ItemIconSize = 32;

std::shared_ptr<const engine::Sprite> MakeItemIcon(const std::string& iconName);

}  // namespace Kestrel::Content
