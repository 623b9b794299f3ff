// The small shared helpers: easer, colour codes, deep child search, vector
// fix-ups and the delay of a delayed sound.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/messages/ColorFormatter.h"
#include "core/audio/DelayedSound.h"
#include "core/easing/Easer.h"
#include "core/utilities/TransformSearch.h"
#include "core/utilities/VectorUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "tests/core/lists/ScriptedRandom.h"

namespace Kestrel {
namespace {

TEST(EaserTest, AdvancesOverItsDurationAndStopsAtOne) {
    // Each call adds dt / duration to the progress: 0.5 / 2 = 0.25, then 1 / 2 more makes 0.75.
    // The third call would add 2.5 and is held at 1.
    Easer easer(EasingType::Linear, 2.0f);
    EXPECT_FLOAT_EQ(easer.Advance(0.5f), 0.25f);
    EXPECT_FLOAT_EQ(easer.Advance(1.0f), 0.75f);
    EXPECT_FLOAT_EQ(easer.Advance(5.0f), 1.0f);
    EXPECT_EQ(easer.Type(), EasingType::Linear);

    // After the reset the duration still counts: one second of two gives 0.5 again.
    easer.Reset();
    EXPECT_EQ(easer.Value(), 0.0f);
    EXPECT_FLOAT_EQ(easer.Advance(1.0f), 0.5f);
}

TEST(EaserTest, ADurationOfZeroCompletesAtOnce) {
    // A frame time of 0 is the case where 1 / duration x dt turns into NaN.
    struct Row {
        float duration;
        float dt;
    };
    // The negative duration belongs here too: 0.1 / -1 would move the progress backwards, so it
    // has to complete at once like the zero.
    const Row rows[] = {{0.0f, 0.0f}, {0.0f, 0.1f}, {-1.0f, 0.1f}};
    for (const Row& row : rows) {
        Easer easer(EasingOptions{EasingType::QuadraticEaseIn, row.duration});
        // The quadratic ease of 1 is 1, so the eased value and the raw progress must agree at the
        // end.
        EXPECT_EQ(easer.Advance(row.dt), 1.0f) << row.duration << " " << row.dt;
        EXPECT_EQ(easer.Progress(), 1.0f);
    }
}

TEST(ColorFormatterTest, WritesTheRgbBytesAsHex) {
    // Channels are scaled by 255: 0.92156863 gives 235, which is EB, and 0.015686275 gives 4,
    // padded to 04. The alpha of 0.2 leaves no trace in the code.
    EXPECT_EQ(ColorFormatter::ToColorCode(engine::Color(1.0f, 0.92156863f, 0.015686275f, 0.2f)), "#FFEB04");
    EXPECT_EQ(ColorFormatter::ToColorCode(engine::Color(0.0f, 0.0f, 0.0f)), "#000000");
    // Out-of-range channels are kept within a byte.
    EXPECT_EQ(ColorFormatter::ToColorCode(engine::Color(2.0f, -1.0f, 0.5f)), "#FF0080");
}

TEST(TransformSearchTest, PrefersADirectChildThenSearchesDepthFirst) {
    engine::Runtime runtime;
    engine::GameObject& root = engine::GameObject::Create("Root");
    engine::GameObject& arm = engine::GameObject::Create("Arm", &root.GetTransform());
    engine::GameObject& deepMuzzle = engine::GameObject::Create("Muzzle", &arm.GetTransform());
    engine::GameObject& leg = engine::GameObject::Create("Leg", &root.GetTransform());
    engine::GameObject& foot = engine::GameObject::Create("Foot", &leg.GetTransform());
    engine::GameObject& laterFoot = engine::GameObject::Create("Foot", &root.GetTransform());
    // Switched off on purpose: the search must find inactive objects as well.
    laterFoot.SetActive(false);

    // The direct child wins over the deeper one met first.
    EXPECT_EQ(TransformSearch::FindDirectChildrenFirst(root.GetTransform(), "Foot"), &laterFoot.GetTransform());
    // No direct child has this name, so the search goes on below the arm.
    EXPECT_EQ(TransformSearch::FindDirectChildrenFirst(root.GetTransform(), "Muzzle"), &deepMuzzle.GetTransform());
    EXPECT_EQ(TransformSearch::FindDirectChildrenFirst(leg.GetTransform(), "Foot"), &foot.GetTransform());
    // The starting transform is not a candidate itself, even when its name matches.
    EXPECT_EQ(TransformSearch::FindDirectChildrenFirst(root.GetTransform(), "Root"), nullptr);
    EXPECT_EQ(TransformSearch::FindDirectChildrenFirst(root.GetTransform(), "Tail"), nullptr);
}

TEST(VectorUtilsTest, ZeroNaNClearsOnlyNotANumber) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // One component each for NaN, infinity and a plain negative number, so a check that cleared
    // every non-finite value would fail on y.
    const engine::Vector3 fixed = VectorUtils::ZeroNaN({nan, inf, -2.0f});
    EXPECT_EQ(fixed.x, 0.0f);
    EXPECT_EQ(fixed.y, inf);
    EXPECT_EQ(fixed.z, -2.0f);
}

TEST(VectorHelpersTest, JitterScalesEachComponentByItsOwnDrawInAxisOrder) {
    // Draws 0, 0.5, 1 map to -j, 0, +j.
    auto scripted = ScriptedRandom::Install({0.0f, 0.5f, 1.0f});
    // The offset is the component times its jitter: x is 10 - 10 x 0.1 = 9 and z is 10 + 10 x 0.3
    // = 13. Draws taken in another order would land on other axes.
    const engine::Vector3 jittered = VectorHelpers::Jitter({10.0f, 10.0f, 10.0f}, 0.1f, 0.2f, 0.3f);
    EXPECT_FLOAT_EQ(jittered.x, 9.0f);
    EXPECT_FLOAT_EQ(jittered.y, 10.0f);
    EXPECT_FLOAT_EQ(jittered.z, 13.0f);
}

TEST(VectorHelpersTest, RotateByTransformUsesTheWorldRotation) {
    engine::Runtime runtime;
    engine::GameObject& parent = engine::GameObject::Create("Parent");
    parent.GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    // The child has no turn of its own and takes the quarter turn from its parent. With the local
    // rotation, forward would stay on +Z instead of reaching +X.
    engine::GameObject& child = engine::GameObject::Create("Child", &parent.GetTransform());
    const engine::Vector3 turned = VectorHelpers::RotateByTransform(engine::Vector3::Forward(), child.GetTransform());
    EXPECT_NEAR(turned.x, 1.0f, 1e-5f);
    EXPECT_NEAR(turned.z, 0.0f, 1e-5f);
}

TEST(DelayedSoundTest, EqualBoundsAreExactAndOthersDrawBetweenTheirMagnitudes) {
    DelayedSound fixed;
    // Equal bounds must give the value back unchanged, so the comparison is exact and no scripted
    // draws are installed yet.
    fixed.DelayRange = {0.2f, 0.2f};
    EXPECT_EQ(fixed.GetDelay(), 0.2f);

    auto scripted = ScriptedRandom::Install({0.0f, 1.0f});
    DelayedSound reversed;
    // The signs are dropped but the order is kept: a draw of 0 gives the first bound's 0.1 and a
    // draw of 1 the second bound's 0.3.
    reversed.DelayRange = {-0.1f, -0.3f};
    EXPECT_FLOAT_EQ(reversed.GetDelay(), 0.1f);
    EXPECT_FLOAT_EQ(reversed.GetDelay(), 0.3f);
}

}  // namespace
}  // namespace Kestrel
