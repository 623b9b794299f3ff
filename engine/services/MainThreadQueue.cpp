/*
 * Gathers tasks from a mutex-guarded mailbox and from a delayed list that has no lock and belongs
 * to the main thread, then runs what is due at frame start. Both lists are settled before the
 * first task runs, so tasks can post freely. Shutdown closes the mailbox and drops what is left.
 */
#include "engine/services/MainThreadQueue.h"

#include <exception>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// A service's answer that throws must not take the frame with it.
void RunGuarded(const std::function<void()>& task) {
    try {
        if (task) task();
    } catch (const std::exception& error) {
        Log::Error("A device service's answer failed: {}", error.what());
    } catch (...) {
        Log::Error("A device service's answer failed");
    }
}

}  // namespace

void MainThreadQueue::Mailbox::Post(std::function<void()> task) {
    std::lock_guard lock(m_Mutex);
    if (m_Open) m_Tasks.push_back(std::move(task));
}

MainThreadQueue::MainThreadQueue(Runtime& runtime) : m_Runtime(runtime), m_Mailbox(std::make_shared<Mailbox>()) {}

MainThreadQueue::~MainThreadQueue() { OnShutdown(); }

void MainThreadQueue::PostAfter(float seconds, std::function<void()> task) {
    // A negative or NaN delay counts as 0. At time 10.0 a delay of 0.5 is due at 10.5, so a frame
    // at 10.4 leaves it waiting.
    const double now = m_Runtime.GetClock().unscaledTime;
    m_Delayed.push_back({now + (seconds > 0.0f ? seconds : 0.0f), std::move(task)});
}

std::size_t MainThreadQueue::PendingCount() const {
    std::lock_guard lock(m_Mailbox->m_Mutex);
    return m_Mailbox->m_Tasks.size() + m_Delayed.size();
}

void MainThreadQueue::RunDue() {
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard lock(m_Mailbox->m_Mutex);
        // Swapped out under the lock and run after it is released; a task that posts would
        // otherwise lock the same mutex twice.
        ready.swap(m_Mailbox->m_Tasks);
    }
    // Due delayed tasks run in the order they were posted; a task may post more,
    // which wait for a later frame.
    const double now = m_Runtime.GetClock().unscaledTime;
    std::vector<Delayed> waiting;
    for (Delayed& delayed : m_Delayed) {
        if (delayed.due <= now) {
            ready.push_back(std::move(delayed.task));
        } else {
            waiting.push_back(std::move(delayed));
        }
    }
    m_Delayed = std::move(waiting);
    for (const auto& task : ready) RunGuarded(task);
}

void MainThreadQueue::OnShutdown() {
    {
        std::lock_guard lock(m_Mailbox->m_Mutex);
        // Closed under the same lock that Post takes, so no task can slip in after the clear.
        m_Mailbox->m_Open = false;
        m_Mailbox->m_Tasks.clear();
    }
    m_Delayed.clear();
}

}  // namespace engine
