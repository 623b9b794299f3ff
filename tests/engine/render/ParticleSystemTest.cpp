/*
 * Drives particle systems through fixed time steps and checks emission, lifetime, motion,
 * appearance and shutdown. A fixture helper makes a system that emits nothing by itself, and each
 * test adds the bursts, rate or shape it needs. Particles come either from playing the system or
 * from a direct emit call, which works without playing. Expected counts and values follow from the
 * number of steps times the step length.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"

namespace engine {
namespace {

// Step length in seconds, so 50 steps make one second.
constexpr float Frame = 0.02f;

class ParticleSystemTest : public ::testing::Test {
protected:
    // The baseline is a single one-second cycle with no emission and half-second particles. Play
    // on awake is turned off before any frame runs, so a system starts only when a test plays it.
    ParticleSystem& MakeSystem() {
        auto& system = GameObject::Create("Blood").AddComponent<ParticleSystem>();
        system.SetPlayOnAwake(false);
        system.SetEmissionRate(0.0f);
        system.SetLooping(false);
        system.SetDuration(1.0f);
        system.SetStartLifetime(0.5f);
        return system;
    }
    Runtime runtime;
};

TEST_F(ParticleSystemTest, ABurstEmitsTheAskedCountOnTheFirstStep) {
    ParticleSystem& system = MakeSystem();
    system.AddBurst(0.0f, 30);
    system.AddBurst(0.5f, 12);
    system.Play();
    runtime.Frame(Frame);
    EXPECT_EQ(system.ParticleCount(), 30);
    // One step above plus these 27 make 28 * 0.02 = 0.56 s. The first burst lived until 0.5 s; the
    // second lives until 1.0 s.
    runtime.Advance(27, Frame);  // 0.56 s: the first burst has died, the second is out
    EXPECT_EQ(system.ParticleCount(), 12);
}

TEST_F(ParticleSystemTest, MaxParticlesCapsABurst) {
    ParticleSystem& system = MakeSystem();
    system.SetMaxParticles(10);
    system.AddBurst(0.0f, 30);
    system.Play();
    runtime.Frame(Frame);
    EXPECT_EQ(system.ParticleCount(), 10);
}

// A non-looping system plays through its duration, then until its last particle dies.
TEST_F(ParticleSystemTest, IsPlayingEndsAfterTheDurationAndTheLastParticlesLife) {
    struct Case {
        const char* why;
        int burst;
        float lifetime;
        float rate;
        // The later of the cycle's end and the last particle's death. A burst at 0 with a life of
        // 2 s ends at 2.0; a rate emitting until 1.0 with a life of 0.5 s ends at 1.5.
        float expectedEnd;
    };
    const Case cases[] = {
        {"burst particles die before the cycle ends", 5, 0.5f, 0.0f, 1.0f},
        {"burst particles outlive the cycle", 5, 2.0f, 0.0f, 2.0f},
        {"the rate emits up to the cycle's end", 0, 0.5f, 40.0f, 1.5f},
        {"nothing emitted: the duration alone", 0, 0.5f, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ParticleSystem& system = MakeSystem();
        system.SetStartLifetime(c.lifetime);
        system.SetEmissionRate(c.rate);
        if (c.burst > 0) system.AddBurst(0.0f, c.burst);
        system.Play();
        float elapsed = 0.0f;
        // The ten-second limit lets the test fail instead of hanging if the system never finishes.
        while (system.IsPlaying() && elapsed < 10.0f) {
            runtime.Frame(Frame);
            elapsed += Frame;
        }
        // Time advances in whole steps, so the end may be noticed a step late; two steps allow
        // 0.04 s.
        EXPECT_NEAR(elapsed, c.expectedEnd, 2 * Frame);
        EXPECT_EQ(system.ParticleCount(), 0);
    }
}

TEST_F(ParticleSystemTest, ALoopingSystemKeepsPlayingAndStopEndsItAtOnce) {
    ParticleSystem& system = MakeSystem();
    system.SetLooping(true);
    system.AddBurst(0.0f, 3);
    system.Play();
    runtime.Advance(110, Frame);  // 2.2 s: three cycles began
    EXPECT_TRUE(system.IsPlaying());
    // Cycles began at 0, 1 and 2 s. The last burst is 0.2 s old, while the earlier ones have
    // passed their 0.5 s life.
    EXPECT_EQ(system.ParticleCount(), 3) << "the latest cycle's burst";
    system.Stop();
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_TRUE(system.IsAlive()) << "particles already out live on";
    // 30 steps are 0.6 s, longer than any remaining particle can live.
    runtime.Advance(30, Frame);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleSystemTest, ParticlesLaunchAtStartSpeedTimesTheMultiplierAndFall) {
    ParticleSystem& system = MakeSystem();
    system.SetShape(ParticleSystem::Shape::Point);
    system.SetSimulationSpace(ParticleSystem::SimulationSpace::World);
    system.SetStartSpeed(2.0f);
    system.SetStartSpeedMultiplier(3.0f);
    system.SetGravityModifier(1.0f);
    system.GetTransform().SetPosition({0.0f, 10.0f, 0.0f});
    system.GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});  // facing +X
    system.Emit(1);
    ASSERT_EQ(system.ParticleCount(), 1);
    // A point shape launches along the object's forward axis, which the 90 degree yaw turned to
    // +X. The speed is 2 * 3 = 6, readable before any step runs.
    EXPECT_NEAR(system.Particles()[0].velocity.x, 6.0f, 1e-4f);
    runtime.Advance(10, Frame);  // 0.2 s
    const auto& p = system.Particles()[0];
    EXPECT_NEAR(p.velocity.y, -9.81f * 0.2f, 1e-3f);
    EXPECT_NEAR(p.position.x, 6.0f * 0.2f, 1e-3f);
    // Only the direction of the fall is checked, because the exact drop of about 0.2 depends on
    // how each step integrates velocity.
    EXPECT_LT(p.position.y, 10.0f);
    EXPECT_FALSE(system.IsPlaying()) << "Emit alone does not play the system";
}

TEST_F(ParticleSystemTest, SizeAndColourChangeOverLife) {
    ParticleSystem& system = MakeSystem();
    system.SetStartLifetime(1.0f);
    system.SetStartSize(2.0f);
    system.SetSizeOverLifetime(AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f));
    system.SetColorOverLifetime(Color::White(), Color::Clear());
    system.Emit(1);
    // 25 steps are 0.5 s of a 1 s life. The curve is then at 0.5, giving a size of 2 * 0.5 = 1,
    // and alpha is midway between 1 and 0.
    runtime.Advance(25, Frame);  // half its life
    const auto& p = system.Particles()[0];
    EXPECT_NEAR(p.size, 1.0f, 1e-3f);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-3f);
}

TEST_F(ParticleSystemTest, ADestroyStopActionRemovesTheObjectWhenDone) {
    ParticleSystem& system = MakeSystem();
    system.SetStopAction(ParticleSystem::StopAction::Destroy);
    system.AddBurst(0.0f, 2);
    // The handle can be tested after the object is gone. The system reference dies with its
    // object, so it must not be used after the second advance.
    Handle<GameObject> object(system.GetGameObject());
    system.Play();
    // At 0.9 s the particles are already dead, but the one-second cycle still keeps the object.
    // Ten more steps reach 1.1 s.
    runtime.Advance(45, Frame);
    EXPECT_TRUE(object);
    runtime.Advance(10, Frame);
    EXPECT_FALSE(object);
}

TEST_F(ParticleSystemTest, TheFrameCarriesParticlesInWorldSpace) {
    ParticleSystem& system = MakeSystem();
    system.SetShape(ParticleSystem::Shape::Point);
    // With no speed the particles stay at the emitter, so their position can be compared exactly.
    system.SetStartSpeed(0.0f);
    system.GetTransform().SetPosition({3.0f, 0.0f, 0.0f});
    system.Emit(4);
    runtime.Frame(Frame);
    const auto& drawn = runtime.Module<RenderWorld>().LastFrame().particles;
    // One entry stands for the whole system and holds its four particles.
    ASSERT_EQ(drawn.size(), 1u);
    ASSERT_EQ(drawn[0].particles.size(), 4u);
    EXPECT_EQ(drawn[0].particles[0].position, Vector3(3.0f, 0.0f, 0.0f)) << "local space turned to world";
}

}  // namespace
}  // namespace engine
