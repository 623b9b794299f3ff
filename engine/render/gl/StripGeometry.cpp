/*
 * Turns particles and polylines into triangle lists, six vertices for each particle and for each
 * line segment. Both functions keep no state: one spreads corners along the camera's axes, the
 * other finds a sideways direction at each point from the line and the view, then joins
 * neighbouring points into quads.
 */
#include "engine/render/gl/StripGeometry.h"

namespace engine::gl {

SpriteTriangles BillboardTriangles(const std::vector<ParticleVertex>& particles, Vector3 cameraRight,
                                   Vector3 cameraUp, Color tint) {
    SpriteTriangles triangles;
    triangles.reserve(particles.size() * 6);
    for (const ParticleVertex& p : particles) {
        const Vector3 right = cameraRight * (p.size * 0.5f);
        const Vector3 up = cameraUp * (p.size * 0.5f);
        const Color color = p.color * tint;
        const SpriteVertex bottomLeft{p.position - right - up, {0, 0}, color};
        const SpriteVertex topLeft{p.position - right + up, {0, 1}, color};
        const SpriteVertex topRight{p.position + right + up, {1, 1}, color};
        const SpriteVertex bottomRight{p.position + right - up, {1, 0}, color};
        triangles.insert(triangles.end(), {bottomLeft, topLeft, topRight, bottomLeft, topRight, bottomRight});
    }
    return triangles;
}

SpriteTriangles RibbonTriangles(const PolylineDraw& line, Vector3 cameraPosition, Color tint) {
    std::vector<PolylinePoint> points = line.points;
    // Repeating the first point makes the closing segment: 4 points become 5 and give 4 segments.
    // Two points enclose nothing and stay a single segment.
    if (line.loop && points.size() > 2) points.push_back(points.front());
    SpriteTriangles triangles;
    if (points.size() < 2) return triangles;
    std::vector<SpriteVertex> left, right;
    for (size_t i = 0; i < points.size(); ++i) {
        // An end point stands in for its own missing neighbour and so follows its one segment;
        // inner points take the direction between both neighbours.
        const Vector3 before = points[i == 0 ? 0 : i - 1].position;
        const Vector3 after = points[i + 1 < points.size() ? i + 1 : i].position;
        const Vector3 along = (after - before).Normalized();
        const Vector3 toCamera = (cameraPosition - points[i].position).Normalized();
        Vector3 side = Vector3::Cross(along, toCamera).Normalized();
        // Seen end-on the strip has no side of its own: any perpendicular will do.
        if (side.SqrMagnitude() < 1e-8f) side = Vector3::Cross(along, Vector3::Up()).Normalized();
        // A line running straight up and seen end-on defeats both cross products, so a fixed axis
        // keeps the strip's width.
        if (side.SqrMagnitude() < 1e-8f) side = Vector3::Right();
        const Vector3 half = side * (points[i].width * 0.5f);
        // The texture runs by point index, not by length: 5 points give 0, 0.25, 0.5, 0.75 and 1.
        // The early return above keeps the divisor at 1 or more.
        const float u = static_cast<float>(i) / static_cast<float>(points.size() - 1);
        const Color color = points[i].color * tint;
        left.push_back({points[i].position - half, {u, 0}, color});
        right.push_back({points[i].position + half, {u, 1}, color});
    }
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        triangles.insert(triangles.end(), {left[i], right[i], right[i + 1], left[i], right[i + 1], left[i + 1]});
    }
    return triangles;
}

}  // namespace engine::gl
