/*
 * Keeps a renderer's materials in slots, caches its world bounds, and registers it with the
 * RenderWorld while it is enabled. m_Instanced runs parallel to m_Materials and tells which slots
 * hold a private copy, so the two must change size together. Setting shared materials clears the
 * flags; asking through GetMaterial or GetMaterials makes the copies.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Runtime.h"
#include "engine/render/RenderWorld.h"

namespace engine {

std::shared_ptr<Material> Renderer::SharedMaterial() const {
    return m_Materials.empty() ? nullptr : m_Materials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (m_Materials.empty()) {
        m_Materials.push_back(std::move(material));
        m_Instanced.push_back(false);
    } else {
        m_Materials.front() = std::move(material);
        m_Instanced.front() = false;
    }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    m_Materials = std::move(materials);
    m_Instanced.assign(m_Materials.size(), false);
}

// Copies a shared material on the first request and returns that copy from then on, so edits stay
// with this renderer. A null slot gets a new default material. The slot must exist.
std::shared_ptr<Material>& Renderer::InstanceOf(std::size_t slot) {
    if (!m_Instanced[slot]) {
        const auto& shared = m_Materials[slot];
        m_Materials[slot] = shared ? shared->Instantiate() : std::make_shared<Material>("Default (Instance)");
        m_Instanced[slot] = true;
    }
    return m_Materials[slot];
}

std::shared_ptr<Material> Renderer::GetMaterial() {
    if (m_Materials.empty()) {
        m_Materials.push_back(nullptr);
        m_Instanced.push_back(false);
    }
    return InstanceOf(0);
}

// Unlike GetMaterial, this adds no slot: an empty list stays empty.
const std::vector<std::shared_ptr<Material>>& Renderer::GetMaterials() {
    for (std::size_t slot = 0; slot < m_Materials.size(); ++slot) InstanceOf(slot);
    return m_Materials;
}

bool Renderer::HasInstanceMaterial(int slot) const {
    return slot >= 0 && static_cast<std::size_t>(slot) < m_Instanced.size() && m_Instanced[static_cast<std::size_t>(slot)];
}

const Transform& Renderer::DrawTransform() const { return GetTransform(); }

Bounds Renderer::WorldBounds() const {
    const auto mesh = DrawnMesh();
    const Transform& at = DrawTransform();
    if (!mesh) return {at.Position(), Vector3::Zero()};
    const Bounds local = mesh->GetBounds();
    BoundsCache& cache = m_Bounds;
    // The local box is compared by value, because a mesh edited in place keeps its address.
    if (cache.mesh == mesh.get() && cache.at == &at && cache.poseSerial == at.PoseSerial() && cache.local == local) {
        return cache.world;
    }
    // The matrix is read before the serial is noted: reading is what makes it exact.
    cache.world = local.Transformed(at.LocalToWorldMatrix());
    cache.mesh = mesh.get();
    cache.at = &at;
    cache.poseSerial = at.PoseSerial();
    cache.local = local;
    return cache.world;
}

void Renderer::OnEnable() { GetGameObject().GetRuntime().Module<RenderWorld>().Add(*this); }

void Renderer::OnDisable() {
    // Once removed from the world, the renderer is no longer visited when visibility is marked, so
    // a true flag would stay.
    m_Visible = false;
    GetGameObject().GetRuntime().Module<RenderWorld>().Remove(*this);
}

}  // namespace engine
