#include "content/scenes/MenuScene.h"

#include "engine/app/Application.h"
#include "engine/app/RunReport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progress/GlobalManager.h"
#include "progress/ProgressReport.h"

namespace Kestrel::Content {
namespace {

constexpr const char* NotYetText = "The main menu is not here yet.";
constexpr const char* QuitText = "QUIT";

engine::Text& Label(const char* name, const char* text, engine::Transform& parent, engine::Vector2 anchor,
                    engine::Vector2 size, float fontSize) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.Place(anchor, {0.0f, 0.0f}, size);
    auto& label = object.AddComponent<engine::Text>(text, fontSize);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    return label;
}

void BuildMenu() {
    engine::GameObject::Create("GlobalManager").AddComponent<GlobalManager>();

    engine::GameObject& root = engine::GameObject::Create("MenuCanvas");
    auto& canvas = root.AddComponent<engine::Canvas>(engine::CanvasRenderMode::ScreenOverlay);
    canvas.SetReferenceResolution({1280.0f, 720.0f});

    Label("NotYet", NotYetText, root.GetTransform(), {0.5f, 0.6f}, {900.0f, 80.0f}, 36.0f);

    engine::GameObject& quit = engine::GameObject::Create("QuitButton", &root.GetTransform());
    quit.AddComponent<engine::RectTransform>().Place({0.5f, 0.35f}, {0.0f, 0.0f}, {260.0f, 80.0f});
    quit.AddComponent<engine::Image>().SetColor({0.6f, 0.1f, 0.1f, 1.0f});
    quit.AddComponent<engine::Button>().Clicked().AddListener([] { engine::Application::Quit(); });
    Label("QuitLabel", QuitText, quit.GetTransform(), {0.5f, 0.5f}, {260.0f, 80.0f}, 32.0f).SetRaycastTarget(false);
}

}  // namespace

engine::SceneDefinition MenuScene() {
    return {MenuSceneIndex, MenuSceneName, [] {
                BuildMenu();
                ProgressReport::AddSections(engine::Runtime::Current().Module<engine::RunReport>());
            }};
}

}  // namespace Kestrel::Content
