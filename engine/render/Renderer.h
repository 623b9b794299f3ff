// The common part of everything that draws a mesh: its materials (one per
// sub-mesh), its world bounds and whether a camera saw it last frame.
// Materials are shared between renderers until GetMaterial()/GetMaterials()
// asks for this renderer's own copies; SharedMaterial() never copies, so
// editing what it returns changes every renderer that shares it.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class Renderer : public Behaviour {
public:
    // The first material, or null when there is none.
    std::shared_ptr<Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return m_Materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    // This renderer's own copy of the first material, made on the first call
    // (a default material when there is none); later calls return the same copy.
    std::shared_ptr<Material> GetMaterial();
    // Own copies of every material, made where not made already.
    const std::vector<std::shared_ptr<Material>>& GetMaterials();
    bool HasInstanceMaterial(int slot = 0) const;

    // The mesh this renderer draws, or null.
    virtual std::shared_ptr<const Mesh> DrawnMesh() const = 0;
    virtual bool IsSkinned() const { return false; }
    // The transform the mesh is drawn at.
    virtual const Transform& DrawTransform() const;
    Bounds WorldBounds() const;

    // Whether an enabled camera whose mask includes this layer had these
    // bounds in view when the last frame was drawn (also headless).
    bool IsVisible() const { return m_Visible; }

protected:
    Renderer() = default;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderWorld;
    std::shared_ptr<Material>& InstanceOf(std::size_t slot);

    std::vector<std::shared_ptr<Material>> m_Materials;
    std::vector<bool> m_Instanced;
    bool m_Visible = false;
    // World bounds kept while the mesh, its bounds and the pose stay the same.
    struct BoundsCache {
        const Mesh* mesh = nullptr;
        const Transform* at = nullptr;
        std::uint64_t poseSerial = 0;
        Bounds local;
        Bounds world;
    };
    mutable BoundsCache m_Bounds;
};

}  // namespace engine
