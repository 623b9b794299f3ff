/*
 * Drives a slider and a scroll view through pointer events and through their setters, then checks
 * both the reported value and the rectangle that shows it. The slider test follows a press and a
 * move along a track. The scroll tests share a fixture whose content is three times as wide as its
 * view, so positions from 0 to 1 map onto 400 pixels of travel.
 */
#include <gtest/gtest.h>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiTestKit.h"

namespace kestrel_test {
namespace {

TEST_F(UiTest, ASliderFollowsTheFingerAndStretchesItsFill) {
    engine::Canvas& canvas = MakeCanvas();
    engine::RectTransform& track = Panel("Volume", canvas, 100, 100, 200, 20);
    auto& slider = track.GetGameObject().AddComponent<engine::Slider>();
    // The size given here does not matter: Stretch lays the fill over the whole track, and the
    // slider then sets how much of it is covered.
    engine::RectTransform& fill = Box("Fill", track, 0, 0, 0, 0);
    fill.Stretch();
    slider.SetRange(0, 10);
    slider.SetWholeNumbers(true);
    slider.SetFillRect(&fill);
    // Starts outside the slider's range, so a listener that was never called cannot pass for a
    // real value.
    float heard = -1;
    slider.ValueChanged().AddListener([&heard](float v) { heard = v; });

    Ui().PointerDown(1, {145, 110});  // 0.225 along: 2.25 rounds to 2
    EXPECT_FLOAT_EQ(slider.Value(), 2);
    EXPECT_FLOAT_EQ(heard, 2);
    Ui().PointerMove(1, {400, 110});  // past the end: clamped, no threshold to pass
    Ui().PointerUp(1, {400, 110});
    EXPECT_FLOAT_EQ(slider.Value(), 10);
    EXPECT_FLOAT_EQ(fill.ScreenRect().width, 200);

    // A value set by code moves the fill too: 5 of 10 is half of the 200 wide track.
    slider.SetValue(5);
    EXPECT_FLOAT_EQ(fill.ScreenRect().width, 100);
}

class ScrollViewTest : public UiTest {
protected:
    // The view is a panel, so its image catches the finger for dragging, while the content is a
    // plain box that cannot be hit.
    ScrollViewTest() {
        engine::Canvas& canvas = MakeCanvas();
        // A 200 wide viewport over content 600 wide.
        engine::RectTransform& viewport = Panel("View", canvas, 100, 100, 200, 100);
        scroll = &viewport.GetGameObject().AddComponent<engine::ScrollRect>();
        content = &Box("Content", viewport, 0, 0, 600, 100);
        scroll->SetContent(content);
        scroll->SetVertical(false);
    }

    // Both point at objects made in the constructor, and the fixture does not delete them.
    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
};

TEST_F(ScrollViewTest, NormalisedHorizontalPositionMapsTheContentAcrossTheView) {
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0);
    scroll->SetHorizontalNormalizedPosition(1);
    // The content starts at x 100 and can travel 600 - 200 = 400, so position 1 puts it at -300
    // and 0.25 at 0.
    EXPECT_FLOAT_EQ(content->ScreenRect().x, -300);  // right edges meet at 300
    scroll->SetHorizontalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(content->ScreenRect().x, 0);
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0.25f);
}

TEST_F(ScrollViewTest, DraggingMovesTheContentWithinItsBounds) {
    Ui().PointerDown(1, {250, 150});
    Ui().PointerMove(1, {150, 150});  // content follows the finger 100 left
    EXPECT_FLOAT_EQ(content->ScreenRect().x, 0);
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0.25f);
    // The finger is now 750 left of the press, but the content stops after 400.
    Ui().PointerMove(1, {-500, 150});  // far past the end: held at the right edge
    Ui().PointerUp(1, {-500, 150});
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 1);
    EXPECT_FALSE(scroll->IsDragging());
}

}  // namespace
}  // namespace kestrel_test
