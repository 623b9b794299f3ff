/*
 * Builds the menu's whole screen interface in code and connects it in both directions. A Builder
 * makes one canvas, then adds the screens to it one after another. Buttons receive callbacks into
 * MenuController, and the controller and DailyRewardsLayout receive handles to the objects they
 * will show, hide or fill in. Most screens start hidden, and texts hold placeholders until their
 * owner writes them. The showroom's 3D objects are built elsewhere and are only handed over at the
 * end. The lists in the controller are filled by appending, so their order is the index it works
 * with.
 */
#include "content/menu/MenuPanels.h"

#include <fmt/format.h>

#include <functional>
#include <string>

#include "content/menu/DailyRewardContent.h"
#include "content/menu/MenuArt.h"
#include "content/menu/MenuGuns.h"
#include "content/menu/MenuSounds.h"
#include "content/menu/MenuWidgets.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "menu/DailyRewardsLayout.h"
#include "menu/MenuController.h"
#include "menu/NotEnoughCurrencyHandler.h"
#include "menu/PanelTween.h"
#include "menu/TypewriterText.h"
#include "menu/UnlockButtonHandler.h"

namespace Kestrel::Content {
namespace {

using engine::Color;
using engine::Vector2;
using namespace MenuWidgets;

constexpr Color kPanelShade{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kRed{0.7f, 0.12f, 0.08f, 1.0f};
constexpr Color kGreen{0.2f, 0.55f, 0.15f, 1.0f};
constexpr Color kGrey{0.35f, 0.38f, 0.42f, 1.0f};
constexpr Color kGoldButton{0.85f, 0.6f, 0.1f, 1.0f};
// Black at 70 percent, for windows laid over another screen that should stay faintly visible.
constexpr Color kShade{0.0f, 0.0f, 0.0f, 0.7f};

using namespace Anchors;

// Single-use helper that carries the targets and the canvas through the building steps. It owns
// none of them, and no callback it creates refers back to it, so it can be dropped as soon as
// Build returns.
class Builder {
public:
    Builder(MenuController& menu, DailyRewardsLayout& daily, const Showroom& room)
        : m_Menu(&menu), m_Daily(&daily), m_Room(room) {}

    // Run this once for a controller: a second run would append a second set of buttons, guns and
    // currency texts to its lists and shift nothing out. The canvas must come first because the
    // screens are created under m_Canvas, which is null until then.
    void Build() {
        engine::GameObject& root = engine::GameObject::Create("MenuCanvas");
        auto& canvas = root.AddComponent<engine::Canvas>(engine::CanvasRenderMode::ScreenOverlay);
        canvas.SetReferenceResolution(ReferenceScreen);
        auto& sound = root.AddComponent<engine::AudioSource>();
        sound.SetPlayOnAwake(false);
        // Registered before the first button is made. The source sits on the canvas root, which no
        // step here hides, and play-on-awake is off so that building the menu makes no sound.
        SetClickSource(&sound);
        m_Canvas = &root.GetTransform();

        MainMenu();
        ChapterSelect();
        LevelSelect();
        GunSelect();
        SkinSelect();
        Store();
        Exit();
        Privacy();
        DailyRewardButton();
        DailyWindow();
        Popup();
        InMenuLoading();
        Loading();
        WireShowroom();
    }

private:
    // A click handler that reaches the controller while it lives.
    std::function<void()> Call(void (MenuController::*operation)()) {
        // The closure copies a handle and not the raw pointer, because buttons may outlive the
        // controller. A click after it has gone finds a null target and does nothing.
        engine::Handle<MenuController> menu(m_Menu);
        return [menu, operation] {
            if (MenuController* target = menu.Get()) (target->*operation)();
        };
    }
    std::function<void()> CallWith(void (MenuController::*operation)(int), int argument) {
        engine::Handle<MenuController> menu(m_Menu);
        // The argument is copied into the closure, so a button made in a loop keeps its own
        // number: the third chapter button still passes 2 after the loop has moved on.
        return [menu, operation, argument] {
            if (MenuController* target = menu.Get()) (target->*operation)(argument);
        };
    }

    // Shortens the many handovers below. The handle refers to the object without owning it.
    static engine::Handle<engine::GameObject> Held(engine::GameObject& object) {
        return engine::Handle<engine::GameObject>(&object);
    }

    engine::GameObject& Panel(const char* name, bool backdrop = true) {
        // Without a backdrop the colour is fully transparent, which the gun and skin screens ask
        // for so that the models behind them can be seen.
        engine::GameObject& panel = Screen(name, *m_Canvas, backdrop ? kPanelShade : Color{0, 0, 0, 0}, backdrop);
        // Handed back inactive, and nothing in this class turns a panel on again. Children can
        // still be added to it while it is off.
        panel.SetActive(false);
        return panel;
    }

    // Coins and gems at the top right of a panel.
    void CurrencyBar(engine::Transform& panel) {
        engine::Image& bar = Picture("CurrencyBar", panel, MenuArt::Plate(), kTopRight, {-190.0f, -110.0f},
                                     {340.0f, 56.0f}, Color{0.1f, 0.1f, 0.12f, 0.85f});
        engine::Transform& at = bar.GetTransform();
        Picture("CurrencyCoin", at, MenuArt::Coin(), kLeft, {30.0f, 0.0f}, {40.0f, 40.0f});
        engine::Text& coins = Label("Coins", at, "0", 26.0f, kLeft, {120.0f, 0.0f}, {110.0f, 40.0f},
                                    engine::TextAnchor::MiddleLeft, MenuArt::Gold);
        Picture("CurrencyGem", at, MenuArt::Gem(), kCenter, {30.0f, 0.0f}, {40.0f, 40.0f});
        engine::Text& gems = Label("Gems", at, "0", 26.0f, kCenter, {120.0f, 0.0f}, {110.0f, 40.0f},
                                   engine::TextAnchor::MiddleLeft, MenuArt::GemBlue);
        // Each bar appends one coin and one gem text, so both lists grow in step. Four screens
        // carry a bar: the main menu, gun selection, skin selection and the store. A new balance
        // has to be written to the whole list, not just to its first entry.
        m_Menu->CoinsTxt.emplace_back(&coins);
        m_Menu->GemsTxt.emplace_back(&gems);
    }

    // The y offset is measured from the top edge, so a more negative value moves the title down.
    engine::Text& Title(engine::Transform& panel, const char* text, float y = -60.0f) {
        return Label("Title", panel, text, 52.0f, kTop, {0.0f, y}, {900.0f, 70.0f}, engine::TextAnchor::MiddleCenter,
                     MenuArt::Ink);
    }

    void MainMenu() {
        engine::GameObject& panel = Panel("MainMenuPanel");
        // Everything below is placed from an anchor on this panel: the main buttons from its
        // centre, the smaller ones from the bottom corners. Offsets from a right-hand anchor are
        // therefore negative in x, and those from a bottom anchor positive in y.
        engine::Transform& at = panel.GetTransform();
        Label("GameTitle", at, "KESTREL", 96.0f, kTop, {0.0f, -120.0f}, {900.0f, 120.0f},
              engine::TextAnchor::MiddleCenter, MenuArt::Blood);
        Label("Tagline", at, "SURVIVE THE NIGHT", 28.0f, kTop, {0.0f, -200.0f}, {900.0f, 40.0f},
              engine::TextAnchor::MiddleCenter, MenuArt::Dim);
        PlateButton("PlayButton", at, "PLAY", kCenter, {0.0f, -20.0f}, {360.0f, 90.0f}, kRed, Call(&MenuController::GoToCS),
                    40.0f);
        PlateButton("StoreButton", at, "STORE", kCenter, {0.0f, -130.0f}, {360.0f, 74.0f}, kGoldButton,
                    Call(&MenuController::OpenStore));
        PlateButton("RateButton", at, "RATE US", kBottomLeft, {150.0f, 60.0f}, {220.0f, 60.0f}, kGrey,
                    Call(&MenuController::RateUs), 24.0f);
        PlateButton("PrivacyButton", at, "PRIVACY", kBottomLeft, {390.0f, 60.0f}, {220.0f, 60.0f}, kGrey,
                    Call(&MenuController::PrivacyPolicy), 24.0f);
        PlateButton("ExitButton", at, "EXIT", kBottomRight, {-150.0f, 60.0f}, {220.0f, 60.0f}, kGrey,
                    Call(&MenuController::ExitOpen), 24.0f);
        CurrencyBar(at);
        m_Menu->MainMenuPanel = Held(panel);
    }

    void ChapterSelect() {
        engine::GameObject& panel = Panel("ChapterSelectPanel");
        engine::Transform& at = panel.GetTransform();
        Title(at, "CHAPTERS");
        // Indexed by chapter without a bounds check, so it needs at least ChapterCount names.
        static constexpr const char* Names[] = {"OUTBREAK", "QUARANTINE", "THE TRAIN", "LAST STAND"};
        for (int chapter = 0; chapter < MenuController::ChapterCount; ++chapter) {
            // Cards stand 300 apart and are 260 wide, leaving gaps of 40. Four of them land at
            // -450, -150, 150 and 450, centred on the panel.
            const float x = -450.0f + 300.0f * static_cast<float>(chapter);
            // The index counts from 0 and the caption from 1: index 2 reads CHAPTER 3, THE TRAIN,
            // DAYS 21-30. The callback gets the index, not the number shown.
            engine::Button& button =
                PlateButton(fmt::format("ChapterButton{}", chapter), at,
                            fmt::format("CHAPTER {}\n{}\nDAYS {}-{}", chapter + 1, Names[chapter], chapter * 10 + 1,
                                        chapter * 10 + 10),
                            kCenter, {x, 0.0f}, {260.0f, 300.0f}, chapter == 0 ? kRed : kGrey,
                            CallWith(&MenuController::GoToLS, chapter), 24.0f);
            engine::Image& lock = Picture("Lock", button.GetTransform(), MenuArt::Lock(), kTop, {0.0f, -50.0f},
                                          {72.0f, 72.0f});
            // The lock covers part of the button, so it must not catch the click meant for the
            // button once the chapter opens.
            lock.SetRaycastTarget(false);
            // Chapter 1 is always open; the menu unlocks the others.
            lock.GetGameObject().SetActive(chapter != 0);
            button.SetInteractable(chapter == 0);
            // Appended in chapter order, so the position in the list equals the chapter index.
            m_Menu->Chapter.emplace_back(&button);
        }
        PlateButton("ChapterBackButton", at, "BACK", kBottomLeft, {150.0f, 60.0f}, {220.0f, 64.0f}, kGrey,
                    Call(&MenuController::BackToMM));
        m_Menu->ChapterSelectPanel = Held(panel);
    }

    void LevelSelect() {
        engine::GameObject& panel = Panel("LevelSelectPanel");
        engine::Transform& at = panel.GetTransform();
        Title(at, "CHOOSE A DAY");
        for (int level = 1; level <= MenuController::LevelsPerChapter; ++level) {
            // Levels count from 1, grid cells from 0, five to a row. Day 7 gives column 1 and row
            // 1, which places it at x = -440 + 220 = -220 and y = 90 - 180 = -90.
            const int column = (level - 1) % 5;
            const int row = (level - 1) / 5;
            engine::Button& button = PlateButton(
                fmt::format("LevelButton{}", level), at, fmt::format("DAY {}", level), kCenter,
                {-440.0f + 220.0f * static_cast<float>(column), 90.0f - 180.0f * static_cast<float>(row)},
                {190.0f, 150.0f}, kRed, CallWith(&MenuController::GoToGS, level), 30.0f);
            // Days start locked, the first one included; the controller has to enable those that
            // may be played. Day n is found at position n - 1 of its list, although the callback
            // passes n itself.
            button.SetInteractable(false);
            m_Menu->Levels.emplace_back(&button);
        }
        PlateButton("LevelBackButton", at, "BACK", kBottomLeft, {150.0f, 60.0f}, {220.0f, 64.0f}, kGrey,
                    Call(&MenuController::BackToCS));
        PlateButton("LatestLevelButton", at, "CONTINUE", kBottomRight, {-180.0f, 60.0f}, {280.0f, 64.0f}, kGreen,
                    Call(&MenuController::LoadRecentLevel));
        m_Menu->LevelSelectPanel = Held(panel);
    }

    // One gun's sheet: four bars out of ten.
    engine::GameObject& SpecSheet(engine::Transform& parent, int gun) {
        const MenuGuns::GunSheet bars = MenuGuns::Sheet(gun);
        // The name carries the gun's own name, so the sheets, which are stacked at the same place,
        // can still be told apart.
        engine::Image& sheet = Picture("Specs" + MenuGuns::GunName(gun), parent, MenuArt::Plate(), kLeft,
                                       {175.0f, -20.0f}, {300.0f, 250.0f}, Color{0.08f, 0.08f, 0.1f, 0.85f});
        const std::pair<const char*, float> rows[] = {
            {"DAMAGE", bars.damage}, {"FIRE RATE", bars.fireRate}, {"MAGAZINE", bars.magazine}, {"RANGE", bars.range}};
        // Height of the current row, stepping down by 55: 80, 25, -30 and -85. The caption sits 14
        // above it and the bar 10 below, so the first row has them at 94 and 70.
        float y = 80.0f;
        for (const auto& [name, value] : rows) {
            Label(name, sheet.GetTransform(), name, 18.0f, kCenter, {0.0f, y + 14.0f}, {260.0f, 24.0f},
                  engine::TextAnchor::MiddleLeft, MenuArt::Dim);
            Picture("Track", sheet.GetTransform(), MenuArt::Bar(), kCenter, {0.0f, y - 10.0f}, {260.0f, 16.0f},
                    Color{0.25f, 0.25f, 0.28f, 1.0f});
            engine::Image& fill = Picture("Fill", sheet.GetTransform(), MenuArt::Bar(), kCenter, {0.0f, y - 10.0f},
                                          {260.0f, 16.0f}, MenuArt::Blood);
            fill.SetFillMethod(engine::FillMethod::Horizontal);
            // The sheet's values run to 10 and the fill wants 0 to 1, so a value of 7.5 fills
            // three quarters of the track.
            fill.SetFillAmount(value / 10.0f);
            y -= 55.0f;
        }
        // The sheets overlap, so just the first gun's starts visible, matching the PISTOL title
        // that the screen opens with.
        sheet.GetGameObject().SetActive(gun == 0);
        return sheet.GetGameObject();
    }

    void GunSelect() {
        engine::GameObject& panel = Panel("GunSelectPanel", false);
        engine::Transform& at = panel.GetTransform();
        m_Menu->gunTitle = engine::Handle<engine::Text>(&Title(at, "PISTOL", -50.0f));
        m_Menu->gunMode = engine::Handle<engine::Text>(
            &Label("FireMode", at, "SEMI-AUTO", 26.0f, kTop, {0.0f, -100.0f}, {600.0f, 36.0f},
                   engine::TextAnchor::MiddleCenter, MenuArt::Gold));
        // One sheet per gun in index order, so the same index picks the sheet, the gun's entry and
        // its model.
        for (int gun = 0; gun < MenuGuns::GunCount; ++gun) m_Menu->SpecsDetails.emplace_back(&SpecSheet(at, gun));

        engine::Button& previous = PlateButton("PreviousGunButton", at, "", kCenter, {-260.0f, 0.0f}, {90.0f, 90.0f},
                                               kGrey, Call(&MenuController::PreviousWeapon));
        // The picture is turned and not the button, so the button's own plate and click area stay
        // as they are.
        Picture("Arrow", previous.GetTransform(), MenuArt::Arrow(), kCenter, {0.0f, 0.0f}, {50.0f, 50.0f})
            .GetTransform()
            .SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, 180.0f));
        engine::Button& next = PlateButton("NextGunButton", at, "", kCenter, {260.0f, 0.0f}, {90.0f, 90.0f}, kGrey,
                                           Call(&MenuController::NextWeapon));
        Picture("Arrow", next.GetTransform(), MenuArt::Arrow(), kCenter, {0.0f, 0.0f}, {50.0f, 50.0f});

        // The price box: the price text's parent, with the buy button in it.
        engine::Image& priceBox = Picture("PriceBox", at, MenuArt::Plate(), kRight, {-190.0f, -20.0f},
                                          {300.0f, 170.0f}, Color{0.08f, 0.08f, 0.1f, 0.85f});
        // This box and the SKINS button below share the spot at {-190, -20} on the right, and both
        // start open. Whoever drives the tweens has to keep one of them closed, or the two cover
        // each other.
        priceBox.GetGameObject().AddComponent<PanelTween>().SetOpen(true);
        Picture("PriceCoin", priceBox.GetTransform(), MenuArt::Coin(), kCenter, {-80.0f, 40.0f}, {48.0f, 48.0f});
        engine::Text& price = Label("GunPrice", priceBox.GetTransform(), "0", 34.0f, kCenter, {60.0f, 40.0f},
                                    {180.0f, 48.0f}, engine::TextAnchor::MiddleLeft, MenuArt::Gold);
        PlateButton("BuyGunButton", priceBox.GetTransform(), "BUY", kCenter, {0.0f, -40.0f}, {220.0f, 64.0f},
                    kGoldButton, Call(&MenuController::BuyGun));
        // The box has no handle of its own in the controller. It is reached as the parent of this
        // text, so the price must remain its direct child.
        m_Menu->gunPrice = engine::Handle<engine::Text>(&price);

        engine::Button& skins = PlateButton("SkinsButton", at, "SKINS", kRight, {-190.0f, -20.0f}, {240.0f, 70.0f},
                                            kGoldButton, Call(&MenuController::SkinsOpen));
        skins.GetGameObject().AddComponent<PanelTween>().SetOpen(true);
        m_Menu->skinBtn = Held(skins.GetGameObject());

        engine::Button& play = PlateButton("GunPlayButton", at, "PLAY", kBottomRight, {-170.0f, 60.0f},
                                           {260.0f, 80.0f}, kRed, Call(&MenuController::LoadScene), 36.0f);
        m_Menu->NextButton_GS = engine::Handle<engine::Button>(&play);
        PlateButton("GunBackButton", at, "BACK", kBottomLeft, {150.0f, 60.0f}, {220.0f, 64.0f}, kGrey,
                    Call(&MenuController::BackToLS));
        // The caption is fixed text. If the payout changes, both this line and the offer in the
        // store have to be edited, since their buttons call the same operation.
        engine::Button& free = PlateButton("FreeCoinsButton", at, "+250 FREE", kBottom, {0.0f, 60.0f},
                                           {260.0f, 64.0f}, kGreen, Call(&MenuController::Reward500Coins), 24.0f);
        // Hidden until the controller decides to offer it, like its twin in the store.
        free.GetGameObject().SetActive(false);
        m_Menu->coins500btn = Held(free.GetGameObject());
        CurrencyBar(at);
        m_Menu->GunSelectPanel = Held(panel);
    }

    void SkinSelect() {
        engine::GameObject& panel = Panel("SkinSelectPanel", false);
        engine::Transform& at = panel.GetTransform();
        m_Menu->GunSkinTitle = engine::Handle<engine::Text>(&Title(at, "FACTORY", -50.0f));
        // The label belongs to the skin on display and not to the screen, so it starts hidden and
        // is switched through its own handle.
        engine::Image& equipped = Picture("EquippedLabel", at, MenuArt::Plate(), kTop, {0.0f, -105.0f},
                                          {220.0f, 40.0f}, kGreen);
        Label("Text", equipped.GetTransform(), "EQUIPPED", 22.0f, kCenter, {0.0f, 0.0f}, {220.0f, 40.0f});
        equipped.GetGameObject().SetActive(false);
        m_Menu->EquipLabel = Held(equipped.GetGameObject());

        engine::Button& previous = PlateButton("PreviousSkinButton", at, "", kCenter, {-260.0f, 0.0f},
                                               {90.0f, 90.0f}, kGrey, Call(&MenuController::PrevSkin));
        Picture("Arrow", previous.GetTransform(), MenuArt::Arrow(), kCenter, {0.0f, 0.0f}, {50.0f, 50.0f})
            .GetTransform()
            .SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, 180.0f));
        engine::Button& next = PlateButton("NextSkinButton", at, "", kCenter, {260.0f, 0.0f}, {90.0f, 90.0f}, kGrey,
                                           Call(&MenuController::NextSkin));
        Picture("Arrow", next.GetTransform(), MenuArt::Arrow(), kCenter, {0.0f, 0.0f}, {50.0f, 50.0f});
        // Unlike the arrows of the gun screen, these two are handed to the controller, so it can
        // change them separately from the panel.
        m_Menu->PrevSkinBtn = Held(previous.GetGameObject());
        m_Menu->NextSkinBtn = Held(next.GetGameObject());

        engine::Text& cost = Label("SkinCost", at, "0", 34.0f, kRight, {-190.0f, 60.0f}, {260.0f, 48.0f},
                                   engine::TextAnchor::MiddleCenter, MenuArt::Gold);
        m_Menu->SkinCostText = engine::Handle<engine::Text>(&cost);
        engine::Button& buy = PlateButton("BuySkinButton", at, "BUY", kRight, {-190.0f, -10.0f}, {240.0f, 70.0f},
                                          kGoldButton, Call(&MenuController::BuySkin));
        // The controller is given this handler instead of the plain button. The handler in turn
        // holds both currency icons, which lie on the same spot; only one of them should be
        // visible at a time.
        auto& handler = buy.GetGameObject().AddComponent<UnlockButtonHandler>();
        engine::Image& coin = Picture("BuyCoinIcon", buy.GetTransform(), MenuArt::Coin(), kLeft, {36.0f, 0.0f},
                                      {40.0f, 40.0f});
        engine::Image& gem = Picture("BuyGemIcon", buy.GetTransform(), MenuArt::Gem(), kLeft, {36.0f, 0.0f},
                                     {40.0f, 40.0f});
        // Both icons lie on top of the button, so they let the pointer through to it.
        coin.SetRaycastTarget(false);
        gem.SetRaycastTarget(false);
        handler.coinImage = Held(coin.GetGameObject());
        handler.gemImage = Held(gem.GetGameObject());
        m_Menu->BuySkinBtn = engine::Handle<UnlockButtonHandler>(&handler);
        // Placed 80 below the buy button. Both are 70 high, which leaves a gap of 10, so they can
        // be visible together without overlapping.
        engine::Button& equip = PlateButton("EquipSkinButton", at, "EQUIP", kRight, {-190.0f, -90.0f},
                                            {240.0f, 70.0f}, kGreen, Call(&MenuController::EquipSkin));
        m_Menu->EquipSkinBtn = Held(equip.GetGameObject());
        PlateButton("SkinBackButton", at, "BACK", kBottomLeft, {150.0f, 60.0f}, {220.0f, 64.0f}, kGrey,
                    Call(&MenuController::CloseSkinSelection));
        CurrencyBar(at);
        m_Menu->SkinSelectPanel = Held(panel);
    }

    void Store() {
        engine::GameObject& panel = Panel("StorePanel");
        engine::Transform& at = panel.GetTransform();
        Title(at, "STORE");
        engine::Image& offer = Picture("CoinOffer", at, MenuArt::Plate(), kCenter, {0.0f, 10.0f}, {520.0f, 300.0f},
                                       Color{0.08f, 0.08f, 0.1f, 0.9f});
        Picture("Coins", offer.GetTransform(), MenuArt::Coin(), kCenter, {0.0f, 60.0f}, {110.0f, 110.0f});
        Label("Offer", offer.GetTransform(), "WATCH A VIDEO FOR 250 COINS", 24.0f, kCenter, {0.0f, -20.0f},
              {500.0f, 36.0f});
        engine::Button& watch = PlateButton("StoreCoinsButton", offer.GetTransform(), "WATCH", kCenter,
                                            {0.0f, -90.0f}, {260.0f, 70.0f}, kGreen,
                                            Call(&MenuController::Reward500Coins));
        // Only the button is hidden. The offer's picture and text stay visible in the store even
        // while no video can be watched.
        watch.GetGameObject().SetActive(false);
        m_Menu->coinstorebtn = Held(watch.GetGameObject());
        Label("Hint", at, "WIN DAYS AND CLAIM DAILY REWARDS TO EARN MORE", 20.0f, kBottom, {0.0f, 150.0f},
              {900.0f, 30.0f}, engine::TextAnchor::MiddleCenter, MenuArt::Dim);
        PlateButton("StoreBackButton", at, "BACK", kBottomLeft, {150.0f, 60.0f}, {220.0f, 64.0f}, kGrey,
                    Call(&MenuController::StoreBack));
        CurrencyBar(at);
        m_Menu->StorePanel = Held(panel);
    }

    void Exit() {
        // Calls Screen directly because Panel offers just the plain white or the clear colour, and
        // this window wants the dark shade. The step that switches it off therefore has to be
        // repeated here.
        engine::GameObject& panel = Screen("ExitPanel", *m_Canvas, kShade, false);
        panel.SetActive(false);
        engine::Image& box = Picture("Box", panel.GetTransform(), MenuArt::Plate(), kCenter, {0.0f, 0.0f},
                                     {560.0f, 280.0f}, Color{0.12f, 0.12f, 0.14f, 1.0f});
        Label("Question", box.GetTransform(), "LEAVE THE GAME?", 36.0f, kCenter, {0.0f, 60.0f}, {520.0f, 50.0f});
        PlateButton("ExitYesButton", box.GetTransform(), "YES", kCenter, {-120.0f, -60.0f}, {200.0f, 70.0f}, kRed,
                    Call(&MenuController::BackToExit));
        PlateButton("ExitNoButton", box.GetTransform(), "NO", kCenter, {120.0f, -60.0f}, {200.0f, 70.0f}, kGrey,
                    Call(&MenuController::ExitClose));
        // The controller gets the shaded screen and not the box inside it, so hiding it removes
        // the shade too.
        m_Menu->ExitPanel = Held(panel);
    }

    void Privacy() {
        engine::GameObject& panel = Panel("GDPRPanel");
        engine::Transform& at = panel.GetTransform();
        Title(at, "YOUR PRIVACY", -90.0f);
        Label("Body", at,
              "KESTREL SHOWS ADVERTS AND COUNTS HOW THE GAME IS PLAYED\nTO KEEP IT FREE. "
              "TAP ACCEPT TO AGREE TO THE PRIVACY POLICY.",
              22.0f, kCenter, {0.0f, 40.0f}, {1000.0f, 120.0f});
        PlateButton("AcceptPrivacyButton", at, "ACCEPT", kCenter, {0.0f, -110.0f}, {320.0f, 84.0f}, kGreen,
                    Call(&MenuController::AcceptGDPR), 34.0f);
        // Opens the policy through the same operation as the main menu's PRIVACY button. It does
        // not count as consent; that goes through ACCEPT and its separate operation.
        PlateButton("PrivacyPolicyButton", at, "READ THE POLICY", kCenter, {0.0f, -210.0f}, {320.0f, 60.0f},
                    kGrey, Call(&MenuController::PrivacyPolicy), 22.0f);
        m_Menu->GDPRPanel = Held(panel);
    }

    void DailyRewardButton() {
        // A child of the canvas, not of the main menu panel, so hiding that panel does not hide
        // this button. It starts inactive and has to be switched through its own handle.
        engine::Button& button = PlateButton("DailyRewardButton", *m_Canvas, "", kTopLeft, {70.0f, -140.0f},
                                             {100.0f, 100.0f}, kRed, Call(&MenuController::ShowDailyReward));
        Picture("Gift", button.GetTransform(), MenuArt::Gift(), kCenter, {0.0f, 8.0f}, {64.0f, 64.0f})
            .SetRaycastTarget(false);
        Label("Caption", button.GetTransform(), "DAILY", 16.0f, kBottom, {0.0f, 12.0f}, {100.0f, 20.0f});
        button.GetGameObject().SetActive(false);
        m_Menu->DailyRewardBtn = Held(button.GetGameObject());
    }

    void DailyWindow() {
        // Not switched off here, unlike the exit window and the currency popup. The daily layout
        // receives it as its canvas and decides when it is seen.
        engine::GameObject& window = Screen("DailyRewardWindow", *m_Canvas, kShade, false);
        engine::Image& frame = Picture("Frame", window.GetTransform(), MenuArt::Plate(), kCenter, {0.0f, 0.0f},
                                       {1040.0f, 520.0f}, Color{0.1f, 0.1f, 0.12f, 1.0f});
        engine::Transform& at = frame.GetTransform();
        Label("Title", at, "DAILY REWARDS", 40.0f, kTop, {0.0f, -45.0f}, {800.0f, 50.0f});
        // The empty callback is deliberate in form: this button, CLAIM, CLOSE, the doubling button
        // and COLLECT get no action here. They are passed to the daily layout below, which has to
        // attach their actions itself.
        engine::Button& closeWindow = PlateButton("CloseRewardsWindowButton", at, "X", kTopRight, {-40.0f, -40.0f},
                                                  {56.0f, 56.0f}, kGrey, {});

        // The viewport of the day strip. The mask cuts off tiles that stick out, and the scroll
        // rect on the same object moves the strip sideways.
        engine::RectTransform& view = Box("Days", at, kCenter, {0.0f, 20.0f}, {960.0f, 210.0f});
        view.GetGameObject().AddComponent<engine::Image>().SetColor({0.0f, 0.0f, 0.0f, 0.25f});
        view.GetGameObject().AddComponent<engine::RectMask>();
        auto& scroll = view.GetGameObject().AddComponent<engine::ScrollRect>();
        scroll.SetVertical(false);
        engine::GameObject& strip = engine::GameObject::Create("Strip", &view.GetTransform());
        auto& stripRect = strip.AddComponent<engine::RectTransform>();
        // Pinned to the left edge and stretched over the full height. With the pivot on the left
        // as well, the strip grows to the right as tiles are added, and the first day stays at the
        // start.
        stripRect.SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        stripRect.SetPivot({0.0f, 0.5f});
        stripRect.SetSizeDelta({0.0f, 0.0f});
        auto& row = strip.AddComponent<engine::HorizontalLayoutGroup>();
        row.SetSpacing(12.0f);
        // The 20 above and below leave 210 - 40 = 170, exactly one tile's height. Seven tiles need
        // 7 x 130 + 6 x 12 + 2 x 12 = 1006 in width, a little more than the 960 in view, so the
        // strip has to scroll.
        row.SetPadding({12.0f, 12.0f, 20.0f, 20.0f});
        row.SetChildAlignment(engine::TextAnchor::MiddleLeft);
        // Width follows the tiles; height is left alone because the anchors already set it.
        strip.AddComponent<engine::ContentSizeFitter>(engine::ContentSizeFitter::Fit::PreferredSize,
                                                      engine::ContentSizeFitter::Fit::Unconstrained);
        scroll.SetContent(&stripRect);

        engine::Text& due = Label("Countdown", at, "", 26.0f, kBottom, {0.0f, 130.0f}, {800.0f, 36.0f},
                                  engine::TextAnchor::MiddleCenter, MenuArt::Gold);
        engine::Button& claim = PlateButton("ClaimRewardButton", at, "CLAIM", kBottom, {0.0f, 60.0f},
                                            {280.0f, 76.0f}, kGreen, {}, 34.0f);
        // Lies exactly over CLAIM, with the same size and place, so just one of the two should be
        // visible at a time.
        engine::Button& close = PlateButton("CloseRewardsButton", at, "CLOSE", kBottom, {0.0f, 60.0f},
                                            {280.0f, 76.0f}, kGrey, {}, 30.0f);

        // The reward panel over the strip once a day is claimed.
        engine::GameObject& rewardPanel = Screen("RewardPanel", window.GetTransform(), kShade, false);
        engine::Image& card = Picture("Card", rewardPanel.GetTransform(), MenuArt::Plate(), kCenter, {0.0f, 0.0f},
                                      {520.0f, 470.0f}, Color{0.14f, 0.12f, 0.1f, 1.0f});
        Picture("Glow", card.GetTransform(), MenuArt::Glow(), kCenter, {0.0f, 110.0f}, {240.0f, 240.0f})
            .SetRaycastTarget(false);
        // Has no sprite yet. Coins and gems differ in shape, so the aspect is kept whatever
        // picture is put in.
        engine::Image& icon = Picture("RewardIcon", card.GetTransform(), nullptr, kCenter, {0.0f, 110.0f},
                                      {120.0f, 120.0f});
        icon.SetPreserveAspect(true);
        engine::Text& amount = Label("RewardAmount", card.GetTransform(), "", 36.0f, kCenter, {0.0f, 20.0f},
                                     {480.0f, 50.0f}, engine::TextAnchor::MiddleCenter, MenuArt::Gold);
        engine::Button& doubleIt = PlateButton("DoubleRewardButton", card.GetTransform(), "x2 WATCH VIDEO", kBottom,
                                               {0.0f, 140.0f}, {320.0f, 64.0f}, kGoldButton, {}, 24.0f);
        engine::Button& collect = PlateButton("CollectRewardButton", card.GetTransform(), "COLLECT", kBottom,
                                              {0.0f, 55.0f}, {260.0f, 64.0f}, kGreen, {}, 28.0f);
        rewardPanel.SetActive(false);

        // From here on the daily layout gets its parts. Missing one would not fail to compile but
        // leave an empty handle, so a control added above needs its line here.
        m_Daily->canvas = Held(window);
        m_Daily->dailyRewardPrefab = DailyRewardContent::Tile();
        m_Daily->panelReward = Held(rewardPanel);
        m_Daily->x2BonusReward = Held(doubleIt.GetGameObject());
        m_Daily->textReward = engine::Handle<engine::Text>(&amount);
        m_Daily->imageReward = engine::Handle<engine::Image>(&icon);
        m_Daily->buttonCloseReward = engine::Handle<engine::Button>(&collect);
        m_Daily->buttonClaim = engine::Handle<engine::Button>(&claim);
        m_Daily->buttonClose = engine::Handle<engine::Button>(&close);
        m_Daily->buttonCloseWindow = engine::Handle<engine::Button>(&closeWindow);
        m_Daily->textTimeDue = engine::Handle<engine::Text>(&due);
        // Two handles for two jobs: the strip is where day tiles are placed, the scroll rect is
        // what moves it.
        m_Daily->dailyRewardsGroup = engine::Handle<engine::RectTransform>(&stripRect);
        m_Daily->scrollRect = engine::Handle<engine::ScrollRect>(&scroll);
        m_Menu->dailyRewardManager = engine::Handle<DailyRewardsLayout>(m_Daily);
    }

    void Popup() {
        engine::GameObject& popup = Screen("NotEnoughCurrencyPopup", *m_Canvas, kShade, false);
        engine::Image& box = Picture("Box", popup.GetTransform(), MenuArt::Plate(), kCenter, {0.0f, 0.0f},
                                     {600.0f, 320.0f}, Color{0.14f, 0.1f, 0.1f, 1.0f});
        // Coin and gem share one place above the header. The handler holds both, and just one
        // should be shown, to match the currency that ran out.
        engine::Image& gold = Picture("GoldIcon", box.GetTransform(), MenuArt::Coin(), kTop, {0.0f, -60.0f},
                                      {70.0f, 70.0f});
        engine::Image& gems = Picture("GemsIcon", box.GetTransform(), MenuArt::Gem(), kTop, {0.0f, -60.0f},
                                      {70.0f, 70.0f});
        engine::Text& header = Label("Header", box.GetTransform(), "", 34.0f, kCenter, {0.0f, 20.0f},
                                     {560.0f, 44.0f}, engine::TextAnchor::MiddleCenter, MenuArt::Blood);
        engine::Text& message = Label("Message", box.GetTransform(), "", 20.0f, kCenter, {0.0f, -30.0f},
                                      {560.0f, 50.0f});
        PlateButton("PopupOkButton", box.GetTransform(), "OK", kBottom, {0.0f, 55.0f}, {200.0f, 64.0f}, kGrey,
                    Call(&MenuController::CloseNotEnoughCoinsPopup));
        // Sits on the popup's root, so the controller reaches the texts and icons through this one
        // component. Its handles are filled before the popup is switched off.
        auto& handler = popup.AddComponent<NotEnoughCurrencyHandler>();
        handler.headerText = engine::Handle<engine::Text>(&header);
        handler.messageText = engine::Handle<engine::Text>(&message);
        handler.goldIcon = Held(gold.GetGameObject());
        handler.gemsIcon = Held(gems.GetGameObject());
        popup.SetActive(false);
        m_Menu->NotEnoughCoinsPopup = engine::Handle<NotEnoughCurrencyHandler>(&handler);
    }

    void InMenuLoading() {
        // A bare notice with no progress bar, kept apart from LoadingPanel, which has the slider
        // and the tip.
        engine::GameObject& panel = Panel("InMenuLoading");
        Label("Loading", panel.GetTransform(), "LOADING...", 40.0f, kCenter, {0.0f, 0.0f}, {600.0f, 60.0f});
        m_Menu->InMenuLoading = Held(panel);
    }

    void Loading() {
        engine::GameObject& panel = Panel("LoadingPanel");
        engine::Transform& at = panel.GetTransform();
        Label("Loading", at, "GET READY", 48.0f, kCenter, {0.0f, 80.0f}, {800.0f, 70.0f});
        engine::Text& tip = Label("Tip", at, "", 22.0f, kCenter, {0.0f, -120.0f}, {1000.0f, 60.0f},
                                  engine::TextAnchor::MiddleCenter, MenuArt::Dim);
        auto& typing = tip.GetGameObject().AddComponent<TypewriterText>();
        // At this rate a tip of twelve words takes about two seconds to appear.
        typing.wordsPerSecond = 6.0f;
        engine::Image& track = Picture("LoadingBar", at, MenuArt::Bar(), kCenter, {0.0f, -20.0f}, {700.0f, 28.0f},
                                       Color{0.2f, 0.2f, 0.22f, 1.0f});
        engine::Image& fill = Picture("Fill", track.GetTransform(), MenuArt::Bar(), kLeft, {0.0f, 0.0f},
                                      {700.0f, 28.0f}, MenuArt::Blood);
        fill.SetRaycastTarget(false);
        engine::RectTransform* fillRect = fill.GetGameObject().GetComponent<engine::RectTransform>();
        // Drops the fixed place and size given above and ties the fill to the track, so that the
        // slider works from the track's full width.
        fillRect->Stretch();
        // The slider lives on the track and moves the fill, its child. Its value is left at the
        // default until the controller sets it.
        auto& bar = track.GetGameObject().AddComponent<engine::Slider>();
        bar.SetFillRect(fillRect);
        m_Menu->slider = engine::Handle<engine::Slider>(&bar);
        m_Menu->LoadingPanel = Held(panel);
    }

    void WireShowroom() {
        // Both options are dereferenced without a check, so the showroom must be complete before
        // the panels are built.
        m_Menu->GunSelectOption = Held(*m_Room.gunSelectOption);
        m_Menu->SkinSelectOption = Held(*m_Room.skinSelectOption);
        // The order of the room's guns becomes the gun index and has to match that of the spec
        // sheets. The skin objects follow the room's order in the same way.
        for (engine::GameObject* gun : m_Room.guns) m_Menu->Guns.emplace_back(gun);
        for (engine::GameObject* skins : m_Room.skins) m_Menu->gunSkinObjects.emplace_back(skins);
    }

    MenuController* m_Menu;
    DailyRewardsLayout* m_Daily;
    // Held by reference, so the caller's showroom must outlive the builder, which it does when the
    // builder is a temporary inside one call.
    const Showroom& m_Room;
    engine::Transform* m_Canvas = nullptr;
};

}  // namespace

// The builder is gone when this returns. What remains is the object tree under the canvas and the
// handles stored in the menu and the daily layout, both of which must exist before the call.
void BuildMenuPanels(MenuController& menu, DailyRewardsLayout& daily, const Showroom& room) {
    Builder(menu, daily, room).Build();
}

}  // namespace Kestrel::Content
