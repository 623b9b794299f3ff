/*
 * Tests the scene-level services: which point a set of spawn points hands out, which way a world's
 * north faces, and when a game manager picks up its player and binds it to the interface. Spawn
 * draws go through a scripted random source, so a test can ask for the lowest or highest point
 * instead of a random one. A live engine::Runtime has to exist before objects are created. The
 * game manager tests switch an object or component off and on, because the manager takes over its
 * public fields when it is enabled.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/entity/Player.h"
#include "core/scene/GameManager.h"
#include "core/scene/IInterfaceBinder.h"
#include "core/scene/PlayerSpawnPoints.h"
#include "core/scene/WorldManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "tests/core/lists/ScriptedRandom.h"

namespace Kestrel {
namespace {

constexpr int kGroundLayer = 8;

class PlayerSpawnPointsTest : public ::testing::Test {
protected:
    // The set at height 1 with two active points and an inactive one.
    PlayerSpawnPoints& Points(PlayerSpawnPoints::Settings settings = {}) {
        engine::Runtime::Batch batch(runtime);
        engine::GameObject& root = engine::GameObject::Create("Spawn Points");
        root.GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
        // Positions are in world space: the parent already stands at height 1, yet High is later
        // expected at exactly {8, 5, 0}.
        engine::GameObject::Create("A", &root.GetTransform()).GetTransform().SetPosition({4.0f, 1.0f, 0.0f});
        engine::GameObject& far = engine::GameObject::Create("High", &root.GetTransform());
        far.GetTransform().SetPosition({8.0f, 5.0f, 0.0f});
        engine::GameObject::Create("Hidden", &root.GetTransform()).SetActive(false);
        // Added last, when the children exist and Hidden is already inactive, so the component
        // finds the finished hierarchy.
        return root.AddComponent<PlayerSpawnPoints>(settings);
    }

    void Ground() {
        engine::GameObject& ground = engine::GameObject::Create("Ground");
        ground.SetLayer(kGroundLayer);
        // The box is 1 high and centred at -0.5, which puts its top face at y = 0: 1 m below the
        // root and 5 m below High.
        ground.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
        ground.AddComponent<engine::BoxCollider>().SetSize({40.0f, 1.0f, 40.0f});
    }

    engine::Runtime runtime;
};

TEST_F(PlayerSpawnPointsTest, ThePointsAreTheObjectAndItsActiveDescendants) {
    const PlayerSpawnPoints& points = Points();
    // The root, A and High count; Hidden is inactive and does not.
    EXPECT_EQ(points.PointCount(), 3);
    // The lowest draw is the spawn-points object itself; with no ground layer the raw point comes back.
    auto lowest = ScriptedRandom::Install({}, ScriptedRandom::Integers::Lowest);
    EXPECT_EQ(points.GetRandomPoint(), (engine::Vector3{0.0f, 1.0f, 0.0f}));
}

TEST_F(PlayerSpawnPointsTest, APointIsDroppedOntoGroundWithinReach) {
    Ground();
    PlayerSpawnPoints::Settings settings;
    // The setting is a bit mask, not a layer number: layer 8 becomes 1 << 8 = 256.
    settings.GroundLayerMask = 1 << kGroundLayer;
    const PlayerSpawnPoints& points = Points(settings);
    struct Row {
        const char* why;
        ScriptedRandom::Integers draw;
        engine::Vector3 expected;
    };
    // The lowest draw picks the root at y = 1, which lands at 0 + 0.1. The highest picks High, the
    // last active child created.
    const Row rows[] = {
        {"1 m above the ground: snapped, 0.1 above it", ScriptedRandom::Integers::Lowest, {0.0f, 0.1f, 0.0f}},
        {"5 m up is beyond the 2 m reach: the raw point", ScriptedRandom::Integers::Highest, {8.0f, 5.0f, 0.0f}},
    };
    for (const Row& row : rows) {
        auto scripted = ScriptedRandom::Install({}, row.draw);
        const engine::Vector3 point = points.GetRandomPoint();
        EXPECT_NEAR(point.x, row.expected.x, 1e-4f) << row.why;
        EXPECT_NEAR(point.y, row.expected.y, 1e-4f) << row.why;
        EXPECT_NEAR(point.z, row.expected.z, 1e-4f) << row.why;
    }
}

TEST_F(PlayerSpawnPointsTest, TheGroundIsOnlySoughtOnTheGroundLayers) {
    Ground();
    // Default settings name no ground layer, so the point keeps height 1 instead of dropping to
    // 0.1, although ground lies within reach.
    const PlayerSpawnPoints& points = Points();
    auto lowest = ScriptedRandom::Install({}, ScriptedRandom::Integers::Lowest);
    EXPECT_EQ(points.GetRandomPoint(), (engine::Vector3{0.0f, 1.0f, 0.0f}));
}

TEST_F(PlayerSpawnPointsTest, PointsThatWereNeverCollectedGiveTheOrigin) {
    engine::GameObject& dormant = engine::GameObject::Create("Dormant");
    // Deactivated before the component is added, so its points are not collected. The non-zero
    // position below keeps the expected origin from being mistaken for the object's own place.
    dormant.SetActive(false);
    dormant.GetTransform().SetPosition({3.0f, 3.0f, 3.0f});
    const PlayerSpawnPoints& points = dormant.AddComponent<PlayerSpawnPoints>();
    EXPECT_EQ(points.GetRandomPoint(), engine::Vector3::Zero());
}

TEST(WorldManagerTest, NorthIsWorldForwardTurnedAboutUp) {
    engine::Runtime runtime;
    struct Row {
        float angle;
        engine::Vector3 north;
    };
    // Positive angles turn clockwise seen from above: 90 degrees takes forward (+z) to right (+x).
    const Row rows[] = {
        {0.0f, engine::Vector3::Forward()},
        {90.0f, engine::Vector3::Right()},
        {180.0f, engine::Vector3::Back()},
        {-90.0f, engine::Vector3::Left()},
    };
    for (const Row& row : rows) {
        const WorldManager& world =
            engine::GameObject::Create("World").AddComponent<WorldManager>(WorldManager::Settings{row.angle});
        const engine::Vector3 north = world.NorthDirection();
        EXPECT_NEAR(north.x, row.north.x, 1e-5f) << row.angle;
        EXPECT_NEAR(north.y, 0.0f, 1e-5f) << row.angle;
        EXPECT_NEAR(north.z, row.north.z, 1e-5f) << row.angle;
    }
}

TEST(GameManagerTest, EveryEnableTakesThePlayerNamedInTheScene) {
    engine::Runtime runtime;
    Player& first = engine::GameObject::Create("Player").AddComponent<Player>();
    Player& second = engine::GameObject::Create("Other Player").AddComponent<Player>();

    engine::GameObject& object = engine::GameObject::Create("Game");
    // Inactive while the component is added, so the fields can be filled before the first enable.
    object.SetActive(false);
    GameManager& manager = object.AddComponent<GameManager>();
    manager.myPlayer = &first;
    // Setting the field alone changes nothing; the player is taken over when the object becomes
    // active.
    EXPECT_EQ(manager.Player(), nullptr);
    object.SetActive(true);
    EXPECT_EQ(manager.Player(), &first);
    EXPECT_EQ(manager.CurrentInterface(), nullptr);

    manager.myPlayer = &second;
    manager.SetEnabled(false);
    manager.SetEnabled(true);
    EXPECT_EQ(manager.Player(), &second);
    EXPECT_EQ(GameManager::Instance(), &manager);
}

// Stands in for the interface's manager, which lives above the core.
class RecordingBinder final : public engine::Behaviour, public IInterfaceBinder {
public:
    // Records repeated calls too, so a test can check how often a player was bound as well as
    // which one.
    void BindPlayer(Player& player) override { bound.push_back(&player); }
    std::vector<Player*> bound;
};

TEST(GameManagerTest, EveryEnableBindsThePlayerToTheInterface) {
    engine::Runtime runtime;
    Player& player = engine::GameObject::Create("Player").AddComponent<Player>();
    RecordingBinder& binder = engine::GameObject::Create("Interface").AddComponent<RecordingBinder>();

    engine::GameObject& object = engine::GameObject::Create("Game");
    object.SetActive(false);
    GameManager& manager = object.AddComponent<GameManager>();
    manager.myPlayer = &player;
    manager.GameplayUI = &binder;
    object.SetActive(true);
    // An assertion that stops the test, since the next line indexes the first element.
    ASSERT_EQ(binder.bound.size(), 1u);
    EXPECT_EQ(binder.bound[0], &player);
    EXPECT_EQ(manager.CurrentInterface(), &binder);

    manager.SetEnabled(false);
    manager.SetEnabled(true);
    // The same player is bound again on the second enable; the manager does not skip it as already
    // bound.
    EXPECT_EQ(binder.bound.size(), 2u);
}

TEST(GameManagerTest, AnInterfaceWithoutAPlayerIsLeftUnbound) {
    engine::Runtime runtime;
    RecordingBinder& binder = engine::GameObject::Create("Interface").AddComponent<RecordingBinder>();
    // This object is active from the start, so the first enable sees neither field. The toggle
    // below gives the manager an enable with an interface set and the player still null.
    GameManager& manager = engine::GameObject::Create("Game").AddComponent<GameManager>();
    manager.GameplayUI = &binder;
    manager.SetEnabled(false);
    manager.SetEnabled(true);
    EXPECT_TRUE(binder.bound.empty());
}

}  // namespace
}  // namespace Kestrel
