/*
 * Checks Matrix4x4 through its algebra and through points whose images are known. Transforms built
 * by TRS are compared with the same steps done by quaternion and vector, and inverses are
 * multiplied back to the identity. The projection tests fix the conventions that rendering code
 * depends on: +Z is forward, depth runs from -1 to 1, and storage is column by column. Changing
 * one of these conventions means changing the builders and these expectations together.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <fmt/format.h>

#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "tests/engine/math/MathTestSupport.h"

namespace engine {
namespace {

using mathtest::VectorNear;

::testing::AssertionResult IsIdentity(const Matrix4x4& matrix, float tolerance) {
    // Stops at the first entry outside the tolerance, so the failure names one row and column. The
    // tolerance is absolute and applies to each entry on its own.
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            const float expected = row == column ? 1.0f : 0.0f;
            if (std::abs(matrix.Get(row, column) - expected) > tolerance) {
                return ::testing::AssertionFailure()
                       << fmt::format("entry ({}, {}) is {}", row, column, matrix.Get(row, column));
            }
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(Matrix4x4Inverse, TimesTheMatrixIsIdentity) {
    Matrix4x4 general;
    const float values[16] = {2, 0.5f, -1, 0, 1, 3, 0.25f, 0, -2, 1, 4, 0, 5, -7, 1.5f, 1};
    for (int i = 0; i < 16; ++i) {
        // The first index is the column, so the last four values, 5, -7, 1.5 and 1, form the
        // translation column. Each fourth value lands in the bottom row, which reads 0, 0, 0, 1
        // and makes this matrix affine.
        general.m[i / 4][i % 4] = values[i];
    }
    Matrix4x4 projective = general;
    projective.m[0][3] = 0.3f;  // a non-affine bottom row exercises the full cofactor expansion

    const struct {
        const char* why;
        Matrix4x4 matrix;
    } cases[] = {
        {"rigid transform", Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(20, 45, -10), Vector3::One())},
        {"non-uniform scale", Matrix4x4::TRS({-4, 0, 9}, Quaternion::Euler(0, 200, 30), {2, 0.5f, 3})},
        {"perspective", Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.1f, 500)},
        {"orthographic", Matrix4x4::Orthographic(-8, 8, -4.5f, 4.5f, 0.1f, 100)},
        {"general affine", general},
        {"general projective", projective},
    };
    for (const auto& c : cases) {
        const Matrix4x4 inverse = c.matrix.Inverse();
        // Both orders are multiplied out, since rounding errors differ between them even though in
        // exact arithmetic one implies the other.
        EXPECT_TRUE(IsIdentity(inverse * c.matrix, 1e-4f)) << c.why;
        EXPECT_TRUE(IsIdentity(c.matrix * inverse, 1e-4f)) << c.why;
    }
}

TEST(Matrix4x4Inverse, SingularGivesAllZeros) {
    // A zero Y scale puts a whole line of points onto one, so the determinant is 0 and no inverse
    // exists. Callers get a zero matrix to test for instead of infinities or NaN.
    const Matrix4x4 flattened = Matrix4x4::TRS(Vector3::Zero(), Quaternion::Identity(), {1, 0, 1});
    const Matrix4x4 inverse = flattened.Inverse();
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(inverse.Data()[i], 0.0f);
    }
}

TEST(Matrix4x4TRS, AgreesWithScaleThenQuaternionThenTranslate) {
    const Vector3 position(3, -1, 7);
    const Quaternion rotation = Quaternion::Euler(35, -120, 15);
    // Three different factors show up swapped axes, and the negative one adds a mirror, which no
    // rotation can imitate.
    const Vector3 scale(2, 0.5f, -1);
    const Matrix4x4 trs = Matrix4x4::TRS(position, rotation, scale);
    // The zero point isolates the translation, the three unit axes each isolate one column, and
    // the last point mixes them all.
    const Vector3 points[] = {Vector3::Zero(), Vector3::Right(), Vector3::Up(), Vector3::Forward(), {1.5f, -2, 4}};
    for (Vector3 p : points) {
        const Vector3 expected = position + rotation * Vector3::Scale(scale, p);
        EXPECT_TRUE(VectorNear(trs.MultiplyPoint3x4(p), expected, 1e-5f));
        EXPECT_TRUE(VectorNear(trs.MultiplyPoint(p), expected, 1e-5f)) << "affine w stays 1";
        // Taking the position off the expected point leaves just the scaled and rotated part.
        EXPECT_TRUE(VectorNear(trs.MultiplyVector(p), expected - position, 1e-5f)) << "vectors ignore translation";
    }
}

TEST(Matrix4x4Layout, IsColumnMajorWithTranslationInTheLastColumn) {
    const Matrix4x4 trs = Matrix4x4::TRS({4, 5, 6}, Quaternion::Identity(), Vector3::One());
    EXPECT_EQ(trs.Get(0, 3), 4.0f);
    EXPECT_EQ(trs.Get(1, 3), 5.0f);
    EXPECT_EQ(trs.Get(2, 3), 6.0f);
    // Uploaded to a shader as-is, so the flat layout matters too.
    EXPECT_EQ(trs.Data()[12], 4.0f);
    EXPECT_EQ(trs.Data()[14], 6.0f);
    // The flat index is column * 4 + row, which puts x of the translation at 12 and z at 14. Index
    // 3 is the bottom of the first column; a row-major layout would hold the 4 there.
    EXPECT_EQ(trs.Data()[3], 0.0f);
}

// In a * b the right-hand matrix acts first. Here b scales, pitches and lifts, then a yaws and
// shifts, and swapping them would move the point elsewhere.
TEST(Matrix4x4Multiply, ComposesRightToLeft) {
    const Matrix4x4 a = Matrix4x4::TRS({1, 0, 0}, Quaternion::Euler(0, 90, 0), Vector3::One());
    const Matrix4x4 b = Matrix4x4::TRS({0, 2, 0}, Quaternion::Euler(45, 0, 0), {2, 2, 2});
    const Vector3 p(0.5f, -1, 3);
    EXPECT_TRUE(VectorNear((a * b).MultiplyPoint(p), a.MultiplyPoint(b.MultiplyPoint(p)), 1e-5f));
    const Vector4 v = (a * b) * Vector4(p, 1.0f);
    EXPECT_TRUE(VectorNear(static_cast<Vector3>(v), a.MultiplyPoint(b.MultiplyPoint(p)), 1e-5f));
    // Both factors are affine, so a w of 1 must come through unchanged.
    EXPECT_NEAR(v.w, 1.0f, 1e-6f);
}

// This holds because the scale is one; with any other scale the transpose would no longer undo the
// matrix. The last check is exact because transposing moves entries without recomputing them.
TEST(Matrix4x4Transposed, OfARotationIsItsInverse) {
    const Matrix4x4 rotation = Matrix4x4::TRS(Vector3::Zero(), Quaternion::Euler(10, 70, -30), Vector3::One());
    EXPECT_TRUE(IsIdentity(rotation.Transposed() * rotation, 1e-5f));
    EXPECT_EQ(rotation.Transposed().Get(0, 2), rotation.Get(2, 0));
}

TEST(Matrix4x4Perspective, LooksDownPositiveZIntoMinusOneToOneDepth) {
    const float nearPlane = 0.5f;
    const float farPlane = 200.0f;
    const Matrix4x4 projection = Matrix4x4::Perspective(60, 2.0f, nearPlane, farPlane);

    const Vector4 ahead = projection * Vector4(0, 0, 5, 1);
    EXPECT_GT(ahead.w, 0.0f) << "a point in front of the camera must not be clipped";
    EXPECT_LT((projection * Vector4(0, 0, -5, 1)).w, 0.0f) << "a point behind the camera must be";

    // MultiplyPoint divides by w, which turns clip coordinates into the -1 to 1 range tested here.
    EXPECT_NEAR(projection.MultiplyPoint({0, 0, nearPlane}).z, -1.0f, 1e-4f);
    EXPECT_NEAR(projection.MultiplyPoint({0, 0, farPlane}).z, 1.0f, 1e-4f);
    // Depth is not linear in distance: at 20, a tenth of the way to the far plane, it is already
    // about 0.95. So the test asks just that it lies strictly between the ends.
    const float middleDepth = projection.MultiplyPoint({0, 0, 20}).z;
    EXPECT_GT(middleDepth, -1.0f);
    EXPECT_LT(middleDepth, 1.0f);

    // The top edge of the 60 degree field of view sits at y = 1; the aspect halves x.
    const float top = std::tan(30.0f * Mathf::Deg2Rad) * 10.0f;
    EXPECT_NEAR(projection.MultiplyPoint({0, top, 10}).y, 1.0f, 1e-4f);
    // With an aspect of 2 the right edge is twice as far out as the top edge, so the same offset
    // of about 5.77 reaches half way.
    EXPECT_NEAR(projection.MultiplyPoint({top, 0, 10}).x, 0.5f, 1e-4f);
    EXPECT_GT(projection.MultiplyPoint({1, 0, 10}).x, 0.0f) << "right stays right";
}

TEST(Matrix4x4Orthographic, MapsTheBoxOntoTheClipCube) {
    // The box is off centre on each axis, so a missing offset shows up. Its centre is (2, 2, 6),
    // for example (-4 + 8) / 2 = 2 on x, and must land on the origin.
    const Matrix4x4 ortho = Matrix4x4::Orthographic(-4, 8, -2, 6, 1, 11);
    EXPECT_TRUE(VectorNear(ortho.MultiplyPoint({-4, -2, 1}), {-1, -1, -1}, 1e-5f));
    EXPECT_TRUE(VectorNear(ortho.MultiplyPoint({8, 6, 11}), {1, 1, 1}, 1e-5f));
    EXPECT_TRUE(VectorNear(ortho.MultiplyPoint({2, 2, 6}), {0, 0, 0}, 1e-5f));
}

// The view matrix takes world points into camera space, so multiplying it by the camera's own
// unit-scale transform must cancel out. A point 7 units ahead keeps a positive z, matching what
// the perspective matrix expects of points in front.
TEST(Matrix4x4View, InvertsTheCameraTransform) {
    const Vector3 position(10, 2, -5);
    const Quaternion rotation = Quaternion::Euler(15, 130, 0);
    const Matrix4x4 view = Matrix4x4::View(position, rotation);
    EXPECT_TRUE(IsIdentity(view * Matrix4x4::TRS(position, rotation, Vector3::One()), 1e-5f));
    // What the camera looks at lands on the view-space +Z axis.
    EXPECT_TRUE(VectorNear(view.MultiplyPoint(position + rotation * Vector3::Forward() * 7.0f), {0, 0, 7}, 1e-4f));
    EXPECT_TRUE(VectorNear(view.MultiplyPoint(position + rotation * Vector3::Right()), {1, 0, 0}, 1e-5f));
}

}  // namespace
}  // namespace engine
