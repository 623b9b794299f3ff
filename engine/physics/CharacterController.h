// A capsule that moves only when told to, by sweeping and sliding: Move
// slides along walls, climbs steps up to `stepOffset` and slopes up to
// `slopeLimit`, stops at ceilings, and reports what it touched. It moves its
// Transform directly (always upright; the object's rotation and scale are
// ignored), is not pushed by the simulation, takes part in triggers, and
// stands `skinWidth` off every surface. Setting the Transform between moves
// teleports it: each Move starts from wherever the Transform is.
//
// `height` is tip to tip, `center` is the capsule's middle relative to the
// object's position. Each contact during a move is delivered to the object's
// components as OnControllerColliderHit once the move is over.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionFlags.h"
#include "engine/physics/ControllerColliderHit.h"

namespace engine {

class CharacterController final : public Collider {
public:
    // How far the capsule stays off every surface unless set otherwise.
    static constexpr float DefaultSkinWidth = 0.08f;

    CharacterController();
    ~CharacterController() override;

    // Moves by `motion` (world units; the caller scales by the frame time).
    // A motion shorter than minMoveDistance is skipped: the controller stays
    // put and keeps the flags and grounding of the last move.
    CollisionFlags Move(Vector3 motion);

    CollisionFlags Flags() const { return m_Flags; }
    // Touched ground (from below) during the last move.
    bool IsGrounded() const { return HasFlags(m_Flags, CollisionFlags::Below); }
    // Distance actually travelled in the last move over that frame's time
    // (zero when the frame took no time).
    Vector3 Velocity() const { return m_Velocity; }

    float Height() const { return m_Height; }
    void SetHeight(float height);
    float Radius() const { return m_Radius; }
    void SetRadius(float radius);
    Vector3 Center() const { return m_Center; }
    void SetCenter(Vector3 center);
    // Steepest walkable surface, degrees from level.
    float SlopeLimit() const { return m_SlopeLimit; }
    void SetSlopeLimit(float degrees);
    float StepOffset() const { return m_StepOffset; }
    void SetStepOffset(float height);
    float SkinWidth() const { return m_SkinWidth; }
    void SetSkinWidth(float width);
    float MinMoveDistance() const { return m_MinMoveDistance; }
    void SetMinMoveDistance(float distance);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) override;
    void ShapePose(Vector3& position, Quaternion& rotation) const override;
    Vector3 ShapeScale() const override { return Vector3::One(); }
    bool CanJoinBody() const override { return false; }

private:
    struct Attempt;
    struct SlideStep;

    Attempt TryMove(Vector3 capsuleCenter, Vector3 motion, bool stepUp) const;
    void SlideUp(Attempt& attempt, float distance, bool requestedUp) const;
    void SlideSideways(Attempt& attempt, Vector3 motion, float groundHeight) const;
    void SlideDown(Attempt& attempt, float distance, float groundHeight) const;
    std::optional<SlideStep> SweepAndAdvance(Attempt& attempt, Vector3 remaining) const;
    bool StandsOnEdge(Vector3 point, Vector3 capsuleCenter, float cosLimit) const;
    void Depenetrate(Vector3& capsuleCenter);
    void DeliverHits(const std::vector<ControllerColliderHit>& hits);
    float HalfSegment() const;

    float m_Height = 2.0f;
    float m_Radius = 0.5f;
    Vector3 m_Center;
    float m_SlopeLimit = 45.0f;
    float m_StepOffset = 0.3f;
    float m_SkinWidth = DefaultSkinWidth;
    float m_MinMoveDistance = 0.001f;

    CollisionFlags m_Flags = CollisionFlags::None;
    bool m_OnWalkableGround = false;
    Vector3 m_Velocity;
    bool m_InMove = false;
};

}  // namespace engine
