/*
 * Stores a material's shader, texture, colours and named values. The setters here raise m_Revision
 * even when the new value equals the old one.
 */
#include "engine/render/Material.h"

namespace engine {

Material::Material(std::string name, std::string shader) : m_Name(std::move(name)), m_Shader(std::move(shader)) {}

std::shared_ptr<Material> Material::Instantiate() const {
    // Copying duplicates both property maps, but the texture stays shared because only its pointer
    // is copied.
    auto copy = std::make_shared<Material>(*this);
    copy->m_Name = m_Name + " (Instance)";
    // The copy counts its own changes from 0, so a revision number means something only together
    // with the material it came from.
    copy->m_Revision = 0;
    return copy;
}

void Material::SetShader(std::string shader) {
    m_Shader = std::move(shader);
    ++m_Revision;
}

void Material::SetColor(Color color) {
    m_Color = color;
    ++m_Revision;
}

void Material::SetMainTexture(std::shared_ptr<const Texture> texture) {
    m_MainTexture = std::move(texture);
    ++m_Revision;
}

void Material::SetFloat(const std::string& name, float value) {
    m_Floats[name] = value;
    ++m_Revision;
}

float Material::GetFloat(const std::string& name, float fallback) const {
    // Uses find because operator[] would insert the missing name, and HasFloat would then report
    // it as set.
    auto found = m_Floats.find(name);
    return found == m_Floats.end() ? fallback : found->second;
}

void Material::SetColor(const std::string& name, Color value) {
    m_Colors[name] = value;
    ++m_Revision;
}

Color Material::GetColor(const std::string& name, Color fallback) const {
    auto found = m_Colors.find(name);
    return found == m_Colors.end() ? fallback : found->second;
}

void Material::SetRenderMode(RenderMode mode) {
    m_RenderMode = mode;
    ++m_Revision;
}

}  // namespace engine
