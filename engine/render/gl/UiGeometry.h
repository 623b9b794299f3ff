// The shapes interface items become: an image's quad cut down by its fill
// (horizontal, vertical or radial) and fitted to its sprite's aspect, a
// text's raster placed by its alignment, and both clipped by the rect masks
// above them. Pure geometry in the item's own units (screen pixels, or a
// world-space canvas's units), so it is tested without a GPU.
#pragma once

#include <array>
#include <optional>

#include "engine/math/Rect.h"
#include "engine/render/gl/SpriteVertex.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiDrawList.h"

namespace engine::gl {

// The image's triangles, clipped by its clip rect, in the item's colour.
SpriteTriangles ImageTriangles(const UiDrawItem& item);

// Where a block of text `textSize` units large lands inside the item's
// corners (bottom-left, top-left, top-right, bottom-right) for `alignment`.
// The result has the same corner order.
std::array<Vector2, 4> PlaceText(const std::array<Vector2, 4>& corners, Vector2 textSize, TextAnchor alignment);

// Two triangles over `corners` showing a raster stored top row first, in
// `color`, clipped by `clip`.
SpriteTriangles TextTriangles(const std::array<Vector2, 4>& corners, Color color, const std::optional<Rect>& clip);

// Cuts a triangle list down to the parts inside `clip` (uvs and colours follow).
SpriteTriangles ClipTriangles(const SpriteTriangles& triangles, const Rect& clip);

// The summed area of a triangle list's x/y footprint (tests, fill checks).
float TriangleArea(const SpriteTriangles& triangles);

}  // namespace engine::gl
