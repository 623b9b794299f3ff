// The sandbox built into a runtime of its own, with the player standing
// where a test wants it, and the few reads the content tests share.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "content/scenes/SandboxScene.h"
#include "core/entity/Player.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace Kestrel::Content {

// The sandbox with the player starting at `spot`.
inline SandboxOptions At(engine::Vector3 spot) {
    SandboxOptions options;
    options.PlayerSpot = spot;
    return options;
}

struct SandboxRun {
    explicit SandboxRun(SandboxOptions options = {}, float frameTime = 1.0f / 60.0f) : frameTime(frameTime) {
        playerRoot = &BuildSandbox(options);
        player = playerRoot->GetComponent<Player>();
        player->FallImpact.AddListener(
            Callback<float>::Keyed(this, [this](float speed) { landings.push_back(speed); }));
        // Long enough for the first touch-down and the jump timer after it.
        Advance(1.0f);
        landings.clear();
    }

    void Advance(float seconds) { runtime.AdvanceSeconds(seconds, frameTime); }
    float Health() const { return player->Health.Get(); }
    engine::Vector3 Feet() const { return playerRoot->GetTransform().Position(); }

    // Declared before the runtime: they outlive the objects that write to them.
    engine::LogCapture log;
    std::vector<float> landings;
    float frameTime;
    engine::Runtime runtime;
    engine::GameObject* playerRoot = nullptr;
    Player* player = nullptr;
};

}  // namespace Kestrel::Content
