/*
 * Casts rays into scenes of known geometry and compares the hits with distances, normals and
 * indices worked out by hand or, for the rotated box, by a separate calculation. The scenes cover
 * boxes, meshes, terrain and a capsule, then the layer and trigger filters. Colliders can be
 * queried as soon as they are built, without a step. Only a collider moved afterwards needs a step
 * or Physics::SyncTransforms first, which the last test shows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

#include "engine/physics/MeshCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "PhysicsTestScene.h"

namespace engine::testing {
namespace {

using RaycastTest = PhysicsScene;

TEST_F(RaycastTest, HitsTheNearerOfTwoBoxesWithPointNormalAndDistance) {
    // Created before the nearer box, so a query that answered in order of creation would fail.
    GameObject& far = Box("Far", {0, 0, 10});
    GameObject& near = Box("Near", {0, 0, 5});

    RaycastHit hit;
    // The ray runs off the box's centre line, so the hit point must carry its x and y and cannot
    // pass by equalling the box's centre.
    ASSERT_TRUE(Physics::Raycast({0.2f, 0.1f, 0}, Vector3::Forward(), hit));
    EXPECT_EQ(hit.collider, near.GetComponent<BoxCollider>());
    EXPECT_TRUE(Near(hit.point, {0.2f, 0.1f, 4.5f}, 1e-4f));
    EXPECT_TRUE(Near(hit.normal, Vector3::Back(), 1e-4f));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.HitObject(), &near);
    // A box has no triangles, and -1 says so; 0 would be a valid triangle.
    EXPECT_EQ(hit.triangleIndex, -1);

    const std::vector<RaycastHit> all = Physics::RaycastAll({0.2f, 0.1f, 0}, Vector3::Forward());
    ASSERT_EQ(all.size(), 2u);
    // The hits are expected nearest first, the reverse of the order in which the boxes were made.
    EXPECT_EQ(all[0].HitObject(), &near);
    EXPECT_EQ(all[1].HitObject(), &far);
    EXPECT_NEAR(all[1].distance, 9.5f, 1e-4f);

    // The near face is at z = 4.5: a reach of 4.4 stops short of it, while the line to 4.6 crosses
    // it.
    EXPECT_FALSE(Physics::Raycast({0.2f, 0.1f, 0}, Vector3::Forward(), 4.4f));
    EXPECT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 4.6f}));
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 4.4f}));
}

// The ray through a box of half-size 0.5 given by its pose, worked out in the
// box's own space with the engine's rotation maths (independent of Bullet).
std::optional<float> SlabDistance(Vector3 origin, Vector3 direction, Vector3 boxPosition, Quaternion boxRotation) {
    // Turning the ray back by the box's rotation makes the box axis-aligned, so each axis can be
    // handled on its own. Lengths do not change under rotation, so the result is also the distance
    // in world space.
    const Quaternion inverse = Quaternion::Inverse(boxRotation);
    const Vector3 o = inverse * (origin - boxPosition);
    const Vector3 d = inverse * direction;
    // The stretch of the ray inside the box, wide open at first and narrowed by each axis in turn.
    float enter = -1e9f, exit = 1e9f;
    for (int axis = 0; axis < 3; ++axis) {
        const float t0 = (-0.5f - o[axis]) / d[axis];
        const float t1 = (0.5f - o[axis]) / d[axis];
        // A ray going in the negative direction meets the far plane first, so min and max sort the
        // pair. For an unrotated box 5 m ahead, the z axis gives 4.5 and 5.5. The ray is inside
        // only after the last entry and before the first exit, hence the max of the entries and
        // the min of the exits.
        enter = std::max(enter, std::min(t0, t1));
        exit = std::min(exit, std::max(t0, t1));
    }
    // An entry after the exit means the ray passes beside the box; a negative exit means the box
    // lies behind the origin. An origin inside the box would give a negative distance, so callers
    // start outside.
    if (enter > exit || exit < 0.0f) return std::nullopt;
    return enter;
}

TEST_F(RaycastTest, RotatedBoxIsHitWhereTheEngineRotationPutsIt) {
    // A 45 degree yaw, plus a tilt so the pose is not symmetric under a
    // mirrored conversion: a wrong quaternion mapping moves the hit.
    const Vector3 boxPosition(0, 0, 5);
    const Quaternion rotation = Quaternion::Euler(20, 45, 0);
    GameObject& box = GameObject::Create("Rotated");
    box.GetTransform().SetPosition(boxPosition);
    box.GetTransform().SetRotation(rotation);
    box.AddComponent<BoxCollider>();

        // Each ray meets a face well away from the box's edges, which Bullet rounds.
    for (Vector3 origin : {Vector3(0.25f, 0.1f, 0), Vector3(-0.2f, -0.1f, 0), Vector3(0.3f, 0.0f, 0)}) {
        const std::optional<float> expected = SlabDistance(origin, Vector3::Forward(), boxPosition, rotation);
        ASSERT_TRUE(expected.has_value());
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(origin, Vector3::Forward(), hit));
        EXPECT_NEAR(hit.distance, *expected, 2e-3f) << "from x " << origin.x;
        // The normal is one of the box's face normals as the engine rotates them.
        float best = 0.0f;
        for (Vector3 face : {Vector3::Right(), Vector3::Left(), Vector3::Up(), Vector3::Down(), Vector3::Forward(),
                             Vector3::Back()}) {
            // Keeps the closest match among the six faces. A dot product above 0.999 allows the
            // normal to be off by about 2.5 degrees at most.
            best = std::max(best, Vector3::Dot(hit.normal, rotation * face));
        }
        EXPECT_GT(best, 0.999f);
    }
}

TEST_F(RaycastTest, MeshHitNamesTheTriangleAndItsSubMesh) {
    // Two unit quads side by side on the floor, one per sub-mesh:
    // sub-mesh 0 covers x 0..1 (triangles 0, 1), sub-mesh 1 covers x 1..2 (triangles 2, 3).
    auto mesh = std::make_shared<TriangleMesh>();
    // Vertices 1 and 2 lie on the shared edge and are used by both quads.
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {2, 0, 0}, {2, 0, 1}};
    mesh->subMeshes = {{0, 1, 2, 0, 2, 3}, {1, 4, 5, 1, 5, 2}};
    GameObject& floor = GameObject::Create("Floor");
    // The offset keeps world and local coordinates apart: the rows are local, the rays and the
    // expected points add 10 to x.
    floor.GetTransform().SetPosition({10, 0, 0});
    auto& collider = floor.AddComponent<MeshCollider>();
    collider.SetMesh(mesh);

    struct Row {
        const char* why;
        float x, z;
        int triangle;
        int subMesh;
    };
    const Row rows[] = {
        {"first triangle of the first sub-mesh", 0.75f, 0.25f, 0, 0},
        {"second triangle of the first sub-mesh", 0.25f, 0.75f, 1, 0},
        {"first triangle of the second sub-mesh: index runs on across sub-meshes", 1.75f, 0.25f, 2, 1},
        {"last triangle of the mesh", 1.25f, 0.75f, 3, 1},
    };
    for (const Row& row : rows) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({10 + row.x, 2, row.z}, Vector3::Down(), hit)) << row.why;
        EXPECT_EQ(hit.collider, &collider) << row.why;
        EXPECT_EQ(hit.triangleIndex, row.triangle) << row.why;
        // Turns the running index back into a sub-mesh: each one holds six indices, or two
        // triangles, so 0 and 1 belong to the first and 2 and 3 to the second.
        EXPECT_EQ(collider.SubMeshOfTriangle(hit.triangleIndex), row.subMesh) << row.why;
        EXPECT_TRUE(Near(hit.point, {10 + row.x, 0, row.z}, 1e-4f)) << row.why;
        EXPECT_TRUE(Near(hit.normal, Vector3::Up(), 1e-4f)) << row.why;
    }
    // Hollow: from below, the same floor faces the ray.
    RaycastHit below;
    ASSERT_TRUE(Physics::Raycast({10.5f, -1, 0.5f}, Vector3::Up(), below));
    // The normal is turned towards the side the ray came from, so it points down although the same
    // triangles gave an upward normal above.
    EXPECT_TRUE(Near(below.normal, Vector3::Down(), 1e-4f));
}

TEST_F(RaycastTest, TerrainHitGivesHeightAndDominantPaintedLayer) {
    // 3 x 3 samples, 2 m apart: a ramp rising 1 m per sample along X. The
    // cell at (1, 1) is painted mud (layer 1), the others grass (layer 0).
    auto data = std::make_shared<TerrainData>();
    data->samplesX = 3;
    data->samplesZ = 3;
    data->cellSize = {2.0f, 2.0f};
    // Three samples along X, repeated for each row in Z, so the height depends on x alone: 1 m
    // along gives 0.5, and 3.9 m along gives 1.95.
    data->heights = {0, 1, 2, 0, 1, 2, 0, 1, 2};
    data->layerCount = 2;
    // Weights belong to cells, not samples: 2 x 2 cells with two layers each make eight values.
    // The last pair, 0.2 and 0.8, is the mud cell.
    data->cellWeights = {0.9f, 0.1f, 0.6f, 0.4f, 0.7f, 0.3f, 0.2f, 0.8f};
    GameObject& terrain = GameObject::Create("Terrain");
    terrain.GetTransform().SetPosition({10, 5, 20});
    auto& collider = terrain.AddComponent<TerrainCollider>();
    collider.SetTerrainData(data);

    struct Row {
        const char* why;
        float x, z;  // local to the terrain's corner
        float height;
        int layer;
    };
    const Row rows[] = {
        {"first cell, grass", 1.0f, 1.0f, 0.5f, 0},
        {"mud cell at (1, 1)", 3.0f, 3.0f, 1.5f, 1},
        {"grass cell whose second weight is still the smaller", 3.0f, 1.0f, 1.5f, 0},
        {"far corner near the top of the ramp", 3.9f, 3.9f, 1.95f, 1},
    };
    for (const Row& row : rows) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({10 + row.x, 20, 20 + row.z}, Vector3::Down(), hit)) << row.why;
        EXPECT_EQ(hit.collider, &collider) << row.why;
        EXPECT_NEAR(hit.point.y, 5 + row.height, 1e-3f) << row.why;
        // The layer is looked up from the hit point in world space, so the collider has to take
        // off the terrain's position itself. At local 3.9, 3.9 the 2 m cells give cell (1, 1).
        EXPECT_EQ(collider.DominantLayerAt(hit.point), row.layer) << row.why;
    }
    // The terrain's corner is at x = 10, so this ray comes down half a metre outside it.
    EXPECT_FALSE(Physics::Raycast({9.5f, 20, 21}, Vector3::Down())) << "past the terrain's edge";
}

// One filter case. The mask and the rule go into the ray cast, while globalHitsTriggers is set on
// Physics beforehand and decides only when the rule is UseGlobal.
struct FilterRow {
    const char* why;
    int mask;
    QueryTriggerInteraction rule;
    bool globalHitsTriggers;
    const char* expected;  // nullptr: no hit
};

// Joins the scene fixture with GoogleTest's parameters, so each row runs as a test of its own with
// a new runtime and newly built boxes.
class RaycastFilterTest : public PhysicsScene, public ::testing::WithParamInterface<FilterRow> {};

// Along +Z: a solid box on layer 8 nearest, then a trigger, then a solid box on layer 0.
TEST_P(RaycastFilterTest, MaskAndTriggerRulePickTheHit) {
    const FilterRow& row = GetParam();
    // The three boxes stand in line, so the name of the one that is hit tells which of those
    // before it were filtered out.
    Box("Layer8", {0, 0, 2}, Vector3::One(), 8);
    Box("Trigger", {0, 0, 4}).GetComponent<BoxCollider>()->SetIsTrigger(true);
    Box("Default", {0, 0, 6});
    Physics::SetQueriesHitTriggers(row.globalHitsTriggers);

    RaycastHit hit;
    const bool found = Physics::Raycast({0, 0, 0}, Vector3::Forward(), hit, 100.0f, row.mask, row.rule);
    if (row.expected == nullptr) {
        EXPECT_FALSE(found) << row.why;
    } else {
        // Stops here on a miss, because HitObject is dereferenced on the next line.
        ASSERT_TRUE(found) << row.why;
        EXPECT_EQ(hit.HitObject()->Name(), row.expected) << row.why;
    }
}

// All bits set except bit 8, so the trigger and the last box stay visible while the nearest one is
// skipped.
constexpr int kNotLayer8 = ~(1 << 8);

// The rows work in contrast: UseGlobal and Collide with the switch off share a mask and differ
// only in the rule, yet one hits the box behind and the other the trigger. The empty mask is
// paired with Collide, so the miss cannot be put down to the trigger rule.
INSTANTIATE_TEST_SUITE_P(
    Rows, RaycastFilterTest,
    ::testing::Values(
        FilterRow{"all layers: the nearest collider", Physics::AllLayers, QueryTriggerInteraction::UseGlobal, true,
                  "Layer8"},
        FilterRow{"masked layer skipped; triggers hit by default", kNotLayer8, QueryTriggerInteraction::UseGlobal,
                  true, "Trigger"},
        FilterRow{"Ignore passes through the trigger", kNotLayer8, QueryTriggerInteraction::Ignore, true, "Default"},
        FilterRow{"UseGlobal follows the global switch", kNotLayer8, QueryTriggerInteraction::UseGlobal, false,
                  "Default"},
        FilterRow{"Collide overrides the global switch", kNotLayer8, QueryTriggerInteraction::Collide, false,
                  "Trigger"},
        FilterRow{"a mask of one layer", 1 << 8, QueryTriggerInteraction::UseGlobal, true, "Layer8"},
        FilterRow{"an empty mask hits nothing", 0, QueryTriggerInteraction::Collide, true, nullptr}));

TEST_F(RaycastTest, DisabledColliderIsMissedInTheSameFrame) {
    GameObject& near = Box("Near", {0, 0, 3});
    Box("Far", {0, 0, 6});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::Forward(), hit));
    ASSERT_EQ(hit.HitObject(), &near);

    near.GetComponent<BoxCollider>()->SetEnabled(false);
    // There is no step or sync in between: the collider must be out of the world as soon as it is
    // disabled.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::Forward(), hit));
    EXPECT_EQ(hit.HitObject()->Name(), "Far");
    // The small sphere sits at the centre of the disabled box and far from the other one, so
    // overlap queries must miss it as well.
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 3}, 0.2f).empty());

    // Enabled again first, so that the next miss can only be due to the inactive object.
    near.GetComponent<BoxCollider>()->SetEnabled(true);
    near.SetActive(false);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::Forward(), hit));
    EXPECT_EQ(hit.HitObject()->Name(), "Far") << "an inactive object's collider is missed too";

    near.SetActive(true);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::Forward(), hit));
    EXPECT_EQ(hit.HitObject(), &near);
}

TEST_F(RaycastTest, RayStartingInsideAColliderIgnoresIt) {
    GameObject& player = GameObject::Create("Player");
    player.AddComponent<CapsuleCollider>();
    Box("Wall", {0, 0, 5}, {4, 4, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0.5f, 0}, Vector3::Forward(), hit));
    EXPECT_EQ(hit.HitObject()->Name(), "Wall");
    // The wall alone is listed; the capsule around the origin does not count as a hit at distance
    // zero either.
    EXPECT_EQ(Physics::RaycastAll({0, 0.5f, 0}, Vector3::Forward()).size(), 1u);
    // The rounded ends count as inside too (a camera sits in the top one).
    struct Case {
        Vector3 origin;
        Vector3 direction;
        const char* why;
    };
    // The capsule reaches 1 m up and down with a radius of 0.5, so its caps begin at y = 0.5 and
    // -0.5. Each origin lies within a cap: (0.1, -0.85) is about 0.36 from the lower cap's centre.
    const Case cases[] = {
        {{0, 0.8f, 0}, Vector3::Forward(), "from the top cap, sideways"},
        {{0, 0.8f, 0}, Vector3::Up(), "from the top cap, out through its dome"},
        {{0.1f, -0.85f, 0}, Vector3::Down(), "from the bottom cap, down"},
        {{0, 0.95f, 0}, Vector3{0, 1, 1}.Normalized(), "just under the dome, slanting out"},
        {{0, 0.8f, 0}, Vector3{0, -0.3f, 1}.Normalized(), "from the top cap, slanting down through the body"},
        {{0, 0.8f, 0}, Vector3::Down(), "from the top cap, straight down the body"},
    };
    for (const Case& c : cases) {
        // The reach of 0.9 ends far before the wall's face at z = 4.5, so any hit here would be
        // the capsule itself.
        EXPECT_FALSE(Physics::Raycast(c.origin, c.direction, hit, 0.9f)) << c.why;
        for (const RaycastHit& h : Physics::RaycastAll(c.origin, c.direction, 0.9f)) {
            EXPECT_NE(h.HitObject(), &player) << c.why;
        }
    }
    // From outside, the capsule is in the way.
    ASSERT_TRUE(Physics::Raycast({0, 0.5f, -3}, Vector3::Forward(), hit));
    EXPECT_EQ(hit.HitObject(), &player);
    // The capsule's side is at z = -0.5, which is 2.5 m from the start at -3.
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
}

TEST_F(RaycastTest, MovedStaticColliderIsFoundAfterTheNextStep) {
    GameObject& box = Box("Box", {0, 0, 5});
    // The collider already exists when the transform moves, so the new position still has to be
    // carried into the world.
    box.GetTransform().SetPosition({0, 0, 8});
    Steps(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::Forward(), hit));
    EXPECT_NEAR(hit.distance, 7.5f, 1e-4f);

    box.GetTransform().SetPosition({0, 0, 3});
    // Does the same job as the step above without advancing time. The front face is now at 3 - 0.5
    // = 2.5.
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::Forward(), hit));
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
}

}  // namespace
}  // namespace engine::testing
