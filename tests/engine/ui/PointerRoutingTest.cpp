/*
 * Feeds pointer downs, moves and ups to the UI system and checks which control reacts, and in what
 * order. Buttons are judged by counting clicks through a listener; recorders append to one shared
 * log, so the order of events across several controls can be compared as a single list. The cases
 * cover canvas groups, drags, hovering, bubbling from a hit graphic to a handler, draw order
 * between canvases, and a drag that takes a press away from a button.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiTestKit.h"

namespace kestrel_test {
namespace {

using engine::Vector2;

// Presses and lifts a finger at one point.
void Tap(engine::UiSystem& ui, Vector2 at, int finger = 1) {
    // Both events use the same finger number and point, so the press has no movement that could
    // turn it into a drag.
    ui.PointerDown(finger, at);
    ui.PointerUp(finger, at);
}

// One arrangement of a canvas group and a button. The two flags are set on the group, never on the
// button, so the button's reaction shows how far each flag reaches.
struct GroupCase {
    const char* why;
    bool groupCoversButton;  // else the group is the button's parent
    bool blocksRaycasts;
    bool interactable;
    bool clicked;
};

TEST_F(UiTest, CanvasGroupsDecideWhetherAButtonBelowThemIsClicked) {
    const GroupCase cases[] = {
        {"a blocking panel drawn over the button takes the finger", true, true, true, false},
        {"a panel that does not block lets the finger through", true, false, true, true},
        {"a panel that does not block lets it through even when not interactable", true, false, false, true},
        {"a non-interactable group above the button disables it", false, true, false, false},
        {"an interactable, blocking group above the button changes nothing", false, true, true, true},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.why);
        engine::Runtime caseRuntime;
        UseTestScreen(caseRuntime);
        engine::Canvas& canvas = MakeCanvas();
        engine::RectTransform* parent = canvas.GetRectTransform();
        if (!c.groupCoversButton) parent = &Box("Group", canvas, 0, 0, 800, 600);
        engine::RectTransform& buttonRect = Panel("Button", *parent, 100, 100, 200, 100);
        auto& button = buttonRect.GetGameObject().AddComponent<engine::Button>();
        // The cover is made after the button under the same canvas, so it is drawn over it. In the
        // other arrangement the group sits on the button's parent, a box without an image that
        // cannot take the finger itself.
        engine::RectTransform& groupRect =
            c.groupCoversButton ? Panel("Cover", canvas, 0, 0, 800, 600) : *parent;
        auto& group = groupRect.GetGameObject().AddComponent<engine::CanvasGroup>();
        group.SetBlocksRaycasts(c.blocksRaycasts);
        group.SetInteractable(c.interactable);
        int clicks = 0;
        button.Clicked().AddListener([&clicks] { ++clicks; });

        // The UI system comes from this row's runtime, because Ui() answers for the fixture's own.
        // The point is the centre of the button.
        Tap(caseRuntime.Module<engine::UiSystem>(), {200, 150});
        EXPECT_EQ(clicks, c.clicked ? 1 : 0);
    }
}

TEST_F(UiTest, DragEventsArriveInOrderAndNameTheControlUnderTheRelease) {
    std::vector<std::string> log;
    engine::Canvas& canvas = MakeCanvas();
    Panel("Slot", canvas, 100, 100, 100, 100).GetGameObject().AddComponent<PointerRecorder>(log);
    Panel("Bin", canvas, 500, 100, 100, 100).GetGameObject().AddComponent<PointerRecorder>(log);
    engine::UiSystem& ui = Ui();

    ui.PointerDown(1, {150, 150});
    ui.PointerMove(1, {155, 150});  // under the 10 px threshold: no drag yet
    // Now 20 px from the press, so this one move both begins the drag and delivers its first drag
    // event.
    ui.PointerMove(1, {170, 150});
    ui.PointerMove(1, {550, 150});
    ui.PointerUp(1, {550, 150});

    // The slot keeps receiving drag events while the finger is over the bin, because the drag
    // belongs to the control where it began; enter and exit follow the finger instead. On release
    // the drop reaches the bin before the slot hears that its drag ended.
    const std::vector<std::string> expected = {
        "enter:Slot", "down:Slot",
        "begin-drag:Slot", "drag:Slot",
        "exit:Slot", "enter:Bin", "drag:Slot",
        // Released over another control: the slot gets its up but no click.
        "up:Slot", "drop:Bin from Slot", "end-drag:Slot over Bin",
        "exit:Bin",  // a finger leaves as it lifts
    };
    EXPECT_EQ(log, expected);
}

TEST_F(UiTest, ReleasingOnThePressedControlClicksItAfterTheUp) {
    std::vector<std::string> log;
    engine::Canvas& canvas = MakeCanvas();
    Panel("Target", canvas, 100, 100, 100, 100).GetGameObject().AddComponent<PointerRecorder>(log);
    // The mouse keeps hovering after the release, so it gets no exit.
    Ui().PointerMove(engine::UiSystem::MousePointerId, {150, 150});
    // The pointer already hovers over the target, so the press adds no second enter to the log.
    Tap(Ui(), {150, 150}, engine::UiSystem::MousePointerId);
    const std::vector<std::string> expected = {"enter:Target", "down:Target", "up:Target", "click:Target"};
    EXPECT_EQ(log, expected);
}

TEST_F(UiTest, EventsBubbleFromTheHitGraphicToTheNearestHandler) {
    engine::Canvas& canvas = MakeCanvas();
    engine::RectTransform& buttonRect = Panel("Button", canvas, 100, 100, 200, 100);
    auto& button = buttonRect.GetGameObject().AddComponent<engine::Button>();
    // A label over the button catches the finger; the button still clicks.
    Panel("Label", buttonRect, 10, 10, 100, 30);
    int clicks = 0;
    button.Clicked().AddListener([&clicks] { ++clicks; });
    // The label covers (110, 110) to (210, 140) on screen. Checking the hit first proves that the
    // click below had to travel up from the label and did not land on the button directly.
    ASSERT_EQ(Ui().Raycast({120, 120})->Name(), "Label");
    Tap(Ui(), {120, 120});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, TheTopMostTargetIsTheLastDrawn) {
    // Canvas "Top" is made first but sorts above "Bottom"; inside a canvas
    // later siblings sit over earlier ones.
    engine::Canvas& top = MakeCanvas("Top", 5);
    engine::Canvas& bottom = MakeCanvas("Bottom", 0);
    Panel("Under", bottom, 0, 0, 400, 400);
    Panel("Over", bottom, 100, 100, 100, 100);
    // Popup overlaps both other panels at (160, 160), so the canvas order alone decides that hit,
    // while (120, 120) lies in Under and Over and tests sibling order.
    Panel("Popup", top, 150, 150, 100, 100);

    EXPECT_EQ(Ui().Raycast({50, 50})->Name(), "Under");
    EXPECT_EQ(Ui().Raycast({120, 120})->Name(), "Over");
    EXPECT_EQ(Ui().Raycast({160, 160})->Name(), "Popup");
    EXPECT_EQ(Ui().Raycast({700, 500}), nullptr);
}

TEST_F(UiTest, DraggingAwayFromAButtonInsideADragHandlerCancelsItsPress) {
    std::vector<std::string> log;
    engine::Canvas& canvas = MakeCanvas();
    engine::RectTransform& list = Panel("List", canvas, 0, 0, 400, 400);
    list.GetGameObject().AddComponent<PointerRecorder>(log);
    engine::RectTransform& rowRect = Panel("Row", list, 0, 0, 400, 50);
    auto& row = rowRect.GetGameObject().AddComponent<engine::Button>();
    int clicks = 0;
    row.Clicked().AddListener([&clicks] { ++clicks; });
    // The row has no drag handler of its own. Moving 20 px up stays inside the row's height of 50,
    // so the press is cancelled by the drag starting on the list and not by leaving the button.
    Ui().PointerDown(1, {100, 25});
    Ui().PointerMove(1, {100, 45});  // the drag goes to the list, the nearest drag handler
    Ui().PointerUp(1, {100, 25});    // back over the row: still no click
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(row.IsPointerDown());
    EXPECT_NE(std::find(log.begin(), log.end(), "begin-drag:List"), log.end());
}

}  // namespace
}  // namespace kestrel_test
