/*
 * Exercises buying and equipping guns and skins through the menu's buttons, with the progress
 * document as the record of what was paid and owned. The fixture opens gun select with chosen
 * balances, and its helpers browse to a gun or skin before a purchase. Tests compare the document,
 * the menu's own balances and the visible buttons, since a purchase has to change them together.
 * Others restart on the same data folder, feed in damaged progress, or call menu methods directly
 * to reach cases the buttons do not offer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuTestKit.h"
#include "engine/log/Log.h"
#include "engine/render/MeshRenderer.h"
#include "menu/GunSpecifications.h"
#include "menu/NotEnoughCurrencyHandler.h"
#include "menu/SkinManager.h"
#include "progress/ProgressTexts.h"

namespace Kestrel {
namespace {

class MenuStoreTest : public Testing::MenuTest {
protected:
    // Gun select open on gun 0, with the given balances.
    void OpenGunSelect(int coins, int gems) {
        // A first launch with consent given lands on the main menu; a later launch would open on
        // the store instead.
        SetLaunch(1, true);
        OpenPastStart();
        Document().UserCurrentCoins = std::to_string(coins);
        Document().UserCurrentGems = std::to_string(gems);
        // The balances were written straight into the document, so the menu has to read them again
        // before it can show or spend them.
        Menu().RefreshCurrency();
        Menu().GoToGS(1);
        RunFor(2.1f);
        // In a helper a failed ASSERT leaves only the helper; the calling test carries on after
        // it.
        ASSERT_STREQ(Menu().ShownPanel(), "gun_select");
    }

    // Browses forward to gun `gun`.
    void ShowGun(int gun) {
        while (Menu().GunIndex() != gun) ASSERT_TRUE(Press("NextGunButton"));
    }

    // Opens skin select on the shown gun and browses to skin `skin`.
    void ShowSkin(int skin) {
        // Browses forward only, and skins do not wrap, so asking for a skin below the current one
        // ends in a failed press at the last skin. Skin select stays open afterwards.
        ASSERT_TRUE(Press("SkinsButton"));
        while (Menu().SkinIndex() != skin) ASSERT_TRUE(Press("NextSkinButton"));
    }

    int Price(int gun) { return Menu().Guns[gun]->GetComponent<GunSpecifications>()->unlockRate(); }
    SkinManager& Skin(int gun, int skin) {
        return *Menu().gunSkinObjects[gun]->GetTransform().Child(skin)->GetGameObject().GetComponent<SkinManager>();
    }
    // True only when the popup is open and also names the asked currency, so a popup for the other
    // currency does not count.
    bool PopupFor(bool gems) {
        const auto* popup = Menu().NotEnoughCoinsPopup.Get();
        return popup->GetGameObject().ActiveSelf() && popup->ShowsGems() == gems;
    }
};

TEST_F(MenuStoreTest, BuyingAGunSpendsItsPriceOnlyWhenTheCoinsAreThere) {
    struct Case {
        const char* why;
        int extra;  // coins beyond the price
        bool bought;
    };
    for (const Case c : {Case{"exactly the price leaves 0 coins", 0, true}, Case{"one coin short opens the popup", -1, false}}) {
        SCOPED_TRACE(c.why);
        Fresh();
        // Opens with empty balances first, because the price is read from the gun's component and
        // that exists only once the menu is loaded.
        OpenGunSelect(0, 0);
        ShowGun(3);
        const int price = Price(3);
        Document().UserCurrentCoins = std::to_string(price + c.extra);
        Menu().RefreshCurrency();
        EXPECT_FALSE(Menu().NextButton_GS->Interactable()) << "a locked gun cannot be played";
        ASSERT_TRUE(Press("BuyGunButton"));
        EXPECT_EQ(Document().gunInfo[3].gunStatus == ProgressTexts::GunUnlockedMarker, c.bought);
        // With exactly the price the balance falls to 0; one coin short, nothing is taken and
        // price - 1 remains.
        EXPECT_EQ(Document().UserCurrentCoins, std::to_string(c.bought ? 0 : price - 1));
        EXPECT_EQ(Menu().NextButton_GS->Interactable(), c.bought);
        EXPECT_EQ(Shown("SkinsButton"), c.bought);
        EXPECT_EQ(PopupFor(false), !c.bought);
        EXPECT_EQ(Menu().CoinsTxt[0]->GetText(), Document().UserCurrentCoins);
    }
}

TEST_F(MenuStoreTest, BrowsingGunsWrapsAndSkinsStopAtTheEnds) {
    OpenGunSelect(0, 0);
    // There are eight guns, 0 to 7, so a step back from 0 must land on 7, and the step forward
    // after it must return to 0.
    ASSERT_TRUE(Press("PreviousGunButton"));
    EXPECT_EQ(Menu().GunIndex(), 7) << "before gun 0 comes the last gun";
    EXPECT_TRUE(Menu().Guns[7]->ActiveSelf());
    EXPECT_FALSE(Menu().Guns[0]->ActiveSelf());
    EXPECT_EQ(Menu().gunTitle->GetText(), Menu().Guns[7]->GetComponent<GunSpecifications>()->GunName());
    ASSERT_TRUE(Press("NextGunButton"));
    EXPECT_EQ(Menu().GunIndex(), 0) << "after the last gun comes gun 0";
    EXPECT_TRUE(Menu().SpecsDetails[0]->ActiveSelf());
    EXPECT_FALSE(Menu().SpecsDetails[7]->ActiveSelf());

    ASSERT_TRUE(Press("SkinsButton"));
    EXPECT_STREQ(Menu().ShownPanel(), "skin_select");
    EXPECT_FALSE(Shown("PreviousSkinButton"));
    // Five steps lead from skin 0 to skin 5, the last of six.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(Press("NextSkinButton"));
    EXPECT_EQ(Menu().SkinIndex(), 5);
    EXPECT_FALSE(Shown("NextSkinButton")) << "the last skin has no next";
    // Calls the method directly, as the button is hidden here, to show that the index is bounded
    // by the method too and not just by the hidden button.
    Menu().NextSkin();
    EXPECT_EQ(Menu().SkinIndex(), 5);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(Press("PreviousSkinButton"));
    EXPECT_EQ(Menu().SkinIndex(), 0);
    EXPECT_FALSE(Shown("PreviousSkinButton"));
    ASSERT_TRUE(Press("SkinBackButton"));
    EXPECT_STREQ(Menu().ShownPanel(), "gun_select");
}

TEST_F(MenuStoreTest, BuyingSkinsTakesCoinsOrForGemOnlySkinsGems) {
    struct Case {
        const char* why;
        int skin;
        int coins, gems;
        bool bought;
        bool gemPopup;
        int coinsAfter, gemsAfter;
    };
    const auto desert = 300;  // skin 1 of the store's skins, for coins
    const auto bloodMoon = 15;  // skin 4, gems only
    // The second row holds 50 gems and the third 100000 coins, so a refusal there proves that one
    // currency does not stand in for the other. In the last row the 7 coins stay untouched while
    // 15 - 15 leaves 0 gems.
    const Case cases[] = {
        {"a coin skin with enough coins", 1, desert, 0, true, false, 0, 0},
        {"a coin skin one coin short", 1, desert - 1, 50, false, false, desert - 1, 50},
        {"a gem-only skin with coins to spare but too few gems", 4, 100000, bloodMoon - 1, false, true, 100000,
         bloodMoon - 1},
        {"a gem-only skin with the gems", 4, 7, bloodMoon, true, false, 7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Fresh();
        OpenGunSelect(c.coins, c.gems);
        ShowSkin(c.skin);
        // Stops the row if the skin's price differs from the constant above, as the balances of
        // the table are built on it.
        ASSERT_EQ(Skin(0, c.skin).skinCost, c.skin == 1 ? desert : bloodMoon);
        EXPECT_EQ(Shown("BuyGemIcon"), c.skin == 4) << "the buy button shows the currency";
        EXPECT_EQ(Shown("BuyCoinIcon"), c.skin != 4);
        ASSERT_TRUE(Press("BuySkinButton"));
        EXPECT_EQ(Skin(0, c.skin).Unlocked(), c.bought);
        EXPECT_EQ((*Document().gunInfo[0].skinStatus)[c.skin], c.bought);
        EXPECT_EQ(Document().UserCurrentCoins, std::to_string(c.coinsAfter));
        EXPECT_EQ(Document().UserCurrentGems, std::to_string(c.gemsAfter));
        // The menu keeps balances of its own, which must agree with the document after both a
        // purchase and a refusal.
        EXPECT_EQ(Menu().Coins(), c.coinsAfter);
        EXPECT_EQ(Menu().Gems(), c.gemsAfter);
        const bool popup = Menu().NotEnoughCoinsPopup->GetGameObject().ActiveSelf();
        EXPECT_EQ(popup, !c.bought);
        if (popup) {
            EXPECT_EQ(Menu().NotEnoughCoinsPopup->ShowsGems(), c.gemPopup);
        }
        EXPECT_EQ(Document().gunInfo[0].currentSkinEquipped, 0) << "buying does not equip";
        EXPECT_EQ(Shown("EquipSkinButton"), c.bought);
    }
}

TEST_F(MenuStoreTest, EquippedSkinsAndPurchasesAreSavedAndReadBackByTheNextLaunch) {
    OpenGunSelect(5000, 0);
    ShowGun(1);
    ASSERT_TRUE(Press("BuyGunButton"));
    ShowSkin(2);
    // Called directly because the equip button is shown only for an owned skin; the method has to
    // refuse by itself.
    Menu().EquipSkin();
    EXPECT_EQ(Document().gunInfo[1].currentSkinEquipped, 0) << "a skin not owned is not equipped";
    ASSERT_TRUE(Press("BuySkinButton"));
    ASSERT_TRUE(Press("EquipSkinButton"));
    EXPECT_EQ(Document().gunInfo[1].currentSkinEquipped, 2);
    EXPECT_TRUE(Skin(1, 2).Equipped());
    EXPECT_FALSE(Skin(1, 0).Equipped());
    EXPECT_TRUE(Shown("EquippedLabel"));
    EXPECT_FALSE(Shown("EquipSkinButton"));
    const auto* body = Menu().Guns[1]->GetComponent<GunSpecifications>()->GunMesh();
    EXPECT_EQ(body->SharedMaterial(), Skin(1, 2).skinMaterial) << "the gun model wears the skin";
    // A copy and not a reference, because the restart below destroys the document it comes from.
    const std::string coins = Document().UserCurrentCoins;

    // Keeps the data folder but builds a new runtime, so what is read below must have been saved;
    // objects fetched before, such as the gun's mesh, have to be looked up again.
    Restart();
    SetLaunch(2, true);
    OpenPastStart();
    EXPECT_EQ(Document().UserCurrentCoins, coins);
    EXPECT_EQ(Document().gunInfo[1].gunStatus, ProgressTexts::GunUnlockedMarker);
    EXPECT_TRUE((*Document().gunInfo[1].skinStatus)[2]);
    EXPECT_EQ(Document().gunInfo[1].currentSkinEquipped, 2);
    EXPECT_TRUE(Skin(1, 2).Unlocked()) << "the menu applied the stored skins at start";
    EXPECT_TRUE(Skin(1, 2).Equipped());
    EXPECT_EQ(Menu().Guns[1]->GetComponent<GunSpecifications>()->GunMesh()->SharedMaterial(), Skin(1, 2).skinMaterial);
    EXPECT_EQ(Menu().CoinsTxt[0]->GetText(), coins);
}

TEST_F(MenuStoreTest, SkinStatesStayWithinTheGunsSkinsAndTheStoredLists) {
    SetLaunch(1, true);
    OpenPastStart();
    // An older or damaged document: gun 2 lists two skins, gun 3 ten, gun 4
    // none, and gun 5 has an equipped index past every list.
    Document().gunInfo[2].gunStatus = ProgressTexts::GunUnlockedMarker;
    // Shorter than the gun's six skins: the menu must treat the missing entries 2 to 5 as locked.
    Document().gunInfo[2].skinStatus = std::vector<bool>{true, true};
    Document().gunInfo[2].currentSkinEquipped = 1;
    Document().gunInfo[3].skinStatus = std::vector<bool>(10, true);
    // Index 9 lies inside the stored list of ten but past the gun's six skins, so a check against
    // the list alone would let it through.
    Document().gunInfo[3].currentSkinEquipped = 9;
    Document().gunInfo[4].skinStatus.reset();
    Document().gunInfo[5].currentSkinEquipped = 40;
    Document().gunInfo.resize(6);  // guns 6 and 7 have no entry at all
    // Runs over the guns again with the damaged data; getting past this call is part of the test,
    // since guns 6 and 7 now lie beyond the end of gunInfo.
    Menu().ApplySkinStates();

    EXPECT_TRUE(Skin(2, 1).Unlocked());
    EXPECT_TRUE(Skin(2, 1).Equipped());
    for (int skin = 2; skin < 6; ++skin) EXPECT_FALSE(Skin(2, skin).Unlocked()) << "skin " << skin;
    for (int skin = 0; skin < 6; ++skin) EXPECT_TRUE(Skin(3, skin).Unlocked()) << "skin " << skin;
    for (int skin = 0; skin < 6; ++skin) EXPECT_FALSE(Skin(3, skin).Equipped()) << "9 is no skin of the gun";
    EXPECT_FALSE(Skin(5, 0).Equipped());

    // Buying a skin past a short list grows the list instead of writing past it.
    Document().UserCurrentCoins = "1000";
    Menu().RefreshCurrency();
    Menu().GoToGS(1);
    RunFor(2.1f);
    // Gun 2 was marked as unlocked above, so its skins button can be pressed without buying the
    // gun first.
    ShowGun(2);
    ShowSkin(3);
    ASSERT_TRUE(Press("BuySkinButton"));
    // Skin 3 needs a fourth entry, so the list grows from two to four, and skin 2, which was
    // skipped, is filled in as not owned.
    EXPECT_EQ(*Document().gunInfo[2].skinStatus, (std::vector<bool>{true, true, false, true}));

    // A gun without a saved entry cannot be bought.
    Press("SkinBackButton");
    ShowGun(6);
    Document().UserCurrentCoins = "100000";
    Menu().RefreshCurrency();
    engine::LogCapture log;
    ASSERT_TRUE(Press("BuyGunButton"));
    // The balance must be whole, which shows that the missing entry is noticed before any coins
    // are taken.
    EXPECT_EQ(Document().UserCurrentCoins, "100000");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "cannot be bought"), 1);
}

TEST_F(MenuStoreTest, TheStorePanelClosesTheOthersAndGoesBackToTheMainMenu) {
    OpenGunSelect(0, 0);
    ASSERT_TRUE(Press("SkinsButton"));
    // Called from skin select, two panels deep, so the store has to close more than the panel
    // directly beneath it.
    Menu().OpenStore();
    EXPECT_STREQ(Menu().ShownPanel(), "store");
    EXPECT_FALSE(Shown("SkinSelectPanel"));
    EXPECT_FALSE(Shown("GunSelectPanel"));
    EXPECT_EQ(Menu().GunIndex(), 0);
    EXPECT_FALSE(Shown("StoreCoinsButton")) << "no rewarded advert is ready";
    ASSERT_TRUE(Press("StoreBackButton"));
    EXPECT_STREQ(Menu().ShownPanel(), "main");
}

TEST_F(MenuStoreTest, ARewardTheMenuDidNotAskForPaysNothing) {
    SetLaunch(1, true);
    OpenPastStart();
    engine::LogCapture log;
    // Stands for an advert callback that arrives with no request from the menu: the balance stays
    // at the 0 of a new document, and one warning is logged.
    Menu().OnRewardEarned();
    EXPECT_EQ(Document().UserCurrentCoins, "0");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "without a request"), 1);
}

}  // namespace
}  // namespace Kestrel
