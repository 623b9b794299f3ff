// The scene's surfaces: it loads every surface asset at creation, prepares a
// pool of effect objects per surface and impact kind (25 each, 50 for bullet
// hits, each released 5 s after use), and plays the effect of whatever a
// ray-cast hit. A hit's surface is named by a SurfaceIdentity on the object,
// else by the dominant painted layer of a terrain, else by the main texture
// of the hit mesh's material; the default surface covers the rest.
//
// The pooling manager must exist when the surface manager is created.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/entity/Singleton.h"
#include "core/surfaces/SurfaceEffectType.h"
#include "core/surfaces/SurfaceInfo.h"
#include "core/surfaces/TerrainSurfaceData.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Collider;
class Texture;
class Transform;
}  // namespace engine

namespace Kestrel {

class SurfaceManager : public Singleton<SurfaceManager> {
public:
    static constexpr int kEffectPoolSize = 25;
    static constexpr int kBulletHitPoolSize = 50;
    static constexpr float kEffectReleaseDelay = 5.0f;
    static constexpr const char* kDefaultSurfacesPath = "Surfaces";
    static constexpr const char* kPoolNameSeparator = " - ";

    struct Settings {
        bool SpatializeAudio = false;
        // Matched by name against the loaded surfaces, which then stand in for it.
        SurfaceInfoRef DefaultSurface;
        std::string SurfacesPath = kDefaultSurfacesPath;
    };

    SurfaceManager() = default;
    explicit SurfaceManager(Settings settings) : m_Settings(std::move(settings)) {}

    // Plays the effect of the hit surface at the hit point, facing along the
    // normal, moving with what was hit until released.
    static void SpawnEffect(const engine::RaycastHit& hit, SurfaceEffectType type, float volume);
    static void SpawnEffect(const engine::RaycastHit& hit, SurfaceEffectType type, float volume,
                            engine::Vector3 position, engine::Quaternion rotation);
    // The effect of the loaded surface at `surfaceIndex`, without a hit (not parented).
    static void SpawnEffect(int surfaceIndex, SurfaceEffectType type, float volume, engine::Vector3 position,
                            engine::Quaternion rotation);
    // The surface of a hit, or null (no manager, no surfaces, nothing
    // identified and no default).
    static SurfaceInfoRef GetSurface(const engine::RaycastHit& hit);

    // The id of the effect pool of a surface and kind.
    static std::string EffectPoolId(const SurfaceInfo& surface, SurfaceEffectType type);
    // The main texture a hit on `collider` at `triangleIndex` shows, or null.
    static std::shared_ptr<const engine::Texture> GetTextureFromCollider(const engine::Collider& collider,
                                                                         int triangleIndex);

    const std::vector<std::shared_ptr<SurfaceInfo>>& Surfaces() const { return m_Surfaces; }
    const SurfaceInfoRef& DefaultSurface() const { return m_Settings.DefaultSurface; }
    int TerrainCount() const { return static_cast<int>(m_Terrains.size()); }
    const Settings& GetSettings() const { return m_Settings; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    SurfaceInfoRef FindSurface(const engine::RaycastHit& hit) const;
    const TerrainSurfaceData* FindTerrain(const engine::Collider& collider) const;
    void OnSceneLoaded();
    void CreateEffectPools();
    void CreateEffectPool(const std::string& name, const SurfaceInfo::EffectPair& pair, int size,
                          const std::string& id);
    void PlaceAndPlay(const SurfaceInfo& surface, SurfaceEffectType type, float volume, engine::Vector3 position,
                      engine::Quaternion rotation, engine::Transform* parent);

    Settings m_Settings;
    std::vector<std::shared_ptr<SurfaceInfo>> m_Surfaces;
    // By the terrain collider's instance id.
    std::unordered_map<std::uint64_t, TerrainSurfaceData> m_Terrains;
    int m_SceneLoadedListener = 0;
};

}  // namespace Kestrel
