// The fuel barrel: hits wear it down whatever their sign, and the one that
// empties it sets off what it carries once, where it stood, hurting the
// zombies around it through their own health; what it set off goes once
// spent.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "level/ExplosiveBarrel.h"
#include "level/TargetScript.h"
#include "level/explosions/DetonationCleanup.h"
#include "level/explosions/Explosion.h"
#include "level/explosions/LingeringFire.h"
#include "tests/level/LevelTestKit.h"

namespace Kestrel {
namespace {

using engine::Vector3;

HealthEventData Hit(float delta) {
    return HealthEventData(delta, DamageType::Bullet, {0, 1, 0}, {0, 0, 1}, 10.0f, {0, 0, -1});
}

class ExplosiveBarrelTest : public ::testing::Test {
protected:
    ExplosiveBarrelTest() {
        engine::GameObject& floor = engine::GameObject::Create("Floor");
        floor.GetTransform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<engine::BoxCollider>().SetSize({40, 1, 40});

        engine::GameObject& object = engine::GameObject::Create("FuelBarrel");
        object.GetTransform().SetPosition(Spot);
        // Tipped and turned: the fire it leaves must still lie flat.
        object.GetTransform().SetEulerAngles({10, 30, 0});
        object.AddComponent<engine::BoxCollider>().SetSize({0.7f, 1.2f, 0.7f});
        barrel = &object.AddComponent<ExplosiveBarrel>();
        barrel->m_InitialHealth = 50.0f;

        engine::GameObject& blastObject = engine::GameObject::Create("Blast", &object.GetTransform());
        Explosion::Settings settings;
        settings.Damage = 30.0f;
        settings.Radius = 6.0f;
        blast = &blastObject.AddComponent<Explosion>(settings);
        // Both go once spent, as the scenes' blasts and fires do.
        blastObject.AddComponent<DetonationCleanup>(3.0f);
        blastObject.SetActive(false);
        engine::GameObject& fireObject = engine::GameObject::Create("Fire", &object.GetTransform());
        fireObject.GetTransform().SetLocalPosition({0, -0.55f, 0});
        fireObject.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
        fire = &fireObject.AddComponent<LingeringFire>();
        fireObject.AddComponent<DetonationCleanup>(3.0f);
        fireObject.SetActive(false);
        barrel->m_Explosion = engine::Handle<engine::GameObject>(&blastObject);
        barrel->m_LingeringFire = engine::Handle<engine::GameObject>(&fireObject);

        near = &AddZombie(Spot + Vector3{3, 0, 0});
        far = &AddZombie(Spot + Vector3{0, 0, 7});
        world.Frames(2);
    }

    TargetScript& AddZombie(Vector3 at) {
        engine::GameObject& zombie = engine::GameObject::Create("Zombie");
        zombie.GetTransform().SetPosition(at);
        zombie.AddComponent<engine::BoxCollider>().SetSize({0.5f, 1.8f, 0.5f});
        return zombie.AddComponent<TargetScript>();
    }

    static constexpr Vector3 Spot{0, 0.6f, 0};
    Testing::LevelWorld world;
    ExplosiveBarrel* barrel = nullptr;
    Explosion* blast = nullptr;
    LingeringFire* fire = nullptr;
    TargetScript* near = nullptr;
    TargetScript* far = nullptr;
};

TEST_F(ExplosiveBarrelTest, HitsOfEitherSignWearItDownAndTheLastSetsItOffOnce) {
    barrel->TakeDamage(Hit(-20.0f));
    EXPECT_FLOAT_EQ(barrel->Health(), 30.0f);
    barrel->TakeDamage(Hit(+20.0f));  // a heal does not mend a holed barrel
    EXPECT_FLOAT_EQ(barrel->Health(), 10.0f);
    EXPECT_FALSE(barrel->HasDetonated());
    EXPECT_EQ(blast->Detonations(), 0);

    barrel->TakeDamage(Hit(-25.0f));  // past 0
    barrel->TakeDamage(Hit(-25.0f));  // more pellets of the same shot
    barrel->Detonate();
    EXPECT_TRUE(barrel->HasDetonated());
    EXPECT_FLOAT_EQ(barrel->Health(), 0.0f);
    EXPECT_EQ(blast->Detonations(), 1);
    EXPECT_TRUE(fire->IsIgnited());

    // Both are left where the barrel stood, on their own, the fire flat on the floor.
    EXPECT_EQ(blast->GetTransform().Parent(), nullptr);
    EXPECT_EQ(fire->GetTransform().Parent(), nullptr);
    EXPECT_TRUE(blast->GetGameObject().ActiveSelf());
    EXPECT_NEAR((blast->GetTransform().Position() - Spot).Magnitude(), 0.0f, 1e-4f);
    EXPECT_NEAR(fire->GetTransform().Position().y, 0.0f, 1e-3f);
    EXPECT_LT(engine::Quaternion::Angle(fire->GetTransform().Rotation(), engine::Quaternion::Identity()), 0.01f);
}

TEST_F(ExplosiveBarrelTest, ItsBlastHurtsTheZombiesInReachByDistanceAndIsGoneLater) {
    barrel->TakeDamage(Hit(-50.0f));  // exactly its health
    // 3 m from a 6 m blast of 30: three quarters of it.
    EXPECT_NEAR(near->Health(), 50.0f - 22.5f, 1e-3f);
    EXPECT_FLOAT_EQ(far->Health(), 50.0f) << "beyond the radius";

    const engine::Handle<engine::GameObject> blastObject(&blast->GetGameObject());
    const engine::Handle<engine::GameObject> fireObject(&fire->GetGameObject());
    world.Frames(2);
    EXPECT_EQ(world.runtime.FindObjectOfType<ExplosiveBarrel>(), nullptr) << "the barrel is gone";
    EXPECT_TRUE(blastObject);
    world.Advance(3.1f);
    EXPECT_FALSE(blastObject) << "removed once spent";
    EXPECT_FALSE(fireObject);
}

}  // namespace
}  // namespace Kestrel
