// The local advert network: stands in for both the primary advert service
// and the fallback advert network (one instance each), with adverts that are
// our own panels (AdvertPanel, AdvertBanner). Its settings decide how loads
// and shows turn out, so a run or a test can make them fail or come back
// empty (LocalAdvertSettings).
//
// Loads answer after the load delay of unscaled time, through the main-thread
// queue. Make it with std::make_shared: answers hold it weakly.
#pragma once

#include <map>
#include <memory>
#include <random>
#include <string>

#include "engine/core/Object.h"
#include "engine/services/AdvertPanel.h"
#include "engine/services/AdvertService.h"
#include "engine/services/FallbackAdvertNetwork.h"
#include "engine/services/LocalAdvertSettings.h"

namespace engine {

class Runtime;
class MainThreadQueue;

class LocalAdvertNetwork final : public IAdvertService,
                                 public IFallbackAdvertNetwork,
                                 public std::enable_shared_from_this<LocalAdvertNetwork> {
public:
    enum class Outcome { Filled, Empty, Failed };

    struct Counts {
        int loads = 0;
        int filled = 0;
        int empty = 0;
        int failed = 0;
        int shows = 0;
        int showFailures = 0;
        int clicks = 0;
    };

    // Error codes of its answers.
    static constexpr int ErrorNoFill = 3;
    static constexpr int ErrorNetwork = 2;
    static constexpr int ErrorNotReady = 4;
    static constexpr int ErrorNotInitialized = 5;
    static constexpr int ErrorShowFailed = 6;

    LocalAdvertNetwork(Runtime& runtime, LocalAdvertSettings settings, bool fallback);

    LocalAdvertSettings& Settings() { return m_Settings; }
    const Counts& GetCounts() const { return m_Counts; }
    bool IsFallback() const { return m_IsFallback; }
    // The full-screen panel opened last and still showing, or nullptr.
    AdvertPanel* ShowingPanel() const { return m_Showing.Get(); }
    // The banner strip, once one was shown.
    AdvertBanner* Banner() const { return m_Banner.Get(); }

    // Primary service.
    void SetEventsOnMainThread(bool mainThread) override { m_EventsOnMainThread = mainThread; }
    void Initialize(InitCallback done) override;
    void Load(FullScreenAdvertKind kind, const std::string& unitId, const AdvertRequest& request,
              LoadCallback done) override;
    std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, BannerPosition position) override;

    // Fallback network.
    void Initialize(const std::string& gameId, bool testMode, FallbackInitListener listener) override;
    bool IsInitialized() const override { return m_Initialized; }
    void Load(const std::string& placement, FallbackLoadListener listener) override;
    void Show(const std::string& placement, FallbackShowListener listener) override;
    void SetBannerPosition(BannerPosition position) override;
    void LoadBanner(const std::string& placement, std::function<void()> onLoaded,
                    std::function<void(const std::string& message)> onError) override;
    void ShowBanner(const std::string& placement, FallbackBannerListener listener) override;
    void HideBanner() override;

    // --- Used by its adverts ---
    Outcome RollLoad();
    bool RollShowFailure();
    MainThreadQueue& Queue() { return m_Queue; }
    AdvertPanel& OpenPanel(const AdvertPanelSpec& spec);
    AdvertBanner& BannerStrip(BannerPosition position);
    void CountClick();

private:
    Runtime& m_Runtime;
    MainThreadQueue& m_Queue;
    LocalAdvertSettings m_Settings;
    bool m_IsFallback = false;
    bool m_Initialized = false;
    bool m_EventsOnMainThread = false;
    std::mt19937 m_Random;
    Counts m_Counts;
    Handle<AdvertPanel> m_Showing;
    Handle<AdvertBanner> m_Banner;
    BannerPosition m_BannerPosition = BannerPosition::BottomCenter;
    std::map<std::string, bool> m_Loaded;  // fallback placements
    bool m_BannerLoaded = false;           // fallback banner
};

}  // namespace engine
