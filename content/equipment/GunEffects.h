// What a shot leaves behind, for the gun visual effects to pool: a tracer
// that flies off along the shot, a muzzle flash, a spent casing of the
// gun's kind and a dropped magazine, with the small sounds of brass and
// steel landing.
#pragma once

#include "content/equipment/GunCatalog.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/scene/Template.h"

namespace Kestrel::Content {

struct GunEffectTemplates {
    engine::TemplateRef Tracer;
    engine::TemplateRef MuzzleFlash;
    engine::TemplateRef Casing;
    // None for guns whose rounds go in one by one.
    engine::TemplateRef Magazine;
};

GunEffectTemplates MakeGunEffects(const GunSpec& gun, int gunIndex);

// Moves its object forward at a steady speed from each time it is enabled.
class TracerFlight final : public engine::Behaviour {
public:
    explicit TracerFlight(float speed = 250.0f) : m_Speed(speed) {}

protected:
    void Update() override;

private:
    float m_Speed;
};

// Plays its clip where the object first lands after each spawn.
class LandingSound final : public engine::Behaviour {
public:
    explicit LandingSound(engine::AudioClipRef clip = nullptr) : m_Clip(std::move(clip)) {}

protected:
    void OnEnable() override { m_Played = false; }
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    engine::AudioClipRef m_Clip;
    bool m_Played = false;
};

}  // namespace Kestrel::Content
