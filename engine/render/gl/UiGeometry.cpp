/*
 * Builds triangles for interface images and text: images start as a region in 0..1 fractions,
 * which is mapped onto the item's corners and then cut to the clip rect. FillRegion, AspectRect
 * and ItemFrame supply the steps for images, while PlaceText yields corners in the order
 * TextTriangles reads. Colours and uvs are carried through the cuts by interpolation.
 */
#include "engine/render/gl/UiGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine::gl {
namespace {

// A point of the item given as fractions (u along the bottom edge, v up the
// left edge) and the texture fractions (s, t) it shows.
struct Sample {
    Vector2 item;
    Vector2 texture;
};

// The item's own axes, with their length and direction kept, so a rotated or scaled item needs no
// special case.
struct ItemFrame {
    Vector2 origin;
    Vector2 alongX;
    Vector2 alongY;
    Vector2 Place(Vector2 f) const { return origin + alongX * f.x + alongY * f.y; }
};

// Index 3 is the bottom-right corner and 1 the top-left. The top-right corner is not read, so the
// corners must form a parallelogram.
ItemFrame FrameOf(const std::array<Vector2, 4>& corners) {
    return {corners[0], corners[3] - corners[0], corners[1] - corners[0]};
}

// The part of the item the sprite covers: all of it, or a centred rect at the
// sprite's aspect when the image preserves it.
Rect AspectRect(const UiDrawItem& item, const ItemFrame& frame) {
    Rect full{0.0f, 0.0f, 1.0f, 1.0f};
    if (!item.preserveAspect || !item.sprite) return full;
    const Vector2 spriteSize = item.sprite->Size();
    const float width = frame.alongX.Magnitude();
    const float height = frame.alongY.Magnitude();
    if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f || width <= 0.0f || height <= 0.0f) return full;
    const float spriteAspect = spriteSize.x / spriteSize.y;
    const float itemAspect = width / height;
    // An item too wide for its sprite is covered only in the middle: a square sprite in a 200 by
    // 100 item has aspects 1 and 2, so share is 0.5 and x runs from 0.25 to 0.75 at full height.
    if (itemAspect > spriteAspect) {
        const float share = spriteAspect / itemAspect;
        return {(1.0f - share) * 0.5f, 0.0f, share, 1.0f};
    }
    const float share = itemAspect / spriteAspect;
    return {0.0f, (1.0f - share) * 0.5f, 1.0f, share};
}

// The filled region as triangles of texture fractions (0..1 over the sprite).
std::vector<Vector2> FillRegion(const UiDrawItem& item) {
    const float amount = std::clamp(item.fillAmount, 0.0f, 1.0f);
    float s0 = 0.0f, s1 = 1.0f, t0 = 0.0f, t1 = 1.0f;
    switch (item.fillMethod) {
        case FillMethod::None: break;
        case FillMethod::Horizontal:
            // Origin 1 fills from the far edge: an amount of 0.25 keeps s from 0.75 to 1, while
            // any other origin keeps 0 to 0.25.
            if (item.fillOrigin == 1) s0 = 1.0f - amount; else s1 = amount;
            break;
        case FillMethod::Vertical:
            if (item.fillOrigin == 1) t0 = 1.0f - amount; else t1 = amount;
            break;
        case FillMethod::Radial360: {
            std::vector<Vector2> fan;
            if (amount <= 0.0f) return fan;
            static constexpr float StartAngle[] = {-90.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
            const float start = StartAngle[std::clamp(item.fillOrigin, 0, 3)];
            const float sweep = (item.fillClockwise ? -360.0f : 360.0f) * amount;
            // The square's edge bends only at its corners (45 + 90k degrees):
            // stepping through each corner between the ends keeps the fan exact.
            std::vector<float> angles{start};
            const float step = sweep < 0.0f ? -90.0f : 90.0f;
            // Finds the corner at or below the start, then moves one on when sweeping upward. From
            // -90 this gives -135: a clockwise half fill ends at -270, passes -135 and -225, and
            // makes 3 triangles. Counterclockwise from the same start, the first corner is -45.
            float corner = 45.0f + 90.0f * std::floor((start - 45.0f) / 90.0f);
            if (step > 0.0f) corner += 90.0f;
            while ((step > 0.0f) ? corner < start + sweep : corner > start + sweep) {
                if (corner != start) angles.push_back(corner);
                corner += step;
            }
            angles.push_back(start + sweep);
            auto edgePoint = [](float degrees) {
                const float radians = degrees * Mathf::Deg2Rad;
                const Vector2 d{std::cos(radians), std::sin(radians)};
                // Dividing by the larger component puts the point on the square's edge rather than
                // on a circle: at 45 degrees both components are about 0.707, reach is about 0.707
                // and the point is (1, 1).
                const float reach = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
                return Vector2{0.5f + d.x * reach, 0.5f + d.y * reach};
            };
            for (size_t i = 0; i + 1 < angles.size(); ++i) {
                fan.insert(fan.end(), {Vector2{0.5f, 0.5f}, edgePoint(angles[i]), edgePoint(angles[i + 1])});
            }
            return fan;
        }
    }
    // An amount of 0 leaves no width or height, so no triangles are made.
    if (s1 <= s0 || t1 <= t0) return {};
    return {{s0, t0}, {s0, t1}, {s1, t1}, {s0, t0}, {s1, t1}, {s1, t0}};
}

SpriteVertex Lerp(const SpriteVertex& a, const SpriteVertex& b, float t) {
    return {Vector3::LerpUnclamped(a.position, b.position, t), a.uv + (b.uv - a.uv) * t,
            Color{a.color.r + (b.color.r - a.color.r) * t, a.color.g + (b.color.g - a.color.g) * t,
                  a.color.b + (b.color.b - a.color.b) * t, a.color.a + (b.color.a - a.color.a) * t}};
}

// Keeps the part of a convex polygon on the inner side of one clip edge.
template <typename Inside, typename Cross>
std::vector<SpriteVertex> ClipEdge(const std::vector<SpriteVertex>& polygon, Inside inside, Cross crossing) {
    std::vector<SpriteVertex> out;
    // Walks the outline in order, wrapping from the last point to the first, so the result is
    // again an ordered outline. An empty polygon stays empty.
    for (size_t i = 0; i < polygon.size(); ++i) {
        const SpriteVertex& a = polygon[i];
        const SpriteVertex& b = polygon[(i + 1) % polygon.size()];
        const bool aIn = inside(a);
        const bool bIn = inside(b);
        if (aIn) out.push_back(a);
        // The crossing is worked out only when the ends lie on different sides, so their
        // coordinates differ and the division in ClipTriangles has a nonzero divisor.
        if (aIn != bIn) out.push_back(Lerp(a, b, crossing(a, b)));
    }
    return out;
}

}  // namespace

SpriteTriangles ClipTriangles(const SpriteTriangles& triangles, const Rect& clip) {
    SpriteTriangles out;
    const float xMin = clip.x, xMax = clip.x + clip.width, yMin = clip.y, yMax = clip.y + clip.height;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        // The four edges cut in turn, each working on what the one before left; a triangle can
        // grow to 7 points.
        std::vector<SpriteVertex> polygon{triangles[i], triangles[i + 1], triangles[i + 2]};
        auto at = [](float from, float to, float edge) { return (edge - from) / (to - from); };
        polygon = ClipEdge(polygon, [&](const SpriteVertex& v) { return v.position.x >= xMin; },
                           [&](const SpriteVertex& a, const SpriteVertex& b) { return at(a.position.x, b.position.x, xMin); });
        polygon = ClipEdge(polygon, [&](const SpriteVertex& v) { return v.position.x <= xMax; },
                           [&](const SpriteVertex& a, const SpriteVertex& b) { return at(a.position.x, b.position.x, xMax); });
        polygon = ClipEdge(polygon, [&](const SpriteVertex& v) { return v.position.y >= yMin; },
                           [&](const SpriteVertex& a, const SpriteVertex& b) { return at(a.position.y, b.position.y, yMin); });
        polygon = ClipEdge(polygon, [&](const SpriteVertex& v) { return v.position.y <= yMax; },
                           [&](const SpriteVertex& a, const SpriteVertex& b) { return at(a.position.y, b.position.y, yMax); });
        // A convex polygon splits into a fan from its first point: 5 points give 3 triangles.
        // Fewer than 3 points give none, which drops triangles wholly outside.
        for (size_t k = 1; k + 1 < polygon.size(); ++k) out.insert(out.end(), {polygon[0], polygon[k], polygon[k + 1]});
    }
    return out;
}

SpriteTriangles ImageTriangles(const UiDrawItem& item) {
    const ItemFrame frame = FrameOf(item.corners);
    const Rect aspect = AspectRect(item, frame);
    const Rect uvRect = item.sprite ? item.sprite->UvRect() : Rect{0.0f, 0.0f, 1.0f, 1.0f};
    SpriteTriangles triangles;
    for (const Vector2 f : FillRegion(item)) {
        // The same fraction drives place and texture, so a half fill shows half of the sprite
        // instead of squeezing all of it in. The aspect rect affects only the place.
        const Vector2 place{aspect.x + aspect.width * f.x, aspect.y + aspect.height * f.y};
        const Vector2 p = frame.Place(place);
        triangles.push_back({{p.x, p.y, 0.0f}, {uvRect.x + uvRect.width * f.x, uvRect.y + uvRect.height * f.y}, item.color});
    }
    // Clipping comes last because the clip rect is compared with placed positions, not with
    // fractions.
    return item.clip ? ClipTriangles(triangles, *item.clip) : triangles;
}

std::array<Vector2, 4> PlaceText(const std::array<Vector2, 4>& corners, Vector2 textSize, TextAnchor alignment) {
    const ItemFrame frame = FrameOf(corners);
    const float width = frame.alongX.Magnitude();
    const float height = frame.alongY.Magnitude();
    // A collapsed edge has no direction to normalise, so the plain x or y axis stands in and
    // avoids a division by zero.
    const Vector2 axisX = width > 0.0f ? frame.alongX * (1.0f / width) : Vector2{1.0f, 0.0f};
    const Vector2 axisY = height > 0.0f ? frame.alongY * (1.0f / height) : Vector2{0.0f, 1.0f};
    const Vector2 fraction = AlignmentFraction(alignment);
    // Free space may be negative (text larger than its box): it then spills
    // evenly, or away from the anchored edge, the way the alignment reads.
    const Vector2 offset{(width - textSize.x) * fraction.x, (height - textSize.y) * fraction.y};
    // With a fraction of 0.5, text 40 wide in a box of 100 starts 30 in; text 140 wide starts at
    // -20 and overhangs by 20 on both sides.
    const Vector2 bottomLeft = frame.origin + axisX * offset.x + axisY * offset.y;
    const Vector2 up = axisY * textSize.y;
    const Vector2 across = axisX * textSize.x;
    return {bottomLeft, bottomLeft + up, bottomLeft + up + across, bottomLeft + across};
}

SpriteTriangles TextTriangles(const std::array<Vector2, 4>& corners, Color color, const std::optional<Rect>& clip) {
    auto vertex = [&](int corner, Vector2 uv) {
        return SpriteVertex{{corners[corner].x, corners[corner].y, 0.0f}, uv, color};
    };
    // The raster's first row is its top: t = 0 at the top edge.
    SpriteTriangles triangles{vertex(0, {0, 1}), vertex(1, {0, 0}), vertex(2, {1, 0}),
                              vertex(0, {0, 1}), vertex(2, {1, 0}), vertex(3, {1, 1})};
    return clip ? ClipTriangles(triangles, *clip) : triangles;
}

float TriangleArea(const SpriteTriangles& triangles) {
    float area = 0.0f;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vector3 a = triangles[i].position, b = triangles[i + 1].position, c = triangles[i + 2].position;
        // Half the cross product of two edges, made absolute so that opposite windings do not
        // cancel. Overlapping triangles count twice.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

}  // namespace engine::gl
