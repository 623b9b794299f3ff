#include "core/events/Attempt.h"

#include "engine/core/Runtime.h"
#include "engine/time/Time.h"

namespace Kestrel {

bool Attempt<>::Try() {
    if (m_Tryer && !m_Tryer()) return false;
    if (m_OnExecute.IsEmpty()) return true;
    // A listener may have destroyed the attempt's owner; then there is nothing left to stamp.
    if (!m_OnExecute.Run()) return true;
    // Outside a runtime (tools, benchmarks) there is no game clock to read.
    if (engine::Runtime::HasCurrent()) m_LastExecutionTime = engine::Time::Now();
    return true;
}

}  // namespace Kestrel
