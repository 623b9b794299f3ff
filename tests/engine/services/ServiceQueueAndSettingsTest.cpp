/*
 * Drives the main-thread queue and the advert settings parser through their public calls. The
 * queue tests step a Runtime by hand, so each can look at the state before and after posted work
 * falls due. The settings test feeds texts to Apply and compares the returned verdict and the
 * resulting fields.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "engine/core/Runtime.h"
#include "engine/services/LocalAdvertSettings.h"
#include "engine/services/MainThreadQueue.h"

namespace engine {
namespace {

TEST(MainThreadQueueTest, WorkPostedFromAnotherThreadRunsOnTheMainThreadAtTheNextFrame) {
    Runtime runtime;
    MainThreadQueue& queue = runtime.Module<MainThreadQueue>();
    const std::thread::id main = std::this_thread::get_id();
    std::thread::id ranOn;
    std::thread worker([&queue, &ranOn] { queue.Post([&ranOn] { ranOn = std::this_thread::get_id(); }); });
    // Joining first makes sure the post has happened and that the reads of ranOn below do not race
    // with the worker.
    worker.join();
    // A default id belongs to no thread, so this shows the work has not run yet.
    EXPECT_EQ(ranOn, std::thread::id());
    runtime.Frame(1.0f / 60.0f);
    EXPECT_EQ(ranOn, main);
}

TEST(MainThreadQueueTest, DelayedWorkWaitsForUnscaledTimeAndIgnoresThePause) {
    Runtime runtime;
    MainThreadQueue& queue = runtime.Module<MainThreadQueue>();
    int runs = 0;
    queue.PostAfter(0.5f, [&runs] { ++runs; });
    // With the scaled clock stopped, only unscaled time can bring the delayed work due.
    runtime.GetClock().timeScale = 0.0f;
    runtime.Advance(20);
    EXPECT_EQ(runs, 0);
    runtime.Advance(20);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(queue.PendingCount(), 0u);
}

TEST(MainThreadQueueTest, PostsThroughAMailboxThatOutlivesTheQueueAreDropped) {
    std::shared_ptr<MainThreadQueue::Mailbox> mailbox;
    int runs = 0;
    {
        // The inner scope ends the runtime while the shared pointer keeps the mailbox alive. One
        // post is still waiting at that moment and one comes later; neither may run.
        Runtime runtime;
        mailbox = runtime.Module<MainThreadQueue>().GetMailbox();
        mailbox->Post([&runs] { ++runs; });
    }
    mailbox->Post([&runs] { ++runs; });
    EXPECT_EQ(runs, 0);
}

TEST(LocalAdvertSettingsTest, ReadsTheEnvironmentTextForEitherNetwork) {
    struct Case {
        const char* text;
        // Decides whether "fallback." entries count: the same text gives fill 0 without it and 1
        // with it.
        bool fallback;
        // False when an entry is bad, although the good entries still apply; a clamped value is
        // not bad.
        bool ok;
        float fill, failure, delay;
    };
    // Defaults are fill 1, failure 0, delay 1.
    const Case cases[] = {
        {"", false, true, 1.0f, 0.0f, 1.0f},
        {"fill=0.25,failure=0.5,delay=2", false, true, 0.25f, 0.5f, 2.0f},
        {" fill = 0 , delay=0 ", false, true, 0.0f, 0.0f, 0.0f},
        {"fill=0,fallback.fill=1", false, true, 0.0f, 0.0f, 1.0f},
        {"fill=0,fallback.fill=1", true, true, 1.0f, 0.0f, 1.0f},
        {"fill=7,failure=-1", false, true, 1.0f, 0.0f, 1.0f},  // clamped into 0..1
        {"fill=lots,failure=0.5", false, false, 1.0f, 0.5f, 1.0f},  // the bad entry alone is ignored
        {"colour=red", false, false, 1.0f, 0.0f, 1.0f},
        {"delay=nan", false, false, 1.0f, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LocalAdvertSettings settings;
        std::string error;
        EXPECT_EQ(settings.Apply(c.text, c.fallback, error), c.ok);
        EXPECT_FLOAT_EQ(settings.fill, c.fill);
        EXPECT_FLOAT_EQ(settings.failure, c.failure);
        EXPECT_FLOAT_EQ(settings.loadDelay, c.delay);
    }
    LocalAdvertSettings settings;
    std::string error;
    EXPECT_TRUE(settings.Apply("init=fail,countdown=3,showfailure=1,seed=9", false, error));
    EXPECT_TRUE(settings.initFails);
    EXPECT_FLOAT_EQ(settings.countdown, 3.0f);
    EXPECT_FLOAT_EQ(settings.showFailure, 1.0f);
    EXPECT_EQ(settings.seed, 9u);
}

}  // namespace
}  // namespace engine
