/*
 * Draws a square icon from nothing but its name: a fill colour hashed from the text, a dark frame,
 * then the first letter. DrawBorder and DrawCentred write into the one texture MakeItemIcon
 * creates, which is then moved into the sprite.
 */
#include "content/items/ItemIcons.h"

#include <cstdint>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Kestrel::Content {
namespace {

constexpr int GlyphScale = 3;
constexpr int BorderWidth = 2;

// A muted colour picked by the name (FNV-1a), so every icon reads apart.
engine::Color TileColor(const std::string& name) {
    std::uint32_t hash = 2166136261u;
    // Unsigned arithmetic wraps here by rule, and reading bytes as unsigned char gives non-ASCII
    // names the same colour where char is signed.
    for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
    // Maps a hash byte to the middle of the range, so no channel is fully dark or bright: 0 gives
    // 0.25 and 255 gives 0.75.
    const auto channel = [&](int shift) { return 0.25f + 0.5f * static_cast<float>((hash >> shift) & 0xFFu) / 255.0f; };
    return {channel(0), channel(8), channel(16), 1.0f};
}

void DrawBorder(engine::Texture& texture, engine::Color color) {
    for (int y = 0; y < texture.Height(); ++y) {
        for (int x = 0; x < texture.Width(); ++x) {
            const bool edge = x < BorderWidth || y < BorderWidth || x >= texture.Width() - BorderWidth ||
                              y >= texture.Height() - BorderWidth;
            if (edge) texture.SetPixel(x, y, color);
        }
    }
}

void DrawCentred(engine::Texture& texture, const engine::Texture& glyph) {
    const int left = (texture.Width() - glyph.Width()) / 2;
    const int bottom = (texture.Height() - glyph.Height()) / 2;
    for (int y = 0; y < glyph.Height(); ++y) {
        for (int x = 0; x < glyph.Width(); ++x) {
            const engine::Color ink = glyph.GetPixel(x, y);
            if (ink.a > 0.5f) texture.SetPixel(left + x, bottom + y, ink);
        }
    }
}

}  // namespace

std::shared_ptr<const engine::Sprite> MakeItemIcon(const std::string& iconName) {
    auto texture = engine::Texture::Solid("Icon " + iconName, ItemIconSize, ItemIconSize, TileColor(iconName));
    DrawBorder(*texture, engine::Color::Black().WithAlpha(0.6f));
    // The letter goes last so the frame cannot cover it; front() on an empty name would be
    // undefined.
    if (!iconName.empty()) DrawCentred(*texture, *engine::Texture::Glyph(iconName.front(), GlyphScale));
    return engine::Sprite::FromTexture(std::move(texture));
}

}  // namespace Kestrel::Content
