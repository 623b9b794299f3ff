// The menu's pictures, drawn in code: button and panel plates, the coin, the
// gem, the lock, the gift, arrows, a glow and the day tiles. Each is made
// once per run and shared by every image that shows it.
#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace Kestrel::Content::MenuArt {

using SpriteRef = std::shared_ptr<const engine::Sprite>;

// Palette of the menu.
inline constexpr engine::Color Ink{0.96f, 0.94f, 0.88f, 1.0f};
inline constexpr engine::Color Dim{0.62f, 0.64f, 0.66f, 1.0f};
inline constexpr engine::Color Gold{1.0f, 0.78f, 0.18f, 1.0f};
inline constexpr engine::Color Blood{0.72f, 0.09f, 0.07f, 1.0f};
inline constexpr engine::Color Toxic{0.42f, 0.78f, 0.18f, 1.0f};
inline constexpr engine::Color Steel{0.22f, 0.25f, 0.28f, 1.0f};
inline constexpr engine::Color Night{0.05f, 0.06f, 0.07f, 1.0f};
inline constexpr engine::Color GemBlue{0.3f, 0.8f, 1.0f, 1.0f};

// A rounded plate with a lighter top and a dark rim, tinted by the image colour.
SpriteRef Plate();
// A full-screen backdrop: dark with a red haze at the bottom.
SpriteRef Backdrop();
SpriteRef Coin();
SpriteRef Gem();
SpriteRef Lock();
SpriteRef Gift();
// Pointing right; an image turned 180 degrees points left.
SpriteRef Arrow();
SpriteRef Glow();
// A day tile's ordinary and claimable backgrounds.
SpriteRef Tile();
SpriteRef TileClaim();
// A bar of the loading slider.
SpriteRef Bar();

}  // namespace Kestrel::Content::MenuArt
