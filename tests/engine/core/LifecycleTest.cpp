/*
 * Runs small object trees through a Runtime by hand and checks which lifecycle callbacks arrive,
 * how often and in what order, from construction to shutdown. Recorder behaviours append to a
 * journal owned by the test, Count then answers how often and IndexOf in which order. Several
 * tests clear the journal midway, so that later positions describe only the phase under test.
 * Others use handles to see when an object is really gone, or a LogCapture for what the runtime
 * reports instead of throwing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/scene/Template.h"

namespace {

using engine::Behaviour;
using engine::GameObject;
using engine::Runtime;

// Records every callback it receives into a shared journal as "name:Phase".
class Recorder : public Behaviour {
public:
    // Construction gets its own entry, which lets a test tell the building of a tree from the
    // Awake calls that follow it.
    Recorder(std::vector<std::string>& journal, std::string tag) : m_Journal(journal), m_Tag(std::move(tag)) {
        m_Journal.push_back(m_Tag + ":Construct");
    }
    // Optional hooks that let a test act from inside a callback, for example create objects or
    // throw. An empty std::function tests as false and is skipped.
    std::function<void()> onAwake;
    std::function<void()> onUpdate;

protected:
    void Awake() override {
        // The entry is written before the hook runs, so it is there even if the hook throws, and
        // it precedes entries the hook itself causes.
        m_Journal.push_back(m_Tag + ":Awake");
        if (onAwake) onAwake();
    }
    void OnEnable() override { m_Journal.push_back(m_Tag + ":OnEnable"); }
    void Start() override { m_Journal.push_back(m_Tag + ":Start"); }
    void Update() override {
        m_Journal.push_back(m_Tag + ":Update");
        if (onUpdate) onUpdate();
    }
    void FixedUpdate() override { m_Journal.push_back(m_Tag + ":FixedUpdate"); }
    void LateUpdate() override { m_Journal.push_back(m_Tag + ":LateUpdate"); }
    void OnDisable() override { m_Journal.push_back(m_Tag + ":OnDisable"); }
    void OnDestroy() override { m_Journal.push_back(m_Tag + ":OnDestroy"); }

private:
    // A reference, so several recorders write into one list and their relative order can be read
    // from it.
    std::vector<std::string>& m_Journal;
    std::string m_Tag;
};

// Matches whole entries, so "a:Start" does not count "aa:Start" or another phase of the same tag.
int Count(const std::vector<std::string>& journal, const std::string& entry) {
    return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
}

// Gives the first occurrence only, or -1 when there is none. Since -1 is below every real index,
// an order check with EXPECT_LT needs its right-hand entry to be present in order to pass.
int IndexOf(const std::vector<std::string>& journal, const std::string& entry) {
    auto it = std::find(journal.begin(), journal.end(), entry);
    return it == journal.end() ? -1 : static_cast<int>(it - journal.begin());
}

TEST(Lifecycle, ATemplateTreeIsConstructedWholeBeforeAnyAwakeThenEnabledThenStarted) {
    std::vector<std::string> journal;  // outlives the runtime, which tears objects down
    Runtime runtime;
    // The function builds the tree under the root it is given. It captures the journal by
    // reference, so it may only run while the journal exists.
    engine::Template tree("Tree", [&](GameObject& root) {
        root.AddComponent<Recorder>(journal, "a");
        GameObject& child = GameObject::Create("Child", &root.GetTransform());
        child.AddComponent<Recorder>(journal, "b");
    });
    engine::Instantiate(tree);
    // The full list is compared, so an interleaving such as a:Construct, a:Awake, b:Construct
    // fails, and so does an early Start.
    const std::vector<std::string> expected = {"a:Construct", "b:Construct", "a:Awake", "b:Awake", "a:OnEnable",
                                               "b:OnEnable"};
    EXPECT_EQ(journal, expected);

    journal.clear();
    // A frame of 0.02 s is long enough for one fixed step, which the checks on FixedUpdate below
    // depend on.
    runtime.Frame(0.02f);
    // Start of both before either's first step, in creation order.
    ASSERT_GE(IndexOf(journal, "b:Start"), 0);
    EXPECT_LT(IndexOf(journal, "a:Start"), IndexOf(journal, "b:Start"));
    // With b:Start known to be present, each check from here on also proves that its right-hand
    // entry exists: a missing one would read -1 and fail.
    EXPECT_LT(IndexOf(journal, "b:Start"), IndexOf(journal, "a:FixedUpdate"));
    EXPECT_LT(IndexOf(journal, "a:FixedUpdate"), IndexOf(journal, "a:Update"));
    EXPECT_LT(IndexOf(journal, "a:Update"), IndexOf(journal, "a:LateUpdate"));
}

TEST(Lifecycle, InactiveObjectsAndDisabledBehavioursGetNoSteps) {
    std::vector<std::string> journal;  // outlives the runtime, which tears objects down
    Runtime runtime;
    GameObject& hidden = GameObject::Create("Hidden");
    // Deactivated before the component is added, so the recorder has never seen an active object
    // when the frames run.
    hidden.SetActive(false);
    hidden.AddComponent<Recorder>(journal, "hidden");
    GameObject& shown = GameObject::Create("Shown");
    auto& off = shown.AddComponent<Recorder>(journal, "off");
    // Only the behaviour is switched off; its object stays active, which is the case that still
    // gets Awake.
    off.SetEnabled(false);
    // Several frames, so a callback that is merely late would show up as well.
    runtime.Advance(3);
    EXPECT_EQ(Count(journal, "hidden:Awake"), 0) << "Awake waits for the object to become active";
    EXPECT_EQ(Count(journal, "hidden:Update"), 0);
    EXPECT_EQ(Count(journal, "off:Awake"), 1) << "a disabled behaviour is still awoken";
    EXPECT_EQ(Count(journal, "off:Start"), 0);
    EXPECT_EQ(Count(journal, "off:Update"), 0);

    hidden.SetActive(true);
    off.SetEnabled(true);
    // One frame must be enough to catch up: a Start that was held back comes in the same frame as
    // the first Update.
    runtime.Frame(1.0f / 60.0f);
    EXPECT_EQ(Count(journal, "hidden:Awake"), 1);
    EXPECT_EQ(Count(journal, "hidden:Start"), 1);
    EXPECT_EQ(Count(journal, "off:Start"), 1);
    EXPECT_EQ(Count(journal, "off:Update"), 1);
}

TEST(Lifecycle, AnObjectMadeDuringUpdateStartsBeforeItsFirstStepNextFrame) {
    std::vector<std::string> journal;  // outlives the runtime, which tears objects down
    Runtime runtime;
    auto& spawner = GameObject::Create("Spawner").AddComponent<Recorder>(journal, "spawner");
    bool spawned = false;
    spawner.onUpdate = [&] {
        // Spawns once only. Without the guard the second frame would make another object with the
        // same tag, and the entries of the two would mix.
        if (spawned) return;
        spawned = true;
        GameObject::Create("Late").AddComponent<Recorder>(journal, "late");
    };
    // Late appears while the Update pass is under way, so this frame shows whether the pass picks
    // up behaviours added during it.
    runtime.Frame(0.01f);
    EXPECT_EQ(Count(journal, "late:Awake"), 1);
    EXPECT_EQ(Count(journal, "late:Update"), 0) << "not stepped in the pass that made it";
    EXPECT_EQ(Count(journal, "late:LateUpdate"), 0) << "no LateUpdate before Start";
    runtime.Frame(0.01f);
    EXPECT_LT(IndexOf(journal, "late:Start"), IndexOf(journal, "late:Update"));
}

TEST(Lifecycle, DeactivationDisablesTheSubtreeAndReactivationEnablesItAgain) {
    std::vector<std::string> journal;  // outlives the runtime, which tears objects down
    Runtime runtime;
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = GameObject::Create("Child", &parent.GetTransform());
    child.AddComponent<Recorder>(journal, "child");
    runtime.Frame(0.01f);
    // Only the parent is switched off. The child keeps its own flag, which is why reactivating the
    // parent is enough to bring it back.
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_EQ(Count(journal, "child:OnDisable"), 1);
    parent.SetActive(true);
    // One from its creation and one from the reactivation; Awake below stays at one.
    EXPECT_EQ(Count(journal, "child:OnEnable"), 2);
    EXPECT_EQ(Count(journal, "child:Awake"), 1);
    runtime.Frame(0.01f);
    EXPECT_EQ(Count(journal, "child:Start"), 1) << "Start runs once in a component's life";
}

TEST(Lifecycle, DestructionWaitsForTheEndOfTheFrameAndHandlesThenReadNone) {
    std::vector<std::string> journal;  // outlives the runtime, which tears objects down
    Runtime runtime;
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = GameObject::Create("Child", &parent.GetTransform());
    auto& recorder = child.AddComponent<Recorder>(journal, "child");
    // Handles are taken on the child's component and on the parent, so the test sees both ends of
    // the subtree go.
    engine::Handle<Recorder> handle(&recorder);
    engine::Handle<GameObject> parentHandle(&parent);
    runtime.Frame(0.01f);

    // Only the parent is named; the child and its recorder must go with it.
    engine::Destroy(parent);
    EXPECT_TRUE(handle) << "the object lives until the frame ends";
    EXPECT_EQ(Count(journal, "child:OnDestroy"), 0);
    // Drops the entries of the first frame, so an Update counted below can only come from the
    // frame after the request.
    journal.clear();
    // This frame both withholds the steps and, at its end, carries out the destruction.
    runtime.Frame(0.01f);
    EXPECT_EQ(Count(journal, "child:Update"), 0) << "a destroy-pending object gets no more steps";
    EXPECT_LT(IndexOf(journal, "child:OnDisable"), IndexOf(journal, "child:OnDestroy"));
    EXPECT_FALSE(handle);
    EXPECT_FALSE(parentHandle);
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_TRUE(runtime.Objects().empty());
}

TEST(Lifecycle, DestroyWithADelayWaitsOnTheGameClock) {
    Runtime runtime;
    GameObject& object = GameObject::Create("Temporary");
    engine::Handle<GameObject> handle(&object);
    engine::Destroy(object, 0.5f);
    // 0.4 s of the 0.5 s delay have passed, so the object must still be there.
    runtime.AdvanceSeconds(0.4f);
    EXPECT_TRUE(handle);
    engine::Time::SetTimeScale(0.0f);
    // Sixty frames at time scale 0 add nothing to the game clock, which stays at 0.4 s.
    runtime.Advance(60);
    EXPECT_TRUE(handle) << "a stopped clock holds the delay";
    engine::Time::SetTimeScale(1.0f);
    // 0.4 + 0.15 = 0.55 s on the game clock, past the delay.
    runtime.AdvanceSeconds(0.15f);
    EXPECT_FALSE(handle);
}

TEST(Lifecycle, DestroyingAComponentLeavesItsObject) {
    std::vector<std::string> journal;  // outlives the runtime, which tears objects down
    Runtime runtime;
    GameObject& object = GameObject::Create("Holder");
    auto& recorder = object.AddComponent<Recorder>(journal, "r");
    // The component is only marked here. It is hidden from lookups at once, but OnDestroy waits
    // for the frame below.
    engine::Destroy(recorder);
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr) << "lookups skip a component being destroyed";
    runtime.Frame(0.01f);
    EXPECT_EQ(Count(journal, "r:OnDestroy"), 1);
    EXPECT_EQ(object.Components().size(), 1u) << "only the transform is left";
}

TEST(Lifecycle, ShuttingDownTearsDownObjectsMadeByOnDestroyToo) {
    // Declared outside the inner block, because the entries of interest are written while the
    // runtime is being destroyed at the end of that block.
    std::vector<std::string> journal;
    {
        Runtime runtime;
        struct Mourner : Behaviour {
            // A local class cannot use the variables of the function around it, so the journal is
            // handed over through a pointer set after creation.
            std::vector<std::string>* journal = nullptr;
            void OnDestroy() override { GameObject::Create("Echo").AddComponent<Recorder>(*journal, "echo"); }
        };
        GameObject::Create("Mourner").AddComponent<Mourner>().journal = &journal;
    }
    EXPECT_EQ(Count(journal, "echo:OnDestroy"), 1) << "the object made during teardown is torn down as well";
}

TEST(Lifecycle, AShutdownThatNeverRunsOutOfObjectsGivesUpAndSaysSo) {
    // Every teardown of a Phoenix makes another one.
    struct Phoenix : Behaviour {
        // Each pass of the shutdown thus leaves a new object behind, so teardown could never
        // finish without a limit on the passes.
        void OnDestroy() override { GameObject::Create("Phoenix").AddComponent<Phoenix>(); }
    };
    // Set up before the runtime, so it is still capturing when the runtime's destructor writes its
    // message.
    engine::LogCapture logs;
    {
        Runtime runtime;
        GameObject::Create("Phoenix").AddComponent<Phoenix>();
    }
    EXPECT_EQ(logs.Count(engine::LogLevel::Error, "Shutdown gave up after 8 passes"), 1);
    // The message names what was left over, so the culprit can be found from the log.
    EXPECT_TRUE(logs.Contains("'Phoenix'"));
}

TEST(Lifecycle, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    std::vector<std::string> journal;  // outlives the runtime, which tears objects down
    Runtime runtime;
    auto& bad = GameObject::Create("Bad").AddComponent<Recorder>(journal, "bad");
    bad.onUpdate = [] { throw std::runtime_error("boom"); };
    // Made after Bad, so its Update shows that the exception did not cut the pass short.
    GameObject::Create("Good").AddComponent<Recorder>(journal, "good");
    engine::LogCapture logs;
    runtime.Frame(0.01f);
    EXPECT_EQ(Count(journal, "good:Update"), 1);
    EXPECT_EQ(logs.Count(engine::LogLevel::Exception, "boom"), 1);
}

TEST(Lifecycle, AwakeOfATreeMayBuildAnotherTree) {
    std::vector<std::string> journal;  // outlives the runtime, which tears objects down
    Runtime runtime;
    // Declared before the outer template, whose Awake hook refers to it and runs while the outer
    // tree is being instantiated.
    engine::Template inner("Inner", [&](GameObject& root) { root.AddComponent<Recorder>(journal, "inner"); });
    engine::Template outer("Outer", [&](GameObject& root) {
        auto& r = root.AddComponent<Recorder>(journal, "outer");
        // Setting the hook in the build function is early enough, because no Awake runs until the
        // whole tree is constructed.
        r.onAwake = [&] { engine::Instantiate(inner); };
    });
    engine::Instantiate(outer);
    // Each callback must come exactly once: the nested tree may neither drop the outer tree's
    // pending OnEnable nor repeat its own callbacks.
    EXPECT_EQ(Count(journal, "inner:Awake"), 1);
    EXPECT_EQ(Count(journal, "inner:OnEnable"), 1);
    EXPECT_EQ(Count(journal, "outer:OnEnable"), 1);
}

}  // namespace
