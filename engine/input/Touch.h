// One finger on the screen during a frame. A touch begins, then moves or
// stays still each frame, then ends (lifted) or is cancelled (lost, e.g. the
// system took the screen); it is listed for the frame it ends in and gone after.
#pragma once

#include "engine/math/Vector.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // screen, origin bottom-left, +Y up
    Vector2 deltaPosition;  // this frame
    Vector2 startPosition;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
