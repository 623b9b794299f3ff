/*
 * Keeps the channel in a function-local static, whose initialisation is thread-safe.
 */
#include "core/camera/ShakeManager.h"

namespace Kestrel {

Message<ShakeEventData>& ShakeManager::ShakeEvent() {
    static Message<ShakeEventData> shakeEvent;
    return shakeEvent;
}

}  // namespace Kestrel
