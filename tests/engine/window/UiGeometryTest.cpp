/*
 * Checks how interface images and text become triangles in screen units, without drawing them. The
 * image tests change one UiDrawItem, pass it through ImageTriangles and judge the result by its
 * total area, by points that must or must not be covered, and by texture coordinates. The text
 * tests place a raster in a box with PlaceText, whose four corners TextTriangles then turns into
 * vertices. Positions have y pointing up.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/gl/UiGeometry.h"

namespace engine::gl {
namespace {

// A 100 x 100 image with its bottom-left corner at the origin.
UiDrawItem Square() {
    UiDrawItem item;
    // Corners run from bottom left to top left, top right and bottom right. The text tests rely on
    // the same order when they read corners 0, 2 and 3.
    item.corners = {Vector2{0, 0}, Vector2{0, 100}, Vector2{100, 100}, Vector2{100, 0}};
    item.color = Color::White();
    return item;
}

// Tells whether a point lies in at least one triangle, by checking on which side of the three
// edges it falls. Mixed signs mean outside. Both windings are accepted, and a point exactly on an
// edge counts as covered because a zero is neither negative nor positive.
bool Covers(const SpriteTriangles& triangles, Vector2 p) {
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vector3 a = triangles[i].position, b = triangles[i + 1].position, c = triangles[i + 2].position;
        auto side = [&](Vector3 u, Vector3 v) { return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x); };
        const float d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
        const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
        const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
        if (!(negative && positive)) return true;
    }
    return false;
}

TEST(UiGeometryTest, FillsDrawTheirShareFromTheirOrigin) {
    struct Case {
        const char* why;
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        float area;
        Vector2 inside;
        Vector2 outside;
    };
    // Radial origins 0 to 3 are bottom, right, top and left, and the sweep turns about the centre
    // (50, 50). The areas equal amount * 10000 because the radial amounts are multiples of an
    // eighth: 0.125 is a 45 degree wedge from the middle of an edge to a corner, 50 * 50 / 2 =
    // 1250. At amounts between those, a wedge's area is not proportional to its angle, so a new
    // case needs its area worked out by hand.
    const Case cases[] = {
        {"horizontal from the left", FillMethod::Horizontal, 0, true, 0.3f, 3000, {10, 50}, {40, 50}},
        {"horizontal from the right", FillMethod::Horizontal, 1, true, 0.3f, 3000, {90, 50}, {60, 50}},
        {"vertical from the bottom", FillMethod::Vertical, 0, true, 0.5f, 5000, {50, 20}, {50, 70}},
        {"vertical from the top", FillMethod::Vertical, 1, true, 0.25f, 2500, {50, 90}, {50, 70}},
        {"radial from the bottom, clockwise: a quarter turns to the left", FillMethod::Radial360, 0, true, 0.25f, 2500, {25, 25}, {75, 25}},
        {"radial from the bottom, counter-clockwise: to the right", FillMethod::Radial360, 0, false, 0.25f, 2500, {75, 25}, {25, 25}},
        {"radial from the top, clockwise half: the right half", FillMethod::Radial360, 2, true, 0.5f, 5000, {75, 50}, {25, 50}},
        {"radial an eighth from the right: a triangle ending at a corner", FillMethod::Radial360, 1, false, 0.125f, 1250, {90, 60}, {60, 90}},
        {"radial three quarters from the left crosses three corners", FillMethod::Radial360, 3, true, 0.75f, 7500, {90, 10}, {10, 10}},
        {"radial full", FillMethod::Radial360, 0, true, 1.0f, 10000, {1, 1}, {-1, 50}},
        {"radial empty draws nothing", FillMethod::Radial360, 0, true, 0.0f, 0, {-1, -1}, {50, 50}},
        {"horizontal empty draws nothing", FillMethod::Horizontal, 0, true, 0.0f, 0, {-1, -1}, {5, 50}},
        {"no fill ignores the amount", FillMethod::None, 0, true, 0.1f, 10000, {95, 95}, {101, 50}},
    };
    for (const Case& c : cases) {
        UiDrawItem item = Square();
        item.fillMethod = c.method;
        item.fillOrigin = c.origin;
        item.fillClockwise = c.clockwise;
        item.fillAmount = c.amount;
        const SpriteTriangles triangles = ImageTriangles(item);
        EXPECT_NEAR(TriangleArea(triangles), c.area, 1.0f) << c.why;
        // The empty cases have no covered point to offer, so only their `outside` point is tested.
        if (c.area > 0) {
            EXPECT_TRUE(Covers(triangles, c.inside)) << c.why;
        }
        EXPECT_FALSE(Covers(triangles, c.outside)) << c.why;
    }
}

TEST(UiGeometryTest, AFillShowsTheMatchingPartOfTheSprite) {
    auto texture = std::make_shared<Texture>("Atlas", 200, 100);
    UiDrawItem item = Square();
    // The right half of the atlas.
    item.sprite = std::make_shared<Sprite>("Half", texture, Rect{100, 0, 100, 100});
    // The origin keeps its default, and the bound at x = 50 below holds only if that default fills
    // from the left.
    item.fillMethod = FillMethod::Horizontal;
    item.fillAmount = 0.5f;
    for (const SpriteVertex& v : ImageTriangles(item)) {
        // Filled to x = 50 of 100: the sprite's left half, atlas u 0.5 .. 0.75.
        EXPECT_NEAR(v.uv.x, 0.5f + v.position.x / 100.0f * 0.5f, 1e-5f);
        EXPECT_LE(v.position.x, 50.0f + 1e-4f);
    }
}

TEST(UiGeometryTest, APreservedAspectFitsTheSpriteInsideItsBox) {
    auto wide = std::make_shared<Texture>("Wide", 200, 100);
    UiDrawItem item = Square();
    item.sprite = Sprite::FromTexture(wide);
    item.preserveAspect = true;
    const SpriteTriangles triangles = ImageTriangles(item);
    // A 2:1 sprite in a 100 x 100 box becomes 100 x 50 and is centred, so it covers y from 25 to
    // 75. That puts y = 30 inside and y = 20 in the lower band.
    EXPECT_NEAR(TriangleArea(triangles), 100.0f * 50.0f, 1.0f);
    EXPECT_TRUE(Covers(triangles, {50, 30}));
    EXPECT_FALSE(Covers(triangles, {50, 20})) << "the bands above and below stay empty";
    item.preserveAspect = false;
    EXPECT_NEAR(TriangleArea(ImageTriangles(item)), 10000.0f, 1.0f) << "otherwise it stretches";
}

TEST(UiGeometryTest, AClipKeepsOnlyWhatLiesInsideItWithUvsFollowing) {
    UiDrawItem item = Square();
    // The clip spans x 50 to 150 and y -10 to 190, so only its left edge cuts the image and half
    // of the 10000 remains.
    item.clip = Rect{50, -10, 100, 200};
    const SpriteTriangles clipped = ImageTriangles(item);
    EXPECT_NEAR(TriangleArea(clipped), 5000.0f, 1.0f);
    for (const SpriteVertex& v : clipped) {
        EXPECT_GE(v.position.x, 50.0f - 1e-4f);
        EXPECT_NEAR(v.uv.x, v.position.x / 100.0f, 1e-5f) << "the cut edge samples the texture's middle";
    }
    // A square turned 45 degrees about its centre, cut through that centre: half survives.
    UiDrawItem turned = Square();
    // Half the diagonal of a 100 x 100 square, about 70.7. Corners at that distance from the
    // centre keep the sides at 100, so the turned square still has an area of 10000.
    const float r = 50.0f * std::sqrt(2.0f);
    turned.corners = {Vector2{50, 50 - r}, Vector2{50 - r, 50}, Vector2{50, 50 + r}, Vector2{50 + r, 50}};
    // Only the edge at x = 50 cuts the square; the other three lie beyond its corners. The cut
    // edges are slanted here, so clipping cannot simply clamp corner coordinates, which would
    // distort the shape.
    turned.clip = Rect{50, -100, 200, 300};
    EXPECT_NEAR(TriangleArea(ImageTriangles(turned)), 5000.0f, 1.0f);
    turned.clip = Rect{500, 500, 10, 10};
    EXPECT_TRUE(ImageTriangles(turned).empty()) << "a clip beside the image leaves nothing";
}

TEST(UiGeometryTest, TextSitsInItsBoxByItsAlignment) {
    const std::array<Vector2, 4> box{Vector2{0, 0}, Vector2{0, 100}, Vector2{200, 100}, Vector2{200, 0}};
    struct Case {
        const char* why;
        TextAnchor alignment;
        Vector2 size;
        Vector2 bottomLeft;
    };
    // The free space is box minus text, and the alignment decides how it is shared. Middle centre
    // gives (200 - 50) / 2 = 75 and (100 - 20) / 2 = 40. The same sums hold when the text is
    // larger than the box: (200 - 300) / 2 = -50 across, and 100 - 140 = -40 for text hanging from
    // the top.
    const Case cases[] = {
        {"lower left", TextAnchor::LowerLeft, {50, 20}, {0, 0}},
        {"upper left hangs from the top", TextAnchor::UpperLeft, {50, 20}, {0, 80}},
        {"middle centre", TextAnchor::MiddleCenter, {50, 20}, {75, 40}},
        {"upper right", TextAnchor::UpperRight, {50, 20}, {150, 80}},
        {"too wide, centred: spills on both sides", TextAnchor::MiddleCenter, {300, 20}, {-50, 40}},
        {"too tall, upper: spills below", TextAnchor::UpperLeft, {50, 140}, {0, -40}},
    };
    for (const Case& c : cases) {
        const auto placed = PlaceText(box, c.size, c.alignment);
        // Opposite corners 0 and 2 together fix both the position and the size, so text squeezed
        // to fit its box would fail.
        EXPECT_NEAR(placed[0].x, c.bottomLeft.x, 1e-4f) << c.why;
        EXPECT_NEAR(placed[0].y, c.bottomLeft.y, 1e-4f) << c.why;
        EXPECT_NEAR(placed[2].x, c.bottomLeft.x + c.size.x, 1e-4f) << c.why;
        EXPECT_NEAR(placed[2].y, c.bottomLeft.y + c.size.y, 1e-4f) << c.why;
    }
    // A text raster is stored top row first: the top edge samples its row 0.
    const SpriteTriangles text = TextTriangles(PlaceText(box, {50, 20}, TextAnchor::LowerLeft), Color::White(), std::nullopt);
    // The text is 20 high and sits at the bottom of the box, so its vertices have y = 0 or y = 20,
    // and 10 separates the two edges.
    for (const SpriteVertex& v : text) EXPECT_NEAR(v.uv.y, v.position.y > 10 ? 0.0f : 1.0f, 1e-6f);
}

TEST(UiGeometryTest, ARotatedBoxTurnsItsTextWithIt) {
    // The box turned a quarter counter-clockwise: its bottom edge runs up the screen.
    const std::array<Vector2, 4> turned{Vector2{100, 0}, Vector2{0, 0}, Vector2{0, 200}, Vector2{100, 200}};
    // Corner 0 is (100, 0) and corner 3 is (100, 200), so the box's own rightward direction is
    // screen up. Text 50 wide must therefore end at (100, 50), which an upright placement from the
    // box's bounds would miss.
    const auto placed = PlaceText(turned, {50, 20}, TextAnchor::LowerLeft);
    EXPECT_NEAR(placed[0].x, 100.0f, 1e-4f);
    EXPECT_NEAR(placed[0].y, 0.0f, 1e-4f);
    EXPECT_NEAR(placed[3].x, 100.0f, 1e-4f) << "the text runs along the box's own bottom edge";
    EXPECT_NEAR(placed[3].y, 50.0f, 1e-4f);
}

}  // namespace
}  // namespace engine::gl
