/*
 * Wraps a mesh and its materials in a template whose objects all share them, so changing a
 * material afterwards shows on every round built from it.
 */
#include "content/equipment/RoundVisual.h"

#include "content/Layers.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "equipment/CartridgeObject.h"

namespace Kestrel::Content {

engine::TemplateRef RoundVisual(const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                                std::vector<std::shared_ptr<engine::Material>> materials) {
    return std::make_shared<engine::Template>(name, [mesh, materials](engine::GameObject& root) {
        root.SetLayer(Layers::FirstPersonView);
        // Materials go by sub-mesh number, so the list must follow the mesh's own order.
        root.AddComponent<engine::MeshRenderer>(mesh).SetSharedMaterials(materials);
        root.AddComponent<CartridgeObject>();
    });
}

}  // namespace Kestrel::Content
