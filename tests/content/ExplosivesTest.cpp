#include <gtest/gtest.h>

#include "content/effects/Explosives.h"
#include "core/lights/LightEffect.h"
#include "core/entity/LivingEntity.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"

namespace Kestrel::Content {
namespace {

TEST(ExplosivesTest, ABlastFlashesBoomsAndThrowsUpItsFireball) {
    engine::Runtime runtime;
    engine::GameObject& blast = engine::Instantiate(*ExplosionEffect("Test Blast"));
    runtime.Frame(0.02f);
    blast.GetComponent<Explosion>()->Explode();
    runtime.Frame(0.02f);
    EXPECT_TRUE(blast.GetComponent<engine::ParticleSystem>()->IsPlaying());
    EXPECT_TRUE(blast.GetComponent<engine::AudioSource>()->IsPlaying());
    EXPECT_TRUE(blast.GetComponent<LightEffect>()->IsPlaying());
}

TEST(ExplosivesTest, AnIgnitedFireBurnsWhatStandsInItWithFlamesGlowAndCrackle) {
    engine::Runtime runtime;
    engine::GameObject& fireObject = engine::Instantiate(*LingeringFireEffect("Test Fire"));
    engine::GameObject& creature = engine::GameObject::Create("Creature");
    creature.GetTransform().SetPosition({0.0f, 0.5f, 0.0f});
    creature.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    creature.AddComponent<engine::SphereCollider>().SetRadius(0.3f);
    auto& entity = creature.AddComponent<LivingEntity>();
    float burnt = 0.0f;
    entity.ChangeHealth.SetTryer(GenericTryerDelegate<HealthEventData>::Keyed(&burnt, [&burnt](HealthEventData e) {
        burnt -= e.Delta();
        return true;
    }));
    runtime.Frame(0.02f);
    auto& fire = *fireObject.GetComponent<LingeringFire>();
    fire.Ignite();
    for (int i = 0; i < 50; ++i) runtime.Frame(0.02f);
    EXPECT_NEAR(burnt, 20.0f, 0.5f);
    EXPECT_TRUE(fireObject.GetComponentInChildren<engine::ParticleSystem>()->IsPlaying());
    EXPECT_TRUE(fireObject.GetComponent<engine::AudioSource>()->IsPlaying());
    EXPECT_TRUE(fireObject.GetComponent<LightEffect>()->IsPlaying());
}

}  // namespace
}  // namespace Kestrel::Content
