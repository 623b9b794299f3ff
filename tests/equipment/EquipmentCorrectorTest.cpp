/*
 * Tests how a held gun's model follows its magazine: cartridges change as rounds are fired and
 * reloaded, moving parts take an empty pose, and a revolver's cylinder turns. HoldCorrected builds
 * a rig with bones and a shotgun that carries the corrector under test; the tests then fire,
 * reload and step time around each configured delay. Cartridge states are read as a short string
 * with one letter per chamber. RestPose rewrites the bones every frame, so an offset that piled up
 * from frame to frame would show.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

#include "engine/math/Quaternion.h"
#include "engine/render/MeshRenderer.h"
#include "equipment/CartridgeObject.h"
#include "equipment/EquipmentCorrector.h"
#include "equipment/RevolverCyllinderCorrector.h"
#include "tests/equipment/EquipmentTestKit.h"

namespace Kestrel::testing {
namespace {

using Mode = EquipmentCorrector::CartridgeChangeMode;

// Stands in for the animation: puts the bones back to their rest pose every
// frame, before the correctors add their offsets.
class RestPose : public engine::Behaviour {
public:
    // Each bone with the local position it returns to. The rest rotation is not stored, as it is
    // the identity for every bone.
    std::vector<std::pair<engine::Transform*, engine::Vector3>> bones;

protected:
    // Writing the full pose each frame means a corrector's offset has to be added again each frame
    // and is gone one frame after the corrector stops.
    void Update() override {
        for (auto& [bone, rest] : bones) {
            bone->SetLocalPosition(rest);
            bone->SetLocalRotation(engine::Quaternion::Identity());
        }
    }
};

// A cartridge: its own renderer, a bullet and a spent-case mesh.
engine::TemplateRef TestCartridge() {
    // The function fills in the root of each cartridge made from the template, so each has its own
    // bullet and spent mesh and can change without affecting the others.
    return std::make_shared<engine::Template>("Cartridge", [](engine::GameObject& root) {
        root.AddComponent<engine::MeshRenderer>();
        auto& cartridge = root.AddComponent<CartridgeObject>();
        cartridge.m_Bullet = engine::Handle<engine::GameObject>(&engine::GameObject::Create("Bullet", &root.GetTransform()));
        cartridge.m_NewCartridgeMesh =
            engine::Handle<engine::GameObject>(&engine::GameObject::Create("Spent", &root.GetTransform()));
    });
}

// Not zero on purpose: an offset that replaced the pose instead of being added to it would end at
// a different place.
constexpr engine::Vector3 kSlideRest{0.0f, 0.03f, 0.04f};

// The shotgun of the kit, cut to a magazine of 6 whose reload takes long
// enough that no round loads while a test watches the cartridges; nothing
// reloads by itself.
class EquipmentCorrectorTest : public EquipmentTest {
protected:
    // Only stores settings. They take effect when a test builds its rig, so a test can still
    // change setups before it calls HoldCorrected.
    EquipmentCorrectorTest() {
        managerSettings = [](EquipmentManager::Settings& settings) {
            settings.AutoReload = false;
            settings.ReloadIfDryFire = false;
        };
        setups["Shotgun"].magazine = 6;
        setups["Shotgun"].reload.ReloadDuration = 5.0f;
    }

    // Replaces the items of the second default recipe with a single stack, so the ammunition in
    // storage is exactly the given number. The magazine's own rounds are not part of it.
    static std::vector<ContainerGenerator> WithShells(int shells) {
        std::vector<ContainerGenerator> recipes = DefaultRecipes();
        recipes[1].ItemGenerators.Clear();
        recipes[1].ItemGenerators.Add(ItemGenerator::Custom("Shells", shells));
        return recipes;
    }

    // The rig with an armature (a slide, a cylinder, `bulletBones` bullet
    // bones) and the shotgun held with the corrector `configure` sets up.
    template <typename T = EquipmentCorrector>
    T& HoldCorrected(const std::type_identity_t<std::function<void(T&)>>& configure, int shells = 20, int bulletBones = 6) {
        // The first gun of a new rig gets no corrector: the armature is not there yet.
        modelExtras = nullptr;
        // Runs again on each call, so a test can loop over cases. The slide and cylinder pointers
        // are then set to the bones of the newest armature.
        BuildRig(WithShells(shells));
        engine::GameObject& armature = engine::GameObject::Create("Armature", &handler->GetTransform());
        slide = &engine::GameObject::Create("Slide", &armature.GetTransform()).GetTransform();
        cylinder = &engine::GameObject::Create("Cylinder", &armature.GetTransform()).GetTransform();
        auto& rest = armature.AddComponent<RestPose>();
        rest.bones = {{slide, kSlideRest}, {cylinder, engine::Vector3::Zero()}};
        // The armature and the bullet bones must be in place before Hold below, because the
        // corrector finds its bones through the handler.
        handler->Equipment().Armature = engine::Handle<engine::Transform>(&armature.GetTransform());
        for (int i = 0; i < bulletBones; ++i) {
            engine::GameObject& bone = engine::GameObject::Create("B" + std::to_string(i), &armature.GetTransform());
            // The order matters: bone 0 carries the first letter of Cartridges(), bone 1 the
            // second, and so on.
            handler->Equipment().BulletBones.emplace_back(&bone.GetTransform());
        }
        // Captures configure by value because the function is kept after this call and runs again
        // when the gun is held again. The parameter itself may refer to a temporary made from the
        // caller's lambda.
        modelExtras = [configure](engine::GameObject& root) {
            T& corrector = root.AddComponent<T>();
            corrector.Cartridges().CartridgePrefab = TestCartridge();
            // Defaults come first and configure last, so a test can replace the prefab settings or
            // give fewer offsets than six.
            corrector.Cartridges().BulletOffsets.assign(6, engine::Vector3::Zero());
            configure(corrector);
        };
        Hold(3);
        T* corrector = handler->GetItemTransform().GetGameObject().template GetComponent<T>();
        EXPECT_NE(corrector, nullptr);
        return *corrector;
    }

    // Looks the corrector up on each call, so after a change of item it gives the one on the model
    // now held, where a reference kept from HoldCorrected would still mean the earlier model. A
    // derived revolver corrector is found as well.
    EquipmentCorrector& Corrector() const {
        return *handler->GetItemTransform().GetGameObject().GetComponent<EquipmentCorrector>();
    }

    // One letter per cartridge: F full, b its bullet hidden, s the spent
    // mesh in place of its own, - hidden, ? none.
    std::string Cartridges() const {
        // The order of the tests below decides the letter: a hidden cartridge reads as - whatever
        // its bullet or mesh is doing, and a spent mesh wins over a hidden bullet.
        std::string states;
        for (const auto& handle : Corrector().CartridgeObjects()) {
            const CartridgeObject* cartridge = handle.Get();
            if (cartridge == nullptr) {
                // A missing cartridge still takes up a letter, so the letters after it keep their
                // chamber positions.
                states += '?';
            } else if (!cartridge->GetGameObject().ActiveSelf()) {
                states += '-';
            } else if (cartridge->m_NewCartridgeMesh->ActiveSelf() &&
                       !cartridge->GetComponent<engine::MeshRenderer>()->IsEnabled()) {
                // Needs both halves of the swap, the spent mesh shown and the own renderer off.
                // With only one of them done the letter falls through to b or F, and the
                // comparison fails.
                states += 's';
            } else if (!cartridge->m_Bullet->ActiveSelf()) {
                states += 'b';
            } else {
                states += 'F';
            }
        }
        return states;
    }

    // Each shot is followed by 0.25 s, so Fire(3) takes 0.75 s and a change delay of 0.1 s has run
    // out when it returns. A failed ASSERT leaves only this helper, not the test that called it.
    void Fire(int shots) {
        for (int i = 0; i < shots; ++i) {
            ASSERT_TRUE(player->UseOnce.Try()) << "shot " << i;
            Advance(0.25f);
        }
    }

    void StartReload() { ASSERT_TRUE(player->Reload.TryStart()); }

    engine::Transform* slide = nullptr;
    engine::Transform* cylinder = nullptr;
};

// One way of changing cartridges and the Cartridges() string expected after two of six rounds are
// fired.
struct ShotCase {
    const char* name;
    Mode mode;
    const char* afterTwoShots;
};

TEST_F(EquipmentCorrectorTest, EachShotChangesTheSpentCartridgeByTheMethod) {
    const ShotCase cases[] = {
        {"bullet", Mode::DisableBulletMesh, "bbFFFF"},
        {"whole", Mode::DisableWholeCartridge, "--FFFF"},
        // Mixed fires like DisableBulletMesh: the case stays in its chamber.
        {"mixed", Mode::Mixed, "bbFFFF"},
        {"mesh", Mode::ChangeCartridgeMesh, "ssFFFF"},
    };
    for (const ShotCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The lambda may capture the case by reference, since the gun is only held within this
        // pass of the loop.
        HoldCorrected([&](EquipmentCorrector& corrector) {
            corrector.Cartridges().CartridgeChangeMethod = c.mode;
            corrector.Cartridges().ChangeCartridgeWhileFiring = true;
            corrector.Cartridges().ChangeCartridgeDelay = 0.1f;
        });
        EXPECT_EQ(Cartridges(), "FFFFFF");
        // A full magazine that stays full (only the storage changes) changes nothing.
        inventory->GetContainerByName(InventoryContainerNames::AmmoPouch)->RemoveItemsByName("Shells", 5);
        // Long enough for a wrongly started change to show, as the delay is 0.1 s. Storage goes
        // from 20 to 20 - 5 = 15 while the magazine stays at 6.
        Advance(0.2f);
        ASSERT_EQ(Ammo().CurrentInStorage, 15);
        EXPECT_EQ(Cartridges(), "FFFFFF");

        // Fired directly rather than through Fire, whose 0.25 s would already run past the delay
        // that is checked next.
        ASSERT_TRUE(player->UseOnce.Try());
        Advance(0.05f);
        EXPECT_EQ(Cartridges(), "FFFFFF") << "the change waits for its delay";
        Advance(0.2f);
        // The second shot brings its own 0.25 s of waiting. Chambers change from the left, so the
        // first two letters differ and four stay F.
        Fire(1);
        EXPECT_EQ(Cartridges(), c.afterTwoShots);
    }
}

// One reload after three shots, with the Cartridges() string expected at each stage.
struct ReloadCase {
    const char* name;
    Mode mode;
    // Whether spent rounds already change with each shot. If so, the reload has nothing to clear
    // first and the cartridge delay counts from its start.
    bool whileFiring;
    // State before the reload, which must also hold until the casing delay has passed.
    const char* afterShots;
    // After the casing delay (0.5 s), and after the cartridge delay (1 s) that
    // follows it, or follows the start when nothing was cleared first.
    const char* cleared;
    // State after the cartridge delay. It is full in each case even though the magazine still
    // counts three rounds.
    const char* restored;
};

TEST_F(EquipmentCorrectorTest, AReloadClearsTheSpentRoundsAndBringsThemBack) {
    const ReloadCase cases[] = {
        // Firing changes nothing here; the reload still clears and restores.
        {"bullet", Mode::DisableBulletMesh, false, "FFFFFF", "bbbFFF", "FFFFFF"},
        {"whole", Mode::DisableWholeCartridge, false, "FFFFFF", "---FFF", "FFFFFF"},
        {"mesh", Mode::ChangeCartridgeMesh, false, "FFFFFF", "FFFFFF", "FFFFFF"},
        // Enough in storage: Mixed renews the whole magazine, hiding nothing first.
        {"mixed", Mode::Mixed, false, "FFFFFF", "FFFFFF", "FFFFFF"},
        // Rounds that went with each shot wait for the cartridge delay.
        {"bullet while firing", Mode::DisableBulletMesh, true, "bbbFFF", "bbbFFF", "FFFFFF"},
        {"whole while firing", Mode::DisableWholeCartridge, true, "---FFF", "---FFF", "FFFFFF"},
        {"mesh while firing", Mode::ChangeCartridgeMesh, true, "sssFFF", "sssFFF", "FFFFFF"},
    };
    for (const ReloadCase& c : cases) {
        SCOPED_TRACE(c.name);
        HoldCorrected([&](EquipmentCorrector& corrector) {
            corrector.Cartridges().CartridgeChangeMethod = c.mode;
            corrector.Cartridges().ChangeCartridgeWhileFiring = c.whileFiring;
        });
        // Leaves 6 - 3 = 3 rounds loaded and 20 in storage, more than enough to fill the three
        // empty chambers.
        Fire(3);
        EXPECT_EQ(Cartridges(), c.afterShots);
        StartReload();
        Advance(0.45f);
        EXPECT_EQ(Cartridges(), c.afterShots) << "before the casing delay";
        // Now 0.45 + 0.1 = 0.55 s into the reload, just past the casing delay of 0.5 s.
        Advance(0.1f);
        EXPECT_EQ(Cartridges(), c.cleared);
        // The restore comes at 1.0 s when firing already changed the rounds, otherwise at 0.5 +
        // 1.0 = 1.5 s, because the second delay starts after the first.
        const float restoreAt = c.whileFiring ? 1.0f : 1.5f;
        // Stops 0.05 s short of the restore: 0.55 + (1.5 - 0.6) = 1.45 s, or 0.95 s when rounds
        // change while firing. The next 0.1 s crosses it.
        Advance(restoreAt - 0.6f);
        EXPECT_EQ(Cartridges(), c.cleared) << "before the cartridge delay";
        Advance(0.1f);
        EXPECT_EQ(Cartridges(), c.restored);
        EXPECT_EQ(Loaded(), 3) << "the reload itself is still under way";
    }
}

// Storage cannot fill the magazine here, so Mixed has to clear the empty chambers and then show
// only as many cartridges as there are rounds to load.
TEST_F(EquipmentCorrectorTest, AMixedReloadWithTooLittleAmmunitionBringsBackOnlyWhatStorageHolds) {
    // A magazine of 6 with 1 round left and 3 in storage.
    for (bool whileFiring : {false, true}) {
        SCOPED_TRACE(whileFiring ? "while firing" : "at reloads only");
        HoldCorrected(
            [&](EquipmentCorrector& corrector) {
                corrector.Cartridges().CartridgeChangeMethod = Mode::Mixed;
                corrector.Cartridges().ChangeCartridgeWhileFiring = whileFiring;
            },
            3);
        // Five shots from a full magazine of 6 leave the last chamber loaded, which is why the
        // sixth letter stays F throughout.
        Fire(5);
        ASSERT_EQ(Loaded(), 1);
        ASSERT_EQ(Ammo().CurrentInStorage, 3);
        EXPECT_EQ(Cartridges(), whileFiring ? "bbbbbF" : "FFFFFF");
        StartReload();
        // At 0.55 s nothing may have changed yet, in either setting; the clearing comes at 0.6 s
        // and is seen at 0.65 s.
        Advance(0.55f);
        EXPECT_EQ(Cartridges(), whileFiring ? "bbbbbF" : "FFFFFF");
        Advance(0.1f);
        EXPECT_EQ(Cartridges(), "-----F") << "0.6 s in, every empty chamber is cleared";
        // At 0.95 s the chambers are still clear. The next step reaches 1.05 s, past 0.6 + 0.4 =
        // 1.0 s, and three of the five empty chambers fill from the left.
        Advance(0.3f);
        EXPECT_EQ(Cartridges(), "-----F");
        Advance(0.1f);
        EXPECT_EQ(Cartridges(), "FFF--F") << "0.4 s later, the three rounds of storage are in";
    }
}

// The empty pose needs the magazine to reach zero and its delay to pass, and a reload ends it.
TEST_F(EquipmentCorrectorTest, TheLastRoundPutsTheMovingPartsInTheEmptyPoseUntilAReload) {
    auto configure = [](EquipmentCorrector& corrector) {
        corrector.Cartridges().ChangeCartridgeWhileFiring = true;
        corrector.MovingParts().MoveToEmptyPosDelay = 0.1f;
        EquipmentCorrector::MovingPartsCorrector::MovingPart part;
        part.BoneName = "Slide";
        part.EmptyPosition = {0.0f, 0.0f, -0.03f};
        part.EmptyRotation = {0.0f, 0.0f, 20.0f};
        corrector.MovingParts().MovingParts = {part};
    };
    EquipmentCorrector& corrector = HoldCorrected<EquipmentCorrector>(configure);
    // Stops one round short, so the last shot can be fired on its own and time stepped finely
    // after it.
    Fire(5);
    ASSERT_TRUE(player->UseOnce.Try());
    ASSERT_EQ(Loaded(), 0);
    // 0.08 s is short of the 0.1 s delay; the 0.05 s added below makes 0.13 s and crosses it.
    Advance(0.08f);
    EXPECT_FALSE(corrector.IsInEmptyPose());
    EXPECT_EQ(slide->LocalPosition(), kSlideRest);
    Advance(0.05f);
    EXPECT_TRUE(corrector.IsInEmptyPose());
    // Frames later the offset still sits once on the pose the animation wrote.
    Advance(0.2f);
    // The rest position 0.04 plus the offset -0.03 gives 0.01. An offset added anew to its own
    // result would have moved the slide much further after these frames.
    EXPECT_NEAR(slide->LocalPosition().z, kSlideRest.z - 0.03f, 1e-5f);
    EXPECT_NEAR(slide->LocalEulerAngles().z, 20.0f, 1e-3f);

    StartReload();
    EXPECT_FALSE(corrector.IsInEmptyPose()) << "a reload clears it at once";
    // The flag clears at once but the bone needs a frame: RestPose writes the rest position and no
    // offset follows.
    Frame();
    EXPECT_EQ(slide->LocalPosition(), kSlideRest);
}

TEST_F(EquipmentCorrectorTest, AReloadStartedBeforeTheDelayKeepsTheEmptyPoseAway) {
    EquipmentCorrector& corrector = HoldCorrected<EquipmentCorrector>([](EquipmentCorrector& c) {
        c.Cartridges().ChangeCartridgeWhileFiring = true;
        c.MovingParts().MoveToEmptyPosDelay = 0.5f;
        c.MovingParts().MovingParts = {{"Slide", {0.0f, 0.0f, -0.03f}, {}, {}}};
    });
    Fire(5);
    ASSERT_TRUE(player->UseOnce.Try());
    // The reload starts 0.3 s into the 0.5 s delay. The 0.4 s after it carry the test to 0.7 s,
    // past the moment when the pose would have been taken.
    Advance(0.3f);
    StartReload();
    Advance(0.4f);
    EXPECT_FALSE(corrector.IsInEmptyPose());
    EXPECT_EQ(slide->LocalPosition(), kSlideRest);
}

TEST_F(EquipmentCorrectorTest, WithoutChangesWhileFiringTheEmptyPoseIsNeverTaken) {
    EquipmentCorrector& corrector = HoldCorrected<EquipmentCorrector>([](EquipmentCorrector& c) {
        c.Cartridges().ChangeCartridgeWhileFiring = false;
        c.MovingParts().MovingParts = {{"Slide", {0.0f, 0.0f, -0.03f}, {}, {}}};
    });
    // Fires the whole magazine, so the setting is the only thing left that keeps the pose away.
    Fire(6);
    ASSERT_EQ(Loaded(), 0);
    Advance(0.5f);
    EXPECT_FALSE(corrector.IsInEmptyPose());
    EXPECT_EQ(slide->LocalPosition(), kSlideRest);
    EXPECT_EQ(Cartridges(), "FFFFFF");
}

TEST_F(EquipmentCorrectorTest, AFakeCartridgeOnlyShowsWhetherTheMagazineIsEmpty) {
    HoldCorrected([](EquipmentCorrector& c) {
        c.Cartridges().CartridgeChangeMethod = Mode::DisableWholeCartridge;
        c.Cartridges().ChangeCartridgeWhileFiring = true;
        c.Cartridges().FakeExtraCartridges = true;
        // One offset gives one cartridge although the rig has six bullet bones. It stands for the
        // whole magazine instead of for one round.
        c.Cartridges().BulletOffsets = {engine::Vector3::Zero()};
    });
    // One round is left, so the single cartridge must still show; it goes with the sixth.
    Fire(5);
    EXPECT_EQ(Cartridges(), "F");
    Fire(1);
    EXPECT_EQ(Cartridges(), "-") << "the last round is gone";
    StartReload();
    // 0.95 s and then 1.05 s lie on either side of the cartridge delay of 1 s.
    Advance(0.95f);
    EXPECT_EQ(Cartridges(), "-");
    Advance(0.1f);
    EXPECT_EQ(Cartridges(), "F") << "back a cartridge delay after the reload of the empty magazine";

    // A reload of a magazine that still holds rounds leaves it alone.
    HoldCorrected([](EquipmentCorrector& c) {
        c.Cartridges().CartridgeChangeMethod = Mode::DisableWholeCartridge;
        c.Cartridges().FakeExtraCartridges = true;
        c.Cartridges().BulletOffsets = {engine::Vector3::Zero()};
    });
    // Hidden by hand, so that a reload that wrongly restored it would turn the letter back to F.
    // If it stayed visible, the test could not tell the difference.
    Corrector().CartridgeObjects()[0]->SetShown(false);
    // Leaves five rounds loaded, so the reload below is not one of an empty magazine.
    Fire(1);
    StartReload();
    Advance(1.5f);
    EXPECT_EQ(Cartridges(), "-");
}

TEST_F(EquipmentCorrectorTest, AModelWithFewerCartridgesThanRoundsShowsWhatItHas) {
    // Six offsets but three bullet bones: the rest have no cartridge, and
    // shots past the third find nothing to change.
    HoldCorrected(
        [](EquipmentCorrector& c) {
            c.Cartridges().CartridgeChangeMethod = Mode::ChangeCartridgeMesh;
            c.Cartridges().ChangeCartridgeWhileFiring = true;
            // Four offsets ask for four cartridges, but the rig made with three bones has none to
            // carry the fourth, which reads as ?.
            c.Cartridges().BulletOffsets.assign(4, engine::Vector3::Zero());
        },
        20, 3);
    EXPECT_EQ(Cartridges(), "FFF?");
    // Shots four to six reach chambers without a cartridge and must pass without any effect on the
    // first three.
    Fire(6);
    EXPECT_EQ(Cartridges(), "sss?");
    StartReload();
    Advance(1.1f);
    EXPECT_EQ(Cartridges(), "FFF?");
}

// Changing items gives the shotgun a new model, whose corrector has seen no shots. It has to work
// out the spent chambers from the magazine: 6 - 4 = 2.
TEST_F(EquipmentCorrectorTest, AGunHeldAgainShowsTheRoundsItFiredBefore) {
    auto configure = [](EquipmentCorrector& c) {
        c.Cartridges().CartridgeChangeMethod = Mode::ChangeCartridgeMesh;
        c.Cartridges().ChangeCartridgeWhileFiring = true;
    };
    HoldCorrected<EquipmentCorrector>(configure);
    Fire(2);
    ASSERT_EQ(Cartridges(), "ssFFFF");
    Hold(1);
    Hold(3);
    ASSERT_EQ(Loaded(), 4);
    EXPECT_EQ(Cartridges(), "ssFFFF") << "the new model matches the magazine";
}

// Each round loaded changes the ammunition count just as a shot does, only upward. Taken for a
// shot, it would turn a restored cartridge spent again.
TEST_F(EquipmentCorrectorTest, RoundsLoadedOneByOneAreNoShots) {
    // Set before HoldCorrected, since the rig is built from setups inside that call.
    setups["Shotgun"].reload.ReloadType = Weapon::ReloadMethod::Progressive;
    setups["Shotgun"].reload.ReloadStartDuration = 0.1f;
    setups["Shotgun"].reload.ReloadDuration = 0.2f;
    setups["Shotgun"].reload.ReloadEndDuration = 0.1f;
    HoldCorrected([](EquipmentCorrector& c) {
        c.Cartridges().CartridgeChangeMethod = Mode::ChangeCartridgeMesh;
        c.Cartridges().ChangeCartridgeWhileFiring = true;
        // The rounds show again before the first one is in.
        c.Cartridges().CartridgeDelay = 0.05f;
    });
    Fire(3);
    ASSERT_EQ(Cartridges(), "sssFFF");
    StartReload();
    // Ample time for the start, three rounds and the end: 0.1 + 3 * 0.2 + 0.1 = 0.8 s.
    Advance(1.5f);
    ASSERT_EQ(Loaded(), 6);
    ASSERT_FALSE(player->Reload.Active());
    EXPECT_EQ(Cartridges(), "FFFFFF");
}

// Same rig and shotgun, but with the revolver's corrector, which also turns the cylinder bone.
class RevolverCorrectorTest : public EquipmentCorrectorTest {
protected:
    RevolverCyllinderCorrector& HoldRevolver(float speed, float delay = 0.5f) {
        // Captures speed and delay by value, because the function is stored and runs again on a
        // later Hold, when these parameters no longer exist.
        return HoldCorrected<RevolverCyllinderCorrector>([=](RevolverCyllinderCorrector& c) {
            c.Cartridges().ChangeCartridgeWhileFiring = true;
            c.Cylinder().CyllinderBoneName = "Cylinder";
            // One sixth of a full turn, matching the magazine of 6: 6 * 60 = 360 degrees.
            c.Cylinder().RotationPerShot = {0.0f, 0.0f, 60.0f};
            c.Cylinder().RotationDelay = delay;
            c.Cylinder().RotationSpeed = speed;
            // A reload sets the cylinder back after this time; the tests look just before and just
            // after it.
            c.Cylinder().ReloadResetCyllinderDelay = 0.2f;
        });
    }
};

TEST_F(RevolverCorrectorTest, EachShotTurnsTheCylinderByOneChamberEasingInAfterTheDelay) {
    RevolverCyllinderCorrector& revolver = HoldRevolver(10.0f);
    ASSERT_TRUE(player->UseOnce.Try());
    // 0.45 s is short of the 0.5 s delay. The next step reaches 0.55 s, when the turn is under way
    // but far from done.
    Advance(0.45f);
    EXPECT_EQ(revolver.CylinderOffset().z, 0.0f) << "the turn waits for its delay";
    Advance(0.1f);
    const float early = revolver.CylinderOffset().z;
    EXPECT_GT(early, 0.0f);
    EXPECT_LT(early, 60.0f) << "it eases in rather than snapping";
    // The target already holds the full step while the offset is still catching up with it.
    EXPECT_EQ(revolver.CylinderTarget().z, 60.0f);
    Advance(2.0f);
    EXPECT_NEAR(revolver.CylinderOffset().z, 60.0f, 1e-3f);
    // The turn goes on top of the pose written this frame.
    EXPECT_NEAR(cylinder->LocalEulerAngles().z, 60.0f, 1e-2f);

    ASSERT_TRUE(player->UseOnce.Try());
    // Waits out the 0.5 s delay and leaves about 2 s for easing. The second step adds to the
    // first: 60 + 60 = 120.
    Advance(2.6f);
    EXPECT_NEAR(revolver.CylinderOffset().z, 120.0f, 1e-3f);
    EXPECT_NEAR(cylinder->LocalEulerAngles().z, 120.0f, 1e-2f);

    StartReload();
    Advance(0.15f);
    EXPECT_NEAR(revolver.CylinderOffset().z, 120.0f, 1e-3f);
    // 0.15 + 0.1 = 0.25 s, past the reset delay of 0.2 s. The exact comparison with zero shows
    // that the cylinder is put back in one step and not eased.
    Advance(0.1f);
    EXPECT_EQ(revolver.CylinderOffset(), engine::Vector3::Zero()) << "the reload puts it back";
    EXPECT_EQ(revolver.CylinderTarget(), engine::Vector3::Zero());
    EXPECT_NEAR(cylinder->LocalEulerAngles().z, 0.0f, 1e-2f);
}

// The new model's corrector derives its angle from the rounds missing from the magazine: 2 * 60 =
// 120. Offset and target agree exactly, so the cylinder does not turn when the gun comes up.
TEST_F(RevolverCorrectorTest, ARevolverHeldAgainGoesOnFromTheChamberItHadGotTo) {
    HoldRevolver(100.0f, 0.1f);
    Fire(2);
    Hold(1);
    Hold(3);
    // Fetched again because the reference returned by HoldRevolver belongs to the model that was
    // put away.
    auto& revolver = static_cast<RevolverCyllinderCorrector&>(Corrector());
    EXPECT_EQ(revolver.CylinderOffset().z, 120.0f);
    EXPECT_EQ(revolver.CylinderTarget().z, 120.0f);
    EXPECT_EQ(Cartridges(), "ssFFFF") << "the two fired chambers are past the hammer";
    Fire(1);
    Advance(0.5f);
    // The third shot continues from the restored angle, 120 + 60 = 180. A corrector that restarted
    // from zero would end at 60.
    EXPECT_NEAR(revolver.CylinderOffset().z, 180.0f, 1e-3f);
}

TEST_F(RevolverCorrectorTest, ASnappingCylinderStaysANumberWhileTheClockStandsStill) {
    // Infinite speed means the cylinder snaps to its target. With no time passing, infinity times
    // a zero time step is NaN, and once in the offset it would stay there.
    RevolverCyllinderCorrector& revolver = HoldRevolver(std::numeric_limits<float>::infinity(), 0.0f);
    ASSERT_TRUE(player->UseOnce.Try());
    engine::Time::SetTimeScale(0.0f);
    Frame();
    Frame();
    EXPECT_FALSE(std::isnan(revolver.CylinderOffset().z));
    // With the clock running again the turn must still arrive, and exactly at 60, since nothing is
    // eased.
    engine::Time::SetTimeScale(1.0f);
    Frame();
    Frame();
    EXPECT_EQ(revolver.CylinderOffset().z, 60.0f);
}

}  // namespace
}  // namespace Kestrel::testing
