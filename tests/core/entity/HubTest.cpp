/*
 * Tests how components find the hub they belong to, and what the hub does for them when it starts.
 * Lookups are made through a bare Probe, at different depths and before and after a hub is added
 * or destroyed. The start test lets one frame run and then compares the hitboxes the hub collected
 * with what the probes saw during their start call.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/entity/EntityComponent.h"
#include "core/entity/LivingEntity.h"
#include "core/entity/Player.h"
#include "core/entity/PlayerComponent.h"
#include "core/vitals/IHitbox.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Kestrel {
namespace {

class Probe : public PlayerComponent {};

// Counts the hub's start calls and records how many hitboxes the hub held by then.
class StartProbe : public EntityComponent {
public:
    int Calls = 0;
    // Begins at -1 so that a probe that was never started differs from one started while the hub
    // held no hitboxes.
    int HitboxesSeen = -1;

protected:
    void OnEntityStart() override {
        ++Calls;
        HitboxesSeen = static_cast<int>(Entity()->Hitboxes.size());
    }
};

class TestHitbox : public engine::Behaviour, public IHitbox {};

// Compares identity, not content: the address of the hitbox converts to its IHitbox base, which is
// the pointer type the handle returns.
bool Holds(const LivingEntity& entity, const TestHitbox& hitbox) {
    return std::any_of(entity.Hitboxes.begin(), entity.Hitboxes.end(),
                       [&](const engine::Handle<IHitbox>& held) { return held.Get() == &hitbox; });
}

class HubTest : public ::testing::Test {
protected:
    engine::Runtime m_Runtime;
    engine::GameObject& m_Root = engine::GameObject::Create("Player");
    Player& m_Player = m_Root.AddComponent<Player>();
};

TEST_F(HubTest, ComponentsFindTheHubOnTheirObjectOrTheNearestAncestor) {
    engine::GameObject& arms = engine::GameObject::Create("Arms", &m_Root.GetTransform());
    engine::GameObject& hand = engine::GameObject::Create("Hand", &arms.GetTransform());
    const Probe& onHub = m_Root.AddComponent<Probe>();
    const Probe& onGrandchild = hand.AddComponent<Probe>();

    EXPECT_EQ(onHub.Player(), &m_Player);
    EXPECT_EQ(onGrandchild.Player(), &m_Player);
    // The same hub is reached through both accessors, as the Player is also the LivingEntity.
    EXPECT_EQ(onGrandchild.Entity(), &m_Player);
}

TEST_F(HubTest, AComponentWithoutHubGetsNoneAndFindsOneAddedLater) {
    engine::GameObject& stray = engine::GameObject::Create("Stray");
    const Probe& probe = stray.AddComponent<Probe>();
    EXPECT_EQ(probe.Player(), nullptr);
    EXPECT_EQ(probe.Entity(), nullptr);

    const Player& late = stray.AddComponent<Player>();
    // The earlier lookups found nothing, and that answer must not stick: the probe has to search
    // again once a hub exists.
    EXPECT_EQ(probe.Player(), &late);
}

TEST_F(HubTest, ALostHubIsLookedUpAgain) {
    engine::GameObject& child = engine::GameObject::Create("Child", &m_Root.GetTransform());
    const Probe& probe = child.AddComponent<Probe>();
    ASSERT_EQ(probe.Player(), &m_Player);

    // Destroys just the hub component, so the root and its child live on. It goes during the next
    // frame, and m_Player must not be used after that.
    engine::Destroy(m_Player);
    m_Runtime.Frame(0.02f);
    EXPECT_EQ(probe.Player(), nullptr);
    // Sits on the probe's own object this time, since the search starts there before it moves up
    // to the ancestors.
    const Player& replacement = child.AddComponent<Player>();
    EXPECT_EQ(probe.Player(), &replacement);
}

TEST_F(HubTest, StartReachesInactiveEntityComponentsButCollectsOnlyActiveHitboxes) {
    engine::GameObject& active = engine::GameObject::Create("Torso", &m_Root.GetTransform());
    engine::GameObject& inactive = engine::GameObject::Create("Ragdoll", &m_Root.GetTransform());
    engine::GameObject& belowInactive = engine::GameObject::Create("Head", &inactive.GetTransform());
    // Switches off the head below it as well, although the head's own flag is untouched, so both
    // components added there are inactive through their parent.
    inactive.SetActive(false);

    const TestHitbox& onRoot = m_Root.AddComponent<TestHitbox>();
    const TestHitbox& onActive = active.AddComponent<TestHitbox>();
    const TestHitbox& onInactive = belowInactive.AddComponent<TestHitbox>();
    const StartProbe& activeProbe = active.AddComponent<StartProbe>();
    const StartProbe& inactiveProbe = belowInactive.AddComponent<StartProbe>();

    m_Runtime.Frame(0.02f);
    // The two are those on the root and the torso; the one under the inactive ragdoll is left out.
    EXPECT_EQ(m_Player.Hitboxes.size(), 2u);
    EXPECT_TRUE(Holds(m_Player, onRoot));
    EXPECT_TRUE(Holds(m_Player, onActive));
    EXPECT_FALSE(Holds(m_Player, onInactive));

    EXPECT_EQ(activeProbe.Calls, 1);
    EXPECT_EQ(inactiveProbe.Calls, 1);
    // The start call already sees both hitboxes, so the hub must collect them before it starts its
    // components.
    EXPECT_EQ(inactiveProbe.HitboxesSeen, 2);

    // A second frame shows that the start call is not repeated.
    m_Runtime.Frame(0.02f);
    EXPECT_EQ(activeProbe.Calls, 1);
}

}  // namespace
}  // namespace Kestrel
