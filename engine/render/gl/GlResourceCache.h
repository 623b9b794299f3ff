// The GPU copies of meshes and textures. A copy is made the first time a
// mesh or texture is drawn, made again when its revision changes, and freed
// once the engine object is gone. Entries hold weak pointers, so a new object
// that happens to reuse a freed one's address is never mistaken for it.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine::gl {

struct GlMesh {
    struct Range {
        int first = 0;  // index offset
        int count = 0;
    };
    unsigned vao = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    std::vector<Range> subMeshes;
};

class GlResourceCache {
public:
    GlResourceCache() = default;
    ~GlResourceCache();
    GlResourceCache(const GlResourceCache&) = delete;
    GlResourceCache& operator=(const GlResourceCache&) = delete;

    // Null for a null or invalid mesh (the problem is logged once).
    const GlMesh* MeshFor(const std::shared_ptr<const Mesh>& mesh);
    // The texture's GPU name; a 1x1 white one for null.
    unsigned TextureFor(const std::shared_ptr<const Texture>& texture);
    unsigned WhiteTexture();

    // Frees the copies whose engine objects are gone.
    void Collect();
    // Frees everything (the context is about to go).
    void Release();

    int MeshCount() const { return static_cast<int>(m_Meshes.size()); }
    int TextureCount() const { return static_cast<int>(m_Textures.size()); }

private:
    struct MeshEntry {
        std::weak_ptr<const Mesh> source;
        std::uint32_t revision = 0;
        GlMesh gpu;
        bool invalid = false;
    };
    struct TextureEntry {
        std::weak_ptr<const Texture> source;
        std::uint32_t revision = 0;
        unsigned name = 0;
    };

    static void Upload(const Mesh& mesh, GlMesh& gpu);
    static void Upload(const Texture& texture, unsigned name);
    static void Free(GlMesh& gpu);

    std::unordered_map<const Mesh*, MeshEntry> m_Meshes;
    std::unordered_map<const Texture*, TextureEntry> m_Textures;
    unsigned m_White = 0;
};

}  // namespace engine::gl
