/*
 * Checks which state a button is in and how its image's tint fades to that state's colour. The
 * fixture puts a button on a panel's image and gives each state its own colour, so a wrong state
 * shows in the tint. Tests send pointer events through the UI system, step the runtime and then
 * read the state and the tint.
 */
#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiTestKit.h"

namespace kestrel_test {
namespace {

using engine::Color;

// The tolerance absorbs the rounding of a fade computed over several frames.
void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

class ButtonTransitionTest : public UiTest {
protected:
    ButtonTransitionTest() {
        engine::Canvas& canvas = MakeCanvas();
        engine::RectTransform& rect = Panel("Resume", canvas, 100, 100, 200, 100);
        image = rect.GetGameObject().GetComponent<engine::Image>();
        button = &rect.GetGameObject().AddComponent<engine::Button>();
        engine::ColorBlock colors;
        colors.normal = {1, 1, 1, 1};
        colors.highlighted = {0.9f, 0.9f, 0.9f, 1};
        colors.pressed = {0.2f, 0.4f, 0.6f, 1};
        colors.selected = {0.8f, 0.8f, 1, 1};
        colors.disabled = {0.5f, 0.5f, 0.5f, 0.5f};
        colors.fadeDuration = 0.2f;
        button->SetColors(colors);
    }

    engine::Image* image = nullptr;
    engine::Button* button = nullptr;
};

TEST_F(ButtonTransitionTest, PressedColourFadesInOnTheUnscaledClockWhilePaused) {
    engine::Time::SetTimeScale(0.0f);
    runtime.Frame(0.05f);
    // The middle of the button, which covers 200 by 100 from (100, 100).
    Ui().PointerDown(1, {200, 150});
    // The state changes with the event itself; only the colour takes time.
    EXPECT_EQ(button->State(), engine::SelectionState::Pressed);

    runtime.Frame(0.05f);
    runtime.Frame(0.05f);
    // 0.1 s of real time into a 0.2 s fade, with the game clock stopped.
    EXPECT_EQ(engine::Time::Now(), 0.0f);
    // Halfway from white to the pressed colour: red is 1 + (0.2 - 1) * 0.5 = 0.6.
    ExpectColor(image->Tint(), {0.6f, 0.7f, 0.8f, 1});
    runtime.Frame(0.05f);
    runtime.Frame(0.05f);
    ExpectColor(image->Tint(), {0.2f, 0.4f, 0.6f, 1});
}

TEST_F(ButtonTransitionTest, StatesFollowThePointerSelectionAndGroups) {
    // Twenty steps of 0.05 s make one second, well past the 0.2 s fade.
    auto settle = [this] { runtime.Advance(20, 0.05f); };
    const int mouse = engine::UiSystem::MousePointerId;
    Ui().PointerMove(mouse, {200, 150});
    settle();
    EXPECT_EQ(button->State(), engine::SelectionState::Highlighted);
    ExpectColor(image->Tint(), {0.9f, 0.9f, 0.9f, 1});

    Ui().PointerDown(mouse, {200, 150});
    Ui().PointerUp(mouse, {200, 150});
    // This point is outside the button, so it is no longer hovered.
    Ui().PointerMove(mouse, {700, 500});
    settle();
    // Pressed last, so it stays selected once the pointer has left.
    EXPECT_EQ(button->State(), engine::SelectionState::Selected);

    // A group switched off above it disables it without any pointer event.
    auto& group = button->GetGameObject().AddComponent<engine::CanvasGroup>();
    // The group sits on the button's own object, and that is enough to govern it.
    group.SetInteractable(false);
    settle();
    EXPECT_EQ(button->State(), engine::SelectionState::Disabled);
    ExpectColor(image->Tint(), {0.5f, 0.5f, 0.5f, 0.5f});
}

}  // namespace
}  // namespace kestrel_test
