/*
 * Checks the vertices that BillboardTriangles and RibbonTriangles build on the CPU, with no window
 * or graphics context. Both return a flat triangle list, six vertices per particle or per line
 * segment, so the tests find the vertices of one particle or segment by multiplying its index by
 * six. Expected sizes and directions come from dot products against the camera, not from stored
 * coordinates.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/gl/StripGeometry.h"

namespace engine::gl {
namespace {

TEST(StripGeometryTest, ParticlesBecomeSquaresFacingTheCamera) {
    // A camera turned to look along +X: its right is -Z, its up +Y.
    const Vector3 right{0, 0, -1};
    const Vector3 up{0, 1, 0};
    const Vector3 forward{1, 0, 0};
    const std::vector<ParticleVertex> particles{{{5, 1, 2}, 0.5f, Color{1, 0.5f, 0, 1}}, {{8, 0, 0}, 2.0f, Color::White()}};
    const SpriteTriangles triangles = BillboardTriangles(particles, right, up, Color{1, 1, 1, 0.5f});
    ASSERT_EQ(triangles.size(), 12u);
    for (size_t p = 0; p < particles.size(); ++p) {
        float widest = 0.0f;
        for (size_t v = p * 6; v < p * 6 + 6; ++v) {
            const Vector3 offset = triangles[v].position - particles[p].position;
            EXPECT_NEAR(Vector3::Dot(offset, forward), 0.0f, 1e-5f) << "flat to the view";
            // A corner lies half a size from the centre along `right`, so doubling the largest
            // offset gives the full width: 0.25 becomes 0.5 for the first particle.
            widest = std::max(widest, std::abs(Vector3::Dot(offset, right)) * 2.0f);
            EXPECT_FLOAT_EQ(triangles[v].color.a, particles[p].color.a * 0.5f) << "the material tints the particle";
        }
        EXPECT_NEAR(widest, particles[p].size, 1e-5f);
    }
}

TEST(StripGeometryTest, ARibbonIsAsWideAsItsPointsAndTurnedToTheCamera) {
    PolylineDraw line;
    line.points = {{{0, 0, 0}, 0.2f, Color::White()}, {{2, 0, 0}, 0.2f, Color::White()}, {{4, 1, 0}, 0.6f, Color::White()}};
    const Vector3 camera{2, 0, -10};
    const SpriteTriangles triangles = RibbonTriangles(line, camera, Color::White());
    ASSERT_EQ(triangles.size(), 12u) << "two triangles per segment";
    // Each point's pair of edge vertices straddles it at its width, across the view.
    for (size_t i = 0; i < line.points.size(); ++i) {
        // Points 0 and 1 each start a segment, so their edge pair is the first two vertices of
        // that segment: 0 and 1, then 6 and 7. Point 2 starts none, so its pair is read from the
        // far end of the second segment, at 11 and 8. A change in the vertex order of a segment
        // breaks these indices.
        const SpriteVertex& left = triangles[i < 2 ? i * 6 : 6 + 5];
        const SpriteVertex& rightEdge = triangles[i < 2 ? i * 6 + 1 : 6 + 2];
        const Vector3 across = rightEdge.position - left.position;
        EXPECT_NEAR(across.Magnitude(), line.points[i].width, 1e-4f) << "point " << i;
        const Vector3 middle = (rightEdge.position + left.position) * 0.5f;
        EXPECT_NEAR((middle - line.points[i].position).Magnitude(), 0.0f, 1e-4f) << "point " << i;
        const Vector3 toCamera = (camera - line.points[i].position).Normalized();
        EXPECT_NEAR(Vector3::Dot(across.Normalized(), toCamera), 0.0f, 1e-4f) << "point " << i;
    }
}

TEST(StripGeometryTest, LoopsCloseShortLinesDrawNothingAndEndOnViewsStayFinite) {
    PolylineDraw square;
    square.points = {{{0, 0, 0}}, {{1, 0, 0}}, {{1, 1, 0}}, {{0, 1, 0}}};
    // Four points make three open segments, 3 * 6 = 18 vertices; the loop adds a fourth, giving
    // 24.
    EXPECT_EQ(RibbonTriangles(square, {0, 0, -5}, Color::White()).size(), 18u);
    square.loop = true;
    EXPECT_EQ(RibbonTriangles(square, {0, 0, -5}, Color::White()).size(), 24u) << "a closing segment back to the start";

    PolylineDraw single;
    single.points = {{{0, 0, 0}}};
    EXPECT_TRUE(RibbonTriangles(single, {0, 0, -5}, Color::White()).empty());

    PolylineDraw tracer;
    // The line and the view direction are parallel here, so no single direction is across both,
    // and normalising their zero cross product would divide by zero.
    tracer.points = {{{0, 0, 0}, 0.1f}, {{0, 0, 10}, 0.1f}};
    // The camera looks straight down the line.
    for (const SpriteVertex& v : RibbonTriangles(tracer, {0, 0, -5}, Color::White())) {
        EXPECT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y) && std::isfinite(v.position.z));
    }
}

}  // namespace
}  // namespace engine::gl
