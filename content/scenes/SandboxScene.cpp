#include "content/scenes/SandboxScene.h"

#include <memory>
#include <string>

#include "content/Layers.h"
#include "content/items/SandboxItems.h"
#include "content/player/PlayerControls.h"
#include "content/player/PlayerRig.h"
#include "content/props/Block.h"
#include "content/props/TargetDummy.h"
#include "content/props/SkyDome.h"
#include "content/props/Trapdoor.h"
#include "content/surfaces/SurfaceAssets.h"
#include "content/ui/ControlLink.h"
#include "content/ui/HudCanvas.h"
#include "content/ui/HudSprites.h"
#include "content/surfaces/SurfaceBurst.h"
#include "content/ui/ScreenLayout.h"
#include "core/audio/AudioUtils.h"
#include "core/entity/Player.h"
#include "core/pooling/PoolingManager.h"
#include "core/scene/GameManager.h"
#include "core/scene/PlayerSpawnPoints.h"
#include "core/scene/WorldManager.h"
#include "core/surfaces/SurfaceManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/OnScreenButton.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UIManager.h"

namespace Kestrel::Content {
namespace {

using engine::Vector3;
namespace Layout = SandboxLayout;

// The player is placed a skin width above the floor, as the movement's own
// ground snap would put it: that snap runs before the scene's floors have
// joined the physics world, so it finds nothing to snap to here.
constexpr float kStandLift = 0.08f;
constexpr float kGroundThickness = 0.5f;
// Each half of the ground, concrete and wood, is 12 m wide and 24 m deep.
constexpr float kHalfGroundWidth = 12.0f;
constexpr float kPanelThickness = 0.2f;
constexpr float kLedgeWidth = 7.0f;
constexpr float kLedgeDepth = 5.0f;
// The trapdoor is 2 m square, centred on the player's start.
constexpr float kTrapdoorHalf = 1.0f;
// The landing reaches 1.8 m to each side of the start and 0.8 m past the
// trapdoor's front edge: far enough for the item table 1 to 1.6 m ahead.
constexpr float kLandingHalfWidth = 1.8f;
constexpr float kLandingFront = 0.8f;
constexpr float kLandingThickness = 0.3f;
constexpr int kDummiesPerRow = 10;
constexpr float kDummySpacingX = 1.0f;
constexpr float kDummySpacingZ = 1.5f;
constexpr int kSandboxControlsSortOrder = 5;

std::shared_ptr<engine::Material> SurfaceMaterial(const char* surface) {
    auto material = std::make_shared<engine::Material>(std::string(surface) + " Floor");
    material->SetMainTexture(SurfaceTexture(surface));
    return material;
}

struct Materials {
    std::shared_ptr<engine::Material> concrete = SurfaceMaterial(ConcreteSurfaceName);
    std::shared_ptr<engine::Material> wood = SurfaceMaterial(WoodSurfaceName);
};

void BuildServices() {
    // Before the surface manager, which makes its effect pools as it wakes.
    engine::GameObject::Create("PoolingManager").AddComponent<PoolingManager>();
    SurfaceManager::Settings surfaces;
    // Matched by name: the loaded concrete stands in for it.
    surfaces.DefaultSurface = std::make_shared<SurfaceInfo>(ConcreteSurfaceName);
    engine::GameObject::Create("SurfaceManager").AddComponent<SurfaceManager>(std::move(surfaces));

    engine::GameObject& sound = engine::GameObject::Create("AudioUtils");
    auto& flat = sound.AddComponent<engine::AudioSource>();
    flat.SetPlayOnAwake(false);
    sound.AddComponent<AudioUtils>().SetTwoDimensionalSource(&flat);

    engine::GameObject::Create("WorldManager").AddComponent<WorldManager>();
}

void BuildGround(const Materials& materials) {
    const float y = -kGroundThickness * 0.5f;
    const Vector3 size{kHalfGroundWidth, kGroundThickness, kHalfGroundWidth * 2.0f};
    AddBlock("ConcreteGround", nullptr, {{-kHalfGroundWidth * 0.5f, y, 0.0f}, size, Layers::Ground},
             materials.concrete);
    AddBlock("WoodGround", nullptr, {{kHalfGroundWidth * 0.5f, y, 0.0f}, size, Layers::Ground}, materials.wood);
}

// The ledge stands behind the player's start, its back at the ground's far
// end. Out of its face juts a concrete landing with a hole the trapdoor
// fills: a strip on each side of the trapdoor and one ahead of it, as deep as
// the item table that stands on it. The landing is thin and short, so after
// the fall the view looks out under it rather than at a wall.
Trapdoor& BuildLedge(const Materials& materials) {
    const float h = Layout::LedgeHeight;
    const Vector3 spot = Layout::TrapdoorSpot;
    const float face = spot.z - kTrapdoorHalf;
    // Reaching further left of the start than right, over the concrete half.
    AddBlock("Ledge", nullptr,
             {{spot.x - 1.5f, h * 0.5f, face - kLedgeDepth * 0.5f}, {kLedgeWidth, h, kLedgeDepth}, Layers::Ground},
             materials.concrete);

    const float y = h - kLandingThickness * 0.5f;
    const float side = kLandingHalfWidth - kTrapdoorHalf;
    for (const float toward : {-1.0f, 1.0f}) {
        AddBlock("Landing", nullptr,
                 {{spot.x + toward * (kTrapdoorHalf + side * 0.5f), y, spot.z},
                  {side, kLandingThickness, kTrapdoorHalf * 2.0f},
                  Layers::Ground},
                 materials.concrete);
    }
    AddBlock("Landing", nullptr,
             {{spot.x, y, spot.z + kTrapdoorHalf + kLandingFront * 0.5f},
              {kLandingHalfWidth * 2.0f, kLandingThickness, kLandingFront},
              Layers::Ground},
             materials.concrete);

    engine::GameObject& panel = AddBlock(
        "TrapdoorPanel", nullptr,
        {{spot.x, h - kPanelThickness * 0.5f, spot.z}, {kTrapdoorHalf * 2.0f, kPanelThickness, kTrapdoorHalf * 2.0f},
         Layers::Ground},
        materials.wood);
    return panel.AddComponent<Trapdoor>();
}

void BuildLowCeiling(const Materials& materials) {
    const Vector3 at = Layout::CeilingSpot;
    const float top = Layout::CeilingHeight;
    engine::GameObject& shelter = engine::GameObject::Create("LowCeiling");
    shelter.GetTransform().SetPosition(at);
    AddBlock("Ceiling", &shelter.GetTransform(),
             {{0.0f, top + kPanelThickness * 0.5f, 0.0f}, {4.0f, kPanelThickness, 4.0f}, Layers::Ground},
             materials.wood);
    for (const float x : {-1.9f, 1.9f}) {
        for (const float z : {-1.9f, 1.9f}) {
            AddBlock("Post", &shelter.GetTransform(), {{x, top * 0.5f, z}, {0.2f, top, 0.2f}, Layers::Default},
                     materials.wood);
        }
    }
}

void BuildDummies(int count) {
    const engine::TemplateRef dummy = TargetDummyTemplate();
    for (int i = 0; i < count; ++i) {
        const Vector3 offset{static_cast<float>(i % kDummiesPerRow) * kDummySpacingX, 0.0f,
                             static_cast<float>(i / kDummiesPerRow) * kDummySpacingZ};
        // Facing the player's start, back toward -Z.
        engine::Instantiate(*dummy, Layout::DummySpot + offset, engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
    }
}

void BuildLight() {
    engine::GameObject& sun = engine::GameObject::Create("Sun");
    sun.GetTransform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun.AddComponent<engine::Light>(engine::LightType::Directional);
}

void BuildSpawnPoints() {
    engine::GameObject& points = engine::GameObject::Create("PlayerSpawnPoints");
    points.GetTransform().SetPosition(Layout::TrapdoorSpot + Vector3::Up());
    PlayerSpawnPoints::Settings settings;
    settings.GroundLayerMask = Layers::MaskOf(Layers::Ground);
    points.AddComponent<PlayerSpawnPoints>(settings);
}

// The sandbox's own control, apart from the player's and out of their way:
// a small button beside the vitals in the top left that opens the trapdoor.
void BuildSandboxControls(Trapdoor& trapdoor) {
    engine::GameObject& root = engine::GameObject::Create("SandboxControls");
    auto& canvas =
        root.AddComponent<engine::Canvas>(engine::CanvasRenderMode::ScreenOverlay, kSandboxControlsSortOrder);
    canvas.SetReferenceResolution(ReferenceScreen, 1.0f);

    engine::GameObject& button = engine::GameObject::Create("TrapdoorButton", &root.GetTransform());
    button.AddComponent<engine::RectTransform>().Place({0.0f, 1.0f}, {420.0f, -50.0f}, {64.0f, 64.0f});
    auto& face = button.AddComponent<engine::Image>(HudSprites::ButtonFace());
    face.SetColor({0.75f, 0.45f, 0.15f, 0.55f});
    button.AddComponent<engine::OnScreenButton>(TrapdoorControlName).Clicked().AddListener(trapdoor, &Trapdoor::Open);
    AddPressedLook(button, face);

    engine::GameObject& icon = engine::GameObject::Create("Icon", &button.GetTransform());
    icon.AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, {0.0f, 0.0f}, {40.0f, 40.0f});
    icon.AddComponent<engine::Image>(HudSprites::ControlIcon(TrapdoorControlName)).SetRaycastTarget(false);
}

void BuildGameManager(engine::GameObject& playerRoot, UserInterface::UIManager& hud) {
    auto& manager = engine::GameObject::Create("GameManager").AddComponent<GameManager>();
    manager.myPlayer = engine::Handle<Player>(playerRoot.GetComponent<Player>());
    manager.GameplayUI = &hud;
    SurfaceBurstSettings blood;
    blood.Color = {0.55f, 0.02f, 0.02f, 1.0f};
    blood.Count = 10;
    manager.BloodParticle = SurfaceBurst("Blood", blood);
}

}  // namespace

engine::GameObject& BuildSandbox(const SandboxOptions& options) {
    engine::Runtime& runtime = engine::Runtime::Current();
    engine::Runtime::Batch batch(runtime);
    Layers::ApplyGameLayers();
    RegisterSurfaceAssets(runtime.Module<engine::Resources>());
    const Materials materials;

    BuildServices();
    BuildGround(materials);
    Trapdoor& trapdoor = BuildLedge(materials);
    BuildLowCeiling(materials);
    BuildDummies(options.Dummies);
    BuildLight();
    AddSkyDome();
    BuildSpawnPoints();

    engine::GameObject& player =
        engine::Instantiate(*PlayerRigTemplate(options.Rig), options.PlayerSpot + Vector3::Up() * kStandLift);
    engine::Instantiate(*PlayerControlsTemplate());
    BuildSandboxControls(trapdoor);

    engine::GameObject& items = engine::GameObject::Create("SandboxItems");
    items.GetTransform().SetPosition(Layout::TrapdoorSpot);
    AddSandboxItems(items.GetTransform());

    // Built before the game manager, which binds the player to it as it is enabled.
    UserInterface::UIManager& hud = BuildHud();
    BuildGameManager(player, hud);
    return player;
}

engine::SceneDefinition SandboxScene() {
    return {SandboxSceneIndex, SandboxSceneName, [] { BuildSandbox(); }};
}

}  // namespace Kestrel::Content
