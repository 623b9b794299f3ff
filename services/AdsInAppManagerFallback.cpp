// The advert manager's fallback network: started 4 s after the manager, it
// keeps one interstitial and one rewarded placement loaded and shows the
// interstitial when the menu or the pause sequence asks.
#include "engine/routine/Routine.h"
#include "engine/services/DeviceServices.h"
#include "services/AdsInAppManager.h"

namespace Kestrel {
namespace {

// Each placement is guarded by a loading and a loaded flag: the load methods refuse to start while
// either is set, and the load answers update both. FallbackInitRoutine starts the network, whose
// completion callback schedules the first loads. To show an interstitial,
// FallbackInterstitialShowRoutine covers the screen, waits, and calls ShowFallbackPlacement, whose
// listener uncovers it and clears the loaded flag so that the next load can run. Answers carry a
// placement name, which is compared with the ids in the settings to find the flags they belong to.
constexpr float InterstitialLoadRate = 8.0f;
constexpr float RewardedLoadDelay = 4.0f;
constexpr float BannerLoadDelay = 8.0f;
constexpr float BannerReloadAfterShow = 4.0f;
constexpr float InterstitialRefillDelay = 1.0f;

engine::IFallbackAdvertNetwork& Network() { return engine::DeviceServices::Current().FallbackAdverts(); }

}  // namespace

engine::Routine AdsInAppManager::FallbackInitRoutine() {
    co_await engine::WaitForSeconds{FallbackInitDelay};
    auto self = Self();
    engine::FallbackInitListener listener;
    listener.onComplete = [self] {
        if (AdsInAppManager* manager = self.Get()) manager->OnFallbackInitializationComplete();
    };
    // The scheduled loads are set up only on completion, so a failed start schedules none of them.
    listener.onFailed = [](const std::string&) {};
    Network().Initialize(m_Settings._gameId, m_Settings._testMode, std::move(listener));
    co_await engine::NextFrame{};
    Network().SetBannerPosition(m_Settings._bannerPosition);
    // Until this is set, LoadFallbackInterstitial returns at once. If the network completes its
    // start earlier and the first repeat finds the name empty, the repeat 8 s later tries again.
    fallbackInterstitialPlacement = m_Settings.interstitialId;
}

// The delays count from the network's completed start, not from the manager's. If that comes at 5
// s, the interstitial is first tried at about 5 s, the rewarded advert at 9 s and the banner at 13
// s. The repeat also retries a failed interstitial load, and does nothing while one is loading or
// loaded.
void AdsInAppManager::OnFallbackInitializationComplete() {
    // The interstitial, shown most, is the one kept loaded by the repeating call.
    InvokeRepeating("LoadInterstitial", [this] { LoadFallbackInterstitial(); }, 0.0f, InterstitialLoadRate);
    Invoke("LoadRewarded", [this] { LoadFallbackRewarded(); }, RewardedLoadDelay);
    Invoke("LoadBanner", [this] { LoadFallbackBanner(); }, BannerLoadDelay);
}

// Both full-screen placements share these callbacks, and the placement name alone tells their
// answers apart.
engine::FallbackLoadListener AdsInAppManager::FallbackLoadCallbacks() {
    auto self = Self();
    engine::FallbackLoadListener listener;
    listener.onLoaded = [self](const std::string& placement) {
        if (AdsInAppManager* manager = self.Get()) manager->OnFallbackAdLoaded(placement);
    };
    listener.onFailed = [self](const std::string& placement, int, const std::string&) {
        if (AdsInAppManager* manager = self.Get()) manager->OnFallbackFailedToLoad(placement);
    };
    return listener;
}

void AdsInAppManager::LoadFallbackInterstitial() {
    if (fallbackInterstitialLoading || fallbackInterstitialLoaded || fallbackInterstitialPlacement.empty()) return;
    fallbackInterstitialLoading = true;
    // The answer is matched against m_Settings.interstitialId, so this name must equal it.
    // Otherwise no branch would clear the loading flag, and later loads would be refused.
    Network().Load(fallbackInterstitialPlacement, FallbackLoadCallbacks());
}

void AdsInAppManager::LoadFallbackRewarded() {
    if (fallbackRewardedLoading || fallbackRewardedLoaded) return;
    fallbackRewardedLoading = true;
    Network().Load(m_Settings.rewardedId, FallbackLoadCallbacks());
}

void AdsInAppManager::OnFallbackAdLoaded(const std::string& placement) {
    if (placement == m_Settings.interstitialId) {
        fallbackInterstitialLoading = false;
        fallbackInterstitialLoaded = true;
    } else if (placement == m_Settings.rewardedId) {
        fallbackRewardedLoaded = true;
        fallbackRewardedLoading = false;
    }
}

void AdsInAppManager::OnFallbackFailedToLoad(const std::string& placement) {
    if (placement == m_Settings.interstitialId) {
        fallbackInterstitialLoading = false;
        fallbackInterstitialLoaded = false;
    } else if (placement == m_Settings.rewardedId) {
        fallbackRewardedLoading = false;
        fallbackRewardedLoaded = false;
    }
}

void AdsInAppManager::ShowFallbackInterstitial() {
    if (!m_Settings.isUsingFallbackAds) return;
    if (fallbackInterstitialLoaded) StartRoutine(FallbackInterstitialShowRoutine());
}

engine::Routine AdsInAppManager::FallbackInterstitialShowRoutine() {
    SetOverlay(true);
    // App-open adverts are barred for the whole show; both the complete and the failure answers
    // end by calling SetAppOpenAllowedLater(true).
    canShowAppOpen = false;
    co_await engine::WaitForSecondsRealtime{ShowDelay};
    // Checked again because the flag or the setting may have changed during the half second of
    // waiting. If nothing can be shown, NothingShown takes over, as no listener will be there to
    // answer.
    if (fallbackInterstitialLoaded && m_Settings.isUsingFallbackAds) {
        ShowFallbackPlacement();
    } else {
        NothingShown();
    }
    // Reached as soon as the show has been requested, without waiting for the advert to end. If
    // the primary service has no interstitial ready, its slot 1 is checked a second later, so that
    // the fallback is needed less often.
    if (!IsInterstitialReady()) {
        Invoke("CheckAndRequestInterstitial1", [this] { CheckAndRequest(SlotKind::Interstitial, 1); },
               InterstitialRefillDelay);
    }
}

void AdsInAppManager::ShowFallbackPlacement() {
    if (!m_Settings.isUsingFallbackAds) return;
    auto self = Self();
    engine::FallbackShowListener listener;
    // The loading picture stays up until the network reports that the advert has started, which
    // hides the gap between request and advert.
    listener.onStart = [self](const std::string&) {
        if (AdsInAppManager* manager = self.Get()) manager->SetOverlay(false);
    };
    listener.onClick = [](const std::string&) {};
    listener.onComplete = [self](const std::string& placement, engine::FallbackShowState state) {
        if (AdsInAppManager* manager = self.Get()) manager->OnFallbackShowComplete(placement, state);
    };
    listener.onFailure = [self](const std::string& placement, int, const std::string&) {
        if (AdsInAppManager* manager = self.Get()) manager->OnFallbackShowFailure(placement);
    };
    Network().Show(fallbackInterstitialPlacement, std::move(listener));
}

void AdsInAppManager::OnFallbackShowFailure(const std::string& placement) {
    if (placement == m_Settings.interstitialId) {
        // A failed advert may never have reported a start, so the loading picture has to come down
        // here too. Dropping the loaded flag lets the next repeat fetch a replacement.
        SetOverlay(false);
        fallbackInterstitialLoaded = false;
    } else if (placement == m_Settings.rewardedId) {
        SetOverlay(false);
        fallbackRewardedLoaded = false;
    }
    SetAppOpenAllowedLater(true);
}

void AdsInAppManager::OnFallbackShowComplete(const std::string& placement, engine::FallbackShowState state) {
    // The reward is paid only for a rewarded advert that ended as Completed; any other end state
    // pays nothing.
    if (placement == m_Settings.rewardedId && state == engine::FallbackShowState::Completed) {
        fallbackRewardedLoaded = false;
        PayReward();
    } else if (placement == m_Settings.interstitialId) {
        fallbackInterstitialLoaded = false;
    }
    // Must follow the clearing of the loaded flag above, or the load would be refused. After a
    // rewarded advert it does nothing if an interstitial is still loaded.
    LoadFallbackInterstitial();
    Invoke("LoadBanner", [this] { LoadFallbackBanner(); }, BannerReloadAfterShow);
    SetAppOpenAllowedLater(true);
}

}  // namespace Kestrel
