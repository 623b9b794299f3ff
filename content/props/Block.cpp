/*
 * Builds one cube object with a collider on a given layer and returns it, so the caller can add
 * further components such as a hitbox or a navigation source.
 */
#include "content/props/Block.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Kestrel::Content {

engine::GameObject& AddBlock(const std::string& name, engine::Transform* parent, const BlockShape& shape,
                             std::shared_ptr<engine::Material> material) {
    engine::GameObject& block = engine::GameObject::Create(name, parent);
    block.SetLayer(shape.Layer);
    block.GetTransform().SetLocalPosition(shape.Center);
    // Neither the collider nor the renderer gets a size of its own; this scale fits both to the
    // box.
    block.GetTransform().SetLocalScale(shape.Size);
    block.AddComponent<engine::BoxCollider>();
    auto& renderer = block.AddComponent<engine::MeshRenderer>();
    renderer.SetPrimitive(engine::PrimitiveType::Cube);
    renderer.SetSharedMaterial(std::move(material));
    return block;
}

}  // namespace Kestrel::Content
