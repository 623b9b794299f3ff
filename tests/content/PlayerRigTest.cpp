/*
 * Builds a fresh sandbox for a case and checks that the player rig in it is wired, obeys its input
 * and reports its state. The sandbox has already run for one second when a test gets it, so
 * Advance continues from there, and scripted times count from the clock's zero. Tests act on the
 * player through its activities and ChangeHealth, usually advance the run, then read the outcome
 * from the player, its transforms, the recorded landings or the run report.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/input/KeyBindings.h"
#include "content/player/PlayerControlsBinding.h"
#include "content/player/PlayerReport.h"
#include "content/player/PlayerRig.h"
#include "core/camera/FirstPersonCamera.h"
#include "core/entity/PlayerComponent.h"
#include "core/look/RootHeightHandler.h"
#include "engine/app/RunReport.h"
#include "engine/audio/AudioListener.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "tests/content/SandboxTestKit.h"

namespace Kestrel::Content {
namespace {

// Joins the captured lines of Warning level and above into one text, so a failed count shows what
// was logged and not just how often. A log with nothing that severe gives an empty string.
std::string Lines(const engine::LogCapture& log) {
    std::string text;
    for (const engine::LogLine& line : log.Lines()) {
        if (line.level >= engine::LogLevel::Warning)
            text += std::string(engine::ToString(line.level)) + ": " + line.text + "\n";
    }
    return text;
}

TEST(PlayerRigTest, TheSandboxBuildsAWiredRigAndRunsTwoSecondsWithoutAComplaint) {
    SandboxRun sandbox;
    // One second here, on top of the second the sandbox settles in, makes the two of the test's
    // name.
    sandbox.Advance(1.0f);
    EXPECT_EQ(sandbox.log.Count(engine::LogLevel::Error), 0) << Lines(sandbox.log);
    EXPECT_EQ(sandbox.log.Count(engine::LogLevel::Warning), 0) << Lines(sandbox.log);

    Player& player = *sandbox.player;
    engine::GameObject& root = *sandbox.playerRoot;
    const auto parts = root.GetComponentsInChildren<PlayerComponent>(true);
    EXPECT_GE(parts.size(), 6u) << "input, movement, footsteps, look, view height, death at least";
    for (const PlayerComponent* part : parts) EXPECT_EQ(part->Player(), &player) << part->Name();

    ASSERT_NE(player.Camera().Get(), nullptr);
    EXPECT_EQ(player.Camera()->ViewCamera(), engine::Camera::Main()) << "the rig's camera is the main one";
    EXPECT_EQ(engine::AudioListener::Active(), player.Camera()->GetComponent<engine::AudioListener>());
    EXPECT_NE(player.AudioSource().Get(), nullptr);
    EXPECT_NE(player.Inventory().Get(), nullptr);
    EXPECT_EQ(player.Hitboxes.size(), 1u) << "the head";
    EXPECT_EQ(root.GetComponent<PlayerControlsBinding>()->BoundCount(), 9);
    EXPECT_TRUE(player.IsGrounded.Get());
    EXPECT_NEAR(sandbox.Feet().y, SandboxLayout::LedgeHeight, 0.1f) << "standing on the trapdoor";
}

// Movement and vitals both set the start tryer of Run; the rig adds the
// movement first, so the vitals' rule (any stamina at all) is the one asked,
// not the movement's (15 or more).
TEST(PlayerRigTest, TheVitalsDecideWhetherARunMayStart) {
    SandboxRun sandbox;
    Player& player = *sandbox.player;
    // 10 tells the two rules apart: it is above zero, so the vitals allow the run, but under 15,
    // so the movement's rule would refuse it.
    player.Stamina.Set(10.0f);
    EXPECT_TRUE(player.Run.TryStart());
    // Ends the run just started, so the second TryStart asks anew, this time with no stamina.
    player.Run.ForceStop();
    player.Stamina.Set(0.0f);
    EXPECT_FALSE(player.Run.TryStart());
}

TEST(PlayerRigTest, TheOnScreenButtonsDriveThePlayer) {
    SandboxRun sandbox(At(SandboxLayout::WoodSpot));
    Player& player = *sandbox.player;
    int jumps = 0;
    player.Jump.AddStartListener(Callback<>::Keyed(&jumps, [&jumps] { ++jumps; }));

    // Times on the game clock: the run has settled for a second already.
    auto script = engine::ParseScriptedInput("1.2 click Jump\n2.5 click Crouch\n", "input.txt");
    ASSERT_TRUE(script.ok) << script.error;
    sandbox.runtime.Module<engine::InputSystem>().PlayScript(std::move(script.script));
    // The clock goes from 1.0 to 2.0: the click at 1.2 falls inside, with 0.8 seconds left to
    // land, and the one at 2.5 waits for the next Advance.
    sandbox.Advance(1.0f);
    EXPECT_EQ(jumps, 1);
    ASSERT_EQ(sandbox.landings.size(), 1u) << "up and down again";
    sandbox.Advance(1.0f);
    EXPECT_TRUE(player.Crouch.Active());
}

// Scripted keys go through the game's one binding table, as the window's do.
TEST(PlayerRigTest, TheGamesKeyBindingsDriveThePlayerFromAScript) {
    SandboxRun sandbox(At(SandboxLayout::WoodSpot));
    InstallKeyBindings(sandbox.runtime);
    Player& player = *sandbox.player;
    int jumps = 0;
    player.Jump.AddStartListener(Callback<>::Keyed(&jumps, [&jumps] { ++jumps; }));
    auto script = engine::ParseScriptedInput("1.2 key Space\n2.5 key C\n", "input.txt");
    ASSERT_TRUE(script.ok) << script.error;
    sandbox.runtime.Module<engine::InputSystem>().PlayScript(std::move(script.script));
    sandbox.Advance(1.0f);
    EXPECT_EQ(jumps, 1);
    // At 2.0 the key at 2.5 is still to come, so a crouch here would mean that Space had set it
    // off or the script ran early.
    EXPECT_FALSE(player.Crouch.Active());
    sandbox.Advance(1.0f);
    EXPECT_TRUE(player.Crouch.Active()) << "C crouches";
}

struct CrouchCase {
    const char* why;
    engine::Vector3 spot;
    bool canStandUp;
};

TEST(PlayerRigTest, TheLowCeilingKeepsACrouchedPlayerDown) {
    const CrouchCase cases[] = {
        {"open sky above", SandboxLayout::WoodSpot, true},
        {"the ceiling lies within the stand-up check, though a standing player fits under it",
         SandboxLayout::CeilingSpot, false},
    };
    for (const CrouchCase& c : cases) {
        SCOPED_TRACE(c.why);
        SandboxRun sandbox(At(c.spot));
        Player& player = *sandbox.player;
        auto* viewRoot = sandbox.playerRoot->GetTransform().Find(ViewRootName);
        ASSERT_NE(viewRoot, nullptr);
        const float standingEyes = viewRoot->LocalPosition().y;

        ASSERT_TRUE(player.Crouch.TryStart());
        sandbox.Advance(0.5f);
        // The eyes sink by the same 0.8 that the controller loses in height, from 1.8 to 1.0.
        EXPECT_NEAR(viewRoot->LocalPosition().y, standingEyes - 0.8f, 1e-4f) << "the eyes went down";
        // Under the ceiling the refusal must also hold: half a second later the crouch is still
        // active, the height still 1.0 and the eyes still low.
        EXPECT_EQ(player.Crouch.TryStop(), c.canStandUp);
        sandbox.Advance(0.5f);
        EXPECT_EQ(player.Crouch.Active(), !c.canStandUp);
        const float expectedHeight = c.canStandUp ? 1.8f : 1.0f;
        EXPECT_FLOAT_EQ(sandbox.playerRoot->GetComponent<engine::CharacterController>()->Height(), expectedHeight);
        EXPECT_NEAR(viewRoot->LocalPosition().y, c.canStandUp ? standingEyes : standingEyes - 0.8f, 1e-4f);
    }
}

TEST(PlayerRigTest, TheReportSectionReadsThePlayerWhenTheReportIsWritten) {
    SandboxRun sandbox(At(SandboxLayout::WoodSpot));
    engine::RunReport& report = sandbox.runtime.Module<engine::RunReport>();
    // Collects anew on each call and returns the section by value, so it outlives the collected
    // report. Asking a JSON object for a key it lacks gives null, which the last check accepts.
    auto section = [&report] { return report.Collect()[PlayerReportSection]; };
    // ordered_json compares objects with their key order, so the order of the fields is part of
    // this check.
    EXPECT_EQ(section(), nlohmann::ordered_json::parse(
                             R"({"health":100.0,"stamina":100.0,"grounded":true,"crouching":false,"dead":false})"));

    Player& player = *sandbox.player;
    ASSERT_TRUE(player.Crouch.TryStart());
    player.ChangeHealth.Try(HealthEventData(-10.0f));
    EXPECT_EQ(section()["crouching"], true);
    // The -10 asked for takes 9 off, from 100 to 91: the report gives the health that came out,
    // not the request.
    EXPECT_EQ(section()["health"], 91.0f);

    player.ChangeHealth.Try(HealthEventData(-500.0f));
    sandbox.Advance(0.1f);
    EXPECT_EQ(section()["health"], 0.0f);
    EXPECT_EQ(section()["dead"], true);

    // The player reference points into this object, so nothing after the Destroy may use it.
    engine::Destroy(*sandbox.playerRoot);
    sandbox.Advance(0.1f);
    EXPECT_TRUE(section().is_null()) << "a player that is gone reports nothing";
}

}  // namespace
}  // namespace Kestrel::Content
