/*
 * Builds a whole chapter scene in code: services, ground, scenery, light, props, the player, the
 * interface, the levels and the navigation mesh. BuildChapter runs these steps in order, and
 * ChapterScene wraps it as a scene definition. The chapter number picks a theme and a set of
 * scenery, while the ledge, the spawn points and the level tuning are the same in each chapter.
 * Levels are made inactive and handed to the GameController together with the objects to activate
 * at the start. The bake comes last among the building steps, since it works from the navigation
 * sources the blocks carry.
 */
#include "content/scenes/ChapterScene.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/Layers.h"
#include "content/items/ItemResources.h"
#include "content/level/ChapterProps.h"
#include "content/level/LevelInterface.h"
#include "content/player/PlayerControls.h"
#include "content/ui/HudCanvas.h"
#include "content/player/PlayerRig.h"
#include "content/props/Block.h"
#include "content/surfaces/SurfaceAssets.h"
#include "content/surfaces/SurfaceBurst.h"
#include "content/zombies/ZombieTemplate.h"
#include "core/audio/AudioUtils.h"
#include "core/entity/Player.h"
#include "core/pooling/PoolingManager.h"
#include "core/scene/GameManager.h"
#include "ui/UIManager.h"
#include "core/scene/WorldManager.h"
#include "core/surfaces/SurfaceManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "equipment/EquipmentSelection.h"
#include "level/GameController.h"
#include "level/LevelReport.h"
#include "level/LevelsController.h"
#include "progress/GlobalManager.h"
#include "progress/ProgressReport.h"
#include "engine/app/RunReport.h"
#include "ui/level/UIHandler.h"

namespace Kestrel::Content {
namespace {

using engine::Color;
using engine::Vector3;
using MaterialRef = std::shared_ptr<engine::Material>;
namespace Layout = ChapterLayout;

// The field is centred on the origin and runs from -24 to 24 on x and z. Spawn points and scenery
// have fixed coordinates, the barn roof reaching z 22.8, so shrinking the field can leave them
// outside the walls.
constexpr float kGroundSize = 48.0f;
constexpr float kGroundThickness = 0.5f;
// As in the sandbox: the player stands a skin width above the floor.
constexpr float kStandLift = 0.08f;

// Colours, light and zombie look of one chapter; its shapes come from BuildScenery.
struct Theme {
    const char* name;
    Color groundLow, groundHigh;
    Color sky;
    Color sun;
    float sunIntensity;
    Vector3 sunAngles;
    Color scenery;  // walls, buildings, wrecks
    Color accent;   // fences, trims, the train
    ZombieLook zombie;
};

// Indexed by chapter, in the same order as the cases in BuildScenery. A chapter added to
// ChapterCount needs a row here: std::array would fill the gap with zeros, and BuildGround would
// then build a std::string from a null name.
const std::array<Theme, ChapterCount> kThemes = {{
    {"outskirts", {0.22f, 0.45f, 0.16f, 1}, {0.32f, 0.58f, 0.22f, 1}, {0.45f, 0.68f, 0.95f, 1}, {1.0f, 0.95f, 0.85f, 1},
     1.1f, {50, -30, 0}, {0.55f, 0.18f, 0.12f, 1}, {0.6f, 0.45f, 0.28f, 1},
     {0.45f, 0.6f, 0.35f, 0.45f, 0.2f, 0.2f}},
    {"city", {0.18f, 0.18f, 0.2f, 1}, {0.3f, 0.3f, 0.32f, 1}, {0.55f, 0.57f, 0.6f, 1}, {0.8f, 0.82f, 0.88f, 1}, 0.8f,
     {60, 20, 0}, {0.4f, 0.42f, 0.46f, 1}, {0.75f, 0.15f, 0.1f, 1}, {0.5f, 0.55f, 0.45f, 0.2f, 0.25f, 0.45f}},
    {"station", {0.42f, 0.4f, 0.38f, 1}, {0.55f, 0.53f, 0.5f, 1}, {0.95f, 0.55f, 0.3f, 1}, {1.0f, 0.65f, 0.4f, 1}, 0.9f,
     {15, -60, 0}, {0.35f, 0.3f, 0.28f, 1}, {0.2f, 0.35f, 0.6f, 1}, {0.55f, 0.5f, 0.35f, 0.3f, 0.3f, 0.3f}},
    {"wasteland", {0.2f, 0.17f, 0.13f, 1}, {0.3f, 0.25f, 0.18f, 1}, {0.06f, 0.05f, 0.14f, 1}, {0.55f, 0.65f, 1.0f, 1},
     0.55f, {35, 120, 0}, {0.35f, 0.2f, 0.12f, 1}, {0.6f, 0.1f, 0.1f, 1}, {0.4f, 0.45f, 0.5f, 0.3f, 0.1f, 0.1f}},
}};

// Zombies come from the ground on both flanks and ahead, and from the ledge.
const std::array<Vector3, 4> kGroundSpawns = {{{-16, 0, 12}, {16, 0, 12}, {-18, 0, -2}, {18, 0, -2}}};
// On top of the ledge, 2.6 m behind its front edge; the links from JumpDownLinks are the way down
// from here.
const std::array<Vector3, 2> kLedgeSpawns = {{{-4, Layout::LedgeHeight, 13.6f}, {4, Layout::LedgeHeight, 13.6f}}};
constexpr float kLedgeFront = 11.0f;  // the ledge spans z 11 .. 15, x -6 .. 6
// From the player's spot, ahead to the right and to the left.
constexpr Vector3 kSupplyBox{1.05f, 0.0f, 0.75f};
// About 1.08 m from the player (the root of 0.9² + 0.6²); the supply box on the other side is
// about 1.29 m away.
constexpr Vector3 kNearCrate{-0.9f, 0.0f, 0.6f};

// Each call makes a new material, so callers keep the result and pass it to the blocks that should
// share it.
MaterialRef Paint(const std::string& name, Color color) {
    auto material = std::make_shared<engine::Material>(name);
    material->SetColor(color);
    return material;
}

void BuildServices() {
    engine::GameObject::Create("PoolingManager").AddComponent<PoolingManager>();
    SurfaceManager::Settings surfaces;
    surfaces.DefaultSurface = std::make_shared<SurfaceInfo>(ConcreteSurfaceName);
    engine::GameObject::Create("SurfaceManager").AddComponent<SurfaceManager>(std::move(surfaces));
    engine::GameObject& sound = engine::GameObject::Create("AudioUtils");
    auto& flat = sound.AddComponent<engine::AudioSource>();
    // This source is there as the two-dimensional output of AudioUtils and must not sound by
    // itself. It sits on the same object, so the pointer handed over below does not outlive it.
    flat.SetPlayOnAwake(false);
    sound.AddComponent<AudioUtils>().SetTwoDimensionalSource(&flat);
    engine::GameObject::Create("WorldManager").AddComponent<WorldManager>();
    // A run that starts in a chapter has no splash scene before it; a copy
    // that meets the splash scene's surviving instance removes itself.
    engine::GameObject::Create("GlobalManager").AddComponent<GlobalManager>();
}

// Marks a block as ground for the navigation bake. The box is one unit in the block's own space
// and takes its real size from the block's scale, so this suits objects made by AddBlock.
engine::GameObject& Walkable(engine::GameObject& block) {
    block.AddComponent<engine::NavMeshSource>(engine::NavMeshSourceKind::Walkable).SetBox(Vector3::One());
    return block;
}

// The counterpart of Walkable: the same unit box, but counted as blocked space in the bake.
engine::GameObject& Obstacle(engine::GameObject& block) {
    block.AddComponent<engine::NavMeshSource>(engine::NavMeshSourceKind::Obstacle).SetBox(Vector3::One());
    return block;
}

void BuildGround(const Theme& theme) {
    auto ground = std::make_shared<engine::Material>(std::string(theme.name) + " Ground");
    ground->SetMainTexture(engine::Texture::Noise(std::string(theme.name) + " Ground", 64, 64, theme.groundLow,
                                                  theme.groundHigh, 7));
    // The box is centred half its thickness below zero, at -0.25, so its top face lies at y = 0,
    // the height that ground spawns and props are placed at.
    Walkable(AddBlock("Ground", nullptr,
                      {{0, -kGroundThickness * 0.5f, 0}, {kGroundSize, kGroundThickness, kGroundSize}, Layers::Ground},
                      ground));
    // The ledge the zombies jump down from, and low walls at the field's edge.
    const MaterialRef scenery = Paint(std::string(theme.name) + " Scenery", theme.scenery);
    // The centre at z 13 with a depth of 4 puts the front at z 11, which kLedgeFront repeats by
    // hand. Moving the ledge means changing that constant and kLedgeSpawns too, or the jump links
    // start in the air or inside the block.
    Walkable(AddBlock("Ledge", nullptr, {{0, Layout::LedgeHeight * 0.5f, 13}, {12, Layout::LedgeHeight, 4}, Layers::Ground},
                      scenery));
    // The walls are centred on the field's edge at 24 and are 0.5 m thick, so their inner faces
    // stand at 23.75.
    const float edge = kGroundSize * 0.5f;
    for (const auto& [center, size] :
         {std::pair{Vector3{0, 1, edge}, Vector3{kGroundSize, 2, 0.5f}}, std::pair{Vector3{0, 1, -edge}, Vector3{kGroundSize, 2, 0.5f}},
          std::pair{Vector3{edge, 1, 0}, Vector3{0.5f, 2, kGroundSize}}, std::pair{Vector3{-edge, 1, 0}, Vector3{0.5f, 2, kGroundSize}}}) {
        Obstacle(AddBlock("Wall", nullptr, {center, size, Layers::Default}, scenery));
    }
}

// What makes each chapter look like itself.
void BuildScenery(int chapter, const Theme& theme) {
    const MaterialRef scenery = Paint(std::string(theme.name) + " Props", theme.scenery);
    const MaterialRef accent = Paint(std::string(theme.name) + " Accent", theme.accent);
    // Positions are centres, not feet: a piece stands on the ground when its centre is at half its
    // height, like the barn at 2.5 with height 5. The barn's roof, 0.8 thick and centred at 5.4,
    // starts exactly at 5.0. Each piece made here is also an obstacle to navigation.
    auto block = [](const char* name, Vector3 center, Vector3 size, const MaterialRef& material) {
        Obstacle(AddBlock(name, nullptr, {center, size, Layers::Default}, material));
    };
    switch (chapter) {
        case 0:
            block("Barn", {-13, 2.5f, 20}, {8, 5, 5}, scenery);
            block("BarnRoof", {-13, 5.4f, 20}, {8.6f, 0.8f, 5.6f}, accent);
            // Panels 2 m wide at steps of 2.2 m leave gaps of 0.2 m, too narrow for agents of
            // radius 0.4, so the fence blocks as one line from x 5 to 18.
            for (int i = 0; i < 6; ++i) block("Fence", {6.0f + 2.2f * i, 0.5f, -14}, {2, 1, 0.15f}, accent);
            block("Haystack", {10, 0.6f, 8}, {2, 1.2f, 1.4f}, Paint("Hay", {0.85f, 0.75f, 0.35f, 1}));
            break;
        case 1:
            block("Tower", {-16, 6, 19}, {6, 12, 5}, scenery);
            block("Shop", {15, 3, 19}, {7, 6, 5}, scenery);
            block("Car", {-8, 0.7f, 4}, {1.8f, 1.4f, 4}, accent);
            block("Car", {9, 0.7f, -4}, {4, 1.4f, 1.8f}, Paint("Car Blue", {0.15f, 0.25f, 0.55f, 1}));
            block("Lamp", {5, 2.5f, 6}, {0.2f, 5, 0.2f}, scenery);
            break;
        case 2:
            AddTrain({11, 0, 3}, accent);
            block("Platform Roof", {-12, 4, 6}, {4, 0.3f, 14}, scenery);
            // The pillars are 4 m tall and the roof's underside is at 3.85, so they end inside it
            // and no gap shows.
            for (const float z : {0.0f, 6.0f, 12.0f}) block("Pillar", {-12, 2, z}, {0.4f, 4, 0.4f}, scenery);
            break;
        // Serves the last theme, and would also take a new chapter that has no case of its own.
        default:
            block("Wreck", {-9, 0.8f, 5}, {2, 1.6f, 4.2f}, accent);
            block("Rock", {12, 1.2f, 6}, {3, 2.4f, 3}, scenery);
            block("Rock", {-14, 0.8f, -6}, {2, 1.6f, 2.5f}, scenery);
            break;
    }
}

void BuildLight(const Theme& theme) {
    engine::GameObject& sun = engine::GameObject::Create("Sun");
    // A directional light shines the same way everywhere, so only the angles matter and no
    // position is set.
    sun.GetTransform().SetEulerAngles(theme.sunAngles);
    auto& light = sun.AddComponent<engine::Light>(engine::LightType::Directional);
    light.SetColor(theme.sun);
    light.SetIntensity(theme.sunIntensity);
}

// The first five props have fixed places on the field. The last crate and the item spawner are
// offset from PlayerSpot and move with it, which keeps them in reach when the start is changed.
void BuildProps(int chapter) {
    AddCrate({-3, 0, 2}, 15);
    AddCrate({4, 0, 5}, -20);
    AddCrate({-7, 0, -3}, 40);
    AddWaterBarrel({2.5f, 0, -1});
    AddWaterBarrel({-4.5f, 0, 7});
    // The player does not walk: what the supply box and the crate beside the
    // player drop lies within an arm's reach of the start.
    AddCrate(Layout::PlayerSpot + kNearCrate, 0);
    AddItemSpawner(Layout::PlayerSpot + kSupplyBox, Layout::PlayerSpot);
    // In the city, the fuel barrel stands where the zombies of the right
    // flank pass on their way to the player.
    if (chapter == FuelBarrelChapter) AddFuelBarrel(FuelBarrelSpot);
}

std::vector<engine::OffMeshLink> JumpDownLinks() {
    std::vector<engine::OffMeshLink> links;
    // Three links spread over the ledge's width, each from z 12 on top to z 9.6 on the ground.
    // With an agent radius of 0.4 the mesh on the ledge begins near z 11.4, so a start at 12 lies
    // on it; a larger radius in BuildChapter needs this offset checked.
    for (const float x : {-3.0f, 0.0f, 3.0f}) {
        // The start lies a metre in from the edge: the mesh, eroded by the agents' radius, stops short of it.
        links.push_back({{x, Layout::LedgeHeight, kLedgeFront + 1.0f}, {x, 0.0f, kLedgeFront - 1.4f}, 0.6f, false});
    }
    return links;
}

// An empty object that only holds a place and a heading. The position is set in world space after
// parenting, so it does not depend on where the parent stands.
engine::Transform& AddMarker(const char* name, engine::Transform& parent, Vector3 at, float yaw = 0.0f) {
    engine::GameObject& marker = engine::GameObject::Create(name, &parent);
    marker.GetTransform().SetPosition(at);
    marker.GetTransform().SetEulerAngles({0, yaw, 0});
    return marker.GetTransform();
}

struct Levels {
    engine::GameObject* holder = nullptr;
    // In level order from index 0, so Level1 is the first entry.
    std::vector<engine::Handle<engine::GameObject>> objects;
};

// Makes one LevelsController per level. They share the start, the spawn points and the zombie
// templates, and differ in their tuning and in whether runners come. The chapter must already be
// in range, as BuildChapter ensures, because it indexes kThemes unchecked.
Levels BuildLevels(int chapter, engine::GameObject& player, GameController& game, UserInterface::UIHandler& flow) {
    Levels built;
    engine::GameObject& holder = engine::GameObject::Create(GameController::LevelHolderName);
    built.holder = &holder;
    engine::Transform& markers = engine::GameObject::Create("SpawnPoints").GetTransform();
    // The same spot and lift as the player gets in BuildChapter, so the level's start agrees with
    // where the rig already stands. Change both together.
    engine::Transform& start = AddMarker("PlayerStart", markers, Layout::PlayerSpot + Vector3::Up() * kStandLift);
    std::vector<engine::Handle<engine::Transform>> spawns;
    for (const Vector3& at : kGroundSpawns) spawns.emplace_back(&AddMarker("GroundSpawn", markers, at, 180));
    for (const Vector3& at : kLedgeSpawns) spawns.emplace_back(&AddMarker("LedgeSpawn", markers, at, 180));

    ZombieSettings walker;
    walker.Look = kThemes[static_cast<size_t>(chapter)].zombie;
    // Copied after the walker has its chapter look, so the runner keeps that look apart from a
    // shirt with less red and more blue, which tells the two apart on sight.
    ZombieSettings runner = walker;
    runner.Speed = 3.0f;
    runner.Look.ShirtRed *= 0.6f;
    runner.Look.ShirtBlue += 0.25f;
    const std::vector<engine::TemplateRef> zombies = {ZombieTemplate(walker), ZombieTemplate(runner)};

    for (int level = 1; level <= GameController::LevelCount; ++level) {
        engine::GameObject& object = engine::GameObject::Create("Level" + std::to_string(level), &holder.GetTransform());
        auto& controller = object.AddComponent<LevelsController>();
        const LevelTuning tuning = TuningOfLevel(level);
        controller.MyGameManager = engine::Handle<GameController>(&game);
        controller.player = engine::Handle<engine::GameObject>(&player);
        controller.ui_controller = engine::Handle<UserInterface::UIHandler>(&flow);
        controller.LevelRewardCoins = tuning.RewardCoins;
        controller.isStartWave = true;
        controller.SpawnPoint = engine::Handle<engine::Transform>(&start);
        controller.SpawnPoints = spawns;
        // The first levels send walkers only; the runners join from level 4.
        controller.zombies = level < 4 ? std::vector{zombies.front()} : zombies;
        controller.no_of_zombies_per_wave = tuning.ZombiesPerWave;
        controller.max_waves = tuning.Waves;
        // Each level is switched off itself as well as through the holder, so activating the
        // holder alone starts none of them.
        object.SetActive(false);
        built.objects.emplace_back(&object);
    }
    holder.SetActive(false);
    return built;
}

void SetSky(engine::GameObject& player, const Theme& theme) {
    // The sky here is just the camera's clear colour, so the player rig must exist first. Without
    // a camera under it, nothing is changed.
    if (auto* camera = player.GetComponentInChildren<engine::Camera>(true)) camera->SetBackgroundColor(theme.sky);
}

// The in-game interface without the pause menu and hints: the level's own
// interface brings its pause flow and tutorial.
UserInterface::UIManager& BuildChapterHud() {
    HudOptions options;
    options.PauseMenu = false;
    options.Tutorial = false;
    options.DemoInstructions = false;
    return BuildHud(options);
}

}  // namespace

LevelTuning TuningOfLevel(int level) {
    // Levels count from 1. A number out of range takes the tuning of the nearest level instead of
    // failing.
    const int n = std::clamp(level, 1, GameController::LevelCount) - 1;
    // Integer division makes the first two figures grow in steps. Level 4 has n = 3: 2 + 12 / 9 =
    // 3, 2 + 3 / 3 = 3 and 100 + 75 = 175. The product n * 4 must come before the division, since
    // 4 / 9 alone is 0.
    return {2 + n * 4 / 9, 2 + n / 3, 100 + 25 * n};
}

std::string ChapterSceneName(int chapter) { return "chapter" + std::to_string(chapter + 1); }

engine::GameObject& BuildChapter(int chapter) {
    // Clamped before its first use, because the theme lookup here and the one in BuildLevels rely
    // on a valid index.
    chapter = std::clamp(chapter, 0, ChapterCount - 1);
    const Theme& theme = kThemes[static_cast<size_t>(chapter)];
    engine::Runtime& runtime = engine::Runtime::Current();
    // Held by a local, so the batch spans the whole build, including the bake, and ends when this
    // function returns.
    engine::Runtime::Batch batch(runtime);
    Layers::ApplyGameLayers();
    // Surfaces and items are registered before the first object is created, so whatever is looked
    // up while building is already there.
    RegisterSurfaceAssets(runtime.Module<engine::Resources>());
    RegisterItemResources(runtime.Module<engine::Resources>());

    BuildServices();
    BuildGround(theme);
    BuildScenery(chapter, theme);
    BuildLight(theme);
    BuildProps(chapter);

    engine::GameObject& player =
        engine::Instantiate(*PlayerRigTemplate(), Layout::PlayerSpot + Vector3::Up() * kStandLift);
    SetSky(player, theme);
    engine::Instantiate(*PlayerControlsTemplate());

    auto& manager = engine::GameObject::Create("GameManager").AddComponent<GameManager>();
    manager.myPlayer = engine::Handle<Player>(player.GetComponent<Player>());
    manager.GameplayUI = &BuildChapterHud();
    SurfaceBurstSettings blood;
    blood.Color = {0.45f, 0.05f, 0.02f, 1.0f};
    blood.Count = 10;
    manager.BloodParticle = SurfaceBurst("Blood", blood);

    const LevelInterface ui = BuildLevelInterface();
    engine::GameObject& controllerObject = engine::GameObject::Create(GameControllerName);
    auto& game = controllerObject.AddComponent<GameController>();
    // The levels keep handles to the player, the game and the interface's handler, so all three
    // have to exist by now.
    const Levels levels = BuildLevels(chapter, player, game, *ui.handler);
    game.Levels = levels.objects;
    game.Equipment_of_Player = engine::Handle<EquipmentSelection>(player.GetComponentInChildren<EquipmentSelection>(true));
    game.zombieCounter = engine::Handle<engine::Text>(ui.zombieCounter);
    game.dayCounterObject = engine::Handle<engine::GameObject>(ui.dayBanner);
    game.LevelBreifPanel = engine::Handle<engine::GameObject>(ui.levelBrief);
    // The in-game interface and the level holder are inactive when the build ends; this list is
    // how the game gets them to switch on.
    game.ObjectsToActiveOnStart = {engine::Handle<engine::GameObject>(ui.inGame),
                                   engine::Handle<engine::GameObject>(levels.holder),
                                   engine::Handle<engine::GameObject>(ui.levelBrief)};
    ui.inGame->SetActive(false);
    // Closes the circle: the levels already hold the handler as ui_controller, and here the
    // handler receives the game, seen only through ILevelProgress.
    ui.handler->GM = engine::Handle<UserInterface::ILevelProgress>(&game, game);
    auto& report = controllerObject.AddComponent<LevelReport>();
    report.Game = engine::Handle<GameController>(&game);
    report.Flow = engine::Handle<UserInterface::UIHandler>(ui.handler);

    engine::NavMeshBuildSettings navigation;
    navigation.agentRadius = 0.4f;
    navigation.agentHeight = 1.8f;
    // Blocks added after this call would not be in the mesh, so new ground or obstacles belong
    // above it. The links are given along with the settings because the ledge and the ground are
    // not joined by a walkable slope.
    runtime.Module<engine::Navigation>().Bake(navigation, JumpDownLinks());
    ProgressReport::AddSections(runtime.Module<engine::RunReport>());
    return player;
}

engine::SceneDefinition ChapterScene(int chapter) {
    // The chapter is captured by value because the builder runs after this function has returned.
    // Index and name use the number as given, and only the build clamps it, so callers should pass
    // 0 to ChapterCount - 1. Chapter 0 is named "chapter1".
    return {FirstChapterSceneIndex + chapter, ChapterSceneName(chapter), [chapter] { BuildChapter(chapter); }};
}

}  // namespace Kestrel::Content
