/*
 * Checks the player's death sequence and its order: the Death event, the request for the
 * failed-level screen, then the camera's move under the head. The main fixture wires a full rig
 * and runs one frame, after which tests lower the health through Damage or set it directly. The
 * camera's parent is recorded at the event and again at the failed-level request, so a step that
 * runs too early shows up as the wrong parent. Two further tests build a bare player, one with
 * nothing wired and one with an installed level flow.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/death/PlayerDeath.h"
#include "core/entity/Player.h"
#include "core/vitals/PlayerVitals.h"
#include "engine/audio/AudioClipSynth.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace Kestrel {
namespace {

// Records where the camera hangs when the failed-level screen is asked for.
class RecordingDeath : public PlayerDeath {
public:
    int LevelFailedCalls = 0;
    engine::Transform* CameraParentAtLevelFailed = nullptr;
    // Has to be set before a death, because ShowLevelFailed reads through it without a check.
    engine::GameObject* Camera = nullptr;

protected:
    void ShowLevelFailed() override {
        ++LevelFailedCalls;
        // Read before the base call, so it shows the parent at the moment of the request and not
        // after anything the base does.
        CameraParentAtLevelFailed = Camera->GetTransform().Parent();
        PlayerDeath::ShowLevelFailed();
    }
};

class Gadget : public engine::Behaviour {};

// The player rig as its template builds it: wiring first, creation after.
class PlayerDeathTest : public ::testing::Test {
protected:
    PlayerDeathTest() {
        // Holds creation back until the constructor returns and this local is destroyed. By then
        // the head has its position and the death component its references and lists, so creation
        // sees a complete rig.
        engine::Runtime::Batch batch(m_Runtime);
        m_Root = &engine::GameObject::Create("Player");
        m_Player = &m_Root->AddComponent<Player>();
        m_Root->AddComponent<PlayerVitals>();
        m_Source = &m_Root->AddComponent<engine::AudioSource>();
        m_BodyCollider = &m_Root->AddComponent<engine::CapsuleCollider>();
        m_Gadget = &m_Root->AddComponent<Gadget>();
        m_Neck = &engine::GameObject::Create("Neck", &m_Root->GetTransform());
        m_Camera = &engine::GameObject::Create("Camera", &m_Neck->GetTransform());
        m_Arms = &engine::GameObject::Create("Arms", &m_Camera->GetTransform());
        m_Head = &engine::GameObject::Create("Head", &m_Root->GetTransform());
        // This is the pose the head has at creation, and the one the head test expects back after
        // death.
        m_Head->GetTransform().SetLocalPosition({0, 1.7f, 0});
        m_HeadCollider = &m_Head->AddComponent<engine::SphereCollider>();
        // Trigger and kinematic describe the head of a living player; death clears both, so that
        // it collides and falls.
        m_HeadCollider->SetIsTrigger(true);
        m_HeadBody = &m_Head->AddComponent<engine::Rigidbody>();
        m_HeadBody->SetIsKinematic(true);

        m_Death = &m_Root->AddComponent<RecordingDeath>();
        m_Death->Camera = m_Camera;
        m_Death->SetCamera(m_Camera);
        m_Death->SetAudioSource(m_Source);
        m_Death->SetHead(m_HeadCollider, m_HeadBody);
        PlayerDeath::DeathSettings& settings = m_Death->Settings();
        settings.DeathAudio = SoundPlayer({engine::AudioClipSynth::Silence("death", 60.0f)});
        settings.ObjectsToDisable = {m_Arms};
        settings.BehavioursToDisable = {m_Gadget};
        settings.CollidersToDisable = {m_BodyCollider};

        // Adds one entry per Death event, so the size of the list counts deaths and the entries
        // tell where the camera hung at each.
        m_Player->Death.AddListener(
            Callback<>::Keyed(this, [this] { m_CameraParentsAtDeath.push_back(m_Camera->GetTransform().Parent()); }));
    }

    // Kept out of the constructor because the batch there must close before the first frame runs.
    void SetUp() override { m_Runtime.Frame(1.0f / 60.0f); }

    // The amount is a signed change of health, so damage is negative.
    void Damage(float delta) { m_Player->ChangeHealth.Try(HealthEventData(delta)); }

    // Declared ahead of the runtime and therefore destroyed after it, so the listener that writes
    // here has a live list for as long as the runtime exists.
    std::vector<engine::Transform*> m_CameraParentsAtDeath;
    engine::Runtime m_Runtime;
    engine::GameObject* m_Root = nullptr;
    Player* m_Player = nullptr;
    engine::AudioSource* m_Source = nullptr;
    engine::CapsuleCollider* m_BodyCollider = nullptr;
    Gadget* m_Gadget = nullptr;
    engine::GameObject* m_Neck = nullptr;
    engine::GameObject* m_Camera = nullptr;
    engine::GameObject* m_Arms = nullptr;
    engine::GameObject* m_Head = nullptr;
    engine::SphereCollider* m_HeadCollider = nullptr;
    engine::Rigidbody* m_HeadBody = nullptr;
    RecordingDeath* m_Death = nullptr;
};

TEST_F(PlayerDeathTest, TheLethalHitRunsTheDeathSequenceOnceAndLaterHitsRunNothing) {
    // With 5 left, a hit of -10 overshoots by 5; the health has to stop at 0, which is the value
    // that kills.
    m_Player->Health.Set(5);
    Damage(-10);
    ASSERT_EQ(m_Player->Health.Get(), 0);

    EXPECT_EQ(m_CameraParentsAtDeath.size(), 1u);
    EXPECT_EQ(m_Death->LevelFailedCalls, 1);
    EXPECT_EQ(m_Source->OneShotCount(), 1);
    EXPECT_FALSE(m_Arms->ActiveSelf());
    EXPECT_FALSE(m_Gadget->IsEnabled());
    EXPECT_FALSE(m_BodyCollider->IsEnabled());
    EXPECT_FALSE(m_HeadCollider->IsTrigger());
    EXPECT_FALSE(m_HeadBody->IsKinematic());

    // The player is already at 0, so this hit must leave all three counts where the first one put
    // them.
    Damage(-10);
    EXPECT_EQ(m_CameraParentsAtDeath.size(), 1u);
    EXPECT_EQ(m_Death->LevelFailedCalls, 1);
    EXPECT_EQ(m_Source->OneShotCount(), 1);
}

TEST_F(PlayerDeathTest, OnlyExactlyZeroKills) {
    // Written straight to the health, with no damage involved: a value this close to 0 would count
    // as dead if the comparison allowed any tolerance.
    m_Player->Health.Set(0.0001f);
    EXPECT_TRUE(m_CameraParentsAtDeath.empty());
    EXPECT_EQ(m_Death->LevelFailedCalls, 0);
    EXPECT_TRUE(m_HeadBody->IsKinematic());
}

TEST_F(PlayerDeathTest, TheCameraMovesUnderTheHeadOnlyAfterTheFailedLevelCallAndKeepsItsWorldPose) {
    const engine::Vector3 cameraPosition = m_Camera->GetTransform().Position();
    Damage(-500);

    // Stops the test if no death was recorded, since the next line reads the first entry.
    ASSERT_EQ(m_CameraParentsAtDeath.size(), 1u);
    EXPECT_EQ(m_CameraParentsAtDeath[0], &m_Neck->GetTransform());
    EXPECT_EQ(m_Death->CameraParentAtLevelFailed, &m_Neck->GetTransform());
    EXPECT_EQ(m_Camera->GetTransform().Parent(), &m_Head->GetTransform());
    // The parent has changed but the world position has not, so the move must work out a new local
    // position under the head instead of keeping the old one.
    EXPECT_EQ(m_Camera->GetTransform().Position(), cameraPosition);
}

TEST_F(PlayerDeathTest, TheHeadGoesBackToItsPoseFromCreationAndFalls) {
    // Head bob or an animation moved it since.
    m_Head->GetTransform().SetLocalPosition({0.3f, 1.2f, 0.1f});
    Damage(-500);
    // Checked before any time passes, as the head starts to fall with the next physics steps. It
    // also gives the check below its meaning: from the moved height of 1.2 the head would be under
    // 1.7 without falling at all.
    EXPECT_EQ(m_Head->GetTransform().LocalPosition(), engine::Vector3(0, 1.7f, 0));

    m_Runtime.AdvanceSeconds(0.5f);
    EXPECT_LT(m_Head->GetTransform().LocalPosition().y, 1.7f);
}

TEST_F(PlayerDeathTest, EmptyListEntriesAreReportedAndTheRestIsStillDisabled) {
    PlayerDeath::DeathSettings& settings = m_Death->Settings();
    // The empty entry goes in front of the real one, so a loop that gave up at the first null
    // would leave the real part switched on and fail below.
    settings.ObjectsToDisable.insert(settings.ObjectsToDisable.begin(), nullptr);
    settings.BehavioursToDisable.insert(settings.BehavioursToDisable.begin(), nullptr);
    settings.CollidersToDisable.insert(settings.CollidersToDisable.begin(), nullptr);
    engine::LogCapture log;

    Damage(-500);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "objects to deactivate"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "components to disable"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "colliders to disable"), 1);
    EXPECT_FALSE(m_Arms->ActiveSelf());
    EXPECT_FALSE(m_Gadget->IsEnabled());
    EXPECT_FALSE(m_BodyCollider->IsEnabled());
}

TEST(PlayerDeathBareTest, MissingHeadCameraAndLevelFlowAreLoggedAndTheDeathStillHappens) {
    int deaths = 0;
    engine::Runtime runtime;
    engine::GameObject& root = engine::GameObject::Create("Player");
    Player& player = root.AddComponent<Player>();
    root.AddComponent<PlayerVitals>();
    root.AddComponent<PlayerDeath>();
    player.Death.AddListener(Callback<>::Keyed(&deaths, [&deaths] { ++deaths; }));
    // Runs before the log capture begins, so the counts below cover just what the hit itself
    // reports.
    runtime.Frame(1.0f / 60.0f);
    engine::LogCapture log;

    player.ChangeHealth.Try(HealthEventData(-500));
    // The event must still reach its listener although none of the optional parts was set; each
    // gap costs one warning, with the head's collider and body reported separately.
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no head collider"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no camera"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "head body"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "in-level flow"), 1);
}

}  // namespace
}  // namespace Kestrel

namespace Kestrel {
namespace {

// The in-level flow as the death sees it: installed by the level, asked once.
class CountingLevelFlow final : public engine::Behaviour, public ILevelFailedHandler {
public:
    int Calls = 0;
    void ShowLevelFailed() override { ++Calls; }
};

TEST(PlayerDeathBareTest, TheInstalledLevelFlowIsAskedForTheFailedLevelOnce) {
    engine::Runtime runtime;
    engine::GameObject& root = engine::GameObject::Create("Player");
    Player& player = root.AddComponent<Player>();
    root.AddComponent<PlayerVitals>();
    auto& death = root.AddComponent<PlayerDeath>();
    auto& flow = engine::GameObject::Create("Flow").AddComponent<CountingLevelFlow>();
    // The same object is passed twice, once as the interface to call and once as the behaviour
    // behind it.
    death.SetLevelFlow(engine::Handle<ILevelFailedHandler>(&flow, flow));
    runtime.Frame(1.0f / 60.0f);
    engine::LogCapture log;

    player.ChangeHealth.Try(HealthEventData(-500));
    // A repeated hit on the dead player must not ask the flow again.
    player.ChangeHealth.Try(HealthEventData(-500));
    EXPECT_EQ(flow.Calls, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "in-level flow"), 0);
}

}  // namespace
}  // namespace Kestrel
