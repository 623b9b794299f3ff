// Text rasters for the interface: each distinct (text, size, wrap width,
// alignment) is drawn once with SDL_ttf in the DejaVu font into a white
// texture (tinted when drawn) and reused while it keeps being shown. Without
// the font file the built-in pixel font draws instead, so text never vanishes.
#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "engine/ui/TextAnchor.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::gl {

class GlTextCache {
public:
    static constexpr const char* DefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // A raster not shown for this many frames is freed.
    static constexpr int KeepFrames = 120;

    struct Raster {
        unsigned texture = 0;
        int width = 0;   // pixels
        int height = 0;  // pixels
        long long lastUsed = 0;
    };

    GlTextCache() = default;
    ~GlTextCache();
    GlTextCache(const GlTextCache&) = delete;
    GlTextCache& operator=(const GlTextCache&) = delete;

    // Starts SDL_ttf and checks the font opens; false (logged) means the pixel font draws.
    bool Open(const std::string& fontPath);
    bool HasFont() const { return m_HasFont; }

    // Null for empty text. `wrapWidth` 0 keeps each line whole.
    const Raster* Get(const std::string& text, int pixelSize, int wrapWidth, TextAnchor alignment);
    void EndFrame();
    void Release();
    int Count() const { return static_cast<int>(m_Rasters.size()); }

private:
    TTF_Font* FontOfSize(int pixelSize);
    bool RenderTtf(const std::string& text, int pixelSize, int wrapWidth, TextAnchor alignment, Raster& raster);
    void RenderPixelFont(const std::string& text, int pixelSize, TextAnchor alignment, Raster& raster);

    std::string m_FontPath;
    bool m_TtfStarted = false;
    bool m_HasFont = false;
    std::map<int, TTF_Font*> m_Fonts;
    std::unordered_map<std::string, Raster> m_Rasters;
    long long m_Frame = 0;
};

}  // namespace engine::gl
