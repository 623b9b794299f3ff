// A headless sandbox run played through the on-screen controls and keys as
// a person would: the crossbow taken from the rack in place of the pistol,
// the machete and the grenades from the table onto the belt, the fall
// through the trapdoor, a medkit used on the ground, a grenade thrown into
// the yard, a bolt shot into the target dummy, and the machete brought back
// with the item wheel and swung.
#include <string>

#include "content/props/TargetDummy.h"
#include "tests/apps/GameRun.h"

namespace {

// The rack lies far to the left of the start, the table ahead: a turn left
// and down brings the crossbow into view (held Interact swaps it for the
// pistol), a turn back the machete, a smaller one the grenades; Interact
// takes each.
constexpr const char* TakeTheItems =
    "1.0 axis LookX -1.0 for 0.28\n"
    "1.0 axis LookY -0.5 for 0.16\n"
    "1.8 down Interact\n"
    "3.0 up Interact\n"
    "4.0 axis LookX 1.0 for 0.14\n"
    "4.0 axis LookY 0.5 for 0.04\n"
    "4.5 click Interact\n"
    "6.0 axis LookX 0.5 for 0.15\n"
    "6.0 axis LookY -0.5 for 0.04\n"
    "6.5 click Interact\n";
// Down the trapdoor, facing the yard, and a heal once landed.
constexpr const char* FallAndHeal =
    "8.0 click Trapdoor\n"
    "10.5 click Heal\n";
// The grenades came back after the heal: one is thrown far. The digit 1
// draws the crossbow from the holster's first slot; a slow turn right and
// up puts the sights on the dummy ahead, and an aimed shot looses a bolt.
// Then the wheel, held open, points straight up at its first slot, the
// machete, which is equipped when it closes and swung.
constexpr const char* ThrowShootAndSwing =
    "13.5 click Shoot\n"
    "15.0 key 1\n"
    "15.5 axis LookX 0.1 for 1.12\n"
    "15.5 axis LookY 0.1 for 0.77\n"
    "17.0 down Aim\n"
    "17.6 click Shoot\n"
    "18.0 up Aim\n"
    "19.0 down ItemWheel\n"
    "19.1 axis LookY 1.0 for 0.4\n"
    "19.8 up ItemWheel\n"
    "21.5 click Shoot\n";

using Kestrel::Testing::InInventory;

class BeltEndToEnd : public Kestrel::Testing::GameRunTest {};

TEST_F(BeltEndToEnd, AFallAHealAThrownGrenadeABoltInTheDummyAndAMacheteSwing) {
    const nlohmann::json report = RunSandbox(std::string(TakeTheItems) + FallAndHeal + ThrowShootAndSwing, 23.0);
    ASSERT_TRUE(report.is_object());

    // The heal: one medkit used, and the health it found (the fall's damage) rose by at least a medkit's least.
    const nlohmann::json& heals = report["heals"];
    ASSERT_TRUE(heals.is_object()) << report.dump();
    EXPECT_EQ(heals["used"], 1);
    ASSERT_TRUE(heals["last"].is_object()) << heals.dump();
    const double from = heals["last"]["from"].get<double>(), to = heals["last"]["to"].get<double>();
    EXPECT_LT(from, 80.0) << "the fall from the ledge hurt";
    EXPECT_GT(from, 0.0);
    EXPECT_GE(to - from, 30.0) << heals.dump();
    EXPECT_EQ(InInventory(report, "Heals", "Medkit"), 1) << "of two";
    EXPECT_EQ(report["hud"]["heals"], "x1");
    EXPECT_EQ(report["player"]["dead"], false);

    // One grenade of three thrown; the machete held again and swung once.
    EXPECT_EQ(InInventory(report, "Belt", "Grenade"), 2) << report["inventory"].dump();
    EXPECT_EQ(InInventory(report, "Belt", "Machete"), 1);
    const nlohmann::json& equipment = report["equipment"];
    EXPECT_EQ(equipment["item"], "Machete") << equipment.dump();
    EXPECT_EQ(equipment["strikes"], 1);
    EXPECT_EQ(equipment["fire_mode"], "none");

    // The crossbow took the pistol's place, and its one bolt is stuck in the dummy.
    EXPECT_EQ(InInventory(report, "Holster", "Crossbow"), 1);
    EXPECT_EQ(InInventory(report, "Holster", "Pistol"), 0);
    ASSERT_EQ(equipment["projectiles"].size(), 1u) << equipment.dump();
    EXPECT_EQ(equipment["projectiles"][0]["state"], "stuck");
    const nlohmann::json& stuckIn = equipment["projectiles"][0]["in"];
    const std::string in = stuckIn.is_string() ? stuckIn.get<std::string>() : "";
    EXPECT_TRUE(in == Kestrel::Content::DummyTorsoName || in == Kestrel::Content::DummyHeadName) << in;
}

}  // namespace
