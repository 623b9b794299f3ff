// A headless sandbox run played through the on-screen controls as a person
// would: the machete and the grenades taken from the table onto the belt,
// the fall through the trapdoor, a medkit used on the ground, a grenade
// thrown into the yard, and the machete brought back with the item
// wheel and swung.
#include <string>

#include "tests/apps/GameRun.h"

namespace {

// The table lies ahead of the player: a turn left brings the machete into
// view, a smaller one back the grenades; Interact takes each.
constexpr const char* TakeTheBeltsItems =
    "1.0 axis LookX -0.5 for 0.3\n"
    "1.5 click Interact\n"
    "3.0 axis LookX 0.3 for 0.3\n"
    "3.5 click Interact\n";
// Down the trapdoor, facing the yard, and a heal once landed.
constexpr const char* FallAndHeal =
    "5.0 click Trapdoor\n"
    "7.5 click Heal\n";
// The grenades came back after the heal: one is thrown far. Then the wheel,
// held open, points straight up at its first slot, the machete, which is
// equipped when it closes and swung.
constexpr const char* ThrowAndSwing =
    "10.5 click Shoot\n"
    "13.0 down ItemWheel\n"
    "13.1 axis LookY 1.0 for 0.4\n"
    "13.8 up ItemWheel\n"
    "15.5 click Shoot\n";

class BeltEndToEnd : public Kestrel::Testing::GameRunTest {
protected:
    nlohmann::json Run(const std::string& script, double seconds) {
        const std::string input = WriteFile("input.txt", script);
        const auto run = Kestrel::Testing::RunGame("--headless --scene sandbox --report --seconds " +
                                                   std::to_string(seconds) + " --data-dir " +
                                                   (folder / "data").string() + " --input " + input);
        EXPECT_EQ(run.status, 0) << run.Shown();
        return run.Report();
    }

    static int InInventory(const nlohmann::json& report, const std::string& container, const std::string& item) {
        int count = 0;
        for (const auto& entry : report["inventory"][container]) {
            if (entry["item"] == item) count += entry["count"].get<int>();
        }
        return count;
    }
};

TEST_F(BeltEndToEnd, AFallAHealAThrownGrenadeAndAMacheteSwing) {
    const nlohmann::json report = Run(std::string(TakeTheBeltsItems) + FallAndHeal + ThrowAndSwing, 17.0);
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
}

}  // namespace
