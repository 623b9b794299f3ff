/*
 * Stages zombie hunts on a small baked mesh and a train door worked by a trigger volume, then
 * checks what state they reach as simulated time passes. The hunting tests build a rig with floor,
 * ledge, player and claw overlays, add a zombie, bake the mesh where the zombie has to walk, and
 * only then run frames. The player is not moved from where it is created, so distances and
 * directions are judged against that spot. The door test needs no mesh and uses a level world of
 * its own.
 */
#include <gtest/gtest.h>

#include "core/entity/Player.h"
#include "core/vitals/PlayerVitals.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "level/EnemyAIzombie.h"
#include "level/TrainDoorDetector.h"
#include "level/ZombieFallBehaviour.h"
#include "tests/level/LevelTestKit.h"
#include "ui/level/UIHandler.h"

namespace Kestrel {
namespace {

// A floor 40 m square with a 2.5 m ledge and one jump-down link off it, its
// start a metre in from the edge, where the agents' eroded mesh still reaches.
class HuntRig {
public:
    HuntRig() {
        engine::Runtime::Batch batch(world.runtime);
        engine::GameObject& floor = engine::GameObject::Create("Floor");
        // The box is 0.2 thick and centred at -0.1, so its top lies at y = 0, the height the
        // landing check compares with.
        floor.AddComponent<engine::NavMeshSource>().SetBox({40, 0.2f, 40}, {0, -0.1f, 0});
        engine::GameObject& ledge = engine::GameObject::Create("Ledge");
        // Centred at z = 12 and 4 deep, the ledge runs from z = 10 to 14 with its top at y = 2.5.
        ledge.AddComponent<engine::NavMeshSource>().SetBox({6, 2.5f, 4}, {0, 1.25f, 12});
        engine::GameObject& body = engine::GameObject::Create("Player");
        player = &body.AddComponent<Player>();
        body.AddComponent<PlayerVitals>();
        flow = &engine::GameObject::Create("Flow").AddComponent<UserInterface::UIHandler>();
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& claw = engine::GameObject::Create("Claw");
            // The overlays start switched off so that ClawsShown counts only those a blow has
            // switched on.
            claw.SetActive(false);
            flow->enemyClawEffects.emplace_back(&claw);
        }
    }

    // The animator, the agent and, if asked for, the fall behaviour are added before the AI, so
    // they are already on the object when it arrives. The returned reference belongs to the scene
    // object, not to the rig.
    EnemyAIzombie& AddZombie(engine::Vector3 at, bool jumps = false) {
        engine::Runtime::Batch batch(world.runtime);
        engine::GameObject& zombie = engine::GameObject::Create("Zombie");
        zombie.GetTransform().SetPosition(at);
        auto controller = std::make_shared<engine::AnimatorController>();
        // The parameters are declared under the components' own constants, so a renamed flag or
        // trigger cannot drift apart from this controller.
        controller->AddBool(EnemyAIzombie::AttackFlag);
        controller->AddTrigger(ZombieFallBehaviour::JumpTrigger);
        controller->AddTrigger(ZombieFallBehaviour::LandTrigger);
        controller->AddState("Idle");
        zombie.AddComponent<engine::Animator>(controller);
        auto& agent = zombie.AddComponent<engine::NavMeshAgent>();
        agent.SetSpeed(3.0f);
        if (jumps) zombie.AddComponent<ZombieFallBehaviour>();
        auto& ai = zombie.AddComponent<EnemyAIzombie>();
        ai.distance_to_Stop = 1.5f;
        return ai;
    }

    // Call this after the sources exist and before the frames in which a zombie must walk. The
    // link leaves the ledge top at z = 11.2, which is 1.2 in from the edge at z = 10, and lands on
    // the floor at z = 8.6, clear of the ledge.
    void Bake() {
        world.runtime.Module<engine::Navigation>().Bake({}, {{{0, 2.5f, 11.2f}, {0, 0, 8.6f}, 0.6f, false}});
    }

    int ClawsShown() const {
        int shown = 0;
        for (const auto& claw : flow->enemyClawEffects) shown += claw->ActiveSelf() ? 1 : 0;
        return shown;
    }

    Testing::LevelWorld world;
    Player* player = nullptr;
    UserInterface::UIHandler* flow = nullptr;
};

// The zombie starts 12 m out at 3 m/s. Two seconds cover at most 6 m, so it must be over 3 m
// closer yet still too far away to attack. Six more seconds are ample for the rest of the way to
// its 1.5 m stopping distance.
TEST(EnemyAIzombie, ChasesOverTheMeshStopsWithinRangeAndAttacks) {
    HuntRig rig;
    EnemyAIzombie& zombie = rig.AddZombie({0, 0, -12});
    rig.Bake();
    rig.world.Frames(2);
    const float start = engine::Vector3::Distance(zombie.GetTransform().Position(), rig.player->GetTransform().Position());
    rig.world.Advance(2.0f);
    const float later = engine::Vector3::Distance(zombie.GetTransform().Position(), rig.player->GetTransform().Position());
    EXPECT_LT(later, start - 3.0f) << "it walks toward the player";
    EXPECT_FALSE(zombie.isAttacking);
    rig.world.Advance(6.0f);
    const float close = engine::Vector3::Distance(zombie.GetTransform().Position(), rig.player->GetTransform().Position());
    EXPECT_LE(close, zombie.distance_to_Stop + 0.3f);
    EXPECT_TRUE(zombie.isAttacking);
    EXPECT_TRUE(zombie.agent->IsStopped());
    EXPECT_TRUE(zombie.animator->GetBool(EnemyAIzombie::AttackFlag));
}

// DamagePlayer is called directly, so no mesh is baked and nothing depends on the zombie's
// walking.
TEST(EnemyAIzombie, ABlowHurtsThePlayerAndScratchesTheScreenEvenWhenRefused) {
    HuntRig rig;
    EnemyAIzombie& zombie = rig.AddZombie({0, 0, 1});
    rig.world.Frames(2);
    zombie.DamagePlayer();
    EXPECT_LT(rig.player->Health.Get(), 100.0f);
    EXPECT_EQ(rig.ClawsShown(), 1);
    // From here every health change is refused. The health is read after the first blow, so the
    // comparison below shows the second blow alone.
    rig.player->ChangeHealth.SetTryer(GenericTryerDelegate<HealthEventData>::Keyed(&rig, [](HealthEventData) { return false; }));
    const float health = rig.player->Health.Get();
    zombie.DamagePlayer();
    EXPECT_EQ(rig.player->Health.Get(), health);
    EXPECT_GE(rig.ClawsShown(), 1) << "the claw overlay is asked for whatever the vitals said";
}

TEST(ZombieFallBehaviour, AZombieOnTheLedgeJumpsDownTheLinkAndWalksOn) {
    HuntRig rig;
    EnemyAIzombie& zombie = rig.AddZombie({0, 2.5f, 12.5f}, true);
    auto* fall = zombie.GetComponent<ZombieFallBehaviour>();
    rig.Bake();
    rig.world.Frames(2);
    bool fell = false;
    // The fall is a passing state with no fixed start, so it is looked for after each frame, for
    // at most 600 frames, and the loop ends as soon as it is seen.
    for (int i = 0; i < 600 && !fell; ++i) {
        rig.world.Frames(1);
        fell = fell || fall->isFalling;
    }
    EXPECT_TRUE(fell);
    rig.world.Advance(2.5f);
    EXPECT_FALSE(fall->isFalling);
    EXPECT_NEAR(zombie.GetTransform().Position().y, 0.0f, 0.2f) << "down on the floor";
    EXPECT_FLOAT_EQ(zombie.agent->Speed(), fall->savedSpeed) << "walking at its own speed again";
    rig.world.Advance(3.0f);
    // The link lands at z = 8.6, so a z below 8 means the zombie has walked on after landing.
    EXPECT_LT(zombie.GetTransform().Position().z, 8.0f) << "on its way to the player";
}

// The sensor's box reaches 1 unit each way from its centre. The walker is put at x = 10, well
// outside, then at the centre, then back out, with 0.2 s after each move for the physics and the
// animator to respond.
TEST(TrainDoorDetector, OpensAsSomethingEntersAndClosesAsItLeaves) {
    Testing::LevelWorld world;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddTrigger(TrainDoorDetector::OpenTrigger);
    controller->AddTrigger(TrainDoorDetector::CloseTrigger);
    controller->AddState("Closed");
    controller->AddState("Open");
    controller->AddTransition("Closed", "Open").When(TrainDoorDetector::OpenTrigger, engine::AnimatorConditionMode::If);
    controller->AddTransition("Open", "Closed").When(TrainDoorDetector::CloseTrigger, engine::AnimatorConditionMode::If);
    auto& door = engine::GameObject::Create("Door").AddComponent<engine::Animator>(controller);
    engine::GameObject& sensor = engine::GameObject::Create("Sensor");
    auto& volume = sensor.AddComponent<engine::BoxCollider>();
    volume.SetIsTrigger(true);
    volume.SetSize({2, 2, 2});
    sensor.AddComponent<TrainDoorDetector>().TrainDoor = engine::Handle<engine::Animator>(&door);
    engine::GameObject& walker = engine::GameObject::Create("Walker");
    walker.GetTransform().SetPosition({10, 0, 0});
    walker.AddComponent<engine::BoxCollider>();
    // A kinematic body stays where the test puts it instead of falling out of the volume.
    walker.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    world.Advance(0.2f);
    EXPECT_TRUE(door.IsInState("Closed"));
    walker.GetTransform().SetPosition({0, 0, 0});
    world.Advance(0.2f);
    EXPECT_TRUE(door.IsInState("Open"));
    walker.GetTransform().SetPosition({10, 0, 0});
    world.Advance(0.2f);
    EXPECT_TRUE(door.IsInState("Closed"));
}

}  // namespace
}  // namespace Kestrel
