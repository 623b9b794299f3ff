// A solid box of scenery: one object scaled to the box's size carrying a box
// collider and a cube renderer, so a hit on the collider finds the
// material's texture (and with it the surface) on the same object.
#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector.h"

namespace engine {
class GameObject;
class Material;
class Transform;
}  // namespace engine

namespace Kestrel::Content {

struct BlockShape {
    // Of the box's middle, in the parent's space (the world without one).
    engine::Vector3 Center;
    engine::Vector3 Size = engine::Vector3::One();
    int Layer = 0;
};

engine::GameObject& AddBlock(const std::string& name, engine::Transform* parent, const BlockShape& shape,
                             std::shared_ptr<engine::Material> material);

}  // namespace Kestrel::Content
