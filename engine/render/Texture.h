// A texture: a named RGBA8 image held in memory. Every image the game shows is
// generated here in code (solid fills, gradients, noise, soft discs and
// glyphs of a small built-in pixel font), so the headless build and a window
// hold the same pixels; a drawing backend uploads them when it first sees one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class Texture {
public:
    enum class Filter { Point, Bilinear };

    Texture() = default;
    // A transparent black image of the given size (sizes below 1 become 1).
    Texture(std::string name, int width, int height);

    // The generators return shared textures because sprites and materials
    // share them rather than copy the pixels.
    static std::shared_ptr<Texture> Solid(std::string name, int width, int height, Color color);
    enum class GradientDirection { Horizontal, Vertical };
    // `from` at the left (or bottom) edge, `to` at the right (or top) edge.
    static std::shared_ptr<Texture> Gradient(std::string name, int width, int height, Color from, Color to,
                                             GradientDirection direction = GradientDirection::Horizontal);
    // Value noise between the two colours; the same seed gives the same pixels.
    static std::shared_ptr<Texture> Noise(std::string name, int width, int height, Color low, Color high,
                                          float cellSize = 8.0f, uint32_t seed = 1);
    // A disc filling the square, opaque in the middle and fading to clear over
    // `softness` (0..1 of the radius); used for particles and crosshairs.
    static std::shared_ptr<Texture> Disc(std::string name, int size, Color color, float softness = 0.5f);
    // One character of the built-in 5x7 pixel font, each font pixel drawn as a
    // `scale` x `scale` block, ink in `color` on clear. Lower-case letters draw
    // as upper case; characters the font lacks draw as a hollow box.
    static std::shared_ptr<Texture> Glyph(char character, int scale = 1, Color color = Color::White());
    static constexpr int GlyphColumns = 5;
    static constexpr int GlyphRows = 7;
    // Whether the font has a drawing for the character (after upper-casing).
    static bool HasGlyph(char character);

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    Filter GetFilter() const { return m_Filter; }
    void SetFilter(Filter filter) { m_Filter = filter; }

    // Row-major RGBA8, row 0 at the bottom (the drawing convention of uvs).
    const std::vector<uint8_t>& Pixels() const { return m_Pixels; }
    std::vector<uint8_t>& MutablePixels();
    // Out-of-range coordinates read clear and write nothing.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    void Fill(Color color);

    // Bumped by every change, so a backend knows when to upload again.
    uint32_t Revision() const { return m_Revision; }

private:
    std::string m_Name;
    int m_Width = 0;
    int m_Height = 0;
    Filter m_Filter = Filter::Bilinear;
    std::vector<uint8_t> m_Pixels;
    uint32_t m_Revision = 0;
};

}  // namespace engine
