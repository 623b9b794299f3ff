// The held gun in headless sandbox runs, pressed through the on-screen
// controls as a player would: a magazine fired dry, the automatic reload, a
// switch to another gun and the table's gun picked up in its place.
#include <string>

#include "tests/apps/GameRun.h"

namespace {

// Twelve taps of Shoot, a quarter of a second apart: the pistol's magazine.
std::string FireTheMagazine() {
    std::string script;
    for (int shot = 0; shot < 12; ++shot) script += std::to_string(1.0 + 0.25 * shot) + " click Shoot\n";
    return script;
}

// Switch steps back from the first slot to the last gun; then a turn left
// brings the shotgun on the table into view and Interact swaps for it.
constexpr const char* SwitchAndSwap =
    "7.0 click Switch\n"
    "8.0 axis LookX -0.3 for 0.3\n"
    "9.5 click Interact\n";

using Kestrel::Testing::InInventory;

class EquipmentEndToEnd : public Kestrel::Testing::GameRunTest {};

TEST_F(EquipmentEndToEnd, TheFirstGunIsHeldWithItsRoundsLoaded) {
    const nlohmann::json report = RunSandbox("", 2.0);
    ASSERT_TRUE(report.is_object());
    const nlohmann::json& equipment = report["equipment"];
    ASSERT_TRUE(equipment.is_object()) << report.dump();
    EXPECT_EQ(equipment["item"], "Pistol");
    EXPECT_EQ(equipment["skin"], 0);
    EXPECT_EQ(equipment["magazine"], 12);
    EXPECT_EQ(equipment["ammo_in_inventory"], 60);
    EXPECT_EQ(equipment["fire_mode"], "single");
    EXPECT_EQ(equipment["aiming"], false);
    EXPECT_EQ(equipment["reloading"], false);
    EXPECT_EQ(InInventory(report, "Holster", "Revolver"), 1) << "a second gun in the holster";
}

TEST_F(EquipmentEndToEnd, AMagazineFiredDryReloadsByItself) {
    const nlohmann::json dry = RunSandbox(FireTheMagazine(), 4.5);
    ASSERT_TRUE(dry.is_object());
    EXPECT_EQ(dry["equipment"]["magazine"], 0) << dry["equipment"].dump();
    EXPECT_EQ(dry["equipment"]["reloading"], true) << "the automatic reload has begun";
    EXPECT_EQ(dry["equipment"]["ammo_in_inventory"], 60) << "nothing taken before the reload's step ends";

    const nlohmann::json reloaded = RunSandbox(FireTheMagazine(), 6.5);
    ASSERT_TRUE(reloaded.is_object());
    EXPECT_EQ(reloaded["equipment"]["magazine"], 12);
    EXPECT_EQ(reloaded["equipment"]["reloading"], false);
    EXPECT_EQ(reloaded["equipment"]["ammo_in_inventory"], 48) << "twelve rounds from the pouch";
    EXPECT_EQ(InInventory(reloaded, "AmmoPouch", "Pistol Ammo"), 48);
}

TEST_F(EquipmentEndToEnd, ASwitchedGunIsSwappedForTheTablesGun) {
    const nlohmann::json report = RunSandbox(FireTheMagazine() + SwitchAndSwap, 11.0);
    ASSERT_TRUE(report.is_object());
    const nlohmann::json& equipment = report["equipment"];
    EXPECT_EQ(equipment["item"], "Shotgun") << equipment.dump();
    EXPECT_EQ(equipment["magazine"], 8);
    EXPECT_EQ(equipment["ammo_in_inventory"], 16);
    EXPECT_EQ(InInventory(report, "Holster", "Minigun"), 0) << "the switched-to gun was dropped for the shotgun";
    EXPECT_EQ(InInventory(report, "Holster", "Shotgun"), 2) << "its own and the table's";
    EXPECT_EQ(InInventory(report, "Holster", "Pistol"), 1) << "the pistol stays in its slot";
    EXPECT_EQ(InInventory(report, "AmmoPouch", "Pistol Ammo"), 48);
}

}  // namespace
