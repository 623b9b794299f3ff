// A sprite: a named rectangle of a shared texture with a pivot. Interface
// images and billboards draw sprites; the texture is shared, never copied.
#pragma once

#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture.h"

namespace engine {

class Sprite {
public:
    Sprite() = default;
    // `rect` is in texture pixels; `pivot` is normalised within the rect
    // ((0.5, 0.5) is the centre).
    Sprite(std::string name, std::shared_ptr<const Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f});

    // A sprite covering the whole texture, named after it.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<const Texture> texture,
                                               Vector2 pivot = {0.5f, 0.5f});

    const std::string& Name() const { return m_Name; }
    const std::shared_ptr<const Texture>& GetTexture() const { return m_Texture; }
    const Rect& GetRect() const { return m_Rect; }
    Vector2 Pivot() const { return m_Pivot; }
    Vector2 Size() const { return m_Rect.Size(); }
    // The rect in 0..1 texture coordinates; the unit rect without a texture.
    Rect UvRect() const;

private:
    std::string m_Name;
    std::shared_ptr<const Texture> m_Texture;
    Rect m_Rect;
    Vector2 m_Pivot{0.5f, 0.5f};
};

}  // namespace engine
