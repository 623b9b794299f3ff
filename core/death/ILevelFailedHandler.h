// The player's death ends a level through whatever runs the level's end.
// The in-level flow lives above core, so it implements this and hands itself
// to PlayerDeath; a scene without a level (the sandbox) hands nothing.
#pragma once

namespace Kestrel {

class ILevelFailedHandler {
public:
    virtual ~ILevelFailedHandler() = default;
    // Starts the failed-level sequence.
    virtual void ShowLevelFailed() = 0;
};

}  // namespace Kestrel
