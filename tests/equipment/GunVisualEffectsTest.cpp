/*
 * Checks the muzzle flash, tracer, light, casing and magazine that a gun shows when it fires or
 * reloads. The effects come from object pools, so the tests mostly count a pool's objects in use
 * at chosen moments around the spawn delays. The fixture creates the pooling manager first and
 * registers a hook that adds the effects to a gun's model; BuildArmedRig then gives the arms the
 * points where things appear. Settings a test changes, such as withMagazine, must be set before
 * that call.
 */
#include <gtest/gtest.h>

#include "core/lights/LightEffect.h"
#include "core/pooling/PoolingManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "equipment/GunVisualEffects.h"
#include "tests/equipment/EquipmentTestKit.h"

namespace Kestrel::testing {
namespace {

// Marks the spawned tracers, so a test can find them.
class TracerProbe : public engine::Behaviour {};

// Makes a template with the asked-for extras. The flags are captured by value because the builder
// runs at each spawn, long after this function has returned.
engine::TemplateRef Marker(const std::string& name, bool body = false, bool probe = false) {
    return std::make_shared<engine::Template>(name, [body, probe](engine::GameObject& root) {
        if (body) root.AddComponent<engine::Rigidbody>();
        if (probe) root.AddComponent<TracerProbe>();
    });
}

class GunVisualEffectsTest : public EquipmentTest {
protected:
    GunVisualEffectsTest() {
        engine::GameObject::Create("Pools").AddComponent<PoolingManager>();
        // Runs when a gun's model is built, not here, so it sees the value withMagazine has at
        // that time. Capturing this also lets it use the template members, which are initialised
        // before the constructor's body runs.
        modelExtras = [this](engine::GameObject& root) {
            auto& effects = root.AddComponent<GunVisualEffects>();
            effects.ParticleEffects().MuzzleFlashPrefab = flash;
            effects.ParticleEffects().TracerPrefab = tracer;
            effects.ParticleEffects().LightOffset = {0.0f, 0.0f, 0.1f};
            effects.CasingEjection().CasingPrefab = casing;
            effects.CasingEjection().SpawnDelay = 0.05f;
            effects.CasingEjection().SpawnVelocity = {1.0f, 0.0f, 0.0f};
            if (withMagazine) effects.MagazineEjection().MagazinePrefab = magazine;
            effects.MagazineEjection().SpawnDelay = 0.2f;
        };
    }

    // The rig with a muzzle, ejection points and a muzzle light on the arms.
    void BuildArmedRig() {
        BuildRig();
        engine::Transform& arms = handler->GetTransform();
        auto point = [&](const char* name, engine::Vector3 at) {
            engine::GameObject& object = engine::GameObject::Create(name, &arms);
            object.GetTransform().SetLocalPosition(at);
            return engine::Handle<engine::Transform>(&object.GetTransform());
        };
        handler->Equipment().Muzzle = point("Muzzle", {0.0f, 0.0f, 0.5f});
        handler->Equipment().CasingEjection = point("Casings", {0.05f, 0.0f, 0.2f});
        handler->Equipment().MagazineEjection = point("Magazines", {0.0f, -0.1f, 0.2f});
        engine::GameObject& light = engine::GameObject::Create("Light", handler->Equipment().Muzzle.Get());
        light.AddComponent<engine::Light>(engine::LightType::Point);
        handler->Equipment().LightEffect = engine::Handle<LightEffect>(&light.AddComponent<LightEffect>());
        // The first gun is wielded and started.
        Advance(0.05f);
    }

    // Finds the pool by the id derived from its template. It creates nothing, so a gun using that
    // template must have started before this is called.
    static ObjectPool& Pool(const engine::TemplateRef& tree) {
        ObjectPool* pool = PoolingManager::Instance()->FindPool(PoolingManager::TemplatePoolId(tree));
        EXPECT_NE(pool, nullptr);
        return *pool;
    }

    engine::TemplateRef flash = Marker("Flash");
    engine::TemplateRef tracer = Marker("Tracer", false, true);
    engine::TemplateRef casing = Marker("Casing", true);
    engine::TemplateRef magazine = Marker("Magazine", true);
    bool withMagazine = true;
};

TEST_F(GunVisualEffectsTest, PoolsAreSizedFromTheMagazine) {
    setups["Pistol"].magazine = 30;
    BuildArmedRig();
    // The first gun held, the pistol, made the pools; later guns find them made.
    EXPECT_EQ(Pool(flash).MinSize(), 60) << "30 rounds";
    EXPECT_EQ(Pool(flash).MaxSize(), 120);
    EXPECT_EQ(Pool(tracer).MinSize(), 60);
    EXPECT_EQ(Pool(casing).MaxSize(), 120);
    EXPECT_EQ(Pool(magazine).MinSize(), 3);
    EXPECT_EQ(Pool(magazine).MaxSize(), 10);
}

TEST_F(GunVisualEffectsTest, EveryRayGetsATracerButAShotOneFlashLightAndCasing) {
    setups["Shotgun"].shooting.RayCount = 8;
    BuildArmedRig();
    Hold(3);
    ASSERT_TRUE(player->UseOnce.Try());
    EXPECT_EQ(Pool(tracer).InUseCount(), 8);
    EXPECT_EQ(Pool(flash).InUseCount(), 1);
    EXPECT_TRUE(handler->Equipment().LightEffect->IsPlaying());
    EXPECT_EQ(Pool(casing).InUseCount(), 0) << "the casing waits for its delay";
    // 0.06 s is just past the casing's spawn delay of 0.05 s.
    Advance(0.06f);
    EXPECT_EQ(Pool(casing).InUseCount(), 1);
}

TEST_F(GunVisualEffectsTest, ShotsCloserThanTheFlashIntervalGetATracerOnly) {
    BuildArmedRig();
    Hold(1);
    auto* effects = handler->GetItemTransform().GetGameObject().GetComponent<GunVisualEffects>();
    ASSERT_NE(effects, nullptr);
    // The effects are called directly, because the shots have to come closer together than the gun
    // itself might allow.
    WeaponHit hit;
    hit.point = {0.0f, 1.6f, 50.0f};
    effects->OnWeaponShoot(hit);
    Advance(0.03f);
    effects->OnWeaponShoot(hit);
    EXPECT_EQ(Pool(tracer).InUseCount(), 2);
    EXPECT_EQ(Pool(flash).InUseCount(), 1);
    // 0.06 s after the flash but only 0.03 s after the last shot. A gap of 0.03 s was too short
    // before, so the interval runs from the last flash, not the last shot.
    Advance(0.03f);
    effects->OnWeaponShoot(hit);
    EXPECT_EQ(Pool(flash).InUseCount(), 2);
}

TEST_F(GunVisualEffectsTest, AMissesTracerFollowsTheRay) {
    setups["Pistol"].shooting.SpreadOverTime = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.0f);
    BuildArmedRig();
    Hold(0);
    // Turned a quarter round, the view no longer runs along the world's +Z, so a tracer that
    // ignored the ray's direction would show. The frame that follows lets the camera take up the
    // turn.
    root->GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    Frame();
    ASSERT_TRUE(player->UseOnce.Try());
    const std::vector<TracerProbe*> tracers = runtime.FindObjectsOfType<TracerProbe>();
    ASSERT_EQ(tracers.size(), 1u);
    const engine::Vector3 along = tracers[0]->GetTransform().Forward();
    // 0.99 allows about 8 degrees, room for the muzzle not being where the eye is.
    EXPECT_GT(engine::Vector3::Dot(along, worldCamera->GetTransform().Forward()), 0.99f)
        << "toward the ray's far end, not the world's origin";
}

TEST_F(GunVisualEffectsTest, AReloadDropsAMagazineWhenTheGunHasOne) {
    for (const bool has : {true, false}) {
        withMagazine = has;
        setups["Rifle"].reload.ReloadDuration = 1.0f;
        BuildArmedRig();
        Hold(1);
        // Takes rounds out so that there is something to reload, then has the gun read the new
        // count.
        HeldGun()->MagazineProperty()->SetValue(ItemProperty::Float(10.0f));
        HeldGun()->RefreshAmmoInfo();
        // The pool outlives the rig of the previous case, with its magazine still out.
        const int before = Pool(magazine).InUseCount();
        ASSERT_TRUE(player->Reload.TryStart());
        Advance(0.1f);
        EXPECT_EQ(Pool(magazine).InUseCount(), before) << "before its delay";
        // 0.25 s in all, past the magazine's delay of 0.2 s and well before the reload of 1 s
        // ends.
        Advance(0.15f);
        EXPECT_EQ(Pool(magazine).InUseCount(), before + (has ? 1 : 0));
    }
}

TEST_F(GunVisualEffectsTest, TheMuzzleLightTakesItsOffsetFromTheRigsBase) {
    BuildArmedRig();
    Hold(1);
    EXPECT_EQ(handler->Equipment().LightEffect->GetTransform().LocalPosition(),
              handler->GetEquipmentSettings().LightEffectBasePosition + engine::Vector3(0.0f, 0.0f, 0.1f));
}

}  // namespace
}  // namespace Kestrel::testing
