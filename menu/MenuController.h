// The main menu's one controller: the start sequence (loading overlay,
// notification permission, privacy gate, first panel), panel navigation,
// chapter and level buttons with their unlock rules and the load of the
// chosen level (MenuController.cpp); gun select, skin select, buying with
// coins or gems, the store panel with its rewarded coins and the currency
// displays (MenuStore.cpp).
//
// Every field is scene-set. The progress document is read as soon as it
// exists: normally at creation (the splash scene loaded it), otherwise (a
// run started in the menu scene) once the menu's own GlobalManager has it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "services/IRewardListener.h"

namespace Kestrel {

class DailyRewardsLayout;
class DataManager;
class GunSpecifications;
class NotEnoughCurrencyHandler;
class SkinManager;
class UnlockButtonHandler;

class MenuController final : public engine::Behaviour, public IRewardListener {
public:
    static constexpr int MenuSceneIndex = 1;
    static constexpr int FirstChapterSceneIndex = 2;
    static constexpr int ChapterCount = 4;
    static constexpr int LevelsPerChapter = 10;
    // Preference value meaning "yes" for the menu's flags.
    static constexpr int FlagOn = 10;
    static constexpr std::int32_t RewardedCoins = 250;
    static constexpr float RewardCooldownSeconds = 6.0f;

    // The live menu of the loaded scene, or nullptr.
    static MenuController* Instance();

    std::vector<engine::Handle<engine::Text>> CoinsTxt;
    std::vector<engine::Handle<engine::Text>> GemsTxt;
    engine::Handle<engine::GameObject> LoadingPanel;
    engine::Handle<engine::GameObject> InMenuLoading;
    engine::Handle<engine::GameObject> MainMenuPanel;
    engine::Handle<engine::GameObject> LevelSelectPanel;
    engine::Handle<engine::GameObject> GunSelectPanel;
    engine::Handle<engine::GameObject> SkinSelectPanel;
    engine::Handle<engine::GameObject> StorePanel;
    engine::Handle<engine::GameObject> ExitPanel;
    engine::Handle<engine::GameObject> GDPRPanel;
    engine::Handle<engine::GameObject> ChapterSelectPanel;
    engine::Handle<engine::Button> NextButton_GS;
    // One model per gun index, each with its GunSpecifications.
    std::vector<engine::Handle<engine::GameObject>> Guns;
    // Per gun, a parent whose children are its skins (each with a SkinManager).
    std::vector<engine::Handle<engine::GameObject>> gunSkinObjects;
    engine::Handle<engine::GameObject> GunSelectOption;
    engine::Handle<engine::GameObject> SkinSelectOption;
    engine::Handle<engine::Text> gunTitle;
    engine::Handle<engine::Text> gunMode;
    engine::Handle<engine::Text> gunPrice;
    engine::Handle<engine::GameObject> skinBtn;
    std::vector<engine::Handle<engine::GameObject>> SpecsDetails;
    // Level buttons 1..n (child 0 holds the label) and chapter buttons 0..3 (child 1 is the lock).
    std::vector<engine::Handle<engine::Button>> Levels;
    std::vector<engine::Handle<engine::Button>> Chapter;
    engine::Handle<NotEnoughCurrencyHandler> NotEnoughCoinsPopup;
    engine::Handle<engine::Slider> slider;
    engine::Handle<engine::GameObject> coins500btn;
    engine::Handle<engine::GameObject> coinstorebtn;
    engine::Handle<DailyRewardsLayout> dailyRewardManager;
    engine::Handle<UnlockButtonHandler> BuySkinBtn;
    engine::Handle<engine::Text> SkinCostText;
    engine::Handle<engine::GameObject> EquipSkinBtn;
    engine::Handle<engine::Text> GunSkinTitle;
    engine::Handle<engine::GameObject> EquipLabel;
    engine::Handle<engine::GameObject> NextSkinBtn;
    engine::Handle<engine::GameObject> PrevSkinBtn;
    engine::Handle<engine::GameObject> DailyRewardBtn;

    std::int32_t Coins() const { return m_Coins; }
    std::int32_t Gems() const { return m_Gems; }
    int GunIndex() const { return m_GunIndex; }
    int SkinIndex() const { return m_SkinIndex; }
    bool RewardCooldown() const { return m_RewardCooldown; }
    // The panel on top, by name ("main", "store", "gun_select", ...), or "none".
    const char* ShownPanel() const;
    bool IsPopupShown() const;

    // Panels, chapters and levels.
    void GoToCS();
    void GoToLS(int index);
    void GoToGS(int index);
    void LoadRecentLevel();
    void LoadScene();
    void BackToMM();
    void BackToCS();
    void BackToLS();
    void ExitOpen();
    void ExitClose();
    void BackToExit();
    void AcceptGDPR();
    void PrivacyPolicy();
    void RateUs();
    void ShowDailyReward();

    // Guns, skins and the store.
    void NextWeapon();
    void PreviousWeapon();
    void BuyGun();
    void SkinsOpen();
    void CloseSkinSelection();
    void NextSkin();
    void PrevSkin();
    void BuySkin();
    void EquipSkin();
    void CloseNotEnoughCoinsPopup();
    void OpenStore();
    void StoreBack();
    void Reward500Coins();
    void EnableBtn();
    void EnableBtn2();
    void RefreshCurrency();
    // The store's rewarded advert: pays once for each advert the menu asked for.
    void OnRewardEarned() override;

    void RefreshLevelButtons();
    void RefreshChapterButtons();
    void ApplySkinStates();

    // The unlocked-level count of a chapter index (1, 2, 3; any other reads chapter 0).
    static int UnlockedLevels(const DataManager& document, int chapter);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine MenuStartRoutine();
    engine::Routine ChapterSelectRoutine();
    engine::Routine LevelSelectRoutine(int chapter);
    engine::Routine GunSelectRoutine(int level);
    engine::Routine LevelLoadRoutine();
    engine::Routine QuitRoutine();
    void ShowStartPanels();
    // Refreshes everything read from the document, once it exists; false before.
    bool ReadDocument();

    void UpdateCurrencyTexts();
    void ShowFirstGun();
    void ShowNextGun();
    void ShowPreviousGun();
    void ShowGun(int index);
    void ShowGunSpecs(int index);
    void BuyCurrentGun();
    void OpenSkinSelection();
    void CloseSkinPanel();
    void ShowNextSkin();
    void ShowPreviousSkin();
    void ShowOnlySkin(int skin);
    void RefreshSkinPanel();
    void EquipCurrentSkin();
    void BuyCurrentSkin();
    void ShowNotEnoughCurrency(bool isGems);
    void GrantRewardedCoins();

    GunSpecifications* SpecificationsOf(int gun) const;
    int SkinCount(int gun) const;
    SkinManager* SkinOf(int gun, int skin) const;
    bool GunOwned(int gun) const;
    static void SetActive(const engine::Handle<engine::GameObject>& object, bool active);

    std::int32_t m_Coins = 0;
    std::int32_t m_Gems = 0;
    int m_GunIndex = 0;
    int m_SkinIndex = 0;
    bool m_RewardCooldown = false;
    bool m_RewardRequested = false;
    bool m_DocumentRead = false;
};

}  // namespace Kestrel
