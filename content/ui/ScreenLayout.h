// The screen every canvas of the game is laid out for (canvas units are
// pixels of this landscape phone screen, scaled to the real one), and the
// anchor points that panels and controls hang from on their parents.
#pragma once

#include "engine/math/Vector.h"

namespace Kestrel::Content {

inline constexpr engine::Vector2 ReferenceScreen{1280.0f, 720.0f};

namespace Anchors {

inline constexpr engine::Vector2 kCenter{0.5f, 0.5f};
inline constexpr engine::Vector2 kTop{0.5f, 1.0f};
inline constexpr engine::Vector2 kBottom{0.5f, 0.0f};
inline constexpr engine::Vector2 kLeft{0.0f, 0.5f};
inline constexpr engine::Vector2 kRight{1.0f, 0.5f};
inline constexpr engine::Vector2 kTopLeft{0.0f, 1.0f};
inline constexpr engine::Vector2 kTopRight{1.0f, 1.0f};
inline constexpr engine::Vector2 kBottomLeft{0.0f, 0.0f};
inline constexpr engine::Vector2 kBottomRight{1.0f, 0.0f};

}  // namespace Anchors
}  // namespace Kestrel::Content
