// Draws a mesh (a primitive or a built one) at its object's transform, one
// material per sub-mesh.
#pragma once

#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<const Mesh> mesh) : m_Mesh(std::move(mesh)) {}

    const std::shared_ptr<const Mesh>& GetMesh() const { return m_Mesh; }
    void SetMesh(std::shared_ptr<const Mesh> mesh) { m_Mesh = std::move(mesh); }
    // Shorthand for SetMesh(CreatePrimitiveMesh(type)).
    void SetPrimitive(PrimitiveType type) { m_Mesh = CreatePrimitiveMesh(type); }

    std::shared_ptr<const Mesh> DrawnMesh() const override { return m_Mesh; }

private:
    std::shared_ptr<const Mesh> m_Mesh;
};

}  // namespace engine
