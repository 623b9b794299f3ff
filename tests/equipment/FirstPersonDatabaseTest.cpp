/*
 * Checks how a first-person entry, a skin and a pair of arms are looked up when the name or index
 * asked for may not exist, and then how the equipment handler uses them on a built rig. The first
 * two tests call the database types directly and need no rig. The handler tests build the rig, put
 * an item in hand and step time, so anything the handler reads on an equip has to be set before
 * that equip.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "equipment/FirstPersonArms.h"
#include "equipment/FPItemDatabase.h"
#include "progress/GlobalManager.h"
#include "progress/PreferenceKeys.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/equipment/EquipmentTestKit.h"

namespace Kestrel::testing {
namespace {

// Makes an entry whose skin count tells it apart from others of the same name. The meshes are
// named by position, Rifle0, Rifle1 and so on, and a count of zero leaves the skin list empty.
FPItem Entry(const std::string& name, int skins) {
    FPItem item;
    item.m_Name = name;
    for (int i = 0; i < skins; ++i) {
        item.m_EquipmentSkins.push_back({std::make_shared<engine::Mesh>(name + std::to_string(i)), {}});
    }
    return item;
}

TEST(FPItemDatabaseTest, LooksUpEntriesByNameWithTheUnarmedEntryForTheRest) {
    // The two Pistol entries differ only in their number of skins, so a size of 1 proves that the
    // first was returned and not the later one with 3.
    FPItemDatabase database(Entry("Unarmed", 0), {Entry("Pistol", 1), Entry("Pistol", 3), Entry("Rifle", 2)});
    EXPECT_EQ(database.GetItem("Pistol").m_EquipmentSkins.size(), 1u) << "the first entry of a name wins";
    EXPECT_EQ(database.GetItem("Rifle").GetName(), "Rifle");
    EXPECT_EQ(database.GetItem("Flare").GetName(), "Unarmed") << "an unknown name";
    EXPECT_EQ(database.GetItem("").GetName(), "Unarmed") << "no item";
}

TEST(FPItemDatabaseTest, SkinsAndArmsAreBoundedToWhatThereIs) {
    const FPItem three = Entry("Rifle", 3);
    struct Case {
        int index;
        int expected;
    };
    // An index past the end gives the last skin, 7 becoming 2 in a list of three, and a negative
    // one gives the first.
    for (const Case c : {Case{7, 2}, Case{-1, 0}, Case{1, 1}}) {
        EXPECT_EQ(three.GetSkin(c.index), &three.m_EquipmentSkins[static_cast<std::size_t>(c.expected)]) << c.index;
    }
    // With no skins there is nothing to bound the index to, so the result is null and a caller has
    // to check for it.
    EXPECT_EQ(Entry("Bare", 0).GetSkin(0), nullptr);

    FirstPersonArmsData first;
    first.LeftArm.Mesh = std::make_shared<engine::Mesh>("first");
    FirstPersonArmsData second;
    second.LeftArm.Mesh = std::make_shared<engine::Mesh>("second");
    const FirstPersonArms arms({first, second});
    EXPECT_EQ(arms.GetArms(5)->LeftArm.Mesh->Name(), "second");
    EXPECT_EQ(arms.GetArms(-2)->LeftArm.Mesh->Name(), "first");
    EXPECT_EQ(FirstPersonArms().GetArms(0), nullptr);
}

class HandlerTest : public EquipmentTest {};

TEST_F(HandlerTest, AnItemWithoutAFirstPersonEntryIsHeldAsEmptyHands) {
    BuildRig();
    auto medkit = std::make_shared<SaveableItem>(*ItemDatabase::GetDefault()->GetItem("Medkit"), 1);
    ASSERT_TRUE(player->EquipItem.Try(medkit, true));
    Advance(0.05f);
    EXPECT_NE(dynamic_cast<EmptyHands*>(handler->GetEquipmentItem()), nullptr);
    EXPECT_EQ(player->ActiveEquipmentItem.Get().Get(), handler->GetEquipmentItem());
    EXPECT_FALSE(player->UseOnce.Try()) << "empty hands refuse every use";
}

TEST_F(HandlerTest, TheHeldWeaponWearsTheSkinTheProgressDocumentGivesTheSelectedGun) {
    engine::GameObject& global = engine::GameObject::Create("Global");
    auto& manager = global.AddComponent<GlobalManager>();
    // No delayed load: the document is the test's.
    manager.SetEnabled(false);
    DataManager document;
    // Three entries make 2 the last valid gun index. The other two keep their default skin, so
    // skin 1 can come only from the selected gun's entry.
    document.gunInfo.resize(3);
    document.gunInfo[2].currentSkinEquipped = 1;
    manager.SetDataManager(document);
    engine::PlayerPrefs::SetInt(PreferenceKeys::SelectedGun, 2);

    BuildRig();
    Hold(1);
    ASSERT_NE(weapon->SharedMesh(), nullptr);
    EXPECT_EQ(weapon->SharedMesh()->Name(), "Rifle Skin 1");
    EXPECT_EQ(handler->SkinIndex(), 1);

    // A gun index past the document's list reads as skin 0 instead of past its end.
    engine::PlayerPrefs::SetInt(PreferenceKeys::SelectedGun, 9);
    // Changing the preference does not by itself dress the weapon already held; the test takes up
    // another slot so that the skin is chosen again.
    Hold(0);
    EXPECT_EQ(weapon->SharedMesh()->Name(), "Pistol Skin 0");
}

TEST_F(HandlerTest, EquipSoundsQueuedForLaterAreDroppedByTheNextEquip) {
    BuildRig();
    Hold(0);
    DelayedSound early;
    early.Sound = TestSound("Early");
    early.DelayRange = {0.1f, 0.1f};
    DelayedSound late;
    late.Sound = TestSound("Late");
    late.DelayRange = {0.3f, 0.3f};
    handler->QueueSound(early);
    handler->QueueSound(late);
    // 0.12 s lies between the two delays, so one sound has played and the other is still queued
    // when the next equip comes.
    Advance(0.12f);
    EXPECT_EQ(early.Sound.LastIndex(), 0) << "played at its time";
    EXPECT_EQ(handler->QueuedSoundCount(), 1);
    player->EquipItem.Try(InSlot(1), true);
    // This brings the total to 0.42 s, past the late sound's 0.3 s, so it would have played by now
    // had the equip left it in the queue.
    Advance(0.3f);
    EXPECT_EQ(late.Sound.LastIndex(), -1) << "an equip empties the queue";
}

TEST_F(HandlerTest, TheUseTimeoutEndsUsingItemAndTheString) {
    BuildRig();
    Hold(1);
    ASSERT_EQ(HeldGun()->SelectedFireMode.Get(), Weapon::FullAuto) << "from the item's fire-mode property";
    ASSERT_TRUE(player->UseOnce.Try());
    EXPECT_TRUE(handler->UsingItem.Active());
    // 0.11 s is longer than the 0.1 s threshold but shorter than the timeout of twice that, so the
    // second shot still joins the first one's string.
    Advance(0.11f);
    ASSERT_TRUE(player->UseContinuously.Try());
    EXPECT_EQ(HeldGun()->ContinuousShots(), 2) << "shots within the timeout make one string";
    // Twice the automatic threshold of 0.1 s after the last use.
    Advance(0.25f);
    EXPECT_FALSE(handler->UsingItem.Active());
}

}  // namespace
}  // namespace Kestrel::testing
