/*
 * Turns the player's step and landing messages into surface effects. Start subscribes to both and
 * keeps a handle to that player, which the handlers, the ground ray and OnDestroy read. Each
 * handler filters by speed before it casts the ray.
 */
#include "core/footsteps/PlayerFootsteps.h"

#include <cmath>

#include "core/entity/Player.h"
#include "core/surfaces/SurfaceManager.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics.h"

namespace Kestrel {

void PlayerFootsteps::Start() {
    Kestrel::Player* player = PlayerOrDisable("Player footsteps");
    if (player == nullptr) {
        return;
    }
    player->MoveCycleEnded.AddListener(Callback<>::Bind(this, &PlayerFootsteps::OnStep));
    player->FallImpact.AddListener(Callback<float>::Bind(this, &PlayerFootsteps::OnFallImpact));
    m_Subscribed = engine::Handle<Kestrel::Player>(player);
}

void PlayerFootsteps::OnDestroy() {
    if (Kestrel::Player* player = m_Subscribed.Get()) {
        // A freshly bound callback equals the one added in Start, because delegates compare by
        // object and method, not by instance.
        player->MoveCycleEnded.RemoveListener(Callback<>::Bind(this, &PlayerFootsteps::OnStep));
        player->FallImpact.RemoveListener(Callback<float>::Bind(this, &PlayerFootsteps::OnFallImpact));
    }
    m_Subscribed.Reset();
}

void PlayerFootsteps::OnStep() {
    const Kestrel::Player* player = m_Subscribed.Get();
    if (player == nullptr || player->Velocity.Get().SqrMagnitude() <= kMinStepSqrSpeed) return;

    float volume = m_Settings.WalkVolume;
    if (player->Crouch.Active()) {
        volume = m_Settings.CrouchVolume;
    } else if (player->Run.Active()) {
        volume = m_Settings.RunVolume;
    }
    // Crouch wins over run for the volume, but the kind looks at run alone: with both active, a
    // hard footstep plays at crouch volume.
    const SurfaceEffectType kind = player->Run.Active() ? SurfaceEffectType::HardFootstep
                                                        : SurfaceEffectType::SoftFootstep;
    engine::RaycastHit hit;
    if (RaycastGround(hit)) SurfaceManager::SpawnEffect(hit, kind, volume);
}

void PlayerFootsteps::OnFallImpact(float speed) {
    // The sign is dropped: at the default threshold of 3, -4 plays and 2.5 does not.
    if (std::abs(speed) < m_Settings.FallImpactThreeshold) return;
    engine::RaycastHit hit;
    if (RaycastGround(hit)) SurfaceManager::SpawnEffect(hit, SurfaceEffectType::FallImpact, 1.0f);
}

bool PlayerFootsteps::RaycastGround(engine::RaycastHit& hit) const {
    const Kestrel::Player* player = m_Subscribed.Get();
    if (player == nullptr) return false;
    // Starting 0.1 m up with the default reach of 0.2 m, the ray ends 0.1 m below the player's
    // position.
    const engine::Vector3 start = player->GetTransform().Position() + engine::Vector3::Up() * kRayStartHeight;
    return engine::Physics::Raycast(start, engine::Vector3::Down(), hit, m_Settings.RaycastDistance,
                                    m_Settings.GroundMask, engine::QueryTriggerInteraction::Ignore);
}

}  // namespace Kestrel
