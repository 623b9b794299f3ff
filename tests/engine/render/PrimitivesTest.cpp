/*
 * Builds each primitive mesh and checks its size, centring, normals, texture coordinates and
 * triangle winding, without needing a runtime. Array sizes are asserted first because the later
 * loops use one index for both positions and normals. Two geometric tests then go over each
 * triangle: one compares its face direction with the vertex normals, the other with the direction
 * away from the centre.
 */
#include <gtest/gtest.h>

#include "engine/render/Primitives.h"

namespace engine {
namespace {

TEST(PrimitivesTest, EachPrimitiveIsWellFormedAndFacesOutwards) {
    struct Case {
        PrimitiveType type;
        Vector3 size;
        bool closed;  // a closed shape's faces all point away from its centre
    };
    const Case cases[] = {
        {PrimitiveType::Cube, {1, 1, 1}, true},
        {PrimitiveType::Sphere, {1, 1, 1}, true},
        {PrimitiveType::Capsule, {1, 2, 1}, true},
        {PrimitiveType::Cylinder, {1, 2, 1}, true},
        {PrimitiveType::Plane, {10, 0, 10}, false},
        {PrimitiveType::Quad, {1, 1, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.type));
        const auto mesh = CreatePrimitiveMesh(c.type);
        std::string problem;
        // A failed assertion leaves the whole test, so the remaining shapes are not checked after
        // it.
        ASSERT_TRUE(mesh->IsValid(&problem)) << problem;
        EXPECT_EQ(mesh->SubMeshCount(), 1);
        ASSERT_EQ(mesh->Normals().size(), mesh->Positions().size());
        ASSERT_EQ(mesh->Uvs().size(), mesh->Positions().size());
        EXPECT_GT(mesh->TriangleCount(), 0);
        const Vector3 size = mesh->GetBounds().Size();
        EXPECT_NEAR(size.x, c.size.x, 1e-3f);
        EXPECT_NEAR(size.y, c.size.y, 1e-3f);
        EXPECT_NEAR(size.z, c.size.z, 1e-3f);
        EXPECT_LT(mesh->GetBounds().center.Magnitude(), 1e-3f);

        for (const Vector3& n : mesh->Normals()) EXPECT_NEAR(n.Magnitude(), 1.0f, 1e-4f);
        for (const Vector2& uv : mesh->Uvs()) {
            // The small margin accepts rounding at the edges of the 0 to 1 range.
            EXPECT_TRUE(uv.x >= -1e-4f && uv.x <= 1.0001f && uv.y >= -1e-4f && uv.y <= 1.0001f);
        }
        const auto& p = mesh->Positions();
        const auto& n = mesh->Normals();
        const auto& indices = mesh->Triangles(0);
        int wrongWinding = 0, inwards = 0;
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const std::uint32_t a = indices[i], b = indices[i + 1], d = indices[i + 2];
            // The cross product's direction encodes the winding. For corners (0,0,0), (0,1,0),
            // (1,0,0) it is (0,0,-1), the side from which they run clockwise in this left-handed
            // space.
            const Vector3 face = Vector3::Cross(p[b] - p[a], p[d] - p[a]);
            // Adding the three normals gives a usable overall direction even where they differ
            // across a curved surface. A triangle with no area has a zero cross product and counts
            // as wrong too.
            if (Vector3::Dot(face, n[a] + n[b] + n[d]) <= 0.0f) ++wrongWinding;
            // The triangle's midpoint serves as the outward direction, which works because the
            // shapes are convex and centred on the origin. Flat shapes are skipped, since their
            // midpoints lie in the surface itself and the dot product would be about zero.
            if (c.closed && Vector3::Dot(face, (p[a] + p[b] + p[d]) / 3.0f) <= 0.0f) ++inwards;
        }
        EXPECT_EQ(wrongWinding, 0) << "clockwise from the front, the way the normals point";
        EXPECT_EQ(inwards, 0);
    }
}

TEST(PrimitivesTest, FlatPrimitivesFaceTheirDocumentedSide) {
    // Only the first normal is compared; the winding check in the other test ties the triangles to
    // their normals.
    EXPECT_EQ(CreatePrimitiveMesh(PrimitiveType::Plane)->Normals().front(), Vector3::Up());
    EXPECT_EQ(CreatePrimitiveMesh(PrimitiveType::Quad)->Normals().front(), Vector3::Back());
}

}  // namespace
}  // namespace engine
