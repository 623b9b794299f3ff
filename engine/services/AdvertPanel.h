// The local advert network's adverts as our own interface: a full-screen
// panel over the game (a title, a countdown and a close button) and a banner
// strip at an edge of the screen. Both are clickable in the window and
// pressable by scripted input through their on-screen controls, named below.
//
// A full-screen panel counts down on the unscaled clock (the game may be
// paused under it); a rewarded one pays once its countdown has ended, and is
// closed by its close button whenever the viewer likes. Any other closes by
// itself when its countdown ends, or earlier by its close button.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/services/AdvertService.h"

namespace engine {

class Text;

namespace AdvertControls {
inline constexpr const char* Close = "AdvertClose";
inline constexpr const char* Body = "AdvertBody";
inline constexpr const char* Banner = "AdvertBanner";
inline constexpr const char* FallbackBanner = "FallbackBanner";
}  // namespace AdvertControls

// Sort orders of the service canvases: above any game canvas.
namespace AdvertLayers {
inline constexpr int Banner = 900;
inline constexpr int FullScreen = 1000;
inline constexpr int ConsentForm = 1100;
}  // namespace AdvertLayers

struct AdvertPanelSpec {
    std::string title;
    std::string caption;
    float countdown = 5.0f;
    bool rewarded = false;
    // A panel that pays nothing goes by itself once its countdown ends; a
    // rewarded one waits for its close button.
    bool closesWhenOver = true;
};

class AdvertPanel final : public Behaviour {
public:
    // Builds a panel in the scene, kept across scene loads until it closes.
    static AdvertPanel& Create(const AdvertPanelSpec& spec);

    // Run once the countdown of a rewarded panel ends.
    std::function<void()> onReward;
    std::function<void()> onClick;
    // Run once when it closes: `completed` when the countdown had ended.
    std::function<void(bool completed)> onClosed;

    // What the close button does; nothing once closed.
    void Close();
    // Closes with no event (the advert was destroyed).
    void Dismiss();
    void Click();

    float Remaining() const { return m_Remaining; }
    bool IsCompleted() const { return m_Remaining <= 0.0f; }
    bool IsRewarded() const { return m_Spec.rewarded; }
    const std::string& Title() const { return m_Spec.title; }

protected:
    void Update() override;

private:
    void Refresh();

    AdvertPanelSpec m_Spec;
    float m_Remaining = 0.0f;
    bool m_Paid = false;
    bool m_Closed = false;
    Handle<Text> m_Countdown;
    Handle<Text> m_CloseLabel;
};

// A banner strip; hidden by deactivating its object.
class AdvertBanner final : public Behaviour {
public:
    static AdvertBanner& Create(const std::string& controlName, const std::string& caption, BannerPosition position);

    std::function<void()> onClick;

    void SetVisible(bool visible);
    bool IsVisible() const;
    void SetPosition(BannerPosition position);
    void Remove();

private:
    Handle<GameObject> m_Strip;
};

}  // namespace engine
