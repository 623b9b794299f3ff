/*
 * Builds two canvases, steps one frame and reads back the draw lists, to see that order, fading,
 * clipping and scaling have been worked into the entries. Pointer hits and overlays are then
 * checked on the same scene.
 */
#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestKit.h"

namespace kestrel_test {
namespace {

TEST_F(UiTest, DrawListsHoldCanvasesInOrderWithGroupAlphaAndMasksApplied) {
    engine::Canvas& hud = MakeCanvas("Hud", 0);
    engine::Canvas& pause = MakeCanvas("Pause", 10);
    engine::RectTransform& panel = Panel("Panel", hud, 0, 0, 100, 100);
    panel.GetGameObject().AddComponent<engine::RectMask>();
    auto& fade = panel.GetGameObject().AddComponent<engine::CanvasGroup>();
    fade.SetAlpha(0.5f);
    // Reaches from x 50 to 250, while the masked panel ends at 100.
    engine::RectTransform& bar = Panel("Bar", panel, 50, 10, 200, 20);
    bar.GetGameObject().GetComponent<engine::Image>()->SetColor({1, 0, 0, 0.8f});
    engine::RectTransform& label = Box("Label", pause, 10, 10, 100, 20);
    label.GetGameObject().AddComponent<engine::Text>("PAUSED", 12.0f);
    pause.SetScaleFactor(2.0f);
    const int overlay = Ui().AddOverlay(engine::Texture::Solid("Scope", 4, 4, engine::Color::Black()), {0, 0, 800, 600});

    runtime.Frame(1.0f / 60.0f);
    const auto& lists = Ui().DrawLists();
    // The overlay adds no list; it is kept apart from the canvases.
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0].canvas.Get(), &hud);
    ASSERT_EQ(lists[0].items.size(), 2u);
    // Entry 0 is the panel's own image, as a parent is drawn before its children.
    const engine::UiDrawItem& barItem = lists[0].items[1];
    EXPECT_FLOAT_EQ(barItem.color.a, 0.4f);  // 0.8 of a half-faded panel
    ASSERT_TRUE(barItem.clip.has_value());
    // The clip is the panel's full width, not the 50 that remain visible of the bar.
    EXPECT_FLOAT_EQ(barItem.clip->width, 100);  // the panel's mask cuts the 200 wide bar
    // A mask cuts what lies below it, not the image on its own object.
    EXPECT_FALSE(lists[0].items[0].clip.has_value());
    // Pointers are clipped like drawing: the bar's part outside the panel takes none.
    EXPECT_EQ(Ui().Raycast({200, 15}), nullptr);
    // This point lies in both the panel and the bar; the bar is drawn later and takes it.
    EXPECT_EQ(Ui().Raycast({60, 15})->Name(), "Bar");

    const engine::UiDrawItem& text = lists[1].items[0];
    EXPECT_EQ(text.kind, engine::UiDrawItem::Kind::Text);
    EXPECT_EQ(text.text, "PAUSED");
    EXPECT_FLOAT_EQ(text.fontSize, 24);  // canvas units to pixels
    // The label's x of 10 times the scale factor of 2.
    EXPECT_FLOAT_EQ(text.bounds.x, 20);

    ASSERT_EQ(Ui().Overlays().size(), 1u);
    EXPECT_TRUE(Ui().RemoveOverlay(overlay));
    EXPECT_TRUE(Ui().Overlays().empty());
}

}  // namespace
}  // namespace kestrel_test
