#include <string>

#include "tests/apps/GameRun.h"

namespace {

// The on-ledge part of the run: a jump, then a crouch and standing up again.
constexpr const char* OnTheLedge =
    "1.0 click Jump\n"
    "2.5 click Crouch\n"
    "3.2 click Crouch\n";
// The sandbox's way off the ledge: its trapdoor control.
constexpr const char* OffTheLedge = "4.0 click Trapdoor\n";

// Headless runs of the real game in the sandbox, driven by a scripted input file.
class SandboxEndToEnd : public Kestrel::Testing::GameRunTest {
protected:
    // Runs 6 s of game time with `script` and returns the report.
    nlohmann::json Run(const std::string& script) const { return RunSandbox(script, 6.0); }
};

TEST_F(SandboxEndToEnd, AJumpAndACrouchCostNothingAndTheFallOffTheLedgeHurts) {
    const nlohmann::json stayed = Run(OnTheLedge);
    ASSERT_TRUE(stayed.is_object());
    EXPECT_EQ(stayed["scene"], "sandbox");
    EXPECT_EQ(stayed["player"]["health"], 100.0) << stayed.dump();
    EXPECT_EQ(stayed["player"]["grounded"], true);
    EXPECT_EQ(stayed["player"]["crouching"], false) << "stood up again";

    const nlohmann::json fell = Run(std::string(OnTheLedge) + OffTheLedge);
    ASSERT_TRUE(fell.is_object());
    const nlohmann::json& player = fell["player"];
    ASSERT_TRUE(player.is_object()) << fell.dump();
    EXPECT_LT(player["health"].get<double>(), 100.0) << "fall damage";
    EXPECT_GT(player["health"].get<double>(), 0.0);
    EXPECT_EQ(player["grounded"], true) << "down on the ground again";
    EXPECT_EQ(player["dead"], false);
    // What the player reads: the health bar shows the same loss.
    EXPECT_NEAR(fell["hud"]["health"].get<double>(), player["health"].get<double>() / 100.0, 1e-4) << fell["hud"].dump();
}

// Looking at the ammunition on the table and pressing Interact takes it.
TEST_F(SandboxEndToEnd, InteractingWithTheAmmunitionInViewPutsItInThePouch) {
    auto pistolAmmo = [](const nlohmann::json& report) {
        for (const auto& entry : report["inventory"]["AmmoPouch"]) {
            if (entry["item"] == "Pistol Ammo") return entry["count"].get<int>();
        }
        return 0;
    };
    const nlohmann::json before = Run("");
    const nlohmann::json after = Run("1.0 click Interact\n3.0 click Shoot\n");
    ASSERT_TRUE(before.is_object());
    ASSERT_TRUE(after.is_object());
    EXPECT_GT(pistolAmmo(after), pistolAmmo(before)) << after["inventory"].dump();
    // The prompt a player reads over the table, and the weapon panel after one shot.
    const nlohmann::json& prompt = before["hud"]["interaction"];
    ASSERT_TRUE(prompt.is_string()) << before["hud"].dump();
    EXPECT_NE(prompt.get<std::string>().find("PISTOL AMMO"), std::string::npos) << prompt;
    const nlohmann::json& weapon = after["hud"]["weapon"];
    EXPECT_EQ(weapon["loaded"], 11) << weapon.dump();
    EXPECT_EQ(weapon["bullets"], 12);
    EXPECT_EQ(weapon["storage"], std::to_string(pistolAmmo(after)));
    EXPECT_EQ(weapon["fire_mode"], "SEMI");
}

}  // namespace
