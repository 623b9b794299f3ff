// A surface asset (wood, metal, dirt, flesh): the textures that identify it
// and, per impact kind, the sound and the visual effect it answers with.
// Textures are told apart by identity (the same texture object), not by name.
// Every copy has an instance id of its own, which names its effect pools.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/audio/SoundPlayer.h"
#include "core/surfaces/SurfaceEffectType.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"

namespace Kestrel {

class SurfaceInfo {
public:
    struct EffectPair {
        SoundPlayer AudioEffect;
        // May be null: the effect then only sounds.
        engine::TemplateRef VisualEffect;
    };

    explicit SurfaceInfo(std::string name = "Surface");
    SurfaceInfo(const SurfaceInfo& other);
    SurfaceInfo& operator=(const SurfaceInfo& other);

    std::vector<std::shared_ptr<const engine::Texture>> RegisteredTextures;
    EffectPair SoftFootstepEffect;
    EffectPair HardFootstepEffect;
    EffectPair FallImpactEffect;
    EffectPair BulletHitEffect;
    EffectPair SlashEffect;
    EffectPair StabEffect;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    std::uint64_t InstanceId() const { return m_InstanceId; }

    // Rebuilds the lookup set from RegisteredTextures.
    void CacheTextures();
    // Whether the texture is in the set built by the last CacheTextures.
    bool HasTexture(const engine::Texture* texture) const;

    // The pair of `type`, or null for Hit (and values outside the enumeration).
    const EffectPair* GetEffectPair(SurfaceEffectType type) const;

private:
    static std::uint64_t NextInstanceId();

    std::string m_Name;
    std::uint64_t m_InstanceId;
    std::unordered_set<const engine::Texture*> m_CachedTextures;
};

using SurfaceInfoRef = std::shared_ptr<const SurfaceInfo>;

}  // namespace Kestrel
