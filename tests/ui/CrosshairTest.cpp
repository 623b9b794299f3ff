/*
 * Checks how the crosshair manager follows the player's held item, movement, aim and pause. The
 * fixture builds the static image, four arm images and a canvas group, then binds the player.
 * Manager has to run first in a test, because Distance and Arm read pointers that it fills in.
 * Holding an item picks a crosshair by item name; the player's activities then hide it, swap it or
 * move its arms. Tests of movement and of the entity check step frames, while the others read the
 * result straight after the change.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/BoxCollider.h"
#include "equipment/EquipmentItem.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/ui/HudTestKit.h"
#include "ui/crosshair/CrosshairManager.h"
#include "ui/crosshair/DynamicCrosshair.h"

namespace Kestrel::UserInterface {
namespace {

// Adds nothing to EquipmentItem; it only gives the player a model to hold in the run crosshair
// test.
class HeldModel final : public EquipmentItem {};

class CrosshairTest : public Testing::InventoryHudTest {
protected:
    // Takes the settings by value so a test can choose the running options beforehand. The
    // interface pointers and the custom crosshairs are overwritten here, so setting those in a
    // test has no effect.
    CrosshairManager& Manager(CrosshairManager::Settings settings = {}) {
        engine::GameObject& root = Child("Crosshair");
        settings.CanvasGroup = &root.AddComponent<engine::CanvasGroup>();
        settings.StaticCrosshair = &Child("Static", &root).AddComponent<engine::Image>();
        DynamicCrosshair::Settings arms;
        arms.Left = &Child("Left", &root).AddComponent<engine::Image>();
        arms.Right = &Child("Right", &root).AddComponent<engine::Image>();
        arms.Down = &Child("Down", &root).AddComponent<engine::Image>();
        arms.Up = &Child("Up", &root).AddComponent<engine::Image>();
        m_Arms = &Child("Arms", &root).AddComponent<DynamicCrosshair>(arms);
        settings.DynamicCrosshair = m_Arms;
        CrosshairData pistol;
        pistol.ItemName = "Pistol";
        pistol.Type = CrosshairType::Dynamic;
        CrosshairData rifle;
        rifle.ItemName = "Rifle";
        // Same item name as the rifle's entry but green, so the colour tells which of the two was
        // chosen. It must stay after the rifle in the list for the first-match check to mean
        // anything.
        CrosshairData shadowed = rifle;
        shadowed.NormalColor = {0.0f, 1.0f, 0.0f, 1.0f};
        settings.CustomCrosshairs = {pistol, rifle, shadowed};
        m_Manager = &root.AddComponent<CrosshairManager>(settings);
        Bind();
        return *m_Manager;
    }
    // A name has to exist in the test database, since Make dereferences what the lookup returns.
    void Hold(const char* item) { m_Player.EquippedItem.Set(item == nullptr ? nullptr : Make(item)); }
    float Distance() const { return m_Arms->GetDistance(); }
    // Reads where the right arm image really sits, so the tests cover the layout as well as the
    // stored distance. The arms component is a sibling of the images, hence the step up to the
    // parent before finding "Right".
    float Arm() const {
        return m_Manager->GetSettings().DynamicCrosshair->GetGameObject().GetTransform().Parent()->Find("Right")
            ->GetGameObject().GetComponent<engine::RectTransform>()->AnchoredPosition().x;
    }

    DynamicCrosshair* m_Arms = nullptr;
    // Hides the base fixture's member of the same name, the UIManager that Bind() still uses.
    CrosshairManager* m_Manager = nullptr;
};

TEST_F(CrosshairTest, EachItemGetsItsOwnCrosshairAndTheFirstMatchWins) {
    CrosshairManager& manager = Manager();
    Hold("Rounds");
    EXPECT_EQ(manager.CurrentCrosshair(), nullptr) << "no custom crosshair and no default";
    EXPECT_FALSE(manager.IsShown());
    Hold("Rifle");
    ASSERT_NE(manager.CurrentCrosshair(), nullptr);
    EXPECT_EQ(manager.CurrentCrosshair()->NormalColor, engine::Color::White()) << "the first of two for one item";
    EXPECT_TRUE(manager.IsShown());
    Hold("Pistol");
    EXPECT_EQ(manager.CurrentCrosshair()->Type, CrosshairType::Dynamic);
    EXPECT_FALSE(manager.GetSettings().StaticCrosshair->IsEnabled()) << "the static one is hidden";
    EXPECT_TRUE(manager.IsShown());
}

TEST_F(CrosshairTest, TheArmsSettleWhereMovementAndAimPutThem) {
    Manager();
    Hold("Pistol");
    // Crouching scales the resting 42 by 0.65 to 27.3, and aiming halves that to 13.65. The rows
    // share one player, so the loop sets both activities each time, and the last row makes the
    // arms travel back outward.
    const struct {
        const char* why;
        bool crouch, aim;
        float distance;
    } rows[] = {
        {"idle", false, false, 42.0f},
        {"crouched and aiming", true, true, 0.65f * 42.0f * 0.5f},
        {"crouched", true, false, 0.65f * 42.0f},
    };
    for (const auto& row : rows) {
        row.crouch ? m_Player.Crouch.ForceStart() : m_Player.Crouch.ForceStop();
        row.aim ? m_Player.Aim.ForceStart() : m_Player.Aim.ForceStop();
        // The arms ease toward their target over several frames, so the distance is read only
        // after they have had time to settle.
        Run(2.0f);
        EXPECT_NEAR(Distance(), row.distance, 1e-3f) << row.why;
        EXPECT_NEAR(Arm(), row.distance, 1e-3f) << row.why;
    }
}

TEST_F(CrosshairTest, AUseKicksTheArmsOutAndTheyEaseBack) {
    Manager();
    Hold("Pistol");
    m_Player.Crouch.ForceStop();
    Run(2.0f);
    ASSERT_NEAR(Distance(), 42.0f, 1e-3f);
    // The kick lands inside the attempt, before another frame runs: 42 x 20 / 60 = 14, which takes
    // the arms from 42 to 56.
    m_Player.UseOnce.Try();
    // (42 x 2 - 42) x min(dt x 20, 1), dt being the last frame's.
    EXPECT_NEAR(Distance(), 42.0f + 42.0f * Testing::kFrame * 20.0f, 1e-3f);
    const float kicked = Distance();
    // One frame brings back 126 / 60 = 2.1, so the arms go from 56 to 53.9.
    Frames(1);
    EXPECT_NEAR(Distance(), kicked - Testing::kFrame * 42.0f * 3.0f, 1e-3f) << "back at 126 units a second";
}

TEST_F(CrosshairTest, PauseMakesItTransparentAndLetsPointersThrough) {
    CrosshairManager& manager = Manager();
    Hold("Rifle");
    engine::CanvasGroup& group = *manager.GetSettings().CanvasGroup;
    // No frame is stepped, so the group has to change as the pause starts and stops. Alpha and
    // raycast blocking are separate properties, and an invisible group that still blocked would
    // swallow pointer hits.
    m_Player.Pause.ForceStart();
    EXPECT_EQ(group.Alpha(), 0.0f);
    EXPECT_FALSE(group.BlocksRaycasts());
    EXPECT_FALSE(manager.IsShown());
    m_Player.Pause.ForceStop();
    EXPECT_EQ(group.Alpha(), 1.0f);
    EXPECT_TRUE(group.BlocksRaycasts());
}

TEST_F(CrosshairTest, RunningAimingAndReloadingHideItUntilTheyEnd) {
    CrosshairManager& manager = Manager();
    Hold("Rifle");
    m_Player.Run.ForceStart();
    EXPECT_FALSE(manager.IsShown()) << "hidden while running";
    // Aiming begins and ends inside the run, so the check after the run also shows that the
    // overlap leaves nothing hidden.
    m_Player.Aim.ForceStart();
    EXPECT_FALSE(manager.IsShown()) << "aiming while running changes nothing";
    m_Player.Aim.ForceStop();
    m_Player.Run.ForceStop();
    EXPECT_TRUE(manager.IsShown());
    m_Player.Aim.ForceStart();
    EXPECT_FALSE(manager.IsShown());
    m_Player.Aim.ForceStop();
    m_Player.Reload.ForceStart();
    EXPECT_FALSE(manager.IsShown());
    m_Player.Reload.ForceStop();
    EXPECT_TRUE(manager.IsShown());
}

TEST_F(CrosshairTest, WithoutHidingARunCrosshairStandsInAndTheOldOneReturns) {
    CrosshairManager::Settings settings;
    settings.HideWhenRunning = false;
    // Held by shared pointer, so the manager's copy of the settings refers to this same object and
    // the address comparison further down works.
    settings.RunCrosshair = std::make_shared<CrosshairData>();
    settings.RunCrosshair->NormalColor = {0.0f, 0.0f, 1.0f, 1.0f};
    CrosshairManager& manager = Manager(settings);
    Hold("Rifle");
    const CrosshairData* before = manager.CurrentCrosshair();
    m_Player.Run.ForceStart();
    EXPECT_EQ(manager.CurrentCrosshair(), before) << "no model held: the crosshair stays";
    m_Player.Run.ForceStop();
    // A held model is what the run crosshair waits for.
    HeldModel& model = engine::GameObject::Create("Model").AddComponent<HeldModel>();
    m_Player.ActiveEquipmentItem.Set(engine::Handle<EquipmentItem>(&model));
    m_Player.Run.ForceStart();
    EXPECT_EQ(manager.CurrentCrosshair(), settings.RunCrosshair.get());
    EXPECT_TRUE(manager.IsShown());
    // Aiming starts during the run and outlasts it, which separates restoring the old crosshair
    // from showing it.
    m_Player.Aim.ForceStart();
    m_Player.Run.ForceStop();
    EXPECT_EQ(manager.CurrentCrosshair(), before) << "the crosshair from before the run";
    EXPECT_FALSE(manager.IsShown()) << "but not while aiming";
}

TEST_F(CrosshairTest, TheCrosshairTurnsRedOverAnEntity) {
    engine::LayerMask::SetLayerName(9, CrosshairManager::EntityTag);
    engine::GameObject& eye = engine::GameObject::Create("Eye");
    eye.SetTag(engine::Camera::MainCameraTag);
    eye.AddComponent<engine::Camera>();
    engine::GameObject& target = engine::GameObject::Create("Target");
    target.SetLayer(9);
    // The unit box lies straight ahead of the eye. Moved to x = 5, its near side is at 4.5, well
    // clear of the view's centre line.
    target.GetTransform().SetPosition({0.0f, 0.0f, 5.0f});
    target.AddComponent<engine::BoxCollider>().SetSize({1.0f, 1.0f, 1.0f});
    CrosshairManager& manager = Manager();
    Hold("Rifle");
    Frames(2);
    EXPECT_TRUE(manager.IsOnEntity());
    EXPECT_EQ(manager.GetSettings().StaticCrosshair->GetColor(), (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    target.GetTransform().SetPosition({5.0f, 0.0f, 5.0f});
    Frames(3);
    EXPECT_FALSE(manager.IsOnEntity());
    EXPECT_EQ(manager.GetSettings().StaticCrosshair->GetColor(), engine::Color::White());
}

}  // namespace
}  // namespace Kestrel::UserInterface
