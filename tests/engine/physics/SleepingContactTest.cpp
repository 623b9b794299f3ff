// Contacts of bodies that have fallen asleep: the step carries their pairs
// over without reading Bullet again, so these check that a sleeping pair
// reports exactly what a pair read afresh would, and that whatever changes
// one (a kick, a moved floor, a new listener, a body taken away) is seen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContactLog.h"
#include "PhysicsTestScene.h"

namespace engine::testing {
namespace {

constexpr int kSleepLimit = 400;  // steps; Bullet puts a body to sleep after 2 s at rest

class SleepingContactTest : public PhysicsScene {
protected:
    // Steps until every body sleeps, at most kSleepLimit steps.
    ::testing::AssertionResult StepUntilAsleep(const std::vector<Rigidbody*>& bodies) {
        for (int i = 0; i < kSleepLimit; ++i) {
            bool asleep = true;
            for (const Rigidbody* body : bodies) asleep = asleep && body->IsSleeping();
            if (asleep) return ::testing::AssertionSuccess();
            Steps(1);
        }
        return ::testing::AssertionFailure() << "still awake after " << kSleepLimit << " steps";
    }

    static long long Step() { return Runtime::Current().Module<PhysicsWorld>().StepCount(); }

    // The log's entries of one kind from step `from` on (about `other` only, if named).
    static int CountSince(const ContactLog& log, const std::string& kind, long long from,
                          const std::string& other = "") {
        int n = 0;
        for (const ContactLog::Entry& e : log.entries) {
            n += e.kind == kind && e.step >= from && (other.empty() || e.other == other);
        }
        return n;
    }
};

void ExpectSameContacts(const Collision& actual, const Collision& expected) {
    ASSERT_EQ(actual.contacts.size(), expected.contacts.size());
    for (size_t i = 0; i < actual.contacts.size(); ++i) {
        EXPECT_EQ(actual.contacts[i].point, expected.contacts[i].point) << "contact " << i;
        EXPECT_EQ(actual.contacts[i].normal, expected.contacts[i].normal) << "contact " << i;
        EXPECT_EQ(actual.contacts[i].separation, expected.contacts[i].separation) << "contact " << i;
        EXPECT_EQ(actual.contacts[i].thisCollider, expected.contacts[i].thisCollider) << "contact " << i;
        EXPECT_EQ(actual.contacts[i].otherCollider, expected.contacts[i].otherCollider) << "contact " << i;
    }
}

TEST_F(SleepingContactTest, APileAtRestKeepsItsStaysContactForContactAndAKickEndsOnlyItsOwnPair) {
    GameObject& ground = Ground();
    ContactLog& groundLog = ground.AddComponent<ContactLog>();
    Rigidbody& kicked = Ball("Kicked", {-2, 0.5f, 0});
    Rigidbody& resting = Ball("Resting", {2, 0.5f, 0});
    GameObject& crate = Box("Crate", {0, 0.5f, 3});
    Rigidbody& crateBody = crate.AddComponent<Rigidbody>();
    ContactLog& kickedLog = kicked.GetGameObject().AddComponent<ContactLog>();
    ContactLog& restingLog = resting.GetGameObject().AddComponent<ContactLog>();
    ContactLog& crateLog = crate.AddComponent<ContactLog>();
    // The stay of the step each fell asleep in, read from Bullet while it
    // was still awake, to compare the sleeping ones with.
    Collision restingBefore;
    Collision crateBefore;
    for (int i = 0; i < kSleepLimit && !(kicked.IsSleeping() && resting.IsSleeping() && crateBody.IsSleeping()); ++i) {
        const bool restingAwake = !resting.IsSleeping();
        const bool crateAwake = !crateBody.IsSleeping();
        Steps(1);
        if (restingAwake && resting.IsSleeping()) restingBefore = restingLog.collisions.back();
        if (crateAwake && crateBody.IsSleeping()) crateBefore = crateLog.collisions.back();
    }
    ASSERT_TRUE(kicked.IsSleeping() && resting.IsSleeping() && crateBody.IsSleeping());
    ASSERT_EQ(restingBefore.contacts.size(), 1u);
    ASSERT_EQ(crateBefore.contacts.size(), 4u) << "a box rests on four corners";

    const long long asleepFrom = Step() + 1;
    Steps(20);
    for (ContactLog* log : {&kickedLog, &restingLog, &crateLog}) {
        EXPECT_EQ(CountSince(*log, "collision-stay", asleepFrom), 20) << "a stay in every step of the sleep";
    }
    EXPECT_EQ(CountSince(groundLog, "collision-stay", asleepFrom), 60) << "one for each of the three pairs";
    ExpectSameContacts(restingLog.collisions.back(), restingBefore);
    ExpectSameContacts(crateLog.collisions.back(), crateBefore);
    EXPECT_EQ(crateLog.collisions.back().relativeVelocity, Vector3::Zero()) << "nothing moves in a sleeping pair";

    kicked.AddForce({0, 6, 0}, ForceMode::VelocityChange);
    const long long kickedAt = Step() + 1;
    Steps(10);
    EXPECT_FALSE(kicked.IsSleeping());
    EXPECT_TRUE(resting.IsSleeping()) << "a body apart from the kicked one sleeps on";
    EXPECT_EQ(CountSince(kickedLog, "collision-exit", kickedAt), 1);
    EXPECT_EQ(CountSince(restingLog, "collision-stay", kickedAt), 10);
    EXPECT_EQ(CountSince(crateLog, "collision-stay", kickedAt), 10);
    EXPECT_EQ(CountSince(restingLog, "collision-exit", kickedAt) + CountSince(crateLog, "collision-exit", kickedAt), 0);
    ASSERT_EQ(CountSince(groundLog, "collision-exit", kickedAt), 1);
    EXPECT_EQ(groundLog.entries.back().step, Step()) << "the ground still hears the sleeping pairs";
    EXPECT_EQ(CountSince(groundLog, "collision-exit", kickedAt, "Kicked"), 1);
    ExpectSameContacts(restingLog.collisions.back(), restingBefore);
    for (const ContactLog* log : {&kickedLog, &restingLog, &crateLog}) ExpectOneEventPerStepInOrder(*log, "collision");
}

TEST_F(SleepingContactTest, AWallMovedAwayFromASleepingBodyEndsThatPairAlone) {
    // Gravity leans towards -X: a ball rests in the corner of the ground and
    // a static wall's right face, and a crate rests on the wall's top. The
    // wall then moves left, away from the ball but still under the crate.
    // Every object keeps another sleeping pair, so only Bullet dropping the
    // ball's pair with the wall tells the step that it ended.
    Physics::SetGravity({-3, -9.81f, 0});
    Ground();
    GameObject& wall = Box("Wall", {0, 0.5f, 0});
    Rigidbody& ball = Ball("Ball", {1, 0.5f, 0});
    GameObject& crate = Box("Crate", {0, 1.5f, 0});
    Rigidbody& crateBody = crate.AddComponent<Rigidbody>();
    ContactLog& ballLog = ball.GetGameObject().AddComponent<ContactLog>();
    ContactLog& crateLog = crate.AddComponent<ContactLog>();
    ASSERT_TRUE(StepUntilAsleep({&ball, &crateBody}));
    const long long asleepAt = Step();
    ASSERT_EQ(CountSince(ballLog, "collision-stay", asleepAt, "Wall"), 1) << "the ball rests against the wall";
    ASSERT_EQ(CountSince(crateLog, "collision-stay", asleepAt, "Wall"), 1) << "the crate rests on it";

    wall.GetTransform().SetPosition({-0.5f, 0.5f, 0});
    const long long movedAt = Step() + 1;
    Steps(30);
    EXPECT_TRUE(ball.IsSleeping() && crateBody.IsSleeping()) << "moving a static object wakes nobody";
    ASSERT_EQ(CountSince(ballLog, "collision-exit", movedAt, "Wall"), 1);
    long long endedAt = 0;
    for (const ContactLog::Entry& e : ballLog.entries) {
        if (e.kind == "collision-exit" && e.step >= movedAt) endedAt = e.step;
    }
    EXPECT_EQ(CountSince(ballLog, "collision-stay", endedAt, "Wall"), 0) << "no stay after the exit";
    EXPECT_EQ(CountSince(ballLog, "collision-stay", movedAt, "Ground"), 30);
    EXPECT_EQ(CountSince(crateLog, "collision-stay", movedAt, "Wall"), 30);
    EXPECT_EQ(CountSince(crateLog, "collision-exit", movedAt), 0);
    ExpectOneEventPerStepInOrder(crateLog, "collision");
}

TEST_F(SleepingContactTest, TakingTheBodyOffAColliderAtRestEndsItsPairOnce) {
    GameObject& ground = Ground();
    ContactLog& groundLog = ground.AddComponent<ContactLog>();
    Rigidbody& ball = Ball("Ball", {0, 0.5f, 0});
    Rigidbody& other = Ball("Other", {3, 0.5f, 0});
    ASSERT_TRUE(StepUntilAsleep({&ball, &other}));

    // The sphere stays, as a static collider, which never pairs with the
    // static ground; the body's own record goes at the frame's end.
    Destroy(ball);
    const long long removedAt = Step() + 1;
    Steps(5);
    EXPECT_EQ(World().ColliderCount(), 3);
    EXPECT_EQ(World().BodyCount(), 1);
    EXPECT_EQ(CountSince(groundLog, "collision-exit", removedAt), 1);
    EXPECT_EQ(CountSince(groundLog, "collision-exit", removedAt, "Ball"), 1);
    EXPECT_EQ(CountSince(groundLog, "collision-stay", removedAt, "Other"), 5) << "the other ball's pair goes on";
    EXPECT_EQ(groundLog.entries.back().other, "Other");
}

struct ListenerRow {
    const char* why;
    bool trigger;       // the ball rests inside a static trigger zone, which listens
    bool onGround;      // the listener goes on the ground's object instead of the ball's
    bool enabledLater;  // the listener was there from the start, disabled
};

class SleepingListenerTest : public SleepingContactTest, public ::testing::WithParamInterface<ListenerRow> {};

TEST_P(SleepingListenerTest, AListenerThatArrivesWhileThePairSleepsHearsItsStays) {
    const ListenerRow& row = GetParam();
    GameObject& ground = Ground();
    Rigidbody& ball = Ball("Ball", {0, 0.5f, 0});
    GameObject* zone = nullptr;
    if (row.trigger) {
        zone = &Box("Zone", {0, 0.5f, 0}, {3, 3, 3});
        zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    }
    GameObject& listenerObject = row.trigger ? *zone : row.onGround ? ground : ball.GetGameObject();
    ContactLog* log = nullptr;
    if (row.enabledLater) {
        log = &listenerObject.AddComponent<ContactLog>();
        log->SetEnabled(false);
    }
    ASSERT_TRUE(StepUntilAsleep({&ball}));
    Steps(3);  // the stays nobody heard, in the sleep

    if (row.enabledLater) {
        EXPECT_TRUE(log->entries.empty()) << "nothing while disabled";
        log->SetEnabled(true);
    } else {
        log = &listenerObject.AddComponent<ContactLog>();
    }
    Steps(3);
    const std::string kind = row.trigger ? "trigger-stay" : "collision-stay";
    EXPECT_EQ(log->Count(kind), 3);
    ASSERT_FALSE(log->entries.empty());
    EXPECT_EQ(log->entries.back().other, row.onGround || row.trigger ? "Ball" : "Ground");
    EXPECT_TRUE(ball.IsSleeping());
}

INSTANTIATE_TEST_SUITE_P(Rows, SleepingListenerTest,
                         ::testing::Values(ListenerRow{"added to the body's own object", false, false, false},
                                           ListenerRow{"added to the static side of the pair", false, true, false},
                                           ListenerRow{"enabled after the sleep began", false, false, true},
                                           ListenerRow{"a trigger zone's, for the body resting inside it", true, false,
                                                       false}),
                         [](const ::testing::TestParamInfo<ListenerRow>& info) {
                             const ListenerRow& row = info.param;
                             return std::string(row.trigger    ? "Trigger"
                                                : row.onGround ? "StaticSide"
                                                               : "BodySide") +
                                    (row.enabledLater ? "Enabled" : "Added");
                         });

enum class Change { MoveTransform, MoveParent, IgnoreGroundLayer };

struct ChangeRow {
    const char* why;
    Change change;
};

class SleepingChangeTest : public SleepingContactTest, public ::testing::WithParamInterface<ChangeRow> {};

TEST_P(SleepingChangeTest, ReachesTheSimulationAndWakesTheBody) {
    const ChangeRow& row = GetParam();
    GameObject& ground = Ground();
    ground.SetLayer(10);
    GameObject& holder = GameObject::Create("Holder");
    Rigidbody& ball = Ball("Ball", {0, 0.5f, 0});
    ball.GetTransform().SetParent(&holder.GetTransform());
    // Set before the sleep: changing the matrix itself wakes every body.
    Physics::IgnoreLayerCollision(9, 10);
    ASSERT_TRUE(StepUntilAsleep({&ball}));

    switch (row.change) {
        case Change::MoveTransform: ball.GetTransform().SetPosition({0, 3.5f, 0}); break;
        case Change::MoveParent: holder.GetTransform().SetPosition({0, 3, 0}); break;
        case Change::IgnoreGroundLayer: ball.GetGameObject().SetLayer(9); break;
    }
    Steps(1);
    EXPECT_FALSE(ball.IsSleeping());
    if (row.change == Change::IgnoreGroundLayer) {
        Steps(30);
        EXPECT_LT(ball.Position().y, 0.0f) << "it fell through the ground";
    } else {
        EXPECT_LT(ball.Position().y, 3.5f);
        EXPECT_GT(ball.Position().y, 3.4f) << "it was placed up there and began to fall";
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, SleepingChangeTest,
                         ::testing::Values(ChangeRow{"its own Transform moved", Change::MoveTransform},
                                           ChangeRow{"its parent moved, taking it along", Change::MoveParent},
                                           ChangeRow{"a layer the ground ignores", Change::IgnoreGroundLayer}),
                         [](const ::testing::TestParamInfo<ChangeRow>& info) {
                             switch (info.param.change) {
                                 case Change::MoveTransform: return std::string("MoveTransform");
                                 case Change::MoveParent: return std::string("MoveParent");
                                 case Change::IgnoreGroundLayer: return std::string("IgnoreGroundLayer");
                             }
                             return std::string("Unknown");
                         });

}  // namespace
}  // namespace engine::testing
