// Plays the surface effect under the player for every completed step and for
// hard landings. It only decides when, which kind and how loud; the surface
// manager finds the surface at the ground hit and plays its effect. Without
// ground within the short ray (or with an empty ground mask) nothing plays.
#pragma once

#include <utility>

#include "core/entity/PlayerComponent.h"
#include "core/surfaces/SurfaceEffectType.h"
#include "engine/core/Object.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace Kestrel {

class PlayerFootsteps : public PlayerComponent {
public:
    // The ground ray starts this far above the feet, metres.
    static constexpr float kRayStartHeight = 0.1f;
    // Squared speed (m/s) at or below which a step plays nothing: about 0.32 m/s.
    static constexpr float kMinStepSqrSpeed = 0.1f;

    struct Settings {
        // Layers the ground ray hits; the scene must set them.
        engine::LayerMask GroundMask{0};
        // Metres, from the ray's start.
        float RaycastDistance = 0.2f;
        // Smallest landing speed (m/s) that plays a landing effect.
        float FallImpactThreeshold = 3.0f;
        float WalkVolume = 1.0f;
        float CrouchVolume = 1.0f;
        float RunVolume = 1.0f;
    };

    PlayerFootsteps() = default;
    explicit PlayerFootsteps(Settings settings) : m_Settings(std::move(settings)) {}

    Settings& Tuning() { return m_Settings; }
    const Settings& Tuning() const { return m_Settings; }

    // Listener of the player's MoveCycleEnded.
    void OnStep();
    // Listener of the player's FallImpact, with the landing speed.
    void OnFallImpact(float speed);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool RaycastGround(engine::RaycastHit& hit) const;

    Settings m_Settings;
    engine::Handle<Kestrel::Player> m_Subscribed;
};

}  // namespace Kestrel
