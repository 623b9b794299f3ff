// Work handed to the main thread: device services answer from their own
// threads (a download) or after a delay (an advert that takes a moment to
// load), and game code must only ever see those answers on the main thread,
// at the start of a frame.
//
// Post may be called from any thread, also through a Mailbox that outlives
// the queue (a worker still running when the runtime ends posts into
// nothing). PostAfter counts unscaled time, since a device service keeps
// working while the game is paused.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/RuntimeModule.h"

namespace engine {

class Runtime;

class MainThreadQueue final : public RuntimeModule {
public:
    // Thread-safe; posts after the queue is gone are dropped.
    class Mailbox {
    public:
        void Post(std::function<void()> task);

    private:
        friend class MainThreadQueue;
        std::mutex m_Mutex;
        bool m_Open = true;
        std::vector<std::function<void()>> m_Tasks;
    };

    explicit MainThreadQueue(Runtime& runtime);
    ~MainThreadQueue() override;
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    // Any thread: the task runs at the start of the next frame.
    void Post(std::function<void()> task) { m_Mailbox->Post(std::move(task)); }
    // Main thread: the task runs at the start of the first frame once
    // `seconds` of unscaled time have passed (0: the next frame).
    void PostAfter(float seconds, std::function<void()> task);
    std::shared_ptr<Mailbox> GetMailbox() const { return m_Mailbox; }

    // Tasks not yet run (both kinds).
    std::size_t PendingCount() const;
    // Runs what is due now; the frame does this itself, tests may call it.
    void RunDue();

    void OnFrameStart() override { RunDue(); }
    void OnShutdown() override;

private:
    struct Delayed {
        double due = 0.0;
        std::function<void()> task;
    };

    Runtime& m_Runtime;
    std::shared_ptr<Mailbox> m_Mailbox;
    std::vector<Delayed> m_Delayed;
};

}  // namespace engine
