/*
 * Exercises a camera's conversions between world, screen and viewport space, the choice of the
 * main camera and the draw order of several cameras. Each test attaches cameras to new game
 * objects through a fixture helper, then queries them directly. No frame is run, so changes to a
 * transform, lens, tag or enabled flag have to show in the very next query. The conversion tests
 * chain the calls: a point goes from world to screen, then back both as a ray and as a point.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

// googletest builds a new fixture for each test, so each one starts with a new runtime. The main
// camera test relies on this when it expects no camera at the start.
class CameraTest : public ::testing::Test {
protected:
    Camera& MakeCamera(const char* name, const char* tag = "Untagged") {
        GameObject& object = GameObject::Create(name);
        object.SetTag(tag);
        return object.AddComponent<Camera>();
    }
    Runtime runtime;
};

// Subtracts from the offset its part along the ray, leaving the perpendicular part. From the
// origin along +Z, the point (3, 4, 10) has 10 along the ray and (3, 4, 0) left over, a distance
// of 5. The direction must have unit length. The measure is to the endless line, so a ray pointing
// the wrong way would still give zero.
float DistanceToRay(const Ray& ray, Vector3 point) {
    const Vector3 offset = point - ray.origin;
    return (offset - ray.direction * Vector3::Dot(offset, ray.direction)).Magnitude();
}

TEST_F(CameraTest, WorldToScreenToRayAndBackIsARoundTrip) {
    struct Case {
        const char* why;
        Vector3 position;
        Vector3 euler;
        float fov;
        Rect viewport;
        bool orthographic;
    };
    const Case cases[] = {
        {"identity camera", {0, 0, 0}, {0, 0, 0}, 60.0f, {0, 0, 1, 1}, false},
        {"moved, pitched and yawed", {3, 2, -5}, {20, 135, 0}, 60.0f, {0, 0, 1, 1}, false},
        {"rolled with a narrow view", {-1, 4, 2}, {-10, 30, 45}, 25.0f, {0, 0, 1, 1}, false},
        {"split-screen viewport", {0, 1, 0}, {0, -40, 0}, 70.0f, {0.5f, 0.0f, 0.5f, 0.5f}, false},
        {"orthographic", {2, 5, 0}, {90, 0, 0}, 60.0f, {0, 0, 1, 1}, true},
    };
    const Vector3 localPoints[] = {{0.0f, 0.0f, 6.0f}, {1.5f, -0.8f, 4.0f}, {-2.0f, 1.0f, 12.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Camera& camera = MakeCamera(c.why);
        camera.GetTransform().SetPosition(c.position);
        camera.GetTransform().SetEulerAngles(c.euler);
        camera.SetFieldOfView(c.fov);
        camera.SetViewport(c.viewport);
        camera.SetOrthographic(c.orthographic);
        for (Vector3 local : localPoints) {
            // Placing the point in the camera's own space makes its expected depth simply local.z,
            // whatever the camera's position and rotation.
            const Vector3 world = camera.GetTransform().TransformPoint(local);
            const Vector3 screen = camera.WorldToScreenPoint(world);
            EXPECT_NEAR(screen.z, local.z, 1e-3f) << "z is the depth in front of the camera";
            const Ray ray = camera.ScreenPointToRay(screen);
            EXPECT_LT(DistanceToRay(ray, world), 1e-3f);
            // Catches a reversed ray, which the line distance above cannot detect.
            EXPECT_GT(Vector3::Dot(ray.direction, camera.GetTransform().Forward()), 0.0f);
            const Vector3 back = camera.ScreenToWorldPoint(screen);
            EXPECT_LT(Vector3::Distance(back, world), 1e-3f);
        }
    }
}

TEST_F(CameraTest, ScreenAxesFollowTheLeftHandedConvention) {
    // With the full viewport, 800 by 400 puts the centre at (400, 200) and gives an aspect of 800
    // / 400 = 2.
    Application::State().screenWidth = 800;
    Application::State().screenHeight = 400;
    Camera& camera = MakeCamera("Eye");
    const Vector3 centre = camera.WorldToScreenPoint({0.0f, 0.0f, 5.0f});
    EXPECT_NEAR(centre.x, 400.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 200.0f, 1e-3f);
    EXPECT_GT(camera.WorldToScreenPoint({1.0f, 0.0f, 5.0f}).x, 400.0f) << "+X is to the right";
    EXPECT_GT(camera.WorldToScreenPoint({0.0f, 1.0f, 5.0f}).y, 200.0f) << "+Y is up";
    EXPECT_FLOAT_EQ(camera.Aspect(), 2.0f);

    // A point at the top edge of a 60 degree view lies 30 degrees above the axis.
    const Ray top = camera.ViewportPointToRay({0.5f, 1.0f, 0.0f});
    EXPECT_NEAR(Vector3::Angle(top.direction, Vector3::Forward()), 30.0f, 1e-2f);
    // The camera sits at the world origin facing +Z, so the origin's world z is also its depth.
    EXPECT_NEAR(top.origin.z, camera.NearClipPlane(), 1e-4f) << "rays start on the near plane";
}

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledOneTaggedSo) {
    EXPECT_EQ(Camera::Main(), nullptr);
    // An untagged camera made first shows that creation order alone does not decide; the tag has
    // to match as well.
    MakeCamera("Overlay");
    Camera& first = MakeCamera("First", Camera::MainCameraTag);
    Camera& second = MakeCamera("Second", Camera::MainCameraTag);
    EXPECT_EQ(Camera::Main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &second);
}

TEST_F(CameraTest, CamerasDrawInDepthOrder) {
    Camera& hud = MakeCamera("Hud");
    hud.SetDepth(10.0f);
    Camera& world = MakeCamera("World");
    world.SetDepth(-1.0f);
    Camera& weapon = MakeCamera("Weapon");
    weapon.SetDepth(0.0f);
    // Lowest depth comes first: -1, 0, 10. The cameras are created as 10, -1, 0, so neither
    // creation order nor its reverse would pass.
    const std::vector<Camera*> expected = {&world, &weapon, &hud};
    EXPECT_EQ(Camera::AllCameras(), expected);
}

}  // namespace
}  // namespace engine
