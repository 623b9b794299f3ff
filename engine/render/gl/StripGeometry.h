// Camera-facing geometry for what has no mesh: particles become square
// billboards, trails and lines become ribbons turned toward the camera along
// their length. World-space triangle lists, built fresh every frame.
#pragma once

#include <vector>

#include "engine/render/RenderFrame.h"
#include "engine/render/gl/SpriteVertex.h"

namespace engine::gl {

// One square per particle, `size` wide, facing the camera (whose right and
// up axes are given), in the particle's colour times `tint`.
SpriteTriangles BillboardTriangles(const std::vector<ParticleVertex>& particles, Vector3 cameraRight,
                                   Vector3 cameraUp, Color tint);

// A strip through the points, each point's width across it, facing the
// camera at `cameraPosition`; a loop closes back to the first point. Fewer
// than two points draw nothing.
SpriteTriangles RibbonTriangles(const PolylineDraw& line, Vector3 cameraPosition, Color tint);

}  // namespace engine::gl
