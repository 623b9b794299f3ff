/*
 * Checks the rectangles that two layout groups give their children against numbers worked out by
 * hand. The grid test runs a table of settings, builds a new runtime, canvas and grid for every
 * row, and reads the children's screen rectangles after an explicit rebuild. The column test pairs
 * a vertical group with a size fitter, so that row heights feed the list's own height, then
 * switches a row off and lets a frame redo the layout. Screen y grows upward, so a row further
 * down has a smaller y.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestKit.h"

namespace kestrel_test {
namespace {

using engine::GridLayoutGroup;
using engine::Rect;
using engine::Vector2;

// One row of the grid table. Five children spill into a second line under every setting used here,
// so the fifth shows both where the line wraps and how far the next one is stepped.
struct GridCase {
    const char* why;
    GridLayoutGroup::Constraint constraint;
    // The flexible row passes 1 and still expects four columns, so there the count does not limit
    // the grid.
    int count;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    engine::TextAnchor alignment;
    // Screen rectangles of children 0, 1 and 4 of five.
    Rect first, second, fifth;
};

// The grid is 300x200 at (100, 100) with padding left 10, right 20, top 15,
// bottom 5, cells 50x40 and spacing 6 across, 4 down.
TEST_F(UiTest, AGridPlacesChildrenBySpacingAndPadding) {
    using C = GridLayoutGroup::Constraint;
    using K = GridLayoutGroup::Corner;
    using A = GridLayoutGroup::Axis;
    using engine::TextAnchor;
    // The top row's bottom edge is 300 - 15 - 40 = 245, and the next row's is 245 - 44 = 201. The
    // three-column block is 162 by 84 inside 270 by 180, so centring moves it (270 - 162) / 2 = 54
    // right and (180 - 84) / 2 = 48 down, from (110, 245) to (164, 197).
    const GridCase cases[] = {
        {"three columns from the top-left: the fifth child starts the second row's second cell",
         C::FixedColumnCount, 3, K::UpperLeft, A::Horizontal, TextAnchor::UpperLeft,
         {110, 245, 50, 40}, {166, 245, 50, 40}, {166, 201, 50, 40}},
        {"flexible: as many columns as fit 270 inner units (four of 56)",
         C::Flexible, 1, K::UpperLeft, A::Horizontal, TextAnchor::UpperLeft,
         {110, 245, 50, 40}, {166, 245, 50, 40}, {110, 201, 50, 40}},
        {"filled down the columns first with two rows",
         C::FixedRowCount, 2, K::UpperLeft, A::Vertical, TextAnchor::UpperLeft,
         {110, 245, 50, 40}, {110, 201, 50, 40}, {222, 245, 50, 40}},
        {"from the lower-right corner the first child takes the bottom-right cell of the block",
         C::FixedColumnCount, 3, K::LowerRight, A::Horizontal, TextAnchor::UpperLeft,
         {222, 201, 50, 40}, {166, 201, 50, 40}, {166, 245, 50, 40}},
        {"a centred block shares the spare room on both sides",
         C::FixedColumnCount, 3, K::UpperLeft, A::Horizontal, TextAnchor::MiddleCenter,
         {164, 197, 50, 40}, {220, 197, 50, 40}, {220, 153, 50, 40}},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.why);
        engine::Runtime caseRuntime;
        UseTestScreen(caseRuntime);
        engine::Canvas& canvas = MakeCanvas();
        engine::RectTransform& gridRect = Box("Grid", canvas, 100, 100, 300, 200);
        auto& grid = gridRect.GetGameObject().AddComponent<GridLayoutGroup>();
        grid.SetPadding({10, 20, 15, 5});
        grid.SetCellSize({50, 40});
        grid.SetSpacing({6, 4});
        grid.SetConstraint(c.constraint, c.count);
        grid.SetStartCorner(c.corner);
        grid.SetStartAxis(c.axis);
        grid.SetChildAlignment(c.alignment);
        std::vector<engine::RectTransform*> slots;
        // Slots start at 10x10, so the 50x40 expected below has to come from the grid's cell size.
        for (int i = 0; i < 5; ++i) slots.push_back(&Box("Slot", gridRect, 0, 0, 10, 10));
        // An ignored child keeps its place and takes no cell.
        engine::RectTransform& badge = Box("Badge", gridRect, 1, 2, 3, 4);
        badge.GetGameObject().AddComponent<engine::LayoutElement>().SetIgnoreLayout(true);

        grid.Rebuild();
        ExpectRect(slots[0]->ScreenRect(), c.first);
        ExpectRect(slots[1]->ScreenRect(), c.second);
        ExpectRect(slots[4]->ScreenRect(), c.fifth);
        ExpectRect(badge.ScreenRect(), {101, 102, 3, 4});
    }
}

TEST_F(UiTest, AFittedColumnGrowsWithItsRowsPreferredHeights) {
    engine::Canvas& canvas = MakeCanvas();
    engine::RectTransform& list = Box("List", canvas, 0, 0, 200, 10);
    // With pivot and anchor both at the top-left, added height extends the list downward while its
    // top stays at 600.
    list.SetPivot({0, 1});
    list.Place({0, 1}, {0, 0}, {200, 10});  // hanging from the screen's top-left
    auto& column = list.GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    column.SetPadding({4, 6, 8, 2});
    column.SetSpacing(5);
    // Rows are made 10 wide; this setting widens them to 200 - 4 - 6 = 190.
    column.SetControlChildCrossSize(true);
    list.GetGameObject().AddComponent<engine::ContentSizeFitter>(engine::ContentSizeFitter::Fit::Unconstrained,
                                                                  engine::ContentSizeFitter::Fit::PreferredSize);
    const float heights[] = {30, 50, 20};
    std::vector<engine::RectTransform*> rows;
    for (float height : heights) {
        rows.push_back(&Box("Row", list, 0, 0, 10, 10));
        rows.back()->GetGameObject().AddComponent<engine::LayoutElement>().SetPreferredHeight(height);
    }
    column.Rebuild();
    // 8 + 30 + 5 + 50 + 5 + 20 + 2.
    ExpectRect(list.ScreenRect(), {0, 480, 200, 120});
    // Going down: 600 - 8 - 30 = 562, then 562 - 5 - 50 = 507, then 507 - 5 - 20 = 482, which
    // leaves the bottom padding of 2 above 480.
    ExpectRect(rows[0]->ScreenRect(), {4, 562, 190, 30});
    ExpectRect(rows[1]->ScreenRect(), {4, 507, 190, 50});
    ExpectRect(rows[2]->ScreenRect(), {4, 482, 190, 20});

    // A row switched off leaves no gap, once the layout runs again (here, a frame).
    rows[1]->GetGameObject().SetActive(false);
    runtime.Frame(1.0f / 60.0f);
    // One spacing goes with the hidden row: 562 - 5 - 20 = 537, and the list shrinks to 8 + 30 + 5
    // + 20 + 2 = 65.
    ExpectRect(rows[2]->ScreenRect(), {4, 537, 190, 20});
    ExpectRect(list.ScreenRect(), {0, 535, 200, 65});
}

}  // namespace
}  // namespace kestrel_test
