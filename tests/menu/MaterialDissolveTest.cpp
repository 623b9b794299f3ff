/*
 * Runs a dissolve component on one of two renderers that share the same two materials, and reads
 * the dissolve amount back from the component's own material list. The fixture builds both
 * renderers, the dissolve and its particle effect in a disabled state, so a test decides when the
 * effect begins. Simulated time then drives the raises, and the shared materials and the second
 * renderer serve as the control.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "menu/MaterialDissolve.h"

namespace Kestrel {
namespace {

constexpr const char* Amount = MaterialDissolve::DissolveProperty;

// Two zombies drawn with the same two shared materials (body and clothes).
class DissolveTest : public ::testing::Test {
protected:
    DissolveTest() {
        // One batch, so the dissolve is switched off before it is first enabled.
        engine::Runtime::Batch batch(runtime);
        first = &Zombie("First");
        second = &Zombie("Second");
        dissolve = &first->GetGameObject().AddComponent<MaterialDissolve>();
        dissolve->SetEnabled(false);
        engine::GameObject& ember = engine::GameObject::Create("Ember", &first->GetTransform());
        emberEffect = &ember.AddComponent<engine::ParticleSystem>();
        emberEffect->SetPlayOnAwake(false);
        dissolve->ember = engine::Handle<engine::ParticleSystem>(emberEffect);
    }

    // Both renderers receive the same two pointers, so a write to a shared material would show on
    // the other zombie as well.
    engine::MeshRenderer& Zombie(const char* name) {
        auto& renderer = engine::GameObject::Create(name).AddComponent<engine::MeshRenderer>();
        renderer.SetPrimitive(engine::PrimitiveType::Capsule);
        renderer.SetSharedMaterials({body, clothes});
        return renderer;
    }

    // Slot 0 is the body and slot 1 the clothes, in the order given to SetSharedMaterials; at()
    // throws for a slot that the list does not have.
    float FirstAmount(std::size_t slot) const { return dissolve->Materials().at(slot)->GetFloat(Amount); }

    engine::Runtime runtime;
    std::shared_ptr<engine::Material> body = std::make_shared<engine::Material>("Body");
    std::shared_ptr<engine::Material> clothes = std::make_shared<engine::Material>("Clothes");
    engine::MeshRenderer* first = nullptr;
    engine::MeshRenderer* second = nullptr;
    MaterialDissolve* dissolve = nullptr;
    engine::ParticleSystem* emberEffect = nullptr;
};

TEST_F(DissolveTest, RaisesEachMaterialByOneOverASecondInTwentySteps) {
    dissolve->SetEnabled(true);
    ASSERT_EQ(dissolve->Materials().size(), 2u);
    EXPECT_TRUE(emberEffect->IsPlaying());
    EXPECT_FLOAT_EQ(FirstAmount(0), 0.05f) << "the first raise comes at once";
    EXPECT_FLOAT_EQ(FirstAmount(1), 0.05f);

    // Ten raises fall into 0.5 s and one came on enabling, so 11 x 0.05 = 0.55; the tolerance lets
    // the count be one raise off.
    runtime.AdvanceSeconds(0.5f, 0.01f);
    EXPECT_NEAR(FirstAmount(0), 0.55f, 0.051f) << "about one raise per 0.05 s";

    // The 19 raises left after the first need 0.95 s, so 1.5 s in total also shows that the amount
    // does not climb past 1.
    runtime.AdvanceSeconds(1.0f, 0.01f);
    EXPECT_NEAR(FirstAmount(0), 1.0f, 1e-5f) << "20 raises, then it stops";
    EXPECT_NEAR(FirstAmount(1), 1.0f, 1e-5f);
}

TEST_F(DissolveTest, OnlyTheDyingZombieDissolves) {
    dissolve->SetEnabled(true);
    runtime.AdvanceSeconds(1.2f);

    EXPECT_NEAR(FirstAmount(0), 1.0f, 1e-5f);
    EXPECT_EQ(body->GetFloat(Amount), 0.0f) << "the shared material is untouched";
    EXPECT_EQ(clothes->GetFloat(Amount), 0.0f);
    EXPECT_EQ(second->SharedMaterials().at(0), body) << "the other zombie still draws the shared look";
}

TEST_F(DissolveTest, SwitchingOffClearsTheAmountsAndStopsTheRaises) {
    dissolve->SetEnabled(true);
    // After 0.3 s the dissolve is only part way, so the zeros below come from switching off and
    // not from a finished run.
    runtime.AdvanceSeconds(0.3f);
    dissolve->SetEnabled(false);
    EXPECT_EQ(FirstAmount(0), 0.0f);
    EXPECT_EQ(FirstAmount(1), 0.0f);

    runtime.AdvanceSeconds(0.5f);
    EXPECT_EQ(FirstAmount(0), 0.0f) << "no raise comes after the reset";
}

}  // namespace
}  // namespace Kestrel
