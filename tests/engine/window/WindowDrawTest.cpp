/*
 * Draws small scenes through an SDL window with the OpenGL backend and checks colours in the
 * captured pixels. The fixture sets up a camera, a floor, a red box and a sun. A test then adds or
 * hides objects, calls DrawFrame, finds the pixel of a world point with ScreenPoint and compares
 * its colour. Scene changes must come before DrawFrame, and ScreenPoint must be given the camera
 * that drew the object. Pixel rows count from the bottom, so a high y is near the top of the
 * picture.
 */
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/app/Application.h"
#include "engine/input/InputBackend.h"
#include "engine/input/InputSystem.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/gl/RenderBackendOpenGL.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/window/WindowTestKit.h"

namespace kestrel_test {
namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::Vector2;
using engine::Vector3;

class WindowDrawTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Without a window no scene is built and the pointers below stay null. A test body may
        // then run only if the base SetUp has neither skipped nor failed fatally, because the
        // bodies use `camera` and `box` without checking them.
        if (!window) return;
        camera = &MakeCamera({0.0f, 2.0f, -6.0f}, {0.0f, 0.5f, 0.0f});
        floor = &MakeShape("Floor", PrimitiveType::Plane, {0, 0, 0}, Color{0.6f, 0.6f, 0.6f}, {2, 1, 2});
        box = &MakeShape("Box", PrimitiveType::Cube, {0.0f, 0.5f, 0.0f}, Color{0.9f, 0.1f, 0.1f});
        // From above, a little behind the camera's shoulder: the top and front faces lit unequally.
        MakeSun({60.0f, 20.0f, 0.0f});
    }

    // Borrowed addresses of components that the Make helpers return by reference; the fixture
    // never deletes them.
    engine::Camera* camera = nullptr;
    engine::MeshRenderer* box = nullptr;
    engine::MeshRenderer* floor = nullptr;
};

// `top` blended over `under` by its alpha.
Color Over(Color top, Color under) {
    // Half-transparent red over opaque blue gives (0.5, 0, 0.5). The result carries no computed
    // alpha, which is enough for nested calls because `under` is read for its colour only.
    return {top.r * top.a + under.r * (1 - top.a), top.g * top.a + under.g * (1 - top.a), top.b * top.a + under.b * (1 - top.a)};
}

TEST_F(WindowDrawTest, OpeningTheWindowMakesTheRunWindowedWithItsBackends) {
    EXPECT_FALSE(engine::Application::IsHeadless());
    EXPECT_EQ(engine::Application::ScreenWidth(), 320);
    EXPECT_EQ(engine::Application::ScreenHeight(), 240);
    EXPECT_EQ(runtime.Module<engine::RenderWorld>().Backend().Name(), "opengl");
    EXPECT_EQ(runtime.Module<engine::InputSystem>().Backend().Name(), "sdl");
    EXPECT_EQ(engine::Window::TryOpen(runtime), window) << "a second open answers the window already open";
}

TEST_F(WindowDrawTest, TheFloorTheLitBoxAndTheInterfaceChangePixelsWhereExpected) {
    engine::Canvas& canvas = MakeCanvas();
    auto& image = Box("Badge", canvas, 10, 10, 60, 40).AddComponent<engine::Image>();
    image.SetColor(Color{0.1f, 0.9f, 0.2f});
    auto& label = Box("Title", canvas, 10, 180, 300, 50).AddComponent<engine::Text>("KESTREL", 36.0f);
    label.SetColor(Color::White());
    const engine::FrameCapture& frame = DrawFrame();
    // The size is asserted before pixels are read, since the fixed coordinates below assume a 320
    // x 240 picture.
    ASSERT_EQ(frame.width, 320);
    ASSERT_EQ(frame.height, 240);

    const Color sky = frame.At(300, 225);
    EXPECT_TRUE(Near(sky, Sky)) << "beyond the floor, the camera's background: " << Describe(sky);
    // The box reaches only 0.5 to either side, so x = 2.5 is bare floor.
    const Color floor = At(frame, ScreenPoint(*camera, {2.5f, 0.0f, 0.0f}));
    EXPECT_FALSE(Near(floor, Sky, 0.1f)) << Describe(floor);
    EXPECT_NEAR(floor.r, floor.g, 0.05f) << "a grey floor stays grey under white light: " << Describe(floor);
    // The centre of the box's front face: a unit cube around z = 0 has its near side at z = -0.5.
    const Color boxFront = At(frame, ScreenPoint(*camera, {0.0f, 0.5f, -0.5f}));
    EXPECT_GT(boxFront.r, boxFront.g + 0.2f) << Describe(boxFront);
    EXPECT_GT(boxFront.r, boxFront.b + 0.2f) << Describe(boxFront);
    // The badge covers x 10 to 70 and y 10 to 50, so (40, 30) is its middle, well away from
    // blended edges.
    EXPECT_TRUE(Near(frame.At(40, 30), Color{0.1f, 0.9f, 0.2f}, 0.02f)) << Describe(frame.At(40, 30));

    // Counts nearly white pixels over the title's whole 300 x 50 area rather than testing fixed
    // spots, so the check does not depend on the exact shape of the letters.
    int inked = 0;
    for (int y = 180; y < 230; ++y) {
        for (int x = 10; x < 310; ++x) inked += Brightness(frame.At(x, y)) > 0.9f ? 1 : 0;
    }
    EXPECT_GT(inked, 200) << "the title's letters are drawn in white";
}

TEST_F(WindowDrawTest, AFaceTurnedToTheLightIsBrighterThanOneTurnedAway) {
    // Only the width changes, so the top stays at y = 1 and the front at z = -0.5, where the two
    // samples are taken.
    box->GetTransform().SetLocalScale({2.0f, 1.0f, 1.0f});
    const engine::FrameCapture& frame = DrawFrame();
    const Color top = At(frame, ScreenPoint(*camera, {0.0f, 1.0f, 0.0f}));
    const Color front = At(frame, ScreenPoint(*camera, {0.0f, 0.5f, -0.5f}));
    // The sun shines down at 60 degrees: the top face takes more of it than the front.
    EXPECT_GT(top.r, front.r + 0.05f) << "top " << Describe(top) << " front " << Describe(front);
    // The first 0.9 matches the red of the box's colour and the second leaves a tenth of slack
    // below pure ambient light.
    EXPECT_GT(front.r, runtime.Module<engine::RenderWorld>().Settings().ambientColor.r * 0.9f * 0.9f)
        << "the front still takes its share of sun and ambient light";
}

TEST_F(WindowDrawTest, TheHeldItemCameraDrawsOverTheWorldWithItsOwnView) {
    constexpr int HeldLayer = 8;
    // The two masks are complements: the world camera skips layer 8 and the arms camera draws
    // nothing else, so the held cube cannot appear through the wrong view.
    camera->SetCullingMask(~(1u << HeldLayer));
    engine::GameObject& armsObject = engine::GameObject::Create("Arms Camera", &camera->GetTransform());
    auto& arms = armsObject.AddComponent<engine::Camera>();
    // The higher depth places this camera after the world camera. Its depth clear then removes the
    // box's depth while the colours already drawn remain.
    arms.SetDepth(1.0f);
    arms.SetClearFlags(engine::CameraClearFlags::Depth);
    arms.SetCullingMask(1u << HeldLayer);
    arms.SetFieldOfView(40.0f);
    // Behind the red box from the world camera: only the second camera's depth clear shows it.
    engine::MeshRenderer& held = MakeShape("Held", PrimitiveType::Cube, {0.0f, 0.5f, 3.0f}, Color{0.1f, 0.2f, 0.9f});
    held.GetGameObject().SetLayer(HeldLayer);
    const engine::FrameCapture& frame = DrawFrame();
    // Projected through `arms`, because its 40 degree field of view is its own and the world
    // camera could put the same point on another pixel.
    const Color seen = At(frame, ScreenPoint(arms, {0.0f, 0.5f, 3.0f}));
    EXPECT_GT(seen.b, seen.r + 0.2f) << "the held item covers the box: " << Describe(seen);
    const Color sky = frame.At(300, 200);
    EXPECT_TRUE(Near(sky, Sky)) << "the depth-only camera keeps the world's colours: " << Describe(sky);
}

TEST_F(WindowDrawTest, TransparentSurfacesBlendFromBackToFront) {
    box->SetEnabled(false);
    floor->SetEnabled(false);
    const Color red{1.0f, 0.0f, 0.0f, 0.5f};
    const Color blue{0.0f, 0.0f, 1.0f, 0.5f};
    // The near pane is made first, so only sorting puts the far one under it.
    engine::MeshRenderer& nearPane = MakeShape("Near", PrimitiveType::Quad, {0.0f, 1.0f, -2.0f}, Color::White());
    // The far pane is enlarged so that it lies behind the sampled point. The line from the camera
    // at (0, 2, -6) through (0, 1, -2) reaches z = 1 at y = 0.25, only 0.75 below the pane's
    // centre, while the pane extends 2 from it.
    engine::MeshRenderer& farPane = MakeShape("Far", PrimitiveType::Quad, {0.0f, 1.0f, 1.0f}, Color::White(), {4, 4, 4});
    nearPane.SetSharedMaterial(Paint("Near", red, true));
    farPane.SetSharedMaterial(Paint("Far", blue, true));
    for (engine::MeshRenderer* pane : {&nearPane, &farPane}) {
        // Unlit, so the blend alone decides the colour.
        pane->SharedMaterial()->SetShader("Unlit/Transparent");
        // A quad faces -Z: pointing its +Z away from the camera turns its face to it.
        const Vector3 away = pane->GetTransform().Position() - camera->GetTransform().Position();
        pane->GetTransform().SetForward(away);
    }
    const engine::FrameCapture& frame = DrawFrame();
    const Color both = At(frame, ScreenPoint(*camera, {0.0f, 1.0f, -2.0f}));
    // With both alphas at 0.5 the nearer colour weighs 0.5, the farther 0.25 and the sky 0.25. The
    // wrong order would swap the red and blue weights, a difference far above the tolerance of
    // 0.02.
    const Color expected = Over(red, Over(blue, Sky));
    EXPECT_TRUE(Near(both, expected, 0.02f)) << "got " << Describe(both) << ", far-then-near gives " << Describe(expected)
                                            << ", near-then-far would give " << Describe(Over(blue, Over(red, Sky)));
}

TEST_F(WindowDrawTest, AHorizontalFillDrawsOnlyItsShareOfTheImage) {
    engine::Canvas& canvas = MakeCanvas();
    auto& bar = Box("Health", canvas, 20, 100, 200, 20).AddComponent<engine::Image>();
    bar.SetColor(Color{0.9f, 0.8f, 0.1f});
    bar.SetFillMethod(engine::FillMethod::Horizontal);
    // The bar starts at x = 20 and is 200 wide, so a quarter ends at 20 + 50 = 70. The samples at
    // 60 and 80 sit ten pixels either side of that end.
    bar.SetFillAmount(0.25f);
    const engine::FrameCapture& frame = DrawFrame();
    EXPECT_TRUE(Near(frame.At(30, 110), Color{0.9f, 0.8f, 0.1f}, 0.02f)) << "inside the filled quarter";
    EXPECT_TRUE(Near(frame.At(60, 110), Color{0.9f, 0.8f, 0.1f}, 0.02f)) << "just inside its end at x = 70";
    EXPECT_FALSE(Near(frame.At(80, 110), Color{0.9f, 0.8f, 0.1f}, 0.1f)) << "just past its end";
}

TEST_F(WindowDrawTest, AWorldSpaceCanvasIsDrawnInTheViewAndHiddenBehindNearerSurfaces) {
    engine::GameObject& object = engine::GameObject::Create("Health Bar");
    object.GetTransform().SetPosition({-1.5f, 1.5f, 0.0f});
    // At this scale the 100 x 40 canvas measures 1 x 0.4 in the world, spanning x -2 to -1 and y
    // 1.3 to 1.7 around its position.
    object.GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
    auto& canvas = object.AddComponent<engine::Canvas>(engine::CanvasRenderMode::WorldSpace);
    canvas.GetRectTransform()->SetSizeDelta({100.0f, 40.0f});
    engine::GameObject& fill = engine::GameObject::Create("Fill", &object.GetTransform());
    fill.AddComponent<engine::RectTransform>().Stretch();
    fill.AddComponent<engine::Image>().SetColor(Color{1.0f, 0.9f, 0.0f});
    // A wall between the camera and the right half of the bar.
    MakeShape("Wall", PrimitiveType::Cube, {-1.0f, 1.5f, -1.0f}, Color{0.2f, 0.8f, 0.8f}, {0.6f, 1.0f, 0.1f});
    const engine::FrameCapture& frame = DrawFrame();
    // Seen from the camera, this point's line of sight passes the wall's depth near x = -1.54,
    // clear of the wall's left side at -1.3.
    const Color bar = At(frame, ScreenPoint(*camera, {-1.85f, 1.5f, 0.0f}));
    EXPECT_TRUE(Near(bar, Color{1.0f, 0.9f, 0.0f}, 0.05f)) << Describe(bar);
    // Just in front of the wall's near face at z = -1.05. The same line of sight goes on to meet
    // the bar's plane near (-1.21, 1.39), inside the bar, so the pixel would be yellow without the
    // depth test. The wall has more green than red and the bar the reverse, which tells them apart
    // under any white light.
    const Color hidden = At(frame, ScreenPoint(*camera, {-1.0f, 1.5f, -1.06f}));
    EXPECT_GT(hidden.g, hidden.r) << "the wall in front hides the bar: " << Describe(hidden);
}

TEST_F(WindowDrawTest, ParticlesAndLinesDrawAsCameraFacingStrips) {
    box->SetEnabled(false);
    engine::GameObject& sparks = engine::GameObject::Create("Sparks");
    sparks.GetTransform().SetPosition({1.0f, 1.5f, 0.0f});
    auto& particles = sparks.AddComponent<engine::ParticleSystem>();
    // With automatic play off, the single Emit below is the intended source of particles. Zero
    // speed and a point shape keep that particle at the emitter, where the sample looks for it.
    particles.SetPlayOnAwake(false);
    particles.SetStartSpeed(0.0f);
    particles.SetStartSize(0.8f);
    particles.SetStartColor(Color{1.0f, 0.5f, 0.0f});
    particles.SetShape(engine::ParticleSystem::Shape::Point);
    particles.Emit(1);
    auto& line = engine::GameObject::Create("Laser").AddComponent<engine::LineRenderer>();
    line.SetPositions({{-2.0f, 1.0f, 0.0f}, {-0.5f, 1.0f, 0.0f}});
    line.SetWidths(0.2f, 0.2f);
    line.SetColors(Color{1.0f, 0.0f, 1.0f}, Color{1.0f, 0.0f, 1.0f});
    const engine::FrameCapture& frame = DrawFrame();
    const Color spark = At(frame, ScreenPoint(*camera, {1.0f, 1.5f, 0.0f}));
    EXPECT_GT(spark.r, 0.8f) << Describe(spark);
    EXPECT_GT(spark.r, spark.b + 0.5f) << Describe(spark);
    // This point lies on the centre line of the laser, between its ends at x = -2 and -0.5, so the
    // whole 0.2 width surrounds it.
    const Color laser = At(frame, ScreenPoint(*camera, {-1.2f, 1.0f, 0.0f}));
    EXPECT_TRUE(Near(laser, Color{1.0f, 0.0f, 1.0f}, 0.05f)) << Describe(laser);
}

TEST_F(WindowDrawTest, AResizeChangesTheScreenSizeTheCamerasAndInterfaceRead) {
    // The resize goes straight to SDL, past the engine. A frame has to run before the new size can
    // be read from Application and the camera.
    SDL_SetWindowSize(window->NativeHandle(), 400, 300);
    runtime.Frame(FrameTime);
    EXPECT_EQ(engine::Application::ScreenWidth(), 400);
    EXPECT_EQ(engine::Application::ScreenHeight(), 300);
    EXPECT_FLOAT_EQ(camera->PixelRect().width, 400.0f);
    const engine::FrameCapture& frame = DrawFrame();
    EXPECT_EQ(frame.width, 400);
    EXPECT_EQ(frame.height, 300);
    const Color boxFront = At(frame, ScreenPoint(*camera, {0.0f, 0.5f, -0.5f}));
    EXPECT_GT(boxFront.r, boxFront.g + 0.2f) << "the view follows the new size: " << Describe(boxFront);
}

TEST_F(WindowDrawTest, AScreenshotIsWrittenAtItsGameTimeAndTheRunGoesOn) {
    // A folder of its own: runs side by side must not share the file.
    std::string folder = (std::filesystem::temp_directory_path() / "kestrel-window-test-XXXXXX").string();
    // mkdtemp writes the unique name over the trailing XXXXXX in place, so it needs the string's
    // own writable buffer, and `folder` names the new directory afterwards.
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    const std::string path = (std::filesystem::path(folder) / "shot.png").string();
    // The two frames that follow must end before 0.1 seconds of game time, so this test depends on
    // FrameTime being shorter than 0.05.
    window->RequestScreenshot(path, 0.1);
    runtime.Frame(FrameTime);
    runtime.Frame(FrameTime);
    EXPECT_FALSE(std::filesystem::exists(path)) << "not before its time";
    EXPECT_TRUE(window->IsScreenshotPending());
    runtime.AdvanceSeconds(0.1f, FrameTime);
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(window->IsScreenshotPending());
    EXPECT_EQ(window->ScreenshotsWritten(), 1);

    // PNG stores its top row first while FrameCapture counts rows from the bottom, so writing and
    // reading both have to turn the picture over. Checking the sky near the top catches a flip
    // done on one side only.
    const engine::FrameCapture written = engine::ReadPng(path);
    ASSERT_EQ(written.width, 320);
    ASSERT_EQ(written.height, 240);
    const Color boxFront = At(written, ScreenPoint(*camera, {0.0f, 0.5f, -0.5f}));
    EXPECT_GT(boxFront.r, boxFront.g + 0.2f) << "bottom-up rows survive the file: " << Describe(boxFront);
    EXPECT_TRUE(Near(written.At(300, 220), Sky)) << "the top of the file is the sky";
    // One more frame after the due time shows that the request was used up and does not fire
    // again.
    runtime.Frame(FrameTime);
    EXPECT_EQ(window->ScreenshotsWritten(), 1) << "one request, one file";
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace kestrel_test
