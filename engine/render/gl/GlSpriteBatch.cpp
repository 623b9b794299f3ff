/*
 * Gathers sprite triangles in m_Pending and turns them into one draw call in Flush. Begin and a
 * change of texture in Add flush first, because the waiting vertices rely on the matrix and
 * texture that were set when they were added. Initialize has to succeed before anything is
 * flushed. Depth, culling and blend state belong to the caller, and Flush draws with whatever is
 * set.
 */
#include "engine/render/gl/GlSpriteBatch.h"

#include <cstddef>

#include "engine/render/gl/GlFunctions.h"

namespace engine::gl {
namespace {

constexpr const char* VertexSource = R"(#version 330 core
in vec3 aPosition;
in vec2 aUv;
in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

constexpr const char* FragmentSource = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec4 color = texture(uTexture, vUv) * vColor;
    // Fully clear texels must not write depth (world-space panels, soft particles).
    if (color.a < 0.004) discard;
    fragColor = color;
}
)";

}  // namespace

GlSpriteBatch::~GlSpriteBatch() { Release(); }

bool GlSpriteBatch::Initialize() {
    if (!m_Program.Build("sprite", VertexSource, FragmentSource, {"aPosition", "aUv", "aColor"})) return false;
    gl::GenVertexArrays(1, &m_Vao);
    gl::GenBuffers(1, &m_Buffer);
    // The vertex array remembers the layout and the buffer each attribute reads, so Flush only
    // binds it. Slots 0, 1 and 2 follow the order of the names given to Build.
    gl::BindVertexArray(m_Vao);
    gl::BindBuffer(GL_ARRAY_BUFFER, m_Buffer);
    const GLsizei stride = sizeof(SpriteVertex);
    gl::EnableVertexAttribArray(0);
    gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(SpriteVertex, position)));
    gl::EnableVertexAttribArray(1);
    gl::VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(SpriteVertex, uv)));
    gl::EnableVertexAttribArray(2);
    gl::VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(SpriteVertex, color)));
    gl::BindVertexArray(0);
    return true;
}

void GlSpriteBatch::Release() {
    if (m_Vao != 0) {
        gl::DeleteVertexArrays(1, &m_Vao);
        gl::DeleteBuffers(1, &m_Buffer);
    }
    m_Vao = m_Buffer = 0;
    // Release also runs from the destructor, possibly before the GL functions were loaded; the
    // pointer is null then and must not be called.
    if (gl::DeleteProgram) m_Program.Release();
}

void GlSpriteBatch::Begin(const Matrix4x4& toClip) {
    Flush();
    m_Matrix = toClip;
}

void GlSpriteBatch::Add(const SpriteTriangles& triangles, unsigned texture) {
    if (triangles.empty()) return;
    // Flush draws with the old m_Texture, so it runs before the new name is stored. Textures A, A,
    // B, A end up as three draw calls.
    if (texture != m_Texture) Flush();
    m_Texture = texture;
    m_Pending.insert(m_Pending.end(), triangles.begin(), triangles.end());
}

void GlSpriteBatch::Flush() {
    if (m_Pending.empty()) return;
    m_Program.Use();
    m_Program.Set("uMatrix", m_Matrix);
    m_Program.Set("uTexture", 0);
    gl::ActiveTexture(GL_TEXTURE0);
    // Texture uploads and other programs change the bindings between flushes, so all of them are
    // set again here.
    gl::BindTexture(GL_TEXTURE_2D, m_Texture);
    gl::BindVertexArray(m_Vao);
    gl::BindBuffer(GL_ARRAY_BUFFER, m_Buffer);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_Pending.size() * sizeof(SpriteVertex)),
                   m_Pending.data(), GL_STREAM_DRAW);
    gl::DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_Pending.size()));
    gl::BindVertexArray(0);
    ++m_DrawCalls;
    m_Triangles += static_cast<int>(m_Pending.size() / 3);
    m_Pending.clear();
}

}  // namespace engine::gl
