/*
 * Sets off the blast and the fire by hand, then lets a launched grenade produce both, and follows
 * them until their objects are gone. Each test owns its Runtime, and time passes only through
 * Frame in steps of 0.02 s, so waits are written as frame counts: 110 frames are 2.2 s. Objects
 * get one frame after they are created before they are launched, exploded or ignited. The grenade
 * tests share one helper for the drop and find the blast and the fire by type, since the grenade
 * creates them itself.
 */
#include <gtest/gtest.h>

#include "content/effects/Explosives.h"
#include "content/equipment/GrenadeModels.h"
#include "equipment/Explosive.h"
#include "core/lights/LightEffect.h"
#include "core/entity/LivingEntity.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"

namespace Kestrel::Content {
namespace {

// A grenade, its fuse lit, dropped from a metre onto a floor 20 m square.
void DropAGrenadeOnAFloor(engine::Runtime& runtime) {
    // The box is 1 m thick and centred at -0.5, so its top lies at y = 0, the height at which the
    // fire is later expected.
    engine::GameObject& floor = engine::GameObject::Create("Floor");
    floor.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    floor.AddComponent<engine::BoxCollider>().SetSize({20.0f, 1.0f, 20.0f});
    engine::GameObject& grenade = engine::Instantiate(*ThrownGrenade(), {0.0f, 1.0f, 0.0f});
    runtime.Frame(0.02f);
    // No launcher is given, so the grenade goes off without an owner.
    grenade.GetComponent<Explosive>()->Launch(nullptr);
}

TEST(ExplosivesTest, ABlastFlashesBoomsAndThrowsUpItsFireball) {
    engine::Runtime runtime;
    engine::GameObject& blast = engine::Instantiate(*ExplosionEffect("Test Blast"));
    runtime.Frame(0.02f);
    blast.GetComponent<Explosion>()->Explode();
    // The effects are looked at one frame after the explosion, while sound, light and particles
    // are still running.
    runtime.Frame(0.02f);
    EXPECT_TRUE(blast.GetComponent<engine::ParticleSystem>()->IsPlaying());
    EXPECT_TRUE(blast.GetComponent<engine::AudioSource>()->IsPlaying());
    EXPECT_TRUE(blast.GetComponent<LightEffect>()->IsPlaying());
}

TEST(ExplosivesTest, AnIgnitedFireBurnsWhatStandsInItWithFlamesGlowAndCrackle) {
    engine::Runtime runtime;
    engine::GameObject& fireObject = engine::Instantiate(*LingeringFireEffect("Test Fire"));
    // A sphere from 0.2 to 0.8 m above the fire's origin. The body is kinematic so that gravity
    // does not carry it out of the flames; there is no floor here.
    engine::GameObject& creature = engine::GameObject::Create("Creature");
    creature.GetTransform().SetPosition({0.0f, 0.5f, 0.0f});
    creature.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    creature.AddComponent<engine::SphereCollider>().SetRadius(0.3f);
    auto& entity = creature.AddComponent<LivingEntity>();
    float burnt = 0.0f;
    // Stands in for real health: it accepts each change and only adds up the loss. Damage arrives
    // as a negative delta, so subtracting it makes the sum grow; a delta of -5 adds 5 to burnt.
    entity.ChangeHealth.SetTryer(GenericTryerDelegate<HealthEventData>::Keyed(&burnt, [&burnt](HealthEventData e) {
        burnt -= e.Delta();
        return true;
    }));
    runtime.Frame(0.02f);
    auto& fire = *fireObject.GetComponent<LingeringFire>();
    fire.Ignite();
    // 50 frames of 0.02 s are one second, so the sum expected below is a burn of 20 health a
    // second, with half a point of slack for where the ticks fall.
    for (int i = 0; i < 50; ++i) runtime.Frame(0.02f);
    EXPECT_NEAR(burnt, 20.0f, 0.5f);
    EXPECT_TRUE(fireObject.GetComponentInChildren<engine::ParticleSystem>()->IsPlaying());
    EXPECT_TRUE(fireObject.GetComponent<engine::AudioSource>()->IsPlaying());
    EXPECT_TRUE(fireObject.GetComponent<LightEffect>()->IsPlaying());
}

TEST(ExplosivesTest, AThrownGrenadeBlowsUpAndLeavesAFireWhereItLanded) {
    engine::Runtime runtime;
    DropAGrenadeOnAFloor(runtime);
    // 2.2 s is long enough for the fuse to run out and short enough that the blast object has not
    // been removed yet.
    for (int i = 0; i < 110; ++i) runtime.Frame(0.02f);
    const auto blasts = runtime.FindObjectsOfType<Explosion>();
    const auto fires = runtime.FindObjectsOfType<LingeringFire>();
    ASSERT_EQ(blasts.size(), 1u);
    ASSERT_EQ(fires.size(), 1u);
    EXPECT_EQ(blasts[0]->Detonations(), 1);
    EXPECT_TRUE(fires[0]->IsIgnited());
    // The fire must lie on the floor's top, to a centimetre, and not at the height of the
    // grenade's centre.
    EXPECT_NEAR(fires[0]->GetTransform().Position().y, 0.0f, 0.01f);
    // It keeps its own size, not the grenade's.
    EXPECT_FLOAT_EQ(fires[0]->GetTransform().LossyScale().x, 1.0f);
    // The grenade is gone once it has gone off; only what it left remains.
    EXPECT_TRUE(runtime.FindObjectsOfType<Explosive>().empty());
}

TEST(ExplosivesTest, WhatAGrenadeLeavesIsRemovedOnceTheBoomAndTheFlamesAreOver) {
    engine::Runtime runtime;
    DropAGrenadeOnAFloor(runtime);
    // Past the fuse: the blast and the fire are out on their own.
    for (int i = 0; i < 110; ++i) runtime.Frame(0.02f);
    ASSERT_EQ(runtime.FindObjectsOfType<Explosion>().size(), 1u);
    const LingeringFire* fire = runtime.FindObjectOfType<LingeringFire>();
    ASSERT_NE(fire, nullptr);
    // The whole life of the flames: the time they linger plus the time they take to die down.
    const float burns = fire->GetSettings().LingeringTime + fire->GetSettings().StopDuration;
    // Handles, unlike plain pointers, can still be tested after the object is destroyed; they then
    // read as false. The raw fire pointer is not used past this point.
    const engine::Handle<engine::GameObject> blastObject(&runtime.FindObjectOfType<Explosion>()->GetGameObject());
    const engine::Handle<engine::GameObject> fireObject(&fire->GetGameObject());

    // The boom is over well before the fire.
    for (int i = 0; i < 160; ++i) runtime.Frame(0.02f);
    EXPECT_FALSE(blastObject);
    ASSERT_TRUE(fireObject);
    EXPECT_TRUE(fireObject->GetComponent<LingeringFire>()->IsBurning()) << "still burning once the blast is gone";
    // To about when it is out (the 3.2 s above counted from just after it went off).
    const int untilOut = static_cast<int>((burns - 3.2f) / 0.02f);
    for (int i = 0; i < untilOut; ++i) runtime.Frame(0.02f);
    EXPECT_TRUE(fireObject) << "kept a moment after it is out";
    // Another 1.2 s, by the end of which the burnt-out fire must have been removed.
    for (int i = 0; i < 60; ++i) runtime.Frame(0.02f);
    EXPECT_FALSE(fireObject);
    EXPECT_TRUE(runtime.FindObjectsOfType<LingeringFire>().empty());
}

}  // namespace
}  // namespace Kestrel::Content
