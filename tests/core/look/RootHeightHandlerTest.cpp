/*
 * Checks that crouching eases the view root down by 1 m and that standing up eases it back.
 * Starting or stopping the player's crouch triggers the handler at once, and the frames that
 * follow carry the easing on. Each new easing begins at the offset already reached and takes the
 * full duration. The handler needs a player above it in the hierarchy; without one it reports an
 * error and disables itself.
 */
#include <gtest/gtest.h>

#include "core/entity/Player.h"
#include "core/look/RootHeightHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

namespace Kestrel {
namespace {

constexpr float kFrame = 0.05f;
constexpr float kStandingHeight = 1.6f;

// Linear easing makes each step an equal share: a 0.05 s frame of a 0.25 s easing is 0.2 of the
// way.
RootHeightHandler::Settings Easing(float duration) {
    RootHeightHandler::Settings settings;
    settings.CrouchEasing = {EasingType::Linear, duration};
    return settings;
}

// The view root stands 1.6 m above the body, a little off centre; one frame
// has run so the handler has started and listens to crouching.
class RootHeightHandlerTest : public ::testing::Test {
protected:
    // The position is set before the handler starts, because its height then serves as the
    // standing height. m_Handler is null until this has run.
    void Build(RootHeightHandler::Settings settings) {
        m_Root.GetTransform().SetLocalPosition({0.3f, kStandingHeight, 0.1f});
        m_Handler = &m_Root.AddComponent<RootHeightHandler>(settings);
        m_Runtime.Frame(kFrame);
    }
    float Height() const { return m_Root.GetTransform().LocalPosition().y; }

    engine::Runtime m_Runtime;
    engine::GameObject& m_Body = engine::GameObject::Create("Player");
    Player& m_Player = m_Body.AddComponent<Player>();
    engine::GameObject& m_Root = engine::GameObject::Create("ViewRoot", &m_Body.GetTransform());
    RootHeightHandler* m_Handler = nullptr;
};

TEST_F(RootHeightHandlerTest, CrouchingEasesTheViewDownOverTheDuration) {
    Build(Easing(0.25f));
    // Frames of 0.05 s: the first share moves at once, four more frames finish 0.25 s.
    m_Player.Crouch.ForceStart();
    EXPECT_NEAR(Height(), kStandingHeight - 0.2f, 1e-4f);
    // The off-centre 0.3 and 0.1 are gone: the handler writes the whole local position, with 0 for
    // x and z.
    EXPECT_EQ(m_Root.GetTransform().LocalPosition().x, 0.0f);
    EXPECT_EQ(m_Root.GetTransform().LocalPosition().z, 0.0f);
    m_Runtime.Advance(2, kFrame);
    EXPECT_NEAR(Height(), kStandingHeight - 0.6f, 1e-4f);
    m_Runtime.Advance(2, kFrame);
    EXPECT_NEAR(Height(), kStandingHeight - 1.0f, 1e-4f);
    // Frames past the end must not carry the view below the crouched height.
    m_Runtime.Advance(3, kFrame);
    EXPECT_NEAR(Height(), kStandingHeight - 1.0f, 1e-4f);
}

TEST_F(RootHeightHandlerTest, StandingUpHalfWayRisesFromTheReachedHeightOverAFullDuration) {
    Build(Easing(0.25f));
    m_Player.Crouch.ForceStart();
    m_Runtime.Advance(1, kFrame);
    // Two shares of 0.2, one from the start of the crouch and one from the frame.
    ASSERT_NEAR(m_Handler->CurrentOffset(), -0.4f, 1e-4f);

    m_Player.Crouch.ForceStop();
    // The way back is just 0.4 but still takes five shares, each 0.4 x 0.2 = 0.08: the offset goes
    // to -0.32 at once, to -0.08 after three frames and to 0 with the last.
    EXPECT_NEAR(m_Handler->CurrentOffset(), -0.4f + 0.4f * 0.2f, 1e-4f);
    m_Runtime.Advance(3, kFrame);
    EXPECT_NEAR(m_Handler->CurrentOffset(), -0.4f + 0.4f * 0.8f, 1e-4f);
    m_Runtime.Advance(1, kFrame);
    EXPECT_NEAR(Height(), kStandingHeight, 1e-4f);
}

TEST_F(RootHeightHandlerTest, AnEasingWithoutDurationCompletesAtOnce) {
    struct Case {
        const char* why;
        float duration;
    };
    const Case cases[] = {{"a duration of 0", 0.0f}, {"a negative duration", -1.0f}};
    for (const Case& c : cases) {
        engine::Runtime runtime;
        engine::GameObject& body = engine::GameObject::Create("Player");
        Player& player = body.AddComponent<Player>();
        engine::GameObject& root = engine::GameObject::Create("ViewRoot", &body.GetTransform());
        root.GetTransform().SetLocalPosition({0.0f, kStandingHeight, 0.0f});
        root.AddComponent<RootHeightHandler>(Easing(c.duration));
        runtime.Frame(kFrame);

        player.Crouch.ForceStart();
        // Read without a frame in between, so the whole metre has to be covered inside ForceStart.
        EXPECT_NEAR(root.GetTransform().LocalPosition().y, kStandingHeight - 1.0f, 1e-5f) << c.why;
        player.Crouch.ForceStop();
        EXPECT_NEAR(root.GetTransform().LocalPosition().y, kStandingHeight, 1e-5f) << c.why;
        // Later frames must find no easing left to run.
        runtime.Advance(2, kFrame);
        EXPECT_NEAR(root.GetTransform().LocalPosition().y, kStandingHeight, 1e-5f) << c.why;
    }
}

TEST(RootHeightHandlerSetupTest, AHandlerOutsideAPlayerIsReportedAndDisabled) {
    engine::Runtime runtime;
    engine::LogCapture capture;
    // Has no parent and no player component, so the handler finds nobody to listen to.
    engine::GameObject& root = engine::GameObject::Create("Stray Root");
    RootHeightHandler& handler = root.AddComponent<RootHeightHandler>();
    runtime.Frame(kFrame);
    EXPECT_FALSE(handler.IsEnabled());
    // The message names the object, so that the misplaced handler can be found in a scene.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "Stray Root"), 1);
}

}  // namespace
}  // namespace Kestrel
