/*
 * Runs the sandbox's player through jumps and a drop, and compares the landing speeds with the
 * health that is left. A SandboxRun sets up the scene, and a test then starts a jump or opens the
 * trapdoor, advances time and reads landings and health. The minimum fall speed in the rig's
 * settings decides the outcome: a landing below it costs nothing, one above it hurts.
 */
#include <gtest/gtest.h>

#include "content/props/Trapdoor.h"
#include "content/scenes/SandboxScene.h"
#include "tests/content/SandboxTestKit.h"

namespace Kestrel::Content {
namespace {

// One place and frame rate to jump at; why labels the failures of that case.
struct JumpCase {
    const char* why;
    engine::Vector3 spot;
    float frameTime;
};

TEST(FallDamageTest, APlainJumpCostsNoHealth) {
    const JumpCase cases[] = {
        {"on concrete", SandboxLayout::ConcreteSpot, 1.0f / 60.0f},
        {"on wood", SandboxLayout::WoodSpot, 1.0f / 60.0f},
        {"on the trapdoor, up on the ledge", SandboxLayout::TrapdoorSpot, 1.0f / 60.0f},
        // Coarse frames touch down up to a frame of gravity faster.
        {"at 30 frames a second", SandboxLayout::ConcreteSpot, 1.0f / 30.0f},
    };
    for (const JumpCase& c : cases) {
        SCOPED_TRACE(c.why);
        SandboxRun sandbox(At(c.spot), c.frameTime);
        const float startY = sandbox.Feet().y;
        // 1.5 s covers the way up and down, and exactly one landing may be recorded in it.
        ASSERT_TRUE(sandbox.player->Jump.TryStart());
        sandbox.Advance(1.5f);
        ASSERT_EQ(sandbox.landings.size(), 1u);
        // Guards the health check below: without a real fall, full health would prove nothing.
        EXPECT_GT(sandbox.landings[0], 6.0f) << "a full jump came down";
        EXPECT_EQ(sandbox.Health(), 100.0f);
        EXPECT_NEAR(sandbox.Feet().y, startY, 0.05f);
    }
}

// Why the rig raises the minimum: the vitals' own tuning hurts on every jump.
TEST(FallDamageTest, WithTheVitalsDefaultMinimumTheSameJumpWouldHurt) {
    SandboxOptions options = At(SandboxLayout::ConcreteSpot);
    // The plain jump lands at more than 6, so a minimum of 4 lets it do damage: 100 - 38 leaves
    // the 62 expected below.
    options.Rig.FallDamage.MinFallSpeed = 4.0f;
    SandboxRun sandbox(options);
    ASSERT_TRUE(sandbox.player->Jump.TryStart());
    sandbox.Advance(1.5f);
    ASSERT_EQ(sandbox.landings.size(), 1u);
    EXPECT_NEAR(sandbox.Health(), 62.0f, 3.0f) << "about 38 health a jump";
}

TEST(FallDamageTest, DroppingThroughTheTrapdoorOffTheLedgeHurtsAndEndsOnTheGround) {
    // With default options the player starts on the ledge, standing on the trapdoor.
    SandboxRun sandbox;
    auto* trapdoor = sandbox.runtime.FindObjectOfType<Trapdoor>();
    ASSERT_NE(trapdoor, nullptr);
    // Checked before the trapdoor opens, so that health lost later can only come from the drop.
    sandbox.Advance(0.5f);
    EXPECT_EQ(sandbox.Health(), 100.0f) << "standing still on the ledge is safe";

    trapdoor->Open();
    sandbox.Advance(1.5f);
    ASSERT_EQ(sandbox.landings.size(), 1u);
    // The bound is read from fresh default settings, the ones this run was built with, so it
    // follows any retuning.
    EXPECT_GT(sandbox.landings[0], PlayerRigSettings{}.FallDamage.MinFallSpeed) << "a landing that hurts";
    EXPECT_LT(sandbox.Health(), 100.0f);
    EXPECT_GT(sandbox.Health(), 0.0f) << "a 3 m fall hurts but does not kill";
    EXPECT_TRUE(sandbox.player->IsGrounded.Get());
    EXPECT_NEAR(sandbox.Feet().y, 0.0f, 0.1f) << "down on the concrete";
}

}  // namespace
}  // namespace Kestrel::Content
