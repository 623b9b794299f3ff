/*
 * Builds the opening scene in code: the definition's callback creates the manager objects, then
 * the logo canvas, then adds sections to the runtime's run report. The canvas holds a company
 * panel that starts active and an account panel that starts inactive with its logo unfilled. One
 * Splasher on the canvas object receives handles to both, and a small behaviour beside it starts
 * the logo animation. The managers are separate objects without a parent, so they are not tied to
 * the canvas.
 */
#include "content/scenes/SplashScene.h"

#include "content/scenes/MenuScene.h"
#include "content/ui/ScreenLayout.h"
#include "engine/app/RunReport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progress/GlobalManager.h"
#include "progress/LowMemoryResolution.h"
#include "progress/PerformanceManager.h"
#include "progress/ProgressReport.h"
#include "progress/SleepManager.h"
#include "progress/Splasher.h"
#include "services/AdsInAppManager.h"
#include "services/AnalyticsManager.h"
#include "services/ServiceTexts.h"
#include "services/ServicesInitializer.h"
#include "services/ServicesReport.h"

namespace Kestrel::Content {
namespace {

constexpr const char* CompanyName = "KESTREL GAMES";
constexpr const char* AccountName = "KESTREL";

// Starts the logo sequence once the scene is up, as the scene's own opening
// step rather than anything in the splash screen's code.
class SplashOpening final : public engine::Behaviour {
public:
    // Filled in by BuildSplash after the component is added, so it is not yet usable in a
    // constructor. When Get gives null, Start does nothing.
    engine::Handle<Splasher> splasher;

protected:
    void Start() override {
        if (Splasher* splash = splasher.Get()) splash->PlayLogoAnim();
    }
};

// Anchors at {0, 0} and {1, 1} tie the child to opposite corners of the parent, so it covers the
// parent at whatever size the canvas takes.
engine::RectTransform& StretchedChild(const char* name, engine::Transform& parent) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.Stretch();
    return rect;
}

// The anchor is a fraction of the parent and the size is in canvas units: {0.5, 0.6} means centred
// across and at 60 percent of the height. The image is returned so that a caller can set its fill.
engine::Image& Picture(const char* name, engine::Transform& parent, std::shared_ptr<engine::Texture> texture,
                       engine::Vector2 anchor, engine::Vector2 size) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.Place(anchor, {0.0f, 0.0f}, size);
    return object.AddComponent<engine::Image>(engine::Sprite::FromTexture(std::move(texture)));
}

void Caption(const char* text, engine::Transform& parent, engine::Vector2 anchor, float size) {
    engine::GameObject& object = engine::GameObject::Create("Caption", &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    // The box stays 600 by 60 whatever the text size, so a longer name or larger size has to fit
    // inside it.
    rect.Place(anchor, {0.0f, 0.0f}, {600.0f, 60.0f});
    auto& caption = object.AddComponent<engine::Text>(text, size);
    caption.SetAlignment(engine::TextAnchor::MiddleCenter);
}

// A dark panel over the whole screen with a logo and a caption.
engine::GameObject& LogoPanel(const char* name, engine::Transform& canvas, engine::Color background) {
    engine::RectTransform& panel = StretchedChild(name, canvas);
    // The background sits on the panel object itself, and callers add the logo and caption as its
    // children. One SetActive on the returned object therefore switches the whole panel.
    panel.GetGameObject().AddComponent<engine::Image>().SetColor(background);
    return panel.GetGameObject();
}

// The advert manager and the analytics reporter start here with the other
// scene-spanning managers, and the online services with them.
void BuildServices() {
    auto& adverts = engine::GameObject::Create("AdsInAppManager").AddComponent<AdsInAppManager>();
    // These settings are written after AddComponent returns, so the manager's constructor cannot
    // depend on them.
    adverts.Settings()._gameId = ServiceTexts::FallbackGameId;
    adverts.Settings().LoadingAd = engine::Texture::Gradient("LoadingAd", 160, 90, {0.05f, 0.05f, 0.08f, 1.0f},
                                                             {0.3f, 0.12f, 0.02f, 1.0f});
    engine::GameObject::Create("AnalyticsManager").AddComponent<AnalyticsManager>();
    engine::GameObject::Create("ServicesInitializer").AddComponent<ServicesInitializer>();
}

// The services are created last, after the four progress managers.
void BuildManagers() {
    engine::GameObject::Create("GlobalManager").AddComponent<GlobalManager>();
    engine::GameObject::Create("PerformanceManager").AddComponent<PerformanceManager>();
    engine::GameObject::Create("SleepManager").AddComponent<SleepManager>();
    engine::GameObject::Create("LowMemoryResolution").AddComponent<LowMemoryResolution>();
    BuildServices();
}

void BuildSplash() {
    engine::GameObject& root = engine::GameObject::Create("SplashCanvas");
    auto& canvas = root.AddComponent<engine::Canvas>(engine::CanvasRenderMode::ScreenOverlay);
    canvas.SetReferenceResolution(ReferenceScreen);
    engine::Transform& canvasTransform = root.GetTransform();

    engine::GameObject& company = LogoPanel("CompanyLogoPanel", canvasTransform, {0.05f, 0.05f, 0.07f, 1.0f});
    Picture("CompanyLogo", company.GetTransform(),
            engine::Texture::Disc("CompanyLogoDisc", 128, {0.95f, 0.55f, 0.1f, 1.0f}, 0.2f), {0.5f, 0.6f},
            {200.0f, 200.0f});
    Caption(CompanyName, company.GetTransform(), {0.5f, 0.3f}, 40.0f);

    engine::GameObject& account = LogoPanel("AccountLogoPanel", canvasTransform, {0.08f, 0.02f, 0.02f, 1.0f});
    // Kept as a reference because the fill is changed below and the Splasher needs a handle to
    // this same image.
    engine::Image& accountLogo = Picture(
        "AccountLogo", account.GetTransform(),
        engine::Texture::Gradient("AccountLogoBar", 256, 32, {0.5f, 0.0f, 0.0f, 1.0f}, {0.95f, 0.2f, 0.1f, 1.0f}),
        {0.5f, 0.5f}, {512.0f, 64.0f});
    accountLogo.SetFillMethod(engine::FillMethod::Horizontal);
    // At zero the bar is present but shows nothing; it appears as the amount rises towards one.
    accountLogo.SetFillAmount(0.0f);
    Caption(AccountName, account.GetTransform(), {0.5f, 0.35f}, 32.0f);
    // Done once the children exist. The company panel is left active, so it is the one on show
    // first.
    account.SetActive(false);

    // Comes after the panels because it takes handles to them.
    auto& splasher = root.AddComponent<Splasher>();
    splasher.companyLogoPanel = engine::Handle<engine::GameObject>(&company);
    splasher.accountlogoPanel = engine::Handle<engine::GameObject>(&account);
    splasher.accountLogo = engine::Handle<engine::Image>(&accountLogo);
    splasher.Settings().menuSceneIndex = MenuSceneIndex;
    root.AddComponent<SplashOpening>().splasher = engine::Handle<Splasher>(&splasher);
}

}  // namespace

// Calling this builds nothing; it pairs the index and name with a callback. The callback asks for
// the current runtime when it runs, so the sections go to the report of the runtime that is
// current then.
engine::SceneDefinition SplashScene() {
    return {SplashSceneIndex, SplashSceneName, [] {
                BuildManagers();
                BuildSplash();
                ProgressReport::AddSections(engine::Runtime::Current().Module<engine::RunReport>());
                ServicesReport::AddSection(engine::Runtime::Current().Module<engine::RunReport>());
            }};
}

}  // namespace Kestrel::Content
