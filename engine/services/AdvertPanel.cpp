/*
 * Builds the full-screen advert panel and the banner strip out of canvas objects, and runs the
 * panel's countdown. Both Create methods make a root that is kept across scene loads, add the
 * component to it and connect on-screen controls to the component's callbacks, which the caller
 * sets on the returned object. The panel's Update leads to a reward, to Close or to a new
 * countdown text. Close is the single way out: the button, the end of the countdown and Dismiss
 * all pass through it.
 */
#include "engine/services/AdvertPanel.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Runtime.h"
#include "engine/input/OnScreenButton.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Sizes and offsets below are in units of this reference resolution, not in screen pixels.
constexpr Vector2 Reference{1280.0f, 720.0f};
constexpr float BannerHeight = 72.0f;

Canvas& OverlayCanvas(GameObject& root, int sortOrder) {
    auto& canvas = root.AddComponent<Canvas>(CanvasRenderMode::ScreenOverlay, sortOrder);
    canvas.SetReferenceResolution(Reference);
    root.GetRuntime().Scenes().DontDestroyOnLoad(root);
    return canvas;
}

RectTransform& Child(const char* name, Transform& parent, Vector2 anchor, Vector2 size) {
    GameObject& object = GameObject::Create(name, &parent);
    auto& rect = object.AddComponent<RectTransform>();
    rect.Place(anchor, {0.0f, 0.0f}, size);
    return rect;
}

Text& Label(const char* name, Transform& parent, std::string text, Vector2 anchor, Vector2 size, float fontSize,
            Color color = Color::White()) {
    RectTransform& rect = Child(name, parent, anchor, size);
    auto& label = rect.GetGameObject().AddComponent<Text>(std::move(text), fontSize);
    label.SetAlignment(TextAnchor::MiddleCenter);
    label.SetColor(color);
    // A label must not take the pointer, or it would block the control it lies on, such as the
    // close button under its "X".
    label.SetRaycastTarget(false);
    return label;
}

OnScreenButton& Control(GameObject& object, const char* name, std::function<void()> clicked) {
    auto& button = object.AddComponent<OnScreenButton>(name);
    button.Clicked().AddListener(std::move(clicked));
    return button;
}

// Puts the strip against the top or bottom edge. The centred positions give it a fixed width of
// 728; the others anchor it to both sides.
void Place(RectTransform& strip, BannerPosition position) {
    const bool top = position == BannerPosition::Top || position == BannerPosition::TopCenter;
    const bool centred = position == BannerPosition::TopCenter || position == BannerPosition::BottomCenter;
    const float y = top ? 1.0f : 0.0f;
    if (centred) {
        strip.SetAnchors({0.5f, y}, {0.5f, y});
        strip.SetSizeDelta({728.0f, BannerHeight});
    } else {
        strip.SetAnchors({0.0f, y}, {1.0f, y});
        // With the anchors at 0 and 1 the width is relative to the canvas, so 0 means exactly as
        // wide as the canvas.
        strip.SetSizeDelta({0.0f, BannerHeight});
    }
    // The pivot sits on the same edge as the anchor, which keeps the whole strip on screen: at the
    // top, y = 1 for both makes it hang 72 units down from the edge.
    strip.SetPivot({0.5f, y});
    strip.SetAnchoredPosition({0.0f, 0.0f});
}

}  // namespace

AdvertPanel& AdvertPanel::Create(const AdvertPanelSpec& spec) {
    GameObject& root = GameObject::Create("AdvertPanel");
    OverlayCanvas(root, AdvertLayers::FullScreen);
    Transform& canvas = root.GetTransform();

    // The backdrop takes every pointer, so nothing of the game underneath is pressed.
    RectTransform& backdrop = Child("AdvertBackdrop", canvas, {0.5f, 0.5f}, {0.0f, 0.0f});
    backdrop.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    backdrop.Stretch();
    backdrop.GetGameObject().AddComponent<Image>().SetColor({0.02f, 0.03f, 0.06f, 0.96f});

    auto& panel = root.AddComponent<AdvertPanel>();
    panel.m_Spec = spec;
    panel.m_Remaining = spec.countdown;
    // The controls' listeners hold this handle and look the panel up on each press, so a press
    // after the panel has gone does nothing.
    Handle<AdvertPanel> self(&panel);

    // The advertised "product": a picture that opens the advertiser's page.
    RectTransform& body = Child("AdvertArt", canvas, {0.5f, 0.52f}, {640.0f, 320.0f});
    body.GetGameObject().AddComponent<Image>(Sprite::FromTexture(Texture::Gradient(
        "AdvertArt", 128, 64, {0.9f, 0.45f, 0.05f, 1.0f}, {0.55f, 0.05f, 0.35f, 1.0f})));
    Control(body.GetGameObject(), AdvertControls::Body, [self] {
        if (AdvertPanel* p = self.Get()) p->Click();
    });
    Label("AdvertCaption", body.GetTransform(), spec.caption, {0.5f, 0.5f}, {620.0f, 80.0f}, 34.0f);

    Label("AdvertTitle", canvas, spec.title, {0.5f, 0.88f}, {900.0f, 70.0f}, 44.0f);
    panel.m_Countdown = Handle<Text>(
        &Label("AdvertCountdown", canvas, "", {0.5f, 0.18f}, {900.0f, 50.0f}, 28.0f, {0.85f, 0.85f, 0.85f, 1.0f}));

    RectTransform& close = Child("AdvertCloseButton", canvas, {1.0f, 1.0f}, {96.0f, 96.0f});
    // Anchor and pivot are both the top right corner, so the offset leaves a gap of 24 units to
    // the top and right edges.
    close.SetPivot({1.0f, 1.0f});
    close.SetAnchoredPosition({-24.0f, -24.0f});
    close.GetGameObject().AddComponent<Image>().SetColor({0.75f, 0.1f, 0.1f, 1.0f});
    Control(close.GetGameObject(), AdvertControls::Close, [self] {
        if (AdvertPanel* p = self.Get()) p->Close();
    });
    panel.m_CloseLabel = Handle<Text>(&Label("AdvertCloseLabel", close.GetTransform(), "X", {0.5f, 0.5f},
                                             {96.0f, 96.0f}, 44.0f));
    // Shows the full countdown before the first Update. It has to come after m_Countdown is set,
    // as Refresh returns early without it.
    panel.Refresh();
    return panel;
}

void AdvertPanel::Update() {
    // Once the countdown has reached 0 this returns at once, so the branch that pays or closes is
    // entered a single time.
    if (m_Closed || m_Remaining <= 0.0f) return;
    m_Remaining -= Time::UnscaledDeltaTime();
    if (m_Remaining <= 0.0f) {
        // Clamped so that Remaining never reports a negative time.
        m_Remaining = 0.0f;
        if (m_Spec.rewarded && !m_Paid) {
            // Marked as paid before the callback runs, so the state is already right for whatever
            // the callback does.
            m_Paid = true;
            if (onReward) onReward();
        } else if (!m_Spec.rewarded && m_Spec.closesWhenOver) {
            // Close destroys the object, so the text is not refreshed afterwards. A panel with
            // closesWhenOver off stays up and shows that the advert is over.
            Close();
            return;
        }
    }
    Refresh();
}

void AdvertPanel::Refresh() {
    Text* countdown = m_Countdown.Get();
    if (!countdown) return;
    // Rounded up, so 4.2 s left reads 5 and 0.3 s reads 1; 0 is never shown while time remains.
    const int seconds = static_cast<int>(std::ceil(m_Remaining));
    if (m_Remaining > 0.0f) {
        countdown->SetText(m_Spec.rewarded ? fmt::format("Reward in {} s", seconds)
                                           : fmt::format("Advert ends in {} s", seconds));
    } else {
        countdown->SetText(m_Spec.rewarded ? "Reward earned" : "Advert over - close to go back");
    }
}

void AdvertPanel::Close() {
    if (m_Closed) return;
    // Set before anything else, so a Close called again from onClosed returns at once and the
    // event runs once.
    m_Closed = true;
    // Closing with 2.3 s left reports false; closing after the countdown has ended reports true.
    const bool completed = IsCompleted();
    // Taken out of the panel first, so the callback runs from a local after the panel has been
    // given up for destruction.
    auto closed = std::move(onClosed);
    onReward = nullptr;
    onClick = nullptr;
    Destroy(GetGameObject());
    if (closed) closed(completed);
}

void AdvertPanel::Dismiss() {
    // Close finds no callback to take, so it tears the panel down silently.
    onClosed = nullptr;
    Close();
}

void AdvertPanel::Click() {
    if (!m_Closed && onClick) onClick();
}

AdvertBanner& AdvertBanner::Create(const std::string& controlName, const std::string& caption,
                                   BannerPosition position) {
    GameObject& root = GameObject::Create("AdvertBannerCanvas");
    OverlayCanvas(root, AdvertLayers::Banner);
    auto& banner = root.AddComponent<AdvertBanner>();
    Handle<AdvertBanner> self(&banner);

    GameObject& strip = GameObject::Create(controlName, &root.GetTransform());
    auto& rect = strip.AddComponent<RectTransform>();
    strip.AddComponent<Image>().SetColor({0.1f, 0.1f, 0.14f, 0.95f});
    auto& button = strip.AddComponent<OnScreenButton>(controlName);
    button.Clicked().AddListener([self] {
        // onClick is looked up at the time of the press, so it may be set or changed after Create.
        if (AdvertBanner* b = self.Get(); b && b->onClick) b->onClick();
    });
    Label("AdvertBannerText", strip.GetTransform(), caption, {0.5f, 0.5f}, {700.0f, BannerHeight}, 26.0f,
          {1.0f, 0.8f, 0.3f, 1.0f});
    // The strip is a child of the canvas root and carries everything visible. Hiding it leaves the
    // root, and this component on it, active.
    banner.m_Strip = Handle<GameObject>(&strip);
    Place(rect, position);
    return banner;
}

void AdvertBanner::SetVisible(bool visible) {
    if (GameObject* strip = m_Strip.Get()) strip->SetActive(visible);
}

bool AdvertBanner::IsVisible() const {
    // Reads the strip's own active flag; a strip that no longer exists counts as hidden.
    const GameObject* strip = m_Strip.Get();
    return strip && strip->ActiveSelf();
}

void AdvertBanner::SetPosition(BannerPosition position) {
    if (GameObject* strip = m_Strip.Get()) {
        if (auto* rect = strip->GetComponent<RectTransform>()) Place(*rect, position);
    }
}

// Destroys the canvas root rather than just the strip, so nothing of the banner stays behind
// across scene loads.
void AdvertBanner::Remove() { Destroy(GetGameObject()); }

}  // namespace engine
