#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

Quaternion AxisRotation(float radians, float ax, float ay, float az) {
    const float s = std::sin(radians * 0.5f);
    return {ax * s, ay * s, az * s, std::cos(radians * 0.5f)};
}

// Orthonormal basis (columns right, up, forward) to quaternion, choosing the largest
// pivot so no branch divides by a small number.
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    const float m00 = right.x, m01 = up.x, m02 = forward.x;
    const float m10 = right.y, m11 = up.y, m12 = forward.y;
    const float m20 = right.z, m21 = up.z, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

// Angle in 0..360; rounding can produce exactly 360 from a tiny negative, which reads as 0.
float WrapDegrees(double degrees) {
    float wrapped = Mathf::Repeat(static_cast<float>(degrees), 360.0f);
    if (wrapped >= 360.0f) {
        wrapped = 0.0f;
    }
    return wrapped + 0.0f;  // folds -0 into +0
}

}  // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    const Quaternion qx = AxisRotation(xDegrees * Mathf::Deg2Rad, 1, 0, 0);
    const Quaternion qy = AxisRotation(yDegrees * Mathf::Deg2Rad, 0, 1, 0);
    const Quaternion qz = AxisRotation(zDegrees * Mathf::Deg2Rad, 0, 0, 1);
    // Rightmost applies first: roll, then pitch, then yaw.
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = axis.Normalized();
    if (unit == Vector3::Zero()) {
        return Identity();
    }
    return AxisRotation(degrees * Mathf::Deg2Rad, unit.x, unit.y, unit.z);
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.Normalized();
    if (f == Vector3::Zero()) {
        return Identity();
    }
    const Vector3 right = Vector3::Cross(up, f);
    if (right.SqrMagnitude() < 1e-10f) {
        // `up` gives no roll reference (parallel or zero): take the shortest turn from +Z instead,
        // which for straight up/down is the plain pitch a camera would make.
        return FromToRotation(Vector3::Forward(), f);
    }
    const Vector3 r = right.Normalized();
    return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a == Vector3::Zero() || b == Vector3::Zero()) {
        return Identity();
    }
    const float cosine = Vector3::Dot(a, b);
    if (cosine < -0.999999f) {
        // Half-way vector is undefined; turn 180 degrees about any perpendicular.
        Vector3 axis = Vector3::Cross(Vector3::Right(), a);
        if (axis.SqrMagnitude() < 1e-6f) {
            axis = Vector3::Cross(Vector3::Up(), a);
        }
        axis = axis.Normalized();
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    const Vector3 c = Vector3::Cross(a, b);
    return Quaternion(c.x, c.y, c.z, 1.0f + cosine).Normalized();
}

Quaternion Quaternion::Inverse(Quaternion q) {
    const float sqrNorm = Dot(q, q);
    if (sqrNorm == 0.0f) {
        return Identity();
    }
    return {-q.x / sqrNorm, -q.y / sqrNorm, -q.z / sqrNorm, q.w / sqrNorm};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float cosine = Dot(a, b);
    // q and -q are the same rotation; flip to take the short way round.
    if (cosine < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosine = -cosine;
    }
    float wa = 1.0f - t;
    float wb = t;
    if (cosine < 0.9995f) {
        const float theta = std::acos(cosine);
        const float sine = std::sin(theta);
        wa = std::sin((1.0f - t) * theta) / sine;
        wb = std::sin(t * theta) / sine;
    }
    // Nearly equal inputs fall through to a normalised lerp, where sin(theta) would vanish.
    return Quaternion(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb)
        .Normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    if (Dot(a, b) < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    const float s = 1.0f - t;
    return Quaternion(a.x * s + b.x * t, a.y * s + b.y * t, a.z * s + b.z * t, a.w * s + b.w * t).Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) {
        return to;
    }
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // From the relative rotation's half-angle via atan2, which keeps precision near 0 and 180.
    const Quaternion d = Inverse(a.Normalized()) * b.Normalized();
    const float vectorPart = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    return 2.0f * std::atan2(vectorPart, std::abs(d.w)) * Mathf::Rad2Deg;
}

Vector3 Quaternion::EulerAngles() const {
    const Quaternion q = Normalized();
    const double x2 = q.x, y2 = q.y, z2 = q.z, w2 = q.w;
    // Rotation-matrix entries needed for R = Ry * Rx * Rz.
    const double m00 = 1.0 - 2.0 * (y2 * y2 + z2 * z2);
    const double m02 = 2.0 * (x2 * z2 + y2 * w2);
    const double m10 = 2.0 * (x2 * y2 + z2 * w2);
    const double m11 = 1.0 - 2.0 * (x2 * x2 + z2 * z2);
    const double m12 = 2.0 * (y2 * z2 - x2 * w2);
    const double m20 = 2.0 * (x2 * z2 - y2 * w2);
    const double m22 = 1.0 - 2.0 * (x2 * x2 + y2 * y2);

    // Row 1 is (cos(pitch) sin(roll), cos(pitch) cos(roll), -sin(pitch)).
    const double cosPitch = std::hypot(m10, m11);
    const double pitch = std::atan2(-m12, cosPitch);
    double yaw = 0.0;
    double roll = 0.0;
    // Float input carries ~1e-7 noise, so below this cos(pitch) yaw and roll can no longer be
    // told apart; fold the whole turn into yaw (the error is under a tenth of a degree).
    constexpr double kGimbalThreshold = 1e-3;
    if (cosPitch > kGimbalThreshold) {
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        yaw = std::atan2(-m20, m00);
    }
    constexpr double kToDegrees = 180.0 / 3.14159265358979323846;
    return {WrapDegrees(pitch * kToDegrees), WrapDegrees(yaw * kToDegrees), WrapDegrees(roll * kToDegrees)};
}

Quaternion Quaternion::Normalized() const {
    const float norm = std::sqrt(Dot(*this, *this));
    if (norm < 1e-12f || !std::isfinite(norm)) {
        return Identity();
    }
    return {x / norm, y / norm, z / norm, w / norm};
}

Quaternion Quaternion::operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    // v + w t + u x t with t = 2 (u x v): the sandwich product q v q* without building q*.
    const Vector3 u(x, y, z);
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

}  // namespace engine
