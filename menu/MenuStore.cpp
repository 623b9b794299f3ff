// The store half of MenuController: gun select, skin select, buying, the
// store panel with its rewarded coins, and the currency displays.
#include <string>

#include "engine/app/Application.h"
#include "engine/log/Log.h"
#include "engine/render/MeshRenderer.h"
#include "menu/GunSpecifications.h"
#include "menu/MenuBalance.h"
#include "menu/MenuController.h"
#include "menu/MenuServices.h"
#include "menu/MenuTexts.h"
#include "menu/NotEnoughCurrencyHandler.h"
#include "menu/PanelTween.h"
#include "menu/SkinManager.h"
#include "menu/UnlockButtonHandler.h"
#include "progress/GlobalManager.h"
#include "progress/ProgressTexts.h"

namespace Kestrel {
namespace {

GlobalManager* Manager() { return GlobalManager::Instance(); }

// Null until a GlobalManager exists and has a document, so callers check it or first obtain
// something that proves the document is there, such as a StoredGun entry.
DataManager* Document() {
    GlobalManager* manager = Manager();
    return manager ? manager->GetDataManager() : nullptr;
}

void Save() {
    if (GlobalManager* manager = Manager()) manager->Save();
}

// Replays an object's opening animation, when it has one.
void Replay(engine::GameObject* object) {
    if (object == nullptr) return;
    if (auto* tween = object->GetComponent<PanelTween>()) {
        // The closed state is set before playing, so that an object already marked open goes
        // through its opening again.
        tween->SetOpen(false);
        tween->PlayOpenClose();
    }
}

// The stored progress of gun `gun`, or nullptr when the document has no entry for it.
GunInfo* StoredGun(int gun) {
    DataManager* document = Document();
    if (document == nullptr || gun < 0 || gun >= static_cast<int>(document->gunInfo.size())) return nullptr;
    // Points into the document itself, not at a copy: what callers write through it is what the
    // next Save stores.
    return &document->gunInfo[static_cast<std::size_t>(gun)];
}

}  // namespace

// --- Currency ---------------------------------------------------------------

void MenuController::UpdateCurrencyTexts() {
    const DataManager* document = Document();
    if (document == nullptr) return;
    // The document is the source and the two fields are a working copy, overwritten here. A
    // purchase must therefore write its new balance to the document before calling this, or the
    // old balance comes back.
    m_Coins = MenuBalance::Read(document->UserCurrentCoins, 0, "coin balance");
    m_Gems = MenuBalance::Read(document->UserCurrentGems, 0, "gem balance");
    for (const auto& handle : CoinsTxt) {
        if (engine::Text* text = handle.Get()) text->SetText(std::to_string(m_Coins));
    }
    for (const auto& handle : GemsTxt) {
        if (engine::Text* text = handle.Get()) text->SetText(std::to_string(m_Gems));
    }
}

void MenuController::RefreshCurrency() { UpdateCurrencyTexts(); }

void MenuController::ShowNotEnoughCurrency(bool isGems) {
    if (NotEnoughCurrencyHandler* popup = NotEnoughCoinsPopup.Get()) popup->Show(isGems, true);
}

bool MenuController::IsPopupShown() const {
    const NotEnoughCurrencyHandler* popup = NotEnoughCoinsPopup.Get();
    return popup != nullptr && popup->GetGameObject().ActiveSelf();
}

void MenuController::CloseNotEnoughCoinsPopup() {
    if (NotEnoughCurrencyHandler* popup = NotEnoughCoinsPopup.Get()) popup->Show(false, false);
}

// --- Gun select ---------------------------------------------------------------

GunSpecifications* MenuController::SpecificationsOf(int gun) const {
    if (gun < 0 || gun >= static_cast<int>(Guns.size())) return nullptr;
    engine::GameObject* model = Guns[static_cast<std::size_t>(gun)].Get();
    return model ? model->GetComponent<GunSpecifications>() : nullptr;
}

bool MenuController::GunOwned(int gun) const {
    // A gun with no saved entry counts as not owned, so it is shown with its price and cannot be
    // played.
    const GunInfo* stored = StoredGun(gun);
    return stored != nullptr && stored->gunStatus == ProgressTexts::GunUnlockedMarker;
}

void MenuController::NextWeapon() { ShowNextGun(); }
void MenuController::PreviousWeapon() { ShowPreviousGun(); }
void MenuController::BuyGun() { BuyCurrentGun(); }

// Switches the models and details to gun 0 but leaves m_GunIndex alone. The next, previous and buy
// actions go by that field, so it has to be 0 as well for them to act on the gun shown.
void MenuController::ShowFirstGun() {
    for (std::size_t i = 0; i < Guns.size(); ++i) SetActive(Guns[i], i == 0);
    ShowGun(0);
}

void MenuController::ShowNextGun() {
    if (Guns.empty()) return;
    const int last = static_cast<int>(Guns.size()) - 1;
    SetActive(Guns[static_cast<std::size_t>(m_GunIndex)], false);
    // Wraps at the end: with 5 guns, 3 goes to 4 and 4 goes to 0. The old model is hidden before
    // the index moves, since the index is what identifies it.
    m_GunIndex = m_GunIndex < last ? m_GunIndex + 1 : 0;
    SetActive(Guns[static_cast<std::size_t>(m_GunIndex)], true);
    ShowGun(m_GunIndex);
}

void MenuController::ShowPreviousGun() {
    if (Guns.empty()) return;
    const int last = static_cast<int>(Guns.size()) - 1;
    SetActive(Guns[static_cast<std::size_t>(m_GunIndex)], false);
    // Wraps the other way: with 5 guns, 0 goes to 4 and 4 goes to 3.
    m_GunIndex = m_GunIndex < 1 ? last : m_GunIndex - 1;
    SetActive(Guns[static_cast<std::size_t>(m_GunIndex)], true);
    ShowGun(m_GunIndex);
}

void MenuController::ShowGunSpecs(int index) {
    // Exactly the entry at the index stays on; an index past the list turns all of them off.
    for (std::size_t i = 0; i < SpecsDetails.size(); ++i) SetActive(SpecsDetails[i], static_cast<int>(i) == index);
}

void MenuController::ShowGun(int index) {
    ShowGunSpecs(index);
    const GunSpecifications* specs = SpecificationsOf(index);
    // Without specifications there is no name, mode or price to show, so the texts and buttons
    // keep what the previous gun left there. Only the details panel has changed by now.
    if (specs == nullptr) {
        engine::Log::Error("{}: gun {} has no model with specifications", Name(), index);
        return;
    }
    if (engine::Text* title = gunTitle.Get()) title->SetText(specs->GunName());
    if (engine::Text* mode = gunMode.Get()) mode->SetText(specs->firingMode());
    // The price text sits inside a box, and it is the parent box that is shown or hidden, so the
    // background goes along with the number.
    engine::Transform* priceBoxTransform = gunPrice ? gunPrice->GetTransform().Parent() : nullptr;
    engine::GameObject* priceBox = priceBoxTransform ? &priceBoxTransform->GetGameObject() : nullptr;
    engine::Button* play = NextButton_GS.Get();
    // Ownership decides three things together: an owned gun hides the price, offers its skins and
    // can be played, while an unowned one shows the price, hides the skins button and blocks play.
    // BuyCurrentGun makes the same switch after a purchase.
    if (GunOwned(index)) {
        if (priceBox) priceBox->SetActive(false);
        SetActive(skinBtn, true);
        if (play) play->SetInteractable(true);
        Replay(skinBtn.Get());
    } else {
        if (priceBox) priceBox->SetActive(true);
        SetActive(skinBtn, false);
        if (engine::Text* price = gunPrice.Get()) {
            price->SetText(MenuTexts::GunPricePrefix + std::to_string(specs->unlockRate()));
        }
        if (play) play->SetInteractable(false);
        Replay(priceBox);
    }
}

void MenuController::BuyCurrentGun() {
    const int gun = m_GunIndex;
    const GunSpecifications* specs = SpecificationsOf(gun);
    GunInfo* stored = StoredGun(gun);
    if (specs == nullptr || stored == nullptr) {
        // The document keeps a fixed number of guns; a model past them cannot be owned.
        engine::Log::Error("{}: gun {} has no specifications or no saved entry; it cannot be bought", Name(), gun);
        return;
    }
    // The comparison is strict, so a balance equal to the price is enough: 500 coins buy a gun
    // costing 500 and leave 0.
    if (m_Coins < specs->unlockRate()) {
        ShowNotEnoughCurrency(false);
        // Nothing has been spent at this point. The field is read again from the document so that
        // the next attempt starts from the stored balance. The document exists here, because
        // StoredGun found an entry in it.
        m_Coins = MenuBalance::Read(Document()->UserCurrentCoins, 0, "coin balance");
        return;
    }
    m_Coins -= specs->unlockRate();
    stored->gunStatus = ProgressTexts::GunUnlockedMarker;
    if (gunPrice) {
        if (engine::Transform* box = gunPrice->GetTransform().Parent()) box->GetGameObject().SetActive(false);
    }
    SetActive(skinBtn, true);
    if (engine::Button* play = NextButton_GS.Get()) play->SetInteractable(true);
    // This has to come before UpdateCurrencyTexts, which reloads m_Coins from the document. With
    // 900 coins and a price of 500, the document must already say 400 or the display would return
    // to 900.
    Document()->UserCurrentCoins = DataManager::FormatNumber(m_Coins);
    UpdateCurrencyTexts();
    engine::Application::Vibrate();
    // Saved once both the unlocked status and the reduced balance are in the document, so that one
    // write holds the whole purchase.
    Save();
    MenuServices::LogStoreEvent(MenuTexts::GunBoughtEvent, MenuTexts::GunBoughtParameter,
                                MenuTexts::GunBoughtValuePrefix + specs->GunName());
}

// --- Skin select --------------------------------------------------------------

int MenuController::SkinCount(int gun) const {
    // Gives 0 for a gun outside the list and for an empty handle, which lets callers treat "no
    // skins" and "no such gun" alike.
    if (gun < 0 || gun >= static_cast<int>(gunSkinObjects.size())) return 0;
    const engine::GameObject* skins = gunSkinObjects[static_cast<std::size_t>(gun)].Get();
    return skins ? skins->GetTransform().ChildCount() : 0;
}

SkinManager* MenuController::SkinOf(int gun, int skin) const {
    if (skin < 0 || skin >= SkinCount(gun)) return nullptr;
    engine::GameObject* skins = gunSkinObjects[static_cast<std::size_t>(gun)].Get();
    // The parent needs no null check: a skin index that passed the test above means SkinCount was
    // above 0, which requires the parent to exist. The result can still be null when the child has
    // no SkinManager.
    return skins->GetTransform().Child(skin)->GetGameObject().GetComponent<SkinManager>();
}

void MenuController::SkinsOpen() { OpenSkinSelection(); }
void MenuController::CloseSkinSelection() { CloseSkinPanel(); }
void MenuController::NextSkin() { ShowNextSkin(); }
void MenuController::PrevSkin() { ShowPreviousSkin(); }
void MenuController::BuySkin() { BuyCurrentSkin(); }
void MenuController::EquipSkin() { EquipCurrentSkin(); }

void MenuController::ShowOnlySkin(int skin) {
    if (m_GunIndex < 0 || m_GunIndex >= static_cast<int>(gunSkinObjects.size())) return;
    engine::GameObject* skins = gunSkinObjects[static_cast<std::size_t>(m_GunIndex)].Get();
    if (skins == nullptr) return;
    for (int i = 0; i < skins->GetTransform().ChildCount(); ++i) {
        // Works on the children of the current gun's parent object; an index matching no child
        // hides them all.
        skins->GetTransform().Child(i)->GetGameObject().SetActive(i == skin);
    }
}

void MenuController::OpenSkinSelection() {
    SetActive(GunSelectPanel, false);
    SetActive(SkinSelectPanel, true);
    SetActive(GunSelectOption, false);
    SetActive(SkinSelectOption, true);
    // Browsing starts at the first skin, not at the equipped one. The index must be reset before
    // RefreshSkinPanel, which reads it to choose the title, cost and buttons.
    m_SkinIndex = 0;
    for (std::size_t i = 0; i < gunSkinObjects.size(); ++i) {
        SetActive(gunSkinObjects[i], static_cast<int>(i) == m_GunIndex);
    }
    ShowOnlySkin(0);
    RefreshSkinPanel();
    // Skin 0 has nothing before it, so only the next arrow is offered.
    SetActive(PrevSkinBtn, false);
    SetActive(NextSkinBtn, true);
}

void MenuController::CloseSkinPanel() {
    SetActive(SkinSelectPanel, false);
    SetActive(GunSelectOption, true);
    SetActive(SkinSelectOption, false);
    // The current gun's skin parent is left on while the panels change back to gun select. The
    // bounds check covers a gun that has no entry in the skin list.
    if (m_GunIndex >= 0 && m_GunIndex < static_cast<int>(gunSkinObjects.size())) {
        SetActive(gunSkinObjects[static_cast<std::size_t>(m_GunIndex)], true);
    }
    SetActive(GunSelectPanel, true);
}

void MenuController::ShowNextSkin() {
    const int count = SkinCount(m_GunIndex);
    if (count == 0) return;
    // With 3 skins, moving from 1 to 2 shows the previous arrow and hides the next one, as 2 is
    // the last. Unlike guns, skins do not wrap around.
    if (m_SkinIndex < count - 1) {
        ++m_SkinIndex;
        SetActive(PrevSkinBtn, true);
        SetActive(NextSkinBtn, m_SkinIndex < count - 1);
    } else {
        // Already at the last skin, which is also the case for a gun with a single one: the index
        // stays and the arrow goes away.
        m_SkinIndex = count - 1;
        SetActive(NextSkinBtn, false);
    }
    ShowOnlySkin(m_SkinIndex);
    RefreshSkinPanel();
}

void MenuController::ShowPreviousSkin() {
    if (SkinCount(m_GunIndex) == 0) return;
    if (m_SkinIndex <= 0) {
        m_SkinIndex = 0;
        SetActive(PrevSkinBtn, false);
    } else {
        // Going from 1 to 0 hides the previous arrow, while the next arrow returns because a later
        // skin now exists.
        --m_SkinIndex;
        SetActive(PrevSkinBtn, m_SkinIndex > 0);
        SetActive(NextSkinBtn, true);
    }
    ShowOnlySkin(m_SkinIndex);
    RefreshSkinPanel();
}

// Brings the title, cost and buttons in line with the flags on the current skin's SkinManager. It
// does not read the document, so after a change to saved data ApplySkinStates has to run first.
void MenuController::RefreshSkinPanel() {
    const SkinManager* skin = SkinOf(m_GunIndex, m_SkinIndex);
    if (skin == nullptr) return;
    if (engine::Text* title = GunSkinTitle.Get()) title->SetText(skin->skinName);
    engine::Text* cost = SkinCostText.Get();
    if (cost) cost->SetText(MenuTexts::SkinCostPrefix + std::to_string(skin->skinCost));
    SetActive(EquipLabel, skin->Equipped());
    UnlockButtonHandler* buy = BuySkinBtn.Get();
    // An unlocked skin shows no cost and no buy button, and offers equipping only while it is not
    // the equipped one. A locked skin shows its cost and the buy button, which is told whether the
    // price is in gems.
    if (skin->Unlocked()) {
        if (buy) buy->Show(false, false);
        if (cost) cost->GetGameObject().SetActive(false);
        SetActive(EquipSkinBtn, !skin->Equipped());
    } else {
        if (buy) buy->Show(skin->BoughtWithGemOnly, true);
        SetActive(EquipSkinBtn, false);
        if (cost) cost->GetGameObject().SetActive(true);
    }
}

// Carries the saved progress over to the scene: unlocked flags, the equipped flag and the material
// on each gun's model. It can be repeated at will, since it derives everything from the document
// and saves nothing.
void MenuController::ApplySkinStates() {
    const DataManager* document = Document();
    if (document == nullptr) return;
    for (int gun = 0; gun < static_cast<int>(gunSkinObjects.size()); ++gun) {
        const GunInfo* stored = StoredGun(gun);
        const int skins = SkinCount(gun);
        // Only skins both the scene and the saved list have: an older or
        // damaged document may list fewer skins than the gun shows, or more.
        const int listed = stored && stored->skinStatus ? static_cast<int>(stored->skinStatus->size()) : 0;
        // For a gun with 6 skins and 4 saved entries, skins 0 to 3 are updated while 4 and 5 keep
        // the flags they already had.
        for (int j = 0; j < std::min(skins, listed); ++j) {
            if (SkinManager* skin = SkinOf(gun, j)) {
                skin->SetUnlocked((*stored->skinStatus)[static_cast<std::size_t>(j)]);
                skin->SetEquipped(false);
            }
        }
        if (stored == nullptr) continue;
        // SkinOf checks the saved index, so a value outside the gun's skins equips nothing and
        // leaves the model's material as it was.
        SkinManager* equipped = SkinOf(gun, stored->currentSkinEquipped);
        if (equipped == nullptr) continue;
        equipped->SetEquipped(true);
        const GunSpecifications* specs = SpecificationsOf(gun);
        if (engine::MeshRenderer* mesh = specs ? specs->GunMesh() : nullptr) {
            if (equipped->skinMaterial) mesh->SetSharedMaterial(equipped->skinMaterial);
        }
    }
}

void MenuController::EquipCurrentSkin() {
    SkinManager* skin = SkinOf(m_GunIndex, m_SkinIndex);
    GunInfo* stored = StoredGun(m_GunIndex);
    if (skin != nullptr && stored != nullptr && skin->Unlocked()) {
        // Clears every skin of the gun, including those past the end of the saved list, which
        // ApplySkinStates would not reset. That keeps at most one skin marked as equipped.
        for (int j = 0; j < SkinCount(m_GunIndex); ++j) {
            if (SkinManager* other = SkinOf(m_GunIndex, j)) other->SetEquipped(false);
        }
        skin->SetEquipped(true);
        stored->currentSkinEquipped = m_SkinIndex;
    }
    // The new index must already be stored, because this sets the equipped flag again from the
    // document and puts the material on the model. For a locked skin the index is unchanged, so
    // the saved choice is simply applied again.
    ApplySkinStates();
    RefreshSkinPanel();
    Save();
}

void MenuController::BuyCurrentSkin() {
    SkinManager* skin = SkinOf(m_GunIndex, m_SkinIndex);
    GunInfo* stored = StoredGun(m_GunIndex);
    DataManager* document = Document();
    if (skin == nullptr || stored == nullptr || document == nullptr) return;
    const bool gems = skin->BoughtWithGemOnly;
    // A reference to the field, not a copy: the subtraction further down changes m_Gems or m_Coins
    // directly, and one path serves both currencies.
    std::int32_t& balance = gems ? m_Gems : m_Coins;
    if (balance < skin->skinCost) {
        // The popup is told which currency ran short. Both balances are then read again from the
        // document, and nothing is unlocked or saved.
        ShowNotEnoughCurrency(gems);
        m_Coins = MenuBalance::Read(document->UserCurrentCoins, 0, "coin balance");
        m_Gems = MenuBalance::Read(document->UserCurrentGems, 0, "gem balance");
        return;
    }
    // The saved list may be shorter than the gun's skins (an older document):
    // it grows to hold the skin rather than being written past its end.
    if (!stored->skinStatus) stored->skinStatus.emplace();
    std::vector<bool>& owned = *stored->skinStatus;
    // With 2 saved entries and skin 4 bought, the list grows to 5; entries 2 and 3 are added as
    // locked, and 4 is set to owned below.
    if (static_cast<int>(owned.size()) <= m_SkinIndex) owned.resize(static_cast<std::size_t>(m_SkinIndex) + 1, false);
    balance -= skin->skinCost;
    skin->SetUnlocked(true);
    (gems ? document->UserCurrentGems : document->UserCurrentCoins) = DataManager::FormatNumber(balance);
    owned[static_cast<std::size_t>(m_SkinIndex)] = true;
    // Both the balance and the owned entry are in the document by now, which this call and
    // ApplySkinStates need because they read from it. Buying does not equip: currentSkinEquipped
    // stays as it was.
    UpdateCurrencyTexts();
    engine::Application::Vibrate();
    ApplySkinStates();
    RefreshSkinPanel();
    Save();
}

// --- Store panel and rewarded coins -------------------------------------------

void MenuController::OpenStore() {
    // Has to run first. It turns the gun select panel on, which the loop below turns off again,
    // and it uses m_GunIndex, which is reset further down.
    CloseSkinPanel();
    for (const auto* panel : {&MainMenuPanel, &LevelSelectPanel, &GunSelectPanel, &LoadingPanel, &InMenuLoading,
                              &GDPRPanel, &ExitPanel, &ChapterSelectPanel}) {
        SetActive(*panel, false);
    }
    SetActive(StorePanel, true);
    CloseNotEnoughCoinsPopup();
    m_GunIndex = 0;
    const bool ready = MenuServices::IsAnyRewardedReady();
    // Three cases: an advert ready and no cooldown shows the button, no advert hides it, and an
    // advert ready during the cooldown leaves it as it is, hidden since the last payout until
    // EnableBtn2 brings it back.
    if (ready && !m_RewardCooldown) SetActive(coinstorebtn, true);
    if (!ready) SetActive(coinstorebtn, false);
}

void MenuController::StoreBack() {
    SetActive(StorePanel, false);
    SetActive(MainMenuPanel, true);
}

void MenuController::Reward500Coins() {
    if (!MenuServices::HasAdvertManager()) return;
    // Set before the advert is requested, so that a reward arriving even during the call is
    // recognised as asked for.
    m_RewardRequested = true;
    MenuServices::ShowRewarded(*this);
}

void MenuController::OnRewardEarned() {
    // One advert pays once: a reward the menu did not ask for (or a second
    // call for the same advert) is not paid again.
    if (!m_RewardRequested) {
        engine::Log::Warning("{}: a rewarded advert paid the menu without a request; ignored", Name());
        return;
    }
    // Cleared before paying, so a second call for the same advert stops at the check above.
    m_RewardRequested = false;
    GrantRewardedCoins();
}

void MenuController::GrantRewardedCoins() {
    DataManager* document = Document();
    if (document == nullptr) return;
    // The document is credited first, since UpdateCurrencyTexts takes the new balance from there.
    MenuBalance::Add(document->UserCurrentCoins, RewardedCoins, "coin balance");
    UpdateCurrencyTexts();
    SetActive(coins500btn, false);
    SetActive(coinstorebtn, false);
    // Both offer buttons were just hidden and come back through these two delayed calls after 6
    // seconds. The cooldown flag is set right below, well before EnableBtn2 clears it.
    Invoke("EnableBtn", [this] { EnableBtn(); }, RewardCooldownSeconds);
    Invoke("EnableBtn2", [this] { EnableBtn2(); }, RewardCooldownSeconds);
    m_RewardCooldown = true;
    engine::Application::Vibrate();
    Save();
}

void MenuController::EnableBtn() {
    // With no advert ready when the delay ends, this button stays hidden; nothing here tries
    // again.
    if (MenuServices::HasAdvertManager() && MenuServices::IsAnyRewardedReady()) SetActive(coins500btn, true);
}

void MenuController::EnableBtn2() {
    // The cooldown ends even when no advert is ready. The button then stays hidden for now, but a
    // later OpenStore can show it once an advert is available.
    m_RewardCooldown = false;
    if (MenuServices::HasAdvertManager() && MenuServices::IsAnyRewardedReady()) SetActive(coinstorebtn, true);
}

}  // namespace Kestrel
