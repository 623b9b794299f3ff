/*
 * Runs the splash sequence inside an engine runtime on simulated time and checks what it leaves in
 * the preferences, on the two panels and in the active scene. Loading scene 0 calls Build, which
 * creates the objects and hands them to the Splasher through handles. Each test then starts the
 * sequence with Open, and the timing tests step along it with RunTo, whose times count from that
 * start. Preferences and withLogo have to be set before Open, because the scene is built and the
 * sequence started there.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "progress/PreferenceKeys.h"
#include "progress/Splasher.h"

namespace Kestrel {
namespace {

using engine::PlayerPrefs;

// A splash scene (index 0) with both panels and a menu (index 1) to go to.
class SplasherTest : public ::testing::Test {
protected:
    // Registering only hands over the builder. Build runs when Open loads scene 0, which is why a
    // test can still change withLogo after the fixture is constructed.
    SplasherTest() {
        runtime.Scenes().Register({0, "splash", [this] { Build(); }});
        runtime.Scenes().Register({1, "menu", [] {}});
    }

    void Build() {
        engine::GameObject& company = engine::GameObject::Create("Company");
        engine::GameObject& account = engine::GameObject::Create("Account");
        engine::GameObject& logo = engine::GameObject::Create("Logo", &account.GetTransform());
        engine::Image& image = logo.AddComponent<engine::Image>();
        // The fill starts at zero and the account panel inactive, so a later full image or active
        // panel can only come from the sequence.
        image.SetFillAmount(0.0f);
        account.SetActive(false);

        splasher = &engine::GameObject::Create("Splash").AddComponent<Splasher>();
        splasher->companyLogoPanel = engine::Handle<engine::GameObject>(&company);
        splasher->accountlogoPanel = engine::Handle<engine::GameObject>(&account);
        // Without the logo the Splasher's handle stays unset, though the image itself still exists
        // in the scene.
        if (withLogo) splasher->accountLogo = engine::Handle<engine::Image>(&image);
        this->company = &company;
        this->account = &account;
        this->image = &image;
    }

    // Loads the splash scene and starts the sequence the way the scene does.
    void Open() {
        runtime.Scenes().LoadSceneImmediately(0);
        runtime.Frame(1.0f / 60.0f);
        splasher->PlayLogoAnim();
    }

    // Runs to `seconds` after the sequence started.
    void RunTo(float seconds) {
        // Advances only by the difference from the last stop: RunTo(3.9f) followed by RunTo(4.05f)
        // runs 0.15 s. Times within a test must therefore rise.
        runtime.AdvanceSeconds(seconds - elapsed);
        elapsed = seconds;
    }

    engine::Runtime runtime;
    bool withLogo = true;
    Splasher* splasher = nullptr;
    engine::GameObject* company = nullptr;
    engine::GameObject* account = nullptr;
    engine::Image* image = nullptr;
    float elapsed = 0.0f;
};

TEST_F(SplasherTest, CountsTheLaunchAndClearsThePerLaunchEntries) {
    PlayerPrefs::SetInt(PreferenceKeys::LaunchCount, 4);
    PlayerPrefs::SetInt(PreferenceKeys::LevelStartedThisSession, 10);
    PlayerPrefs::SetInt(PreferenceKeys::RemoteConfigFetched, 10);
    Open();
    EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::LaunchCount), 5);
    EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::LevelStartedThisSession), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::RemoteConfigFetched), 0);
}

// The sequence in numbers: the company panel stays until 4 s, the fill runs from 4 s to 5 s, and
// the menu loads 3 s later, at 8 s. The checks sit a little before and after each change, leaving
// room for whole frames.
TEST_F(SplasherTest, ShowsTheCompanyLogoThenFillsTheAccountLogoThenLoadsTheMenu) {
    Open();
    RunTo(3.9f);
    EXPECT_TRUE(company->ActiveSelf());
    EXPECT_FALSE(account->ActiveSelf());

    RunTo(4.05f);
    EXPECT_FALSE(company->ActiveSelf());
    EXPECT_TRUE(account->ActiveSelf());

    RunTo(4.3f);
    // Comparing two readings, at 4.3 s and 4.55 s, cancels out the exact frame on which the fill
    // began.
    const float earlier = image->FillAmount();
    RunTo(4.55f);
    EXPECT_GT(earlier, 0.0f);
    EXPECT_NEAR(image->FillAmount() - earlier, 0.25f, 0.02f) << "linear, a quarter in a quarter second";

    RunTo(5.1f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f);

    RunTo(7.9f);
    EXPECT_EQ(runtime.Scenes().ActiveSceneIndex(), 0) << "the menu waits 3 s after the fill";
    RunTo(8.2f);
    EXPECT_EQ(runtime.Scenes().ActiveSceneIndex(), 1);
}

TEST_F(SplasherTest, WithoutTheAccountLogoTheMenuStillLoads) {
    withLogo = false;
    // Capturing starts before Open, so the warning is caught wherever in the sequence it is
    // written. With no fill to wait for, the menu comes at 4 + 3 = 7 s instead of 8 s.
    engine::LogCapture log;
    Open();
    RunTo(6.9f);
    EXPECT_EQ(runtime.Scenes().ActiveSceneIndex(), 0);
    RunTo(7.2f);
    EXPECT_EQ(runtime.Scenes().ActiveSceneIndex(), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "account logo"), 1);
}

}  // namespace
}  // namespace Kestrel
