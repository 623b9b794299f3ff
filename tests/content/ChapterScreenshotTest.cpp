// A chapter level in a real window: the screenshot is written, and a zombie
// standing ahead of the player changes the pixels where it stands.
#include <filesystem>

#include "content/scenes/ChapterScene.h"
#include "content/scenes/SceneRegistry.h"
#include "content/zombies/ZombieTemplate.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "level/EnemyAIzombie.h"
#include "tests/engine/window/WindowTestKit.h"

namespace kestrel_test {
namespace {

using engine::Vector3;

// Uses the fixture from WindowTestKit.h as it stands; the derived class only gives the test a
// suite name of its own.
class ChapterScreenshotTest : public WindowTest {};

TEST_F(ChapterScreenshotTest, TheShotOfTheFirstChapterShowsAZombieAhead) {
    Kestrel::Content::RegisterScenes(runtime.Scenes());
    runtime.Scenes().LoadSceneImmediately(Kestrel::Content::EmptySceneIndex);
    engine::GameObject* zombie = nullptr;
    {
        // The scope covers the whole setup, and no time is advanced until it has closed, so the
        // zombie's AI is already off when the first timed step runs.
        engine::Runtime::Batch batch(runtime);
        Kestrel::Content::BuildChapter(0);
        // Four metres along +Z from the player's spot. The half turn about Y makes the zombie look
        // back along -Z, towards the player.
        const Vector3 ahead = Kestrel::Content::ChapterLayout::PlayerSpot + Vector3{0.0f, 0.0f, 4.0f};
        zombie = &engine::Instantiate(*Kestrel::Content::ZombieTemplate(), ahead,
                                      engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
        // Standing still for the picture: no walking up to the player.
        zombie->GetComponent<Kestrel::EnemyAIzombie>()->SetEnabled(false);
    }
    // Past the interface's fade in from black.
    runtime.AdvanceSeconds(4.0f, FrameTime);

    const std::string path = (std::filesystem::temp_directory_path() / "kestrel-chapter-shot.png").string();
    // The request has to come before DrawFrame: the frame drawn next is the one written out, and
    // the count of written shots is read straight after it.
    window->RequestScreenshot(path, runtime.GetClock().time);
    const engine::FrameCapture shot = DrawFrame();
    ASSERT_EQ(window->ScreenshotsWritten(), 1);
    // PNG keeps pixels without loss, so the file can be compared with the captured frame for exact
    // equality.
    EXPECT_EQ(engine::ReadPng(path).rgba, shot.rgba) << "the file holds the frame";
    std::filesystem::remove(path);

    const engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    // A point 1.3 m above the zombie's root. The z of the result is the depth ahead of the camera,
    // and x and y only mean a place on screen when it is positive, hence the check that follows.
    const Vector3 chest = camera->WorldToScreenPoint(zombie->GetTransform().Position() + Vector3{0.0f, 1.3f, 0.0f});
    ASSERT_GT(chest.z, 0.0f) << "in front of the camera";
    // Only the renderers go off and the object stays, so what differs at the chest in the second
    // frame is the body's own picture.
    for (auto* renderer : zombie->GetComponentsInChildren<engine::Renderer>()) renderer->SetEnabled(false);
    const engine::FrameCapture without = DrawFrame();
    int changed = 0;
    // Looks at 7 by 7 = 49 pixels around the chest, of which at least 21 must differ. The three
    // channel differences are summed first: 0.03 in each makes 0.09 and counts, 0.01 in each makes
    // 0.03 and does not.
    for (int dy = -3; dy <= 3; ++dy) {
        for (int dx = -3; dx <= 3; ++dx) {
            const int x = static_cast<int>(chest.x) + dx, y = static_cast<int>(chest.y) + dy;
            const engine::Color p = shot.At(x, y), q = without.At(x, y);
            changed += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.06f ? 1 : 0;
        }
    }
    EXPECT_GT(changed, 20) << "the zombie's body is drawn where it stands";
}

}  // namespace
}  // namespace kestrel_test
