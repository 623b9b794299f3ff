// Timed effects of held items: a camera kick some time after its cue (an
// equip, a reload step), and the queued forms of it and of a delayed sound
// that the equipment handler plays once their time has come.
#pragma once

#include "core/audio/DelayedSound.h"
#include "core/springs/SpringForce.h"

namespace Kestrel {

struct DelayedCameraForce {
    // Seconds after the cue.
    float Delay = 0.0f;
    // A rotation force for the camera's force spring.
    SpringForce Force;
};

// The queued records refer to the model's settings, which outlive the queue:
// every equip empties it before the model goes.
class QueuedCameraForce {
public:
    QueuedCameraForce(const DelayedCameraForce& force, float playTime) : m_Force(&force), m_PlayTime(playTime) {}
    const DelayedCameraForce& DelayedForce() const { return *m_Force; }
    float PlayTime() const { return m_PlayTime; }

private:
    const DelayedCameraForce* m_Force;
    float m_PlayTime;
};

class QueuedSound {
public:
    QueuedSound(DelayedSound& sound, float playTime) : m_Sound(&sound), m_PlayTime(playTime) {}
    DelayedSound& GetDelayedSound() const { return *m_Sound; }
    float PlayTime() const { return m_PlayTime; }

private:
    DelayedSound* m_Sound;
    float m_PlayTime;
};

}  // namespace Kestrel
