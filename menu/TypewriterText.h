// A text that types itself out word by word: after each frame, the words
// shown are those that `wordsPerSecond` allows in the game time since start.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace Kestrel {

class TypewriterText final : public engine::Behaviour {
public:
    static constexpr const char* DefaultText =
        "The city fell in a single night. Find a gun, hold your ground and stay alive until help comes.";

    std::string fullText = DefaultText;
    float wordsPerSecond = 50.0f;

    // What the text element shows now.
    const std::string& TextShownOnScreen() const { return m_TextShownOnScreen; }
    float Elapsed() const { return m_Elapsed; }

    // The start of `text` up to the word the budget runs out on: every space
    // costs 1, and the text is cut where the budget reaches 0. So a budget of
    // 0 or less shows nothing and a budget b > 0 shows ceil(b) words, without
    // the space after the last one.
    static std::string CutAfterWords(std::string_view text, float budget);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Handle<engine::Text> m_TextElement;
    std::string m_TextShownOnScreen;
    float m_Elapsed = 0.0f;
};

}  // namespace Kestrel
