// Column-major 4x4 matrix (m[column][row]) for transforms and projections.
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

struct Matrix4x4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4x4 Identity() { return {}; }
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    // Left-handed perspective looking down +Z; depth mapped to -1..1 (OpenGL clip space).
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
    static Matrix4x4 Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane);
    // World-to-view matrix of a camera at `position` with `rotation`.
    static Matrix4x4 View(Vector3 position, Quaternion rotation);

    float Get(int row, int column) const { return m[column][row]; }
    void Set(int row, int column, float value) { m[column][row] = value; }

    Matrix4x4 Inverse() const;
    Matrix4x4 Transposed() const;
    Vector3 MultiplyPoint(Vector3 p) const;       // with perspective divide
    Vector3 MultiplyPoint3x4(Vector3 p) const;    // affine only
    Vector3 MultiplyVector(Vector3 v) const;      // ignores translation
    Vector4 operator*(Vector4 v) const;
    Matrix4x4 operator*(const Matrix4x4& o) const;
    const float* Data() const { return &m[0][0]; }
};

}  // namespace engine
