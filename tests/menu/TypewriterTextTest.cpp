/*
 * Checks text that appears word by word, first as a pure cut of a string by a word budget, then as
 * a component that turns elapsed game time into that budget and writes the result to a text
 * element. The component tests step the runtime by chosen frame lengths, so the budget at each
 * check is known. The expected values correspond to 50 words per second.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "menu/TypewriterText.h"

namespace Kestrel {
namespace {

// The cases follow one rule: round the budget up to n and cut just before the nth space, or show
// the whole text if there are fewer. For "a  b" and 1.5, n is 2 and the second space is at index
// 2, which leaves "a ". For 6.5, n is 7 but the text has six spaces, so nothing is cut.
TEST(TypewriterTextTest, CutAfterWordsShowsOneWordPerUnitOfBudgetStartedOn) {
    const char* text = "one two three four five six seven";
    struct Case {
        const char* text;
        float budget;
        const char* shown;
        const char* why;
    };
    const Case cases[] = {
        {text, 0.0f, "", "no budget, nothing shows"},
        {text, -2.0f, "", "a negative budget shows nothing either"},
        {text, 0.5f, "one", "any budget above 0 shows the first word"},
        {text, 1.0f, "one", "exactly 1 ends at the first space"},
        {text, 1.01f, "one two", "a little more starts the second word"},
        {text, 5.0f, "one two three four five", "5 words, without the space after the fifth"},
        {text, 6.5f, "one two three four five six seven", "past the last space: the whole text"},
        {text, 100.0f, "one two three four five six seven", "far past the end"},
        {"", 3.0f, "", "an empty text"},
        {" lead", 0.5f, "", "a leading space spends the budget before any word"},
        {"a  b", 1.5f, "a ", "each space of a double space costs 1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TypewriterText::CutAfterWords(c.text, c.budget), c.shown) << c.why;
    }
}

class TypewriterComponentTest : public ::testing::Test {
protected:
    TypewriterComponentTest() {
        engine::GameObject& object = engine::GameObject::Create("Story");
        element = &object.AddComponent<engine::Text>();
        typewriter = &object.AddComponent<TypewriterText>();
        typewriter->fullText = "one two three four five six seven";
    }

    engine::Runtime runtime;
    engine::Text* element = nullptr;
    TypewriterText* typewriter = nullptr;
};

TEST_F(TypewriterComponentTest, ShowsNothingUntilGameTimePassesThenTheFirstWordAtOnce) {
    // A frame of zero length runs the component without adding to the budget, which separates
    // having started from time having passed.
    runtime.Frame(0.0f);
    EXPECT_EQ(element->GetText(), "");
    runtime.Frame(1.0f / 60.0f);
    EXPECT_EQ(element->GetText(), "one") << "a budget of 0.83 words";
    EXPECT_EQ(typewriter->TextShownOnScreen(), "one");
}

TEST_F(TypewriterComponentTest, ShowsFiveWordsAfterATenthOfASecond) {
    // Two frames of 0.05 s add up to 0.1 exactly, a budget of exactly 5 words.
    runtime.Frame(0.05f);
    // The sum must not land above 5: by the cut rule even 5.01 would already show "six".
    runtime.Frame(0.05f);
    EXPECT_EQ(element->GetText(), "one two three four five");
}

TEST(TypewriterTextTest, WithoutATextElementItLogsAndDisablesItself) {
    // The capture comes before the runtime, so it is listening when the component is added.
    engine::LogCapture log;
    engine::Runtime runtime;
    auto& typewriter = engine::GameObject::Create("Story").AddComponent<TypewriterText>();
    runtime.Frame(0.1f);
    EXPECT_FALSE(typewriter.IsEnabled());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "text element"), 1);
}

}  // namespace
}  // namespace Kestrel
