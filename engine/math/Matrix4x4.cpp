/*
 * Builds transform, camera and projection matrices, inverts and multiplies them, and applies them
 * to points and directions. Vectors are columns multiplied from the right, so translation sits in
 * m[3] and the rightmost factor of a product acts first. The builders fill in only the entries
 * that differ from their starting matrix, which is the identity for affine results and all zeros
 * for Perspective. View is made from TRS, and MultiplyPoint goes through the Vector4 product
 * because it needs the resulting w.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// A default-constructed matrix is the identity, so code that needs a blank start has to clear the
// diagonal explicitly. Inverse also returns this as its failure value.
Matrix4x4 Zeroed() {
    Matrix4x4 result;
    for (auto& column : result.m) {
        for (float& value : column) {
            value = 0.0f;
        }
    }
    return result;
}

}  // namespace

// Scale acts first, then rotation, then translation: each of the first three columns is a rotated
// axis multiplied by that axis's scale. The rotation is normalised because these formulas hold
// only for unit quaternions; a zero quaternion becomes the identity. For 90 degrees about Y, yy
// and wy are both 0.5, so column 0 is (0, 0, -1) and column 2 is (1, 0, 0): +Z turns to +X.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    const Quaternion q = rotation.Normalized();
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;

    // The identity start supplies the bottom row 0, 0, 0, 1, which is not written below and keeps
    // the result affine.
    Matrix4x4 result;
    result.m[0][0] = (1.0f - 2.0f * (yy + zz)) * scale.x;
    result.m[0][1] = 2.0f * (xy + wz) * scale.x;
    result.m[0][2] = 2.0f * (xz - wy) * scale.x;
    result.m[1][0] = 2.0f * (xy - wz) * scale.y;
    result.m[1][1] = (1.0f - 2.0f * (xx + zz)) * scale.y;
    result.m[1][2] = 2.0f * (yz + wx) * scale.y;
    result.m[2][0] = 2.0f * (xz + wy) * scale.z;
    result.m[2][1] = 2.0f * (yz - wx) * scale.z;
    result.m[2][2] = (1.0f - 2.0f * (xx + yy)) * scale.z;
    result.m[3][0] = position.x;
    result.m[3][1] = position.y;
    result.m[3][2] = position.z;
    return result;
}

// The field of view is the full vertical angle, hence the half angle in the tangent: 90 degrees
// gives a focal of 1. The aspect must be non-zero and the two planes must differ, since both end
// up as divisors.
Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane) {
    const float focal = 1.0f / std::tan(fovYDegrees * Mathf::Deg2Rad * 0.5f);
    const float depth = farPlane - nearPlane;
    Matrix4x4 result = Zeroed();
    result.m[0][0] = focal / aspect;
    result.m[1][1] = focal;
    // View-space z (positive in front) becomes clip w, and near..far lands on -1..1 after the divide.
    result.m[2][2] = (farPlane + nearPlane) / depth;
    // Starting from zeros matters here: m[3][3] has to stay 0 so that clip w is exactly the
    // view-space z.
    result.m[2][3] = 1.0f;
    // With near 1 and far 3, m[2][2] is 2 and this is -3. A point at z = 1 gives -1 / 1 = -1, and
    // one at z = 3 gives 3 / 3 = 1.
    result.m[3][2] = -2.0f * farPlane * nearPlane / depth;
    return result;
}

// Each axis is scaled to a length of 2 and shifted so its middle lands on 0. With near 0 and far
// 10 the z scale is 0.2 and the offset -1, so z = 0 maps to -1 and z = 10 to 1. Clip w stays 1,
// and the two bounds of each pair must differ.
Matrix4x4 Matrix4x4::Orthographic(float left, float right, float bottom, float top, float nearPlane,
                                  float farPlane) {
    Matrix4x4 result;
    result.m[0][0] = 2.0f / (right - left);
    result.m[1][1] = 2.0f / (top - bottom);
    result.m[2][2] = 2.0f / (farPlane - nearPlane);
    result.m[3][0] = -(right + left) / (right - left);
    result.m[3][1] = -(top + bottom) / (top - bottom);
    result.m[3][2] = -(farPlane + nearPlane) / (farPlane - nearPlane);
    return result;
}

Matrix4x4 Matrix4x4::View(Vector3 position, Quaternion rotation) {
    // Inverse of a rigid transform: the transposed rotation, then undo the translation.
    const Quaternion inverse = Quaternion::Inverse(rotation.Normalized());
    // TRS translates after rotating, so the negated position has to be rotated first. The result
    // computes inverse * (p - position), which puts the camera itself at the origin.
    return TRS(inverse * -position, inverse, Vector3::One());
}

Matrix4x4 Matrix4x4::Inverse() const {
    // Cofactor expansion in double: single precision loses too much on ill-conditioned projections.
    double a[16];
    for (int i = 0; i < 16; ++i) {
        // Flat index i is column i / 4, row i % 4, so a[4] is m[1][0]. The write-back at the end
        // must use the same mapping.
        a[i] = static_cast<double>(m[i / 4][i % 4]);
    }
    // Holds the adjugate, that is the inverse before division by the determinant. Each entry is a
    // signed 3x3 minor.
    double inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];

    // Expands along a[0]..a[3], whose cofactors are already in inv[0], inv[4], inv[8] and inv[12].
    // The test below is for exact zero, so a nearly singular matrix is still inverted and can give
    // very large entries.
    const double determinant = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    // A singular matrix has no inverse; all zeros is easy to spot and never passes for a transform.
    if (determinant == 0.0 || !std::isfinite(determinant)) {
        return Zeroed();
    }
    Matrix4x4 result;
    for (int i = 0; i < 16; ++i) {
        // Divides while still in double and narrows last, so each entry is rounded to float once.
        result.m[i / 4][i % 4] = static_cast<float>(inv[i] / determinant);
    }
    return result;
}

Matrix4x4 Matrix4x4::Transposed() const {
    Matrix4x4 result;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            result.m[column][row] = m[row][column];
        }
    }
    return result;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const Vector4 clip = *this * Vector4(p, 1.0f);
    // w == 0 means a point at infinity; returning it undivided avoids spreading inf and NaN.
    if (clip.w == 0.0f) {
        return static_cast<Vector3>(clip);
    }
    return Vector3(clip.x, clip.y, clip.z) / clip.w;
}

// Skips the bottom row and the divide. It matches MultiplyPoint when that row is 0, 0, 0, 1, as in
// results of TRS, View and Orthographic, but not for a Perspective matrix.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
            m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
            m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
}

// Acts as if w were 0, which drops m[3]. Scale still applies, so a unit direction may come back
// with another length.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z + m[3][0] * v.w,
            m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z + m[3][1] * v.w,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z + m[3][2] * v.w,
            m[0][3] * v.x + m[1][3] * v.y + m[2][3] * v.z + m[3][3] * v.w};
}

// The product applies o first and this matrix second, so a chain reads projection * view * model.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 result;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                // Pairs a row of this matrix with a column of o. The sums go to a separate result,
                // so multiplying a matrix by itself works.
                sum += m[k][row] * o.m[column][k];
            }
            result.m[column][row] = sum;
        }
    }
    return result;
}

}  // namespace engine
