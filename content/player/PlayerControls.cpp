#include "content/player/PlayerControls.h"

#include <memory>
#include <string_view>

#include "content/ui/ControlLink.h"
#include "content/ui/HudCanvas.h"
#include "content/ui/HudSprites.h"
#include "content/ui/ScreenLayout.h"
#include "core/input/PlayerInputButtons.h"
#include "core/input/PlayerInput_PC.h"
#include "engine/core/GameObject.h"
#include "engine/input/LookArea.h"
#include "engine/input/OnScreenButton.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "items/heals/HealInput.h"

namespace Kestrel::Content {
namespace {

using Anchors::kBottomLeft;
using Anchors::kBottomRight;
constexpr engine::Color kFaceColor{1.0f, 1.0f, 1.0f, 0.28f};
constexpr engine::Color kShootColor{1.0f, 0.45f, 0.3f, 0.45f};
// Of the control's size.
constexpr float kIconShare = 0.55f;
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

// A shooter's thumbs: the large fire button under the right thumb with aim,
// reload, jump and crouch in an arc around it; interact, switch and the item
// buttons under the left thumb. The top corners and the middle of the screen
// stay free for the interface, and so does the middle of the look area,
// where a thumb comes down to look around.
constexpr ButtonPlace kButtons[] = {
    {PlayerInputButtons::kShoot, kBottomRight, {-170.0f, 190.0f}, 170.0f},
    {PlayerInputButtons::kAim, kBottomRight, {-170.0f, 380.0f}, 96.0f},
    {PlayerInputButtons::kReload, kBottomRight, {-310.0f, 295.0f}, 88.0f},
    {PlayerInputButtons::kJump, kBottomRight, {-360.0f, 165.0f}, 92.0f},
    {PlayerInputButtons::kCrouch, kBottomRight, {-290.0f, 55.0f}, 80.0f},
    {PlayerInputButtons::kInteract, kBottomLeft, {120.0f, 200.0f}, 116.0f},
    {PlayerInputButtons::kSwitch, kBottomLeft, {120.0f, 350.0f}, 92.0f},
    {PlayerInputButtons::kArms, kBottomLeft, {265.0f, 95.0f}, 80.0f},
    {PlayerInputButtons::kDrop, kBottomLeft, {110.0f, 62.0f}, 70.0f},
    {ItemWheelControlName, kBottomLeft, {270.0f, 245.0f}, 88.0f},
    {InventoryControlName, kBottomLeft, {255.0f, 385.0f}, 72.0f},
    {HealInput::HealControlName, kBottomLeft, {395.0f, 120.0f}, 80.0f},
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
    auto& face = button.AddComponent<engine::Image>(HudSprites::ButtonFace());
    face.SetColor(std::string_view(place.name) == PlayerInputButtons::kShoot ? kShootColor : kFaceColor);
    button.AddComponent<engine::OnScreenButton>(place.name);

    engine::GameObject& icon = engine::GameObject::Create("Icon", &button.GetTransform());
    const float iconSize = place.size * kIconShare;
    icon.AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, {0.0f, 0.0f}, {iconSize, iconSize});
    auto& image = icon.AddComponent<engine::Image>(HudSprites::ControlIcon(place.name));
    image.SetRaycastTarget(false);
    AddPressedLook(button, face);
}

}  // namespace

engine::TemplateRef PlayerControlsTemplate() {
    return std::make_shared<engine::Template>(PlayerControlsName, [](engine::GameObject& root) {
        auto& canvas =
            root.AddComponent<engine::Canvas>(engine::CanvasRenderMode::ScreenOverlay, PlayerControlsSortOrder);
        // Height-matched like the interface, so the two line up on any phone.
        canvas.SetReferenceResolution(ReferenceScreen, 1.0f);
        // First the look area, then the buttons over it: a finger on a button is the button's.
        AddLookArea(root.GetTransform());
        for (const ButtonPlace& place : kButtons) AddButton(root.GetTransform(), place);
    });
}

}  // namespace Kestrel::Content
