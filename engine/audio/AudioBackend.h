// The seam between the sound state and a device. Once a frame, after the
// sources' playback positions have advanced, AudioSystem hands the backend an
// AudioMixFrame: the listener and every voice still playing with its clip,
// position, volume, pitch and spatial data. The backend mixes them (to the
// sound card, or headless into a scratch buffer). Playback positions belong
// to AudioSystem and follow the unscaled clock, so whether a sound is playing
// never depends on the backend; a backend keeps its own read cursor per voice
// and jumps to the given position when the two drift apart.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

struct AudioListenerState {
    bool present = false;  // without a listener nothing is heard
    Vector3 position;
    Quaternion rotation;
    float volume = 1.0f;  // the global volume
};

struct AudioVoice {
    std::uint64_t id = 0;  // stable for one playback of one clip
    AudioClipRef clip;
    double time = 0.0;  // seconds into the clip
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    float spatialBlend = 0.0f;  // 0 flat, 1 fully positioned
    Vector3 position;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
};

struct AudioMixFrame {
    long long frameNumber = 0;
    float unscaledDeltaTime = 0.0f;
    AudioListenerState listener;
    std::vector<AudioVoice> voices;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual std::string_view Name() const = 0;
    // Opens the device; false (with a log line) when it cannot.
    virtual bool Open() { return true; }
    virtual void Submit(const AudioMixFrame& frame) = 0;
    virtual void Close() {}
};

// "headless" or "sdl"; unknown names, and an SDL device that will not open,
// are logged and give the headless twin.
std::unique_ptr<AudioBackend> MakeAudioBackend(std::string_view name);

}  // namespace engine
