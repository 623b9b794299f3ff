// A two-dimensional affine frame: where a rectangle's own coordinates land on
// the screen. Interface elements nest, each one rotating and scaling about its
// pivot, so placing one is composing its parents' frames with its own.
#pragma once

#include "engine/math/Vector.h"

namespace engine {

struct UiFrame {
    Vector2 origin{0.0f, 0.0f};
    Vector2 axisX{1.0f, 0.0f};
    Vector2 axisY{0.0f, 1.0f};

    static UiFrame Scaled(float scale) { return {{0.0f, 0.0f}, {scale, 0.0f}, {0.0f, scale}}; }

    Vector2 Apply(Vector2 p) const { return origin + axisX * p.x + axisY * p.y; }
    Vector2 ApplyVector(Vector2 v) const { return axisX * v.x + axisY * v.y; }

    // A frame squashed to a line or a point has no inverse: the point maps to
    // nothing that could lie inside a rectangle.
    bool IsInvertible() const { return Determinant() != 0.0f; }
    Vector2 InverseApplyVector(Vector2 v) const {
        const float det = Determinant();
        if (det == 0.0f) return {1e30f, 1e30f};
        return {(v.x * axisY.y - v.y * axisY.x) / det, (axisX.x * v.y - axisX.y * v.x) / det};
    }
    Vector2 InverseApply(Vector2 p) const { return InverseApplyVector(p - origin); }

    // outer(inner(p)).
    static UiFrame Compose(const UiFrame& outer, const UiFrame& inner) {
        return {outer.Apply(inner.origin), outer.ApplyVector(inner.axisX), outer.ApplyVector(inner.axisY)};
    }

private:
    float Determinant() const { return axisX.x * axisY.y - axisX.y * axisY.x; }
};

}  // namespace engine
