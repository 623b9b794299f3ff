// A single-instance component with a clock of its own: the wall clock read at
// start and on every resume, advanced by unscaled frame time in between, so
// a countdown runs smoothly without asking the device every frame.
//
// The first instance takes the slot; a later one destroys its own object. The
// slot is a weak handle, so once the instance's object is gone (a scene that
// did not keep it) the next copy takes over.
#pragma once

#include <chrono>
#include <fmt/format.h>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/time/Time.h"
#include "menu/WallClock.h"

namespace Kestrel {

template <typename T>
class ClockedSingleton : public engine::Behaviour {
public:
    using TimePoint = WallClock::TimePoint;
    using InitializeCallback = std::function<void(bool error, const std::string& message)>;

    static T* Instance() { return Slot().Get(); }

    // Kept across scene loads when set (a scene setting).
    bool isSingleton = true;
    std::string errorMessage = "The clock could not be started";
    // Start reports a failure instead of initialising.
    bool isErrorConnect = false;

    TimePoint Now() const { return m_Now; }
    bool IsInitialized() const { return m_IsInitialized; }

    // Told when initialisation ends; several listeners may be added.
    int AddInitializeListener(InitializeCallback callback) {
        m_InitializeListeners.emplace_back(++m_NextListener, std::move(callback));
        return m_NextListener;
    }
    void RemoveInitializeListener(int id) {
        std::erase_if(m_InitializeListeners, [id](const auto& entry) { return entry.first == id; });
    }

    // "HH:MM:SS" from the span's hours, minutes and seconds components (a
    // span of a day or more shows only its hours within the day).
    static std::string FormatTimeSpan(std::chrono::microseconds span) {
        const bool negative = span.count() < 0;
        const auto magnitude = negative ? -span : span;
        const long long totalSeconds = std::chrono::duration_cast<std::chrono::seconds>(magnitude).count();
        return fmt::format("{}{:02}:{:02}:{:02}", negative ? "-" : "", (totalSeconds / 3600) % 24,
                           (totalSeconds / 60) % 60, totalSeconds % 60);
    }

    void InitializeClock() {
        m_Now = WallClock::Now();
        m_IsInitialized = true;
    }

    virtual void TickClock() {
        if (!m_IsInitialized) return;
        m_Now += std::chrono::microseconds{static_cast<long long>(engine::Time::UnscaledDeltaTime() * 1e6)};
    }

protected:
    void Awake() override {
        if (isSingleton) GetGameObject().GetRuntime().Scenes().DontDestroyOnLoad(GetGameObject());
        T* live = Instance();
        if (live != nullptr && live != this) {
            m_IsCopy = true;
            engine::Destroy(GetGameObject());
            return;
        }
        Slot() = engine::Handle<T>(static_cast<T*>(this));
    }

    void OnDestroy() override {
        if (Instance() == this) Slot().Reset();
    }

    void OnApplicationPause(bool paused) override {
        if (!paused && m_IsInitialized) m_Now = WallClock::Now();
    }

    void NotifyInitialized(bool error, const std::string& message) {
        const auto listeners = m_InitializeListeners;
        for (const auto& entry : listeners) entry.second(error, message);
    }

    bool IsCopy() const { return m_IsCopy; }

private:
    static engine::Handle<T>& Slot() {
        static engine::Handle<T> slot;
        return slot;
    }

    TimePoint m_Now{};
    bool m_IsInitialized = false;
    bool m_IsCopy = false;
    std::vector<std::pair<int, InitializeCallback>> m_InitializeListeners;
    int m_NextListener = 0;
};

}  // namespace Kestrel
