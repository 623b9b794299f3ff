/*
 * Adds up frame time and cuts fullText afresh each frame from that total, so a change to the text
 * or the speed shows at the next LateUpdate.
 */
#include "menu/TypewriterText.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Kestrel {

void TypewriterText::Start() {
    m_TextElement = engine::Handle<engine::Text>(GetComponent<engine::Text>());
    if (!m_TextElement) {
        engine::Log::Error("{}: a typewriter text needs a text element on its object", Name());
        SetEnabled(false);
    }
}

void TypewriterText::LateUpdate() {
    m_Elapsed += engine::Time::DeltaTime();
    m_TextShownOnScreen = CutAfterWords(fullText, m_Elapsed * wordsPerSecond);
    if (engine::Text* text = m_TextElement.Get()) text->SetText(m_TextShownOnScreen);
}

std::string TypewriterText::CutAfterWords(std::string_view text, float budget) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ') budget -= 1.0f;
        // With budget 2 and "a b c", the space at index 1 leaves 1 and the one at index 3 leaves
        // 0, so the result is "a b".
        if (budget <= 0.0f) return std::string(text.substr(0, i));
    }
    return std::string(text);
}

}  // namespace Kestrel
