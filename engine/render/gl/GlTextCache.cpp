/*
 * Turns a text request into a texture: Get builds a key from the text and its layout, returns the
 * cached raster if there is one, and otherwise draws it with SDL_ttf or, failing that, with the
 * pixel font. Both ways end in UploadRgba, which needs a current GL context. Open decides whether
 * SDL_ttf is tried at all, and FontOfSize keeps one open font per pixel size. Each Get stamps the
 * raster with m_Frame, and EndFrame, called once a frame, advances that counter and frees what has
 * gone unused.
 */
#include "engine/render/gl/GlTextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/PixelFont.h"
#include "engine/render/gl/GlFunctions.h"

namespace engine::gl {
namespace {

constexpr int MinPixelSize = 4;
constexpr int MaxPixelSize = 256;

// Relies on the anchors being numbered in rows of three, left, centre, right: value 4 gives 4 % 3
// = 1, the centre column. The result indexes WrapAlign and scales the indent of the pixel font.
int Column(TextAnchor alignment) { return static_cast<int>(alignment) % 3; }

unsigned UploadRgba(const std::vector<unsigned char>& pixels, int width, int height) {
    unsigned name = 0;
    gl::GenTextures(1, &name);
    gl::BindTexture(GL_TEXTURE_2D, name);
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Only level 0 is uploaded. The default minifying filter expects mipmaps and would leave the
    // texture incomplete, so a filter without them has to be set.
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

std::vector<std::string> Lines(const std::string& text) {
    // Starts with one line, so the result is never empty. "a\n\nb" gives three lines with an empty
    // middle one, and a closing newline adds an empty last line.
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n') {
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

}  // namespace

GlTextCache::~GlTextCache() { Release(); }

bool GlTextCache::Open(const std::string& fontPath) {
    m_FontPath = fontPath.empty() ? DefaultFont : fontPath;
    if (!m_TtfStarted) {
        if (TTF_Init() != 0) {
            Log::Warning("Text: SDL_ttf does not start ({}); drawing the pixel font", TTF_GetError());
            return false;
        }
        m_TtfStarted = true;
    }
    // Opening one size is the test of the path; the font stays in m_Fonts for later use.
    m_HasFont = FontOfSize(16) != nullptr;
    if (!m_HasFont) Log::Warning("Text: cannot open the font '{}'; drawing the pixel font", m_FontPath);
    return m_HasFont;
}

TTF_Font* GlTextCache::FontOfSize(int pixelSize) {
    auto it = m_Fonts.find(pixelSize);
    if (it != m_Fonts.end()) return it->second;
    TTF_Font* font = m_TtfStarted ? TTF_OpenFont(m_FontPath.c_str(), pixelSize) : nullptr;
    // A failed open is not stored, so m_Fonts holds no null and Release can close each entry.
    if (!font) return nullptr;
    m_Fonts.emplace(pixelSize, font);
    return font;
}

const GlTextCache::Raster* GlTextCache::Get(const std::string& text, int pixelSize, int wrapWidth,
                                            TextAnchor alignment) {
    if (text.empty()) return nullptr;
    pixelSize = std::clamp(pixelSize, MinPixelSize, MaxPixelSize);
    wrapWidth = std::max(wrapWidth, 0);
    // Built after the clamping, so sizes 2 and 4 share one raster. The separator keeps digits at
    // the end of the text apart from the size: "A" at 16 pixels, unwrapped and left aligned, ends
    // in 16:0:0 after it.
    const std::string key = text + '\x1f' + std::to_string(pixelSize) + ':' + std::to_string(wrapWidth) + ':' +
                            std::to_string(Column(alignment));
    auto it = m_Rasters.find(key);
    if (it == m_Rasters.end()) {
        Raster raster;
        // The fallback is chosen for each raster: a size that does not open or a text SDL_ttf
        // cannot draw gets the pixel font even when m_HasFont is true.
        if (!(m_HasFont && RenderTtf(text, pixelSize, wrapWidth, alignment, raster))) {
            RenderPixelFont(text, pixelSize, alignment, raster);
        }
        // The pixel font leaves the texture at 0 for a text of newlines only. Nothing is cached
        // then, and the caller gets null as for empty text.
        if (raster.texture == 0) return nullptr;
        it = m_Rasters.emplace(key, raster).first;
    }
    it->second.lastUsed = m_Frame;
    // Map elements keep their address when others are added, so the pointer holds until EndFrame
    // or Release erases the entry.
    return &it->second;
}

bool GlTextCache::RenderTtf(const std::string& text, int pixelSize, int wrapWidth, TextAnchor alignment,
                            Raster& raster) {
    TTF_Font* font = FontOfSize(pixelSize);
    if (!font) return false;
    static constexpr int WrapAlign[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};
    TTF_SetFontWrappedAlign(font, WrapAlign[Column(alignment)]);
    SDL_Surface* drawn =
        TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrapWidth));
    if (!drawn) return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (!rgba) return false;
    std::vector<unsigned char> pixels(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // SDL may pad its rows, so the source steps by pitch while the copy is packed at width * 4
        // bytes, as UploadRgba expects.
        const auto* row = static_cast<const unsigned char*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        std::copy(row, row + rgba->w * 4, pixels.begin() + static_cast<ptrdiff_t>(y) * rgba->w * 4);
    }
    SDL_UnlockSurface(rgba);
    raster.width = rgba->w;
    raster.height = rgba->h;
    SDL_FreeSurface(rgba);
    raster.texture = UploadRgba(pixels, raster.width, raster.height);
    return true;
}

// Lines break only at '\n' here, and each char takes one cell, drawn or not. A character without a
// bitmap leaves its cell transparent.
void GlTextCache::RenderPixelFont(const std::string& text, int pixelSize, TextAnchor alignment, Raster& raster) {
    // A 5x7 glyph with a column and a row of spacing fills a cell of 6x8 font pixels.
    const int scale = std::max(1, pixelSize / (PixelFont::Rows + 1));
    // At 16 pixels the scale is 16 / 8 = 2 and a cell is 12x16 pixels. Sizes below 8 stay at scale
    // 1.
    const int cellWidth = (PixelFont::Columns + 1) * scale;
    const int cellHeight = (PixelFont::Rows + 1) * scale;
    const std::vector<std::string> lines = Lines(text);
    size_t longest = 0;
    for (const auto& line : lines) longest = std::max(longest, line.size());
    if (longest == 0) return;
    raster.width = static_cast<int>(longest) * cellWidth;
    raster.height = static_cast<int>(lines.size()) * cellHeight;
    std::vector<unsigned char> pixels(static_cast<size_t>(raster.width) * static_cast<size_t>(raster.height) * 4, 0);
    for (size_t row = 0; row < lines.size(); ++row) {
        const int lineWidth = static_cast<int>(lines[row].size()) * cellWidth;
        const int indent = (raster.width - lineWidth) * Column(alignment) / 2;
        for (size_t index = 0; index < lines[row].size(); ++index) {
            const auto bitmap = PixelFont::Bitmap(lines[row][index]);
            if (!bitmap) continue;
            for (int gy = 0; gy < PixelFont::Rows; ++gy) {
                for (int gx = 0; gx < PixelFont::Columns; ++gx) {
                    // The leftmost pixel is the highest of the row's bits, so gx = 0 tests bit
                    // Columns - 1.
                    if (((*bitmap)[static_cast<size_t>(gy)] >> (PixelFont::Columns - 1 - gx) & 1) == 0) continue;
                    for (int sy = 0; sy < scale; ++sy) {
                        for (int sx = 0; sx < scale; ++sx) {
                            const int x = indent + static_cast<int>(index) * cellWidth + gx * scale + sx;
                            const int y = static_cast<int>(row) * cellHeight + gy * scale + sy;
                            const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(raster.width) + static_cast<size_t>(x)) * 4;
                            pixels[at] = pixels[at + 1] = pixels[at + 2] = pixels[at + 3] = 255;
                        }
                    }
                }
            }
        }
    }
    raster.texture = UploadRgba(pixels, raster.width, raster.height);
}

void GlTextCache::EndFrame() {
    ++m_Frame;
    for (auto it = m_Rasters.begin(); it != m_Rasters.end();) {
        // A raster last used in frame 10 survives while m_Frame is at most 130 and is freed when
        // it reaches 131, since 121 > 120.
        if (m_Frame - it->second.lastUsed > KeepFrames) {
            gl::DeleteTextures(1, &it->second.texture);
            it = m_Rasters.erase(it);
        } else {
            ++it;
        }
    }
}

void GlTextCache::Release() {
    if (gl::DeleteTextures) {
        for (auto& [key, raster] : m_Rasters) gl::DeleteTextures(1, &raster.texture);
    }
    m_Rasters.clear();
    // The fonts belong to SDL_ttf and have to be closed before TTF_Quit.
    for (auto& [size, font] : m_Fonts) TTF_CloseFont(font);
    m_Fonts.clear();
    if (m_TtfStarted) TTF_Quit();
    m_TtfStarted = false;
    m_HasFont = false;
}

}  // namespace engine::gl
