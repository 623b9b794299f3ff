/*
 * Each run of AmbienceRoutine makes one draw and then starts its own successor, so Start launches
 * a single endless chain. The clip indices live in fields because they must outlast the run that
 * drew them.
 */
#include "level/TrainEnvironmentAudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"

void TrainEnvironmentAudioManager::Start() { StartRoutine(AmbienceRoutine()); }

engine::Routine TrainEnvironmentAudioManager::AmbienceRoutine() {
    lastClip = nextClip;
    co_await engine::WaitForSeconds{FirstWait};
    if (!clips.empty()) {
        const int count = static_cast<int>(clips.size());
        nextClip = engine::Random::Range(0, count);
        // A single redraw makes a repeat rarer, not impossible: with 4 clips the chance falls from
        // 1 in 4 to 1 in 16.
        if (nextClip == lastClip) nextClip = engine::Random::Range(0, count);
        engine::AudioSource* source = audioMgr.Get();
        if (source && !source->IsPlaying()) {
            source->SetClip(clips[static_cast<size_t>(nextClip)]);
            source->Play();
        }
    }
    co_await engine::WaitForSecondsRealtime{RealTimeWait};
    StartRoutine(AmbienceRoutine());
}
