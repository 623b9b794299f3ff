#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/lights/LightEffect.h"
#include "core/scene/WorldManager.h"
#include "engine/render/Light.h"
#include "equipment/Compass.h"
#include "equipment/Flashlight.h"
#include "tests/equipment/EquipmentTestKit.h"

namespace Kestrel::testing {
namespace {

// A rig whose holster holds the tools in the rifle's and the shotgun's slots
// (the kit's database has no tools): the compass, its rose an object under
// the handler's armature turning about its local down axis (so a positive
// angle to north turns it towards north); and the flashlight,
// with a spot light of its own on the model unless a test takes it away.
class ToolsTest : public EquipmentTest {
protected:
    void Build(bool flashlightHasLight = true) {
        FPItem compass;
        compass.m_Name = "Rifle";
        compass.m_FPItemData = std::make_shared<engine::Template>("FP Compass", [](engine::GameObject& root) {
            auto& item = root.AddComponent<Compass>();
            item.RoseBoneName() = "Rose";
            item.RoseRotationAxis() = {0.0f, -1.0f, 0.0f};
            item.BaseAnimation().EquipTime = 0.0f;
            item.BaseAnimation().UnequipTime = 0.0f;
        });
        FPItem flashlight;
        flashlight.m_Name = "Shotgun";
        flashlight.m_FPItemData =
            std::make_shared<engine::Template>("FP Flashlight", [flashlightHasLight](engine::GameObject& root) {
                auto& item = root.AddComponent<Flashlight>();
                item.BaseAnimation().EquipTime = 0.0f;
                item.BaseAnimation().UnequipTime = 0.0f;
                item.Audio().SwitchOnClip.Sound = TestSound("On");
                item.Audio().SwitchOffClip.Sound = TestSound("Off");
                if (!flashlightHasLight) return;
                engine::GameObject& beam = engine::GameObject::Create("Beam", &root.GetTransform());
                beam.AddComponent<engine::Light>(engine::LightType::Spot);
                LightEffect::Settings settings;
                settings.FadeInTime = 0.0f;
                settings.FadeOutTime = 0.0f;
                item.Settings().Light = engine::Handle<LightEffect>(&beam.AddComponent<LightEffect>(settings));
            });
        setups.erase("Rifle");
        setups.erase("Shotgun");
        extraItems = {compass, flashlight};
        BuildRig();
        engine::GameObject& armature = engine::GameObject::Create("Armature", &handler->GetTransform());
        rose = &engine::GameObject::Create("Rose", &engine::GameObject::Create("Hand", &armature.GetTransform()).GetTransform())
                    .GetTransform();
        handler->Equipment().Armature = engine::Handle<engine::Transform>(&armature.GetTransform());
    }

    Compass* HoldCompass() {
        player->EquipItem.Try(InSlot(1), true);
        Advance(0.05f);
        return dynamic_cast<Compass*>(handler->GetEquipmentItem());
    }
    Flashlight* HoldFlashlight() {
        player->EquipItem.Try(InSlot(3), true);
        Advance(0.05f);
        return dynamic_cast<Flashlight*>(handler->GetEquipmentItem());
    }

    // Turns the player, puts the rose back to its rest pose (as the arms'
    // animation would) and runs one frame.
    void FaceAndFrame(float yawDegrees) {
        root->GetTransform().SetEulerAngles({0.0f, yawDegrees, 0.0f});
        rose->SetLocalEulerAngles({});
        Frame();
    }

    engine::Transform* rose = nullptr;
};

TEST_F(ToolsTest, TheRoseKeepsPointingNorthAsThePlayerTurns) {
    Build();
    Compass* compass = HoldCompass();
    ASSERT_NE(compass, nullptr);
    ASSERT_EQ(compass->Rose(), rose);
    // No world manager: world forward is north.
    EXPECT_LT(engine::Vector3::Distance(compass->NorthDirection(), {0.0f, 0.0f, 1.0f}), 1e-5f);
    struct Case {
        const char* why;
        float yaw;
        float offset;
    };
    const std::vector<Case> cases = {
        // Offsets about Y: the axis times the negated angle.
        {"facing north", 0.0f, 0.0f},
        {"facing east: the angle is -90, the offset the axis times 90", 90.0f, -90.0f},
        {"facing west", -90.0f, 90.0f},
        {"facing north-east", 45.0f, -45.0f},
    };
    for (const Case& c : cases) {
        FaceAndFrame(c.yaw);
        EXPECT_NEAR(compass->RoseRotation().x, 0.0f, 1e-3f) << c.why;
        EXPECT_NEAR(compass->RoseRotation().y, c.offset, 1e-3f) << c.why;
        EXPECT_NEAR(compass->RoseRotation().z, 0.0f, 1e-3f) << c.why;
        // The rose itself turned by it: its forward points to world north.
        const engine::Vector3 pointing = rose->Forward();
        EXPECT_NEAR(pointing.x, 0.0f, 1e-2f) << c.why;
        EXPECT_NEAR(pointing.z, 1.0f, 1e-2f) << c.why;
    }
}

TEST_F(ToolsTest, TheCompassReadsNorthFromTheWorldManager) {
    // North along +X: facing east, the offset is zero; facing north, the angle is +90.
    engine::GameObject::Create("World").AddComponent<WorldManager>(WorldManager::Settings{90.0f});
    Build();
    Compass* compass = HoldCompass();
    ASSERT_NE(compass, nullptr);
    EXPECT_NEAR(compass->NorthDirection().x, 1.0f, 1e-4f);
    FaceAndFrame(90.0f);
    EXPECT_NEAR(compass->RoseRotation().y, 0.0f, 1e-3f);
    FaceAndFrame(0.0f);
    EXPECT_NEAR(compass->RoseRotation().y, 90.0f, 1e-3f);
}

TEST_F(ToolsTest, ACompassWithoutItsRoseWarnsAndStaysHeld) {
    Build();
    handler->Equipment().Armature.Reset();
    Compass* compass = HoldCompass();
    ASSERT_NE(compass, nullptr);
    EXPECT_TRUE(log.Contains("found no rose named 'Rose'"));
    FaceAndFrame(90.0f);
    EXPECT_EQ(compass->RoseRotation(), engine::Vector3{});
    EXPECT_EQ(handler->GetEquipmentItem(), compass);
}

TEST_F(ToolsTest, AFlashlightUseWithinTheSwitchDurationIsRefused) {
    struct Case {
        const char* why;
        float gap;
        bool secondAccepted;
        bool endsOn;
    };
    const std::vector<Case> cases = {
        {"0.3 s apart", 0.3f, false, true},
        {"0.5 s apart", 0.5f, true, false},
    };
    for (const Case& c : cases) {
        Build();
        Flashlight* flashlight = HoldFlashlight();
        ASSERT_NE(flashlight, nullptr) << c.why;
        LightEffect* light = flashlight->Settings().Light.Get();
        ASSERT_NE(light, nullptr) << c.why;
        EXPECT_TRUE(handler->TryUseOnce(worldCamera)) << c.why;
        EXPECT_TRUE(flashlight->LightOn()) << c.why;
        // The light follows once the switch has moved.
        Advance(c.gap);
        EXPECT_EQ(handler->TryUseOnce(worldCamera), c.secondAccepted) << c.why;
        EXPECT_EQ(flashlight->LightOn(), c.endsOn) << c.why;
        Advance(0.6f);
        EXPECT_EQ(light->IsPlaying(), c.endsOn) << c.why;
        // An instant stop leaves the light at no strength.
        EXPECT_EQ(light->FadeWeight() > 0.0f, c.endsOn) << c.why;
    }
}

TEST_F(ToolsTest, TheLightFollowsEachToggleAfterTheSwitch) {
    Build();
    Flashlight* flashlight = HoldFlashlight();
    ASSERT_NE(flashlight, nullptr);
    LightEffect* light = flashlight->Settings().Light.Get();
    ASSERT_TRUE(handler->TryUseOnce(worldCamera));
    Advance(0.3f);
    EXPECT_FALSE(light->IsPlaying());
    Advance(0.3f);
    EXPECT_TRUE(light->IsPlaying());
    ASSERT_TRUE(handler->TryUseOnce(worldCamera));
    EXPECT_FALSE(flashlight->LightOn());
    Advance(0.3f);
    EXPECT_TRUE(light->IsPlaying());
    Advance(0.3f);
    EXPECT_FALSE(light->IsPlaying());
}

TEST_F(ToolsTest, AFlashlightWithoutALightStillToggles) {
    Build(false);
    Flashlight* flashlight = HoldFlashlight();
    ASSERT_NE(flashlight, nullptr);
    EXPECT_TRUE(handler->TryUseOnce(worldCamera));
    EXPECT_TRUE(flashlight->LightOn());
    Advance(0.6f);
    EXPECT_TRUE(handler->TryUseOnce(worldCamera));
    EXPECT_FALSE(flashlight->LightOn());
}

}  // namespace
}  // namespace Kestrel::testing
