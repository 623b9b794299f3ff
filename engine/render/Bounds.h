// An axis-aligned box given by its centre and half-size, used for mesh and
// renderer bounds and for the cameras' visibility test.
#pragma once

#include <algorithm>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

    static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, max - min}; }

    constexpr Vector3 Size() const { return extents * 2.0f; }
    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
    constexpr bool Contains(Vector3 p) const {
        const Vector3 lo = Min();
        const Vector3 hi = Max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    void Encapsulate(Vector3 p) { *this = FromMinMax(Vector3::Min(Min(), p), Vector3::Max(Max(), p)); }

    // The box around this box's eight corners moved by `matrix`.
    Bounds Transformed(const Matrix4x4& matrix) const {
        const Vector3 lo = Min();
        const Vector3 hi = Max();
        Vector3 first = matrix.MultiplyPoint3x4(lo);
        Bounds result(first, Vector3::Zero());
        for (int corner = 1; corner < 8; ++corner) {
            const Vector3 p((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y, (corner & 4) ? hi.z : lo.z);
            result.Encapsulate(matrix.MultiplyPoint3x4(p));
        }
        return result;
    }
    constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace engine
