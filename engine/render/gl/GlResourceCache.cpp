/*
 * Keeps GPU copies of meshes and textures, made on first request and refreshed when the source's
 * revision changes. Entries are keyed by the source's address but hold only a weak reference, so
 * the cache never keeps an asset alive. Collect frees the copies whose source has gone, and
 * Release frees everything. Apart from a Release before the entry points are loaded, the work here
 * needs the GL context to be current.
 */
#include "engine/render/gl/GlResourceCache.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/render/gl/GlFunctions.h"

namespace engine::gl {
namespace {

// Compares owners, not addresses, because a new object may be allocated where a dead one was. The
// weak pointer keeps the old control block alive, so the two cannot be confused. A newly made
// entry holds an empty pointer and therefore never matches; the expired test also rejects two
// empty pointers.
template <typename T>
bool SameObject(const std::weak_ptr<const T>& held, const std::shared_ptr<const T>& given) {
    return !held.owner_before(given) && !given.owner_before(held) && !held.expired();
}

// Position, normal, uv.
constexpr int FloatsPerVertex = 8;

}  // namespace

GlResourceCache::~GlResourceCache() { Release(); }

// Returns null for a null or invalid mesh. The result points into the cache entry, so do not hold
// it across Collect or Release.
const GlMesh* GlResourceCache::MeshFor(const std::shared_ptr<const Mesh>& mesh) {
    if (!mesh) return nullptr;
    MeshEntry& entry = m_Meshes[mesh.get()];
    const bool fresh = !SameObject(entry.source, mesh);
    if (fresh || entry.revision != mesh->Revision()) {
        std::string problem;
        entry.source = mesh;
        // Recorded for invalid meshes too, so a bad mesh is checked and logged once per revision
        // rather than on every request.
        entry.revision = mesh->Revision();
        entry.invalid = !mesh->IsValid(&problem);
        if (entry.invalid) {
            Log::Error("OpenGL: mesh '{}' is not drawn: {}", mesh->Name(), problem);
            // Drops whatever an earlier, valid revision had uploaded.
            Free(entry.gpu);
        } else {
            Upload(*mesh, entry.gpu);
        }
    }
    return entry.invalid ? nullptr : &entry.gpu;
}

void GlResourceCache::Upload(const Mesh& mesh, GlMesh& gpu) {
    // A refresh keeps the existing GL objects and only replaces their contents.
    if (gpu.vao == 0) {
        gl::GenVertexArrays(1, &gpu.vao);
        gl::GenBuffers(1, &gpu.vertexBuffer);
        gl::GenBuffers(1, &gpu.indexBuffer);
    }
    const auto& positions = mesh.Positions();
    const auto& normals = mesh.Normals();
    const auto& uvs = mesh.Uvs();
    std::vector<float> vertices;
    vertices.reserve(positions.size() * FloatsPerVertex);
    for (size_t i = 0; i < positions.size(); ++i) {
        // A mesh without normals is lit as if it faced up, rather than drawn black.
        const Vector3 n = i < normals.size() ? normals[i] : Vector3::Up();
        const Vector2 uv = i < uvs.size() ? uvs[i] : Vector2{0.0f, 0.0f};
        vertices.insert(vertices.end(), {positions[i].x, positions[i].y, positions[i].z, n.x, n.y, n.z, uv.x, uv.y});
    }
    std::vector<std::uint32_t> indices;
    gpu.subMeshes.clear();
    for (int s = 0; s < mesh.SubMeshCount(); ++s) {
        const auto& triangles = mesh.Triangles(s);
        // Each entry is a start and a count in the shared index buffer: sub-meshes of 6 and 3
        // indices become {0, 6} and {6, 3}.
        gpu.subMeshes.push_back({static_cast<int>(indices.size()), static_cast<int>(triangles.size())});
        indices.insert(indices.end(), triangles.begin(), triangles.end());
    }
    gl::BindVertexArray(gpu.vao);
    gl::BindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                   GL_STATIC_DRAW);
    // The vertex array records the index buffer binding, so this must happen while it is bound.
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                   indices.data(), GL_STATIC_DRAW);
    // Eight floats make 32 bytes per vertex, with the normal at byte 12 and the uv at byte 24.
    // Locations 0, 1 and 2 are position, normal and uv, so a program drawing these meshes must
    // pass its attribute names to GlProgram::Build in that order.
    const GLsizei stride = FloatsPerVertex * sizeof(float);
    gl::EnableVertexAttribArray(0);
    gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(0));
    gl::EnableVertexAttribArray(1);
    gl::VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    gl::EnableVertexAttribArray(2);
    gl::VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(6 * sizeof(float)));
    // Unbinding keeps later index buffer binds from altering this mesh's vertex array.
    gl::BindVertexArray(0);
}

void GlResourceCache::Free(GlMesh& gpu) {
    if (gpu.vao != 0) {
        gl::DeleteVertexArrays(1, &gpu.vao);
        gl::DeleteBuffers(1, &gpu.vertexBuffer);
        gl::DeleteBuffers(1, &gpu.indexBuffer);
    }
    // Zeroed names make a second Free harmless and let a later Upload generate new objects.
    gpu = GlMesh{};
}

// A null texture yields the shared white one, so callers always get a texture name to bind.
unsigned GlResourceCache::TextureFor(const std::shared_ptr<const Texture>& texture) {
    if (!texture) return WhiteTexture();
    TextureEntry& entry = m_Textures[texture.get()];
    if (!SameObject(entry.source, texture) || entry.revision != texture->Revision() || entry.name == 0) {
        entry.source = texture;
        entry.revision = texture->Revision();
        if (entry.name == 0) gl::GenTextures(1, &entry.name);
        Upload(*texture, entry.name);
    }
    return entry.name;
}

// Made on first use and kept until Release. It stays outside m_Textures because its source is a
// local that dies here, and Collect would then delete it.
unsigned GlResourceCache::WhiteTexture() {
    if (m_White == 0) {
        Texture white("White", 1, 1);
        white.Fill(Color::White());
        gl::GenTextures(1, &m_White);
        Upload(white, m_White);
    }
    return m_White;
}

void GlResourceCache::Upload(const Texture& texture, unsigned name) {
    gl::BindTexture(GL_TEXTURE_2D, name);
    // Rows are tightly packed, so GL must not assume any padding between them.
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Engine textures keep row 0 at the bottom, which is where GL puts the first row.
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   texture.Pixels().data());
    const bool point = texture.GetFilter() == Texture::Filter::Point;
    if (point) {
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    } else {
        // Mipmaps are built from level 0, so this must follow TexImage2D. The mipmapped filter
        // needs the full chain; without it the texture would be incomplete and not sample
        // properly.
        gl::GenerateMipmap(GL_TEXTURE_2D);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    }
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

// Frees by lifetime, not by use: an asset that is still owned somewhere keeps its GPU copy even
// when it is not being drawn.
void GlResourceCache::Collect() {
    for (auto it = m_Meshes.begin(); it != m_Meshes.end();) {
        if (it->second.source.expired()) {
            Free(it->second.gpu);
            // Erasing returns the next entry, which is why the loop advances only in the other
            // branch.
            it = m_Meshes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = m_Textures.begin(); it != m_Textures.end();) {
        if (it->second.source.expired()) {
            if (it->second.name != 0) gl::DeleteTextures(1, &it->second.name);
            it = m_Textures.erase(it);
        } else {
            ++it;
        }
    }
}

void GlResourceCache::Release() {
    // The entry point is a null pointer until LoadFunctions has run, so calling it here would
    // crash.
    if (!gl::DeleteTextures) {
        // No context was ever made: nothing reached the GPU.
        m_Meshes.clear();
        m_Textures.clear();
        return;
    }
    for (auto& [mesh, entry] : m_Meshes) Free(entry.gpu);
    m_Meshes.clear();
    for (auto& [texture, entry] : m_Textures) {
        if (entry.name != 0) gl::DeleteTextures(1, &entry.name);
    }
    m_Textures.clear();
    if (m_White != 0) gl::DeleteTextures(1, &m_White);
    // With the maps empty and this name zero, a repeated Release, such as the destructor's, has
    // nothing left to delete.
    m_White = 0;
}

}  // namespace engine::gl
