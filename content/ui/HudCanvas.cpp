/*
 * Builds the whole HUD in code as one screen-overlay canvas with a UIManager on its root. BuildHud
 * calls one builder per area, some only when the options ask for them. The builders create rects,
 * put pointers to the widgets in a settings struct and hand that to the component that drives
 * them. Widgets worth reporting are also noted in a shared Built, which is passed to the HudReport
 * at the very end. Children are added to the root in call order, with the fade image last.
 */
#include "content/ui/HudCanvas.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/equipment/GunCatalog.h"
#include "content/equipment/LauncherModels.h"
#include "content/ui/ControlLink.h"
#include "content/ui/HudSprites.h"
#include "content/ui/PanelAnimation.h"
#include "content/ui/ScreenLayout.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/OnScreenButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "items/inventory/InventoryContainerNames.h"
#include "ui/HudReport.h"
#include "ui/Panel.h"
#include "ui/PauseMenu.h"
#include "ui/UIManager.h"
#include "ui/crosshair/CrosshairManager.h"
#include "ui/crosshair/DynamicCrosshair.h"
#include "ui/demo/DemoInstructions.h"
#include "ui/interaction/InteractionInterface.h"
#include "ui/slots/ItemContainerInterface.h"
#include "ui/slots/SlotGroup.h"
#include "ui/tutorial/TutorialManager.h"
#include "ui/vitals/DamageGUI.h"
#include "ui/vitals/HealsDisplayer.h"
#include "ui/vitals/PlayerVitalsGUI.h"
#include "ui/vitals/ScreenFader.h"
#include "ui/weapon/WeaponPropertiesDisplayer.h"
#include "ui/wheel/ItemWheel.h"
#include "ui/wheel/UI_WheelSlot.h"

namespace Kestrel::Content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
namespace UI = UserInterface;
namespace Sprites = HudSprites;

using namespace Anchors;
// The alpha of 0.82 lets some of the game show through. The inventory, pause, map and instruction
// panels share this colour.
constexpr Color kPanelColor{0.06f, 0.07f, 0.09f, 0.82f};
constexpr Color kBarBack{0.0f, 0.0f, 0.0f, 0.55f};
constexpr Color kHealthColor{0.86f, 0.16f, 0.14f, 1.0f};
constexpr Color kStaminaColor{0.95f, 0.78f, 0.2f, 1.0f};
// Marks what is selected or calls for action, such as the highlighted wheel slot, the inventory's
// selection frame and the reload hint.
constexpr Color kAccent{1.0f, 0.72f, 0.22f, 1.0f};
constexpr Color kSoftWhite{1.0f, 1.0f, 1.0f, 0.9f};

// The position is the offset of the rect's centre from the anchor, with y pointing up. Vitals, at
// {190, -72} from the top left and sized 340 by 120, spans 20 to 360 units from the left edge and
// 12 to 132 below the top.
GameObject& Rect(const char* name, GameObject& parent, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject& object = GameObject::Create(name, &parent.GetTransform());
    object.AddComponent<engine::RectTransform>().Place(anchor, position, size);
    return object;
}

// Takes the parent's size, so it serves for backgrounds, centred texts and full-screen images
// without numbers of its own.
GameObject& Fill(const char* name, GameObject& parent) {
    GameObject& object = GameObject::Create(name, &parent.GetTransform());
    object.AddComponent<engine::RectTransform>().Stretch();
    return object;
}

// Drawn, but transparent to fingers: the HUD must never take a press meant for the view or a control.
engine::Image& Picture(GameObject& object, Sprites::SpriteRef sprite, Color color = Color::White()) {
    // Several callers pass a null sprite for an icon that depends on the item held; the component
    // given the image supplies the sprite later.
    auto& image = object.AddComponent<engine::Image>(std::move(sprite));
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

engine::Text& Label(GameObject& object, std::string text, float size, engine::TextAnchor align = engine::TextAnchor::MiddleCenter,
                    Color color = Color::White()) {
    auto& label = object.AddComponent<engine::Text>(std::move(text), size);
    label.SetAlignment(align);
    label.SetColor(color);
    // Text lets presses through too, so a label on a button does not block the button beneath it.
    label.SetRaycastTarget(false);
    return label;
}

// Animated by scale, with its group fading along.
engine::Animator& Animated(GameObject& object, engine::AnimatorControllerRef controller, bool unscaled = false) {
    // AddPanel puts a group on the object before calling this, and that group keeps its raycast
    // setting. Only a group created here is made transparent to fingers.
    auto* group = object.GetComponent<engine::CanvasGroup>();
    if (group == nullptr) {
        group = &object.AddComponent<engine::CanvasGroup>();
        // A prompt only shows; only panels take fingers.
        group->SetBlocksRaycasts(false);
    }
    // Everything animated starts invisible, whether prompt or panel, until its animation raises
    // the alpha.
    group->SetAlpha(0.0f);
    object.AddComponent<ScaleFade>(*group);
    auto& animator = object.AddComponent<engine::Animator>(std::move(controller));
    // The pause and map panels ask for this, so their animation does not depend on the game's time
    // scale.
    if (unscaled) animator.SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    return animator;
}

// A panel with the panel animation and a group; its background takes the fingers while it is shown.
UI::Panel& AddPanel(GameObject& object, bool unscaled = false) {
    UI::Panel::Settings settings;
    // Must be added before Animated runs. Otherwise Animated would create the group itself and
    // turn off its raycasts, and the panel would no longer take fingers.
    settings.CanvasGroup = &object.AddComponent<engine::CanvasGroup>();
    settings.Animator = &Animated(object, PanelAnimatorController(), unscaled);
    return object.AddComponent<UI::Panel>(settings);
}

// Gathers pointers while the builders run. What a skipped builder would have set keeps its
// default, as PausePanel does when the pause menu is not requested.
struct Built {
    UI::HudReport::Sources report;
};

void BuildVitals(GameObject& root, Built& built) {
    GameObject& block = Rect("Vitals", root, kTopLeft, {190.0f, -72.0f}, {340.0f, 120.0f});
    Picture(Rect("HeartIcon", block, kTopLeft, {22.0f, -22.0f}, {32.0f, 32.0f}), Sprites::Heart(), kHealthColor);
    Picture(Rect("HealthBack", block, kTopLeft, {180.0f, -22.0f}, {264.0f, 20.0f}), Sprites::White(), kBarBack);
    // Shares its centre with the back plate and is 4 units smaller each way (260 by 16 inside 264
    // by 20), which leaves a 2-unit border. The stamina bar is built to the same margin.
    engine::Image& health =
        Picture(Rect("HealthBar", block, kTopLeft, {180.0f, -22.0f}, {260.0f, 16.0f}), Sprites::White(), kHealthColor);
    // With a horizontal fill the bar shortens through its fill amount, while its rect keeps the
    // full width.
    health.SetFillMethod(engine::FillMethod::Horizontal);
    Picture(Rect("BoltIcon", block, kTopLeft, {22.0f, -56.0f}, {28.0f, 28.0f}), Sprites::Bolt(), kStaminaColor);
    Picture(Rect("StaminaBack", block, kTopLeft, {180.0f, -56.0f}, {264.0f, 14.0f}), Sprites::White(), kBarBack);
    engine::Image& stamina =
        Picture(Rect("StaminaBar", block, kTopLeft, {180.0f, -56.0f}, {260.0f, 10.0f}), Sprites::White(), kStaminaColor);
    stamina.SetFillMethod(engine::FillMethod::Horizontal);
    // The settings are positional: health first, then stamina. Both are images, so swapping them
    // would still compile.
    block.AddComponent<UI::PlayerVitalsGUI>(UI::PlayerVitalsGUI::Settings{&health, &stamina});

    Picture(Rect("MedkitIcon", block, kTopLeft, {22.0f, -94.0f}, {30.0f, 30.0f}), Sprites::Medkit(),
            {0.4f, 0.95f, 0.5f, 1.0f});
    // Empty until the HealsDisplayer below writes the count.
    engine::Text& heals =
        Label(Rect("HealsCount", block, kTopLeft, {80.0f, -94.0f}, {60.0f, 30.0f}), "", 20.0f, engine::TextAnchor::MiddleLeft);
    GameObject& hint = Rect("LowHealthHint", block, kTopLeft, {230.0f, -94.0f}, {180.0f, 26.0f});
    auto& hintGroup = hint.AddComponent<engine::CanvasGroup>();
    // Hidden by alpha rather than by deactivating the object. The HealsDisplayer gets this group,
    // and the label sits on the same object, so both show and hide together.
    hintGroup.SetAlpha(0.0f);
    hintGroup.SetBlocksRaycasts(false);
    Label(hint, "LOW HEALTH: HEAL", 14.0f, engine::TextAnchor::MiddleLeft, {1.0f, 0.45f, 0.4f, 1.0f});
    UI::HealsDisplayer::Settings settings;
    settings.HealsAmountText = &heals;
    settings.HealCanvas = &hintGroup;
    settings.LowHealthThreshold = LowHealthThreshold;
    block.AddComponent<UI::HealsDisplayer>(settings);

    built.report.HealthBar = &health;
    built.report.StaminaBar = &stamina;
    built.report.Heals = &heals;
}

void BuildWeaponPanel(GameObject& root, Built& built) {
    // Clear of the pause button in the corner, the HUD's own or a level's.
    const float right = -130.0f;
    // Narrow enough to keep clear of a level's kill counter at the top centre.
    GameObject& panel = Rect("WeaponPanel", root, kTopRight, {right - 170.0f, -62.0f}, {340.0f, 96.0f});
    // A child of the panel, so it fades with the panel's group along with the icon, rounds and
    // hints.
    Picture(Fill("Back", panel), Sprites::White(), {0.0f, 0.0f, 0.0f, 0.35f});
    UI::WeaponPropertiesDisplayer::Settings settings;
    settings.Animator = &Animated(panel, PromptAnimatorController());
    engine::Image& icon = Picture(Rect("WeaponIcon", panel, {0.0f, 0.5f}, {44.0f, 0.0f}, {72.0f, 72.0f}), nullptr);
    // Weapon icons differ in proportion; this fits them into the 72-unit square without
    // distortion.
    icon.SetPreserveAspect(true);
    settings.WeaponIconImg = &icon;

    auto& ammo = settings.AmmoDisplayer;
    GameObject& row = Rect("Bullets", panel, {0.0f, 0.5f}, {186.0f, 0.0f}, {196.0f, 56.0f});
    auto& grid = row.AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize({10.0f, 22.0f});
    grid.SetSpacing({3.0f, 6.0f});
    // Fifteen cells of 10 with 14 gaps of 3 take 192 of the row's 196 units, and two lines of 22
    // with a gap of 6 take 50 of its 56. At this spacing the row holds 30 rounds; a third line
    // would need 78.
    grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount, 15);
    ammo.BulletsLayoutGroup = &grid;
    // Placed under the panel and not under the row, so the grid does not lay it out as one of the
    // rounds.
    ammo.BulletImage = &Picture(Rect("BulletTemplate", panel, kCenter, {0.0f, 0.0f}, {10.0f, 22.0f}), Sprites::Bullet());
    ammo.NormalBulletColor = {1.0f, 0.92f, 0.7f, 1.0f};
    ammo.LowAmmoBulletColor = {1.0f, 0.25f, 0.2f, 1.0f};
    ammo.BulletConsumedColor = {0.2f, 0.2f, 0.2f, 0.6f};
    // Holds pointers to the catalogue's own entries, not copies, so GunSpecs must hand out storage
    // that lives at least until the loop below is done. Both launcher specs are held the same way.
    std::vector<const GunSpec*> firearms;
    for (const GunSpec& gun : GunSpecs()) firearms.push_back(&gun);
    // The launchers show their one loaded bolt or rocket the same way.
    firearms.push_back(&CrossbowSpec());
    firearms.push_back(&RocketLauncherSpec());
    for (const GunSpec* firearm : firearms) {
        const GunSpec& gun = *firearm;
        UI::WeaponPropertiesDisplayer::BulletDisplayer layout;
        // The layout is matched to the held item by name, so this must be the name the item itself
        // carries.
        layout.CorrespondingItem = gun.Name;
        layout.BulletSprite = Sprites::Bullet();
        // Short magazines get fat rounds, long ones thin ones.
        const float scale = gun.MagazineSize <= 8 ? 1.3f : 1.0f;
        // The limit of 8 is inclusive and is repeated for the spacing below: a magazine of 8 gets
        // scale 1.3 and gaps of 8, a magazine of 9 gets 1.0 and gaps of 3. Change both together.
        layout.BulletSpriteSize = {scale, scale};
        layout.LayoutGroupSpacing = {gun.MagazineSize <= 8 ? 8.0f : 3.0f, 6.0f};
        layout.XOffset = 0;
        // The same width as the Bullets row above; the two have to change together.
        layout.BulletLineWidth = 196.0f;
        ammo.BulletDisplayers.push_back(layout);
    }
    ammo.StorageTxt = &Label(Rect("Storage", panel, {1.0f, 0.5f}, {-30.0f, -18.0f}, {50.0f, 28.0f}), "", 20.0f,
                             engine::TextAnchor::MiddleRight, kSoftWhite);
    // Under the panel, just below it, so it hides with the panel when the
    // held item takes no ammunition (a blade, a grenade, empty hands).
    GameObject& reload = Rect("ReloadHint", panel, kCenter, {0.0f, -70.0f}, {34.0f, 34.0f});
    ammo.ReloadMessage = &Picture(reload, Sprites::ReloadHint(), kAccent);
    // A child of the icon, so one SetActive on the hint shows or hides the picture and the word.
    Label(Rect("Text", reload, {1.0f, 0.5f}, {56.0f, 0.0f}, {100.0f, 24.0f}), "RELOAD", 16.0f,
          engine::TextAnchor::MiddleLeft, kAccent);
    // Starts inactive, so a freshly built HUD does not ask for a reload.
    reload.SetActive(false);

    auto& modes = settings.FireModeDisplayer;
    // Has no sprite yet; the four mode sprites below are what the displayer has to choose from.
    modes.FireModeImage = &Picture(Rect("FireMode", panel, {1.0f, 0.5f}, {-26.0f, 18.0f}, {36.0f, 36.0f}), nullptr);
    modes.SafetyModeSprite = Sprites::FireModeSafety();
    modes.SemiAutoModeSprite = Sprites::FireModeSemi();
    modes.BurstModeSprite = Sprites::FireModeBurst();
    modes.FullAutoModeSprite = Sprites::FireModeAuto();
    // Added last, once every pointer in the settings is set, because the settings are handed over
    // at construction.
    built.report.Weapon = &panel.AddComponent<UI::WeaponPropertiesDisplayer>(settings);
}

void BuildCrosshair(GameObject& root, Built& built) {
    GameObject& centre = Rect("Crosshair", root, kCenter, {0.0f, 0.0f}, {8.0f, 8.0f});
    UI::CrosshairManager::Settings settings;
    settings.CanvasGroup = &centre.AddComponent<engine::CanvasGroup>();
    // The group covers the static dot and the four arms, so neither can catch a press at the
    // centre of the screen.
    settings.CanvasGroup->SetBlocksRaycasts(false);
    settings.StaticCrosshair = &Picture(Rect("Static", centre, kCenter, {0.0f, 0.0f}, {32.0f, 32.0f}), Sprites::CrosshairDot());
    // The image is disabled but its object stays active. The arms below start the same way, so
    // nothing is drawn at the centre until a crosshair is switched on.
    settings.StaticCrosshair->SetEnabled(false);
    GameObject& armsObject = Rect("Arms", centre, kCenter, {0.0f, 0.0f}, {8.0f, 8.0f});
    UI::DynamicCrosshair::Settings arms;
    // Pairs each arm's name and size with the settings field that receives it, so the loop can
    // build all four alike. Left and right arms lie flat at 16 by 4, up and down stand at 4 by 16.
    const struct {
        const char* name;
        Vector2 size;
        engine::Handle<engine::Image>* slot;
    } pieces[] = {{"Left", {16.0f, 4.0f}, &arms.Left},
                  {"Right", {16.0f, 4.0f}, &arms.Right},
                  {"Down", {4.0f, 16.0f}, &arms.Down},
                  {"Up", {4.0f, 16.0f}, &arms.Up}};
    for (const auto& piece : pieces) {
        // All four start on the centre point; moving them apart is left to the DynamicCrosshair,
        // which gets their handles.
        engine::Image& arm = Picture(Rect(piece.name, armsObject, kCenter, {0.0f, 0.0f}, piece.size), Sprites::White());
        arm.SetEnabled(false);
        *piece.slot = &arm;
    }
    settings.DynamicCrosshair = &armsObject.AddComponent<UI::DynamicCrosshair>(arms);
    // Covers the guns in GunSpecs. The two launchers, which the weapon panel adds by hand, get no
    // entry here and are left to the default crosshair below.
    for (const GunSpec& gun : GunSpecs()) {
        UI::CrosshairData crosshair;
        crosshair.ItemName = gun.Name;
        crosshair.Type = UI::CrosshairType::Dynamic;
        crosshair.OnEntityColor = {1.0f, 0.2f, 0.15f, 1.0f};
        // The sniper shows its own scope instead while aiming.
        crosshair.ShowWhenAiming = gun.Name != "Sniper";
        settings.CustomCrosshairs.push_back(crosshair);
    }
    settings.EnableDefaultCrosshair = true;
    settings.DefaultCrosshair.StaticCrosshair = {Sprites::CrosshairDot(), {28.0f, 28.0f}};
    settings.DefaultCrosshair.OnEntityColor = {1.0f, 0.2f, 0.15f, 1.0f};
    built.report.Crosshair = &centre.AddComponent<UI::CrosshairManager>(settings);
}

void BuildDamage(GameObject& root) {
    UI::DamageGUI::Settings settings;
    // Covers the whole screen but starts at alpha zero, so it stays unseen until the fader raises
    // it. As a Picture it lets presses through even at full strength.
    settings.BloodScreenFader.Image = &Picture(Fill("Blood", root), Sprites::BloodVignette(), {1.0f, 1.0f, 1.0f, 0.0f});
    // Sits 128 units above the centre, clear of the crosshair.
    GameObject& arrow = Rect("HitArrow", root, kCenter, {0.0f, 128.0f}, {56.0f, 28.0f});
    // The same object is passed twice: its rect as the indicator, and its image to a fader of its
    // own, so the arrow fades separately from the blood.
    settings.DamageIndicator = arrow.GetComponent<engine::RectTransform>();
    settings.DamageIndicatorFader.Image = &Picture(arrow, Sprites::HitArrow(), {1.0f, 0.2f, 0.15f, 0.0f});
    root.AddComponent<UI::DamageGUI>(settings);
}

void BuildInteraction(GameObject& root, Built& built) {
    UI::InteractionInterface::Settings settings;
    // The two prompts overlap, centred 190 and 200 units above the bottom edge, so showing both at
    // once would stack them. Each has its own animator, so they can be shown separately.
    GameObject& prompt = Rect("InteractionPrompt", root, kBottom, {0.0f, 190.0f}, {460.0f, 48.0f});
    Picture(Fill("Back", prompt), Sprites::White(), {0.0f, 0.0f, 0.0f, 0.5f});
    Picture(Rect("Key", prompt, {0.0f, 0.5f}, {26.0f, 0.0f}, {32.0f, 32.0f}), Sprites::ControlIcon("Interact"), kAccent);
    // Shifted 20 units right to clear the key icon. Measured from the prompt's centre, the icon
    // ends at -188 and the text box starts at -180.
    settings.MainText = &Label(Rect("Text", prompt, kCenter, {20.0f, 0.0f}, {400.0f, 40.0f}), "", 18.0f);
    settings.MainAnimator = &Animated(prompt, PromptAnimatorController());

    GameObject& swap = Rect("SwapPrompt", root, kBottom, {0.0f, 200.0f}, {300.0f, 96.0f});
    Picture(Fill("Back", swap), Sprites::White(), {0.0f, 0.0f, 0.0f, 0.5f});
    auto& module = settings.WeaponSwapping;
    // The held item is on the left and the one on the ground on the right, with the dial between
    // them. Both pictures start without a sprite.
    module.EquippedItemImg = &Picture(Rect("Held", swap, kCenter, {-100.0f, 6.0f}, {72.0f, 72.0f}), nullptr);
    // A faint, full copy of the dial that stays visible as a track beneath the coloured one.
    Picture(Rect("DialBack", swap, kCenter, {0.0f, 6.0f}, {56.0f, 56.0f}), Sprites::SwapDial(), {1.0f, 1.0f, 1.0f, 0.25f});
    engine::Image& dial = Picture(Rect("Dial", swap, kCenter, {0.0f, 6.0f}, {56.0f, 56.0f}), Sprites::SwapDial(), kAccent);
    dial.SetFillMethod(engine::FillMethod::Radial360);
    dial.SetFillOrigin(2);
    // Starts empty, so at first only the faint track shows. Raising the amount sweeps the accent
    // colour round it.
    dial.SetFillAmount(0.0f);
    module.SwapIcon = &dial;
    Picture(Rect("Icon", swap, kCenter, {0.0f, 6.0f}, {28.0f, 28.0f}), Sprites::ControlIcon("Switch"));
    module.GroundItemImg = &Picture(Rect("Ground", swap, kCenter, {100.0f, 6.0f}, {72.0f, 72.0f}), nullptr);
    Label(Rect("Hold", swap, kBottom, {0.0f, 10.0f}, {280.0f, 18.0f}), "HOLD TO SWAP", 12.0f);
    settings.SwapAnimator = &Animated(swap, PromptAnimatorController());
    built.report.Interaction = &root.AddComponent<UI::InteractionInterface>(settings);
}

void BuildWheel(GameObject& root, Built& built) {
    GameObject& wheel = Rect("ItemWheel", root, kCenter, {0.0f, 0.0f}, {520.0f, 520.0f});
    Picture(Fill("Ring", wheel), Sprites::WheelRing(), {0.05f, 0.06f, 0.08f, 0.8f});
    UI::ItemWheel::Settings settings;
    // Adds the group, the animator and the panel to the wheel object, so the ring, arrow, texts
    // and slots fade as one.
    settings.Panel = &AddPanel(wheel);
    // The guns have the switch control and the digits; the wheel reaches what the belt holds.
    settings.ContainerName = InventoryContainerNames::Belt;
    // Slots are 88 units wide, so at this radius they reach 244 units from the centre, inside the
    // wheel's 260, and leave the middle free for the name and description.
    settings.RadialDistance = 200.0f;
    // The tip sits on the top edge of this 200-unit square, 100 units from its centre. Turning the
    // square about its centre carries the tip round the wheel.
    settings.WheelArrow = Rect("Arrow", wheel, kCenter, {0.0f, 0.0f}, {200.0f, 200.0f}).GetComponent<engine::RectTransform>();
    Picture(Rect("Tip", settings.WheelArrow->GetGameObject(), kTop, {0.0f, 0.0f}, {40.0f, 20.0f}), Sprites::HitArrow(),
            kAccent);
    settings.ItemNameText = &Label(Rect("Name", wheel, kCenter, {0.0f, 16.0f}, {180.0f, 26.0f}), "", 20.0f);
    settings.DescriptionText =
        &Label(Rect("Description", wheel, kCenter, {0.0f, -16.0f}, {190.0f, 20.0f}), "", 12.0f,
               engine::TextAnchor::MiddleCenter, kSoftWhite);
    for (int i = 0; i < 8; ++i) {
        // All eight slots are created on the same spot; ArrangeSlots spreads them at the end.
        GameObject& slot = Rect("WheelSlot", wheel, kCenter, {0.0f, 0.0f}, {88.0f, 88.0f});
        Picture(slot, Sprites::ButtonFace(), {0.25f, 0.27f, 0.3f, 0.9f});
        UI::ItemSlotInterface::Settings view;
        // The child takes its name from the wheel's own constant, not from a literal, so the two
        // cannot drift apart.
        view.Icon = &Picture(Rect(UI::ItemWheel::IconChildName, slot, kCenter, {0.0f, 0.0f}, {64.0f, 64.0f}), nullptr);
        view.Icon->SetPreserveAspect(true);
        UI::UI_WheelSlot::WheelSettings frame;
        frame.SelectionGraphic = &Picture(Fill("Frame", slot), Sprites::SlotFrame());
        frame.SelectionGraphicColor = {1.0f, 1.0f, 1.0f, 0.7f};
        frame.SelectionGraphicHighlightedColor = kAccent;
        slot.AddComponent<UI::UI_WheelSlot>(view, frame).GetTransition() = {
            Color::White(), {1.2f, 1.2f, 1.2f, 1.0f}, {0.8f, 0.8f, 0.8f, 1.0f}, 0.1f};
    }
    auto& component = wheel.AddComponent<UI::ItemWheel>(settings);
    // Has to come after the loop and after the component is added, since it works on slots that
    // already exist.
    component.ArrangeSlots();
    built.report.Wheel = &component;
}

engine::TemplateRef InventorySlot() {
    // The function runs for each slot made from the template and captures nothing, so the slots
    // start out identical and share no widgets.
    return std::make_shared<engine::Template>("InventorySlot", [](GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        // The slot's own graphic: tinted by its state, and what a finger presses.
        root.AddComponent<engine::Image>(Sprites::White()).SetColor({0.22f, 0.24f, 0.28f, 0.95f});
        UI::ItemSlotInterface::Settings view;
        // Icon and stack count both fill the slot, but neither is a raycast target, so a press
        // reaches the image on the root.
        view.Icon = &Picture(Fill("Icon", root), nullptr);
        view.Icon->SetPreserveAspect(true);
        view.Stack = &Label(Fill("Stack", root), "", 12.0f, engine::TextAnchor::LowerRight);
        view.NormalStackColor = kSoftWhite;
        view.HighlightStackColor = kAccent;
        root.AddComponent<UI::ItemSlotInterface>(view).GetTransition() = {
            Color::White(), {1.25f, 1.25f, 1.25f, 1.0f}, {0.7f, 0.7f, 0.7f, 1.0f}, 0.08f};
    });
}

void BuildInventory(GameObject& root) {
    // Right of the left thumb's inventory and wheel buttons, so a tap there still closes it.
    GameObject& panel = Rect("InventoryPanel", root, kCenter, {50.0f, 20.0f}, {700.0f, 440.0f});
    // Added directly and not through Picture, which would turn raycasts off; this background is
    // meant to take presses.
    engine::Image& back = panel.AddComponent<engine::Image>(Sprites::White());
    back.SetColor(kPanelColor);
    UI::Panel& component = AddPanel(panel);
    Label(Rect("Title", panel, kTop, {0.0f, -24.0f}, {400.0f, 30.0f}), "INVENTORY", 22.0f);
    // One entry per container. Rows are 90 units apart and 60 high, which leaves 30 between them,
    // and the last ends 390 units down the 440-unit panel. A fifth row would need a taller panel.
    const struct {
        const char* title;
        const char* container;
        float y;
    } rows[] = {{"GUNS", InventoryContainerNames::Holster, -90.0f},
                {"AMMO", InventoryContainerNames::AmmoPouch, -180.0f},
                {"HEALS", InventoryContainerNames::Heals, -270.0f},
                {"BELT", InventoryContainerNames::Belt, -360.0f}};
    for (const auto& row : rows) {
        Label(Rect("RowTitle", panel, kTopLeft, {44.0f, row.y}, {70.0f, 24.0f}), row.title, 13.0f,
              engine::TextAnchor::MiddleLeft, kSoftWhite);
        // The title column ends 79 units from the panel's left edge and the slots begin at 80.
        GameObject& slots = Rect(row.container, panel, kTopLeft, {400.0f, row.y}, {640.0f, 60.0f});
        auto& grid = slots.AddComponent<engine::GridLayoutGroup>();
        // Ten cells of 58 with nine gaps of 6 take 634 of the 640 units available.
        grid.SetCellSize({58.0f, 58.0f});
        grid.SetSpacing({6.0f, 6.0f});
        UI::ItemContainerInterface::Settings settings;
        settings.Views.SlotTemplate = InventorySlot();
        settings.Views.SlotsParent = slots.GetComponent<engine::RectTransform>();
        // Binds the row to its container by name; the slots object carries the same name.
        settings.ContainerName = row.container;
        slots.AddComponent<UI::ItemContainerInterface>(settings);
        // Six units larger than a cell, so it leaves a 3-unit rim round the selected slot.
        GameObject& frame = Rect("Selection", slots, kCenter, {0.0f, 0.0f}, {64.0f, 64.0f});
        Picture(frame, Sprites::SlotFrame(), kAccent);
        frame.SetActive(false);
        UI::SlotGroup::Settings group;
        group.SelectionFrame = frame.GetComponent<engine::RectTransform>();
        slots.AddComponent<UI::SlotGroup>(group);
    }
    // The inventory control and I open and close it.
    UI::Panel* target = &component;
    // The control need not exist yet, because the link looks it up by name in its own Start. The
    // captured panel is on the same object as the link, so the pointer and the link belong
    // together. A click hides the panel if it is visible and shows it otherwise.
    AddControlLink(panel, InventoryControlName, [target] { target->SetVisible(!target->IsVisible()); });
}

void BuildPause(GameObject& root, Built& built) {
    GameObject& panel = Rect("PausePanel", root, kCenter, {0.0f, 0.0f}, {440.0f, 320.0f});
    panel.AddComponent<engine::Image>(Sprites::White()).SetColor(kPanelColor);
    UI::Panel& pausePanel = AddPanel(panel, true);
    Label(Rect("Title", panel, kTop, {0.0f, -40.0f}, {300.0f, 40.0f}), "PAUSED", 30.0f);
    // A child of the pause panel, hanging from 25 to 115 units below its bottom edge. It has a
    // group of its own but also sits under the parent's, so it cannot be seen while the pause
    // panel is faded out.
    GameObject& maps = Rect("MapSelection", panel, kBottom, {0.0f, -70.0f}, {440.0f, 90.0f});
    maps.AddComponent<engine::Image>(Sprites::White()).SetColor(kPanelColor);
    UI::Panel& mapPanel = AddPanel(maps, true);
    Label(Fill("Text", maps), "SANDBOX: THE ONLY MAP HERE", 14.0f);

    // The order matters: the pause panel first, then the map panel. Both have the same type, so a
    // swap would still compile.
    auto& menu = panel.AddComponent<UI::PauseMenu>(UI::PauseMenu::Settings{&pausePanel, &mapPanel});
    // Each row ties a button to a PauseMenu method through a member pointer, so another button
    // takes just another row.
    const struct {
        const char* name;
        const char* label;
        float y;
        void (UI::PauseMenu::*operation)();
    } buttons[] = {{HudResumeButtonName, "RESUME", 10.0f, &UI::PauseMenu::Resume},
                   {HudMapButtonName, "MAPS", -80.0f, &UI::PauseMenu::ToggleMapSelection}};
    for (const auto& b : buttons) {
        GameObject& button = Rect(b.name, panel, kCenter, {0.0f, b.y}, {260.0f, 64.0f});
        // Added directly so that it stays a raycast target: this image is what a finger presses,
        // and the label over it lets the press through.
        button.AddComponent<engine::Image>(Sprites::White()).SetColor({0.9f, 0.62f, 0.18f, 1.0f});
        button.AddComponent<engine::Button>().Clicked().AddListener(menu, b.operation);
        Label(Fill("Label", button), b.label, 22.0f, engine::TextAnchor::MiddleCenter, {0.08f, 0.08f, 0.1f, 1.0f});
    }

    // Belongs to the root and not to the panel, so it shows while the menu is hidden. It spans 24
    // to 96 units from the right edge, and the weapon panel keeps 130 clear.
    GameObject& pause = Rect(HudPauseControlName, root, kTopRight, {-60.0f, -52.0f}, {72.0f, 72.0f});
    auto& face = pause.AddComponent<engine::Image>(Sprites::ButtonFace());
    face.SetColor({1.0f, 1.0f, 1.0f, 0.3f});
    Picture(Rect("Icon", pause, kCenter, {0.0f, 0.0f}, {40.0f, 40.0f}), Sprites::ControlIcon("Pause"));
    auto& button = pause.AddComponent<engine::OnScreenButton>(HudPauseControlName);
    button.Clicked().AddListener(menu, &UI::PauseMenu::Pause);
    AddPressedLook(pause, face);
    // Paused, the pause button steps aside so that Escape reaches Resume.
    engine::OnScreenButton* control = &button;
    pausePanel.VisibilityChanged.AddListener(Callback<bool>::Keyed(control, [control](bool shown) {
        control->SetEnabled(!shown);
    }));
    built.report.PausePanel = &pausePanel;
}

void BuildTutorial(GameObject& root) {
    // Fills the screen, so the hints inside can anchor to the screen's corners as if they were on
    // the root.
    GameObject& tutorial = Fill("Tutorial", root);
    UI::TutorialManager::Settings settings;
    // Makes a dark plate with its text as a child and returns a handle to the plate, so hiding
    // that one object removes the whole hint.
    auto hint = [&](const char* name, Vector2 anchor, Vector2 at, const char* text) {
        GameObject& object = Rect(name, tutorial, anchor, at, {220.0f, 28.0f});
        Picture(object, Sprites::White(), {0.0f, 0.0f, 0.0f, 0.55f});
        Label(Fill("Text", object), text, 14.0f, engine::TextAnchor::MiddleCenter, kAccent);
        return engine::Handle<GameObject>(&object);
    };
    // Each beside the control it explains.
    settings.AimTutorial = {hint("AimHint", kBottomRight, {-170.0f, 448.0f}, "HOLD TO AIM")};
    settings.ShootTutorial = {hint("ShootHint", kBottomRight, {-170.0f, 300.0f}, "TAP OR HOLD TO FIRE")};
    settings.ReloadTutorial = {hint("ReloadHint", kBottomRight, {-330.0f, 372.0f}, "TAP TO RELOAD")};
    // Anchored three quarters of the way across at mid-height and not to a corner, so on a wider
    // screen it stays within the right half.
    settings.DragTutorial = {hint("DragHint", {0.75f, 0.5f}, {-80.0f, 170.0f}, "DRAG HERE TO LOOK")};
    tutorial.AddComponent<UI::TutorialManager>(settings);
}

void BuildDemoInstructions(GameObject& root) {
    GameObject& line = Rect("DemoToggle", root, kTop, {0.0f, -20.0f}, {320.0f, 20.0f});
    // Left empty here; the DemoInstructions component receives this text and writes the line.
    engine::Text& toggle = Label(line, "", 12.0f, engine::TextAnchor::MiddleCenter, {1.0f, 1.0f, 1.0f, 0.6f});
    GameObject& overlay = Rect("Instructions", root, kCenter, {0.0f, 40.0f}, {520.0f, 300.0f});
    Picture(overlay, Sprites::White(), kPanelColor);
    Label(Fill("Text", overlay),
          "MOUSE LOOK  LEFT FIRE  RIGHT AIM\nR RELOAD  SPACE JUMP  C CROUCH\nE INTERACT  Q SWITCH  G DROP  F ARMS\n"
          "TAB ITEM WHEEL  I INVENTORY\nESC PAUSE",
          16.0f);
    // The component sits on the very overlay it is given, while the toggle line is a separate
    // child of the root.
    overlay.AddComponent<Demo::DemoInstructions>(Demo::DemoInstructions::Settings{false, &toggle, &overlay});
}

}  // namespace

UI::UIManager& BuildHud(const HudOptions& options) {
    // Lives until the function returns, so the whole build falls within one batch.
    engine::Runtime::Batch batch(engine::Runtime::Current());
    GameObject& root = GameObject::Create(HudName);
    auto& canvas = root.AddComponent<engine::Canvas>(engine::CanvasRenderMode::ScreenOverlay, HudSortOrder);
    // Height-matched: a wider phone gets more room at the sides, never smaller text.
    canvas.SetReferenceResolution(ReferenceScreen, 1.0f);
    root.AddComponent<engine::RectTransform>();
    UI::UIManager::Settings settings;
    settings.ItemWheelControl = ItemWheelControlName;
    // In place on the root before any child is built. DamageGUI, InteractionInterface, ScreenFader
    // and HudReport join it on the same object later.
    auto& manager = root.AddComponent<UI::UIManager>(settings);

    Built built;
    BuildDamage(root);
    BuildCrosshair(root, built);
    BuildVitals(root, built);
    BuildWeaponPanel(root, built);
    BuildInteraction(root, built);
    // With an option off, its objects are not created at all, so other code must not count on
    // finding them.
    if (options.Tutorial) BuildTutorial(root);
    if (options.DemoInstructions) BuildDemoInstructions(root);
    BuildWheel(root, built);
    BuildInventory(root);
    if (options.PauseMenu) BuildPause(root, built);

    // Created after the other areas, covering the screen at alpha zero. It does not take presses,
    // so the controls still work beneath it while it is clear or fading.
    engine::Image& fade = Picture(Fill("Fade", root), Sprites::White(), {0.0f, 0.0f, 0.0f, 0.0f});
    root.AddComponent<UI::ScreenFader>(UI::ScreenFader::Settings{&fade});
    built.report.Fade = &fade;
    // Has to follow the builders and the Fade line above, because they fill the struct passed
    // here.
    root.AddComponent<UI::HudReport>(built.report);
    return manager;
}

}  // namespace Kestrel::Content
