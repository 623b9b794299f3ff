// The one component that talks to the advert services, for the whole run.
//
// It keeps every advert slot of the primary service loaded (three each of
// interstitial, rewarded and app-open, refilled from slot 1 after each use,
// a failed load handing on to the next slot), shows adverts when the menu and
// the in-level interface ask, covers the screen with a loading picture while
// a full-screen advert is prepared, pays a rewarded advert's reward to the
// component that asked through IRewardListener, shows an app-open advert when
// the application comes back to the foreground, and runs the fallback advert
// network beside it. It also carries the remote configuration fetch and the
// advertising consent form.
//
// The first instance is kept across scene loads; a later copy destroys its
// own object. Callers reach it through Instance() and skip the call when it
// is empty.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/routine/Routine.h"
#include "engine/services/AdvertService.h"
#include "engine/services/ConsentService.h"
#include "engine/services/FallbackAdvertNetwork.h"
#include "engine/services/RemoteConfigService.h"
#include "services/IRewardListener.h"

namespace Kestrel {

// What FetchRemoteConfig hands back: done once the fetch has answered (and
// its values, if any, were applied).
struct RemoteConfigTask {
    bool done = false;
    bool completed = false;
    engine::RemoteFetchStatus status = engine::RemoteFetchStatus::Pending;
};

class AdsInAppManager final : public engine::Behaviour {
public:
    static constexpr int SlotCount = 3;
    static constexpr float InitializeDelay = 0.5f;
    static constexpr float FallbackInitDelay = 4.0f;
    static constexpr float ShowDelay = 0.5f;  // real time, under the loading picture
    static constexpr std::chrono::hours AppOpenLifetime{4};

    struct AdsSettings {
        std::string Banner1ID;
        std::array<std::string, SlotCount> InterstitialIDs;
        std::array<std::string, SlotCount> RewardedIDs;
        std::array<std::string, SlotCount> AppOpenIDs;
        std::string _gameId;
        std::string interstitialId;
        std::string rewardedId;
        std::string bannerId;
        engine::BannerPosition _bannerPosition = engine::BannerPosition::BottomCenter;
        bool _testMode = true;
        bool UseFallbackBanner = true;
        bool isBannerLoadOnStart = false;
        bool isUsingMRECBanner = false;
        bool isUsingFallbackAds = true;
        std::shared_ptr<engine::Texture> LoadingAd;
        AdsSettings();
    };

    // The state of one full-screen slot.
    struct Slot {
        std::shared_ptr<engine::FullScreenAdvert> advert;
        bool loading = false;
        bool showing = false;  // shown and not yet closed
        std::chrono::system_clock::time_point expiry{};  // app-open only
        // The slot's advert is present and can show.
        bool CanShow() const { return advert && advert->CanShow(); }
    };

    enum class SlotKind { Interstitial = 0, Rewarded = 1, AppOpen = 2 };

    static AdsInAppManager* Instance();

    AdsSettings& Settings() { return m_Settings; }
    const AdsSettings& Settings() const { return m_Settings; }

    // --- Used by the menu and the in-level interface ---
    void ShowBanner();
    void HideBanner();
    void ShowInterstitial();
    void ShowFallbackInterstitial();
    bool IsInterstitialReady() const;
    bool IsRewardedReady() const;
    bool IsAnyRewardedReady() const;
    // The reward goes to `listener` when it implements IRewardListener and is
    // still alive when the advert pays; otherwise it is dropped (logged).
    void ShowRewarded(engine::Component* listener);
    // The same for a listener reached through its interface; it must be a component.
    void ShowRewarded(IRewardListener& listener);
    bool canShowAppOpen = false;

    // --- Remote configuration and consent ---
    std::shared_ptr<const RemoteConfigTask> FetchRemoteConfig();
    void RequestConsentInfo();
    void ShowConsentFormIfReady();
    void CancelPendingConsentForm();

    // --- Operations the Part names, open to tests and by-name calls ---
    void InitializeAds();
    void CheckAndRequest(SlotKind kind, int slot);
    void Load(SlotKind kind, int slot);
    bool IsAppOpenValid(int slot) const;
    void ShowAppOpenAd();
    void SetAppOpenAllowedLater(bool flag);
    void LoadBanner1();
    void ShowBannerView();
    void ShowFallbackBanner();
    void LoadFallbackInterstitial();
    void LoadFallbackRewarded();
    void LoadFallbackBanner();
    void FitLoadingOverlay();
    // The rectangle a picture of `aspect` (width / height) fills the screen in,
    // centred, its overflow cut off.
    static engine::Rect CoverRect(float aspect, float screenWidth, float screenHeight);

    // --- State, read by tests and the run report ---
    bool adsReady = false;
    bool showLoadingOverlay = false;
    engine::Rect loadingOverlayRect{};
    bool bannerLoaded = false;
    bool bannerLoading = false;
    bool bannerWanted = false;
    std::string fallbackInterstitialPlacement;
    bool fallbackInterstitialLoading = false;
    bool fallbackInterstitialLoaded = false;
    bool fallbackRewardedLoading = false;
    bool fallbackRewardedLoaded = false;
    bool fallbackBannerLoading = false;
    bool fallbackBannerLoaded = false;
    std::int32_t remoteAdValue = 3;
    bool consentFormLoaded = false;
    bool consentFormLoading = false;
    bool consentFormShowPending = false;

    const Slot& GetSlot(SlotKind kind, int slot) const { return m_Slots[Index(kind)][Index(slot)]; }
    const std::shared_ptr<engine::BannerView>& GetBannerView() const { return m_BannerView; }
    // Rewards handed to a live listener, and rewards dropped for want of one.
    int RewardsPaid() const { return m_RewardsPaid; }
    int RewardsDropped() const { return m_RewardsDropped; }
    const std::shared_ptr<engine::ConsentForm>& GetConsentForm() const { return m_ConsentForm; }
    // The device's local clock, which app-open expiry reads; tests set their own.
    void SetClock(std::function<std::chrono::system_clock::time_point()> clock) { m_Clock = std::move(clock); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;

private:
    static std::size_t Index(SlotKind kind) { return static_cast<std::size_t>(kind); }
    static std::size_t Index(int slot) { return static_cast<std::size_t>(slot - 1); }
    Slot& SlotAt(SlotKind kind, int slot) { return m_Slots[Index(kind)][Index(slot)]; }
    const std::string& UnitId(SlotKind kind, int slot) const;
    engine::Handle<AdsInAppManager> Self() { return engine::Handle<AdsInAppManager>(this); }

    void OnAdsInitStatus(std::optional<engine::AdvertInitStatus> status);
    void OnAdsInitialized();
    void OnSlotLoaded(SlotKind kind, int slot, std::shared_ptr<engine::FullScreenAdvert> advert,
                      std::optional<engine::AdvertError> error);
    void AttachEvents(SlotKind kind, int slot, engine::FullScreenAdvert& advert);
    void OnFullScreenOpened(SlotKind kind);
    void OnFullScreenClosed(SlotKind kind, int slot);
    int FirstShowable(SlotKind kind) const;
    bool AnySlotCanShow(SlotKind kind) const;
    void PayReward();
    void NothingShown();
    std::chrono::system_clock::time_point Now() const;
    void SetOverlay(bool on);

    engine::Routine InterstitialShowRoutine();
    engine::Routine RewardedShowRoutine(engine::Handle<engine::Component> listener);
    engine::Routine FallbackInterstitialShowRoutine();
    engine::Routine FallbackInitRoutine();
    engine::Routine AppOpenAllowedRoutine(bool flag);

    void CreateBannerView();
    void OnBannerLoaded();
    void OnBannerLoadFailed();
    void HideFallbackBanner();
    void OnFallbackInitializationComplete();
    void OnFallbackAdLoaded(const std::string& placement);
    void OnFallbackFailedToLoad(const std::string& placement);
    void ShowFallbackPlacement();
    void OnFallbackShowComplete(const std::string& placement, engine::FallbackShowState state);
    void OnFallbackShowFailure(const std::string& placement);
    void OnFallbackBannerShown();
    engine::FallbackLoadListener FallbackLoadCallbacks();

    void FetchComplete(const engine::RemoteFetchTask& task, const std::shared_ptr<RemoteConfigTask>& pending);
    void OnConsentInfoUpdated(std::optional<engine::ConsentError> error);
    void LoadConsentForm();
    void OnConsentFormLoaded(std::shared_ptr<engine::ConsentForm> form, std::optional<engine::ConsentError> error);
    void ShowConsentForm();
    void OnConsentFormDismissed(std::optional<engine::ConsentError> error);

    void BuildLoadingOverlay();

    AdsSettings m_Settings;
    bool m_IsCopy = false;
    std::array<std::array<Slot, SlotCount>, 3> m_Slots{};
    std::shared_ptr<engine::BannerView> m_BannerView;
    engine::Handle<engine::Component> m_CallbackObj;
    int m_RewardsPaid = 0;
    int m_RewardsDropped = 0;
    std::shared_ptr<engine::ConsentForm> m_ConsentForm;
    engine::Handle<engine::GameObject> m_Overlay;
    bool m_BannerBeforeAppOpen = false;
    std::function<std::chrono::system_clock::time_point()> m_Clock;
};

}  // namespace Kestrel
