// The game-wide shake broadcast: explosions send it, the camera and the
// player's vitals hear it. It is made on first use and lives for the whole
// run, so listeners remove themselves when they are destroyed.
#pragma once

#include "core/camera/ShakeEventData.h"
#include "core/events/Message.h"

namespace Kestrel {

class ShakeManager {
public:
    static Message<ShakeEventData>& ShakeEvent();

    ShakeManager() = delete;
};

}  // namespace Kestrel
