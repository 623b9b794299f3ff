// A sound that plays some time after its cue (an equip click, a reload
// step): the equipment queues it and plays it when its delay has passed.
#pragma once

#include "core/audio/SoundPlayer.h"
#include "engine/math/Vector.h"

namespace Kestrel {

struct DelayedSound {
    SoundPlayer Sound;
    // Seconds; the order and sign of the bounds do not matter.
    engine::Vector2 DelayRange{0.0f, 0.0f};

    // DelayRange.x when both bounds are equal, else a uniform draw between |x| and |y|.
    float GetDelay() const;
};

}  // namespace Kestrel
