/*
 * Keeps a surface's identity, its texture lookup and its choice of effect by impact kind.
 * RegisteredTextures is the editable list, while HasTexture reads the pointer set that
 * CacheTextures builds from it, so a changed list takes effect after the next CacheTextures.
 * Construction and copying both draw a new instance id from one shared counter.
 */
#include "core/surfaces/SurfaceInfo.h"

#include <atomic>

namespace Kestrel {

SurfaceInfo::SurfaceInfo(std::string name) : m_Name(std::move(name)), m_InstanceId(NextInstanceId()) {}

// A copy is a new surface: same content, its own id (and so its own pools).
SurfaceInfo::SurfaceInfo(const SurfaceInfo& other)
    : RegisteredTextures(other.RegisteredTextures),
      SoftFootstepEffect(other.SoftFootstepEffect),
      HardFootstepEffect(other.HardFootstepEffect),
      FallImpactEffect(other.FallImpactEffect),
      BulletHitEffect(other.BulletHitEffect),
      SlashEffect(other.SlashEffect),
      StabEffect(other.StabEffect),
      m_Name(other.m_Name),
      m_InstanceId(NextInstanceId()),
      m_CachedTextures(other.m_CachedTextures) {}

// The instance id is not assigned: the target takes over the content but keeps its own id, so pool
// ids already derived from it still match.
SurfaceInfo& SurfaceInfo::operator=(const SurfaceInfo& other) {
    if (this == &other) return *this;
    RegisteredTextures = other.RegisteredTextures;
    SoftFootstepEffect = other.SoftFootstepEffect;
    HardFootstepEffect = other.HardFootstepEffect;
    FallImpactEffect = other.FallImpactEffect;
    BulletHitEffect = other.BulletHitEffect;
    SlashEffect = other.SlashEffect;
    StabEffect = other.StabEffect;
    m_Name = other.m_Name;
    m_CachedTextures = other.m_CachedTextures;
    return *this;
}

// The atomic post-increment hands out distinct ids starting at 1, even when surfaces are created
// on several threads.
std::uint64_t SurfaceInfo::NextInstanceId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

void SurfaceInfo::CacheTextures() {
    m_CachedTextures.clear();
    for (const auto& texture : RegisteredTextures) {
        // The set holds plain pointers and owns nothing; RegisteredTextures keeps the textures
        // alive.
        if (texture) m_CachedTextures.insert(texture.get());
    }
}

bool SurfaceInfo::HasTexture(const engine::Texture* texture) const {
    return texture != nullptr && m_CachedTextures.contains(texture);
}

const SurfaceInfo::EffectPair* SurfaceInfo::GetEffectPair(SurfaceEffectType type) const {
    switch (type) {
        case SurfaceEffectType::SoftFootstep: return &SoftFootstepEffect;
        case SurfaceEffectType::HardFootstep: return &HardFootstepEffect;
        case SurfaceEffectType::FallImpact: return &FallImpactEffect;
        case SurfaceEffectType::BulletHit: return &BulletHitEffect;
        case SurfaceEffectType::Slash: return &SlashEffect;
        case SurfaceEffectType::Stab: return &StabEffect;
        case SurfaceEffectType::Hit: return nullptr;
    }
    return nullptr;
}

}  // namespace Kestrel
