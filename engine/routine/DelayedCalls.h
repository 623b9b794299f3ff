// Calls by name on a behaviour after a delay, once or repeating at a rate
// (Behaviour::Invoke and InvokeRepeating). The runtime owns one and runs the
// due calls once a frame, after Update; a call whose behaviour is gone is
// dropped, and a cancelled one never runs again.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Clock;
class Behaviour;

class DelayedCalls {
public:
    explicit DelayedCalls(const Clock& clock);
    ~DelayedCalls();
    DelayedCalls(const DelayedCalls&) = delete;
    DelayedCalls& operator=(const DelayedCalls&) = delete;

    // A rate below 0 calls once.
    void Invoke(Behaviour& owner, const std::string& name, std::function<void()> call, float delay, float rate);
    // Every call of the owner when `name` is null.
    void Cancel(const Behaviour& owner, const std::string* name);
    bool IsInvoking(const Behaviour& owner, const std::string* name) const;
    void RunDue();
    void Clear();

private:
    struct Entry;

    const Clock& m_Clock;
    std::vector<std::unique_ptr<Entry>> m_Calls;
};

}  // namespace engine
