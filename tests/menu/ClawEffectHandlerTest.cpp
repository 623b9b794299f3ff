/*
 * Plays a claw overlay that fills in, fades out and switches itself off, and checks its fill and
 * alpha at chosen times. Switching the overlay on is what starts a strike; switching it off, by
 * itself or from outside, must leave it empty and opaque for the next.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "menu/ClawEffectHandler.h"

namespace Kestrel {
namespace {

class ClawEffectTest : public ::testing::Test {
protected:
    ClawEffectTest() {
        overlay = &engine::GameObject::Create("Claw");
        // The overlay is off while it is assembled, so no strike plays before the image is
        // assigned and a test switches it on.
        overlay->SetActive(false);
        image = &overlay->AddComponent<engine::Image>();
        image->SetFillAmount(0.0f);
        handler = &overlay->AddComponent<ClawEffectHandler>();
        handler->ClawImage = engine::Handle<engine::Image>(image);
    }

    float Alpha() const { return image->GetColor().a; }

    engine::Runtime runtime;
    engine::GameObject* overlay = nullptr;
    engine::Image* image = nullptr;
    ClawEffectHandler* handler = nullptr;
};

TEST_F(ClawEffectTest, FillsFadesAndSwitchesItselfOffReadyForTheNextStrike) {
    overlay->SetActive(true);
    // The fill lasts 0.1 s. Halfway through, a quadratic ease-out gives 1 - 0.5 * 0.5 = 0.75,
    // between the two bounds.
    runtime.AdvanceSeconds(0.05f);
    EXPECT_GT(image->FillAmount(), 0.5f) << "quadratic ease-out is past half at half time";
    EXPECT_LT(image->FillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);

    // At 0.45 s in all the fill is long complete and the fade is under way but unfinished.
    runtime.AdvanceSeconds(0.1f + 0.3f);
    EXPECT_TRUE(overlay->ActiveSelf());
    EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f);
    EXPECT_LT(Alpha(), 0.5f) << "fading, eased out";
    EXPECT_GT(Alpha(), 0.0f);

    runtime.AdvanceSeconds(0.5f);
    EXPECT_FALSE(overlay->ActiveSelf());
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);

    overlay->SetActive(true);
    runtime.AdvanceSeconds(0.05f);
    EXPECT_GT(image->FillAmount(), 0.5f) << "the next strike plays again from empty";
    EXPECT_TRUE(overlay->ActiveSelf());
}

TEST_F(ClawEffectTest, SwitchedOffMidStrikeItStartsTheNextOneFresh) {
    overlay->SetActive(true);
    runtime.AdvanceSeconds(0.4f);
    ASSERT_LT(Alpha(), 1.0f);
    // No frame runs between this call and the checks, so the reset has to happen as part of
    // switching off.
    overlay->SetActive(false);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);

    overlay->SetActive(true);
    runtime.AdvanceSeconds(0.05f);
    EXPECT_LT(image->FillAmount(), 1.0f) << "filling again, not left over from the last strike";
    EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "the old fade no longer runs";
}

// Enabling the handler again must leave it disabled without a second message, so the count covers
// both attempts.
TEST(ClawEffectHandlerTest, WithoutAnImageItLogsOnceAndDisablesItself) {
    engine::LogCapture log;
    engine::Runtime runtime;
    engine::GameObject& overlay = engine::GameObject::Create("Claw");
    auto& handler = overlay.AddComponent<ClawEffectHandler>();
    runtime.Frame(1.0f / 60.0f);
    EXPECT_FALSE(handler.IsEnabled());
    handler.SetEnabled(true);
    EXPECT_FALSE(handler.IsEnabled());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no image"), 1);
}

}  // namespace
}  // namespace Kestrel
