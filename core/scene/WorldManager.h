// Where north is in the gameplay scene (the compass reads it). Without a
// world manager the world forward axis is north.
#pragma once

#include "core/entity/Singleton.h"
#include "engine/math/Vector.h"

namespace Kestrel {

class WorldManager : public Singleton<WorldManager> {
public:
    struct Settings {
        // Degrees about world up from world forward (90: north is +X).
        float NorthAngleDirection = 0.0f;
    };

    WorldManager() = default;
    explicit WorldManager(Settings settings) : m_Settings(settings) {}

    engine::Vector3 NorthDirection() const;

    Settings& GetSettings() { return m_Settings; }

private:
    Settings m_Settings;
};

}  // namespace Kestrel
