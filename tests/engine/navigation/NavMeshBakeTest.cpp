/*
 * Bakes navigation meshes from small sets of sources and probes the result by asking for the
 * nearest mesh point. What counts as walkable is never read directly: a probe that finds a point,
 * or fails to, within a chosen distance stands for it. Those distances are therefore picked so
 * that no other surface can answer in place of the one under test. The rest covers bakes that find
 * nothing, links that miss, baking on scene load, and the limits of the probe itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "tests/engine/navigation/NavigationTestScene.h"

namespace engine {
namespace {

using navtest::NavigationScene;
using navtest::Show;

using NavMeshBake = NavigationScene;

// A 6 x 6 m plane through the origin tilted up toward +Z by `degrees`,
// corners clockwise seen from above.
std::vector<Vector3> TiltedPlane(float degrees) {
    // The plane turns about the origin, so the probe point lies on it at every angle. At 40
    // degrees the upper edge is at about y = 1.93, z = 2.30.
    const float s = 3.0f * std::sin(degrees * Mathf::Deg2Rad);
    const float c = 3.0f * std::cos(degrees * Mathf::Deg2Rad);
    return {{-3, -s, -c}, {-3, s, c}, {3, s, c}, {3, -s, -c}};
}

TEST_F(NavMeshBake, OnlyUpwardFacesWithinTheSlopeLimitBecomeWalkable) {
    // Both lists describe the same two triangles; swapping the last two indices of each turns its
    // face over.
    const std::vector<int> clockwise = {0, 1, 2, 0, 2, 3};
    const std::vector<int> counterClockwise = {0, 2, 1, 0, 3, 2};
    const struct {
        const char* why;
        std::vector<Vector3> vertices;
        std::vector<int> indices;
        // A negative factor mirrors the vertices and so reverses the winding in world space, which
        // the bake has to make up for.
        Vector3 scale;
        bool walkable;
    } cases[] = {
        {"a floor wound clockwise from above faces up", TiltedPlane(0), clockwise, {1, 1, 1}, true},
        {"the same floor wound the other way faces down", TiltedPlane(0), counterClockwise, {1, 1, 1}, false},
        {"a mirroring scale must not turn a floor upside down", TiltedPlane(0), clockwise, {-1, 1, 1}, true},
        {"a slope under the 45 degree limit", TiltedPlane(40), clockwise, {1, 1, 1}, true},
        {"a slope over the limit", TiltedPlane(50), clockwise, {1, 1, 1}, false},
        {"a vertical wall, either winding", TiltedPlane(90), clockwise, {1, 1, 1}, false},
        {"a vertical wall wound the other way", TiltedPlane(90), counterClockwise, {1, 1, 1}, false},
    };
    for (const auto& c : cases) {
        // A new runtime for each row keeps the shapes of earlier rows out of this bake.
        Runtime runtime;
        // A floor far off keeps every bake from coming out empty, so the probe
        // below only asks about the shape under test.
        GameObject& reference = GameObject::Create("Reference");
        // Covers x from -23 to -17, far outside the 0.5 m probe at the origin.
        reference.GetTransform().SetPosition({-20, -0.5f, 0});
        reference.AddComponent<NavMeshSource>().SetBox({6, 1, 6});
        GameObject& shape = GameObject::Create("Shape");
        shape.GetTransform().SetLocalScale(c.scale);
        shape.AddComponent<NavMeshSource>().SetTriangles(c.vertices, c.indices);

        Navigation& navigation = runtime.Module<Navigation>();
        ASSERT_TRUE(navigation.Bake()) << c.why;
        Vector3 hit;
        EXPECT_EQ(navigation.SamplePosition(Vector3::Zero(), 0.5f, hit), c.walkable) << c.why << ", hit " << Show(hit);
    }
}

TEST_F(NavMeshBake, BoxTopIsWalkableAtItsHeight) {
    Box("Crate", {4, 3, 4}, 0, 3, 0);
    ASSERT_TRUE(Nav().Bake());
    Vector3 hit;
    // Starts 0.5 m above the top and reaches 1 m, so the crate's base at y = 0 cannot be the
    // answer.
    ASSERT_TRUE(Nav().SamplePosition({0, 3.5f, 0}, 1.0f, hit));
    EXPECT_NEAR(hit.y, 3.0f, 0.2f) << Show(hit);
}

TEST_F(NavMeshBake, ObstacleCutsTheFloorAndItsTopIsNotWalkable) {
    Floor(10, 10);
    // Lower than the climb: were it walkable, agents would step onto it.
    Box("Crate", {2, 0.3f, 2}, 0, 0.3f, 0, NavMeshSourceKind::Obstacle);
    ASSERT_TRUE(Nav().Bake());

    Vector3 hit;
    // The nearest floor starts about 1.5 m out, so a reach of 0.9 m can find nothing but the
    // crate's own area, while 3 m gets to the floor around it.
    EXPECT_FALSE(Nav().SamplePosition({0, 0.3f, 0}, 0.9f, hit)) << "top or floor under the crate: " << Show(hit);
    ASSERT_TRUE(Nav().SamplePosition({0, 0.3f, 0}, 3.0f, hit));
    // The floor stops an agent radius (0.5 m) short of the crate's side at x = 1.
    EXPECT_GE(std::max(std::abs(hit.x), std::abs(hit.z)), 1.4f) << Show(hit);
    // The larger of the two offsets measures the distance from a square crate's centre, whichever
    // side the point falls on.
    EXPECT_LE(std::max(std::abs(hit.x), std::abs(hit.z)), 1.8f) << Show(hit);
}

TEST_F(NavMeshBake, NothingWalkableLogsAndLeavesNoMesh) {
    Box("Crate", {2, 1, 2}, 0, 1, 0, NavMeshSourceKind::Obstacle);
    LogCapture log;
    EXPECT_FALSE(Nav().Bake());
    EXPECT_FALSE(Nav().IsBaked());
    EXPECT_EQ(log.Count(LogLevel::Warning, "no walkable area"), 1);
    Vector3 hit;
    // Even a wide search finds nothing, because a failed bake leaves no mesh to search.
    EXPECT_FALSE(Nav().SamplePosition({0, 1, 0}, 5, hit));
}

TEST_F(NavMeshBake, ALinkThatMissesTheMeshIsReported) {
    Floor(10, 10);
    LogCapture log;
    // The floor ends at z = 5, so the start is on the mesh and the end is not. The bake still
    // succeeds without the link's end.
    ASSERT_TRUE(Nav().Bake({}, {OffMeshLink{{0, 0, 0}, {0, 0, 30}}}));
    EXPECT_EQ(log.Count(LogLevel::Warning, "does not reach the mesh at its end"), 1);
}

TEST_F(NavMeshBake, BakingOnSceneLoadUsesTheNewScenesSources) {
    runtime.Scenes().Register({7, "Yard", [] {
                                   GameObject& floor = GameObject::Create("Floor");
                                   floor.GetTransform().SetPosition({100, -0.5f, 0});
                                   floor.AddComponent<NavMeshSource>().SetBox({10, 1, 10});
                               }});
    Nav().BakeOnSceneLoaded(true);
    // The load runs the function registered above, and the bake has to come after it to see a
    // floor at x = 100.
    runtime.Scenes().LoadSceneImmediately(7);
    ASSERT_TRUE(Nav().IsBaked());
    Vector3 hit;
    EXPECT_TRUE(Nav().SamplePosition({100, 0, 0}, 0.5f, hit));

    Nav().BakeOnSceneLoaded(false);
    // Without this the mesh from the first load would still be there, and the last check could not
    // tell whether a second bake had run.
    Nav().Clear();
    runtime.Scenes().LoadSceneImmediately(7);
    EXPECT_FALSE(Nav().IsBaked());
}

using NavMeshSample = NavigationScene;

TEST_F(NavMeshSample, FindsTheNearestPointWithinTheDistanceOnly) {
    Floor(10, 10);  // x and z in -5..5; eroded by a radius, the mesh ends near 4.4
    ASSERT_TRUE(Nav().Bake());
    const struct {
        const char* why;
        Vector3 source;
        float maxDistance;
        bool found;
        // These bounds are used only by rows that expect a point. In the sphere row the edge is
        // about 2.1 m away in x and 2 m in y, each within 2.2, yet about 2.9 m in a straight line.
        float minX, maxX;
    } cases[] = {
        {"above the floor: straight down", {1, 1.5f, 2}, 2.0f, true, 0.95f, 1.05f},
        {"beside the floor: its edge", {8, 0, 0}, 4.0f, true, 4.2f, 4.7f},
        {"the edge lies beyond the distance", {8, 0, 0}, 3.0f, false, 0, 0},
        {"inside the search box but not the sphere", {6.5f, 2, 0}, 2.2f, false, 0, 0},
        {"no distance at all, off the mesh", {1, 0.5f, 2}, 0.0f, false, 0, 0},
    };
    for (const auto& c : cases) {
        // Starts far away, so that a call which reports success without writing a point fails the
        // checks below.
        Vector3 hit{-99, -99, -99};
        ASSERT_EQ(Nav().SamplePosition(c.source, c.maxDistance, hit), c.found) << c.why << " " << Show(hit);
        if (!c.found) continue;
        EXPECT_GE(hit.x, c.minX) << c.why << " " << Show(hit);
        EXPECT_LE(hit.x, c.maxX) << c.why << " " << Show(hit);
        // The nearest point differs from the source in x and y at most, so z has to carry over.
        EXPECT_NEAR(hit.z, c.source.z, 0.05f) << c.why << " " << Show(hit);
        EXPECT_NEAR(hit.y, 0.0f, 0.2f) << c.why << " " << Show(hit);
        EXPECT_LE(Vector3::Distance(hit, c.source), c.maxDistance) << c.why;
    }
}

TEST_F(NavMeshSample, FailsBeforeAnyBake) {
    // A source alone is not enough: sampling must not bake on demand.
    Floor(10, 10);
    Vector3 hit;
    EXPECT_FALSE(Nav().SamplePosition({0, 0, 0}, 10, hit));
}

}  // namespace
}  // namespace engine
