/*
 * Checks how a first-person camera turns player events, shakes and direct forces into spring
 * movement, and how the springs add up to the view's pose. The fixture wires a player body, a view
 * camera and the camera component together. Most tests send an event and read a spring's velocity
 * straight away, before any frame can damp it. Tests of shakes, the head bob and the final pose
 * advance the runtime, because those depend on the game clock. Further tests cover the forward
 * raycast and a camera that has no player.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/camera/FirstPersonCamera.h"
#include "core/camera/ShakeManager.h"
#include "core/entity/Player.h"
#include "core/vitals/HealthEventData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "tests/engine/math/MathTestSupport.h"

namespace Kestrel {
namespace {

using engine::Vector3;

// A frame of this length matches one physics step, so the tests can count steps by counting
// frames.
constexpr float kStep = engine::Time::FixedDeltaTime;

void ExpectNear(Vector3 actual, Vector3 expected, const char* why = "") {
    EXPECT_TRUE(engine::mathtest::VectorNear(actual, expected, 1e-4f)) << why;
}

FirstPersonCamera::Settings TestSettings() {
    FirstPersonCamera::Settings settings;
    // The first number scales the position kick and the second the rotation kick of a hit; they
    // differ so that a mix-up shows.
    settings.GettingHitForce = {2.0f, 3.0f};
    settings.FallImpact.FallImpactRange = {2.0f, 10.0f};
    // The 1 after each force is its distribution: the whole kick reaches the spring at once, so
    // the tests can read it without running a step.
    settings.FallImpact.PosForce = {{0.0f, 0.0f, 1.0f}, 1};
    settings.FallImpact.RotForce = {{4.0f, 0.0f, 0.0f}, 1};
    settings.JumpForce.PosForce = {{0.0f, 0.1f, 0.0f}, 1};
    settings.CamShakes.ExplosionShake.PositionAmplitude = {1.0f, 1.0f, 1.0f};
    settings.CamShakes.ExplosionShake.RotationAmplitude = {1.0f, 1.0f, 1.0f};
    return settings;
}

// A player body turned a quarter to the right (its forward is world +X),
// with the view camera on a child, wired the way the player's template does
// it: inside one construction batch.
class FirstPersonCameraTest : public ::testing::Test {
protected:
    FirstPersonCameraTest() {
        engine::Runtime::Batch batch(m_Runtime);
        // The quarter turn sets world and camera axes apart, so a force that was not converted
        // would show up on the wrong axis.
        m_Body.GetTransform().SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
        m_Camera.SetViewCamera(engine::Handle<engine::Camera>(&m_ViewCamera));
        m_Camera.SetPlayer(engine::Handle<Player>(&m_Player));
        // Accepts every change and alters no health, so even hits beyond 100 leave the player as
        // it was and only the camera's reaction is measured.
        m_Player.ChangeHealth.SetTryer(+[](HealthEventData) { return true; });
    }

    // Velocity shows a force as soon as it is added, while the spring's state moves only when it
    // is stepped.
    Vector3 Velocity(CameraSpring spring) const { return m_Camera.GetSpring(spring).Velocity(); }
    void Hit(float delta, Vector3 direction) {
        m_Player.ChangeHealth.Try(HealthEventData(delta, DamageType::Hit, {}, direction, 0.0f));
    }

    // The order matters: the objects need a running runtime, and the view needs the body as its
    // parent. The references own nothing.
    engine::Runtime m_Runtime;
    engine::GameObject& m_Body = engine::GameObject::Create("Player");
    Player& m_Player = m_Body.AddComponent<Player>();
    engine::GameObject& m_View = engine::GameObject::Create("View", &m_Body.GetTransform());
    engine::Camera& m_ViewCamera = m_View.AddComponent<engine::Camera>();
    FirstPersonCamera& m_Camera = m_View.AddComponent<FirstPersonCamera>(TestSettings());
};

TEST_F(FirstPersonCameraTest, HitsKickTheViewAwayAlongTheCameraLocalHitDirection) {
    struct Case {
        const char* why;
        float delta;
        float expectedStrength;  // fraction of the position force along the hit
    };
    // Strength is damage / 80, so 40 gives 0.5 and 120 gives 1.5. By that rule a hit of 8 would
    // give 0.1, but it falls under the threshold and gives nothing.
    const Case cases[] = {
        {"a hit of 8 is too small to kick", -8.0f, 0.0f},
        {"a heal never kicks", 40.0f, 0.0f},
        {"a hit of 40 kicks at half strength", -40.0f, 0.5f},
        {"a hit of 80 kicks at full strength", -80.0f, 1.0f},
        {"bigger hits are not capped", -120.0f, 1.5f},
    };
    for (const Case& c : cases) {
        // No frame runs between the cases, so the kicks pile up in the spring and each one is
        // measured as a difference.
        const Vector3 before = Velocity(CameraSpring::ForcePosition);
        // World +Z is to the camera's left while the body faces world +X.
        Hit(c.delta, {0.0f, 0.0f, 5.0f});
        const Vector3 kick = Velocity(CameraSpring::ForcePosition) - before;
        // The direction has a length of 5 but only its heading counts: a hit of 40 gives -2 x 0.5
        // = -1 on x.
        ExpectNear(kick, {-2.0f * c.expectedStrength, 0.0f, 0.0f}, c.why);
    }
}

TEST_F(FirstPersonCameraTest, AHitSpinsTheViewByTheSameAmountWhateverTheDamage) {
    Hit(-10.0f, {1.0f, 0.0f, 0.0f});
    EXPECT_NEAR(Velocity(CameraSpring::ForceRotation).Magnitude(), 3.0f, 1e-4f);
    const Vector3 first = Velocity(CameraSpring::ForceRotation);
    // Nine times the damage adds the same 3, the rotation part of the hit force.
    Hit(-90.0f, {1.0f, 0.0f, 0.0f});
    EXPECT_NEAR((Velocity(CameraSpring::ForceRotation) - first).Magnitude(), 3.0f, 1e-4f);
}

TEST_F(FirstPersonCameraTest, AHitWithoutDirectionKicksSomeWayAtTheDamagesStrength) {
    Hit(-40.0f, Vector3::Zero());
    // There is no direction to normalise, so only the length is fixed: 2 x 40 / 80 = 1. Which way
    // the kick goes is left open.
    EXPECT_NEAR(Velocity(CameraSpring::ForcePosition).Magnitude(), 1.0f, 1e-4f);
}

TEST_F(FirstPersonCameraTest, AnExplosionShakesTheViewLessWithDistance) {
    struct Case {
        const char* why;
        float distance;
        float radius;
        float scale;
        bool expectShake;
        float expectedScale;
    };
    // The strength falls with the square of the distance: 1 - (3 / 6)^2 = 0.75, then times the
    // event's scale. The radius of 0 sits at the centre, where the division would be 0 / 0.
    const Case cases[] = {
        {"half way to the edge: a quarter of the strength is lost", 3.0f, 6.0f, 1.0f, true, 0.75f},
        {"the event's scale multiplies", 3.0f, 6.0f, 2.0f, true, 1.5f},
        {"at the centre: full strength", 0.0f, 6.0f, 1.0f, true, 1.0f},
        {"exactly at the radius: nothing", 6.0f, 6.0f, 1.0f, false, 0.0f},
        {"beyond the radius: nothing", 9.0f, 6.0f, 1.0f, false, 0.0f},
        {"a radius of 0 reaches no one", 0.0f, 0.0f, 1.0f, false, 0.0f},
    };
    const Vector3 viewPosition = m_View.GetTransform().Position();
    for (const Case& c : cases) {
        // Earlier shakes are still active because no frame runs, so the count is compared with the
        // one before the blast.
        const size_t before = m_Camera.ActiveShakes().size();
        const Vector3 blast = viewPosition + Vector3(0.0f, 0.0f, c.distance);
        // The event is sent without naming a camera; the camera has to be listening for it.
        ShakeManager::ShakeEvent().Send(ShakeEventData(blast, c.radius, c.scale, ShakeType::Explosion));
        ASSERT_EQ(m_Camera.ActiveShakes().size(), before + (c.expectShake ? 1 : 0)) << c.why;
        if (c.expectShake) {
            EXPECT_NEAR(m_Camera.ActiveShakes().back().Scale(), c.expectedScale, 1e-5f) << c.why;
        }
    }
}

TEST_F(FirstPersonCameraTest, AShakePushesForItsDurationAndIsDroppedAtTheNextStepAfter) {
    CameraShakeSettings settings;
    settings.PositionAmplitude = {0.0f, 1.0f, 0.0f};
    settings.Duration = 2.0f;
    m_Camera.AddShake(settings, 1.0f);
    // Copied now, because the shake is gone from the list by the time the loop below ends.
    const float end = m_Camera.ActiveShakes().front().EndTime();

    // Every step until the end, the shake spring is pushed (cos of the wave is near 1 early on).
    m_Runtime.Frame(kStep);
    EXPECT_GT(std::fabs(Velocity(CameraSpring::ShakePosition).y), 0.0f);
    m_Runtime.AdvanceSeconds(1.9f, kStep);
    // One step and 1.9 s have passed, still inside the duration of 2 s.
    EXPECT_EQ(m_Camera.ActiveShakes().size(), 1u);
    while (engine::Time::Now() <= end) m_Runtime.Frame(kStep);
    // The first step past the end removes it.
    EXPECT_TRUE(m_Camera.ActiveShakes().empty());
}

// Starts a shake from inside a physics step, the way an explosion does. Made
// after the camera, it steps after it, so with two steps in one frame the
// camera meets the shake while the game clock still reads its start time.
class ShakeStarter : public engine::Behaviour {
public:
    ShakeStarter(FirstPersonCamera& camera, CameraShakeSettings settings)
        : m_Camera(&camera), m_Settings(std::move(settings)) {}

protected:
    void FixedUpdate() override {
        // FixedUpdate comes back with every physics step; the flag keeps it to a single shake.
        if (m_Started) return;
        m_Started = true;
        m_Camera->AddShake(m_Settings, 1.0f);
    }

private:
    FirstPersonCamera* m_Camera;
    CameraShakeSettings m_Settings;
    bool m_Started = false;
};

TEST_F(FirstPersonCameraTest, AShakeWithoutDurationIsHarmless) {
    CameraShakeSettings settings;
    settings.PositionAmplitude = {1.0f, 1.0f, 1.0f};
    settings.RotationAmplitude = {1.0f, 1.0f, 1.0f};
    // Dividing the elapsed time by this duration at the very start would be 0 / 0, and the NaN
    // would spread through the springs into the pose.
    settings.Duration = 0.0f;
    m_Runtime.Frame(kStep);
    engine::GameObject::Create("Blast").AddComponent<ShakeStarter>(m_Camera, settings);
    // In the first of the two steps the shake is added after the camera has run. In the second the
    // camera meets it with no time elapsed.
    m_Runtime.Frame(2.0f * kStep);
    m_Runtime.Frame(kStep);

    EXPECT_TRUE(m_Camera.ActiveShakes().empty());
    ExpectNear(m_Camera.GetSpring(CameraSpring::ShakePosition).Velocity(), Vector3::Zero());
    ExpectNear(m_Camera.GetSpring(CameraSpring::ShakeRotation).Velocity(), Vector3::Zero());
    // The pose is checked besides the springs, since a NaN that once got into it would be carried
    // on from frame to frame.
    const Vector3 pose = m_View.GetTransform().LocalPosition();
    EXPECT_FALSE(std::isnan(pose.x) || std::isnan(pose.y) || std::isnan(pose.z));
}

TEST_F(FirstPersonCameraTest, DeathStartsTheDeathShake) {
    m_Player.Death.Send();
    ASSERT_EQ(m_Camera.ActiveShakes().size(), 1u);
    EXPECT_EQ(m_Camera.ActiveShakes().front().Scale(), 1.0f);
}

// Aiming with an aim head bob makes the bob weight grow every step, which
// shows whether the bob is silenced.
class HeadbobSilenceTest : public FirstPersonCameraTest {
protected:
    void SetUp() override {
        m_Camera.SetAimHeadbob(CameraHeadBob{});
        m_Player.Aim.ForceStart();
        m_Runtime.AdvanceSeconds(0.4f, kStep);
        // Makes sure that the weight has really grown; otherwise a later zero would prove nothing.
        ASSERT_GT(m_Camera.BobWeight(), 0.3f);
    }
};

TEST_F(HeadbobSilenceTest, AKickSilencesTheBobForOneSecond) {
    m_Camera.AddPositionForce({0.0f, 0.1f, 0.0f});
    // The weight drops inside the call, before any frame has run.
    EXPECT_EQ(m_Camera.BobWeight(), 0.0f);
    // 0.9 s is still within the silent second; the 0.2 s after it bring the total to 1.1 s, and
    // the bob may grow again.
    m_Runtime.AdvanceSeconds(0.9f, kStep);
    EXPECT_EQ(m_Camera.BobWeight(), 0.0f);
    m_Runtime.AdvanceSeconds(0.2f, kStep);
    EXPECT_GT(m_Camera.BobWeight(), 0.0f);
}

TEST_F(HeadbobSilenceTest, ASecondKickExtendsTheSilence) {
    // The jump is the first kick: it starts a silence that would end at 1.0 s.
    m_Player.Jump.ForceStart();
    m_Runtime.AdvanceSeconds(0.5f, kStep);
    m_Camera.AddRotationForce({1.0f, 0.0f, 0.0f});
    m_Runtime.AdvanceSeconds(0.8f, kStep);
    EXPECT_EQ(m_Camera.BobWeight(), 0.0f) << "1.3 s after the first kick, 0.8 s after the second";
    // The second kick at 0.5 s moves the end of the silence to 1.5 s, and this wait reaches 1.6 s.
    m_Runtime.AdvanceSeconds(0.3f, kStep);
    EXPECT_GT(m_Camera.BobWeight(), 0.0f);
}

TEST_F(FirstPersonCameraTest, JumpingKicksTheForceSprings) {
    m_Player.Jump.ForceStart();
    // An upward force reads the same in world and camera axes, since the body is only turned about
    // the vertical.
    ExpectNear(Velocity(CameraSpring::ForcePosition), {0.0f, 0.1f, 0.0f});
    EXPECT_GT(m_Camera.HeadbobPausedUntil(), engine::Time::Now());
}

TEST_F(FirstPersonCameraTest, LandingKicksInProportionToTheLandingSpeed) {
    struct Case {
        const char* why;
        float speed;
        float expectedStrength;
    };
    // Range (2, 10): at or below 2 nothing, 10 and above the full kick.
    const Case cases[] = {
        {"at the smallest kicking speed nothing happens", 2.0f, 0.0f},
        {"half the full-kick speed kicks half", 5.0f, 0.5f},
        {"the sign of the speed does not matter", -5.0f, 0.5f},
        {"faster landings are capped at the full kick", 30.0f, 1.0f},
    };
    // Strength is the speed without its sign divided by 10, at most 1: a landing at 5 gives 0.5.
    // It is not measured from the lower bound, which would give 3 / 8.
    for (const Case& c : cases) {
        const Vector3 position = Velocity(CameraSpring::ForcePosition);
        const Vector3 rotation = Velocity(CameraSpring::ForceRotation);
        m_Player.FallImpact.Send(c.speed);
        // The position force is given in world space: world forward is the
        // camera's left while the body faces world +X; the rotation force is
        // taken as it is.
        ExpectNear(Velocity(CameraSpring::ForcePosition) - position, {-c.expectedStrength, 0.0f, 0.0f}, c.why);
        // The rotation force of 4 is scaled by the same strength, so the half kick adds 2.
        ExpectNear(Velocity(CameraSpring::ForceRotation) - rotation, {4.0f * c.expectedStrength, 0.0f, 0.0f}, c.why);
    }
}

TEST_F(FirstPersonCameraTest, WithoutAFullKickSpeedEveryKickingLandingKicksFully) {
    // Tuning hands out the live settings, so the change counts for the next landing. The speed of
    // 3 is above the lower bound, but 3 / 0 gives no usable strength, so the full kick of 4 is
    // expected.
    m_Camera.Tuning().FallImpact.FallImpactRange = {2.0f, 0.0f};
    m_Player.FallImpact.Send(3.0f);
    ExpectNear(Velocity(CameraSpring::ForceRotation), {4.0f, 0.0f, 0.0f});
}

TEST_F(FirstPersonCameraTest, RecoilSpringsTakeTheRotationDataFirst) {
    // All four values differ, so swapped arguments or a stiffness taken for a damping would fail.
    const TransformSpring::Data rotation{{0.5f, 0.5f, 0.5f}, {0.1f, 0.1f, 0.1f}};
    const TransformSpring::Data position{{0.2f, 0.2f, 0.2f}, {0.9f, 0.9f, 0.9f}};
    m_Camera.SetRecoilSprings(rotation, position);
    ExpectNear(m_Camera.GetSpring(CameraSpring::RecoilRotation).Stiffness(), rotation.Stiffness);
    ExpectNear(m_Camera.GetSpring(CameraSpring::RecoilRotation).Damping(), rotation.Damping);
    ExpectNear(m_Camera.GetSpring(CameraSpring::RecoilPosition).Stiffness(), position.Stiffness);
    ExpectNear(m_Camera.GetSpring(CameraSpring::RecoilPosition).Damping(), position.Damping);
}

TEST_F(FirstPersonCameraTest, TheLayersAddOnTopOfTheForceLayer) {
    // A kick on the force layer and a recoil kick both show in the camera's pose.
    m_Camera.AddPositionForce({0.0f, 0.2f, 0.0f});
    // Recoil has springs of its own, apart from the force layer kicked above.
    RecoilForce recoil;
    recoil.PosForce = {0.0f, 0.0f, -10.0f};
    recoil.Distribution = 1;
    m_Camera.ApplyRecoil(recoil);
    // At a frame of 0.04 s the smoothing at 25 per second reaches the state.
    m_Runtime.Frame(0.04f);
    // The pose is the sum of four position springs. At 0.04 s the smoothing factor is 0.04 x 25 =
    // 1, so the view lands on this sum and does not trail behind it.
    const Vector3 expected = m_Camera.GetSpring(CameraSpring::ForcePosition).State() +
                             m_Camera.GetSpring(CameraSpring::HeadbobPosition).State() +
                             m_Camera.GetSpring(CameraSpring::ShakePosition).State() +
                             m_Camera.GetSpring(CameraSpring::RecoilPosition).State();
    ExpectNear(m_View.GetTransform().LocalPosition(), expected);
    // Rules out that both sides of the comparison are zero: the rise comes from the force layer
    // and the backward move from the recoil.
    EXPECT_GT(m_View.GetTransform().LocalPosition().y, 0.0f);
    EXPECT_LT(m_View.GetTransform().LocalPosition().z, 0.0f);
}

TEST_F(FirstPersonCameraTest, TheCameraIsTheOnePlayersReachItThrough) {
    // The fixture only gives the player to the camera; the way back from the player is set up by
    // the camera.
    EXPECT_EQ(m_Player.Camera().Get(), &m_Camera);
    EXPECT_EQ(m_Camera.ViewCamera(), &m_ViewCamera);
}

TEST_F(FirstPersonCameraTest, RaycastForwardLooksAlongTheViewAgainstTheMask) {
    engine::GameObject& wall = engine::GameObject::Create("Wall");
    wall.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    // The masks below are bit sets of layers, so 1 << 3 includes this wall and 1 << 0 leaves it
    // out.
    wall.SetLayer(3);
    wall.AddComponent<engine::BoxCollider>();
    m_Runtime.Frame(kStep);

    struct Case {
        const char* why;
        float distance;
        int mask;
        bool expectHit;
    };
    // The body faces world +X, so the wall 5 m along +X is straight ahead.
    const Case cases[] = {
        {"far enough to reach the wall", 10.0f, 1 << 3, true},
        {"too short to reach it", 3.0f, 1 << 3, false},
        {"the wall's layer is not asked for", 10.0f, 1 << 0, false},
    };
    for (const Case& c : cases) {
        engine::RaycastHit hit;
        const bool hitSomething =
            m_Camera.RaycastForward(c.distance, c.mask, hit, engine::QueryTriggerInteraction::Ignore);
        EXPECT_EQ(hitSomething, c.expectHit) << c.why;
        if (hitSomething) {
            // The wall's centre is at 5 and its box reaches half a metre towards the view, so the
            // ray meets the face at 4.5.
            EXPECT_NEAR(hit.point.x, 4.5f, 1e-3f) << c.why;
        }
    }
}

TEST(FirstPersonCameraSetupTest, AMissingPlayerIsReportedAndDisablesTheCamera) {
    engine::Runtime runtime;
    engine::LogCapture capture;
    // The name is unusual on purpose: the error count below looks for it, so the report has to say
    // which object is affected.
    engine::GameObject& view = engine::GameObject::Create("Lonely View");
    view.AddComponent<engine::Camera>();
    // No player is set and no batch is open, so the setup has already run and failed when this
    // call returns.
    FirstPersonCamera& camera = view.AddComponent<FirstPersonCamera>();
    EXPECT_FALSE(camera.IsEnabled());
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "Lonely View"), 1);
    // Calls from items still find their springs.
    camera.AddPositionForce({1.0f, 0.0f, 0.0f});
    // The view is not turned, so the world force arrives unchanged on x, although the component is
    // disabled.
    EXPECT_EQ(camera.GetSpring(CameraSpring::ForcePosition).Velocity().x, 1.0f);
}

}  // namespace
}  // namespace Kestrel
