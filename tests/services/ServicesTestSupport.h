// Shared by the services tests: a runtime on a fresh data folder with local
// advert networks (quick loads, short adverts) installed, the advert manager
// and the analytics reporter made the way the splash scene makes them, and a
// reward listener that counts.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/services/AnalyticsRecorder.h"
#include "engine/services/DeviceServices.h"
#include "engine/services/LocalAdvertNetwork.h"
#include "engine/services/LocalConsentService.h"
#include "engine/services/LocalPermissions.h"
#include "engine/services/MainThreadQueue.h"
#include "services/AdsInAppManager.h"
#include "services/AnalyticsManager.h"
#include "services/IRewardListener.h"

namespace Kestrel::Testing {

namespace fs = std::filesystem;

class CountingListener final : public engine::Behaviour, public IRewardListener {
public:
    void OnRewardEarned() override { ++rewards; }
    int rewards = 0;
};

class ServicesTest : public ::testing::Test {
protected:
    static constexpr float LoadDelay = 0.1f;
    static constexpr float Countdown = 1.0f;

    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kestrel-services-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dataFolder = pattern;
        Restart();
    }

    void TearDown() override {
        runtime.reset();
        fs::remove_all(dataFolder);
    }

    // A new runtime on the same data folder (a second launch).
    void Restart() {
        runtime.reset();
        runtime = std::make_unique<engine::Runtime>();
        runtime->App().persistentDataPath = dataFolder.string();
        engine::LocalAdvertSettings settings;
        settings.loadDelay = LoadDelay;
        settings.countdown = Countdown;
        primary = std::make_shared<engine::LocalAdvertNetwork>(*runtime, settings, false);
        fallback = std::make_shared<engine::LocalAdvertNetwork>(*runtime, settings, true);
        engine::LocalConsentSettings consentSettings;
        consentSettings.loadDelay = LoadDelay;
        consent = std::make_shared<engine::LocalConsentService>(*runtime, consentSettings);
        engine::LocalAnalyticsSettings analyticsSettings;
        recorder = std::make_shared<engine::AnalyticsRecorder>(*runtime, analyticsSettings);
        permissions = std::make_shared<engine::LocalPermissions>(*runtime, false);
        auto& services = Services();
        services.SetAdverts(primary);
        services.SetFallbackAdverts(fallback);
        services.SetConsent(consent);
        services.SetAnalytics(recorder);
        services.SetPermissions(permissions);
        manager = nullptr;
        analytics = nullptr;
    }

    engine::DeviceServices& Services() { return runtime->Module<engine::DeviceServices>(); }

    AdsInAppManager& MakeManager(bool fallbackAds = true) {
        auto& made = engine::GameObject::Create("AdsInAppManager").AddComponent<AdsInAppManager>();
        made.Settings()._gameId = "test-game";
        made.Settings().isUsingFallbackAds = fallbackAds;
        manager = &made;
        return made;
    }

    AnalyticsManager& MakeAnalytics() {
        analytics = &engine::GameObject::Create("AnalyticsManager").AddComponent<AnalyticsManager>();
        return *analytics;
    }

    CountingListener& MakeListener(const char* name = "Listener") {
        return engine::GameObject::Create(name).AddComponent<CountingListener>();
    }

    void Run(float seconds) { runtime->AdvanceSeconds(seconds); }

    // The manager made, started and its primary service ready, with slot 1 of
    // every kind loaded (the first requests come 1, 4 and 12 s after the start).
    AdsInAppManager& ReadyManager(bool fallbackAds = true) {
        AdsInAppManager& made = MakeManager(fallbackAds);
        Run(14.0f);
        return made;
    }

    fs::path dataFolder;
    std::unique_ptr<engine::Runtime> runtime;
    std::shared_ptr<engine::LocalAdvertNetwork> primary;
    std::shared_ptr<engine::LocalAdvertNetwork> fallback;
    std::shared_ptr<engine::LocalConsentService> consent;
    std::shared_ptr<engine::AnalyticsRecorder> recorder;
    std::shared_ptr<engine::LocalPermissions> permissions;
    AdsInAppManager* manager = nullptr;
    AnalyticsManager* analytics = nullptr;
};

}  // namespace Kestrel::Testing
