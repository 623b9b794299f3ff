// Layout and draw lists are kept from frame to frame: a still frame lays out
// nothing and makes no entry, and a change after still frames is laid out
// and drawn exactly as a walk from scratch would draw it, remaking only its
// own entries unless what the canvas draws was added, removed, shown, hidden
// or reordered.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/DrawListCheck.h"
#include "tests/engine/ui/UiTestKit.h"

namespace kestrel_test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A label hanging from the screen's top-left, a faded panel with a stretched
// fill and a badge, and a fitted column of three rows.
struct Scene {
    // All these pointers lead into the runtime that was current when Build ran and are good only
    // while it lives.
    engine::Canvas* canvas = nullptr;
    engine::Text* label = nullptr;
    engine::RectTransform* panel = nullptr;
    engine::CanvasGroup* fade = nullptr;
    engine::Image* fill = nullptr;
    engine::Image* badge = nullptr;
    engine::RectTransform* list = nullptr;
    // From top to bottom, with preferred heights of 30, 50 and 20.
    std::vector<engine::RectTransform*> rows;
};

// Build makes the scene and the static helpers read back what is drawn of it. The members are
// public because the case table's functions reach them through a reference to the fixture.
class KeptLayoutAndListsTest : public UiTest {
public:
    using UiTest::Panel;

    // The objects are made in the current runtime: a table's row makes its own.
    static engine::UiSystem& CurrentUi() { return engine::Runtime::Current().Module<engine::UiSystem>(); }

    // Returns null when the graphic has no entry. The result points into the kept lists, so use it
    // before another frame can remake them. Within one canvas, comparing two results tells which
    // is drawn first.
    static const engine::UiDrawItem* ItemOf(const engine::Graphic* graphic) {
        for (const engine::UiCanvasDraw& list : CurrentUi().DrawLists()) {
            for (const engine::UiDrawItem& item : list.items) {
                // The handle must test true as well, so a matching address alone is not enough.
                if (item.source.RawPointer() == graphic && item.source) return &item;
            }
        }
        return nullptr;
    }
    static const engine::Image* ImageOf(const engine::RectTransform* rect) {
        return rect->GetGameObject().GetComponent<engine::Image>();
    }

    Scene Build() {
        Scene s;
        s.canvas = &MakeCanvas();
        engine::RectTransform& label = Box("Label", *s.canvas, 0, 0, 200, 30);
        // Pivot and anchor both at the top left make the label hang from the top: its lower edge
        // is at the screen height - 10 - 30, so 660 on a screen 700 high.
        label.SetPivot({0, 1});
        label.Place({0, 1}, {10, -10}, {200, 30});
        s.label = &label.GetGameObject().AddComponent<engine::Text>("A", 12.0f);

        s.panel = &Panel("Panel", *s.canvas, 100, 100, 300, 200);
        s.fade = &s.panel->GetGameObject().AddComponent<engine::CanvasGroup>();
        engine::RectTransform& fill = Box("Fill", *s.panel, 0, 0, 0, 0);
        // Keeps a margin of 10 on each side: the panel of 300 by 200 at (100, 100) gives a fill of
        // 280 by 180 at (110, 110).
        fill.Stretch({10, 10}, {10, 10});
        s.fill = &fill.GetGameObject().AddComponent<engine::Image>();
        s.badge = Panel("Badge", *s.panel, 5, 5, 20, 20).GetGameObject().GetComponent<engine::Image>();

        s.list = &Box("List", *s.canvas, 0, 0, 100, 10);
        // With the pivot at the top, a change of height moves the lower edge and leaves the top at
        // the screen's edge.
        s.list->SetPivot({0, 1});
        s.list->Place({0, 1}, {500, 0}, {100, 10});
        auto& column = s.list->GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
        column.SetSpacing(5);
        // Rows made 10 wide take the list's width of 100, which the expected bounds below rely on.
        column.SetControlChildCrossSize(true);
        // Only the height is fitted: 30 + 5 + 50 + 5 + 20 = 110 replaces the 10 given above, and
        // the list ends at 600 - 110 = 490.
        s.list->GetGameObject().AddComponent<engine::ContentSizeFitter>(
            engine::ContentSizeFitter::Fit::Unconstrained, engine::ContentSizeFitter::Fit::PreferredSize);
        for (float height : {30.0f, 50.0f, 20.0f}) {
            s.rows.push_back(&Panel("Row", *s.list, 0, 0, 10, 10));
            s.rows.back()->GetGameObject().AddComponent<engine::LayoutElement>().SetPreferredHeight(height);
        }
        return s;
    }

    // Frames enough for a change to be laid out, drawn and settled.
    void Settle() { runtime.Advance(3, kFrame); }
};

TEST_F(KeptLayoutAndListsTest, AStillFrameLaysOutNothingAndMakesNoEntry) {
    Build();
    Settle();
    const engine::UiSystem::Work before = Ui().WorkDone();
    // Guards the comparisons below: counters that never moved would make them pass without proving
    // anything.
    EXPECT_GT(before.layoutNodes, 0u) << "the first frames laid the canvas out";
    EXPECT_GT(before.drawItems, 0u);
    runtime.Advance(10, kFrame);
    const engine::UiSystem::Work after = Ui().WorkDone();
    EXPECT_EQ(after.layoutPasses, before.layoutPasses);
    EXPECT_EQ(after.layoutNodes, before.layoutNodes);
    EXPECT_EQ(after.drawItems, before.drawItems);
    EXPECT_EQ(after.drawLists, before.drawLists);
    // Equal counters would also fit a list that had gone stale, so the contents are compared too.
    EXPECT_TRUE(ListsAsMadeAfresh(Ui()));
    // Routing a pointer brings layout up to date too, and finds nothing to do.
    Ui().PointerMove(engine::UiSystem::MousePointerId, {150, 150});
    runtime.Advance(2, kFrame);
    EXPECT_EQ(Ui().WorkDone().layoutNodes, before.layoutNodes);
}

// One change to a settled scene, with the work one frame may spend on it. The counts are exact, so
// remaking too much fails just like remaking too little.
struct ChangeCase {
    const char* why;
    std::function<void(KeptLayoutAndListsTest&, Scene&)> change;
    // What the change shows, read after one frame.
    std::function<void(KeptLayoutAndListsTest&, Scene&)> check;
    bool laysOut;  // a layout pass ran for it
    // Entries made again, or -1 when the canvas's list is made from scratch.
    int entriesMade;
};

TEST_F(KeptLayoutAndListsTest, AChangeAfterStillFramesIsLaidOutAndDrawnAsAfresh) {
    using T = KeptLayoutAndListsTest;
    // The scene draws seven entries: label, panel, fill, badge and three rows. A change to the
    // panel remakes three (panel, fill, badge), one to the first row's height remakes the three
    // rows, and a new screen height remakes all seven. In the turned case the fill spans 10..290
    // by 10..190 from the panel's corner at (100, 100); a quarter turn maps x to 100 - y and y to
    // 100 + x, which gives -90..90 by 110..390.
    const ChangeCase cases[] = {
        {"a text changed: only its entry is made again",
         [](T&, Scene& s) { s.label->SetText("B"); },
         [](T&, Scene& s) { EXPECT_EQ(T::ItemOf(s.label)->text, "B"); }, false, 1},
        {"a text set to what it was is no change at all",
         [](T&, Scene& s) { s.label->SetText("A"); },
         [](T&, Scene& s) { EXPECT_EQ(T::ItemOf(s.label)->text, "A"); }, false, 0},
        {"a parent resized moves the child stretched over it",
         [](T&, Scene& s) { s.panel->SetSizeDelta({400, 200}); },
         [](T&, Scene& s) { ExpectRect(T::ItemOf(s.fill)->bounds, {110, 110, 380, 180}); }, true, 3},
        {"a turn through the Transform (as a tween turns it) turns what is below",
         [](T&, Scene& s) { s.panel->SetRotation(90); },
         [](T&, Scene& s) { ExpectRect(T::ItemOf(s.fill)->bounds, {-90, 110, 180, 280}); }, false, 3},
        {"a canvas group's alpha fades everything below it",
         [](T&, Scene& s) { s.fade->SetAlpha(0.25f); },
         [](T&, Scene& s) { EXPECT_FLOAT_EQ(T::ItemOf(s.badge)->color.a, 0.25f); }, false, 3},
        {"a row's preferred height grows the fitted list and moves the rows after it",
         [](T&, Scene& s) { s.rows[0]->GetGameObject().GetComponent<engine::LayoutElement>()->SetPreferredHeight(60); },
         [](T&, Scene& s) { ExpectRect(T::ItemOf(T::ImageOf(s.rows[2]))->bounds, {500, 460, 100, 20}); }, true, 3},
        {"the screen resized moves what hangs from its top",
         [](T&, Scene&) { engine::Runtime::Current().App().screenHeight = 700; },
         [](T&, Scene& s) { ExpectRect(T::ItemOf(s.label)->bounds, {10, 660, 200, 30}); }, true, 7},
        {"a row hidden closes the column's gap and shrinks the fitted list",
         [](T&, Scene& s) { s.rows[1]->GetGameObject().SetActive(false); },
         [](T&, Scene& s) {
             // A hidden row has no entry at all, rather than an empty one.
             EXPECT_EQ(T::ItemOf(T::ImageOf(s.rows[1])), nullptr);
             // The list shrinks to 30 + 5 + 20 = 55, so the last row now starts at 600 - 55 = 545.
             ExpectRect(T::ItemOf(T::ImageOf(s.rows[2]))->bounds, {500, 545, 100, 20});
             // The cases that add to the column follow the same sum: a row 15 high makes 110 + 5 +
             // 15 = 130 and a lower edge at 470, and the badge, 20 high, makes 135 and 465.
             ExpectRect(s.list->ScreenRect(), {500, 545, 100, 55});
         }, true, -1},
        {"siblings reordered draw in their new order",
         [](T&, Scene& s) { s.badge->GetTransform().SetSiblingIndex(0); },
         [](T&, Scene& s) { EXPECT_LT(T::ItemOf(s.badge), T::ItemOf(s.fill)); }, true, -1},
        {"an image switched off is no longer drawn",
         [](T&, Scene& s) { s.badge->SetEnabled(false); },
         [](T&, Scene& s) { EXPECT_EQ(T::ItemOf(s.badge), nullptr); }, false, -1},
        {"an image destroyed is gone from the frame that destroyed it",
         [](T&, Scene& s) { engine::Destroy(*s.badge); },
         [](T&, Scene& s) { EXPECT_EQ(T::ItemOf(s.badge), nullptr); }, true, -1},
        {"a row added to the column takes its place at the end",
         [](T& t, Scene& s) { t.Panel("Extra", *s.list, 0, 0, 10, 15); },
         [](T&, Scene& s) { ExpectRect(s.list->ScreenRect(), {500, 470, 100, 130}); }, true, -1},
        {"an element moved to another parent is drawn where its new parent puts it",
         [](T&, Scene& s) { s.badge->GetTransform().SetParent(&s.list->GetTransform(), false); },
         [](T&, Scene& s) { ExpectRect(T::ItemOf(s.badge)->bounds, {500, 465, 100, 20}); }, true, -1},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.why);
        // A runtime for each case keeps one change from reaching the next. It must exist before
        // Build, which makes its objects in the current runtime.
        engine::Runtime caseRuntime;
        // The expected positions are counted down from this screen's height of 600.
        UseTestScreen(caseRuntime);
        // The fixture's helpers make objects in the current runtime, the case's.
        Scene scene = Build();
        // The same three frames as Settle, which would step the fixture's own runtime instead of
        // this one.
        caseRuntime.Advance(3, kFrame);
        engine::UiSystem& ui = caseRuntime.Module<engine::UiSystem>();
        const engine::UiSystem::Work before = ui.WorkDone();
        c.change(*this, scene);
        caseRuntime.Frame(kFrame);
        // Read before the checks, so nothing they set going can enter the counts.
        const engine::UiSystem::Work after = ui.WorkDone();
        c.check(*this, scene);
        EXPECT_TRUE(ListsAsMadeAfresh(ui));
        // Comes after the list comparison because it lays out the live scene again.
        EXPECT_TRUE(LayoutSettled(caseRuntime));
        EXPECT_EQ(after.layoutPasses > before.layoutPasses, c.laysOut);
        // A negative entriesMade demands that a list was made from scratch; any other value
        // demands that none was.
        EXPECT_EQ(after.drawLists > before.drawLists, c.entriesMade < 0);
        if (c.entriesMade >= 0) {
            EXPECT_EQ(after.drawItems - before.drawItems, static_cast<std::uint64_t>(c.entriesMade));
        }
        // Once laid out again and settled, still frames are still again.
        caseRuntime.Advance(2, kFrame);
        // Taken two frames later, so what the change and the checks above left to do is finished
        // before stillness is measured.
        const engine::UiSystem::Work settled = ui.WorkDone();
        caseRuntime.Advance(3, kFrame);
        EXPECT_EQ(ui.WorkDone().layoutNodes, settled.layoutNodes);
        EXPECT_EQ(ui.WorkDone().drawItems, settled.drawItems);
    }
}

// A tween sets an element's position and an animator its Transform's scale,
// frame after frame, with nothing else telling the interface.
TEST_F(KeptLayoutAndListsTest, ElementsMovedByATweenAndAnAnimatorAreDrawnWhereTheyAreEachFrame) {
    Scene s = Build();
    // Half a second is 30 frames. Settle uses 3 and the loop below 12, so the panel is still
    // moving at the last check.
    runtime.Module<engine::Tweens>().Start(engine::Vector2{100, 100}, engine::Vector2{200, 150}, 0.5f,
                                           [&s](engine::Vector2 p) { s.panel->SetAnchoredPosition(p); });
    auto clip = std::make_shared<engine::AnimationClip>("Pulse", 0.5f, true);
    // The scale rises from 1 to 2 over the same half second, so the label too keeps widening
    // throughout the loop.
    clip->SetCurve("", engine::TransformChannel::ScaleX, engine::AnimationCurve::Linear(0.0f, 1.0f, 0.5f, 2.0f));
    auto controller = std::make_shared<engine::AnimatorController>("Label");
    controller->AddState("Pulse", clip);
    s.label->GetGameObject().AddComponent<engine::Animator>(controller);
    Settle();
    // Copied rather than kept as a pointer, because the entry may be remade in the next frame.
    engine::Rect lastFill = ItemOf(s.fill)->bounds;
    float lastLabelWidth = ItemOf(s.label)->bounds.width;
    for (int frame = 0; frame < 12; ++frame) {
        runtime.Frame(kFrame);
        SCOPED_TRACE(frame);
        // An assertion that stops the test: after one wrong frame the later ones would only repeat
        // the failure.
        ASSERT_TRUE(ListsAsMadeAfresh(Ui()));
        const engine::Rect fill = ItemOf(s.fill)->bounds;
        // The strict comparison catches an entry left over from the frame before. The panel should
        // move about 100 / 30 = 3.3 to the right each frame.
        EXPECT_GT(fill.x, lastFill.x) << "the tween moves the panel, and the fill with it";
        // The label is 200 wide at scale 1, so each frame should add about 200 / 30 = 6.7.
        EXPECT_GT(ItemOf(s.label)->bounds.width, lastLabelWidth) << "the animator widens the label";
        lastFill = fill;
        lastLabelWidth = ItemOf(s.label)->bounds.width;
    }
}

}  // namespace
}  // namespace kestrel_test
