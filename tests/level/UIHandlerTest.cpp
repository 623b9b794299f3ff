/*
 * Plays the ends of a level (win, loss, pause, advert bonus, next level) through UIHandler and
 * checks the panels, coins, unlock counts and preferences, in places also the saved file. FlowRig
 * wires the handler to its panels and to a FixedLevel that supplies the level number and reward.
 * Play must come before the call under test, as it sets the chapter, the unlocked count and a
 * purse of 1000 coins. The win and loss sequences run on timed waits, so the tests look at the
 * panels shortly before and after each step. The time scale and the listener volume are global, so
 * tests that change them check their values too.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "progress/PreferenceKeys.h"
#include "tests/level/LevelTestKit.h"
#include "ui/level/LevelFlowTexts.h"
#include "ui/level/UIHandler.h"

namespace Kestrel::UserInterface {
namespace {

namespace Keys = PreferenceKeys;

// Both a component and an ILevelProgress, so a handle can refer to it as an object in the world
// while the handler sees only the interface.
class FixedLevel final : public engine::Behaviour, public ILevelProgress {
public:
    // Plain fields, read anew on each call, so a test can change them at any time. The reward
    // differs from the flat 100 paid for a replay, which lets a coin total tell the two apart.
    int Level = 1;
    int Reward = 300;
    int CurrentLevel() const override { return Level; }
    int LevelRewardCoins() const override { return Reward; }
};

// The handler with every panel it shows, as a chapter scene wires it. One
// lives at a time: the global manager it holds is the process's instance.
class FlowRig {
public:
    FlowRig() {
        engine::Runtime::Batch batch(world.runtime);
        engine::GameObject& root = engine::GameObject::Create("LevelInterface");
        // Added before the handler, so the handler's object already has its audio source when the
        // handler is created.
        root.AddComponent<engine::AudioSource>();
        handler = &root.AddComponent<UIHandler>();
        level = &engine::GameObject::Create("Game").AddComponent<FixedLevel>();
        handler->GM = engine::Handle<ILevelProgress>(level, *level);
        // The starting state matters: panels that should appear begin switched off, while the HUD
        // and the two advert buttons begin switched on so that hiding them can be seen.
        auto panel = [](const char* name, bool active) {
            engine::GameObject& object = engine::GameObject::Create(name);
            object.SetActive(active);
            return engine::Handle<engine::GameObject>(&object);
        };
        handler->inGame = panel("InGame", true);
        handler->level_complete_panel = panel("Complete", false);
        handler->level_fail_panel = panel("Failed", false);
        handler->level_pause_panel = panel("Pause", false);
        handler->victoryPanel = panel("Victory", false);
        handler->chapterUnlockedPanel = panel("ChapterUnlocked", false);
        handler->doublecoinsbtn = panel("Double", true);
        handler->doublecoinsbtnFailed = panel("Skip", true);
        for (int i = 0; i < 3; ++i) handler->enemyClawEffects.push_back(panel("Claw", false));
        auto& coins = engine::GameObject::Create("Coins").AddComponent<engine::Text>("");
        handler->TotalCoinsTxt.emplace_back(&coins);
        handler->LvlRewardTxt = engine::Handle<engine::Text>(&engine::GameObject::Create("Reward").AddComponent<engine::Text>(""));
    }

    // Chapters count from 0, and a value outside 0 to 2 goes to the fourth chapter's field. The
    // level number goes to FixedLevel, not to the preferences.
    void Play(int chapter, int levelNumber, int unlocked) {
        world.Prefs().SetInt(Keys::SelectedChapter, chapter);
        level->Level = levelNumber;
        // The document keeps its numbers as text, hence the formatting here and the parsing in
        // Coins().
        const std::string count = DataManager::FormatNumber(unlocked);
        switch (chapter) {
            case 0: world.Document().TotalLevelsUnlockedChapter1 = count; break;
            case 1: world.Document().TotalLevelsUnlocedChapter2 = count; break;
            case 2: world.Document().TotalLevelsUnlockedChapter3 = count; break;
            default: world.Document().TotalLevelsUnlockedChapter4 = count; break;
        }
        // Each test starts from this sum, so whatever lies above 1000 afterwards is what was paid.
        world.Document().UserCurrentCoins = "1000";
        world.Frames(1);
    }

    // Dereferences the parsed value unchecked, so the coin text must be a number, as Play leaves
    // it.
    int Coins() { return *DataManager::ParseNumber(world.Document().UserCurrentCoins); }
    static bool Active(const engine::Handle<engine::GameObject>& object) { return object->ActiveSelf(); }

    Testing::LevelWorld world;
    UIHandler* handler = nullptr;
    FixedLevel* level = nullptr;
};

// The coins are the gain and not the total; the test adds the 1000 from Play.
struct RewardCase {
    const char* why;
    int chapter, level, unlocked;
    int coins;          // paid
    int unlockedAfter;  // the chapter's count afterwards
};

// The level is compared with the unlocked count. Equal pays the level's reward and sets the count
// to level + 1; lower pays 100 and leaves the count; higher pays 100 and also sets level + 1, so
// level 6 with 4 unlocked gives 7 and not 5.
TEST(UIHandler, TheRewardAndTheUnlockAreWrittenAndSavedAsTheLevelIsWon) {
    const RewardCase cases[] = {
        {"the newest level pays its own reward and unlocks the next", 0, 3, 3, 300, 4},
        {"a replay of an older level pays 100 and unlocks nothing", 0, 2, 5, 100, 5},
        {"a level past the newest one (skipped ahead) pays 100 and still unlocks", 1, 6, 4, 100, 7},
        {"the last chapter counts the same way", 3, 1, 1, 300, 2},
    };
    for (const RewardCase& c : cases) {
        FlowRig fresh;
        fresh.Play(c.chapter, c.level, c.unlocked);
        fresh.handler->ShowLevelComplete();
        // Just past the last wait of the win sequence, so the complete panel is up.
        fresh.world.Advance(7.1f);
        EXPECT_TRUE(fresh.Active(fresh.handler->level_complete_panel)) << c.why;
        EXPECT_EQ(fresh.Coins(), 1000 + c.coins) << c.why;
        EXPECT_EQ(fresh.handler->CoinsAwarded(), c.coins) << c.why;
        EXPECT_EQ(UIHandler::GetUnlockedLevels(c.chapter), c.unlockedAfter) << c.why;
        EXPECT_EQ(fresh.handler->LvlRewardTxt->GetText(), std::to_string(c.coins)) << c.why;
        EXPECT_EQ(fresh.handler->TotalCoinsTxt[0]->GetText(), std::to_string(1000 + c.coins)) << c.why;
        // What the next launch reads back from the file.
        const DataManager stored = fresh.world.Stored();
        EXPECT_EQ(stored.UserCurrentCoins, std::to_string(1000 + c.coins)) << c.why;
    }
}

// Checks on both sides of each step pin its time: the HUD goes between 1.4 and 1.6 s, the victory
// panel is up by 2.6 s, and the complete panel comes after that and by 7.1 s.
TEST(UIHandler, TheCompleteSequenceKeepsItsWaitsAndLeavesTheClockRunning) {
    FlowRig rig;
    rig.Play(0, 1, 1);
    rig.handler->ShowLevelComplete();
    rig.world.Advance(1.4f);
    EXPECT_TRUE(rig.Active(rig.handler->inGame));
    rig.world.Advance(0.2f);  // 1.6 s: the win sound, the HUD off
    EXPECT_FALSE(rig.Active(rig.handler->inGame));
    EXPECT_FALSE(rig.Active(rig.handler->victoryPanel));
    rig.world.Advance(1.0f);  // 2.6 s
    EXPECT_TRUE(rig.Active(rig.handler->victoryPanel));
    EXPECT_FALSE(rig.Active(rig.handler->level_complete_panel));
    rig.world.Advance(4.5f);  // 7.1 s
    EXPECT_TRUE(rig.Active(rig.handler->level_complete_panel));
    EXPECT_FALSE(rig.Active(rig.handler->doublecoinsbtn)) << "no rewarded advert is ready without an advert manager";
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST(UIHandler, TheFailedSequenceStopsTheClockAndPaysNothing) {
    FlowRig rig;
    rig.Play(0, 1, 1);
    rig.handler->ShowLevelFailed();
    // The HUD goes within the call itself, before a frame has run, unlike the win sequence, which
    // leaves it on for about 1.5 s.
    EXPECT_FALSE(rig.Active(rig.handler->inGame));
    // 1.9 s and then 0.2 s more bracket a wait of about 2 s before the panel shows and the clock
    // stops.
    rig.world.Advance(1.9f);
    EXPECT_FALSE(rig.Active(rig.handler->level_fail_panel));
    rig.world.Advance(0.2f);
    EXPECT_TRUE(rig.Active(rig.handler->level_fail_panel));
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(rig.Coins(), 1000);
    EXPECT_EQ(rig.handler->Result(), LevelResult::Failed);
    rig.handler->MainMenu();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << "every way out sets the clock going again";
}

// The first result reported stands, whichever it is, and the later call neither shows its panel
// nor changes the coins.
TEST(UIHandler, ALevelHasOneResult) {
    {
        FlowRig rig;
        rig.Play(0, 1, 1);
        rig.handler->ShowLevelComplete();
        // Inside the win sequence: the HUD is gone but the complete panel is not up yet.
        rig.world.Advance(2.0f);
        rig.handler->ShowLevelFailed();  // the player dies during the victory sequence
        rig.world.Advance(6.0f);
        EXPECT_EQ(rig.handler->Result(), LevelResult::Complete);
        EXPECT_FALSE(rig.Active(rig.handler->level_fail_panel));
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
        // Level 1 with 1 unlocked is the newest level, so its full 300 is paid, and the late
        // failure takes nothing back.
        EXPECT_EQ(rig.Coins(), 1300);
    }
    // The first rig has gone with its block, which keeps to the rule of one rig at a time.
    FlowRig lost;
    lost.Play(0, 1, 1);
    lost.handler->ShowLevelFailed();
    lost.handler->ShowLevelComplete();
    engine::Time::SetTimeScale(1.0f);  // as the failed-panel bonus would
    lost.world.Advance(8.0f);
    EXPECT_EQ(lost.handler->Result(), LevelResult::Failed);
    EXPECT_FALSE(lost.Active(lost.handler->level_complete_panel));
    EXPECT_EQ(lost.Coins(), 1000);
}

// pendingAdReward names the bonus that is due. OnRewardEarned pays it, hides the matching button
// and sets the field back to NoPendingReward, which is why a second report pays nothing.
TEST(UIHandler, AnAdvertBonusIsPaidOnceAndOnlyWhenPending) {
    FlowRig rig;
    rig.Play(0, 1, 1);
    rig.handler->OnRewardEarned();
    EXPECT_EQ(rig.Coins(), 1000) << "nothing pending";

    rig.handler->pendingAdReward = LevelFlowTexts::CompletePanelBonus;
    rig.handler->OnRewardEarned();
    rig.handler->OnRewardEarned();  // the same advert reporting twice
    // The complete panel's bonus is 500, and the failed panel's, below, is 250: 1000, 1500, 1750.
    EXPECT_EQ(rig.Coins(), 1500);
    EXPECT_FALSE(rig.Active(rig.handler->doublecoinsbtn));
    EXPECT_EQ(rig.handler->pendingAdReward, LevelFlowTexts::NoPendingReward);

    // Stops the clock as the failed panel does, so that the restart made by the bonus can be seen.
    engine::Time::SetTimeScale(0.0f);
    rig.handler->pendingAdReward = LevelFlowTexts::FailedPanelBonus;
    rig.handler->OnRewardEarned();
    EXPECT_EQ(rig.Coins(), 1750);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(rig.Active(rig.handler->doublecoinsbtnFailed));
    EXPECT_EQ(rig.world.Stored().UserCurrentCoins, "1750");
}

TEST(UIHandler, TheChapterUnlockedPanelShowsOnceForTheTenthLevel) {
    {
        FlowRig rig;
        // Chapter 1 is the second chapter, so its tenth level opens the third, the one the
        // preference key is numbered for.
        rig.Play(1, 10, 10);
        rig.handler->ShowLevelComplete();
        rig.world.Advance(7.1f);
        EXPECT_TRUE(rig.Active(rig.handler->chapterUnlockedPanel));
        EXPECT_EQ(rig.world.Prefs().GetInt(Keys::ChapterUnlockShown3, 0), 10);

    }
    FlowRig again;
    // The state a first win leaves behind: the preference holds 10 and the unlocked count has gone
    // from 10 to 11.
    again.world.Prefs().SetInt(Keys::ChapterUnlockShown3, 10);
    again.Play(1, 10, 11);
    again.handler->ShowLevelComplete();
    again.world.Advance(7.1f);
    EXPECT_FALSE(again.Active(again.handler->chapterUnlockedPanel));
}

TEST(UIHandler, PauseStopsTheClockFadesTheSoundAndResumeRestoresBoth) {
    FlowRig rig;
    rig.Play(0, 1, 1);
    rig.handler->callLevelPause();
    rig.world.Frames(3);
    EXPECT_TRUE(rig.Active(rig.handler->level_pause_panel));
    EXPECT_FALSE(rig.Active(rig.handler->inGame));
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    // Taken once the pause is in force. The volume still falls over the next ten frames with the
    // time scale at 0, so the fade can't depend on scaled time.
    const float before = engine::AudioListener::Volume();
    rig.world.Frames(10);
    const float after = engine::AudioListener::Volume();
    EXPECT_LT(after, before);
    // Still above zero after ten frames: the sound fades and is not cut.
    EXPECT_GT(after, 0.0f);
    rig.handler->Resume();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    // No frame has run since Resume, so the full volume comes back within the call.
    EXPECT_EQ(engine::AudioListener::Volume(), 1.0f);
    EXPECT_TRUE(rig.Active(rig.handler->inGame));
    EXPECT_FALSE(rig.Active(rig.handler->level_pause_panel));
}

// The next chapter and level are the values expected in the preferences. The scene index is the
// chapter plus 2, so chapter 3 loads scene 5.
struct NextCase {
    const char* why;
    int chapter, level;
    int nextChapter, nextLevel, scene;
};

// Level 10 ends a chapter and chapter 3 is the last one. The wrap leads to level 2 of chapter 0,
// not level 1.
TEST(UIHandler, NextGoesToTheFollowingLevelOrChapter) {
    const NextCase cases[] = {
        {"within a chapter", 0, 3, 0, 4, 2},
        {"after the tenth level of the first chapter", 0, 10, 1, 1, 3},
        {"after the tenth of the third", 2, 10, 3, 1, 5},
        {"after the last chapter, round to the first one's second level", 3, 10, 0, 2, 2},
    };
    for (const NextCase& c : cases) {
        FlowRig fresh;
        // Registers empty scenes under the indices Next may ask for, so the load has a target and
        // builds nothing.
        for (int index = 1; index <= 5; ++index) fresh.world.runtime.Scenes().Register({index, "scene" + std::to_string(index), [] {}});
        fresh.Play(c.chapter, c.level, 1);
        fresh.handler->Next();
        EXPECT_EQ(fresh.world.Prefs().GetInt(Keys::SelectedChapter), c.nextChapter) << c.why;
        EXPECT_EQ(fresh.world.Prefs().GetInt(Keys::SelectedLevel), c.nextLevel) << c.why;
        // The preferences are already written when Next returns, but the scene change needs a
        // frame.
        fresh.world.Frames(1);
        EXPECT_EQ(fresh.world.runtime.Scenes().ActiveSceneIndex(), c.scene) << c.why;
    }
}

TEST(UIHandler, AClawHitShowsAnInactiveOverlayAndNothingWhenAllShow) {
    FlowRig rig;
    rig.Play(0, 1, 1);
    // With all three overlays on there is none left to show, so the hit must leave the count at 3.
    for (auto& claw : rig.handler->enemyClawEffects) claw->SetActive(true);
    rig.handler->ShowClawEffect();
    int active = 0;
    for (auto& claw : rig.handler->enemyClawEffects) active += claw->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(active, 3);
    for (auto& claw : rig.handler->enemyClawEffects) claw->SetActive(false);
    rig.handler->ShowClawEffect();
    active = 0;
    for (auto& claw : rig.handler->enemyClawEffects) active += claw->ActiveSelf() ? 1 : 0;
    // Counts the overlays without asking which one was chosen. No frame runs after the hit, so
    // this is the state the call itself leaves.
    EXPECT_EQ(active, 1);
}

}  // namespace
}  // namespace Kestrel::UserInterface

namespace Kestrel::UserInterface {
namespace {

// A damaged document pays on no guess: the reward and the unlock wait for a count that is a number.
TEST(UIHandler, AnUnlockedCountThatIsNoNumberPaysAndUnlocksNothing) {
    FlowRig rig;
    rig.Play(0, 3, 3);
    // Set after Play, which would otherwise overwrite it with "3". With that count the win would
    // have paid 300 and unlocked level 4.
    rig.world.Document().TotalLevelsUnlockedChapter1 = "three";
    rig.handler->ShowLevelComplete();
    rig.world.Advance(7.1f);
    EXPECT_TRUE(FlowRig::Active(rig.handler->level_complete_panel));
    EXPECT_EQ(rig.Coins(), 1000);
    // The text is kept as it was, not replaced by a count worked out from a guess.
    EXPECT_EQ(rig.world.Document().TotalLevelsUnlockedChapter1, "three");
    EXPECT_EQ(rig.world.log.Count(engine::LogLevel::Error, "is no number"), 1);
    // This reader turns the same text into 0, so its result alone can't tell a damaged count from
    // a real zero.
    EXPECT_EQ(UIHandler::GetUnlockedLevels(0), 0) << "read leniently elsewhere";
}

}  // namespace
}  // namespace Kestrel::UserInterface
