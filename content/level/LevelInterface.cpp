/*
 * Builds the whole interface of a level under one root object that carries the UIHandler: a HUD
 * canvas low in the sort order and a canvas above it for claws, banners and result panels. The
 * handler is created first, because the builders bind its methods to their buttons and store
 * handles to their panels and texts in it. Panels, banners, claws and bonus buttons start inactive
 * and wait to be switched on. The few parts that a level's own code drives are returned as plain
 * pointers in LevelInterface.
 */
#include "content/level/LevelInterface.h"

#include <string>

#include "content/ui/ScreenLayout.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClipSynth.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/input/OnScreenButton.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/ClawEffectHandler.h"
#include "menu/PlayerRankBehaviour.h"
#include "ui/level/UIHandler.h"

namespace Kestrel::Content {
namespace {

using engine::Vector2;
using UserInterface::UIHandler;

// Under the player's controls (10), which stay pressable over the HUD; the
// result and pause panels go over everything, so they take the finger.
constexpr int kHudSortOrder = 4;
constexpr int kPanelSortOrder = 20;
constexpr engine::Color kPanelColor{0.05f, 0.06f, 0.08f, 0.85f};
constexpr engine::Color kButtonColor{0.25f, 0.45f, 0.7f, 0.95f};
constexpr engine::Color kBonusColor{0.8f, 0.6f, 0.1f, 0.95f};
constexpr engine::Color kGold{1.0f, 0.85f, 0.3f, 1.0f};

// The canvas scales from ReferenceScreen, so the positions and sizes below are in units of that
// layout and not in pixels of the device.
engine::GameObject& AddCanvas(const char* name, engine::Transform* parent, int sortOrder) {
    engine::GameObject& root = engine::GameObject::Create(name, parent);
    auto& canvas = root.AddComponent<engine::Canvas>(engine::CanvasRenderMode::ScreenOverlay, sortOrder);
    canvas.SetReferenceResolution(ReferenceScreen);
    return root;
}

// The anchor is a fraction of the parent, with (0.5, 0.5) its middle and (1, 1) its top right
// corner, and the offset is counted from there. The pause button at (1, 1) with (-70, -50) thus
// lies left of and below that corner on any screen shape.
engine::GameObject& AddRect(const char* name, engine::Transform& parent, Vector2 anchor, Vector2 at, Vector2 size) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    object.AddComponent<engine::RectTransform>().Place(anchor, at, size);
    return object;
}

engine::Text& AddLabel(engine::Transform& parent, const std::string& text, float size,
                       engine::Color color = engine::Color::White()) {
    engine::GameObject& label = engine::GameObject::Create("Label", &parent);
    label.AddComponent<engine::RectTransform>().Stretch();
    auto& t = label.AddComponent<engine::Text>(text, size);
    t.SetAlignment(engine::TextAnchor::MiddleCenter);
    t.SetColor(color);
    // A label covers its whole parent, so if it took touches it would catch the finger meant for
    // the button's image beneath it.
    t.SetRaycastTarget(false);
    return t;
}

engine::Text& AddTextAt(engine::Transform& parent, const char* name, Vector2 at, Vector2 size, const std::string& text,
                        float fontSize, engine::Color color = engine::Color::White()) {
    engine::GameObject& box = AddRect(name, parent, {0.5f, 0.5f}, at, size);
    return AddLabel(box.GetTransform(), text, fontSize, color);
}

// A full-screen panel, inactive until the handler shows it.
engine::GameObject& AddPanel(const char* name, engine::Transform& parent, const std::string& title,
                             engine::Color titleColor) {
    engine::GameObject& panel = engine::GameObject::Create(name, &parent);
    panel.AddComponent<engine::RectTransform>().Stretch();
    // The image keeps its raycast target, unlike a banner's: while the panel is up, it stops
    // touches from reaching the HUD and the controls below.
    panel.AddComponent<engine::Image>().SetColor(kPanelColor);
    AddTextAt(panel.GetTransform(), "Title", {0.0f, 220.0f}, {900.0f, 90.0f}, title, 64.0f, titleColor);
    // Builders go on adding children to the panel after this. They become visible together with
    // it, unless they are switched off themselves.
    panel.SetActive(false);
    return panel;
}

template <typename Operation>
engine::GameObject& AddButton(engine::Transform& parent, const char* control, const std::string& label, Vector2 at,
                              UIHandler& handler, Operation operation, engine::Color color = kButtonColor) {
    // The control name serves both as the object's name and as the on-screen button's. Restart and
    // menu buttons use the same name on each panel, so a search by name can find several; go
    // through the right panel first.
    engine::GameObject& button = AddRect(control, parent, {0.5f, 0.5f}, at, {240.0f, 70.0f});
    button.AddComponent<engine::Image>().SetColor(color);
    button.AddComponent<engine::OnScreenButton>(control).Clicked().AddListener(handler, operation);
    AddLabel(button.GetTransform(), label, 28.0f);
    return button;
}

engine::Text& AddCoinLine(engine::Transform& panel, float y) {
    AddTextAt(panel, "CoinsCaption", {-110.0f, y}, {260.0f, 50.0f}, "COINS", 32.0f, kGold);
    // Only the number is returned, since the caption never changes. The caller has to store it
    // with the handler, or the line stays at 0.
    return AddTextAt(panel, "Coins", {110.0f, y}, {220.0f, 50.0f}, "0", 36.0f, kGold);
}

void BuildCompletePanel(engine::Transform& canvas, UIHandler& handler) {
    engine::GameObject& panel = AddPanel(LevelCompletePanelName, canvas, "LEVEL COMPLETE", {0.4f, 1.0f, 0.4f, 1.0f});
    engine::Transform& p = panel.GetTransform();
    AddTextAt(p, "RewardCaption", {-110.0f, 100.0f}, {260.0f, 50.0f}, "REWARD", 32.0f);
    handler.LvlRewardTxt = engine::Handle<engine::Text>(
        &AddTextAt(p, "Reward", {110.0f, 100.0f}, {220.0f, 50.0f}, "0", 40.0f, kGold));
    handler.TotalCoinsTxt.emplace_back(&AddCoinLine(p, 40.0f));
    AddButton(p, NextControlName, "NEXT", {0.0f, -60.0f}, handler, &UIHandler::Next);
    AddButton(p, RestartControlName, "RESTART", {-260.0f, -160.0f}, handler, &UIHandler::Restart);
    AddButton(p, MenuControlName, "MENU", {260.0f, -160.0f}, handler, &UIHandler::MainMenu);
    // The amount is only label text. The click calls Reward2xCoins and passes no number, so a
    // change to the reward has to be made in both places.
    engine::GameObject& bonus = AddButton(p, DoubleCoinsControlName, "+500 COINS (AD)", {0.0f, -160.0f}, handler,
                                          &UIHandler::Reward2xCoins, kBonusColor);
    // Switched off on its own, so showing the panel does not bring the button with it. It appears
    // only once it is activated through doublecoinsbtn.
    bonus.SetActive(false);
    handler.level_complete_panel = engine::Handle<engine::GameObject>(&panel);
    handler.doublecoinsbtn = engine::Handle<engine::GameObject>(&bonus);
}

void BuildFailedPanel(engine::Transform& canvas, UIHandler& handler) {
    engine::GameObject& panel = AddPanel(LevelFailedPanelName, canvas, "LEVEL FAILED", {1.0f, 0.3f, 0.25f, 1.0f});
    engine::Transform& p = panel.GetTransform();
    AddTextAt(p, "Hint", {0.0f, 120.0f}, {900.0f, 50.0f}, "THE ZOMBIES GOT YOU", 30.0f);
    handler.TotalCoinsTxt.emplace_back(&AddCoinLine(p, 40.0f));
    AddButton(p, RestartControlName, "RESTART", {-140.0f, -60.0f}, handler, &UIHandler::Restart);
    AddButton(p, MenuControlName, "MENU", {140.0f, -60.0f}, handler, &UIHandler::MainMenu);
    // This button's click calls RewardSkipLevel, yet its handle goes into doublecoinsbtnFailed:
    // the failed panel's counterpart of the bonus button above, hidden in the same way.
    engine::GameObject& bonus = AddButton(p, SkipLevelControlName, "+250 COINS (AD)", {0.0f, -160.0f}, handler,
                                          &UIHandler::RewardSkipLevel, kBonusColor);
    bonus.SetActive(false);
    handler.level_fail_panel = engine::Handle<engine::GameObject>(&panel);
    handler.doublecoinsbtnFailed = engine::Handle<engine::GameObject>(&bonus);
}

void BuildPausePanel(engine::Transform& canvas, UIHandler& handler) {
    engine::GameObject& panel = AddPanel(PausePanelName, canvas, "PAUSED", engine::Color::White());
    engine::Transform& p = panel.GetTransform();
    handler.TotalCoinsTxt.emplace_back(&AddCoinLine(p, 120.0f));
    AddButton(p, ResumeControlName, "RESUME", {0.0f, 20.0f}, handler, &UIHandler::Resume);
    AddButton(p, RestartControlName, "RESTART", {-140.0f, -80.0f}, handler, &UIHandler::Restart);
    AddButton(p, MenuControlName, "MENU", {140.0f, -80.0f}, handler, &UIHandler::MainMenu);
    handler.level_pause_panel = engine::Handle<engine::GameObject>(&panel);
}

// Banners and hints that show over the game without taking fingers.
engine::GameObject& AddBanner(const char* name, engine::Transform& parent, Vector2 at, Vector2 size,
                              const std::string& text, float fontSize, engine::Color color) {
    engine::GameObject& banner = AddRect(name, parent, {0.5f, 0.5f}, at, size);
    auto& back = banner.AddComponent<engine::Image>();
    back.SetColor({0.0f, 0.0f, 0.0f, 0.55f});
    // The label turns its own raycast target off, so with this one off too the whole banner lets
    // touches through, even on the upper canvas.
    back.SetRaycastTarget(false);
    AddLabel(banner.GetTransform(), text, fontSize, color);
    banner.SetActive(false);
    return banner;
}

void BuildClaws(engine::Transform& canvas, UIHandler& handler) {
    // Three slanted scratches side by side, each a thin stripe that fills downwards.
    const Vector2 spots[] = {{-90.0f, 30.0f}, {0.0f, 0.0f}, {90.0f, -30.0f}};
    for (const Vector2 at : spots) {
        engine::GameObject& claw = AddRect("Claw", canvas, {0.5f, 0.5f}, at, {26.0f, 420.0f});
        // Used without a null check because AddRect has just added the component.
        claw.GetComponent<engine::RectTransform>()->SetRotation(-25.0f);
        auto& image = claw.AddComponent<engine::Image>();
        image.SetColor({0.7f, 0.0f, 0.0f, 0.85f});
        image.SetFillMethod(engine::FillMethod::Vertical);
        image.SetRaycastTarget(false);
        claw.AddComponent<ClawEffectHandler>().ClawImage = engine::Handle<engine::Image>(&image);
        claw.SetActive(false);
        // The list runs from the left scratch to the right one, and all three are hidden until one
        // is activated.
        handler.enemyClawEffects.emplace_back(&claw);
    }
}

constexpr const char* kHideEvent = "Hide";

// Switches its hint off when the hint's clip says so.
class HintHider final : public engine::Behaviour, public engine::AnimationEventReceiver {
public:
    // Has to sit on the same object as the hint's animator, since it switches off its own object.
    // Events with another name are turned down with false and change nothing.
    bool OnAnimationEvent(const engine::AnimationEvent& event) override {
        if (event.function != kHideEvent) return false;
        GetGameObject().SetActive(false);
        return true;
    }
};

// Hints show for a few seconds, shrink away and switch off; the animator
// plays the clip from the start each time it is enabled.
engine::AnimatorControllerRef HintAnimation(float shown) {
    // The clip lasts the shown time plus 0.4 s for the shrinking: 6.4 s for the tutorial and 3.4 s
    // for the briefing. X and Y share the same keys, so the hint keeps its shape while it shrinks
    // to nothing.
    auto clip = std::make_shared<engine::AnimationClip>("Hint", shown + 0.4f, false);
    for (const auto channel : {engine::TransformChannel::ScaleX, engine::TransformChannel::ScaleY}) {
        clip->SetCurve("", channel, engine::AnimationCurve({{0.0f, 1.0f}, {shown, 1.0f}, {shown + 0.4f, 0.0f}}));
    }
    // The name is the same constant that HintHider compares with; an event under another name
    // would leave the hint active at zero size.
    clip->AddEvent(1.0f, kHideEvent);
    auto controller = std::make_shared<engine::AnimatorController>("Hint");
    controller->AddState("Show", clip);
    return controller;
}

std::vector<engine::AudioClipRef> WinSounds() {
    namespace Synth = engine::AudioClipSynth;
    return {Synth::Tone("Win Fanfare 1", 523.0f, 0.9f, 0.5f, Synth::Waveform::Square, 1046.0f),
            Synth::Tone("Win Fanfare 2", 392.0f, 1.0f, 0.5f, Synth::Waveform::Saw, 784.0f)};
}

}  // namespace

// Call it once per level, as each call creates a complete new interface. The pointers returned own
// nothing: the objects live under the root and the pointers are dead once it is destroyed.
LevelInterface BuildLevelInterface() {
    LevelInterface built;
    engine::GameObject& root = engine::GameObject::Create(LevelInterfaceName);
    auto& audio = root.AddComponent<engine::AudioSource>();
    audio.SetPlayOnAwake(false);
    UIHandler& handler = root.AddComponent<UIHandler>();
    handler.winClip = WinSounds();
    // The badge is looked up each time the event fires, not now, so it may be created later or be
    // absent; without one the call does nothing.
    handler.RefreshRankBadge.AddListener([] {
        if (PlayerRankBehaviour* badge = PlayerRankBehaviour::Instance()) badge->Refresh();
    });
    built.handler = &handler;

    engine::GameObject& hud = AddCanvas(InGameName, &root.GetTransform(), kHudSortOrder);
    engine::Transform& h = hud.GetTransform();
    engine::GameObject& counter = AddRect("ZombieCounter", h, {0.5f, 1.0f}, {0.0f, -40.0f}, {320.0f, 56.0f});
    auto& counterBack = counter.AddComponent<engine::Image>();
    counterBack.SetColor({0.0f, 0.0f, 0.0f, 0.45f});
    counterBack.SetRaycastTarget(false);
    // The text itself is returned rather than the box around it, so the level can rewrite the
    // count directly.
    built.zombieCounter = &AddLabel(counter.GetTransform(), "Kills: 0", 30.0f);
    engine::GameObject& pause = AddRect(PauseControlName, h, {1.0f, 1.0f}, {-70.0f, -50.0f}, {90.0f, 70.0f});
    pause.AddComponent<engine::Image>().SetColor({0.2f, 0.2f, 0.2f, 0.7f});
    pause.AddComponent<engine::OnScreenButton>(PauseControlName)
        .Clicked()
        .AddListener(handler, &UIHandler::callLevelPause);
    AddLabel(pause.GetTransform(), "II", 34.0f);
    handler.inGame = engine::Handle<engine::GameObject>(&hud);
    built.inGame = &hud;

    engine::GameObject& day = AddRect("DayCounter", h, {0.5f, 0.5f}, {0.0f, 150.0f}, {420.0f, 90.0f});
    // The group allows the whole banner to be faded through one alpha value instead of one for
    // each part.
    day.AddComponent<engine::CanvasGroup>();
    AddLabel(day.GetTransform(), "DAY 1", 60.0f, kGold);
    day.SetActive(false);
    built.dayBanner = &day;

    engine::GameObject& tutorial = AddBanner("Tutorial", h, {0.0f, 230.0f}, {760.0f, 60.0f},
                                             "TURN TOWARD THE ZOMBIES AND HOLD SHOOT", 26.0f, engine::Color::White());
    // This animator stays enabled, so the countdown to hiding starts as soon as the panel is
    // activated. Each hint builds its own controller because its time on screen differs.
    tutorial.AddComponent<engine::Animator>(HintAnimation(6.0f));
    tutorial.AddComponent<HintHider>();
    handler.tutorialPanel = engine::Handle<engine::GameObject>(&tutorial);
    // Activating the briefing only shows it, at full size and for as long as its animator stays
    // off; its 3 s begin when the animator is enabled. It is handed to the caller, while the
    // tutorial goes to the handler.
    engine::GameObject& brief = AddBanner("LevelBrief", h, {0.0f, -250.0f}, {560.0f, 50.0f},
                                          "SURVIVE EVERY WAVE", 26.0f, engine::Color::White());
    // The start sequence switches the briefing's animator on.
    brief.AddComponent<engine::Animator>(HintAnimation(3.0f)).SetEnabled(false);
    brief.AddComponent<HintHider>();
    built.levelBrief = &brief;

    engine::GameObject& panels = AddCanvas("Panels", &root.GetTransform(), kPanelSortOrder);
    engine::Transform& p = panels.GetTransform();
    BuildClaws(p, handler);
    handler.victoryPanel = engine::Handle<engine::GameObject>(
        &AddBanner("Victory", p, {0.0f, 0.0f}, {800.0f, 140.0f}, "VICTORY!", 90.0f, kGold));
    // The order of these three calls is the order of the texts in TotalCoinsTxt: complete, failed,
    // pause.
    BuildCompletePanel(p, handler);
    BuildFailedPanel(p, handler);
    BuildPausePanel(p, handler);
    // A banner and not a panel, so the buttons of the result panel can still be pressed while it
    // shows.
    handler.chapterUnlockedPanel = engine::Handle<engine::GameObject>(
        &AddBanner("ChapterUnlocked", p, {0.0f, 300.0f}, {700.0f, 70.0f}, "NEW CHAPTER UNLOCKED", 40.0f, kGold));
    return built;
}

}  // namespace Kestrel::Content
