/*
 * Turns simple shapes into pixels by signed distance. Each shape gives Paint a function that
 * measures how far a pixel centre lies from its edge, negative inside, and Smooth turns that into
 * coverage. Paint merges the coverage into the alpha of the one texture the painter owns, while
 * Cut goes over the pixels itself and scales alpha down. Calls return the painter so they can be
 * chained, and a Cut affects only what was painted before it.
 */
#include "content/ui/IconPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace Kestrel::Content {
namespace {

// Coverage of a pixel at signed distance d outside a shape's edge (one pixel of smoothing).
float Smooth(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

// Positive when b lies counter-clockwise from a, with y pointing up.
float Cross(engine::Vector2 a, engine::Vector2 b) { return a.x * b.y - a.y * b.x; }

float SegmentDistance(engine::Vector2 p, engine::Vector2 a, engine::Vector2 b) {
    const engine::Vector2 ab = b - a;
    const float length = engine::Vector2::Dot(ab, ab);
    // Here length is the squared length, which is what the projection divides by. Clamping t
    // measures from the nearer end beyond the segment, giving lines round caps; a segment of no
    // length acts as a point.
    const float t = length <= 0.0f ? 0.0f : std::clamp(engine::Vector2::Dot(p - a, ab) / length, 0.0f, 1.0f);
    return (p - (a + ab * t)).Magnitude();
}

}  // namespace

IconPainter::IconPainter(std::string name, int width, int height)
    : m_Texture(std::make_shared<engine::Texture>(std::move(name), width, height)) {}

std::shared_ptr<const engine::Sprite> IconPainter::Sprite() const { return engine::Sprite::FromTexture(m_Texture); }

template <typename Coverage>
IconPainter& IconPainter::Paint(Coverage&& coverage) {
    for (int y = 0; y < m_Texture->Height(); ++y) {
        for (int x = 0; x < m_Texture->Width(); ++x) {
            const engine::Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const float c = coverage(p);
            if (c <= 0.0f) continue;
            const engine::Color old = m_Texture->GetPixel(x, y);
            // Coverage 0.4 over an alpha of 0.7 leaves 0.7, so the order of painted shapes does
            // not matter.
            m_Texture->SetPixel(x, y, {1.0f, 1.0f, 1.0f, std::max(old.a, c)});
        }
    }
    return *this;
}

IconPainter& IconPainter::Disc(engine::Vector2 centre, float radius) {
    return Paint([=](engine::Vector2 p) { return Smooth((p - centre).Magnitude() - radius); });
}

IconPainter& IconPainter::Ring(engine::Vector2 centre, float radius, float thickness) {
    // The radius is the stroke's midline: radius 28 with thickness 4 covers 26 to 30.
    return Paint([=](engine::Vector2 p) { return Smooth(std::fabs((p - centre).Magnitude() - radius) - thickness * 0.5f); });
}

IconPainter& IconPainter::Arc(engine::Vector2 centre, float radius, float thickness, float from, float to) {
    return Paint([=](engine::Vector2 p) {
        const engine::Vector2 d = p - centre;
        float angle = std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg;
        // Angles are folded into 0 to 360, so from must not exceed to. An arc from 330 to 40 would
        // paint nothing; one that crosses the right-hand side needs two calls. The ends are cut
        // hard, without smoothing.
        if (angle < 0.0f) angle += 360.0f;
        if (angle < from || angle > to) return 0.0f;
        return Smooth(std::fabs(d.Magnitude() - radius) - thickness * 0.5f);
    });
}

IconPainter& IconPainter::Line(engine::Vector2 from, engine::Vector2 to, float thickness) {
    return Paint([=](engine::Vector2 p) { return Smooth(SegmentDistance(p, from, to) - thickness * 0.5f); });
}

IconPainter& IconPainter::Box(engine::Vector2 min, engine::Vector2 max) {
    return Paint([=](engine::Vector2 p) {
        const float dx = std::max(min.x - p.x, p.x - max.x);
        const float dy = std::max(min.y - p.y, p.y - max.y);
        // The larger of the two distances is negative only inside both ranges. Edges on whole
        // numbers come out crisp, because pixel centres lie half a pixel to either side and get
        // coverage 0 or 1.
        return Smooth(std::max(dx, dy));
    });
}

IconPainter& IconPainter::Triangle(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c) {
    // Counter-clockwise order, whatever was given.
    if (Cross(b - a, c - a) < 0.0f) std::swap(b, c);
    return Paint([=](engine::Vector2 p) {
        // With counter-clockwise corners, a point inside is to the left of all three sides. The
        // distance to the nearest side then gets its sign from this test.
        const bool inside = Cross(b - a, p - a) >= 0.0f && Cross(c - b, p - b) >= 0.0f && Cross(a - c, p - c) >= 0.0f;
        const float edge = std::min({SegmentDistance(p, a, b), SegmentDistance(p, b, c), SegmentDistance(p, c, a)});
        return Smooth(inside ? -edge : edge);
    });
}

IconPainter& IconPainter::Cut(engine::Vector2 centre, float radius) {
    for (int y = 0; y < m_Texture->Height(); ++y) {
        for (int x = 0; x < m_Texture->Width(); ++x) {
            const engine::Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const float keep = 1.0f - Smooth((p - centre).Magnitude() - radius);
            engine::Color color = m_Texture->GetPixel(x, y);
            color.a *= keep;
            m_Texture->SetPixel(x, y, color);
        }
    }
    return *this;
}

}  // namespace Kestrel::Content
