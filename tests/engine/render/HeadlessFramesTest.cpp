/*
 * Runs a scene with one camera and one cube on the headless backend and checks the cube's
 * visibility flag after each change. The first part has frame keeping switched off and expects an
 * empty last frame and no submissions. The second part switches it on and expects a single frame
 * to be built and submitted.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderBackendHeadless.h"
#include "engine/render/RenderWorld.h"

namespace engine {
namespace {

// A run that keeps no frames builds none, yet renderers still learn whether a
// camera sees them, and follow the camera and themselves as they move.
TEST(HeadlessFrames, WithoutKeptFramesVisibilityStillFollowsCameraAndRenderer) {
    Runtime runtime;
    RenderWorld& world = runtime.Module<RenderWorld>();
    // The cast is unchecked, so it holds only while the runtime's backend here is the headless
    // one.
    auto& backend = static_cast<RenderBackendHeadless&>(world.Backend());
    backend.SetKeepsFrames(false);
    Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
    GameObject& crate = GameObject::Create("Crate");
    crate.GetTransform().SetPosition({0, 0, 10});
    MeshRenderer& renderer = crate.AddComponent<MeshRenderer>(CreatePrimitiveMesh(PrimitiveType::Cube));

    // Steps build on each other: each change applies to the scene the previous one left, so their
    // order matters.
    struct Step {
        const char* why;
        void (*change)(Camera&, GameObject&);
        bool visible;
    };
    const Step steps[] = {
        {"straight ahead", [](Camera&, GameObject&) {}, true},
        {"the camera turns away", [](Camera& c, GameObject&) { c.GetTransform().SetEulerAngles({0, 180, 0}); }, false},
        {"the crate moves behind the turned camera",
         [](Camera&, GameObject& o) { o.GetTransform().SetPosition({0, 0, -10}); }, true},
        {"the lens narrows until the crate is off to the side",
         [](Camera& c, GameObject& o) {
             // At depth 10 a 20 degree view reaches 10 * tan(10°), about 1.8, above the axis. With
             // an aspect of 2 that is about 3.5 sideways, short of the cube's near edge at x =
             // 5.5.
             o.GetTransform().SetPosition({6, 0, -10});
             c.SetFieldOfView(20.0f);
         },
         false},
    };
    for (const Step& step : steps) {
        step.change(camera, crate);
        runtime.Frame(0.02f);
        EXPECT_EQ(renderer.IsVisible(), step.visible) << step.why;
    }
    EXPECT_TRUE(world.LastFrame().meshes.empty());
    EXPECT_EQ(backend.FramesSubmitted(), 0);

    backend.SetKeepsFrames(true);
    runtime.Frame(0.02f);
    // The cube is still outside the view from the last step, yet the frame lists it.
    EXPECT_EQ(world.LastFrame().meshes.size(), 1u);
    EXPECT_EQ(backend.FramesSubmitted(), 1);
}

}  // namespace
}  // namespace engine
