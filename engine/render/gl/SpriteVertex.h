// The vertex of everything drawn flat and unlit: interface items, particles,
// trails and lines. Geometry is built on the CPU as triangle lists of these
// (three vertices a triangle) and streamed to the GPU each frame.
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine::gl {

struct SpriteVertex {
    Vector3 position;
    Vector2 uv;
    Color color;
};

using SpriteTriangles = std::vector<SpriteVertex>;

}  // namespace engine::gl
