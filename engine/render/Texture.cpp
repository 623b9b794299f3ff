/*
 * Generates RGBA8 images on the CPU and gives access to their pixels. Each generator lets the
 * constructor settle the size, then loops over the size the texture really has, so a request below
 * 1 still yields a drawable image. Colours stay floating point until SetPixel or Fill turns them
 * into bytes. Those two and MutablePixels raise the revision, which the GPU cache compares with
 * the one it uploaded.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/PixelFont.h"

namespace engine {
namespace {

// Clamping comes first so that a channel outside 0..1 saturates instead of wrapping round in the
// byte. Rounding goes to the nearest value: 0.5 gives 127.5, stored as 128.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(channel) * 255.0f));
}

// A hash of a lattice point to 0..1, so noise needs no table.
float LatticeValue(int x, int y, std::uint32_t seed) {
    // The arithmetic is unsigned because overflow then wraps in a defined way, and negative
    // coordinates convert predictably too.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // Only 24 bits are kept, as many as a float holds exactly, so the result spans 0..1 with both
    // ends included.
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFFu);
}

// Blends the values of the four lattice points around (x, y), first along x on both edges, then
// along y. At x = 2.25 the columns are 2 and 3 and the fraction is 0.25. SmoothStep levels the
// blend off at the lattice lines, so neighbouring cells meet without a crease.
float ValueNoise(float x, float y, std::uint32_t seed) {
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const float tx = Mathf::SmoothStep(0.0f, 1.0f, x - static_cast<float>(x0));
    const float ty = Mathf::SmoothStep(0.0f, 1.0f, y - static_cast<float>(y0));
    const float bottom = Mathf::LerpUnclamped(LatticeValue(x0, y0, seed), LatticeValue(x0 + 1, y0, seed), tx);
    const float top = Mathf::LerpUnclamped(LatticeValue(x0, y0 + 1, seed), LatticeValue(x0 + 1, y0 + 1, seed), tx);
    return Mathf::LerpUnclamped(bottom, top, ty);
}

}  // namespace

// The pixel count uses the clamped members, not the arguments, which relies on m_Width and
// m_Height being declared before m_Pixels. Widening to size_t before multiplying keeps large sizes
// from overflowing int.
Texture::Texture(std::string name, int width, int height)
    : m_Name(std::move(name)),
      m_Width(std::max(1, width)),
      m_Height(std::max(1, height)),
      m_Pixels(static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height) * 4u, 0) {}

std::shared_ptr<Texture> Texture::Solid(std::string name, int width, int height, Color color) {
    auto texture = std::make_shared<Texture>(std::move(name), width, height);
    texture->Fill(color);
    return texture;
}

std::shared_ptr<Texture> Texture::Gradient(std::string name, int width, int height, Color from, Color to,
                                           GradientDirection direction) {
    auto texture = std::make_shared<Texture>(std::move(name), width, height);
    const bool horizontal = direction == GradientDirection::Horizontal;
    // One less than the pixel count, so the last pixel gets exactly `to`: five pixels give t = 0,
    // 0.25, 0.5, 0.75 and 1. A single pixel gives zero steps and takes `from`.
    const int steps = (horizontal ? texture->Width() : texture->Height()) - 1;
    for (int y = 0; y < texture->Height(); ++y) {
        for (int x = 0; x < texture->Width(); ++x) {
            const int along = horizontal ? x : y;
            const float t = steps > 0 ? static_cast<float>(along) / static_cast<float>(steps) : 0.0f;
            texture->SetPixel(x, y, Color::Lerp(from, to, t));
        }
    }
    return texture;
}

std::shared_ptr<Texture> Texture::Noise(std::string name, int width, int height, Color low, Color high,
                                        float cellSize, std::uint32_t seed) {
    auto texture = std::make_shared<Texture>(std::move(name), width, height);
    // The floor of 1 keeps the divisions below away from zero. With a cell of 8, pixels 0 and 8
    // land on lattice points and those between are blended.
    const float cell = std::max(cellSize, 1.0f);
    for (int y = 0; y < texture->Height(); ++y) {
        for (int x = 0; x < texture->Width(); ++x) {
            const float n = ValueNoise(static_cast<float>(x) / cell, static_cast<float>(y) / cell, seed);
            texture->SetPixel(x, y, Color::Lerp(low, high, n));
        }
    }
    return texture;
}

std::shared_ptr<Texture> Texture::Disc(std::string name, int size, Color color, float softness) {
    auto texture = std::make_shared<Texture>(std::move(name), size, size);
    const float radius = static_cast<float>(texture->Width()) * 0.5f;
    const float edge = Mathf::Clamp01(softness);
    for (int y = 0; y < texture->Height(); ++y) {
        for (int x = 0; x < texture->Width(); ++x) {
            // Distances run from pixel centres, which keeps the disc symmetric: at size 4 the
            // radius is 2 and the outer columns lie at -1.5 and 1.5.
            const float dx = static_cast<float>(x) + 0.5f - radius;
            const float dy = static_cast<float>(y) + 0.5f - radius;
            const float r = std::sqrt(dx * dx + dy * dy) / radius;
            // Fully opaque inside 1 - edge, clear at the rim.
            const float alpha = edge > 0.0f ? Mathf::Clamp01((1.0f - r) / edge) : (r <= 1.0f ? 1.0f : 0.0f);
            // The fade scales the colour's own alpha, so a translucent colour stays translucent.
            // With softness 0.5, a pixel at r = 0.75 keeps half of it; corners beyond r = 1 are
            // clear.
            texture->SetPixel(x, y, color.WithAlpha(color.a * alpha));
        }
    }
    return texture;
}

bool Texture::HasGlyph(char character) { return PixelFont::Bitmap(character).has_value(); }

std::shared_ptr<Texture> Texture::Glyph(char character, int scale, Color color) {
    const int block = std::max(1, scale);
    auto texture = std::make_shared<Texture>(std::string("Glyph ") + character, GlyphColumns * block,
                                             GlyphRows * block);
    texture->SetFilter(Filter::Point);
    std::array<std::uint8_t, PixelFont::Rows> rows{};
    if (auto bitmap = PixelFont::Bitmap(character)) {
        rows = *bitmap;
    } else {
        rows = {0x1F, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1F};
    }
    for (int row = 0; row < GlyphRows; ++row) {
        for (int column = 0; column < GlyphColumns; ++column) {
            // Bit 4 is the leftmost column and bit 0 the rightmost, so 0x11 inks columns 0 and 4.
            // Skipped pixels keep the transparent black they were constructed with.
            if ((rows[static_cast<std::size_t>(row)] & (0x10 >> column)) == 0) continue;
            // Font rows run top-down; texture rows run bottom-up.
            const int baseY = (GlyphRows - 1 - row) * block;
            // At scale 2 the top font row starts at y = 12 and fills rows 12 and 13 of 14.
            for (int dy = 0; dy < block; ++dy) {
                for (int dx = 0; dx < block; ++dx) texture->SetPixel(column * block + dx, baseY + dy, color);
            }
        }
    }
    return texture;
}

// The revision rises when the reference is handed out, not when bytes are written, so call this
// again for each round of edits.
std::vector<std::uint8_t>& Texture::MutablePixels() {
    ++m_Revision;
    return m_Pixels;
}

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return Color::Clear();
    // Four bytes per pixel, row by row: (3, 2) in an image 10 wide starts at byte (2 * 10 + 3) * 4
    // = 92.
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_Width) + static_cast<std::size_t>(x)) * 4u;
    return {m_Pixels[i] / 255.0f, m_Pixels[i + 1] / 255.0f, m_Pixels[i + 2] / 255.0f, m_Pixels[i + 3] / 255.0f};
}

void Texture::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return;
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_Width) + static_cast<std::size_t>(x)) * 4u;
    m_Pixels[i] = ToByte(color.r);
    m_Pixels[i + 1] = ToByte(color.g);
    m_Pixels[i + 2] = ToByte(color.b);
    m_Pixels[i + 3] = ToByte(color.a);
    ++m_Revision;
}

void Texture::Fill(Color color) {
    const std::uint8_t rgba[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    for (std::size_t i = 0; i < m_Pixels.size(); ++i) m_Pixels[i] = rgba[i % 4u];
    ++m_Revision;
}

}  // namespace engine
