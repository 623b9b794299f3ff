/*
 * Pushes messages through a MessageDisplayer and checks the rows it builds under a list object:
 * text, colour, height, fading, removal and the missing-template case. The fixture owns the
 * runtime and the list, and a test picks the row template and gets a displayer wired to both.
 * PushMessage returns the new row, whose components are then inspected directly. Timed behaviour
 * advances only when a test steps the runtime, so fades are checked at chosen moments without real
 * waiting.
 */
#include "core/messages/MessageDisplayer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"

namespace Kestrel {
namespace {

constexpr float kStep = 0.05f;

// A message row: a canvas group on the root, a label with a layout element below it.
engine::TemplateRef RowTemplate(bool withGroup = true) {
    // The builder runs on the root of a copy, so withGroup is captured by value and stays valid
    // after RowTemplate has returned.
    return std::make_shared<engine::Template>("Message Row", [withGroup](engine::GameObject& root) {
        if (withGroup) root.AddComponent<engine::CanvasGroup>();
        engine::GameObject& label = engine::GameObject::Create("Label", &root.GetTransform());
        label.AddComponent<engine::Text>();
        label.AddComponent<engine::LayoutElement>();
    });
}

class MessageDisplayerTest : public ::testing::Test {
protected:
    // Accepts a null template as well, which is how the missing-template case is set up.
    MessageDisplayer& Displayer(engine::TemplateRef row) {
        MessageDisplayer::Settings settings;
        settings.MessageTemplate = std::move(row);
        settings.MessageParent = &list.GetTransform();
        return engine::GameObject::Create("Messages").AddComponent<MessageDisplayer>(settings);
    }

    engine::Runtime runtime;
    // Must stay below runtime: members are initialised in declaration order, so the runtime exists
    // before this object is created.
    engine::GameObject& list = engine::GameObject::Create("Message List");
};

TEST_F(MessageDisplayerTest, AMessageShowsInUpperCaseAfterTheExistingRows) {
    MessageDisplayer& displayer = Displayer(RowTemplate());
    engine::GameObject* first = displayer.PushMessage("first", engine::Color(0, 1, 0, 1), 16.0f);
    engine::GameObject* second = displayer.PushMessage("Inventory full", engine::Color(1, 0, 0, 0.5f), 24.0f);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);

    EXPECT_EQ(list.GetTransform().Child(0), &first->GetTransform());
    EXPECT_EQ(list.GetTransform().Child(1), &second->GetTransform());
    const auto* label = second->GetComponentInChildren<engine::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), "INVENTORY FULL");
    // The colour's alpha goes to the row's group; the text itself is opaque.
    EXPECT_EQ(label->GetColor(), engine::Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(second->GetComponent<engine::CanvasGroup>()->Alpha(), 0.5f);
    EXPECT_FLOAT_EQ(label->GetComponent<engine::LayoutElement>()->PreferredHeight(), 24.0f);
}

TEST_F(MessageDisplayerTest, AZeroColourShowsInTheBaseYellow) {
    MessageDisplayer& displayer = Displayer(RowTemplate());
    engine::GameObject* row = displayer.PushMessage("picked up", engine::Color(0, 0, 0, 0), 16.0f);
    ASSERT_NE(row, nullptr);
    // In 8-bit terms this is 255, 235, 4: 235/255 = 0.92156863 and 4/255 = 0.015686275.
    const engine::Color yellow(1.0f, 0.92156863f, 0.015686275f, 1.0f);
    EXPECT_EQ(row->GetComponentInChildren<engine::Text>()->GetColor(), yellow);
    // The zero colour is replaced as a whole, alpha included; otherwise the row would be there but
    // invisible.
    EXPECT_FLOAT_EQ(row->GetComponent<engine::CanvasGroup>()->Alpha(), 1.0f);
}

TEST_F(MessageDisplayerTest, ARowStaysThenFadesAndIsRemoved) {
    MessageDisplayer& displayer = Displayer(RowTemplate());
    // A handle turns false once its object is gone, so the row can still be tested after removal,
    // when a raw pointer would dangle.
    const engine::Handle<engine::GameObject> row(displayer.PushMessage("hello", engine::Color(1, 1, 1, 1), 16.0f));
    auto* group = row->GetComponent<engine::CanvasGroup>();

    runtime.AdvanceSeconds(2.9f, kStep);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);

    // 3 s of delay, then 1 / 0.3 s of fading.
    runtime.AdvanceSeconds(2.0f, kStep);
    // At 4.9 s about 1.9 s of the 3.33 s fade have passed, so the row is part-way through.
    ASSERT_TRUE(row);
    EXPECT_GT(group->Alpha(), 0.0f);
    EXPECT_LT(group->Alpha(), 1.0f);

    // Reaches 6.5 s, just past the end of the fade at about 6.33 s.
    runtime.AdvanceSeconds(1.6f, kStep);
    EXPECT_FALSE(row);
}

TEST_F(MessageDisplayerTest, ARowWithoutACanvasGroupNeverFades) {
    MessageDisplayer& displayer = Displayer(RowTemplate(false));
    const engine::Handle<engine::GameObject> row(displayer.PushMessage("stuck", engine::Color(1, 1, 1, 1), 16.0f));
    // Well beyond the 6.33 s after which a row with a group is gone.
    runtime.AdvanceSeconds(8.0f, kStep);
    EXPECT_TRUE(row);
}

TEST_F(MessageDisplayerTest, WithoutATemplateNothingShowsAndTheProblemIsLoggedOnce) {
    // Starts before the displayer exists, so an error logged at its creation counts as well as one
    // logged by a push.
    engine::LogCapture capture;
    MessageDisplayer& displayer = Displayer(nullptr);
    EXPECT_EQ(displayer.PushMessage("a", engine::Color(1, 1, 1, 1), 16.0f), nullptr);
    EXPECT_EQ(displayer.PushMessage("b", engine::Color(1, 1, 1, 1), 16.0f), nullptr);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(list.GetTransform().ChildCount(), 0);
}

}  // namespace
}  // namespace Kestrel
