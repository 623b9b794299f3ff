#include "engine/physics/CharacterController.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Slides per pass: enough for a corner of two walls and a floor.
constexpr int kSlideIterations = 4;
constexpr int kDepenetrationIterations = 4;
constexpr float kTiny = 1e-5f;

}  // namespace

struct CharacterController::Attempt {
    Vector3 center;
    CollisionFlags flags = CollisionFlags::None;
    bool landedWalkable = false;
    bool landedSteep = false;
    std::vector<ControllerColliderHit> hits;
};

// A slide's step that met something: which way it went, how far it meant to
// go, how far it got before the hit, and the hit.
struct CharacterController::SlideStep {
    Vector3 direction;
    float length = 0.0f;
    float travel = 0.0f;
    PhysicsWorld::ControllerSweepHit hit;

    // The part of the step the hit cut off.
    Vector3 Rest() const { return direction * (length - travel); }
};

CharacterController::CharacterController() = default;

CharacterController::~CharacterController() { LeaveWorldQuietly(); }

float CharacterController::HalfSegment() const { return std::max(0.0f, m_Height * 0.5f - m_Radius); }

std::unique_ptr<btCollisionShape> CharacterController::BuildShape(Vector3 /*scale*/) {
    return std::make_unique<btCapsuleShape>(std::max(m_Radius, 1e-3f), 2.0f * HalfSegment());
}

void CharacterController::ShapePose(Vector3& position, Quaternion& rotation) const {
    position = GetTransform().Position() + m_Center;
    rotation = Quaternion::Identity();
}

void CharacterController::SetHeight(float height) {
    m_Height = std::abs(height);
    ShapeChanged();
}

void CharacterController::SetRadius(float radius) {
    m_Radius = std::abs(radius);
    ShapeChanged();
}

void CharacterController::SetCenter(Vector3 center) {
    m_Center = center;
    ShapeChanged();
}

void CharacterController::SetSlopeLimit(float degrees) { m_SlopeLimit = std::clamp(degrees, 0.0f, 180.0f); }
void CharacterController::SetStepOffset(float height) { m_StepOffset = std::max(0.0f, height); }
void CharacterController::SetSkinWidth(float width) { m_SkinWidth = std::max(0.0001f, width); }
void CharacterController::SetMinMoveDistance(float distance) { m_MinMoveDistance = std::max(0.0f, distance); }

CollisionFlags CharacterController::Move(Vector3 motion) {
    if (m_InMove) {
        Log::Warning("CharacterController on '{}': Move called from its own hit callback; ignored",
                     GetGameObject().Name());
        return m_Flags;
    }
    if (!IsInWorld()) {
        Log::Warning("CharacterController on '{}': Move on a controller that is not active", GetGameObject().Name());
        return CollisionFlags::None;
    }
    if (motion.Magnitude() < m_MinMoveDistance) {
        m_Velocity = Vector3::Zero();
        return m_Flags;
    }
    m_InMove = true;
    Transform& transform = GetTransform();
    // Each move starts from the Transform, so a teleport between moves sticks.
    const Vector3 start = transform.Position();
    Vector3 center = start + m_Center;
    Depenetrate(center);

    const bool stepUp = m_OnWalkableGround && m_StepOffset > 0.0f && (motion.x != 0.0f || motion.z != 0.0f);
    Attempt attempt = TryMove(center, motion, stepUp);
    // Stepping up onto ground too steep to stand on would climb slopes a step
    // at a time; such a move is made again without the step.
    if (stepUp && attempt.landedSteep) attempt = TryMove(center, motion, false);

    transform.SetPosition(attempt.center - m_Center);
    World()->PlaceController(*this, attempt.center);
    m_Flags = attempt.flags;
    m_OnWalkableGround = attempt.landedWalkable;
    const float dt = Time::DeltaTime();
    m_Velocity = dt > 0.0f ? (transform.Position() - start) / dt : Vector3::Zero();
    m_InMove = false;
    DeliverHits(attempt.hits);
    return m_Flags;
}

CharacterController::Attempt CharacterController::TryMove(Vector3 capsuleCenter, Vector3 motion, bool stepUp) const {
    Attempt attempt;
    attempt.center = capsuleCenter;
    // The controller hovers a skin above the ground, so the ground is a skin
    // below its lowest point, and a step up lifts that point to the step
    // offset above the ground.
    const float ground = capsuleCenter.y - HalfSegment() - m_Radius - m_SkinWidth;
    const float lift = stepUp ? std::max(0.0f, m_StepOffset - m_SkinWidth) : 0.0f;
    const float startY = attempt.center.y;
    if (lift + std::max(motion.y, 0.0f) > 0.0f) SlideUp(attempt, lift + std::max(motion.y, 0.0f), motion.y > 0.0f);
    const float liftUsed = std::min(attempt.center.y - startY, lift);

    const Vector3 horizontal(motion.x, 0.0f, motion.z);
    if (horizontal.SqrMagnitude() > 0.0f) SlideSideways(attempt, horizontal, ground);

    const float down = liftUsed + std::max(-motion.y, 0.0f);
    if (down > 0.0f) SlideDown(attempt, down, ground);
    return attempt;
}

void CharacterController::SlideUp(Attempt& attempt, float distance, bool requestedUp) const {
    PhysicsWorld::ControllerSweepHit hit;
    const Vector3 from = attempt.center;
    if (!World()->SweepController(*this, from, from + Vector3::Up() * (distance + m_SkinWidth), hit)) {
        attempt.center.y += distance;
        return;
    }
    const float travel = std::max(0.0f, hit.fraction * (distance + m_SkinWidth) - m_SkinWidth);
    attempt.center.y += std::min(travel, distance);
    if (requestedUp) attempt.flags |= CollisionFlags::Above;
    attempt.hits.push_back({nullptr, hit.collider, hit.collider->AttachedRigidbody(), hit.point, hit.normal,
                            Vector3::Up(), travel});
}

void CharacterController::SlideSideways(Attempt& attempt, Vector3 motion, float groundHeight) const {
    const float cosLimit = std::cos(m_SlopeLimit * Mathf::Deg2Rad);
    Vector3 remaining = motion;
    for (int i = 0; i < kSlideIterations; ++i) {
        const std::optional<SlideStep> step = SweepAndAdvance(attempt, remaining);
        if (!step) return;
        const PhysicsWorld::ControllerSweepHit& hit = step->hit;
        if (hit.point.y > attempt.center.y + HalfSegment()) {
            attempt.flags |= CollisionFlags::Above;
        } else if (hit.point.y >= attempt.center.y - HalfSegment()) {
            attempt.flags |= CollisionFlags::Sides;
        }

        // Walkable ground low enough to step on is climbed; anything else
        // is a wall, whose slope must not lift the controller.
        Vector3 normal = hit.normal;
        const bool walkable = normal.y >= cosLimit && hit.point.y <= groundHeight + m_StepOffset + 1e-3f;
        if (!walkable) {
            normal = Vector3(normal.x, 0.0f, normal.z).Normalized();
            if (normal == Vector3::Zero()) return;
        }
        remaining = step->Rest();
        remaining -= normal * Vector3::Dot(remaining, normal);
        if (!walkable) remaining.y = std::min(remaining.y, 0.0f);
        // Never slide back against the requested move (corners would jitter).
        if (Vector3::Dot(remaining, motion) <= 0.0f) return;
    }
}

void CharacterController::SlideDown(Attempt& attempt, float distance, float groundHeight) const {
    const float cosLimit = std::cos(m_SlopeLimit * Mathf::Deg2Rad);
    Vector3 remaining(0.0f, -distance, 0.0f);
    for (int i = 0; i < kSlideIterations; ++i) {
        const std::optional<SlideStep> step = SweepAndAdvance(attempt, remaining);
        if (!step) return;
        const PhysicsWorld::ControllerSweepHit& hit = step->hit;
        attempt.flags |= CollisionFlags::Below;
        // Ground higher than a step above where the move began was reached
        // only by the step's lift (the round foot on a taller edge): not ground.
        const bool withinStep = hit.point.y <= groundHeight + m_StepOffset + 1e-3f;
        if (withinStep && (hit.normal.y >= cosLimit || StandsOnEdge(hit.point, attempt.center, cosLimit))) {
            attempt.landedWalkable = true;
            attempt.landedSteep = false;
            return;
        }
        // Too steep to stand on: slide down it.
        attempt.landedSteep = true;
        remaining = step->Rest();
        remaining -= hit.normal * Vector3::Dot(remaining, hit.normal);
        remaining.y = std::min(remaining.y, 0.0f);
    }
}

// Sweeps the capsule along `remaining` and advances it to a skin short of the
// first hit, recording the hit. Nothing when there was nothing to meet: the
// capsule went the whole way, or `remaining` was too short to sweep.
std::optional<CharacterController::SlideStep> CharacterController::SweepAndAdvance(Attempt& attempt,
                                                                                  Vector3 remaining) const {
    SlideStep step;
    step.length = remaining.Magnitude();
    if (step.length < kTiny) return std::nullopt;
    step.direction = remaining / step.length;
    const float reach = step.length + m_SkinWidth;
    if (!World()->SweepController(*this, attempt.center, attempt.center + step.direction * reach, step.hit)) {
        attempt.center += remaining;
        return std::nullopt;
    }
    step.travel = std::clamp(step.hit.fraction * reach - m_SkinWidth, 0.0f, step.length);
    attempt.center += step.direction * step.travel;
    attempt.hits.push_back({nullptr, step.hit.collider, step.hit.collider->AttachedRigidbody(), step.hit.point,
                            step.hit.normal, step.direction, step.travel});
    return step;
}

bool CharacterController::StandsOnEdge(Vector3 point, Vector3 capsuleCenter, float cosLimit) const {
    // The round foot meets a step's edge with a steep normal; the surface
    // just past the edge (away from the capsule's axis) says what it stands on.
    const Vector3 outwards = Vector3(point.x - capsuleCenter.x, 0.0f, point.z - capsuleCenter.z).Normalized();
    if (outwards == Vector3::Zero()) return false;
    Vector3 normal;
    const Vector3 probe = point + outwards * 0.02f + Vector3::Up() * 0.05f;
    return World()->ProbeControllerSurface(*this, probe, 0.1f, normal) && normal.y >= cosLimit;
}

void CharacterController::Depenetrate(Vector3& capsuleCenter) {
    for (int i = 0; i < kDepenetrationIterations; ++i) {
        World()->PlaceController(*this, capsuleCenter);
        const std::vector<PhysicsWorld::ControllerPush> pushes = World()->ControllerPenetrations(*this);
        if (pushes.empty()) return;
        const auto deepest = std::max_element(pushes.begin(), pushes.end(),
                                              [](const auto& a, const auto& b) { return a.depth < b.depth; });
        capsuleCenter += deepest->normal * (deepest->depth + 1e-3f);
    }
}

void CharacterController::DeliverHits(const std::vector<ControllerColliderHit>& hits) {
    for (ControllerColliderHit hit : hits) {
        hit.controller = this;
        PhysicsCallbacks::ControllerColliderHit(GetGameObject(), hit);
    }
}

}  // namespace engine
