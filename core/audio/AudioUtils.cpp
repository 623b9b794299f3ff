#include "core/audio/AudioUtils.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace Kestrel {

namespace {
// A fade is done once this close; the last step then lands on the target.
constexpr float kFadeTolerance = 0.01f;
}  // namespace

void AudioUtils::Play2D(const engine::AudioClipRef& clip, float volume) {
    if (engine::AudioSource* source = m_2DAudioSource.Get()) source->PlayOneShot(clip, volume);
}

void AudioUtils::SetTwoDimensionalSource(engine::AudioSource* source) { m_2DAudioSource = source; }

engine::AudioSource* AudioUtils::CreateAudioSource(const std::string& name, engine::Transform* parent,
                                                   engine::Vector3 localPosition, bool twoDimensional, float volume,
                                                   float minDistance) {
    engine::GameObject& object = engine::GameObject::Create(name, parent);
    object.GetTransform().SetLocalPosition(localPosition);
    auto& source = object.AddComponent<engine::AudioSource>();
    source.SetVolume(volume);
    source.SetSpatialBlend(twoDimensional ? 0.0f : 1.0f);
    source.SetDistances(minDistance, source.MaxDistance());
    return &source;
}

void AudioUtils::FadeVolume(engine::AudioSource& source, float target, float speed) {
    // Sources keep their volume in 0..1; an unreachable target would never end the fade.
    target = engine::Mathf::Clamp01(target);
    const std::uint64_t key = source.InstanceId();
    if (auto running = m_Fades.find(key); running != m_Fades.end()) {
        StopRoutine(running->second);
        m_Fades.erase(running);
    }
    // A routine started here runs to its first wait at once, so it may
    // already have finished (and left no record) when StartRoutine returns.
    engine::RoutineHandle handle = StartRoutine(Fade(engine::Handle<engine::AudioSource>(source), key, target, speed));
    if (handle.IsRunning()) m_Fades[key] = handle;
}

bool AudioUtils::IsFading(const engine::AudioSource& source) const {
    const auto found = m_Fades.find(source.InstanceId());
    return found != m_Fades.end() && found->second.IsRunning();
}

engine::Routine AudioUtils::Fade(engine::Handle<engine::AudioSource> source, std::uint64_t key, float target,
                                 float speed) {
    const bool instant = !(speed > 0.0f) || std::isinf(speed);
    while (source && std::fabs(source->Volume() - target) > kFadeTolerance && !instant) {
        co_await engine::NextFrame{};
        if (!source) break;
        source->SetVolume(engine::Mathf::MoveTowards(source->Volume(), target, speed * engine::Time::DeltaTime()));
    }
    if (engine::AudioSource* live = source.Get()) {
        live->SetVolume(target);
        if (live->Volume() == 0.0f) live->Stop();
    }
    m_Fades.erase(key);
}

}  // namespace Kestrel
