// Vectors of two, three and four floats. Axes are left-handed: +X right,
// +Y up, +Z forward. Equality is exact, component by component, because the
// gameplay channels compare values exactly.
#pragma once

#include <cmath>

namespace engine {

// Equality follows float rules: -0 equals 0, and a vector holding NaN is not equal even to itself.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // Enough for comparing lengths without a square root, provided the other side is squared too:
    // within 5 units means SqrMagnitude() <= 25.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    // Gives zero, not a unit vector, for lengths below 1e-5, so callers that need a direction must
    // handle that result.
    Vector2 Normalized() const;

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y).Magnitude(); }
    // t is clamped to 0..1, so the result does not run past either end.
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    // Steps by at most maxDelta and returns target exactly once it is within reach. A negative
    // maxDelta moves away from target.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta);
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // The divisor is not checked: zero yields infinities or NaN, so test the length before
    // dividing by it.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vector2&) const = default;
};
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    // Deliberately not explicit: a Vector2 can be passed wherever a Vector3 is expected and lands
    // on the z = 0 plane. The way back drops z and has to be written as a cast.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }

    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    // Zero for vectors too short to normalise (below 1e-5).
    Vector3 Normalized() const;
    // Read-only access by index. There is no range check: an index other than 0 or 1 reads z.
    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Left-handed cross product: Cross(Right, Up) == Forward... (same formula as right-handed; handedness is in the axes).
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    // Multiplies component by component, unlike Dot, which sums the products: (1, 2, 3) scaled by
    // (2, 2, 0) is (2, 4, 0).
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);          // t clamped to 0..1
    // A t outside 0..1 extrapolates: from x = 0 to x = 10 at t = 1.5 gives 15.
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
    // Clamps t as Lerp does. Falls back to a straight blend when either vector is shorter than
    // 1e-5 or both point the same way.
    static Vector3 Slerp(Vector3 a, Vector3 b, float t);
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta);
    static Vector3 ClampMagnitude(Vector3 v, float maxLength);
    // The part of v that lies along onNormal, or zero when onNormal is too short to define a
    // direction.
    static Vector3 Project(Vector3 v, Vector3 onNormal);
    // What remains of v once its part along planeNormal is removed. A normal of nearly zero length
    // removes nothing, so v comes back unchanged.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
    // Needs a unit normal, since the length is not divided out. (1, -1, 0) against Up() has a dot
    // product of -1 and becomes (1, 1, 0).
    static Vector3 Reflect(Vector3 direction, Vector3 normal);
    // Unsigned angle in degrees, 0..180.
    static float Angle(Vector3 from, Vector3 to);
    // Angle in degrees from `from` to `to`, signed by the turn about `axis`.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    // The caller keeps velocity between calls and passes the same variable each time; resetting it
    // restarts the motion from rest. A deltaTime of zero or less returns current and leaves
    // velocity alone.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                              float deltaTime, float maxSpeed = 1e30f);
    // Works per component, so the result may equal neither input: the minimum of (1, 5, 0) and (3,
    // 2, 0) is (1, 2, 0).
    static Vector3 Min(Vector3 a, Vector3 b);
    static Vector3 Max(Vector3 a, Vector3 b);

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
    constexpr bool operator==(const Vector3&) const = default;
    explicit constexpr operator Vector2() const { return {x, y}; }
};
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // The caller chooses w. By the usual matrix convention 1 makes a point that translation moves,
    // and 0 a direction that it does not.
    constexpr Vector4(Vector3 v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr bool operator==(const Vector4&) const = default;
    // Drops w without dividing by it, so a projected position needs its perspective divide first.
    explicit constexpr operator Vector3() const { return {x, y, z}; }
};

}  // namespace engine
