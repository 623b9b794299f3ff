// The primitive meshes, generated in code: a unit cube, a sphere of diameter 1,
// a capsule and a cylinder of height 2 and radius 0.5 along Y, a 10 x 10
// plane facing +Y and a unit quad in XY facing -Z. All are centred on the
// origin, carry normals and uvs, and have one sub-mesh.
#pragma once

#include <memory>

#include "engine/render/Mesh.h"

namespace engine {

enum class PrimitiveType { Cube, Sphere, Capsule, Cylinder, Plane, Quad };

const char* ToString(PrimitiveType type);

// A fresh mesh each call, so a caller may edit it; share the result between
// renderers rather than asking again.
std::shared_ptr<Mesh> CreatePrimitiveMesh(PrimitiveType type);

}  // namespace engine
