/*
 * Builds sprites and maps their pixel rectangle to texture coordinates. A null texture is
 * accepted: the sprite then gets a unit rectangle.
 */
#include "engine/render/Sprite.h"

namespace engine {

Sprite::Sprite(std::string name, std::shared_ptr<const Texture> texture, Rect rect, Vector2 pivot)
    : m_Name(std::move(name)), m_Texture(std::move(texture)), m_Rect(rect), m_Pivot(pivot) {}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<const Texture> texture, Vector2 pivot) {
    if (!texture) return std::make_shared<Sprite>("", nullptr, Rect(0, 0, 1, 1), pivot);
    const Rect whole(0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    // The name is read before the texture pointer is moved from in the next statement.
    std::string name = texture->Name();
    return std::make_shared<Sprite>(std::move(name), std::move(texture), whole, pivot);
}

Rect Sprite::UvRect() const {
    if (!m_Texture) return {0.0f, 0.0f, 1.0f, 1.0f};
    const float w = static_cast<float>(m_Texture->Width());
    const float h = static_cast<float>(m_Texture->Height());
    // In a texture 64 pixels wide, x 16 and width 32 become 0.25 and 0.5.
    return {m_Rect.x / w, m_Rect.y / h, m_Rect.width / w, m_Rect.height / h};
}

}  // namespace engine
