// Draws triangle lists of sprite vertices (interface, particles, ribbons)
// with one unlit textured program. Consecutive triangles of one texture and
// one matrix are gathered and sent in a single draw call.
#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/SpriteVertex.h"

namespace engine::gl {

class GlSpriteBatch {
public:
    GlSpriteBatch() = default;
    ~GlSpriteBatch();
    GlSpriteBatch(const GlSpriteBatch&) = delete;
    GlSpriteBatch& operator=(const GlSpriteBatch&) = delete;

    bool Initialize();
    void Release();

    // Everything added until the next Flush (or change of texture or matrix)
    // draws in one call.
    void Begin(const Matrix4x4& toClip);
    void Add(const SpriteTriangles& triangles, unsigned texture);
    void Flush();

    int DrawCalls() const { return m_DrawCalls; }
    int Triangles() const { return m_Triangles; }
    void ResetCounts() { m_DrawCalls = m_Triangles = 0; }

private:
    GlProgram m_Program;
    unsigned m_Vao = 0;
    unsigned m_Buffer = 0;
    Matrix4x4 m_Matrix;
    unsigned m_Texture = 0;
    SpriteTriangles m_Pending;
    int m_DrawCalls = 0;
    int m_Triangles = 0;
};

}  // namespace engine::gl
