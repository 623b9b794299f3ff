/*
 * Implements the vector operations that are too long for the header: normalising, limiting,
 * blending, projecting, measuring angles and damping. Templates in the anonymous namespace hold
 * the arithmetic shared by two and three components, and the members forward to them. Slerp builds
 * on Angle and a quaternion turn, and ProjectOnPlane subtracts what Project finds. SmoothDamp
 * alone carries state between calls, through the velocity its caller passes in.
 */
#include "engine/math/Vector.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace engine {
namespace {

// Below this length a direction is meaningless; callers get zero rather than a blow-up.
constexpr float kNormalizeThreshold = 1e-5f;

// Vector2 and Vector3 share these; only the number of components differs.
template <typename V>
V NormalizedOf(V v) {
    const float length = v.Magnitude();
    if (length < kNormalizeThreshold) {
        return V::Zero();
    }
    return v / length;
}

template <typename V>
V MoveTowardsOf(V current, V target, float maxDelta) {
    const V delta = target - current;
    const float distance = delta.Magnitude();
    // With maxDelta 3, going from (0, 0, 0) to (10, 0, 0) gives (3, 0, 0). Returning target itself
    // lets callers test arrival with exact ==. The zero test matters for a negative maxDelta,
    // where the division below would be 0 / 0.
    if (distance <= maxDelta || distance == 0.0f) {
        return target;
    }
    return current + delta / distance * maxDelta;
}

template <typename V>
V ClampMagnitudeOf(V v, float maxLength) {
    const float sqrLength = v.SqrMagnitude();
    // Comparing squares saves the root for vectors already short enough. (6, 8) limited to 5
    // compares 100 with 25 and is scaled to (3, 4).
    if (sqrLength <= maxLength * maxLength) {
        return v;
    }
    return v / std::sqrt(sqrLength) * maxLength;
}

}  // namespace

Vector2 Vector2::Normalized() const { return NormalizedOf(*this); }

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    t = Mathf::Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
    return MoveTowardsOf(current, target, maxDelta);
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) { return ClampMagnitudeOf(v, maxLength); }

Vector3 Vector3::Normalized() const { return NormalizedOf(*this); }

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

// Direction and length are blended separately: from (2, 0, 0) to (0, 0, 4) at t = 0.5 the result
// is turned 45 degrees and has length 3.
Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    const float lengthA = a.Magnitude();
    const float lengthB = b.Magnitude();
    if (lengthA < kNormalizeThreshold || lengthB < kNormalizeThreshold) {
        return LerpUnclamped(a, b, t);
    }
    const Vector3 dirA = a / lengthA;
    const Vector3 dirB = b / lengthB;
    Vector3 axis = Cross(dirA, dirB);
    // Parallel directions have a cross product near zero and so give no axis to turn about.
    if (axis.SqrMagnitude() < 1e-12f) {
        if (Dot(dirA, dirB) > 0.0f) {
            return LerpUnclamped(a, b, t);
        }
        // Opposite directions: any perpendicular is a shortest arc, so pick one deterministically.
        axis = Cross(dirA, std::abs(dirA.x) < 0.9f ? Right() : Up());
    }
    const Quaternion turn = Quaternion::AngleAxis(Angle(dirA, dirB) * t, axis);
    return (turn * dirA) * (lengthA + (lengthB - lengthA) * t);
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    return MoveTowardsOf(current, target, maxDelta);
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) { return ClampMagnitudeOf(v, maxLength); }

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    const float sqrLength = onNormal.SqrMagnitude();
    if (sqrLength < 1e-15f) {
        return Zero();
    }
    // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) on (2, 0,
    // 0) gives 2 * 6 / 4 = 3 along x.
    return onNormal * (Dot(v, onNormal) / sqrLength);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }

Vector3 Vector3::Reflect(Vector3 direction, Vector3 normal) { return direction - normal * (2.0f * Dot(direction, normal)); }

float Vector3::Angle(Vector3 from, Vector3 to) {
    // atan2 of |cross| and dot stays accurate for tiny and near-180 angles, where acos does not.
    const float sine = Cross(from, to).Magnitude();
    const float cosine = Dot(from, to);
    // A zero vector can produce a cosine of -0, for which atan2 would answer 180 degrees.
    if (sine == 0.0f && cosine == 0.0f) {
        return 0.0f;
    }
    return std::atan2(sine, cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                            float maxSpeed) {
    if (!(deltaTime > 0.0f)) {
        return current;
    }
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) without calling it: for x = 0.2 it gives 0.8190 against 0.8187.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    const Vector3 originalTarget = target;
    // With the default maxSpeed the squared limit overflows to infinity, so nothing is clamped.
    const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    // Aims at a nearer point when the change was clamped; the overshoot test below still needs the
    // real target.
    target = current - change;

    const Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Vector3 output = target + (change + temp) * decay;

    // The approximation can carry past the target; stop there instead of oscillating.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        velocity = Zero();
    }
    return output;
}

Vector3 Vector3::Min(Vector3 a, Vector3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }

Vector3 Vector3::Max(Vector3 a, Vector3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }

}  // namespace engine
