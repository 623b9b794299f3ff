// What the chapters hand out and what stands in them: the crates' loot and
// the supply box reach the belt as well as the pouch and the heals, and the
// city's fuel barrel blows up around the zombies passing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "content/items/ItemNames.h"
#include "content/level/ChapterProps.h"
#include "content/scenes/ChapterScene.h"
#include "content/scenes/SceneRegistry.h"
#include "content/zombies/ZombieTemplate.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/math/Random.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/ParticleSystem.h"
#include "items/interaction/ItemPickup.h"
#include "items/interaction/PlayerInteraction.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/InventoryContainerNames.h"
#include "items/inventory/ItemContainer.h"
#include "items/model/SaveableItem.h"
#include "level/DestructibleObject.h"
#include "level/EnemyAIzombie.h"
#include "level/ExplosiveBarrel.h"
#include "level/TargetScript.h"
#include "level/explosions/Explosion.h"
#include "progress/PreferenceKeys.h"
#include "tests/content/SandboxTestKit.h"

namespace Kestrel::Content {
namespace {

using engine::Vector3;

// Every draw is the same number: a weighted pick lands where that share of the total falls.
class FixedDraw final : public engine::RandomSource {
public:
    explicit FixedDraw(float value) : m_Value(value) {}
    float Value() override { return m_Value; }
    int Range(int min, int max) override { return max <= min ? min : min + static_cast<int>(m_Value * (max - min - 1)); }

private:
    float m_Value;
};

// The pickups in the scene that were not there before.
std::vector<ItemPickup*> NewPickups(const engine::Runtime& runtime, const std::set<const ItemPickup*>& before) {
    std::vector<ItemPickup*> made;
    for (ItemPickup* pickup : runtime.FindObjectsOfType<ItemPickup>()) {
        if (!before.contains(pickup)) made.push_back(pickup);
    }
    return made;
}

std::set<const ItemPickup*> Pickups(const engine::Runtime& runtime) {
    const std::vector<ItemPickup*> all = runtime.FindObjectsOfType<ItemPickup>();
    return {all.begin(), all.end()};
}

class ChapterLootTest : public ::testing::Test {
protected:
    int Count(const char* container, const std::string& item) const {
        return run.player->Inventory()->GetContainerByName(container)->CountItem(item);
    }

    // Takes the pickup the way Interact does.
    void Take(ItemPickup& pickup) {
        pickup.PickUp(*run.player);
        run.Advance(0.05f);
    }

    SandboxRun run;
};

struct Destination {
    const char* container;
    int count;
};

TEST_F(ChapterLootTest, EveryDropOfACrateLandsWhereItsKindBelongsTheBeltsItemsAmongThem) {
    const std::map<std::string, Destination> expected = {
        {ItemNames::PistolAmmo, {InventoryContainerNames::AmmoPouch, 15}},
        {ItemNames::Medkit, {InventoryContainerNames::Heals, 1}},
        {ItemNames::Grenade, {InventoryContainerNames::Belt, 2}},
        {ItemNames::Machete, {InventoryContainerNames::Belt, 1}},
        {ItemNames::Flashlight, {InventoryContainerNames::Belt, 1}},
        {ItemNames::Compass, {InventoryContainerNames::Belt, 1}},
    };
    const ItemPickupRandomList loot = CrateLoot();
    const std::vector<int>& weights = loot.Probabilities();
    const float total = static_cast<float>(std::max(1, std::accumulate(weights.begin(), weights.end(), 0)));
    std::set<std::string> dropped;
    int below = 0;
    for (std::size_t entry = 0; entry < weights.size(); below += weights[entry], ++entry) {
        // A crate a little ahead of the player, broken by one shot with the
        // draw in the middle of this entry's share.
        engine::GameObject& crate = AddCrate(run.Feet() + Vector3{0.0f, 0.0f, 0.8f}, 0.0f);
        run.Advance(0.05f);
        const std::set<const ItemPickup*> before = Pickups(run.runtime);
        {
            engine::Random::Override draw(std::make_unique<FixedDraw>(
                (static_cast<float>(below) + static_cast<float>(weights[entry]) * 0.5f) / total));
            crate.GetComponent<DestructibleObject>()->TakeDamage(
                HealthEventData(-500.0f, DamageType::Bullet, crate.GetTransform().Position(), {0, 0, 1}, 5.0f, {0, 0, -1}));
        }
        const std::vector<ItemPickup*> made = NewPickups(run.runtime, before);
        ASSERT_EQ(made.size(), 1u) << "entry " << entry;
        const std::string item = made.front()->Item()->Name();
        const auto found = expected.find(item);
        ASSERT_NE(found, expected.end()) << item << " is no loot of a crate";
        dropped.insert(item);
        const Destination& into = found->second;
        const int had = Count(into.container, item);
        EXPECT_EQ(made.front()->Item()->CurrentInStack(), into.count) << item;
        Take(*made.front());
        EXPECT_EQ(Count(into.container, item) - had, into.count) << item << " into " << into.container;
    }
    EXPECT_EQ(dropped.size(), expected.size()) << "every entry can drop";
    // The belt's finds: all four slots taken.
    EXPECT_EQ(Count(InventoryContainerNames::Belt, ItemNames::Grenade), 2);
    EXPECT_EQ(Count(InventoryContainerNames::Belt, ItemNames::Machete), 1);
    EXPECT_EQ(Count(InventoryContainerNames::Belt, ItemNames::Flashlight), 1);
    EXPECT_EQ(Count(InventoryContainerNames::Belt, ItemNames::Compass), 1);
}

TEST_F(ChapterLootTest, TheSupplyBoxHandsOutRoundsAMedkitAndAGrenadeForTheBeltEvery30Seconds) {
    const std::set<const ItemPickup*> before = Pickups(run.runtime);
    // The player stands in its trigger from the start, so the first batch comes at once.
    AddItemSpawner(run.Feet() + Vector3{1.0f, 1.0f, 0.8f}, run.Feet());
    run.Advance(1.5f);
    std::multiset<std::string> batch;
    ItemPickup* grenade = nullptr;
    for (ItemPickup* pickup : NewPickups(run.runtime, before)) {
        batch.insert(pickup->Item()->Name());
        if (pickup->Item()->Name() == ItemNames::Grenade) grenade = pickup;
    }
    EXPECT_EQ(batch, (std::multiset<std::string>{ItemNames::PistolAmmo, ItemNames::Medkit, ItemNames::Grenade}));
    ASSERT_NE(grenade, nullptr);
    Take(*grenade);
    EXPECT_EQ(Count(InventoryContainerNames::Belt, ItemNames::Grenade), 1);

    // Standing there on, the box fills again once the batch is 30 s old; what
    // was left of the first has gone by then.
    run.Advance(27.0f);
    EXPECT_EQ(NewPickups(run.runtime, before).size(), 0u) << "the untaken ones are gone, nothing new yet";
    run.Advance(3.0f);
    EXPECT_EQ(NewPickups(run.runtime, before).size(), SupplyBatch().size());
}

// The player does not walk: a chapter's supply box and the crate beside the
// start must drop their finds where the player can reach them.
TEST(ChapterReach, TheSupplyBoxAndTheNearCrateDropTheirFindsWithinReach) {
    engine::LogCapture log;
    engine::Runtime runtime;
    RegisterScenes(runtime.Scenes());
    runtime.Scenes().LoadSceneImmediately(EmptySceneIndex);
    engine::GameObject* playerRoot = nullptr;
    {
        engine::Runtime::Batch batch(runtime);
        playerRoot = &BuildChapter(0);
    }
    const std::set<const ItemPickup*> none = Pickups(runtime);
    // The first batch, landed and settled.
    runtime.AdvanceSeconds(2.5f, 1.0f / 60.0f);
    auto* interaction = playerRoot->GetComponent<PlayerInteraction>();
    ASSERT_NE(interaction, nullptr);
    const engine::Camera* eye = interaction->GetSettings().WorldCamera.Get();
    ASSERT_NE(eye, nullptr);
    const float reach = interaction->GetSettings().InteractionDistance;
    // Interact's ray stops on the pickup's box: its nearest point must be in reach.
    auto distance = [eye](const ItemPickup* pickup) {
        const engine::Transform& at = pickup->GetTransform();
        const auto* box = pickup->GetComponent<engine::BoxCollider>();
        const engine::Vector3 local = at.InverseTransformPoint(eye->GetTransform().Position());
        engine::Vector3 nearest = local;
        if (box != nullptr) {
            const engine::Vector3 lo = box->Center() - box->Size() * 0.5f, hi = box->Center() + box->Size() * 0.5f;
            nearest = engine::Vector3::Max(lo, engine::Vector3::Min(hi, local));
        }
        return (at.TransformPoint(nearest) - eye->GetTransform().Position()).Magnitude();
    };
    const std::vector<ItemPickup*> supplies = NewPickups(runtime, none);
    EXPECT_EQ(supplies.size(), SupplyBatch().size());
    for (const ItemPickup* pickup : supplies) EXPECT_LE(distance(pickup), reach) << pickup->Item()->Name();

    DestructibleObject* near = nullptr;
    for (DestructibleObject* crate : runtime.FindObjectsOfType<DestructibleObject>()) {
        if ((crate->GetTransform().Position() - playerRoot->GetTransform().Position()).Magnitude() < 1.5f) near = crate;
    }
    ASSERT_NE(near, nullptr) << "a crate beside the start";
    const std::set<const ItemPickup*> before = Pickups(runtime);
    {
        // The draw lands on the grenades, the smallest find: the hardest to reach.
        const ItemPickupRandomList loot = CrateLoot();
        float below = 0.0f, total = 0.0f, share = 0.0f;
        for (std::size_t i = 0; i < loot.Items().size(); ++i) {
            const float weight = static_cast<float>(loot.Probabilities()[i]);
            if (loot.Items()[i]->Name().find(ItemNames::Grenade) != std::string::npos) share = below + weight * 0.5f;
            below += weight;
            total += weight;
        }
        ASSERT_GT(share, 0.0f) << "grenades are among a crate's finds";
        engine::Random::Override draw(std::make_unique<FixedDraw>(share / total));
        near->TakeDamage(HealthEventData(-500.0f, DamageType::Bullet, near->GetTransform().Position(), {-1, 0, 0},
                                         5.0f, {1, 0, 0}));
    }
    runtime.AdvanceSeconds(2.0f, 1.0f / 60.0f);
    const std::vector<ItemPickup*> drops = NewPickups(runtime, before);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops.front()->Item()->Name(), ItemNames::Grenade);
    EXPECT_LE(distance(drops.front()), reach);
}

// The city, with two zombies by the fuel barrel: one close, one at the edge of its blast.
class CityFuelBarrelTest : public ::testing::Test {
protected:
    CityFuelBarrelTest() {
        // Played from the menu: the zombies take the city's health.
        runtime.Module<engine::Preferences>().SetInt(PreferenceKeys::SelectedChapter, FuelBarrelChapter);
        RegisterScenes(runtime.Scenes());
        runtime.Scenes().LoadSceneImmediately(EmptySceneIndex);
        engine::Runtime::Batch batch(runtime);
        playerRoot = &BuildChapter(FuelBarrelChapter);
        close = AddZombie(FuelBarrelSpot + Vector3{-1.5f, 0.0f, 0.0f});
        edge = AddZombie(FuelBarrelSpot + Vector3{0.0f, 0.0f, 4.5f});
    }

    TargetScript* AddZombie(Vector3 at) {
        engine::GameObject& zombie = engine::Instantiate(*ZombieTemplate(), at);
        // Standing by the barrel: no walking up to the player.
        zombie.GetComponent<EnemyAIzombie>()->SetEnabled(false);
        return zombie.GetComponent<TargetScript>();
    }

    engine::LogCapture log;
    engine::Runtime runtime;
    engine::GameObject* playerRoot = nullptr;
    TargetScript* close = nullptr;
    TargetScript* edge = nullptr;
};

TEST_F(CityFuelBarrelTest, ThreePistolShotsSetItOffAndItsBlastHurtsTheZombiesBesideIt) {
    runtime.AdvanceSeconds(0.5f, 1.0f / 60.0f);
    engine::GameObject* object = engine::GameObject::Find(FuelBarrelName);
    ASSERT_NE(object, nullptr) << "the city has its fuel barrel";
    auto* barrel = object->GetComponent<ExplosiveBarrel>();
    ASSERT_NE(barrel, nullptr);
    EXPECT_NEAR(object->GetTransform().Position().x, FuelBarrelSpot.x, 1e-4f);
    EXPECT_NEAR(object->GetTransform().Position().z, FuelBarrelSpot.z, 1e-4f);
    const float full = close->Health();
    ASSERT_GT(full, 0.0f);
    auto* blast = object->GetComponentInChildren<Explosion>(true);
    ASSERT_NE(blast, nullptr);

    // A pistol round does 20 at most.
    const HealthEventData shot(-20.0f, DamageType::Bullet, object->GetTransform().Position(), {1, 0, 0}, 5.0f,
                               {-1, 0, 0});
    barrel->TakeDamage(shot);
    barrel->TakeDamage(shot);
    EXPECT_FALSE(barrel->HasDetonated());
    EXPECT_FLOAT_EQ(close->Health(), full) << "nothing before it goes off";
    barrel->TakeDamage(shot);
    EXPECT_TRUE(barrel->HasDetonated());
    EXPECT_EQ(blast->Detonations(), 1);
    runtime.AdvanceSeconds(0.1f, 1.0f / 60.0f);

    EXPECT_TRUE(close->IsDead()) << "1.5 m from the barrel";
    EXPECT_LT(edge->Health(), full) << "4.5 m away: hurt";
    EXPECT_FALSE(edge->IsDead());
    // A fireball and a boom a player sees and hears.
    EXPECT_TRUE(blast->GetComponent<engine::ParticleSystem>()->IsPlaying());
    EXPECT_TRUE(blast->GetComponent<engine::AudioSource>()->IsPlaying());
    EXPECT_FLOAT_EQ(playerRoot->GetComponent<Player>()->Health.Get(), 100.0f) << "the player's start is out of reach";
}

}  // namespace
}  // namespace Kestrel::Content
