#include "content/player/PlayerControls.h"

#include <memory>

#include "core/input/PlayerInputButtons.h"
#include "core/input/PlayerInput_PC.h"
#include "engine/core/GameObject.h"
#include "engine/input/LookArea.h"
#include "engine/input/OnScreenButton.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Kestrel::Content {
namespace {

constexpr engine::Vector2 kReferenceResolution{1280.0f, 720.0f};
constexpr engine::Vector2 kBottomRight{1.0f, 0.0f};
constexpr engine::Vector2 kBottomLeft{0.0f, 0.0f};
constexpr engine::Color kButtonColor{1.0f, 1.0f, 1.0f, 0.25f};
constexpr float kButtonSize = 110.0f;
constexpr float kShootSize = 150.0f;
constexpr float kLabelSize = 18.0f;
// Axis units per screen pixel: with the look's 5 degrees per unit, a drag of
// 450 pixels (about a third of a 1280-pixel screen) turns the view 90 degrees.
constexpr float kLookSensitivity = 0.04f;

struct ButtonPlace {
    const char* name;
    engine::Vector2 anchor;
    // From the anchor to the button's centre, canvas units.
    engine::Vector2 offset;
    float size;
};

// Thumbs: shooting and aiming under the right one, moving the body (jump,
// crouch) beside it, the item buttons under the left one.
constexpr ButtonPlace kButtons[] = {
    {PlayerInputButtons::kShoot, kBottomRight, {-130.0f, 230.0f}, kShootSize},
    {PlayerInputButtons::kAim, kBottomRight, {-130.0f, 400.0f}, kButtonSize},
    {PlayerInputButtons::kJump, kBottomRight, {-300.0f, 100.0f}, kButtonSize},
    {PlayerInputButtons::kCrouch, kBottomRight, {-440.0f, 100.0f}, kButtonSize},
    {PlayerInputButtons::kReload, kBottomRight, {-300.0f, 240.0f}, kButtonSize},
    {PlayerInputButtons::kSwitch, kBottomRight, {-130.0f, 560.0f}, kButtonSize},
    {PlayerInputButtons::kInteract, kBottomLeft, {130.0f, 240.0f}, kButtonSize},
    {PlayerInputButtons::kArms, kBottomLeft, {130.0f, 380.0f}, kButtonSize},
    {PlayerInputButtons::kDrop, kBottomLeft, {270.0f, 100.0f}, kButtonSize},
};

void AddLookArea(engine::Transform& canvas) {
    engine::GameObject& area = engine::GameObject::Create(LookAreaName, &canvas);
    auto& rect = area.AddComponent<engine::RectTransform>();
    // Stretch() spans the whole parent; the anchors then keep the right half of it.
    rect.Stretch();
    rect.SetAnchors({0.5f, 0.0f}, {1.0f, 1.0f});
    // Invisible, but it still takes the fingers that land on it.
    area.AddComponent<engine::Image>().SetColor(engine::Color::Clear());
    auto& look = area.AddComponent<engine::LookArea>(LookAreaName);
    look.SetAxes(PlayerInput_PC::kLookAxisHorizontal, PlayerInput_PC::kLookAxisVertical);
    look.SetSensitivity(kLookSensitivity);
}

void AddButton(engine::Transform& canvas, const ButtonPlace& place) {
    engine::GameObject& button = engine::GameObject::Create(place.name, &canvas);
    button.AddComponent<engine::RectTransform>().Place(place.anchor, place.offset, {place.size, place.size});
    button.AddComponent<engine::Image>().SetColor(kButtonColor);
    button.AddComponent<engine::OnScreenButton>(place.name);

    engine::GameObject& label = engine::GameObject::Create("Label", &button.GetTransform());
    auto& rect = label.AddComponent<engine::RectTransform>();
    rect.Stretch();
    auto& text = label.AddComponent<engine::Text>(place.name, kLabelSize);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);
}

}  // namespace

engine::TemplateRef PlayerControlsTemplate() {
    return std::make_shared<engine::Template>(PlayerControlsName, [](engine::GameObject& root) {
        auto& canvas =
            root.AddComponent<engine::Canvas>(engine::CanvasRenderMode::ScreenOverlay, PlayerControlsSortOrder);
        canvas.SetReferenceResolution(kReferenceResolution);
        // First the look area, then the buttons over it: a finger on a button is the button's.
        AddLookArea(root.GetTransform());
        for (const ButtonPlace& place : kButtons) AddButton(root.GetTransform(), place);
    });
}

}  // namespace Kestrel::Content
