// The sandbox in a real window: its screenshot is not blank, and the floor,
// the target dummy and the interface each change pixels where they stand.
// Each is checked by hiding it and seeing the pixels there change.
#include <filesystem>

#include "content/player/EquipmentRig.h"
#include "content/scenes/SandboxScene.h"
#include "content/scenes/SceneRegistry.h"
#include "content/ui/HudCanvas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/OnScreenControl.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "core/entity/Player.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/window/WindowTestKit.h"

namespace kestrel_test {
namespace {

using engine::Vector2;
using engine::Vector3;

class SandboxScreenshotTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (!window) return;
        Kestrel::Content::RegisterScenes(runtime.Scenes());
        runtime.Scenes().LoadSceneImmediately(Kestrel::Content::EmptySceneIndex);
        // On the floor right of the ledge, facing +Z: the dummy stands ahead.
        Kestrel::Content::SandboxOptions options;
        options.PlayerSpot = {1.5f, 0.0f, -6.0f};
        {
            engine::Runtime::Batch batch(runtime);
            Kestrel::Content::BuildSandbox(options);
        }
        // Long enough for the player to settle on the trapdoor and the interface to bind.
        runtime.AdvanceSeconds(0.5f, FrameTime);
    }

    // Hides every renderer whose bounds hold the point, draws, and shows them again.
    engine::FrameCapture DrawWithout(Vector3 point) {
        std::vector<engine::Renderer*> hidden;
        for (engine::Renderer* renderer : runtime.Module<engine::RenderWorld>().Renderers()) {
            engine::Bounds bounds = renderer->WorldBounds();
            bounds.extents = bounds.extents + Vector3{0.01f, 0.01f, 0.01f};
            if (bounds.Contains(point)) hidden.push_back(renderer);
        }
        EXPECT_FALSE(hidden.empty()) << "something stands at the point";
        for (engine::Renderer* renderer : hidden) renderer->SetEnabled(false);
        engine::FrameCapture frame = DrawFrame();
        for (engine::Renderer* renderer : hidden) renderer->SetEnabled(true);
        return frame;
    }

    static int Differing(const engine::FrameCapture& a, const engine::FrameCapture& b, engine::Rect area) {
        int changed = 0;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
                const engine::Color p = a.At(x, y), q = b.At(x, y);
                changed += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.06f ? 1 : 0;
            }
        }
        return changed;
    }

    static engine::Rect Around(Vector2 p, float half = 3.0f) { return {p.x - half, p.y - half, 2 * half, 2 * half}; }
};

TEST_F(SandboxScreenshotTest, TheShotShowsTheFloorTheDummyAndTheInterface) {
    const engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    const std::string path = (std::filesystem::temp_directory_path() / "kestrel-sandbox-shot.png").string();
    window->RequestScreenshot(path, runtime.GetClock().time);
    const engine::FrameCapture shot = DrawFrame();
    ASSERT_EQ(window->ScreenshotsWritten(), 1);
    const engine::FrameCapture written = engine::ReadPng(path);
    std::filesystem::remove(path);
    ASSERT_EQ(written.width, shot.width);
    EXPECT_EQ(written.rgba, shot.rgba) << "the file holds the frame";

    // The world under the interface, which still fades in from black now.
    auto* hud = engine::GameObject::Find(Kestrel::Content::HudName)->GetComponent<engine::Canvas>();
    hud->SetEnabled(false);
    const engine::FrameCapture world = DrawFrame();
    // The dummy's chest, and open floor between the player and the dummy.
    const Vector3 dummy = Kestrel::Content::SandboxLayout::DummySpot + Vector3{0.0f, 1.2f, 0.0f};
    const Vector3 floor{0.5f, 0.0f, -1.0f};
    ASSERT_GT(camera->WorldToScreenPoint(dummy).z, 0.0f) << "the dummy is ahead of the player's view";
    EXPECT_GT(Differing(world, DrawWithout(dummy), Around(ScreenPoint(*camera, dummy))), 10);
    EXPECT_GT(Differing(world, DrawWithout(floor + Vector3{0.0f, -0.01f, 0.0f}), Around(ScreenPoint(*camera, floor))), 10);
    hud->SetEnabled(true);

    engine::OnScreenControl* shoot = runtime.Module<engine::InputSystem>().FindControl("Shoot");
    ASSERT_NE(shoot, nullptr) << "the player's controls are on screen";
    const engine::Rect button = shoot->GetComponent<engine::RectTransform>()->ScreenRect();
    std::vector<engine::Canvas*> canvases = runtime.Module<engine::UiSystem>().Canvases();
    for (engine::Canvas* canvas : canvases) canvas->SetEnabled(false);
    const engine::FrameCapture bare = DrawFrame();
    for (engine::Canvas* canvas : canvases) canvas->SetEnabled(true);
    EXPECT_GT(Differing(shot, bare, button), static_cast<int>(button.width * button.height * 0.2f))
        << "the shoot button is drawn over the view";
}

// The item camera draws the held gun over the world, low on the right.
TEST_F(SandboxScreenshotTest, TheHeldGunIsDrawnInItsCorner) {
    engine::GameObject* weapon = engine::GameObject::Find(Kestrel::Content::WeaponName);
    engine::GameObject* itemCamera = engine::GameObject::Find(Kestrel::Content::ItemCameraName);
    ASSERT_NE(weapon, nullptr);
    ASSERT_NE(itemCamera, nullptr);
    auto* renderer = weapon->GetComponent<engine::SkinnedMeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->SharedMesh(), nullptr) << "the first gun is held";

    const engine::Camera& camera = *itemCamera->GetComponent<engine::Camera>();
    const Vector3 centre = camera.WorldToScreenPoint(renderer->WorldBounds().center);
    const Vector2 size{static_cast<float>(engine::Application::ScreenWidth()),
                       static_cast<float>(engine::Application::ScreenHeight())};
    EXPECT_GT(centre.x, size.x * 0.5f) << "right of the centre";
    EXPECT_LT(centre.y, size.y * 0.5f) << "below it (screen points count from the bottom)";

    // Under the interface, which still fades in from black now.
    auto* hud = engine::GameObject::Find(Kestrel::Content::HudName)->GetComponent<engine::Canvas>();
    hud->SetEnabled(false);
    const engine::FrameCapture shot = DrawFrame();
    renderer->SetEnabled(false);
    const engine::FrameCapture bare = DrawFrame();
    renderer->SetEnabled(true);
    hud->SetEnabled(true);
    // Captures count rows from the bottom too: the bottom-right quarter.
    const engine::Rect corner{shot.width * 0.5f, 0.0f, shot.width * 0.5f, shot.height * 0.5f};
    EXPECT_GT(Differing(shot, bare, corner), 200) << "the gun's pixels change when it is hidden";
}

TEST_F(SandboxScreenshotTest, TheCrosshairSitsAtTheCentreAndTheBarsInTheirCorner) {
    // Past the level's opening fade from black.
    runtime.AdvanceSeconds(3.0f, FrameTime);
    engine::GameObject* hud = engine::GameObject::Find(Kestrel::Content::HudName);
    ASSERT_NE(hud, nullptr);
    auto* canvas = hud->GetComponent<engine::Canvas>();
    const engine::FrameCapture shot = DrawFrame();
    canvas->SetEnabled(false);
    const engine::FrameCapture bare = DrawFrame();
    canvas->SetEnabled(true);

    // The crosshair's arms stand about 42 units out from the centre, on the canvas scale.
    const Vector2 centre{shot.width * 0.5f, shot.height * 0.5f};
    const float unit = canvas->ScaleFactor();
    int arms = 0;
    for (const Vector2 arm : {Vector2{42.0f, 0.0f}, Vector2{-42.0f, 0.0f}, Vector2{0.0f, 42.0f}, Vector2{0.0f, -42.0f}}) {
        arms += Differing(shot, bare, Around(centre + arm * unit, 10.0f * unit)) > 2 ? 1 : 0;
    }
    EXPECT_EQ(arms, 4) << "the four arms of the crosshair about the centre";
    EXPECT_EQ(Differing(shot, bare, Around(centre, 4.0f)), 0) << "the very centre stays clear";

    for (const char* bar : {"HealthBar", "StaminaBar"}) {
        engine::Transform* found = hud->GetTransform().FindDepthFirst(bar);
        ASSERT_NE(found, nullptr) << bar;
        const engine::Rect rect = found->GetGameObject().GetComponent<engine::RectTransform>()->ScreenRect();
        EXPECT_LT(rect.x, shot.width * 0.3f) << bar << " on the left";
        EXPECT_GT(rect.y, shot.height * 0.8f) << bar << " at the top";
        EXPECT_GT(Differing(shot, bare, rect), static_cast<int>(rect.width * rect.height * 0.5f)) << bar;
    }
}

// A frame during a shot shows the muzzle flash at the gun's muzzle.
TEST_F(SandboxScreenshotTest, AShotDrawsTheMuzzleFlash) {
    auto* player = engine::GameObject::Find("Player")->GetComponent<Kestrel::Player>();
    ASSERT_NE(player, nullptr);
    // Past the first gun's equip time and the level's opening fade from black.
    runtime.AdvanceSeconds(3.0f, FrameTime);
    ASSERT_TRUE(player->UseOnce.Try());
    engine::GameObject* muzzle = engine::GameObject::Find("Muzzle");
    ASSERT_NE(muzzle, nullptr);
    std::vector<engine::MeshRenderer*> flash = muzzle->GetComponentsInChildren<engine::MeshRenderer>();
    ASSERT_FALSE(flash.empty()) << "a flash hangs at the muzzle";

    const engine::FrameCapture shot = DrawFrame();
    for (engine::MeshRenderer* renderer : flash) renderer->SetEnabled(false);
    const engine::FrameCapture bare = DrawFrame();
    for (engine::MeshRenderer* renderer : flash) renderer->SetEnabled(true);
    const engine::Rect corner{shot.width * 0.4f, 0.0f, shot.width * 0.6f, shot.height * 0.6f};
    EXPECT_GT(Differing(shot, bare, corner), 30) << "the flash's pixels";
}

}  // namespace
}  // namespace kestrel_test
