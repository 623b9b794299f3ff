// The train's ambience: every 28 s a clip is drawn (a repeat of the last one
// is drawn once more) and played unless the previous one still sounds.
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {
class AudioSource;
}

class TrainEnvironmentAudioManager final : public engine::Behaviour {
public:
    static constexpr float FirstWait = 3.0f;
    static constexpr float RealTimeWait = 25.0f;

    engine::Handle<engine::AudioSource> audioMgr;
    std::vector<engine::AudioClipRef> clips;
    int lastClip = 0;
    int nextClip = 0;

protected:
    void Start() override;

private:
    engine::Routine AmbienceRoutine();
};
