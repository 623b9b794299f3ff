#include "level/LevelAnalytics.h"

#include "engine/log/Log.h"

namespace Kestrel::LevelAnalytics {

// No analytics reporter exists in this build yet: the calls are the skip made without its instance.
void LogProgress(const char* kind, const std::string& value) { engine::Log::Info("Progress: {} {}", kind, value); }
void LogFirstGameStartOnce() {}

}  // namespace Kestrel::LevelAnalytics
