/*
 * Checks how anchors, pivot, position and size turn into screen rectangles. Each test builds boxes
 * under an overlay canvas and reads their rectangles straight after the setters, without running a
 * frame, so the result must follow the current values at once. The cases go from boxes placed on
 * the screen to children of a parent box, then to canvas scaling and rotation, where the effect on
 * a child is checked as well.
 */
#include <gtest/gtest.h>

#include "tests/engine/ui/UiTestKit.h"

namespace kestrel_test {
namespace {

using engine::Rect;
using engine::Vector2;

// One set of placement inputs with its result. Where the two anchors are equal the size delta is
// the size itself; where they differ it is added to the span between them.
struct PlacementCase {
    const char* why;
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    Vector2 anchoredPosition;
    Vector2 sizeDelta;
    Rect expected;  // on the 800x600 screen
};

TEST_F(UiTest, AnchorsPivotAndPositionResolveAgainstTheScreen) {
    // For the last row the anchors span 800x600, so the size is 700x500. The pivot lands at 0.25 *
    // 800 + 5 = 205 across and 0.75 * 600 - 5 = 445 up, and the corner is 205 - 0.25 * 700 = 30
    // and 445 - 0.75 * 500 = 70.
    const PlacementCase cases[] = {
        {"centred on the screen centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50},
         {350, 275, 100, 50}},
        {"pivot at the top-left corner: the box hangs right and down from the centre", {0.5f, 0.5f}, {0.5f, 0.5f},
         {0, 1}, {0, 0}, {100, 50}, {400, 250, 100, 50}},
        {"anchored top-right, offset inward", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {30, 40}, {760, 540, 30, 40}},
        {"stretched across, fixed height: size delta shrinks the span", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f},
         {0, 10}, {-20, 50}, {10, 285, 780, 50}},
        {"stretched both ways with an off-centre pivot: the pivot's share of the span moves the box", {0, 0}, {1, 1},
         {0.25f, 0.75f}, {5, -5}, {-100, -100}, {30, 70, 700, 500}},
    };
    // The boxes of all rows pile up under this one canvas, which is harmless here because each
    // resolves against the canvas and not against its siblings.
    engine::Canvas& canvas = MakeCanvas();
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.why);
        engine::GameObject& object = engine::GameObject::Create("Box", &canvas.GetTransform());
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetAnchoredPosition(c.anchoredPosition);
        rect.SetSizeDelta(c.sizeDelta);
        ExpectRect(rect.ScreenRect(), c.expected);
    }
}

TEST_F(UiTest, ChildrenResolveAgainstTheirParentsRectangle) {
    engine::Canvas& canvas = MakeCanvas();
    engine::RectTransform& parent = Box("Parent", canvas, 100, 100, 200, 100);
    // Bottom-right corner of the parent, pulled in by 10.
    engine::GameObject& child = engine::GameObject::Create("Child", &parent.GetTransform());
    auto& rect = child.AddComponent<engine::RectTransform>();
    rect.SetPivot({1, 0});
    // The parent's bottom-right corner is (300, 100), so the pivot lands on (290, 110) and the box
    // reaches 50 to the left of it, to x 240.
    rect.Place({1, 0}, {-10, 10}, {50, 20});
    ExpectRect(rect.ScreenRect(), {240, 110, 50, 20});
    // Stretched over the parent with insets.
    engine::GameObject& fill = engine::GameObject::Create("Fill", &parent.GetTransform());
    auto& fillRect = fill.AddComponent<engine::RectTransform>();
    // The first pair insets the left and bottom edges, the second the right and top: the width is
    // 200 - 5 - 15 = 180 and the height 100 - 10 - 20 = 70.
    fillRect.Stretch({5, 10}, {15, 20});
    ExpectRect(fillRect.ScreenRect(), {105, 110, 180, 70});
}

TEST_F(UiTest, ReferenceResolutionScalesCanvasUnitsToPixels) {
    engine::Canvas& canvas = MakeCanvas();
    // 800x600 against 400x300: both ratios are 2, whatever the match.
    canvas.SetReferenceResolution({400, 300}, 0.5f);
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 2.0f);
    engine::RectTransform& box = Box("Box", canvas, 10, 20, 30, 40);
    ExpectRect(box.ScreenRect(), {20, 40, 60, 80});
    // Wider than the reference by 2, as tall by 1: halfway in log space is sqrt(2).
    canvas.SetReferenceResolution({400, 600}, 0.5f);
    // A plain average of the two ratios would give 1.5, well outside this tolerance.
    EXPECT_NEAR(canvas.ScaleFactor(), 1.41421f, 1e-4f);
}

TEST_F(UiTest, RotationTurnsTheBoxCounterClockwiseAboutItsPivot) {
    engine::Canvas& canvas = MakeCanvas();
    // A bar 100 long pointing right from its pivot at the screen centre.
    engine::GameObject& object = engine::GameObject::Create("Bar", &canvas.GetTransform());
    auto& bar = object.AddComponent<engine::RectTransform>();
    bar.SetPivot({0, 0.5f});
    bar.Place({0.5f, 0.5f}, {0, 0}, {100, 20});
    EXPECT_TRUE(bar.ContainsScreenPoint({450, 300}));

    bar.SetRotation(90.0f);
    EXPECT_FALSE(bar.ContainsScreenPoint({450, 300}));
    EXPECT_TRUE(bar.ContainsScreenPoint({400, 350}));  // now pointing up
    // The 100x20 bar swaps its sides: it now reaches 10 to either side of x 400 and 100 up from
    // the pivot at y 300.
    ExpectRect(bar.ScreenRect(), {390, 300, 20, 100});
    // Children turn with it.
    engine::RectTransform& tip = Box("Tip", bar, 90, 0, 10, 20);
    ExpectRect(tip.ScreenRect(), {390, 390, 20, 10});
}

}  // namespace
}  // namespace kestrel_test
