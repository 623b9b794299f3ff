/*
 * Walks navigation agents through real frames in small scenes and checks where their bodies end
 * up. A test places its geometry, bakes the mesh from it, gives an agent a destination and then
 * runs frames, sampling the agent after each one where the route matters as much as the end.
 * Geometry has to be in place before the bake, while agents may be created before or after it. The
 * rest follows agents in and out of the crowd when they are destroyed, disabled, moved by hand or
 * placed off the mesh.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "tests/engine/navigation/NavigationTestScene.h"

namespace engine {
namespace {

using navtest::Distance2D;
using navtest::NavigationScene;
using navtest::Show;

bool Arrived(const NavMeshAgent& agent) {
    return agent.HasPath() && !agent.PathPending() && agent.RemainingDistance() <= std::max(agent.StoppingDistance(), 0.1f);
}

using NavMeshAgentWalk = NavigationScene;

TEST_F(NavMeshAgentWalk, GoesAroundAnObstacleAndStopsWithinTheStoppingDistance) {
    Floor(20, 20);
    // Low enough to step onto, were obstacles walkable.
    Box("Wall", {8, 0.3f, 1}, 0, 0.3f, 0, NavMeshSourceKind::Obstacle);
    NavMeshAgent& agent = Agent("Zombie", {0, 0, -5});
    agent.SetStoppingDistance(0.5f);
    ASSERT_TRUE(Nav().Bake());
    const Vector3 destination{0, 0, 5};
    ASSERT_TRUE(agent.SetDestination(destination));

    bool touchedWall = false;
    float widest = 0.0f;
    // The condition runs after every frame, so it doubles as a recorder: it notes any contact with
    // the wall and the widest detour before it reports arrival.
    const bool arrived = RunUntil(
        [&] {
            const Vector3 p = agent.GetTransform().Position();
            // The wall's footprint grown by less than an agent radius.
            touchedWall |= std::abs(p.x) < 4.3f && std::abs(p.z) < 0.8f;
            widest = std::max(widest, std::abs(p.x));
            return Arrived(agent);
        },
        60 * 20);
    ASSERT_TRUE(arrived) << "ended at " << Show(agent.GetTransform().Position());
    EXPECT_FALSE(touchedWall);
    EXPECT_GE(widest, 4.0f) << "the straight line crosses the wall, so the path must pass one of its ends";

    const float atArrival = Vector3::Distance(agent.GetTransform().Position(), destination);
    EXPECT_LE(atArrival, 0.55f);
    // Arrived speaks of distance, not of rest. Another second shows that the agent neither drifts
    // on to the point nor stays in motion.
    runtime.Advance(60);
    const float later = Vector3::Distance(agent.GetTransform().Position(), destination);
    EXPECT_GE(later, 0.3f) << "it stops at the stopping distance instead of walking on to the point";
    EXPECT_LE(later, 0.55f);
    EXPECT_LT(agent.Velocity().Magnitude(), 0.01f);
}

TEST_F(NavMeshAgentWalk, TurnsTowardItsVelocityAtTheAngularSpeed) {
    Floor(20, 20);
    NavMeshAgent& agent = Agent("Zombie", {0, 0, 0});
    agent.SetAngularSpeed(120.0f);
    ASSERT_TRUE(Nav().Bake());
    agent.SetDestination({8, 0, 0});  // a right angle from its forward (+Z)

    runtime.Advance(15);  // a quarter second: at most 30 degrees
    const float early = Vector3::Angle(agent.GetTransform().Forward(), Vector3::Forward());
    // The lower bound shows that the turn has begun; the upper one is 120 degrees a second for
    // 0.25 s, plus one degree of slack.
    EXPECT_GT(early, 5.0f);
    EXPECT_LE(early, 31.0f);

    runtime.Advance(60);
    // By now 1.25 s have passed, and a right angle at this rate takes 0.75 s. A dot product of
    // 0.98 allows about 11 degrees of error.
    EXPECT_GT(Vector3::Dot(agent.GetTransform().Forward(), Vector3::Right()), 0.98f)
        << Show(agent.GetTransform().Forward());
}

TEST_F(NavMeshAgentWalk, FollowsATargetMovedEveryFrame) {
    Floor(30, 30);
    NavMeshAgent& agent = Agent("Zombie", {-10, 0, 0});
    agent.SetStoppingDistance(1.0f);
    ASSERT_TRUE(Nav().Bake());

    // Small steps each frame (nudged ends) adding up to metres (re-planned paths).
    Vector3 target{10, 0, -5};
    for (int frame = 0; frame < 60 * 15; ++frame) {
        // At 1/60 m a frame the target needs about 600 of the 900 frames to get from z = -5 to 5.
        // It then stands still for some 5 seconds, in which the agent can close in.
        if (target.z < 5.0f) target.z += navtest::kFrame;
        ASSERT_TRUE(agent.SetDestination(target));
        runtime.Frame(navtest::kFrame);
    }
    EXPECT_LE(Vector3::Distance(agent.GetTransform().Position(), target), 1.1f)
        << Show(agent.GetTransform().Position()) << " chasing " << Show(target);
}

TEST_F(NavMeshAgentWalk, WarpsOntoTheMeshOnlyWhenNearIt) {
    Floor(20, 20);
    NavMeshAgent& agent = Agent("Zombie", {0, 0, 0});
    ASSERT_TRUE(Nav().Bake());
    runtime.Frame(navtest::kFrame);

    EXPECT_TRUE(agent.Warp({3, 0.3f, 4}));
    EXPECT_LT(Distance2D(agent.GetTransform().Position(), {3, 0, 4}), 0.01f);
    EXPECT_NEAR(agent.GetTransform().Position().y, 0.0f, 0.2f);

    // A refused warp must leave the body where the last one put it, which the next check confirms.
    EXPECT_FALSE(agent.Warp({40, 0, 40}));
    EXPECT_LT(Distance2D(agent.GetTransform().Position(), {3, 0, 4}), 0.01f);
    runtime.Advance(5);
    EXPECT_LT(Distance2D(agent.GetTransform().Position(), {3, 0, 4}), 0.01f) << "no destination: it stays";
}

TEST_F(NavMeshAgentWalk, AgentOffTheMeshLogsOnceAndDisablesItself) {
    Floor(10, 10);
    NavMeshAgent& agent = Agent("Stray", {50, 0, 50});
    ASSERT_TRUE(Nav().Bake());
    // The capture has to exist before the frames run. With five frames, a warning repeated each
    // frame would count more than once.
    LogCapture log;
    runtime.Advance(5);
    EXPECT_FALSE(agent.IsEnabled());
    EXPECT_EQ(log.Count(LogLevel::Warning, "no navigation mesh near"), 1);
    EXPECT_EQ(Nav().CrowdAgentCount(), 0);
}

// A zombie half a second into a walk across the floor.
class NavMeshAgentMidWalk : public NavigationScene {
protected:
    void SetUp() override {
        Floor(20, 20);
        walker = &Agent("Zombie", {0, 0, -8});
        // A failed assertion in SetUp also keeps the test body from running, so no test goes on
        // without a mesh.
        ASSERT_TRUE(Nav().Bake());
        walker->SetDestination(destination);
        runtime.Advance(30);
    }

    // Set in SetUp and owned by its game object, so it must not be used after that object is
    // destroyed.
    NavMeshAgent* walker = nullptr;
    const Vector3 destination{0, 0, 8};
};

TEST_F(NavMeshAgentMidWalk, StoppedKeepsItsDestinationAndGoesOnWhenReleased) {
    NavMeshAgent& agent = *walker;
    agent.SetStopped(true);
    // The agent gets a second to slow down before its position is recorded; the half second after
    // that must add no movement.
    runtime.Advance(60);
    const Vector3 held = agent.GetTransform().Position();
    runtime.Advance(30);
    EXPECT_LT(Vector3::Distance(agent.GetTransform().Position(), held), 0.01f);
    // The goal is at z = 8, so this proves that the agent was held on the way and had not simply
    // arrived.
    EXPECT_LT(held.z, 4.0f);

    // No new destination is given here, so arriving depends on the old one having been kept.
    agent.SetStopped(false);
    ASSERT_TRUE(RunUntil([&] { return Arrived(agent); }, 60 * 10));
    EXPECT_LE(Vector3::Distance(agent.GetTransform().Position(), destination), 0.15f);
}

TEST_F(NavMeshAgentMidWalk, ARebakePutsWalkingAgentsBackOnTheNewMesh) {
    NavMeshAgent& agent = *walker;
    // The second bake replaces the mesh under a moving agent. The destination is not set again, so
    // the agent has to find its place on the new mesh and resume the walk by itself.
    ASSERT_TRUE(Nav().Bake());
    ASSERT_TRUE(RunUntil([&] { return Arrived(agent); }, 60 * 10));
    EXPECT_LE(Vector3::Distance(agent.GetTransform().Position(), destination), 0.15f);
}

// A platform 2 m up with a one-way link jumping down from its edge to the floor.
class NavMeshAgentLink : public NavigationScene {
protected:
    void SetUp() override {
        Floor(20, 20);
        Box("Platform", {6, 2, 6}, 0, 2, 0);
        // The link is handed to the bake along with the sources, so it has to be known before any
        // agent walks.
        ASSERT_TRUE(Nav().Bake({}, {link}));
    }

    NavMeshAgent& AgentOnPlatform() {
        // The agent is created after the bake and gets its destination before its first frame, so
        // the request must still hold once frames run.
        NavMeshAgent& agent = Agent("Zombie", {0, 2, -1});
        agent.SetDestination(destination);
        return agent;
    }

    // Both members are initialized when the fixture is constructed, so SetUp can already use them.
    // The platform's edge is at z = 3; a start at z = 2 stays inside its top even after an agent
    // radius of 0.5 m is cut away, and an end at z = 4.5 is clear of its side.
    const OffMeshLink link{{0, 2, 2.0f}, {0, 0, 4.5f}};
    const Vector3 destination{0, 0, 8};
};

TEST_F(NavMeshAgentLink, ManualLinkWaitsAtTheStartUntilCompleted) {
    NavMeshAgent& agent = AgentOnPlatform();
    agent.SetAutoTraverseOffMeshLink(false);

    float longestStep = 0.0f;
    Vector3 last = agent.GetTransform().Position();
    ASSERT_TRUE(RunUntil(
        [&] {
            const Vector3 now = agent.GetTransform().Position();
            // Keeps the largest horizontal move made in a single frame, where a snap to the link's
            // start would stand out.
            longestStep = std::max(longestStep, Distance2D(now, last));
            last = now;
            return agent.IsOnOffMeshLink();
        },
        60 * 5))
        << "stuck at " << Show(agent.GetTransform().Position());
    EXPECT_LE(longestStep, agent.Speed() * navtest::kFrame * 1.05f) << "it walks up to the start, no snapping";
    const OffMeshLinkData data = agent.CurrentOffMeshLinkData();
    ASSERT_TRUE(data.valid);
    EXPECT_LT(Vector3::Distance(data.startPos, link.start), 0.3f) << Show(data.startPos);
    EXPECT_LT(Vector3::Distance(data.endPos, link.end), 0.3f) << Show(data.endPos);
    const Vector3 waiting = agent.GetTransform().Position();
    EXPECT_LT(Distance2D(waiting, data.startPos), 0.25f) << Show(waiting);

    runtime.Advance(120);
    EXPECT_TRUE(agent.IsOnOffMeshLink());
    EXPECT_EQ(agent.GetTransform().Position(), waiting) << "a waiting agent leaves its body alone";
    EXPECT_EQ(agent.Velocity(), Vector3::Zero());

    // Game code jumps the body down, then hands it back.
    agent.GetTransform().SetPosition(data.endPos);
    // The body is moved before the link is completed, so that the walk resumes from the floor.
    agent.CompleteOffMeshLink();
    EXPECT_FALSE(agent.IsOnOffMeshLink());
    float highest = 0.0f;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Being put back on the platform, even for one frame, would record a height of about
            // 2.
            highest = std::max(highest, agent.GetTransform().Position().y);
            return Arrived(agent);
        },
        60 * 10));
    EXPECT_LT(highest, 0.5f) << "it goes on from the link's end, not from the platform";
    EXPECT_LE(Vector3::Distance(agent.GetTransform().Position(), destination), 0.15f);
}

TEST_F(NavMeshAgentLink, AutomaticTraversalJumpsDownAndArrives) {
    NavMeshAgent& agent = AgentOnPlatform();
    bool crossed = false;
    OffMeshLinkData seen;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (agent.IsOnOffMeshLink()) {
                crossed = true;
                // Copied while the agent is still on the link, because by the time it arrives the
                // jump is over.
                seen = agent.CurrentOffMeshLinkData();
            }
            return Arrived(agent);
        },
        60 * 10))
        << "ended at " << Show(agent.GetTransform().Position());
    EXPECT_TRUE(crossed);
    EXPECT_TRUE(seen.valid);
    EXPECT_LT(Vector3::Distance(seen.endPos, link.end), 0.3f) << Show(seen.endPos);
    EXPECT_LE(Vector3::Distance(agent.GetTransform().Position(), destination), 0.15f);
}

TEST_F(NavMeshAgentLink, AnAgentDestroyedMidJumpDoesNotHandItsJumpToTheNextAgent) {
    NavMeshAgent& jumper = AgentOnPlatform();
    ASSERT_TRUE(RunUntil([&] { return jumper.IsOnOffMeshLink(); }, 60 * 5));
    Destroy(jumper.GetGameObject());
    runtime.Frame(navtest::kFrame);  // gone at the end of this frame, its jump not yet over
    EXPECT_EQ(Nav().CrowdAgentCount(), 0);
    // The newcomer gets no destination, so if it moves in the next second, it has picked up
    // something from the destroyed agent.
    NavMeshAgent& bystander = Agent("Bystander", {6, 0, -8});
    runtime.Frame(navtest::kFrame);
    EXPECT_EQ(Nav().CrowdAgentCount(), 1);
    // Recorded after one frame, so that being placed on the mesh does not count as movement.
    const Vector3 start = bystander.GetTransform().Position();
    runtime.Advance(60);
    EXPECT_LT(Vector3::Distance(bystander.GetTransform().Position(), start), 0.05f)
        << "moved to " << Show(bystander.GetTransform().Position());
}

using NavMeshAgentCrowd = NavigationScene;

TEST_F(NavMeshAgentCrowd, DestroyedAgentsLeaveTheCrowd) {
    Floor(20, 20);
    NavMeshAgent& first = Agent("First", {-3, 0, 0});
    NavMeshAgent& second = Agent("Second", {3, 0, 0});
    ASSERT_TRUE(Nav().Bake());
    first.SetDestination({-3, 0, 8});
    second.SetDestination({3, 0, 8});
    runtime.Frame(navtest::kFrame);
    ASSERT_EQ(Nav().CrowdAgentCount(), 2);

    Destroy(first.GetGameObject());
    // Destruction takes effect at the end of a frame, so the count is read after one.
    runtime.Frame(navtest::kFrame);
    EXPECT_EQ(Nav().CrowdAgentCount(), 1);

    Destroy(second);  // the component alone; its object stays
    runtime.Frame(navtest::kFrame);
    EXPECT_EQ(Nav().CrowdAgentCount(), 0);
    // Further frames with an empty crowd must run without trouble.
    runtime.Advance(10);
}

TEST_F(NavMeshAgentCrowd, DisabledAgentLeavesAndRejoinsWhereItStands) {
    Floor(20, 20);
    NavMeshAgent& agent = Agent("Zombie", {0, 0, 0});
    ASSERT_TRUE(Nav().Bake());
    runtime.Frame(navtest::kFrame);
    agent.SetEnabled(false);
    // Leaving is checked with no frame in between, so it has to happen at once, whereas rejoining
    // is given a frame.
    EXPECT_EQ(Nav().CrowdAgentCount(), 0);

    // Moved while outside the crowd. An agent that rejoined at its old position would be pulled
    // back to the origin, over 5 m away.
    agent.GetTransform().SetPosition({4, 0, 4});
    agent.SetEnabled(true);
    runtime.Frame(navtest::kFrame);
    EXPECT_EQ(Nav().CrowdAgentCount(), 1);
    EXPECT_LT(Distance2D(agent.GetTransform().Position(), {4, 0, 4}), 0.01f);
}

}  // namespace
}  // namespace engine
