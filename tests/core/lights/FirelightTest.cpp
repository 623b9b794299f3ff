/*
 * Runs a flickering light component inside a real engine runtime and checks how it drives the
 * engine light on the same object. The fixture builds both; a test then switches the fire with
 * Toggle, advances fixed 0.02 s frames and reads the light back. Toggle starts a ramp that later
 * frames carry on, so most checks follow a time advance.
 */
#include "core/lights/Firelight.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Light.h"

namespace Kestrel {
namespace {

constexpr float kStep = 0.02f;

class FirelightTest : public ::testing::Test {
protected:
    // Leaves the light at 5 and range 7 as a known scene value, and fills the fixture's pointer,
    // which is null until this has run.
    Firelight& Fire(Firelight::Settings settings = {}) {
        engine::GameObject& object = engine::GameObject::Create("Campfire");
        light = &object.AddComponent<engine::Light>();
        light->SetIntensity(5.0f);
        light->SetRange(7.0f);
        return object.AddComponent<Firelight>(settings);
    }

    engine::Runtime runtime;
    engine::Light* light = nullptr;
};

TEST_F(FirelightTest, TheSceneLightIsLeftAloneUntilToggled) {
    Fire();
    runtime.AdvanceSeconds(1.0f, kStep);
    EXPECT_FLOAT_EQ(light->Intensity(), 5.0f);
    EXPECT_FLOAT_EQ(light->Range(), 7.0f);
}

TEST_F(FirelightTest, SwitchingOnRampsUpThenFlickersAboveTheSetIntensity) {
    Firelight& fire = Fire();
    // Starts the ramp from dark; the fixture's 5 would already lie above the bounds checked below.
    light->SetIntensity(0.0f);
    light->SetRange(0.0f);
    runtime.Frame(kStep);

    fire.Toggle(true);
    EXPECT_TRUE(fire.IsToggling());
    // At 1 per 0.5 s, 0.2 s brings the intensity to about 0.4.
    runtime.AdvanceSeconds(0.2f, kStep);
    EXPECT_GT(light->Intensity(), 0.0f);
    EXPECT_LT(light->Intensity(), 1.0f);

    runtime.AdvanceSeconds(0.4f, kStep);
    EXPECT_FALSE(fire.IsToggling());
    // The range moves at the intensity's rate (1 per 0.5 s), so it is only
    // half way to its 2 when the toggle ends.
    EXPECT_NEAR(light->Range(), 1.0f, 0.05f);
    for (int i = 0; i < 20; ++i) {
        runtime.Frame(kStep);
        EXPECT_GE(light->Intensity(), 1.0f);
        EXPECT_LE(light->Intensity(), 2.0f);
    }
}

TEST_F(FirelightTest, SwitchingOffFadesToDarkAndStopsTheFlicker) {
    Firelight::Settings settings;
    settings.LightIntensity = 5.0f;
    Firelight& fire = Fire(settings);
    runtime.Frame(kStep);
    fire.Toggle(false);
    runtime.AdvanceSeconds(0.6f, kStep);
    // The ramp runs by frames until the toggle time is over, so it may stop a rounding short of 0.
    EXPECT_NEAR(light->Intensity(), 0.0f, 1e-4f);
    // Kept as reached instead of assuming 0, so the exact comparison shows that later frames no
    // longer touch the light.
    const float afterToggle = light->Intensity();
    runtime.AdvanceSeconds(0.2f, kStep);
    EXPECT_EQ(light->Intensity(), afterToggle);
}

TEST_F(FirelightTest, AToggleOfZeroDurationSwitchesAtOnce) {
    Firelight::Settings settings;
    settings.ToggleDuration = 0.0f;
    Firelight& fire = Fire(settings);
    fire.Toggle(false);
    // No frame runs in between, so the change has to happen inside Toggle itself.
    EXPECT_EQ(light->Intensity(), 0.0f);
    EXPECT_EQ(light->Range(), 0.0f);
    EXPECT_FALSE(fire.IsToggling());
}

}  // namespace
}  // namespace Kestrel
