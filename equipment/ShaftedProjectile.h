// An arrow or a bolt: a projectile with a shaft that flies on its own body,
// looks a short way ahead along its nose every physics step, and on a hit
// deals damage that grows with its speed, pushes what it hit, leaves the
// surface's stab and penetration effects, and ends a little past the hit
// point. Allowed to stick (and carrying a pickup), it stays in what it hit,
// may wobble there with a twang, and can be collected again.
//
// Created (trail hidden) -> launched (flying: collider off, trail shown,
// pickup off) -> hit (done, collider on; stuck and collectable when allowed),
// or, meeting nothing, gone past its flight limits.
#pragma once

#include "core/audio/SoundPlayer.h"
#include "core/events/Message.h"
#include "core/surfaces/SurfaceEffectType.h"
#include "engine/core/Object.h"
#include "engine/events/SceneEvent.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/physics/Physics.h"
#include "engine/routine/Routine.h"
#include "equipment/Projectile.h"

namespace engine {
class AudioSource;
class Collider;
class GameObject;
class Rigidbody;
class TrailRenderer;
struct RaycastHit;
}  // namespace engine

namespace Kestrel {

class Hitbox;
class ItemPickup;

class ShaftedProjectile : public Projectile {
public:
    static constexpr const char* SecondLaunchWarning = "The projectile '{}' was launched again; its first launcher stays";
    static constexpr const char* TwangPivotName = "Twang Pivot";

    struct ImpactInfo {
        // The body part hit, or none.
        engine::Handle<Kestrel::Hitbox> Hitbox;
    };

    struct TwangSettings {
        // In the projectile's space: where the shaft turns about.
        engine::Vector3 MovementPivot;
        float Duration = 1.0f;
        // Degrees of the first swing; it dies away over the duration.
        float Range = 18.0f;
        SoundPlayer Audio;
    };

    struct Settings {
        // What the projectile hits.
        int Mask = engine::Physics::AllLayers;
        // The length of the look-ahead ray.
        float MaxDistance = 2.0f;
        engine::Handle<engine::TrailRenderer> Trail;
        // Sticks into what it hits (only with a pickup).
        bool AllowSticking = false;
        // Metres a second of full damage.
        float MaxDamageSpeed = 50.0f;
        float MaxDamage = 100.0f;
        // Over 1 - speed / MaxDamageSpeed: the share of MaxDamage dealt.
        engine::AnimationCurve DamageCurve{{0.0f, 1.0f}, {0.8f, 0.5f}, {1.0f, 0.0f}};
        // The push on the hit body and the impulse of the damage.
        float ImpactForce = 15.0f;
        // Metres past the hit point the projectile ends.
        float PenetrationOffset = 0.2f;
        // Degrees: a random tilt drawn once for the wobble.
        engine::Vector2 RandomRotation;
        bool PlayTwangAnimation = false;
        TwangSettings Twang;
        // Plays the wobble's sound.
        engine::Handle<engine::AudioSource> AudioSource;
        // The second surface effect at the hit.
        SurfaceEffectType PenetrationEffect = SurfaceEffectType::SoftFootstep;
        // A stuck projectile becomes collectable.
        bool EnablePickupOnImpact = true;
        engine::Handle<ItemPickup> Pickup;
        // The visible shaft, moved onto the wobble's pivot so that it is seen
        // to wobble; none leaves the wobble to the sound alone.
        engine::Handle<engine::GameObject> Model;
        // A shaft still flying past these is taken away; a stuck one stays to be collected.
        FlightLimits Flight;
    };

    // Sent on the hit; nothing in the game listens yet.
    Message<const ImpactInfo&> Impact;
    // Sent on launch.
    Message<> Launched;

    ShaftedProjectile() = default;
    explicit ShaftedProjectile(Settings settings) : m_Settings(std::move(settings)) {}

    void Launch(LivingEntity* launcher) override;
    // One look ahead from `origin` along `direction`; the launcher also makes
    // one from the view, so a target nearer than the spawn point is hit.
    void CheckForImpact(engine::Vector3 origin, engine::Vector3 direction);
    // The damage of a hit at `speed` metres a second.
    float DamageAtSpeed(float speed) const;

    Settings& GetSettings() { return m_Settings; }
    engine::SceneEvent<>& OnImpact() { return m_OnImpact; }
    bool IsFlying() const { return m_Flying; }
    bool IsDone() const { return m_Done; }
    bool IsStuck() const { return m_Stuck; }
    LivingEntity* GetLauncher() const { return m_Launcher.Get(); }
    engine::GameObject* TwangPivot() const { return m_TwangPivot.Get(); }

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void Stick(const engine::RaycastHit& hit);
    engine::Routine TwangRoutine();
    void SetTrailShown(bool shown);

    Settings m_Settings;
    engine::SceneEvent<> m_OnImpact;
    engine::Handle<LivingEntity> m_Launcher;
    engine::Handle<engine::Collider> m_Collider;
    engine::Handle<engine::Rigidbody> m_Rigidbody;
    engine::Handle<engine::GameObject> m_TwangPivot;
    bool m_Done = false;
    bool m_Flying = false;
    bool m_Stuck = false;
};

}  // namespace Kestrel
