/*
 * Checks event delivery from the bottom up: when two delegates are equal, how ListenerList adds,
 * removes and runs them, and what Message does when a listener or the message itself is destroyed.
 * Removal finds its target by delegate equality, so the removal tests rest on the cases in the
 * first DelegateTest. Where order matters, the callbacks append to a local log that is compared as
 * a whole.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/Delegate.h"
#include "core/events/ListenerList.h"
#include "core/events/Message.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Kestrel {
namespace {

// Appends a label to a shared log, so tests can see which listeners ran and in what order.
struct Labeller {
    std::vector<std::string>* log;
    std::string label;
    void Note() { log->push_back(label); }
    void NoteAgain() { log->push_back(label + "!"); }
};

// Global because a plain function pointer carries no state of its own. It outlives a test, so a
// test that counts with it must set it to 0 first.
int g_FreeCalls = 0;
void CountFreeCall() { ++g_FreeCalls; }
void OtherFreeCall() {}

TEST(DelegateTest, ComparesByFunctionAndBoundObject) {
    std::vector<std::string> log;
    Labeller a{&log, "a"};
    Labeller b{&log, "b"};
    // Both keys hold 0 and still count as different, because Keyed is given their addresses and
    // not their values.
    const int keyA = 0;
    const int keyB = 0;
    auto keyed = [](const void* key) { return Callback<>::Keyed(key, [] {}); };

    struct Case {
        const char* why;
        Callback<> left;
        Callback<> right;
        bool equal;
    };
    const Case cases[] = {
        {"the same method on the same object", Callback<>::Bind(&a, &Labeller::Note),
         Callback<>::Bind(&a, &Labeller::Note), true},
        {"the same method on another object", Callback<>::Bind(&a, &Labeller::Note),
         Callback<>::Bind(&b, &Labeller::Note), false},
        {"another method of the same class on the same object", Callback<>::Bind(&a, &Labeller::Note),
         Callback<>::Bind(&a, &Labeller::NoteAgain), false},
        {"the same free function", Callback<>(&CountFreeCall), Callback<>(&CountFreeCall), true},
        {"two free functions of one signature", Callback<>(&CountFreeCall), Callback<>(&OtherFreeCall), false},
        {"two lambdas under one key", keyed(&keyA), keyed(&keyA), true},
        {"two lambdas under different keys", keyed(&keyA), keyed(&keyB), false},
        {"a lambda keyed by an object and a method bound to it", keyed(&a), Callback<>::Bind(&a, &Labeller::Note),
         false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.left == c.right, c.equal) << c.why;
    }
}

TEST(DelegateTest, TryersBindConstMethodsAndAnEmptyOneRefuses) {
    struct Gate {
        bool open = true;
        bool IsOpen() const { return open; }
    };
    Gate gate;
    const TryerDelegate tryer = TryerDelegate::Bind(&gate, &Gate::IsOpen);
    EXPECT_TRUE(tryer());
    // The delegate is bound to gate itself, so the next call sees this change without a new Bind.
    gate.open = false;
    EXPECT_FALSE(tryer());

    // Binding to a null object gives an empty delegate: it converts to false, and calling it
    // answers false instead of reaching IsOpen.
    Gate* missing = nullptr;
    const TryerDelegate unbound = TryerDelegate::Bind(missing, &Gate::IsOpen);
    EXPECT_FALSE(static_cast<bool>(unbound));
    EXPECT_FALSE(unbound());
}

TEST(ListenerListTest, ListenerAddedTwiceRunsTwiceAndOneRemovalLeavesOne) {
    g_FreeCalls = 0;
    ListenerList<> list;
    list.Add(&CountFreeCall);
    list.Add(&CountFreeCall);
    list.Run();
    EXPECT_EQ(g_FreeCalls, 2);

    EXPECT_TRUE(list.Remove(&CountFreeCall));
    list.Run();
    // Two calls from the first run plus one from the second; had Remove taken both registrations,
    // the count would still be 2.
    EXPECT_EQ(g_FreeCalls, 3);
}

TEST(ListenerListTest, RemovalTakesTheLastEqualRegistration) {
    std::vector<std::string> log;
    Labeller a{&log, "a"};
    Labeller b{&log, "b"};
    ListenerList<> list;
    list.Add(Callback<>::Bind(&a, &Labeller::Note));
    list.Add(Callback<>::Bind(&b, &Labeller::Note));
    list.Add(Callback<>::Bind(&a, &Labeller::Note));

    ASSERT_TRUE(list.Remove(Callback<>::Bind(&a, &Labeller::Note)));
    list.Run();
    // Removing the first registration instead would have run b before a.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    // b is registered, but with Note. A matching object alone is not enough, so nothing is removed
    // and the count stays at 2.
    EXPECT_FALSE(list.Remove(Callback<>::Bind(&b, &Labeller::NoteAgain)));
    EXPECT_EQ(list.Count(), 2);
}

TEST(ListenerListTest, ChangesMadeDuringARunTakeEffectFromTheNextRun) {
    std::vector<std::string> log;
    Labeller b{&log, "b"};
    Labeller c{&log, "c"};
    ListenerList<> list;
    const int editorKey = 0;
    // Limits the edits to the first run, so the second run shows their result and makes no further
    // changes.
    bool edited = false;
    list.Add(Callback<>::Keyed(&editorKey, [&] {
        log.push_back("editor");
        if (edited) return;
        edited = true;
        list.Remove(Callback<>::Bind(&b, &Labeller::Note));
        list.Add(Callback<>::Bind(&c, &Labeller::Note));
    }));
    list.Add(Callback<>::Bind(&b, &Labeller::Note));

    list.Run();
    // By the time b is due it has already been removed and c added, yet the run keeps to the
    // listeners it began with.
    EXPECT_EQ(log, (std::vector<std::string>{"editor", "b"}));
    log.clear();
    list.Run();
    EXPECT_EQ(log, (std::vector<std::string>{"editor", "c"}));
}

TEST(ListenerListTest, RunStopsWhenAListenerDestroysTheListsOwner) {
    struct Owner {
        Message<int> Changed;
    };
    auto owner = std::make_unique<Owner>();
    std::vector<int> seen;
    const int destroyerKey = 0;
    const int laterKey = 0;
    owner->Changed.AddListener(Callback<int>::Keyed(&destroyerKey, [&](int value) {
        seen.push_back(value);
        // This frees the message in the middle of its own Send. It comes last in the lambda
        // because the stored callable, with its captures, may be gone afterwards.
        owner.reset();
    }));
    // The negated value marks this listener: had it run, seen would be {7, -7}.
    owner->Changed.AddListener(Callback<int>::Keyed(&laterKey, [&](int value) { seen.push_back(-value); }));

    // Under the address sanitizer any touch of the freed list would fail here.
    owner->Changed.Send(7);
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(seen, (std::vector<int>{7}));
}

// Counts through a pointer to the test's own variable, so the total can be read after the
// component is destroyed.
class Counter : public engine::Behaviour {
public:
    explicit Counter(int* calls) : m_Calls(calls) {}
    void Count() { ++*m_Calls; }

private:
    int* m_Calls;
};

TEST(ListenerListTest, ListenerOfADestroyedComponentIsSkipped) {
    engine::Runtime runtime;
    int calls = 0;
    Counter& counter = engine::GameObject::Create("Listener").AddComponent<Counter>(&calls);
    Message<> message;
    message.AddListener(Callback<>::Bind(&counter, &Counter::Count));
    message.Send();
    // Without this first delivery, the unchanged count at the end would prove nothing.
    ASSERT_EQ(calls, 1);

    engine::Destroy(counter.GetGameObject());
    runtime.Frame(0.02f);
    // The listener was never removed by hand, so Send itself has to leave out the one whose
    // component is gone.
    message.Send();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Kestrel
