// The fallback advert network: started with a game identifier, it loads and
// shows placements by identifier and answers through listener callbacks, and
// shows one banner placement at a settable edge of the screen. Callbacks
// arrive on the main thread, never inside the call that caused them.
#pragma once

#include <functional>
#include <string>

#include "engine/services/AdvertService.h"

namespace engine {

enum class FallbackShowState { Completed, Skipped, Unknown };

struct FallbackInitListener {
    std::function<void()> onComplete;
    std::function<void(const std::string& message)> onFailed;
};

struct FallbackLoadListener {
    std::function<void(const std::string& placement)> onLoaded;
    std::function<void(const std::string& placement, int error, const std::string& message)> onFailed;
};

struct FallbackShowListener {
    std::function<void(const std::string& placement)> onStart;
    std::function<void(const std::string& placement)> onClick;
    std::function<void(const std::string& placement, FallbackShowState state)> onComplete;
    std::function<void(const std::string& placement, int error, const std::string& message)> onFailure;
};

struct FallbackBannerListener {
    std::function<void()> onShown;
    std::function<void()> onClick;
    std::function<void()> onHidden;
};

class IFallbackAdvertNetwork {
public:
    virtual ~IFallbackAdvertNetwork() = default;

    virtual void Initialize(const std::string& gameId, bool testMode, FallbackInitListener listener) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Load(const std::string& placement, FallbackLoadListener listener) = 0;
    virtual void Show(const std::string& placement, FallbackShowListener listener) = 0;

    virtual void SetBannerPosition(BannerPosition position) = 0;
    virtual void LoadBanner(const std::string& placement, std::function<void()> onLoaded,
                            std::function<void(const std::string& message)> onError) = 0;
    virtual void ShowBanner(const std::string& placement, FallbackBannerListener listener) = 0;
    virtual void HideBanner() = 0;
};

}  // namespace engine
