/*
 * Loads, shows and refills full-screen adverts of three kinds, each with numbered slots tried in
 * order from 1. Once the service reports ready, the first requests are scheduled; a failed load
 * moves on to the next slot, and a close starts again at slot 1. Showing raises a loading overlay,
 * waits briefly, picks the first showable slot and marks it as showing until its close or failure
 * event. The canShowAppOpen flag keeps app-open adverts from appearing around the other kinds.
 * Service callbacks hold a handle to the manager, so they do nothing once it is gone.
 */
#include "services/AdsInAppManager.h"

#include <exception>

#include <fmt/format.h>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/services/DeviceServices.h"
#include "progress/PersistentInstance.h"
#include "services/ServiceTexts.h"

namespace Kestrel {
namespace {

using engine::FullScreenAdvertKind;
using Instance = PersistentInstance<AdsInAppManager>;

// All in seconds. Counted from a successful start, the first requests are spread out: interstitial
// at 1, rewarded at 4, banner at 7 if enabled and app-open at 12.
constexpr float InterstitialRefillDelay = 1.0f;
constexpr float RewardedRefillDelay = 3.0f;
constexpr float AppOpenRetryDelay = 2.0f;
constexpr float BannerLoadOnStartDelay = 7.0f;
constexpr float MrecDelay = 10.0f;
constexpr float FirstInterstitialDelay = 1.0f;
constexpr float FirstRewardedDelay = 4.0f;
constexpr float FirstAppOpenDelay = 12.0f;
constexpr float AppOpenAllowedDelay = 1.0f;

FullScreenAdvertKind ServiceKind(AdsInAppManager::SlotKind kind) {
    switch (kind) {
        case AdsInAppManager::SlotKind::Interstitial: return FullScreenAdvertKind::Interstitial;
        case AdsInAppManager::SlotKind::Rewarded: return FullScreenAdvertKind::Rewarded;
        case AdsInAppManager::SlotKind::AppOpen: return FullScreenAdvertKind::AppOpen;
    }
    return FullScreenAdvertKind::Interstitial;
}

// The by-name calls carry the names of the operations they stand for.
std::string CheckName(AdsInAppManager::SlotKind kind, int slot) {
    // The kind's number is the index here, so the order must match the SlotKind values. Rewarded
    // with slot 1 gives "CheckAndRequestRewardedAd1".
    static constexpr const char* names[] = {"CheckAndRequestInterstitial", "CheckAndRequestRewardedAd",
                                            "CheckAndRequestAppOpen"};
    return fmt::format("{}{}", names[static_cast<int>(kind)], slot);
}

// A step of the start that fails must not stop the others.
template <typename Step>
void Guarded(const char* what, Step&& step) {
    try {
        step();
    } catch (const std::exception& error) {
        engine::Log::Warning("Adverts: {} failed: {}", what, error.what());
    } catch (...) {
        engine::Log::Warning("Adverts: {} failed", what);
    }
}

}  // namespace

// The slots of a kind start with the same unit, so by default moving on to the next slot asks for
// that unit again; different IDs in the settings turn the slots into a real order of preference.
AdsInAppManager::AdsSettings::AdsSettings()
    : Banner1ID(ServiceTexts::BannerUnit),
      InterstitialIDs{ServiceTexts::InterstitialUnit, ServiceTexts::InterstitialUnit, ServiceTexts::InterstitialUnit},
      RewardedIDs{ServiceTexts::RewardedUnit, ServiceTexts::RewardedUnit, ServiceTexts::RewardedUnit},
      AppOpenIDs{ServiceTexts::AppOpenUnit, ServiceTexts::AppOpenUnit, ServiceTexts::AppOpenUnit},
      interstitialId(ServiceTexts::FallbackInterstitialPlacement),
      rewardedId(ServiceTexts::FallbackRewardedPlacement),
      bannerId(ServiceTexts::FallbackBannerPlacement) {}

AdsInAppManager* AdsInAppManager::Instance() { return Instance::Get(); }

void AdsInAppManager::Awake() {
    // A duplicate only marks itself; Start and OnDestroy then leave at once, so it neither starts
    // the service nor releases the real instance.
    if (!Instance::Claim(*this)) m_IsCopy = true;
}

void AdsInAppManager::Start() {
    if (m_IsCopy) return;
    Guarded("scheduling the advert service's start", [this] {
        Invoke("InitializeAds", [this] { InitializeAds(); }, InitializeDelay);
    });
    if (m_Settings.isUsingFallbackAds) {
        Guarded("starting the fallback network", [this] { StartRoutine(FallbackInitRoutine()); });
    }
    Guarded("fitting the loading picture", [this] { FitLoadingOverlay(); });
}

void AdsInAppManager::OnDestroy() {
    if (m_IsCopy) return;
    Instance::Release(*this);
    for (auto& kind : m_Slots) {
        for (Slot& slot : kind) {
            if (slot.advert) slot.advert->Destroy();
            slot.advert.reset();
        }
    }
    if (m_BannerView) m_BannerView->Destroy();
    m_BannerView.reset();
    if (engine::GameObject* overlay = m_Overlay.Get()) engine::Destroy(*overlay);
}

void AdsInAppManager::OnApplicationPause(bool paused) {
    // Coming back to the foreground is what triggers an app-open advert. The flag is off while
    // another advert is up, so returning from that one does not put a second on top.
    if (!paused && canShowAppOpen) ShowAppOpenAd();
}

const std::string& AdsInAppManager::UnitId(SlotKind kind, int slot) const {
    switch (kind) {
        case SlotKind::Interstitial: return m_Settings.InterstitialIDs[Index(slot)];
        case SlotKind::Rewarded: return m_Settings.RewardedIDs[Index(slot)];
        case SlotKind::AppOpen: break;
    }
    return m_Settings.AppOpenIDs[Index(slot)];
}

// --- Primary start ---

void AdsInAppManager::InitializeAds() {
    engine::IAdvertService& service = engine::DeviceServices::Current().Adverts();
    // Requested before Initialize, since the callbacks change slots and game objects without any
    // locking.
    service.SetEventsOnMainThread(true);
    auto self = Self();
    service.Initialize([self](std::optional<engine::AdvertInitStatus> status) {
        if (AdsInAppManager* manager = self.Get()) manager->OnAdsInitStatus(std::move(status));
    });
}

// An empty status means the start failed. No first requests are scheduled, and with adsReady false
// neither IsInterstitialReady nor IsRewardedReady can be true.
void AdsInAppManager::OnAdsInitStatus(std::optional<engine::AdvertInitStatus> status) {
    if (status) {
        OnAdsInitialized();
    } else {
        adsReady = false;
    }
}

void AdsInAppManager::OnAdsInitialized() {
    canShowAppOpen = true;
    adsReady = true;
    if (m_Settings.isBannerLoadOnStart) Invoke("LoadBanner1", [this] { LoadBanner1(); }, BannerLoadOnStartDelay);
    // Only slot 1 is requested here; the later slots are asked for when the one before them fails
    // to load.
    Invoke(CheckName(SlotKind::Interstitial, 1), [this] { CheckAndRequest(SlotKind::Interstitial, 1); },
           FirstInterstitialDelay);
    Invoke(CheckName(SlotKind::Rewarded, 1), [this] { CheckAndRequest(SlotKind::Rewarded, 1); }, FirstRewardedDelay);
    Invoke(CheckName(SlotKind::AppOpen, 1), [this] { CheckAndRequest(SlotKind::AppOpen, 1); }, FirstAppOpenDelay);
    // No operation answers this call; it is kept for the medium-rectangle banner's place in the schedule.
    if (m_Settings.isUsingMRECBanner) Invoke("LoadMRECBanner", [] {}, MrecDelay);
    RequestConsentInfo();
}

// --- Slots ---

void AdsInAppManager::CheckAndRequest(SlotKind kind, int slot) {
    if (slot < 1 || slot > SlotCount) return;
    const Slot& state = SlotAt(kind, slot);
    // One request per slot at a time; OnSlotLoaded clears this mark on success and on failure.
    if (state.loading) return;
    // Never reload a slot whose advert is on the screen (the refill that a
    // show schedules comes while a long advert still runs): the load would
    // destroy it under the viewer, its reward and its close with it.
    if (state.showing) return;
    // An app-open advert is also replaced once it has expired, which is why it has its own test;
    // the other kinds are loaded only when the slot has nothing to show.
    const bool wanted = kind == SlotKind::AppOpen ? (!adsReady || !IsAppOpenValid(slot)) : !state.CanShow();
    if (wanted) Load(kind, slot);
}

void AdsInAppManager::Load(SlotKind kind, int slot) {
    if (slot < 1 || slot > SlotCount) return;
    Slot& state = SlotAt(kind, slot);
    // The old advert is destroyed before the request goes out, so the slot stays empty until the
    // new one arrives. Calls that must not disturb a showing advert go through CheckAndRequest.
    if (state.advert) state.advert->Destroy();
    state.advert.reset();
    // Set before the call to the service, so a callback that arrives during that call can still
    // clear it.
    state.loading = true;
    auto self = Self();
    engine::DeviceServices::Current().Adverts().Load(
        ServiceKind(kind), UnitId(kind, slot), engine::AdvertRequest{},
        [self, kind, slot](std::shared_ptr<engine::FullScreenAdvert> advert, std::optional<engine::AdvertError> error) {
            if (AdsInAppManager* manager = self.Get()) manager->OnSlotLoaded(kind, slot, std::move(advert), std::move(error));
        });
}

void AdsInAppManager::OnSlotLoaded(SlotKind kind, int slot, std::shared_ptr<engine::FullScreenAdvert> advert,
                                   std::optional<engine::AdvertError> error) {
    Slot& state = SlotAt(kind, slot);
    state.loading = false;
    if (error || !advert) {
        // Slot 1 failing asks for slot 2, and so on. A failure in the last slot ends the chain
        // until something asks for slot 1 again. A next slot that already holds a showable advert
        // is not reloaded.
        if (slot < SlotCount) CheckAndRequest(kind, slot + 1);
        return;
    }
    state.advert = std::move(advert);
    AttachEvents(kind, slot, *state.advert);
    // The lifetime runs from the moment of loading, not from the request, and applies to app-open
    // adverts alone.
    if (kind == SlotKind::AppOpen) state.expiry = Now() + AppOpenLifetime;
}

void AdsInAppManager::AttachEvents(SlotKind kind, int slot, engine::FullScreenAdvert& advert) {
    auto self = Self();
    advert.onOpened = [self, kind] {
        if (AdsInAppManager* manager = self.Get()) manager->OnFullScreenOpened(kind);
    };
    advert.onClosed = [self, kind, slot] {
        if (AdsInAppManager* manager = self.Get()) manager->OnFullScreenClosed(kind, slot);
    };
    // A failed show takes the same path as a close; otherwise the slot would stay marked as
    // showing and CheckAndRequest would never refill it.
    advert.onFailedToShow = [self, kind, slot](const engine::AdvertError&) {
        if (AdsInAppManager* manager = self.Get()) manager->OnFullScreenClosed(kind, slot);
    };
}

void AdsInAppManager::OnFullScreenOpened(SlotKind kind) {
    // App-open adverts raise no overlay, and ShowAppOpenAd has already cleared the flag for them.
    if (kind == SlotKind::AppOpen) return;
    SetOverlay(false);
    canShowAppOpen = false;
}

void AdsInAppManager::OnFullScreenClosed(SlotKind kind, int slot) {
    // Must come before the requests below, because CheckAndRequest returns early for a slot that
    // is still marked as showing.
    SlotAt(kind, slot).showing = false;
    if (kind == SlotKind::AppOpen) {
        CheckAndRequest(SlotKind::AppOpen, 1);
        // The banner comes back only where it was showing before the advert.
        if (m_BannerBeforeAppOpen) {
            m_BannerBeforeAppOpen = false;
            ShowBanner();
        }
    } else {
        SetOverlay(false);
        CheckAndRequest(kind, 1);
    }
    // The permission returns after a delay, so a resume event that comes together with the close
    // still finds app-open adverts off.
    SetAppOpenAllowedLater(true);
}

// The lowest showable slot wins. Slots count from 1, so 0 means none and the result can be tested
// as a condition.
int AdsInAppManager::FirstShowable(SlotKind kind) const {
    for (int slot = 1; slot <= SlotCount; ++slot) {
        if (GetSlot(kind, slot).CanShow()) return slot;
    }
    return 0;
}

bool AdsInAppManager::IsAppOpenValid(int slot) const {
    const Slot& state = GetSlot(SlotKind::AppOpen, slot);
    // The moment of expiry itself already counts as expired.
    return !state.showing && state.CanShow() && Now() < state.expiry;
}

bool AdsInAppManager::IsInterstitialReady() const { return adsReady && FirstShowable(SlotKind::Interstitial) != 0; }

bool AdsInAppManager::IsRewardedReady() const { return adsReady && FirstShowable(SlotKind::Rewarded) != 0; }

bool AdsInAppManager::IsAnyRewardedReady() const { return IsRewardedReady() || fallbackRewardedLoaded; }

// --- Showing ---

void AdsInAppManager::SetOverlay(bool on) {
    showLoadingOverlay = on;
    if (engine::GameObject* overlay = m_Overlay.Get()) overlay->SetActive(on);
}

void AdsInAppManager::LateUpdate() {
    // Whoever set the flag, the picture follows it on the next repaint.
    if (engine::GameObject* overlay = m_Overlay.Get(); overlay && overlay->ActiveSelf() != showLoadingOverlay) {
        overlay->SetActive(showLoadingOverlay);
    }
}

// Without a ready advert this call shows nothing; it only starts a load that a later call can use.
void AdsInAppManager::ShowInterstitial() {
    if (IsInterstitialReady()) {
        StartRoutine(InterstitialShowRoutine());
    } else {
        CheckAndRequest(SlotKind::Interstitial, 1);
    }
}

engine::Routine AdsInAppManager::InterstitialShowRoutine() {
    SetOverlay(true);
    canShowAppOpen = false;
    // The wait uses real time, so it also ends while the game clock is stopped.
    co_await engine::WaitForSecondsRealtime{ShowDelay};
    bool shown = false;
    if (adsReady) {
        // The slot is chosen after the wait, not before it, because the advert seen as ready may
        // no longer be showable.
        if (const int slot = FirstShowable(SlotKind::Interstitial)) {
            Slot& state = SlotAt(SlotKind::Interstitial, slot);
            // Set before Show, so that a close or failure event raised during the call is not
            // overwritten afterwards.
            state.showing = true;
            state.advert->Show();
            shown = true;
        }
    }
    if (!shown) NothingShown();
    // True when no other slot can be shown either. If the advert is still up after the delay,
    // CheckAndRequest skips its slot and the close makes the request instead.
    if (!IsInterstitialReady()) {
        Invoke(CheckName(SlotKind::Interstitial, 1), [this] { CheckAndRequest(SlotKind::Interstitial, 1); },
               InterstitialRefillDelay);
    }
}

void AdsInAppManager::ShowRewarded(engine::Component* listener) {
    if (IsRewardedReady()) {
        // The listener is held by handle because its object may be destroyed during the wait or
        // while the advert runs.
        StartRoutine(RewardedShowRoutine(engine::Handle<engine::Component>(listener)));
    } else {
        CheckAndRequest(SlotKind::Rewarded, 1);
    }
}

void AdsInAppManager::ShowRewarded(IRewardListener& listener) {
    // Payment goes through a component handle, so the listener must also be a component. If it is
    // not, the advert is still shown and PayReward counts the reward as dropped.
    auto* component = dynamic_cast<engine::Component*>(&listener);
    if (!component) engine::Log::Warning("Adverts: a reward listener that is not a component cannot be paid");
    ShowRewarded(component);
}

engine::Routine AdsInAppManager::RewardedShowRoutine(engine::Handle<engine::Component> listener) {
    SetOverlay(true);
    canShowAppOpen = false;
    co_await engine::WaitForSecondsRealtime{ShowDelay};
    bool shown = false;
    if (adsReady) {
        if (const int slot = FirstShowable(SlotKind::Rewarded)) {
            // There is one receiver for the whole manager. Setting it just before Show, and not at
            // the request, ties the reward to the advert being shown.
            m_CallbackObj = listener;
            auto self = Self();
            Slot& state = SlotAt(SlotKind::Rewarded, slot);
            state.showing = true;
            state.advert->Show([self] {
                if (AdsInAppManager* manager = self.Get()) {
                    manager->SetOverlay(false);
                    manager->PayReward();
                }
            });
            shown = true;
        }
    }
    if (!shown) NothingShown();
    if (!IsRewardedReady()) {
        Invoke(CheckName(SlotKind::Rewarded, 1), [this] { CheckAndRequest(SlotKind::Rewarded, 1); },
               RewardedRefillDelay);
    }
}

void AdsInAppManager::NothingShown() {
    // The advert went between the request and the show: uncover the screen
    // and let app-open adverts come back, as a close would have.
    SetOverlay(false);
    SetAppOpenAllowedLater(true);
}

void AdsInAppManager::PayReward() {
    engine::Component* component = m_CallbackObj.Get();
    // Casts back from the component to the interface. A null listener means either that the object
    // is gone or that it takes no rewards, and the warning tells the two apart.
    IRewardListener* listener = component ? dynamic_cast<IRewardListener*>(component) : nullptr;
    if (!listener) {
        ++m_RewardsDropped;
        engine::Log::Warning("Adverts: a reward was earned but {}; it is dropped",
                             component ? fmt::format("'{}' takes no rewards", component->Name())
                                       : std::string("the object that asked for it is gone"));
        return;
    }
    ++m_RewardsPaid;
    listener->OnRewardEarned();
}

void AdsInAppManager::SetAppOpenAllowedLater(bool flag) { StartRoutine(AppOpenAllowedRoutine(flag)); }

engine::Routine AdsInAppManager::AppOpenAllowedRoutine(bool flag) {
    co_await engine::WaitForSeconds{AppOpenAllowedDelay};
    canShowAppOpen = flag;
}

void AdsInAppManager::ShowAppOpenAd() {
    int found = 0;
    for (int slot = 1; slot <= SlotCount && found == 0; ++slot) {
        if (IsAppOpenValid(slot)) found = slot;
    }
    if (found == 0) {
        // Nothing is shown on this return to the game; the load is requested after 2 seconds for a
        // later one.
        Invoke(CheckName(SlotKind::AppOpen, 1), [this] { CheckAndRequest(SlotKind::AppOpen, 1); }, AppOpenRetryDelay);
        return;
    }
    // The wish is saved before it is cleared; OnFullScreenClosed reads the saved value to decide
    // whether to bring the banner back.
    m_BannerBeforeAppOpen = bannerWanted;
    bannerWanted = false;
    canShowAppOpen = false;
    if (adsReady && m_BannerView) m_BannerView->Hide();
    Slot& slot = SlotAt(SlotKind::AppOpen, found);
    slot.showing = true;
    slot.advert->Show();
}

std::chrono::system_clock::time_point AdsInAppManager::Now() const {
    // A clock that has been set replaces the system time. Expiry is both written and tested
    // through this method, so the two use the same source.
    return m_Clock ? m_Clock() : std::chrono::system_clock::now();
}

}  // namespace Kestrel
