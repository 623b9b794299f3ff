/*
 * Changes the player's health, look direction, death and inventory, then reads what the vitals
 * display shows straight from the images, text and canvas group it was given. The widgets are made
 * first because the component under test takes pointers to them in its settings, and Bind then
 * connects that component to the player. The damage and fader fixtures bind in SetUp, while the
 * bar and heals tests bind in their own bodies once their components exist. Time moves only
 * through Run and Frames, so pauses and fades are checked at chosen moments.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/inventory/ItemContainer.h"
#include "items/inventory/InventoryContainerNames.h"
#include "tests/ui/HudTestKit.h"
#include "ui/vitals/DamageGUI.h"
#include "ui/vitals/HealsDisplayer.h"
#include "ui/vitals/PlayerVitalsGUI.h"
#include "ui/vitals/ScreenFader.h"

namespace Kestrel::UserInterface {
namespace {

using Testing::HudTest;
using Testing::InventoryHudTest;

TEST_F(HudTest, TheBarsFollowHealthAndStamina) {
    auto& health = Add<engine::Image>("Health");
    auto& stamina = Add<engine::Image>("Stamina");
    // Set before the bind, so the first check proves that the bar reads the current value and does
    // not wait for a change.
    m_Player.Health.Set(80.0f);
    Add<PlayerVitalsGUI>("Vitals", PlayerVitalsGUI::Settings{&health, &stamina});
    Bind();
    EXPECT_FLOAT_EQ(health.FillAmount(), 0.8f) << "the current values at the bind";
    EXPECT_FLOAT_EQ(stamina.FillAmount(), 1.0f);
    const struct {
        float health, stamina, healthFill, staminaFill;
    } rows[] = {
        {25.0f, 60.0f, 0.25f, 0.6f},
        {0.0f, 0.0f, 0.0f, 0.0f},
        {100.0f, 12.5f, 1.0f, 0.125f},
    };
    // Fills are the value over 100, so stamina 12.5 gives 0.125. No frame runs between the Set and
    // the check: the bars must follow the change itself.
    for (const auto& row : rows) {
        m_Player.Health.Set(row.health);
        m_Player.Stamina.Set(row.stamina);
        EXPECT_FLOAT_EQ(health.FillAmount(), row.healthFill) << row.health;
        EXPECT_FLOAT_EQ(stamina.FillAmount(), row.staminaFill) << row.stamina;
    }
}

class DamageDisplayTest : public HudTest {
protected:
    // Both images start at alpha 0, so any alpha a test sees later was put there by the damage
    // display. The colors, the look direction and the settings must be in place before Bind.
    void SetUp() override {
        Testing::InstallPlainHealth(m_Player);
        m_Blood = &Add<engine::Image>("Blood");
        m_Blood->SetColor({0.6f, 0.0f, 0.0f, 0.0f});
        m_Arrow = &Add<engine::Image>("Arrow");
        m_Arrow->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
        DamageGUI::Settings settings;
        settings.BloodScreenFader.Image = m_Blood;
        settings.DamageIndicator = m_Arrow->GetRectTransform();
        settings.DamageIndicatorFader.Image = m_Arrow;
        m_Damage = &Add<DamageGUI>("Damage", settings);
        m_Player.LookDirection.Set(engine::Vector3::Forward());
        Bind();
    }
    // Takes damage as a positive number and sends it as a negative health change, so Hit(10) asks
    // for -10. The default point is the zero vector, which the display treats as a hit without a
    // position.
    void Hit(float damage, engine::Vector3 point = {}) {
        m_Player.ChangeHealth.Try(HealthEventData(-damage, DamageType::Hit, point, {}, 0.0f));
    }
    float Blood() const { return m_Blood->GetColor().a; }

    engine::Image* m_Blood = nullptr;
    engine::Image* m_Arrow = nullptr;
    DamageGUI* m_Damage = nullptr;
};

TEST_F(DamageDisplayTest, TheBloodRisesWithTheHitThenFadesAway) {
    const struct {
        float damage, peak;
    } rows[] = {{10.0f, 0.4f}, {60.0f, 0.6f}};
    // The peak does not grow in proportion to the damage: 10 gives 0.4 and 60 gives 0.6. Health is
    // refilled for each row so that neither hit is lethal.
    for (const auto& row : rows) {
        m_Player.Health.Set(100.0f);
        Hit(row.damage);
        Run(0.3f);
        EXPECT_NEAR(Blood(), row.peak, 1e-4f) << "held at the peak for the pause: " << row.damage;
        // Fading out at 0.3 of the remaining distance per second takes long; it ends at 0.
        Run(20.0f, 0.05f);
        EXPECT_EQ(Blood(), 0.0f) << row.damage;
        EXPECT_FALSE(m_Damage->GetSettings().BloodScreenFader.Fading());
    }
    // More than full health, so this hit kills whatever the rows above left. The blood was at 0
    // before it and has to stay there.
    Hit(150.0f);
    EXPECT_EQ(m_Player.Health.Get(), 0.0f);
    Run(0.3f);
    EXPECT_EQ(Blood(), 0.0f) << "the lethal hit raises no blood";
}

TEST_F(DamageDisplayTest, HealingShowsNothing) {
    m_Player.Health.Set(50.0f);
    // A positive change that carries a point: the arrow stays hidden because this is healing, not
    // because the position is missing.
    m_Player.ChangeHealth.Try(HealthEventData(20.0f, DamageType::Generic, {1.0f, 0.0f, 0.0f}, {}, 0.0f));
    Run(0.3f);
    EXPECT_EQ(Blood(), 0.0f);
    EXPECT_EQ(m_Arrow->GetColor().a, 0.0f);
}

// With the player looking along +z, the angle grows counterclockwise and the arrow sits on a
// circle of radius 128 at (-sin, cos) of it: a hit from the left is 90 degrees, so (-128, 0). The
// points' height of 1 has no effect on the expected values.
TEST_F(DamageDisplayTest, TheArrowPointsTowardTheHitFromEachSide) {
    const struct {
        const char* why;
        engine::Vector3 point;
        float angle;
        engine::Vector2 position;
    } rows[] = {
        {"ahead", {0.0f, 1.0f, 5.0f}, 0.0f, {0.0f, 128.0f}},
        {"left", {-5.0f, 1.0f, 0.0f}, 90.0f, {-128.0f, 0.0f}},
        {"behind", {0.0f, 1.0f, -5.0f}, 180.0f, {0.0f, -128.0f}},
        {"right", {5.0f, 1.0f, 0.0f}, -90.0f, {128.0f, 0.0f}},
    };
    engine::RectTransform& arrow = *m_Arrow->GetRectTransform();
    for (const auto& row : rows) {
        Hit(1.0f, row.point);
        Frames(2);
        // Compared as a difference of angles, so that 180 and -180, or 270 and -90, count as the
        // same direction.
        EXPECT_NEAR(engine::Mathf::DeltaAngle(arrow.Rotation(), row.angle), 0.0f, 1e-3f) << row.why;
        EXPECT_NEAR(arrow.AnchoredPosition().x, row.position.x, 1e-3f) << row.why;
        EXPECT_NEAR(arrow.AnchoredPosition().y, row.position.y, 1e-3f) << row.why;
        EXPECT_GT(m_Arrow->GetColor().a, 0.5f) << row.why;
    }
}

TEST_F(DamageDisplayTest, AHitWithoutAPointLeavesTheArrowAlone) {
    Hit(10.0f);
    Run(0.2f);
    // Shows that the hit did arrive, so the hidden arrow below is down to the missing point alone.
    EXPECT_GT(Blood(), 0.3f);
    EXPECT_EQ(m_Arrow->GetColor().a, 0.0f);
}

TEST_F(HudTest, AFaderWithoutAnImageOnlyComplains) {
    Testing::InstallPlainHealth(m_Player);
    DamageGUI& damage = Add<DamageGUI>("Damage");
    Bind();
    // Damage with a point asks for both the blood and the arrow, so both faders are reached
    // without an image.
    m_Player.ChangeHealth.Try(HealthEventData(-10.0f, DamageType::Hit, {1.0f, 0.0f, 0.0f}, {}, 0.0f));
    Frames(2);
    EXPECT_FALSE(damage.GetSettings().BloodScreenFader.Fading());
    EXPECT_FALSE(damage.GetSettings().DamageIndicatorFader.Fading());
}

class ScreenFaderTest : public HudTest {
protected:
    // The image starts clear, so the black seen right after Bind is the fader's doing.
    void SetUp() override {
        m_Image = &Add<engine::Image>("Fade");
        m_Image->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
        Add<ScreenFader>("Fader", ScreenFader::Settings{m_Image});
        Bind();
    }
    float Alpha() const { return m_Image->GetColor().a; }
    engine::Image* m_Image = nullptr;
};

TEST_F(ScreenFaderTest, TheLevelOpensBlackAndFadesInAfterAPause) {
    EXPECT_EQ(Alpha(), 1.0f);
    Run(0.9f);
    EXPECT_EQ(Alpha(), 1.0f) << "still black during the pause";
    // The pause ends between 0.9 and 1.5 s. Half a second of fading takes off 0.3 * (0.5 + 0.125),
    // about 0.19, which leaves alpha near 0.81, just above the lower bound.
    Run(0.6f);
    EXPECT_LT(Alpha(), 1.0f);
    EXPECT_GT(Alpha(), 0.8f);
    // The fade speeds up: 0.3 * (1 + s) per second reaches 0 before 2.2 s of fading.
    Run(2.2f);
    EXPECT_EQ(Alpha(), 0.0f);
}

TEST_F(ScreenFaderTest, DeathDuringTheOpeningFadeFadesToBlackAtOnce) {
    // Stops partway through the opening fade, where alpha is below 1 and a rise can be seen.
    Run(1.5f);
    const float before = Alpha();
    m_Player.Death.Send();
    Frames(2);
    EXPECT_GT(Alpha(), before) << "no pause before the fade to black";
    Run(3.0f);
    EXPECT_EQ(Alpha(), 1.0f);
    m_Player.Respawn.Send();
    Run(0.5f);
    EXPECT_EQ(Alpha(), 1.0f) << "a respawn pauses first";
    Run(4.0f);
    EXPECT_EQ(Alpha(), 0.0f);
}

TEST_F(ScreenFaderTest, TheFadeStandsStillWhileTheClockDoes) {
    // The fade must already be moving here; during the opening pause alpha would stand still with
    // a running clock too.
    Run(1.5f);
    const float before = Alpha();
    engine::Time::SetTimeScale(0.0f);
    Run(1.0f);
    EXPECT_EQ(Alpha(), before);
}

// SetUp only makes the widgets. A test adds its inventory and then the displayer before it calls
// Bind.
class HealsDisplayTest : public InventoryHudTest {
protected:
    void SetUp() override {
        m_Text = &Add<engine::Text>("Count");
        m_Hint = &Child("Hint").AddComponent<engine::CanvasGroup>();
        m_Hint->SetAlpha(0.0f);
    }
    HealsDisplayer& Displayer(float threshold = 30.0f, std::string container = InventoryContainerNames::Heals) {
        HealsDisplayer::Settings settings;
        settings.HealsAmountText = m_Text;
        settings.HealCanvas = m_Hint;
        settings.LowHealthThreshold = threshold;
        settings.HealsContainerName = std::move(container);
        return Add<HealsDisplayer>("Heals", settings);
    }
    engine::Text* m_Text = nullptr;
    engine::CanvasGroup* m_Hint = nullptr;
};

TEST_F(HealsDisplayTest, TheCountIsOfSlotsHoldingAHealNotOfUnits) {
    Inventory& inventory = AddInventory({Kestrel::testing::Recipe(InventoryContainerNames::Heals,
                                                                  ItemContainerFlags::Storage, 4)});
    Displayer();
    Bind();
    EXPECT_EQ(m_Text->GetText(), "x0");
    ItemContainer& heals = *inventory.GetContainerByName(InventoryContainerNames::Heals);
    // There is no new bind after these changes, so the text has to follow the slots. Rounds count
    // as well: what matters is that a slot of this container is filled, not the kind of item.
    heals.Slot(0)->SetItem(Make("Rounds", 3));
    EXPECT_EQ(m_Text->GetText(), "x1") << "a stack of three in one slot counts once";
    heals.Slot(1)->SetItem(Make("Medkit"));
    heals.Slot(2)->SetItem(Make("Medkit"));
    EXPECT_EQ(m_Text->GetText(), "x3");
}

TEST_F(HealsDisplayTest, AMissingContainerShowsTheNoContainerText) {
    AddInventory({});
    Displayer(30.0f, "Nowhere");
    Bind();
    EXPECT_EQ(m_Text->GetText(), HealsDisplayer::NoContainerText);
}

TEST_F(HealsDisplayTest, TheHintShowsAtLowHealthButNotAtZero) {
    AddInventory({});
    Displayer();
    Bind();
    const struct {
        float health, alpha;
    } rows[] = {{50.0f, 0.0f}, {20.0f, 1.0f}, {0.0f, 0.0f}, {29.0f, 1.0f}, {30.0f, 0.0f}};
    for (const auto& row : rows) {
        m_Player.Health.Set(row.health);
        EXPECT_EQ(m_Hint->Alpha(), row.alpha) << row.health;
    }
}

TEST_F(HealsDisplayTest, TheDefaultThresholdNeverShowsTheHint) {
    AddInventory({});
    // With a threshold of 0 no health is both above 0 and below the threshold, so even 1 leaves
    // the hint hidden.
    Displayer(0.0f);
    Bind();
    m_Player.Health.Set(1.0f);
    EXPECT_EQ(m_Hint->Alpha(), 0.0f);
}

}  // namespace
}  // namespace Kestrel::UserInterface
