// The level controllers' calls into the analytics reporter, skipped when its
// instance is absent.
#pragma once

#include <string>

namespace Kestrel::LevelAnalytics {

void LogProgress(const char* kind, const std::string& value);
void LogFirstGameStartOnce();

}  // namespace Kestrel::LevelAnalytics
