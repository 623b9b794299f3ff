/*
 * Drives close-combat weapons through the player's use actions and reads the outcome from a target
 * that records what reaches it. The fixture builds a scene with a machete in the holster, fists as
 * the bare-hands item and a dummy in front of the camera. Tests alternate uses with stretches of
 * simulated time, checking just before and just after something is due. Weapon options are read
 * when a model is spawned, so changing them later needs another build.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/vitals/IDamageable.h"
#include "core/vitals/ITarget.h"
#include "equipment/MeleeWeapon.h"
#include "equipment/Unarmed.h"
#include "tests/equipment/EquipmentTestKit.h"

namespace Kestrel::testing {
namespace {

// Something to strike: health of its own (as a zombie keeps it), a damage
// receiver, and a body that can be pushed.
class StrikeDummy : public engine::Behaviour, public ITarget, public IDamageable {
public:
    // One strike is expected to reach both overloads: a positive amount here, and an event with a
    // negative delta in the one below.
    void TakeDamage(float damage) override { ownHealthLost += damage; }
    void TakeDamage(const HealthEventData& event) override { events.push_back(event); }
    LivingEntity* GetEntity() const override { return nullptr; }

    float ownHealthLost = 0.0f;
    std::vector<HealthEventData> events;
};

// A rig with nothing selected (bare fists) and a machete model read from
// `swings` and `melee` when it is spawned; a dummy a metre in front of the view.
class MeleeTest : public EquipmentTest {
protected:
    void Build() {
        FPItem machete;
        machete.m_Name = "Pistol";
        // Captures the fixture by pointer, so the fields are read as they stand at spawn time, and
        // the fixture must still exist then.
        machete.m_FPItemData = std::make_shared<engine::Template>("FP Machete", [this](engine::GameObject& root) {
            auto& weapon = root.AddComponent<MeleeWeapon>();
            // With no time spent on raising or lowering the model, the 0.05 s that HoldMachete
            // waits is enough.
            weapon.BaseAnimation().EquipTime = 0.0f;
            weapon.BaseAnimation().UnequipTime = 0.0f;
            weapon.Settings() = melee;
            weapon.Swings() = swings;
            weapon.SwingSelection() = selection;
        });
        FPItem fists;
        fists.m_Name = "Unarmed";
        fists.m_FPItemData = std::make_shared<engine::Template>("FP Fists", [this](engine::GameObject& root) {
            auto& hands = root.AddComponent<Unarmed>();
            hands.BaseAnimation().EquipTime = 0.0f;
            hands.BaseAnimation().UnequipTime = 0.0f;
            hands.Punching().HitMask = ~0;
        });
        unarmedItem = fists;
        // The machete stands in for the pistol's model: the holster's first slot holds it.
        setups.erase("Pistol");
        extraItems = {machete};
        // The item fields are filled before this call, and the dummy is made after it because its
        // place is taken from the camera.
        BuildRig(DefaultRecipes(), false);

        engine::GameObject& object = engine::GameObject::Create("Dummy");
        // A metre ahead of the eyes, wherever the view's springs hold them.
        const engine::Transform& eyes = worldCamera->GetTransform();
        object.GetTransform().SetPosition(eyes.Position() + eyes.Forward());
        object.AddComponent<engine::BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
        dummyBody = &object.AddComponent<engine::Rigidbody>();
        // Keeps the dummy at eye level however long a test waits. The fists test lets about 2.15 s
        // pass before its punch, time enough for a free fall of more than 20 m.
        dummyBody->SetUseGravity(false);
        dummy = &object.AddComponent<StrikeDummy>();
        Frame();
    }

    // Null when anything else is in hand, so it also tells the machete from the fists.
    MeleeWeapon* HeldMelee() const { return dynamic_cast<MeleeWeapon*>(handler->GetEquipmentItem()); }
    Unarmed* Fists() const { return dynamic_cast<Unarmed*>(handler->GetEquipmentItem()); }
    void HoldMachete() {
        player->EquipItem.Try(InSlot(0), true);
        Advance(0.05f);
        ASSERT_NE(HeldMelee(), nullptr);
    }

    MeleeWeapon::MeleeWeaponSettings melee = [] {
        MeleeWeapon::MeleeWeaponSettings settings;
        settings.HitMask = ~0;
        return settings;
    }();
    std::vector<MeleeWeapon::SwingData> swings{MeleeWeapon::SwingData{}};
    SelectionMethod selection = SelectionMethod::RandomExcludeLast;
    StrikeDummy* dummy = nullptr;
    engine::Rigidbody* dummyBody = nullptr;
};

TEST_F(MeleeTest, ASwingStrikesAfterItsDelayAndHurtsATargetsOwnHealth) {
    Build();
    HoldMachete();
    ASSERT_TRUE(player->UseOnce.Try());
    // The default swing's delay must fall between the two checks: nothing has landed at 0.35 s,
    // one strike has at 0.45 s.
    Advance(0.35f);
    EXPECT_EQ(dummy->events.size(), 0u);
    Advance(0.1f);
    EXPECT_EQ(HeldMelee()->StrikesCast(), 1);
    EXPECT_FLOAT_EQ(dummy->ownHealthLost, 15.0f);
    ASSERT_EQ(dummy->events.size(), 1u);
    EXPECT_FLOAT_EQ(dummy->events[0].Delta(), -15.0f);
    EXPECT_EQ(dummy->events[0].DamageType(), DamageType::Hit);
    EXPECT_EQ(dummy->events[0].Source(), player);
    EXPECT_GT(dummyBody->Velocity().z, 0.0f);
}

TEST_F(MeleeTest, ACooldownRefusesUsesUntilItHasPassed) {
    Build();
    HoldMachete();
    ASSERT_TRUE(player->UseOnce.Try());
    Advance(0.5f);
    EXPECT_FALSE(player->UseOnce.Try());
    Advance(0.55f);
    EXPECT_TRUE(player->UseOnce.Try());
    // Held down, a weapon that cannot attack continuously does nothing more.
    Advance(1.1f);
    // The last use was 1.1 s ago, longer than the cooldown that had already run out 1.05 s after
    // the first one, so this refusal does not come from the cooldown.
    EXPECT_FALSE(HeldMelee()->TryUseContinuously(worldCamera));
}

TEST_F(MeleeTest, ThreeSwingsNeverRepeatTheLastAndAPauseStartsTheComboOver) {
    swings = std::vector<MeleeWeapon::SwingData>(3);
    for (auto& swing : swings) swing.Cooldown = 0.1f;
    Build();
    HoldMachete();
    int last = -1;
    // Thirty draws make a chance pass unlikely: if repeats were allowed, three equally likely
    // swings would avoid them 29 times running only about 8 times in a million.
    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(player->UseOnce.Try()) << i;
        EXPECT_NE(HeldMelee()->LastSwingIndex(), last) << i;
        last = HeldMelee()->LastSwingIndex();
        Advance(0.12f);
    }

    // Each swing its own cooldown, so the one chosen shows in the next use time.
    melee.ResetSwingsIfNotUsed = true;
    selection = SelectionMethod::Sequence;
    for (std::size_t i = 0; i < swings.size(); ++i) swings[i].Cooldown = 0.1f * static_cast<float>(i + 1);
    // The machete already spawned keeps its old options, so the new selection and cooldowns need a
    // fresh rig.
    Build();
    HoldMachete();
    auto swingChosen = [&] {
        EXPECT_TRUE(player->UseOnce.Try());
        // Adding 0.5 before the cast rounds to the nearest whole, which absorbs float error: a
        // cooldown of 0.2 gives 2.5, cut to 2, hence index 1.
        return static_cast<int>((HeldMelee()->NextUseTime() - Now()) / 0.1f + 0.5f) - 1;
    };
    EXPECT_EQ(swingChosen(), 0);
    // Each wait outlasts the cooldown of the swing just made: 0.15 s against 0.1, 0.25 against
    // 0.2, and 1.3 against 0.3.
    Advance(0.15f);
    EXPECT_EQ(swingChosen(), 1);
    Advance(0.25f);
    EXPECT_EQ(swingChosen(), 2);
    Advance(1.3f);
    EXPECT_EQ(swingChosen(), 0);
}

TEST_F(MeleeTest, TheFirstUseRaisesTheFistsTheNextPunchesAndTheyHideAgain) {
    Build();
    ASSERT_NE(Fists(), nullptr);
    Advance(1.1f);
    // The use reports failure although it has an effect: it raises the arms and throws no punch.
    EXPECT_FALSE(player->UseOnce.Try());
    EXPECT_TRUE(Fists()->ArmsVisible());
    Advance(1.05f);
    ASSERT_TRUE(player->UseOnce.Try());
    Advance(0.45f);
    EXPECT_FLOAT_EQ(dummy->ownHealthLost, 5.0f);
    ASSERT_EQ(dummy->events.size(), 1u);
    EXPECT_FLOAT_EQ(dummy->events[0].Delta(), -5.0f);
    // Counted from the punch, the arms are still up after 2.85 s and gone after 3.15 s.
    Advance(2.4f);
    EXPECT_TRUE(Fists()->ArmsVisible());
    Advance(0.3f);
    EXPECT_FALSE(Fists()->ArmsVisible());
}

TEST_F(MeleeTest, FistsRefuseInTheAir) {
    Build();
    Advance(1.1f);
    player->IsGrounded.Set(false);
    // Both refusals in this test return false, so only the arms tell them apart: they stay hidden
    // in the air and come up on the ground.
    EXPECT_FALSE(player->UseOnce.Try());
    EXPECT_FALSE(Fists()->ArmsVisible());
    player->IsGrounded.Set(true);
    EXPECT_FALSE(player->UseOnce.Try());  // raises the fists
    EXPECT_TRUE(Fists()->ArmsVisible());
}

}  // namespace
}  // namespace Kestrel::testing
