/*
 * Checks which badge object is active after a rank is shown directly or read from the stored
 * preferences, and when the behaviour is available as the instance. The fixture gives the
 * behaviour one child object per rank and keeps its own list of the same objects. Shown reads that
 * list back, so a test sees the active flags themselves and not what the behaviour reports.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "menu/PlayerRankBehaviour.h"
#include "progress/PreferenceKeys.h"

namespace Kestrel {
namespace {

// A badge with one child object per rank.
class PlayerRankTest : public ::testing::Test {
protected:
    // With the default of 8 the valid ranks are 0 to 7, which is why rank 9 is expected to show
    // badge 7.
    explicit PlayerRankTest(int count = 8) {
        engine::GameObject& object = engine::GameObject::Create("Rank");
        badge = &object.AddComponent<PlayerRankBehaviour>();
        for (int i = 0; i < count; ++i) {
            engine::GameObject& sprite = engine::GameObject::Create("Rank" + std::to_string(i), &object.GetTransform());
            sprites.push_back(&sprite);
            badge->rankSprites.emplace_back(&sprite);
        }
    }

    // The index of the one sprite shown, -1 for none, -2 for several.
    int Shown() const {
        // Only the first active sprite finds -1 here, so a second one turns the result into -2 and
        // it stays there: active sprites 1, 4 and 6 give 1, -2, -2.
        int shown = -1;
        for (int i = 0; i < static_cast<int>(sprites.size()); ++i) {
            if (!sprites[i]->ActiveSelf()) continue;
            shown = shown == -1 ? i : -2;
        }
        return shown;
    }

    engine::Runtime runtime;
    PlayerRankBehaviour* badge = nullptr;
    std::vector<engine::GameObject*> sprites;
};

TEST_F(PlayerRankTest, ShowsExactlyTheBadgeOfTheRankClampedToTheBadgesThereAre) {
    struct Case {
        int rank;
        int shown;
        const char* why;
    };
    const Case cases[] = {
        {3, 3, "a rank inside the list"},
        {0, 0, "the first rank"},
        {9, 7, "above the last badge shows the last"},
        {-1, 0, "below the first shows the first"},
        {7, 7, "the last rank itself"},
    };
    for (const Case& c : cases) {
        badge->ShowRank(c.rank);
        EXPECT_EQ(Shown(), c.shown) << c.why;
    }
}

TEST_F(PlayerRankTest, RefreshShowsTheStoredRankAndZeroWithoutOne) {
    // A badge other than 0 is shown first, so Refresh has to change something to pass.
    badge->ShowRank(5);
    badge->Refresh();
    EXPECT_EQ(Shown(), 0) << "no stored rank reads as 0";

    engine::PlayerPrefs::SetInt(PreferenceKeys::PlayerRank, 4);
    badge->Refresh();
    EXPECT_EQ(Shown(), 4);
}

TEST_F(PlayerRankTest, MissingBadgesAreSkippedAndNoBadgesChangeNothing) {
    engine::Destroy(*sprites[2]);
    runtime.Frame(1.0f / 60.0f);
    // The test drops its own pointer to the destroyed object, since Shown would otherwise read it.
    // The behaviour's list keeps its entry, so from here on its rank 3 is index 2 in the test's
    // list.
    sprites.erase(sprites.begin() + 2);
    badge->ShowRank(2);
    EXPECT_EQ(Shown(), -1) << "the rank's own badge is gone, so none shows";
    badge->ShowRank(3);
    EXPECT_EQ(Shown(), 2) << "rank 3 is the fourth entry, the third surviving sprite";

    // With no entries there is no index to clamp to, so the badge shown before stays on.
    badge->rankSprites.clear();
    badge->ShowRank(6);
    EXPECT_EQ(Shown(), 2);
}

TEST_F(PlayerRankTest, IsTheInstanceOnlyWhileEnabled) {
    EXPECT_EQ(PlayerRankBehaviour::Instance(), badge);
    badge->SetEnabled(false);
    EXPECT_EQ(PlayerRankBehaviour::Instance(), nullptr);
    badge->SetEnabled(true);
    EXPECT_EQ(PlayerRankBehaviour::Instance(), badge);
    engine::Destroy(badge->GetGameObject());
    // The destruction is given a frame to take effect before the instance is read.
    runtime.Frame(1.0f / 60.0f);
    EXPECT_EQ(PlayerRankBehaviour::Instance(), nullptr);
}

}  // namespace
}  // namespace Kestrel
