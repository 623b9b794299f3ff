/*
 * Runs levels of the game without a display and judges them by the JSON report each run leaves.
 * The undefended level is a spawned process with no input, while the other two go through Play
 * with a callback that drives a ZombieHunter on the live runtime. The fixture gives each test a
 * fresh folder, so saved progress starts empty and coins and unlocked levels can be checked as
 * absolute values.
 */
#include <string>
#include <vector>

#include "content/level/ChapterProps.h"
#include "content/zombies/ZombieTemplate.h"
#include "engine/core/GameObject.h"
#include "level/EnemyAIzombie.h"
#include "level/TargetScript.h"
#include "tests/apps/GameRun.h"
#include "tests/apps/PlayedRun.h"
#include "tests/apps/ZombieHunter.h"

namespace {

// Chapter 0, level 1 (the default choice of a fresh install), played headless.
class ChapterEndToEnd : public Kestrel::Testing::GameRunTest {};

TEST_F(ChapterEndToEnd, ALevelNobodyDefendsIsLostAndPaysNothing) {
    // RunGame splits this string at whitespace and knows no quoting, so the folder's path must not
    // contain a space.
    const auto run = Kestrel::Testing::RunGame("--headless --scene 2 --seconds 60 --report --data-dir " +
                                               (folder / "data").string());
    ASSERT_EQ(run.status, 0) << run.output;
    const nlohmann::json report = run.Report();
    // Report() yields a discarded value instead of throwing on bad output, so this has to stop the
    // test before the lookups below.
    ASSERT_TRUE(report.is_object()) << run.output;
    const nlohmann::json& level = report["level"];
    EXPECT_EQ(level["chapter"], 0);
    EXPECT_EQ(level["level"], 1);
    EXPECT_EQ(level["result"], "failed") << level.dump();
    EXPECT_EQ(level["zombies_killed"], 0);
    // Without this, a level that spawned nothing would also pass the zero-kills check.
    EXPECT_GT(level["zombies_spawned"].get<int>(), 0);
    EXPECT_EQ(level["coins_awarded"], 0);
    EXPECT_EQ(report["player"]["dead"], true);
    EXPECT_EQ(report["progress"]["coins"], 0);
    EXPECT_EQ(report["progress"]["unlocked_levels"][0], 1);
}

TEST_F(ChapterEndToEnd, APlayerWhoAimsAndShootsWinsTheFirstLevelAndUnlocksTheSecond) {
    // Lives outside the callback, which holds it by reference, so its shot count can still be read
    // after the run.
    Kestrel::Testing::ZombieHunter hunter;
    const auto run = Kestrel::Testing::Play(Kestrel::Testing::PlayOptions("2", 90.0, (folder / "data").string()),
                                            [&hunter](engine::Runtime& runtime) { hunter(runtime); });
    ASSERT_EQ(run.status, 0);
    const nlohmann::json report = run.Report();
    ASSERT_TRUE(report.is_object()) << run.output;
    const nlohmann::json& level = report["level"];
    EXPECT_EQ(level["result"], "complete") << level.dump();
    EXPECT_EQ(level["zombies_spawned"], 4);
    EXPECT_EQ(level["zombies_killed"], 4);
    EXPECT_EQ(level["zombies_remaining"], 0);
    EXPECT_GT(level["coins_awarded"].get<int>(), 0);
    EXPECT_EQ(report["progress"]["coins"], level["coins_awarded"]);
    EXPECT_EQ(report["progress"]["unlocked_levels"][0], 2) << "level 2 unlocked in the saved progress";
    EXPECT_EQ(report["player"]["dead"], false);
    EXPECT_GT(hunter.Shots(), 0);
}

// The city: two zombies stand by the fuel barrel, and the player, aiming at
// the barrel through the look area, shoots it until it goes off.
TEST_F(ChapterEndToEnd, ShootingTheCitysFuelBarrelKillsTheZombiesStandingByIt) {
    Kestrel::Testing::ZombieHunter shooter;
    std::vector<engine::Handle<Kestrel::TargetScript>> byTheBarrel;
    bool barrelWent = false;
    int shotsToSetItOff = 0;
    auto beforeFrame = [&](engine::Runtime& runtime) {
        engine::GameObject* barrel = engine::GameObject::Find(Kestrel::Content::FuelBarrelName);
        // An empty list means the zombies are not placed yet, so this happens once, on the first
        // call that finds the barrel.
        if (byTheBarrel.empty() && barrel != nullptr) {
            const engine::Vector3 at = barrel->GetTransform().Position();
            // On the ground plane the two stand 1.5 and about 1.7 units from the barrel.
            for (const engine::Vector3 offset : {engine::Vector3{-1.5f, 0.0f, 0.0f}, engine::Vector3{1.2f, 0.0f, 1.2f}}) {
                engine::GameObject& zombie =
                    engine::Instantiate(*Kestrel::Content::ZombieTemplate(), {at.x + offset.x, 0.0f, at.z + offset.z});
                // Standing by the barrel: no walking up to the player.
                zombie.GetComponent<Kestrel::EnemyAIzombie>()->SetEnabled(false);
                byTheBarrel.emplace_back(zombie.GetComponent<Kestrel::TargetScript>());
            }
            shooter.AimAt(at);
        }
        // A missing barrel counts as blown up only after it has been seen, since it may also be
        // missing before the scene is up. The shots are read before the shooter acts in this call.
        if (!byTheBarrel.empty() && !barrelWent && barrel == nullptr) {
            barrelWent = true;
            shotsToSetItOff = shooter.Shots();
        }
        shooter(runtime);
    };
    const auto run =
        Kestrel::Testing::Play(Kestrel::Testing::PlayOptions("3", 6.0, (folder / "data").string()), beforeFrame);
    ASSERT_EQ(run.status, 0);
    const nlohmann::json report = run.Report();
    ASSERT_TRUE(report.is_object()) << run.output;

    // Fatal, because the shot count below stays 0 if the barrel never went.
    ASSERT_TRUE(barrelWent) << "shots: " << shooter.Shots();
    EXPECT_GE(shotsToSetItOff, 3) << "a pistol round at that range does not do it alone";
    EXPECT_EQ(report["level"]["zombies_killed"], 2) << report["level"].dump();
    EXPECT_EQ(report["player"]["health"], 100.0) << "out of the blast's reach";
}

}  // namespace
