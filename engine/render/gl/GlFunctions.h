// The OpenGL 3.3 core entry points the drawing backend uses, looked up once
// through SDL after a context exists (Linux's libGL need not export them, and
// other drivers never do). Call them as gl::Viewport(...), gl::DrawElements(...).
#pragma once

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

// The prototypes above only lend their types; every call goes through the
// pointers below, so nothing links against libGL's exports.
#define KESTREL_GL_FUNCTIONS(X)                                                                                  \
    X(GetString) X(GetError) X(GetIntegerv) X(Viewport) X(Scissor) X(Enable) X(Disable) X(ClearColor) X(Clear)   \
    X(ClearDepth) X(BlendFunc) X(BlendFuncSeparate) X(DepthMask) X(DepthFunc) X(CullFace) X(FrontFace)           \
    X(PixelStorei) X(ReadPixels) X(Finish) X(GenVertexArrays) X(BindVertexArray) X(DeleteVertexArrays)           \
    X(GenBuffers) X(BindBuffer) X(BufferData) X(DeleteBuffers) X(EnableVertexAttribArray)                       \
    X(VertexAttribPointer) X(CreateShader) X(ShaderSource) X(CompileShader) X(GetShaderiv) X(GetShaderInfoLog)   \
    X(DeleteShader) X(CreateProgram) X(AttachShader) X(BindAttribLocation) X(LinkProgram) X(GetProgramiv)        \
    X(GetProgramInfoLog) X(DeleteProgram) X(UseProgram) X(GetUniformLocation) X(Uniform1i) X(Uniform1f)          \
    X(Uniform3f) X(Uniform4f) X(Uniform4fv) X(UniformMatrix3fv) X(UniformMatrix4fv) X(GenTextures)              \
    X(BindTexture) X(TexImage2D) X(TexParameteri) X(DeleteTextures) X(ActiveTexture) X(GenerateMipmap)           \
    X(DrawArrays) X(DrawElements)

namespace engine::gl {

#define KESTREL_GL_DECLARE(name) extern decltype(&::gl##name) name;
KESTREL_GL_FUNCTIONS(KESTREL_GL_DECLARE)
#undef KESTREL_GL_DECLARE

// Looks every entry point up in the current context; false (with a log line
// naming the first one missing) when the driver lacks any.
bool LoadFunctions();

}  // namespace engine::gl
