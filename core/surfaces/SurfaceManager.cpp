/*
 * Finds the surface behind a ray-cast hit and plays that surface's pooled effect. Awake copies the
 * loaded surfaces, gathers the painted terrains and then creates the pools; the terrain map is
 * rebuilt on later scene loads. SpawnEffect and GetSurface go through the singleton and give up
 * quietly without it. FindSurface picks the surface, then PlaceAndPlay spawns an object from the
 * matching pool and plays its SurfaceEffect. Pool creation and spawning have to agree on the pool
 * id, so both take it from EffectPoolId.
 */
#include "core/surfaces/SurfaceManager.h"

#include "core/pooling/PoolingManager.h"
#include "core/surfaces/SurfaceEffect.h"
#include "core/surfaces/SurfaceIdentity.h"
#include "core/surfaces/TerrainPaint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/Renderer.h"
#include "engine/resources/LoadResource.h"

namespace Kestrel {

namespace {
// The index triple of triangle `triangleIndex`, counted across the
// sub-meshes in order; false when there is no such triangle.
bool TriangleAt(const engine::TriangleMesh& mesh, int triangleIndex, int (&triple)[3]) {
    if (triangleIndex < 0) return false;
    // `first` is the number of triangles in the sub-meshes already passed. With sub-meshes of 4
    // and 6 triangles, triangle 5 is not below 4, so `first` becomes 4; 5 is below 10, and the
    // triple starts at index (5 - 4) * 3 = 3 of the second sub-mesh.
    int first = 0;
    for (const auto& indices : mesh.subMeshes) {
        const int count = static_cast<int>(indices.size() / 3);
        if (triangleIndex < first + count) {
            const std::size_t at = static_cast<std::size_t>(triangleIndex - first) * 3;
            triple[0] = indices[at];
            triple[1] = indices[at + 1];
            triple[2] = indices[at + 2];
            return true;
        }
        first += count;
    }
    return false;
}

// The first sub-mesh holding a triangle with exactly these indices in this order, or -1.
int SubMeshWithTriangle(const engine::TriangleMesh& mesh, const int (&triple)[3]) {
    for (std::size_t sub = 0; sub < mesh.subMeshes.size(); ++sub) {
        const auto& indices = mesh.subMeshes[sub];
        // The bound `at + 2` leaves out an incomplete triple at the end of the list.
        for (std::size_t at = 0; at + 2 < indices.size(); at += 3) {
            if (indices[at] == triple[0] && indices[at + 1] == triple[1] && indices[at + 2] == triple[2]) {
                return static_cast<int>(sub);
            }
        }
    }
    return -1;
}
}  // namespace

void SurfaceManager::Awake() {
    for (const auto& asset : engine::LoadAllResources<SurfaceInfo>(m_Settings.SurfacesPath)) {
        if (!asset) continue;
        // The copy has an instance id of its own and gets its texture set here; the loaded asset
        // stays unchanged.
        auto copy = std::make_shared<SurfaceInfo>(*asset);
        copy->CacheTextures();
        m_Surfaces.push_back(std::move(copy));
    }
    // Removed in OnDestroy: the scene manager outlives this component.
    m_SceneLoadedListener = GetGameObject().GetRuntime().Scenes().AddSceneLoaded([this](int) { OnSceneLoaded(); });
    // Also called directly, so that terrains already present are known without waiting for a scene
    // load.
    OnSceneLoaded();
    CreateEffectPools();
}

void SurfaceManager::OnDestroy() {
    if (m_SceneLoadedListener != 0) GetGameObject().GetRuntime().Scenes().RemoveSceneLoaded(m_SceneLoadedListener);
    m_SceneLoadedListener = 0;
}

void SurfaceManager::OnSceneLoaded() {
    // Built aside and then moved over the old map, so terrains of earlier scenes drop out instead
    // of piling up.
    std::unordered_map<std::uint64_t, TerrainSurfaceData> terrains;
    for (TerrainPaint* paint : GetGameObject().GetRuntime().FindObjectsOfType<TerrainPaint>()) {
        auto* collider = paint->GetComponent<engine::TerrainCollider>();
        if (collider == nullptr) continue;
        // The key is the collider's id because a hit gives FindTerrain a collider to look up;
        // emplace keeps the first entry if an id comes twice.
        terrains.emplace(collider->InstanceId(), TerrainSurfaceData(*collider, *paint));
    }
    m_Terrains = std::move(terrains);
}

void SurfaceManager::CreateEffectPools() {
    if (PoolingManager::Instance() == nullptr) {
        engine::Log::Error("SurfaceManager on '{}': no pooling manager in the scene, surface effects stay silent",
                           Name());
    }
    for (const auto& surface : m_Surfaces) {
        for (int kind = 0; kind < kSurfaceEffectKindsWithEffects; ++kind) {
            const auto type = static_cast<SurfaceEffectType>(kind);
            const int size = type == SurfaceEffectType::BulletHit ? kBulletHitPoolSize : kEffectPoolSize;
            const std::string name = surface->Name() + kPoolNameSeparator + std::string(SurfaceEffectTypeName(type));
            // The pair can be dereferenced unchecked: `kind` runs from 0 to 5, and GetEffectPair
            // returns null just for Hit (6) and values outside the enumeration.
            CreateEffectPool(name, *surface->GetEffectPair(type), size, EffectPoolId(*surface, type));
        }
        // The default surface is stood in for by its loaded copy, which has pools.
        if (m_Settings.DefaultSurface && m_Settings.DefaultSurface->Name() == surface->Name()) {
            // The names still match after a replacement, so if several loaded surfaces share the
            // default's name, the last one stays.
            m_Settings.DefaultSurface = surface;
        }
    }
}

void SurfaceManager::CreateEffectPool(const std::string& name, const SurfaceInfo::EffectPair& pair, int size,
                                      const std::string& id) {
    PoolingManager* pools = PoolingManager::Instance();
    if (pools == nullptr) return;
    const bool spatialize = m_Settings.SpatializeAudio;
    // The pair is captured by value, so the recipe keeps its own sound and template reference
    // however late it runs.
    auto tree = std::make_shared<engine::Template>(name, [pair, spatialize](engine::GameObject& root) {
        root.AddComponent<SurfaceEffect>().Init(pair.AudioEffect, pair.VisualEffect, spatialize);
    });
    pools->CreatePool(std::move(tree), size, size, true, id, kEffectReleaseDelay);
}

std::string SurfaceManager::EffectPoolId(const SurfaceInfo& surface, SurfaceEffectType type) {
    // Instance id 12 with BulletHit gives "12BulletHit". The id rather than the surface name goes
    // in, so two surfaces of the same name still have separate pools.
    return std::to_string(surface.InstanceId()) + std::string(SurfaceEffectTypeName(type));
}

SurfaceInfoRef SurfaceManager::GetSurface(const engine::RaycastHit& hit) {
    const SurfaceManager* manager = Instance();
    return manager == nullptr ? nullptr : manager->FindSurface(hit);
}

SurfaceInfoRef SurfaceManager::FindSurface(const engine::RaycastHit& hit) const {
    if (m_Surfaces.empty()) return nullptr;
    std::shared_ptr<const engine::Texture> texture;
    if (const engine::Collider* collider = hit.collider) {
        if (const auto* identity = collider->GetComponent<SurfaceIdentity>(); identity && identity->Surface()) {
            for (const auto& surface : m_Surfaces) {
                // Compared by name because the loaded surfaces are copies, so their pointers
                // differ from the asset's. An identity that matches no loaded surface falls
                // through to the texture lookup below.
                if (surface->Name() == identity->Surface()->Name()) return surface;
            }
        }
        if (const TerrainSurfaceData* terrain = FindTerrain(*collider)) {
            // The hit point selects a paint cell, the heaviest layer of that cell gives an index,
            // and the index gives the texture.
            const auto mix = TerrainSurfaceData::GetTerrainMix(hit.point, *terrain->TerrainData, terrain->Position);
            texture = terrain->GetLayerTexture(TerrainSurfaceData::GetDominantIndex(mix));
        } else {
            texture = GetTextureFromCollider(*collider, hit.triangleIndex);
        }
    }
    if (!texture) return m_Settings.DefaultSurface;
    for (const auto& surface : m_Surfaces) {
        // The first surface in loading order wins when several register the same texture.
        if (surface->HasTexture(texture.get())) return surface;
    }
    return m_Settings.DefaultSurface;
}

const TerrainSurfaceData* SurfaceManager::FindTerrain(const engine::Collider& collider) const {
    const auto found = m_Terrains.find(collider.InstanceId());
    // An entry can outlast its terrain until the next scene load; a dead one counts as not found,
    // and FindSurface then tries the collider's renderer.
    if (found == m_Terrains.end() || !found->second.IsAlive() || !found->second.TerrainData) return nullptr;
    return &found->second;
}

std::shared_ptr<const engine::Texture> SurfaceManager::GetTextureFromCollider(const engine::Collider& collider,
                                                                              int triangleIndex) {
    const auto* renderer = collider.GetComponent<engine::Renderer>();
    if (renderer == nullptr) return nullptr;
    const std::shared_ptr<engine::Material> material = renderer->SharedMaterial();
    if (!material || !material->MainTexture()) return nullptr;

    const auto* meshCollider = dynamic_cast<const engine::MeshCollider*>(&collider);
    // Without a mesh collider there is no triangle to look up, so the renderer's main material
    // decides.
    if (meshCollider == nullptr) return material->MainTexture();

    const auto& mesh = meshCollider->Mesh();
    int triple[3] = {0, 0, 0};
    if (!mesh || !TriangleAt(*mesh, triangleIndex, triple)) return nullptr;
    // The sub-mesh number doubles as the material index: a triangle found in sub-mesh 1 takes the
    // second shared material. Fewer materials than sub-meshes leaves no texture for the later
    // ones.
    const int subMesh = SubMeshWithTriangle(*mesh, triple);
    const auto& materials = renderer->SharedMaterials();
    if (subMesh < 0 || subMesh >= static_cast<int>(materials.size())) return nullptr;
    const auto& subMaterial = materials[static_cast<std::size_t>(subMesh)];
    return subMaterial ? subMaterial->MainTexture() : nullptr;
}

void SurfaceManager::SpawnEffect(const engine::RaycastHit& hit, SurfaceEffectType type, float volume) {
    SpawnEffect(hit, type, volume, hit.point, engine::Quaternion::LookRotation(hit.normal));
}

void SurfaceManager::SpawnEffect(const engine::RaycastHit& hit, SurfaceEffectType type, float volume,
                                 engine::Vector3 position, engine::Quaternion rotation) {
    SurfaceManager* manager = Instance();
    if (manager == nullptr) return;
    // Holding the reference here keeps the surface alive until PlaceAndPlay returns.
    const SurfaceInfoRef surface = manager->FindSurface(hit);
    if (!surface) return;
    // So that the effect moves with what was hit: the body when there is one.
    engine::Transform* parent = hit.transform;
    if (parent == nullptr && hit.collider != nullptr) parent = &hit.collider->GetTransform();
    manager->PlaceAndPlay(*surface, type, volume, position, rotation, parent);
}

void SurfaceManager::SpawnEffect(int surfaceIndex, SurfaceEffectType type, float volume, engine::Vector3 position,
                                 engine::Quaternion rotation) {
    SurfaceManager* manager = Instance();
    if (manager == nullptr) return;
    // An index outside the loaded surfaces is ignored, so a caller may pass -1 for no surface.
    if (surfaceIndex < 0 || surfaceIndex >= static_cast<int>(manager->m_Surfaces.size())) return;
    manager->PlaceAndPlay(*manager->m_Surfaces[static_cast<std::size_t>(surfaceIndex)], type, volume, position,
                          rotation, nullptr);
}

void SurfaceManager::PlaceAndPlay(const SurfaceInfo& surface, SurfaceEffectType type, float volume,
                                  engine::Vector3 position, engine::Quaternion rotation, engine::Transform* parent) {
    PoolingManager* pools = PoolingManager::Instance();
    if (pools == nullptr) return;
    // CreateEffectPools makes no pool for Hit, so an id ending in that name matches none of its
    // pools.
    engine::GameObject* effect = pools->SpawnById(EffectPoolId(surface, type), position, rotation, parent);
    if (effect == nullptr) return;
    if (auto* played = effect->GetComponent<SurfaceEffect>()) played->Play(volume);
}

}  // namespace Kestrel
