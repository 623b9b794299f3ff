// A mesh put together from primitive shapes (boxes, cylinders, spheres),
// each placed, turned and sized, and each going into one sub-mesh, so a
// model of several parts draws with one material per sub-mesh. The gun and
// arm models of the first-person view are built this way.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"

namespace Kestrel::Content {

struct ShapePart {
    engine::PrimitiveType Shape = engine::PrimitiveType::Cube;
    engine::Vector3 Position;
    // The primitive's full size along each axis (a cylinder is 1 x 2 x 1 unscaled).
    engine::Vector3 Size{1.0f, 1.0f, 1.0f};
    // Euler degrees.
    engine::Vector3 Rotation;
    int SubMesh = 0;
};

std::shared_ptr<engine::Mesh> BuildShapeMesh(std::string name, const std::vector<ShapePart>& parts);

// Turns a primitive's long axis (+Y) onto +Z, to lie along a barrel or a shaft.
inline constexpr engine::Vector3 AlongZ{90.0f, 0.0f, 0.0f};

// A box of `size` into sub-mesh `part`.
ShapePart Box(engine::Vector3 at, engine::Vector3 size, int part, engine::Vector3 rotation = {});
// A cylinder lying along +Z into sub-mesh `part`.
ShapePart Tube(engine::Vector3 at, float diameter, float length, int part);

}  // namespace Kestrel::Content
