// A sky for the outdoor scenes: a large unlit sphere seen from inside, pale
// at the horizon and deepening to blue overhead, in place of a flat void.
// It follows nothing and collides with nothing; its radius stays inside the
// player camera's far clip.
#pragma once

#include "engine/math/Color.h"

namespace engine {
class GameObject;
}

namespace Kestrel::Content {

struct SkyDomeSettings {
    float Radius = 400.0f;
    engine::Color Horizon{0.80f, 0.86f, 0.92f, 1.0f};
    engine::Color Zenith{0.22f, 0.42f, 0.72f, 1.0f};
};

engine::GameObject& AddSkyDome(const SkyDomeSettings& settings = {});

}  // namespace Kestrel::Content
