/*
 * Checks which object the player's view picks and which hooks interactive objects receive as the
 * view moves and the interact button goes down and up. Recorder objects write each hook with their
 * own name into one shared list, so a test can compare the exact order of calls across several
 * objects. Tests place targets around the eye, turn the rig and step frames, as the view is worked
 * out once a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/interaction/PlayerInteraction.h"
#include "items/interaction/RaycastData.h"
#include "tests/items/ItemTestKit.h"

namespace Kestrel::testing {
namespace {

// An interactive object that writes down every hook it receives.
class Recorder final : public InteractiveObject {
public:
    // Keeps a reference to the list, so the list must outlive every hook call.
    Recorder(std::vector<std::string>& log, bool enabled) : m_Log(log) {
        GetInteractiveSettings().InteractionEnabled = enabled;
    }

    void OnRaycastStart(Kestrel::Player& p) override { Note("raycast start", p); }
    void OnRaycastUpdate(Kestrel::Player& p) override { Note("raycast update", p); }
    void OnRaycastEnd(Kestrel::Player& p) override { Note("raycast end", p); }
    void OnInteractionStart(Kestrel::Player& p) override { Note("interaction start", p); }
    void OnInteractionUpdate(Kestrel::Player& p) override { Note("interaction update", p); }
    void OnInteractionEnd(Kestrel::Player& p) override { Note("interaction end", p); }

private:
    // An entry reads as object name, a space and the hook, such as "A raycast end".
    void Note(const char* what, Kestrel::Player&) { m_Log.push_back(Name() + " " + what); }
    std::vector<std::string>& m_Log;
};

class PlayerInteractionTest : public ItemsTest {
protected:
    Recorder& Target(const std::string& name, engine::Vector3 position, bool enabled = true) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.GetTransform().SetPosition(position);
        object.AddComponent<engine::BoxCollider>().SetSize({0.3f, 0.3f, 0.3f});
        return object.AddComponent<Recorder>(log, enabled);
    }
    void Wall(engine::Vector3 position) {
        engine::GameObject& wall = engine::GameObject::Create("Wall");
        wall.GetTransform().SetPosition(position);
        // With its centre at 0.8 m the wall reaches from 0.75 to 0.85 m, which hides a target at
        // 1.5 m but not one at 0.5 m.
        wall.AddComponent<engine::BoxCollider>().SetSize({3.0f, 3.0f, 0.1f});
    }
    // Gives an empty string both when nothing is looked at and when the collider is gone.
    std::string LookedAt() const {
        const auto& data = rig.player->RaycastData.Get();
        if (!data || data->Collider() == nullptr) return "";
        return data->Collider()->GetGameObject().Name();
    }
    // A positive turn goes from +Z towards +X, so 90 degrees faces a target at x = 1.5.
    void Turn(float yawDegrees) { rig.root->GetTransform().SetEulerAngles({0.0f, yawDegrees, 0.0f}); }
    // Goes through the current runtime because the table test below makes a new one for each row.
    void Frame() { engine::Runtime::Current().Frame(1.0f / 60.0f); }

    std::vector<std::string> log;
    PlayerRig rig = PlayerRig::Build({});
};

// The eye is at (0, 1.6, 0), looking along +Z; the reach is 2 m, the angle 30 degrees.
TEST_F(PlayerInteractionTest, TheViewSettlesOnTheVisibleObjectNearestItsCentre) {
    struct Placed {
        const char* name;
        engine::Vector3 position;
        bool enabled = true;
    };
    struct Case {
        std::vector<Placed> targets;
        bool wall;
        const char* expected;
        const char* why;
    };
    // Seen from the eye, the first Aside is about 18 degrees off centre, Left and Right about 20,
    // and the Aside beside the wall about 23, all inside the limit of 30. Wide is at 45.
    const Case cases[] = {
        {{{"Ahead", {0.0f, 1.6f, 1.5f}}, {"Aside", {0.5f, 1.6f, 1.5f}}}, false, "Ahead", "the smaller angle wins"},
        {{{"Left", {-0.5f, 1.6f, 1.4f}}, {"Right", {0.5f, 1.6f, 1.4f}}},
         false,
         "Left",
         "a tie goes to the first found"},
        {{{"Right", {0.5f, 1.6f, 1.4f}}, {"Left", {-0.5f, 1.6f, 1.4f}}},
         false,
         "Right",
         "a tie goes to the first found"},
        {{{"Hidden", {0.0f, 1.6f, 1.5f}}, {"Aside", {0.15f, 1.45f, 0.5f}}},
         true,
         "Aside",
         "an object behind a wall is never chosen, however central"},
        {{{"Hidden", {0.0f, 1.6f, 1.5f}}}, true, "", "nothing when the only object is hidden"},
        {{{"Far", {0.0f, 1.6f, 2.5f}}}, false, "", "out of reach"},
        {{{"Wide", {1.0f, 1.6f, 1.0f}}}, false, "", "outside the angle"},
        {{{"Sign", {0.0f, 1.6f, 1.5f}, false}}, false, "Sign", "an object that may not be used is still looked at"},
    };
    for (const Case& c : cases) {
        // A new runtime keeps the targets of earlier rows out of the search. The database and the
        // rig belong to a runtime, so both are set up again.
        engine::Runtime local;
        UseDatabase(MakeTestDatabase());
        rig = PlayerRig::Build({});
        for (const Placed& placed : c.targets) Target(placed.name, placed.position, placed.enabled);
        if (c.wall) Wall({0.0f, 1.6f, 0.8f});
        Frame();
        EXPECT_EQ(LookedAt(), c.expected) << c.why;
        // Rows that expect nothing have no data to check. For Sign both sides must be false.
        if (const auto& data = rig.player->RaycastData.Get()) {
            EXPECT_EQ(data->IsInteractable(), data->InteractiveObject()->InteractionEnabled()) << c.why;
        }
    }
}

TEST_F(PlayerInteractionTest, MovingTheViewBetweenObjectsStartsTheNewOneAndLeavingEndsIt) {
    Target("A", {0.0f, 1.6f, 1.5f});
    Target("B", {1.5f, 1.6f, 0.0f});
    Frame();
    Frame();  // staying on A changes nothing
    Turn(90.0f);
    Frame();
    Turn(-90.0f);
    Frame();
    // The first object seen from an empty view gets an update and no start. Going from A to B
    // starts B without ending A, and turning to the empty side ends B.
    EXPECT_EQ(log, (std::vector<std::string>{"A raycast update", "B raycast start", "B raycast end"}));
    EXPECT_EQ(rig.player->RaycastData.Get(), nullptr);
}

TEST_F(PlayerInteractionTest, LookingAtAnObjectThatMayNotBeUsedEndsTheLastOne) {
    Target("A", {0.0f, 1.6f, 1.5f});
    Target("Sign", {1.5f, 1.6f, 0.0f}, false);
    Frame();
    Turn(90.0f);
    Frame();
    // Sign itself gets no hook at all, although it is what the raycast data now points to.
    EXPECT_EQ(log, (std::vector<std::string>{"A raycast update", "A raycast end"}));
    EXPECT_EQ(LookedAt(), "Sign");
}

TEST_F(PlayerInteractionTest, AnInteractionLastsFromThePressToTheReleaseWhereverTheViewGoes) {
    Target("A", {0.0f, 1.6f, 1.5f});
    Frame();
    rig.PressInteract();
    Frame();
    Turn(180.0f);  // looking away does not end it
    Frame();
    // The view left A two steps earlier, yet the release must still reach A, as the interaction
    // belongs to the object it began on.
    rig.ReleaseInteract();
    Frame();
    rig.PressInteract();  // nothing in view: nothing starts
    EXPECT_EQ(log, (std::vector<std::string>{"A raycast update", "A interaction start", "A interaction update",
                                             "A raycast end", "A interaction update", "A interaction end"}));
    EXPECT_EQ(rig.interaction->CurrentInteractable(), nullptr);
}

TEST_F(PlayerInteractionTest, AnObjectDestroyedMidInteractionIsLetGo) {
    Recorder& target = Target("A", {0.0f, 1.6f, 1.5f});
    Frame();
    rig.PressInteract();
    // A copy of the shared pointer keeps the data readable after the view has dropped its own.
    const auto lookedAt = rig.player->RaycastData.Get();
    ASSERT_NE(lookedAt, nullptr);
    engine::Destroy(target.GetGameObject());
    Frame();
    // What was looked at reads as none once it is gone, and the view lets go of it.
    EXPECT_EQ(lookedAt->InteractiveObject(), nullptr);
    EXPECT_EQ(lookedAt->Collider(), nullptr);
    EXPECT_EQ(rig.player->RaycastData.Get(), nullptr);
    EXPECT_EQ(rig.interaction->CurrentInteractable(), nullptr);

    // Hooks up to the destruction do not matter here; from now on none may arrive, not even for
    // the release of the button.
    log.clear();
    Frame();
    rig.ReleaseInteract();
    Frame();
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace Kestrel::testing
