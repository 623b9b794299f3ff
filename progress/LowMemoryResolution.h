// Lowers the screen resolution on devices with little memory, where drawing
// at the full resolution costs more than they have to spare.
#pragma once

#include "engine/core/Component.h"

namespace Kestrel {

class LowMemoryResolution final : public engine::Behaviour {
public:
    // At or below this much system memory (MB) the resolution is lowered.
    static constexpr int LowMemoryMb = 3500;
    static constexpr int LowWidth = 800;
    static constexpr int LowHeight = 480;

    static constexpr const char* LoweredLogPrefix = "Low memory: resolution lowered to";
    static constexpr const char* KeptLogPrefix = "Resolution kept at";

protected:
    void Start() override;
};

}  // namespace Kestrel
