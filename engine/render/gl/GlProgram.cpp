/*
 * Compiles a vertex and a fragment shader, links them and owns the resulting program until
 * Release, a rebuild or destruction. The GL entry points must be loaded before Build. Uniform
 * calls act on the program in use, so call Use before any Set. Locations are looked up on first
 * use and remembered for as long as that program lives.
 */
#include "engine/render/gl/GlProgram.h"

#include <vector>

#include "engine/log/Log.h"
#include "engine/render/gl/GlFunctions.h"

namespace engine::gl {
namespace {

// Returns the shader, which the caller must delete, or 0 after logging the driver's message and
// deleting the failed object.
GLuint Compile(const std::string& name, GLenum stage, const char* source) {
    const GLuint shader = gl::CreateShader(stage);
    gl::ShaderSource(shader, 1, &source, nullptr);
    gl::CompileShader(shader);
    GLint ok = GL_FALSE;
    gl::GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    GLint length = 0;
    gl::GetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The reported length includes the terminating zero. Keeping at least one zeroed char makes
    // the message a valid string even when the log is empty.
    std::vector<char> message(static_cast<size_t>(length > 1 ? length : 1), '\0');
    gl::GetShaderInfoLog(shader, static_cast<GLsizei>(message.size()), nullptr, message.data());
    Log::Error("OpenGL: the {} {} shader does not compile: {}", name,
               stage == GL_VERTEX_SHADER ? "vertex" : "fragment", message.data());
    gl::DeleteShader(shader);
    return 0;
}

}  // namespace

GlProgram::~GlProgram() { Release(); }

bool GlProgram::Build(const std::string& name, const char* vertexSource, const char* fragmentSource,
                      std::initializer_list<const char*> attributes) {
    Release();
    m_Name = name;
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    // Both stages are compiled before either is checked, so one run reports the errors of both.
    const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (vertex == 0 || fragment == 0) {
        if (vertex) gl::DeleteShader(vertex);
        if (fragment) gl::DeleteShader(fragment);
        return false;
    }
    const GLuint program = gl::CreateProgram();
    gl::AttachShader(program, vertex);
    gl::AttachShader(program, fragment);
    GLuint location = 0;
    // Bindings take effect only at link time, so they must precede LinkProgram. The first name
    // gets location 0, the next 1.
    for (const char* attribute : attributes) gl::BindAttribLocation(program, location++, attribute);
    gl::LinkProgram(program);
    // An attached shader is only marked for deletion here; GL frees it together with the program.
    gl::DeleteShader(vertex);
    gl::DeleteShader(fragment);
    GLint ok = GL_FALSE;
    gl::GetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char message[1024] = {};
        gl::GetProgramInfoLog(program, sizeof(message), nullptr, message);
        Log::Error("OpenGL: the {} program does not link: {}", name, message);
        gl::DeleteProgram(program);
        return false;
    }
    // Set only after a successful link, so IsBuilt() is false after a failed Build, even if an
    // earlier program existed.
    m_Program = program;
    return true;
}

void GlProgram::Release() {
    if (m_Program != 0) gl::DeleteProgram(m_Program);
    m_Program = 0;
    // Locations belong to one linked program and mean nothing in the next.
    m_Locations.clear();
}

void GlProgram::Use() const { gl::UseProgram(m_Program); }

int GlProgram::Location(const char* uniform) {
    auto it = m_Locations.find(uniform);
    // A name the program lacks gives -1, which is remembered as well; GL silently ignores uniform
    // calls on location -1.
    if (it == m_Locations.end()) it = m_Locations.emplace(uniform, gl::GetUniformLocation(m_Program, uniform)).first;
    return it->second;
}

void GlProgram::Set(const char* uniform, int value) { gl::Uniform1i(Location(uniform), value); }
void GlProgram::Set(const char* uniform, float value) { gl::Uniform1f(Location(uniform), value); }
void GlProgram::Set(const char* uniform, Vector3 value) { gl::Uniform3f(Location(uniform), value.x, value.y, value.z); }
void GlProgram::Set(const char* uniform, Color value) {
    gl::Uniform4f(Location(uniform), value.r, value.g, value.b, value.a);
}
void GlProgram::Set(const char* uniform, const Matrix4x4& value) {
    gl::UniformMatrix4fv(Location(uniform), 1, GL_FALSE, value.Data());
}
void GlProgram::SetMatrix3(const char* uniform, const float* values) {
    gl::UniformMatrix3fv(Location(uniform), 1, GL_FALSE, values);
}
// `count` is in vec4s, not floats: a count of 3 reads 12 floats.
void GlProgram::SetArray(const char* uniform, const float* vec4s, int count) {
    gl::Uniform4fv(Location(uniform), count, vec4s);
}

}  // namespace engine::gl
