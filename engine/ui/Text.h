// A line or block of text in the graphic's colour, at a size in canvas units,
// aligned inside its rectangle. The drawing pass sets the glyphs.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Text final : public Graphic {
public:
    Text() = default;
    explicit Text(std::string text, float fontSize = 14.0f) : m_Text(std::move(text)), m_FontSize(fontSize) {}

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text) { SetContent(m_Text, std::move(text)); }
    float FontSize() const { return m_FontSize; }
    void SetFontSize(float size) { SetContent(m_FontSize, size); }
    TextAnchor Alignment() const { return m_Alignment; }
    void SetAlignment(TextAnchor alignment) { SetContent(m_Alignment, alignment); }

private:
    std::string m_Text;
    float m_FontSize = 14.0f;
    TextAnchor m_Alignment = TextAnchor::UpperLeft;
};

}  // namespace engine
