// Where content sits inside a rectangle: text in its box, children in a layout group.
#pragma once

#include "engine/math/Vector.h"

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// The anchor as fractions of the free space: x 0 left .. 1 right, y 0 bottom .. 1 top.
inline Vector2 AlignmentFraction(TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    const float column = static_cast<float>(index % 3) * 0.5f;
    const float row = 1.0f - static_cast<float>(index / 3) * 0.5f;
    return {column, row};
}

}  // namespace engine
