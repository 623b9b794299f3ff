/*
 * Runs a Runtime with the headless backend, builds small scenes and checks the RenderFrame that
 * RenderWorld leaves behind. Draw is the step that matters: it runs one frame of 0.02 s, so a
 * change to the scene has to come before the Draw that should show it. That time also ages trails,
 * which makes the number of Draw calls part of a test. The light test at the end needs a Runtime
 * but no frame, as it asks the Light directly.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderBackendHeadless.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

constexpr float Frame = 0.02f;

class RenderWorldTest : public ::testing::Test {
protected:
    RenderWorldTest() : camera(GameObject::Create("Camera").AddComponent<Camera>()) {}

    MeshRenderer& MakeCube(const char* name, Vector3 position, int layer = 0) {
        GameObject& object = GameObject::Create(name);
        object.SetLayer(layer);
        object.GetTransform().SetPosition(position);
        return object.AddComponent<MeshRenderer>(cube);
    }
    // The result refers to RenderWorld's last frame, so the tests finish reading one before they
    // call Draw again.
    const RenderFrame& Draw() {
        runtime.Frame(Frame);
        return runtime.Module<RenderWorld>().LastFrame();
    }

    // Declared before the camera because members are constructed in this order, and creating the
    // camera's GameObject needs a live Runtime.
    Runtime runtime;
    Camera& camera;
    std::shared_ptr<const Mesh> cube = CreatePrimitiveMesh(PrimitiveType::Cube);
};

TEST_F(RenderWorldTest, RenderersAreVisibleOnlyToCamerasThatCanSeeThem) {
    struct Case {
        const char* why;
        Vector3 position;
        int layer;
        bool visible;
    };
    // With a cube one unit wide, the fifth case spans x from 10.3 to 11.3. That is past 10.26 at a
    // depth of 10, but the back face lies at 10.5, where the half-width is about 10.77, so a
    // corner is inside.
    const Case cases[] = {
        {"straight ahead", {0, 0, 10}, 0, true},
        {"behind the camera", {0, 0, -10}, 0, false},
        {"beyond the far plane", {0, 0, 1200}, 0, false},
        {"far off to the side", {100, 0, 10}, 0, false},
        {"centre just outside, corner inside", {10.8f, 0, 10}, 0, true},  // the view's half-width at 10 m is 10.26
        {"on a layer the camera leaves out", {0, 0, 10}, 9, false},
    };
    camera.SetCullingMask(~(1u << 9));
    std::vector<MeshRenderer*> renderers;
    for (const Case& c : cases) renderers.push_back(&MakeCube(c.why, c.position, c.layer));
    const RenderFrame& frame = Draw();
    // Culled renderers stay in the frame with an empty visibleTo, so the count is that of all six
    // cases. The loop pairs renderers, cases and meshes by index, which relies on the frame
    // keeping creation order.
    ASSERT_EQ(frame.meshes.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(renderers[i]->IsVisible(), cases[i].visible) << cases[i].why;
        EXPECT_EQ(frame.meshes[i].visibleTo.empty(), !cases[i].visible) << cases[i].why;
    }
}

TEST_F(RenderWorldTest, DisabledThingsLeaveTheFrame) {
    MeshRenderer& renderer = MakeCube("Crate", {0, 0, 5});
    auto& light = GameObject::Create("Lamp").AddComponent<Light>(LightType::Spot);
    EXPECT_EQ(Draw().meshes.size(), 1u);
    EXPECT_EQ(Draw().lights.size(), 1u);
    renderer.SetEnabled(false);
    light.GetGameObject().SetActive(false);
    const RenderFrame& frame = Draw();
    EXPECT_TRUE(frame.meshes.empty());
    EXPECT_TRUE(frame.lights.empty());
    EXPECT_FALSE(renderer.IsVisible());
    Destroy(camera.GetGameObject());
    EXPECT_TRUE(Draw().cameras.size() == 1u) << "destruction waits for the frame's end";
    EXPECT_TRUE(Draw().cameras.empty());
    auto& backend = static_cast<RenderBackendHeadless&>(runtime.Module<RenderWorld>().Backend());
    // One submission for each Draw above: two before the switch-off, one after it and two once the
    // camera's destruction was asked for. The frame without cameras is submitted too.
    EXPECT_EQ(backend.FramesSubmitted(), 5);
}

TEST_F(RenderWorldTest, ASkinnedRendererSwapsMeshAndMaterialsAndDrawsAtItsRootBone) {
    GameObject& zombie = GameObject::Create("Zombie");
    GameObject& hips = GameObject::Create("Hips", &zombie.GetTransform());
    hips.GetTransform().SetLocalPosition({0.0f, 1.0f, 8.0f});
    auto& skin = zombie.AddComponent<SkinnedMeshRenderer>();
    skin.SetSharedMesh(CreatePrimitiveMesh(PrimitiveType::Capsule));
    skin.SetRootBone(&hips.GetTransform());
    const auto torn = std::make_shared<Material>("Torn");
    skin.SetSharedMaterial(torn);

    const MeshDraw& before = Draw().meshes.at(0);
    EXPECT_EQ(before.mesh->Name(), "Capsule");
    EXPECT_TRUE(before.skinned);
    EXPECT_LT(Vector3::Distance(before.worldBounds.center, {0.0f, 1.0f, 8.0f}), 1e-5f);

    skin.SetSharedMesh(CreatePrimitiveMesh(PrimitiveType::Cylinder));
    const auto burnt = std::make_shared<Material>("Burnt");
    skin.SetSharedMaterials({burnt, torn});
    const MeshDraw& after = Draw().meshes.at(0);
    EXPECT_EQ(after.mesh->Name(), "Cylinder");
    ASSERT_EQ(after.materials.size(), 2u);
    EXPECT_EQ(after.materials[0], burnt);
}

TEST_F(RenderWorldTest, ABuiltMeshDrawsEachSubMeshWithItsMaterial) {
    auto mesh = std::make_shared<Mesh>("Door");
    // Five corners in the z = 0 plane. In the first triangle the edges from vertex 0, (0, 1, 0)
    // and (1, 1, 0), have the cross product (0, 0, -1), which is the normal expected below for
    // vertex 1.
    mesh->SetPositions({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {2, 0, 0}});
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles({0, 1, 2}, 0);
    mesh->SetTriangles({0, 2, 3, 3, 2, 4}, 1);
    mesh->RecalculateNormals();
    std::string problem;
    ASSERT_TRUE(mesh->IsValid(&problem)) << problem;
    EXPECT_EQ(mesh->TriangleCount(), 3);
    EXPECT_EQ(mesh->Normals()[1], Vector3(0.0f, 0.0f, -1.0f)) << "clockwise seen from -Z faces -Z";
    EXPECT_EQ(mesh->GetBounds().Size(), Vector3(2.0f, 1.0f, 0.0f));

    auto& renderer = GameObject::Create("Door").AddComponent<MeshRenderer>(mesh);
    renderer.SetSharedMaterials({std::make_shared<Material>("Wood"), std::make_shared<Material>("Glass")});
    const MeshDraw& draw = Draw().meshes.at(0);
    EXPECT_EQ(draw.mesh->SubMeshCount(), 2);
    EXPECT_EQ(draw.materials.size(), 2u);

    // SetTriangles takes an index past the five vertices; IsValid is what finds it and names it in
    // the text.
    mesh->SetTriangles({0, 1, 7}, 1);
    EXPECT_FALSE(mesh->IsValid(&problem));
    EXPECT_NE(problem.find("vertex 7"), std::string::npos) << problem;
}

TEST_F(RenderWorldTest, ATrailGrowsWhileEmittingAndFadesAwayWhenNot) {
    GameObject& bullet = GameObject::Create("Tracer");
    auto& trail = bullet.AddComponent<TrailRenderer>();
    trail.SetTime(0.2f);
    trail.SetMinVertexDistance(0.5f);
    // Steps of 1 are above the minimum distance of 0.5, so each frame adds a point, and five
    // frames take 0.1 s, too short for the first point to expire.
    for (int i = 0; i < 5; ++i) {
        bullet.GetTransform().SetPosition({0.0f, 0.0f, static_cast<float>(i)});
        Draw();
    }
    EXPECT_EQ(trail.PositionCount(), 5);
    bullet.GetTransform().SetPosition({0.0f, 0.0f, 4.2f});
    Draw();
    EXPECT_EQ(trail.PositionCount(), 5) << "moves shorter than the min distance add nothing";

    trail.SetEmitting(false);
    bullet.GetTransform().SetPosition({0.0f, 0.0f, 20.0f});
    Draw();
    EXPECT_EQ(trail.Points().back().position, Vector3(0.0f, 0.0f, 4.0f)) << "no point while not emitting";
    // Twelve frames of 0.02 s are 0.24 s, so even the newest point passes its 0.2 s.
    for (int i = 0; i < 12; ++i) Draw();
    EXPECT_EQ(trail.PositionCount(), 0) << "every point outlived its 0.2 s";
}

TEST_F(RenderWorldTest, ALineIsDrawnInWorldSpaceFromLocalPoints) {
    GameObject& gun = GameObject::Create("Gun");
    gun.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    auto& laser = gun.AddComponent<LineRenderer>();
    laser.SetUseWorldSpace(false);
    laser.SetPositions({{0, 0, 0}, {0, 0, 10}});
    laser.SetWidths(0.2f, 0.0f);
    const PolylineDraw& line = Draw().lines.at(0);
    ASSERT_EQ(line.points.size(), 2u);
    EXPECT_EQ(line.points[1].position, Vector3(1.0f, 2.0f, 13.0f));
    EXPECT_FLOAT_EQ(line.points[0].width, 0.2f);
    EXPECT_FLOAT_EQ(line.points[1].width, 0.0f);
}

TEST(LightTest, ReachDependsOnTypeRangeAndCone) {
    Runtime runtime;
    auto& light = GameObject::Create("Torch").AddComponent<Light>(LightType::Spot);
    light.SetRange(10.0f);
    light.SetSpotAngle(40.0f);
    struct Case {
        LightType type;
        Vector3 point;
        bool reached;
    };
    // A 40 degree cone reaches 20 degrees to each side of the +Z axis. The point (9, 0, 9) is
    // about 12.7 away, past the range of 10, while the directional light reaches a point 500 away
    // behind it.
    const Case cases[] = {
        {LightType::Spot, {0, 0, 5}, true},
        {LightType::Spot, {0, 3, 5}, false},   // 31 degrees off the axis of a 40 degree cone
        {LightType::Spot, {0, 1, 5}, true},    // 11 degrees: inside
        {LightType::Spot, {0, 0, 11}, false},  // out of range
        {LightType::Point, {0, 3, -5}, true},  // all around
        {LightType::Point, {9, 0, 9}, false},
        {LightType::Directional, {0, 0, -500}, true},
    };
    for (const Case& c : cases) {
        light.SetType(c.type);
        EXPECT_EQ(light.Reaches(c.point), c.reached) << c.point.x << "," << c.point.y << "," << c.point.z;
    }
    // The loop ends with the light directional, which has just reached a point far out of range,
    // so being disabled is what makes this false.
    light.SetEnabled(false);
    EXPECT_FALSE(light.Reaches({0, 0, 5}));
}

}  // namespace
}  // namespace engine
