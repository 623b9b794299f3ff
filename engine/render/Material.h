// A material: how a surface draws. It names a shader, carries the main colour
// and texture, named float and colour properties (a dissolve amount, a rim
// colour) and whether it is opaque or blended. Renderers share materials;
// Renderer::GetMaterial() gives a renderer its own copy on first use so one
// zombie can dissolve while the others keep the shared look.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace engine {

class Material {
public:
    enum class RenderMode { Opaque, Transparent };

    explicit Material(std::string name = "Material", std::string shader = "Standard");

    // A copy named "<name> (Instance)" that changes independently.
    std::shared_ptr<Material> Instantiate() const;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Shader() const { return m_Shader; }
    void SetShader(std::string shader);

    Color GetColor() const { return m_Color; }
    void SetColor(Color color);
    const std::shared_ptr<const Texture>& MainTexture() const { return m_MainTexture; }
    void SetMainTexture(std::shared_ptr<const Texture> texture);

    // Named properties; reading an unset name gives `fallback`.
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name, float fallback = 0.0f) const;
    bool HasFloat(const std::string& name) const { return m_Floats.count(name) != 0; }
    void SetColor(const std::string& name, Color value);
    Color GetColor(const std::string& name, Color fallback = Color::White()) const;
    bool HasColor(const std::string& name) const { return m_Colors.count(name) != 0; }
    // Ordered by name, so backends bind them in a stable order.
    const std::map<std::string, float>& Floats() const { return m_Floats; }
    const std::map<std::string, Color>& Colors() const { return m_Colors; }

    RenderMode GetRenderMode() const { return m_RenderMode; }
    void SetRenderMode(RenderMode mode);
    bool IsTransparent() const { return m_RenderMode == RenderMode::Transparent; }
    // Draw order bucket: opaque surfaces before blended ones.
    int RenderQueue() const { return IsTransparent() ? 3000 : 2000; }

    // Bumped by every change, so a backend knows when to bind again.
    std::uint32_t Revision() const { return m_Revision; }

private:
    std::string m_Name;
    std::string m_Shader;
    Color m_Color = Color::White();
    std::shared_ptr<const Texture> m_MainTexture;
    std::map<std::string, float> m_Floats;
    std::map<std::string, Color> m_Colors;
    RenderMode m_RenderMode = RenderMode::Opaque;
    std::uint32_t m_Revision = 0;
};

}  // namespace engine
