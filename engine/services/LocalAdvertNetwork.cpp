/*
 * Plays the part of an advert network on the device: seeded random draws decide whether a load is
 * filled, empty or failed, and the adverts are panels and strips of the engine itself. Load
 * results come back through the main-thread queue after the load delay; those steps hold the
 * network weakly, so a load still pending when it goes away is dropped. The primary and the
 * fallback interface share one object with its settings, counters and random generator, so each
 * draw shifts the results that later calls get. A start must have answered before the network's
 * own Load and LoadBanner calls can succeed.
 */
#include "engine/services/LocalAdvertNetwork.h"

#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/services/MainThreadQueue.h"

namespace engine {
namespace {

// Where a click on one of our adverts goes; a headless run opens nothing.
constexpr const char* AdvertiserUrl = "https://example.com/kestrel-advertiser";
// How long the banner's own "full-screen content" stays open after a click.
constexpr float BannerOpenSeconds = 1.0f;

const char* KindTitle(FullScreenAdvertKind kind) {
    switch (kind) {
        case FullScreenAdvertKind::Interstitial: return "ADVERT";
        case FullScreenAdvertKind::Rewarded: return "REWARDED ADVERT";
        case FullScreenAdvertKind::AppOpen: return "WELCOME BACK - ADVERT";
    }
    // Reached only by a value outside the enumerators.
    return "ADVERT";
}

// One filled full-screen advert, good for a single show. The panel's callbacks and the queued ones
// hold it weakly, so they do not keep it alive: whoever received it from Load must hold on to it
// until the close, or the reward and close reports go nowhere.
class LocalFullScreenAdvert final : public FullScreenAdvert, public std::enable_shared_from_this<LocalFullScreenAdvert> {
public:
    LocalFullScreenAdvert(std::weak_ptr<LocalAdvertNetwork> network, FullScreenAdvertKind kind, std::string unitId)
        : m_Network(std::move(network)), m_Kind(kind), m_UnitId(std::move(unitId)) {}

    FullScreenAdvertKind Kind() const override { return m_Kind; }
    bool CanShow() const override { return !m_Shown && !m_Destroyed; }

    void Show(std::function<void()> onReward) override {
        auto network = m_Network.lock();
        if (!network) return;
        std::weak_ptr<LocalFullScreenAdvert> weak = weak_from_this();
        // A second show is refused before the draw, so it neither uses up a random number nor
        // counts as a show failure. The advert stays unshown after a failed draw and may be tried
        // again.
        if (!CanShow() || network->RollShowFailure()) {
            const std::string why = CanShow() ? "the advert could not be shown" : "the advert was already shown";
            network->Queue().Post([weak, why] {
                auto self = weak.lock();
                if (self && !self->m_Destroyed && self->onFailedToShow) {
                    self->onFailedToShow({LocalAdvertNetwork::ErrorShowFailed, why});
                }
            });
            return;
        }
        m_Shown = true;
        AdvertPanel& panel = network->OpenPanel(
            {KindTitle(m_Kind), "KESTREL - play the next level now", network->Settings().countdown,
             m_Kind == FullScreenAdvertKind::Rewarded});
        m_Panel = Handle<AdvertPanel>(&panel);
        // The reward callback is moved into the panel, so it can be paid out only through this
        // panel and is dropped if the advert was destroyed meanwhile.
        panel.onReward = [weak, reward = std::move(onReward)] {
            auto self = weak.lock();
            if (self && !self->m_Destroyed && reward) reward();
        };
        panel.onClick = [weak] {
            auto self = weak.lock();
            if (!self) return;
            if (auto owner = self->m_Network.lock()) owner->CountClick();
        };
        panel.onClosed = [weak](bool) {
            auto self = weak.lock();
            if (self && !self->m_Destroyed && self->onClosed) self->onClosed();
        };
        // Queued rather than called here, so the caller does not get onOpened from inside its own
        // call to Show.
        network->Queue().Post([weak] {
            auto self = weak.lock();
            if (self && !self->m_Destroyed && self->onOpened) self->onOpened();
        });
    }

    void Destroy() override {
        // The flag and the cleared callbacks come before the dismissal, so a close reported by the
        // panel while it goes away does not reach the former listener.
        m_Destroyed = true;
        onOpened = nullptr;
        onClosed = nullptr;
        onFailedToShow = nullptr;
        if (AdvertPanel* panel = m_Panel.Get()) panel->Dismiss();
    }

private:
    std::weak_ptr<LocalAdvertNetwork> m_Network;
    FullScreenAdvertKind m_Kind;
    std::string m_UnitId;
    bool m_Shown = false;
    bool m_Destroyed = false;
    Handle<AdvertPanel> m_Panel;
};

// A banner that can be loaded again and again, with one strip made on first display and reused
// after that. Whether it is on screen follows from two separate facts, loaded and hidden, so Show,
// Hide and a load may come in any order.
class LocalBannerView final : public BannerView, public std::enable_shared_from_this<LocalBannerView> {
public:
    LocalBannerView(std::weak_ptr<LocalAdvertNetwork> network, std::string unitId, BannerPosition position)
        : m_Network(std::move(network)), m_UnitId(std::move(unitId)), m_Position(position) {}

    void Load(const AdvertRequest&) override {
        auto network = m_Network.lock();
        if (!network || m_Destroyed) return;
        std::weak_ptr<LocalBannerView> weak = weak_from_this();
        network->Queue().PostAfter(network->Settings().loadDelay, [weak] {
            auto self = weak.lock();
            // The view is locked before its network, as the pointer to the network lives in the
            // view. Both locks last to the end of the step, so a listener that lets go of its last
            // reference does not free the view in the middle of it.
            auto owner = self ? self->m_Network.lock() : nullptr;
            if (!self || !owner || self->m_Destroyed) return;
            const LocalAdvertNetwork::Outcome outcome = owner->RollLoad();
            if (outcome == LocalAdvertNetwork::Outcome::Filled) {
                self->m_Loaded = true;
                // A loaded banner shows itself unless it was hidden.
                if (!self->m_Hidden) self->Display(true);
                if (self->onLoaded) self->onLoaded();
            } else {
                self->m_Loaded = false;
                const bool empty = outcome == LocalAdvertNetwork::Outcome::Empty;
                if (self->onLoadFailed) {
                    self->onLoadFailed({empty ? LocalAdvertNetwork::ErrorNoFill : LocalAdvertNetwork::ErrorNetwork,
                                        empty ? "no advert to show" : "the advert request failed"});
                }
            }
        });
    }

    void Show() override {
        // Showing before the load has answered only clears the flag; the strip then appears when a
        // load is filled.
        m_Hidden = false;
        if (m_Loaded) Display(true);
    }

    void Hide() override {
        // Remembered even with no strip yet, so hiding during a load keeps the banner off the
        // screen when that load is filled.
        m_Hidden = true;
        Display(false);
    }

    void Destroy() override {
        m_Destroyed = true;
        onLoaded = nullptr;
        onLoadFailed = nullptr;
        onOpened = nullptr;
        onClosed = nullptr;
        if (AdvertBanner* strip = m_Strip.Get()) strip->Remove();
    }

    bool IsShowing() const override {
        const AdvertBanner* strip = m_Strip.Get();
        return strip && strip->IsVisible();
    }

private:
    void Display(bool visible) {
        auto network = m_Network.lock();
        if (!network || m_Destroyed) return;
        AdvertBanner* strip = m_Strip.Get();
        if (!strip) {
            // Hiding a banner that has no strip needs nothing, so none is made for it.
            if (!visible) return;
            strip = &AdvertBanner::Create(AdvertControls::Banner, "ADVERT - KESTREL: THE NEXT WAVE", m_Position);
            m_Strip = Handle<AdvertBanner>(strip);
            std::weak_ptr<LocalBannerView> weak = weak_from_this();
            strip->onClick = [weak] {
                auto self = weak.lock();
                auto owner = self ? self->m_Network.lock() : nullptr;
                if (!self || !owner || self->m_Destroyed) return;
                owner->CountClick();
                if (self->onOpened) self->onOpened();
                // The click counts as opening a page at once and as closing it a second later. The
                // view is looked up again then, because it may have been destroyed or freed in
                // between.
                owner->Queue().PostAfter(BannerOpenSeconds, [weak] {
                    auto again = weak.lock();
                    if (again && !again->m_Destroyed && again->onClosed) again->onClosed();
                });
            };
        }
        strip->SetVisible(visible);
    }

    std::weak_ptr<LocalAdvertNetwork> m_Network;
    std::string m_UnitId;
    BannerPosition m_Position;
    bool m_Loaded = false;
    bool m_Hidden = false;
    bool m_Destroyed = false;
    Handle<AdvertBanner> m_Strip;
};

}  // namespace

// The queue is kept by reference, so the runtime must outlive the network. The generator takes its
// seed here only: a seed changed later through Settings() has no effect, while a changed fill or
// failure share counts from the next draw.
LocalAdvertNetwork::LocalAdvertNetwork(Runtime& runtime, LocalAdvertSettings settings, bool fallback)
    : m_Runtime(runtime),
      m_Queue(runtime.Module<MainThreadQueue>()),
      m_Settings(settings),
      m_IsFallback(fallback),
      m_Random(settings.seed) {}

// Draws once for failure and, only if that passes, once more for fill, so the fill share applies
// to the loads that did not fail. With failure 0.1 and fill 0.5, about 10% fail, 45% are filled
// and 45% come back empty. A share of 0 never hits, as no draw is below 0. Since a failed load
// uses one number and the others two, changing the failure share also shifts later draws.
LocalAdvertNetwork::Outcome LocalAdvertNetwork::RollLoad() {
    std::uniform_real_distribution<float> roll(0.0f, 1.0f);
    ++m_Counts.loads;
    if (roll(m_Random) < m_Settings.failure) {
        ++m_Counts.failed;
        return Outcome::Failed;
    }
    if (roll(m_Random) < m_Settings.fill) {
        ++m_Counts.filled;
        return Outcome::Filled;
    }
    ++m_Counts.empty;
    return Outcome::Empty;
}

bool LocalAdvertNetwork::RollShowFailure() {
    std::uniform_real_distribution<float> roll(0.0f, 1.0f);
    const bool failed = roll(m_Random) < m_Settings.showFailure;
    if (failed) ++m_Counts.showFailures;
    return failed;
}

AdvertPanel& LocalAdvertNetwork::OpenPanel(const AdvertPanelSpec& spec) {
    ++m_Counts.shows;
    AdvertPanel& panel = AdvertPanel::Create(spec);
    // A newer panel replaces the older one here, so only the last one opened can be found through
    // ShowingPanel().
    m_Showing = Handle<AdvertPanel>(&panel);
    return panel;
}

// Gives the fallback network's one strip, making it on first use or after the earlier one is gone.
// The click handler set here is a default that ShowBanner replaces with its own, and both count
// the click, so a click is counted once either way.
AdvertBanner& LocalAdvertNetwork::BannerStrip(BannerPosition position) {
    AdvertBanner* strip = m_Banner.Get();
    if (!strip) {
        strip = &AdvertBanner::Create(AdvertControls::FallbackBanner, "ADVERT - KESTREL GAMES", position);
        m_Banner = Handle<AdvertBanner>(strip);
        std::weak_ptr<LocalAdvertNetwork> weak = weak_from_this();
        strip->onClick = [weak] {
            if (auto self = weak.lock()) self->CountClick();
        };
    }
    // Also done for a strip that already existed, which may still stand where an earlier call put
    // it.
    strip->SetPosition(position);
    return *strip;
}

// The click handlers of both full-screen and banner adverts end here, so the count and the opened
// page stay in step.
void LocalAdvertNetwork::CountClick() {
    ++m_Counts.clicks;
    Application::OpenURL(AdvertiserUrl);
}

void LocalAdvertNetwork::Initialize(InitCallback done) {
    std::weak_ptr<LocalAdvertNetwork> weak = weak_from_this();
    m_Queue.PostAfter(m_Settings.loadDelay, [weak, done = std::move(done)] {
        auto self = weak.lock();
        if (!self) return;
        // Set before the callback runs, so a callback may start loading at once. It is set even
        // when no callback was given.
        self->m_Initialized = !self->m_Settings.initFails;
        if (!done) return;
        if (self->m_Initialized) {
            done(AdvertInitStatus{"local"});
        } else {
            done(std::nullopt);
        }
    });
}

void LocalAdvertNetwork::Load(FullScreenAdvertKind kind, const std::string& unitId, const AdvertRequest&,
                              LoadCallback done) {
    std::weak_ptr<LocalAdvertNetwork> weak = weak_from_this();
    // The start is checked when the load is asked for, not when it answers. The refusal does not
    // hold the network, so it is delivered even if the network is gone by then. With both faults
    // present, the message names the missing start.
    if (!m_Initialized || unitId.empty()) {
        const AdvertError error{ErrorNotInitialized,
                                m_Initialized ? "no advert unit identifier" : "the advert service has not started"};
        m_Queue.Post([done = std::move(done), error] {
            if (done) done(nullptr, error);
        });
        return;
    }
    m_Queue.PostAfter(m_Settings.loadDelay, [weak, kind, unitId, done = std::move(done)] {
        auto self = weak.lock();
        // Without a callback the load ends before the draw, so it is not counted and uses up no
        // random number.
        if (!self || !done) return;
        switch (self->RollLoad()) {
            // The advert gets the weak pointer, so adverts kept by the game do not keep the
            // network alive.
            case Outcome::Filled: done(std::make_shared<LocalFullScreenAdvert>(weak, kind, unitId), std::nullopt); break;
            case Outcome::Empty: done(nullptr, AdvertError{ErrorNoFill, "no advert to show"}); break;
            case Outcome::Failed: done(nullptr, AdvertError{ErrorNetwork, "the advert request failed"}); break;
        }
    });
}

std::shared_ptr<BannerView> LocalAdvertNetwork::CreateBanner(const std::string& unitId, BannerPosition position) {
    return std::make_shared<LocalBannerView>(weak_from_this(), unitId, position);
}

void LocalAdvertNetwork::Initialize(const std::string& gameId, bool testMode, FallbackInitListener listener) {
    (void)testMode;  // every advert of ours is a test advert
    std::weak_ptr<LocalAdvertNetwork> weak = weak_from_this();
    m_Queue.PostAfter(m_Settings.loadDelay, [weak, gameId, listener = std::move(listener)] {
        auto self = weak.lock();
        if (!self) return;
        // An empty game identifier fails the start whatever the settings say, and its message wins
        // when the settings fail the start too.
        self->m_Initialized = !self->m_Settings.initFails && !gameId.empty();
        if (self->m_Initialized) {
            if (listener.onComplete) listener.onComplete();
        } else if (listener.onFailed) {
            listener.onFailed(gameId.empty() ? "no game identifier" : "the advert network did not start");
        }
    });
}

void LocalAdvertNetwork::Load(const std::string& placement, FallbackLoadListener listener) {
    std::weak_ptr<LocalAdvertNetwork> weak = weak_from_this();
    if (!m_Initialized) {
        m_Queue.Post([placement, listener = std::move(listener)] {
            if (listener.onFailed) listener.onFailed(placement, ErrorNotInitialized, "the network has not started");
        });
        return;
    }
    m_Queue.PostAfter(m_Settings.loadDelay, [weak, placement, listener = std::move(listener)] {
        auto self = weak.lock();
        if (!self) return;
        const Outcome outcome = self->RollLoad();
        // The newest answer decides: an empty or failed reload also takes away a placement that
        // was ready before.
        self->m_Loaded[placement] = outcome == Outcome::Filled;
        if (outcome == Outcome::Filled) {
            if (listener.onLoaded) listener.onLoaded(placement);
        } else if (listener.onFailed) {
            const bool empty = outcome == Outcome::Empty;
            listener.onFailed(placement, empty ? ErrorNoFill : ErrorNetwork,
                              empty ? "no advert to show" : "the advert request failed");
        }
    });
}

void LocalAdvertNetwork::Show(const std::string& placement, FallbackShowListener listener) {
    // The load is used up before the draw, so a show that fails also needs a new load before the
    // next try. A placement that was not loaded skips the draw and is told it is not ready.
    const bool loaded = m_Loaded[placement];
    m_Loaded[placement] = false;
    if (!loaded || RollShowFailure()) {
        m_Queue.Post([placement, loaded, listener = std::move(listener)] {
            if (listener.onFailure) {
                listener.onFailure(placement, loaded ? ErrorShowFailed : ErrorNotReady,
                                   loaded ? "the advert could not be shown" : "the placement is not loaded");
            }
        });
        return;
    }
    AdvertPanel& panel = OpenPanel({"ADVERT", fmt::format("KESTREL GAMES - {}", placement), m_Settings.countdown, false});
    // The three callbacks below each need the listener, so they share one copy, which lives until
    // the last of them is gone.
    auto shared = std::make_shared<FallbackShowListener>(std::move(listener));
    panel.onClick = [weak = weak_from_this(), shared, placement] {
        if (auto self = weak.lock()) self->CountClick();
        if (shared->onClick) shared->onClick(placement);
    };
    // The panel says whether it ran to its end; a panel closed early is reported as skipped, not
    // as a failure.
    panel.onClosed = [shared, placement](bool completed) {
        if (shared->onComplete) shared->onComplete(placement, completed ? FallbackShowState::Completed : FallbackShowState::Skipped);
    };
    m_Queue.Post([shared, placement] {
        if (shared->onStart) shared->onStart(placement);
    });
}

void LocalAdvertNetwork::SetBannerPosition(BannerPosition position) {
    // Kept for a strip that is made later by ShowBanner; one that exists already moves right away.
    m_BannerPosition = position;
    if (AdvertBanner* strip = m_Banner.Get()) strip->SetPosition(position);
}

void LocalAdvertNetwork::LoadBanner(const std::string& placement, std::function<void()> onLoaded,
                                    std::function<void(const std::string& message)> onError) {
    (void)placement;
    std::weak_ptr<LocalAdvertNetwork> weak = weak_from_this();
    if (!m_Initialized) {
        m_Queue.Post([onError = std::move(onError)] {
            if (onError) onError("the network has not started");
        });
        return;
    }
    m_Queue.PostAfter(m_Settings.loadDelay, [weak, onLoaded = std::move(onLoaded), onError = std::move(onError)] {
        auto self = weak.lock();
        if (!self) return;
        const Outcome outcome = self->RollLoad();
        // One flag serves all placements, and showing does not use it up, so a loaded banner can
        // be hidden and shown again without another load.
        self->m_BannerLoaded = outcome == Outcome::Filled;
        if (self->m_BannerLoaded) {
            if (onLoaded) onLoaded();
        } else if (onError) {
            onError(outcome == Outcome::Empty ? "no advert to show" : "the advert request failed");
        }
    });
}

void LocalAdvertNetwork::ShowBanner(const std::string& placement, FallbackBannerListener listener) {
    // The listener hears nothing in this case; the log is the only trace.
    if (!m_BannerLoaded) {
        Log::Warning("The fallback banner '{}' is not loaded and is not shown", placement);
        return;
    }
    AdvertBanner& strip = BannerStrip(m_BannerPosition);
    strip.SetVisible(true);
    auto shared = std::make_shared<FallbackBannerListener>(std::move(listener));
    // Replaces the handler of the previous show, so clicks go only to the newest listener.
    strip.onClick = [weak = weak_from_this(), shared] {
        if (auto self = weak.lock()) self->CountClick();
        if (shared->onClick) shared->onClick();
    };
    m_Queue.Post([shared] {
        if (shared->onShown) shared->onShown();
    });
}

void LocalAdvertNetwork::HideBanner() {
    if (AdvertBanner* strip = m_Banner.Get(); strip && strip->IsVisible()) strip->SetVisible(false);
}

}  // namespace engine
