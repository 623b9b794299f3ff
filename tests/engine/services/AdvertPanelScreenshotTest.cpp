// The local network's advert panels in a real window: a full-screen advert
// covers the game's interface with its close button at the top right, a
// banner is a strip at the top edge, and the consent form covers everything.
#include <cstdlib>

#include "engine/services/AdvertPanel.h"
#include "engine/services/LocalConsentService.h"
#include "engine/window/FrameCapture.h"
#include "tests/engine/window/WindowTestKit.h"

namespace kestrel_test {
namespace {

class AdvertPanelScreenshotTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (!window) return;
        MakeCamera({0.0f, 1.0f, -5.0f}, {0.0f, 0.0f, 0.0f});
        // The game's own interface: a bright green canvas over the whole screen.
        engine::Canvas& canvas = MakeCanvas();
        Box("Game", canvas, 0.0f, 0.0f, 320.0f, 240.0f).AddComponent<engine::Image>().SetColor({0.0f, 1.0f, 0.0f, 1.0f});
    }

    // Writes the frame where KESTREL_SHOT_DIR asks, for looking at by eye.
    static void Keep(const engine::FrameCapture& frame, const char* name) {
        if (const char* folder = std::getenv("KESTREL_SHOT_DIR")) engine::WritePng(frame, std::string(folder) + "/" + name);
    }

    static bool Green(engine::Color c) { return c.g > 0.8f && c.r < 0.2f; }
};

TEST_F(AdvertPanelScreenshotTest, AFullScreenAdvertCoversTheGameWithItsCloseButtonAtTheTopRight) {
    const engine::FrameCapture before = DrawFrame();
    ASSERT_TRUE(Green(before.At(160, 120)));
    engine::AdvertPanel::Create({"REWARDED ADVERT", "KESTREL - play the next level now", 5.0f, true});
    runtime.Frame(FrameTime);
    const engine::FrameCapture& frame = DrawFrame();
    Keep(frame, "advert-panel.png");
    EXPECT_FALSE(Green(frame.At(20, 120))) << "the backdrop covers the game";
    EXPECT_FALSE(Green(frame.At(300, 20)));
    // The close button: red, near the top right corner (rows count from the bottom), beside its X.
    const engine::Color close = frame.At(292, 212);
    EXPECT_GT(close.r, 0.5f) << Describe(close);
    EXPECT_LT(close.g, 0.3f) << Describe(close);
}

TEST_F(AdvertPanelScreenshotTest, ABannerIsAStripAtTheTopThatLeavesTheRestOfTheScreen) {
    engine::AdvertBanner& banner = engine::AdvertBanner::Create("AdvertBanner", "ADVERT - KESTREL", engine::BannerPosition::Top);
    runtime.Frame(FrameTime);
    const engine::FrameCapture& frame = DrawFrame();
    Keep(frame, "advert-banner.png");
    EXPECT_FALSE(Green(frame.At(160, 235))) << "the strip at the top edge";
    EXPECT_TRUE(Green(frame.At(160, 120))) << "the rest is the game";
    banner.SetVisible(false);
    EXPECT_TRUE(Green(DrawFrame().At(160, 235)));
}

TEST_F(AdvertPanelScreenshotTest, TheConsentFormCoversTheScreenWithItsTwoButtons) {
    auto consent = std::make_shared<engine::LocalConsentService>(runtime, engine::LocalConsentSettings{});
    ASSERT_TRUE(consent->ShowForm([](std::optional<engine::ConsentError>) {}));
    runtime.Frame(FrameTime);
    const engine::FrameCapture& frame = DrawFrame();
    Keep(frame, "consent-form.png");
    EXPECT_FALSE(Green(frame.At(160, 200)));
    // ACCEPT (green-ish) left of centre, DECLINE (grey) right of it, both low on the screen.
    const engine::Color accept = frame.At(static_cast<int>(0.37f * 320), static_cast<int>(0.28f * 240));
    const engine::Color decline = frame.At(static_cast<int>(0.63f * 320), static_cast<int>(0.28f * 240));
    EXPECT_GT(accept.g, accept.r) << Describe(accept);
    EXPECT_NEAR(decline.r, decline.g, 0.1f) << Describe(decline);
}

}  // namespace
}  // namespace kestrel_test
