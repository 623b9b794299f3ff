// A linked GLSL program with its uniform locations looked up by name (and
// remembered), so drawing code sets uniforms without juggling integers.
#pragma once

#include <initializer_list>
#include <string>
#include <unordered_map>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector.h"

namespace engine::gl {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links; false (with the driver's message logged) on failure.
    // `attributes` names the vertex inputs in location order.
    bool Build(const std::string& name, const char* vertexSource, const char* fragmentSource,
               std::initializer_list<const char*> attributes);
    void Release();
    bool IsBuilt() const { return m_Program != 0; }
    void Use() const;

    void Set(const char* uniform, int value);
    void Set(const char* uniform, float value);
    void Set(const char* uniform, Vector3 value);
    void Set(const char* uniform, Color value);
    void Set(const char* uniform, const Matrix4x4& value);
    // Column-major 3x3.
    void SetMatrix3(const char* uniform, const float* values);
    void SetArray(const char* uniform, const float* vec4s, int count);

private:
    int Location(const char* uniform);

    unsigned m_Program = 0;
    std::string m_Name;
    std::unordered_map<std::string, int> m_Locations;
};

}  // namespace engine::gl
