/*
 * Writes one info line per trigger entry, built from the entering collider.
 */
#include "menu/TriggerLogger.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider.h"

namespace Kestrel {

void TriggerLogger::OnTriggerEnter(engine::Collider& other) {
    engine::Log::Info("{} {} (tag {})", LogPrefix, other.Name(), other.Tag());
}

}  // namespace Kestrel
