// The primary advert service, as game code sees it: a one-time start with a
// completion answer, full-screen adverts (interstitial, rewarded, app-open)
// loaded by unit identifier, and banner views. A real device service could
// stand behind this; here the local advert network does (LocalAdvertNetwork).
//
// Every answer and event arrives on the main thread, and never inside the
// call that caused it, so a caller may set its state after making a call.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

struct AdvertRequest {};

struct AdvertError {
    int code = 0;
    std::string message;
};

enum class FullScreenAdvertKind { Interstitial, Rewarded, AppOpen };

enum class BannerPosition { Top, Bottom, TopCenter, BottomCenter };

struct AdvertInitStatus {
    std::string adapter;
};

// A loaded full-screen advert. The service fills none of the events; the
// owner sets the ones it wants before Show.
class FullScreenAdvert {
public:
    virtual ~FullScreenAdvert() = default;

    virtual FullScreenAdvertKind Kind() const = 0;
    // False once shown or destroyed (an advert shows once).
    virtual bool CanShow() const = 0;
    // A rewarded advert calls `onReward` once the viewer has earned the reward;
    // other kinds never call it.
    virtual void Show(std::function<void()> onReward = {}) = 0;
    // Closes it when it is showing (with no close event) and drops the events.
    virtual void Destroy() = 0;

    std::function<void()> onOpened;
    std::function<void()> onClosed;
    std::function<void(const AdvertError&)> onFailedToShow;
};

class BannerView {
public:
    virtual ~BannerView() = default;

    virtual void Load(const AdvertRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual bool IsShowing() const = 0;

    std::function<void()> onLoaded;
    std::function<void(const AdvertError&)> onLoadFailed;
    // The banner's own full-screen content opened (a click) and closed again.
    std::function<void()> onOpened;
    std::function<void()> onClosed;
};

class IAdvertService {
public:
    using InitCallback = std::function<void(std::optional<AdvertInitStatus>)>;
    // Exactly one of the two is set.
    using LoadCallback = std::function<void(std::shared_ptr<FullScreenAdvert>, std::optional<AdvertError>)>;

    virtual ~IAdvertService() = default;

    // Where the platform offers it: events on the main thread, and the game
    // paused under a full-screen advert.
    virtual void SetEventsOnMainThread(bool mainThread) = 0;
    virtual void Initialize(InitCallback done) = 0;
    virtual void Load(FullScreenAdvertKind kind, const std::string& unitId, const AdvertRequest& request,
                      LoadCallback done) = 0;
    virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, BannerPosition position) = 0;
};

}  // namespace engine
