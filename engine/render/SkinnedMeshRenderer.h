// A renderer for characters: the mesh and materials are swapped at run time
// (a zombie's outfit, a gun's skin). Parts are rigid; there is no vertex
// skinning, so the mesh draws whole at the root bone (or, without one, at
// this object).
#pragma once

#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
public:
    SkinnedMeshRenderer() = default;

    const std::shared_ptr<const Mesh>& SharedMesh() const { return m_Mesh; }
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh) { m_Mesh = std::move(mesh); }
    Transform* RootBone() const { return m_RootBone.Get(); }
    void SetRootBone(Transform* bone) { m_RootBone = bone; }

    std::shared_ptr<const Mesh> DrawnMesh() const override { return m_Mesh; }
    bool IsSkinned() const override { return true; }
    const Transform& DrawTransform() const override {
        if (Transform* bone = m_RootBone.Get()) return *bone;
        return GetTransform();
    }

private:
    std::shared_ptr<const Mesh> m_Mesh;
    Handle<Transform> m_RootBone;
};

}  // namespace engine
