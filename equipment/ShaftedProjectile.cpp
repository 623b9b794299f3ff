/*
 * Casts a short ray ahead of the shaft on each physics step while it flies, and turns the first
 * hit into damage, a push, surface effects and a final resting pose. Launch opens the flight,
 * FixedUpdate repeats the look ahead, and CheckForImpact closes it by setting m_Done, after which
 * neither of the last two does anything more. Stick and TwangRoutine run only from that closing
 * step, and only when sticking is allowed and a pickup is set. The collider is off from launch to
 * hit, so the ray alone decides what is struck.
 */
#include "equipment/ShaftedProjectile.h"

#include "core/entity/LivingEntity.h"
#include "core/surfaces/SurfaceManager.h"
#include "core/vitals/Hitbox.h"
#include "core/vitals/IDamageable.h"
#include "core/vitals/ITarget.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TrailRenderer.h"
#include "engine/time/Time.h"
#include "items/interaction/ItemPickup.h"

namespace Kestrel {

void ShaftedProjectile::Awake() {
    m_Collider = engine::Handle<engine::Collider>(GetComponent<engine::Collider>());
    m_Rigidbody = engine::Handle<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
    SetTrailShown(false);
}

// Clearing comes before emitting, so a trail shown again does not start with points left from an
// earlier place. Awake, Launch and the hit all go through here, which keeps emitting and enabled
// in step.
void ShaftedProjectile::SetTrailShown(bool shown) {
    engine::TrailRenderer* trail = m_Settings.Trail.Get();
    if (trail == nullptr) return;
    if (shown) trail->Clear();
    trail->SetEmitting(shown);
    trail->SetEnabled(shown);
}

void ShaftedProjectile::Launch(LivingEntity* launcher) {
    // The launcher held here doubles as the mark of an earlier launch: a repeat is logged and
    // changes nothing, so damage stays credited to the first launcher.
    if (m_Launcher) {
        engine::Log::Warning(SecondLaunchWarning, GetGameObject().Name());
        return;
    }
    m_Launcher = engine::Handle<LivingEntity>(launcher);
    m_Flying = true;
    if (ItemPickup* pickup = m_Settings.Pickup.Get()) pickup->SetInteractionEnabled(false);
    // Flying, the shaft finds what it meets by looking ahead, not by touching it.
    if (engine::Collider* collider = m_Collider.Get()) collider->SetEnabled(false);
    SetTrailShown(true);
    Launched.Send();
}

void ShaftedProjectile::FixedUpdate() {
    if (!m_Flying || m_Done) return;
    CheckForImpact(GetTransform().Position(), GetTransform().Forward());
    // The flight limits are tested only when this step's ray met nothing, so a projectile that has
    // just hit is not also ended for its range or age.
    if (!m_Done) EndFlightPastLimits(m_Settings.Flight);
}

// The curve is read from the slow end: fraction 0 is full speed and 1 is rest. With the default
// settings, 50 m/s gives fraction 0 and 100 damage, 10 m/s gives 0.8 and 50 damage, and a body at
// rest gives 1 and none.
float ShaftedProjectile::DamageAtSpeed(float speed) const {
    // Without a speed of full damage every hit counts as fast enough: the
    // ratio would divide by zero (and read NaN for a projectile at rest).
    const float fraction = m_Settings.MaxDamageSpeed > 0.0f ? 1.0f - speed / m_Settings.MaxDamageSpeed : 0.0f;
    return m_Settings.MaxDamage * m_Settings.DamageCurve.Evaluate(fraction);
}

// Also called from outside with a ray that need not start at the shaft, so it tests m_Done itself:
// whichever ray hits first ends the flight, and a later call cannot deal the damage twice.
void ShaftedProjectile::CheckForImpact(engine::Vector3 origin, engine::Vector3 direction) {
    if (m_Done) return;
    // A direction of no length points nowhere; normalising it would give NaN.
    if (!(direction.SqrMagnitude() > 0.0f)) return;
    // The damage event below carries this direction too, so it gets unit length whatever the
    // caller passed.
    direction = direction.Normalized();
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(origin, direction, hit, m_Settings.MaxDistance, m_Settings.Mask,
                                  engine::QueryTriggerInteraction::Ignore)) {
        return;
    }
    SurfaceManager::SpawnEffect(hit, SurfaceEffectType::Stab, 1.0f);

    engine::Rigidbody* body = m_Rigidbody.Get();
    // Speed has to be read before Stick makes the body kinematic and before the push below.
    // Without a rigid body it counts as 0, which the default curve turns into no damage.
    const float speed = body != nullptr ? body->Velocity().Magnitude() : 0.0f;
    const float damage = DamageAtSpeed(speed);
    engine::GameObject* struck = hit.collider != nullptr ? &hit.collider->GetGameObject() : nullptr;
    if (struck != nullptr) {
        if (auto* receiver = struck->GetComponent<IDamageable>()) {
            receiver->TakeDamage(HealthEventData(-damage, DamageType::Stab, hit.point, direction,
                                                 m_Settings.ImpactForce, hit.normal, m_Launcher));
        }
        // A zombie keeps its health apart from any vitals: the shaft lowers it
        // as a bullet does, or arrows would pass through the game's enemies.
        if (auto* target = struck->GetComponentInParent<ITarget>()) target->TakeDamage(damage);
    }
    // The push and the resting place follow the shaft's own nose, not the ray, since a ray cast
    // from the view can run at another angle.
    const engine::Vector3 forward = GetTransform().Forward();
    if (hit.rigidbody != nullptr) {
        hit.rigidbody->AddForceAtPosition(forward * m_Settings.ImpactForce, hit.point, engine::ForceMode::Impulse);
    }
    SurfaceManager::SpawnEffect(hit, m_Settings.PenetrationEffect, 1.0f);

    // Moved before the events and before Stick, so listeners find the shaft at its end position
    // and it is parented from there. A hit at z = 10 flying along +z with the default offset of
    // 0.2 ends at z = 10.2.
    GetTransform().SetPosition(hit.point + forward * m_Settings.PenetrationOffset);
    m_OnImpact.Invoke();
    ImpactInfo info;
    if (struck != nullptr) info.Hitbox = engine::Handle<Hitbox>(struck->GetComponent<Hitbox>());
    Impact.Send(info);
    // Back on for every hit, stuck or not, and before Stick pairs this collider with the struck
    // one.
    if (engine::Collider* collider = m_Collider.Get()) collider->SetEnabled(true);
    SetTrailShown(false);

    if (m_Settings.AllowSticking && m_Settings.Pickup) Stick(hit);
    // Set last, so listeners of the two impact events still read IsDone() as false.
    m_Done = true;
}

void ShaftedProjectile::Stick(const engine::RaycastHit& hit) {
    if (engine::GameObject* object = hit.HitObject()) GetTransform().SetParent(&object->GetTransform(), true);
    engine::Collider* collider = m_Collider.Get();
    // The shaft now rests inside the struck collider by the penetration offset; without this the
    // two would overlap and push each other apart.
    if (collider != nullptr && hit.collider != nullptr) engine::Physics::IgnoreCollision(*collider, *hit.collider);
    m_Stuck = true;
    // A kinematic body is no longer moved by forces or gravity, so the shaft stays with its new
    // parent.
    if (engine::Rigidbody* body = m_Rigidbody.Get()) body->SetIsKinematic(true);
    if (m_Settings.PlayTwangAnimation) StartRoutine(TwangRoutine());
    ItemPickup* pickup = m_Settings.Pickup.Get();
    if (pickup != nullptr && m_Settings.EnablePickupOnImpact) pickup->SetInteractionEnabled(true);
}

// Shakes the model about a temporary pivot with random swings whose bound shrinks to zero by the
// end time. The projectile itself does not turn, only the model hung on the pivot.
engine::Routine ShaftedProjectile::TwangRoutine() {
    const TwangSettings& twang = m_Settings.Twang;
    engine::Transform& self = GetTransform();
    // The pivot hangs on what the shaft is stuck in, so it follows it.
    engine::GameObject& pivot = engine::GameObject::Create(TwangPivotName, self.Parent());
    // The pivot offset is turned by the shaft's rotation into world space: an unrotated shaft at
    // (1, 2, 3) with offset (0, 0, 0.5) puts the pivot at (1, 2, 3.5). The model is moved under it
    // only afterwards, or placing the pivot would drag the model along.
    pivot.GetTransform().SetPosition(self.Position() + self.Rotation() * twang.MovementPivot);
    pivot.GetTransform().SetRotation(self.Rotation());
    m_TwangPivot = engine::Handle<engine::GameObject>(&pivot);
    if (engine::GameObject* model = m_Settings.Model.Get()) model->GetTransform().SetParent(&pivot.GetTransform(), true);

    const float end = engine::Time::Now() + twang.Duration;
    float amplitude = twang.Range;
    float velocity = 0.0f;
    m_Settings.Twang.Audio.Play(SelectionMethod::RandomExcludeLast, m_Settings.AudioSource.Get(), 1.0f);

    const engine::Quaternion base = pivot.GetTransform().LocalRotation();
    const engine::Vector2 tiltRange = m_Settings.RandomRotation;
    const engine::Quaternion tilt = engine::Quaternion::Euler(engine::Random::Range(-tiltRange.x, tiltRange.x),
                                                              engine::Random::Range(-tiltRange.y, tiltRange.y), 0.0f);
    while (engine::Time::Now() < end) {
        // Looked up anew each frame, because the pivot goes when the object the shaft is stuck in
        // is destroyed during the wobble.
        engine::GameObject* turning = m_TwangPivot.Get();
        if (turning == nullptr) co_return;
        const engine::Quaternion swing = engine::Quaternion::Euler(engine::Random::Range(-amplitude, amplitude),
                                                                   engine::Random::Range(-amplitude, amplitude), 0.0f);
        // Built from the stored base every frame, so the random swings never add up. The tilt
        // stays the same throughout and only the swing is redrawn.
        turning->GetTransform().SetLocalRotation(base * tilt * swing);
        // The smoothing time is the time left, so the decay tightens as the end nears. With the
        // defaults the first swing lies within 18 degrees either way on each axis.
        amplitude = engine::Mathf::SmoothDamp(amplitude, 0.0f, velocity, end - engine::Time::Now(),
                                              engine::Time::DeltaTime());
        co_await engine::NextFrame{};
    }
}

// The pivot is a child of the struck object, not of the projectile, so it would outlive the
// projectile, along with the model hanging on it.
void ShaftedProjectile::OnDestroy() {
    if (engine::GameObject* pivot = m_TwangPivot.Get()) engine::Destroy(*pivot);
}

}  // namespace Kestrel
