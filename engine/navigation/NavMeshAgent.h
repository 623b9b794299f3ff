// A character steered over the navigation mesh: give it a destination and
// the crowd walks it there around obstacles and other agents, writing its
// object's position (and turning it toward where it goes) once per frame.
//
// Off-mesh links are taken by the crowd when automatic traversal is on.
// With it off the agent stops at the link's start and waits, leaving the
// transform alone, until game code has moved the body over and calls
// CompleteOffMeshLink; it then walks on from the link's end.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/navigation/OffMeshLink.h"

namespace engine {

class Navigation;
struct NavAgentStep;

class NavMeshAgent final : public Behaviour {
public:
    NavMeshAgent() = default;
    ~NavMeshAgent() override;

    // Cheap to call every frame: a target that moved a little only nudges the
    // end of the current path. False when the mesh has no point near it.
    bool SetDestination(Vector3 target);
    // Where the path ends: the target on the mesh, trailing a moving target by a little.
    Vector3 Destination() const { return m_Destination; }
    void ResetPath();
    // Moves the agent to the mesh point nearest `position` without walking.
    bool Warp(Vector3 position);

    bool HasPath() const;
    bool PathPending() const;
    // Along the path to its end; infinity while the path is not known yet.
    float RemainingDistance() const;
    Vector3 Velocity() const;
    bool IsOnNavMesh() const { return m_Slot >= 0; }

    float Speed() const { return m_Speed; }
    void SetSpeed(float metresPerSecond);
    float Acceleration() const { return m_Acceleration; }
    void SetAcceleration(float metresPerSecondSquared);
    float AngularSpeed() const { return m_AngularSpeed; }
    void SetAngularSpeed(float degreesPerSecond) { m_AngularSpeed = degreesPerSecond; }
    float StoppingDistance() const { return m_StoppingDistance; }
    void SetStoppingDistance(float metres) { m_StoppingDistance = metres; }
    bool IsStopped() const { return m_Stopped; }
    // Stops (braking) while keeping the destination; false walks on.
    void SetStopped(bool stopped);
    // Height of the object's origin above the mesh.
    float BaseOffset() const { return m_BaseOffset; }
    void SetBaseOffset(float metres) { m_BaseOffset = metres; }
    float Radius() const { return m_Radius; }
    void SetRadius(float metres);
    float Height() const { return m_Height; }
    void SetHeight(float metres);

    bool AutoTraverseOffMeshLink() const { return m_AutoTraverse; }
    void SetAutoTraverseOffMeshLink(bool automatic) { m_AutoTraverse = automatic; }
    bool IsOnOffMeshLink() const;
    OffMeshLinkData CurrentOffMeshLinkData() const;
    // Puts the agent at the end of the link it waits on (or is crossing) and
    // sends it on toward its destination.
    void CompleteOffMeshLink();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Navigation;

    enum class LinkPhase {
        None,
        Approaching,  // walking the last stretch to a link's start
        Waiting,      // at the start, for CompleteOffMeshLink
        Crossing,     // the crowd carries it over
    };

    // The frame step, driven by Navigation around the crowd's update.
    void BeforeCrowdUpdate(const NavAgentStep& step);
    void AfterCrowdUpdate(const NavAgentStep& step, float deltaTime);
    void JoinCrowd(const NavAgentStep& step);
    void LeaveCrowd();
    void ForgetNavigation();

    void ReconcileDestination(const NavAgentStep& step);
    void SubmitDestination(const NavAgentStep& step);
    bool NudgeDestination(const NavAgentStep& step);
    void WatchForLink(const NavAgentStep& step);
    void StartCrossing(const NavAgentStep& step);
    void CheckLinkApproach(const NavAgentStep& step);
    void CheckArrival(const NavAgentStep& step);
    void FollowCrowdAgent(const NavAgentStep& step, float deltaTime);
    bool MoveSlot(const NavAgentStep& step, Vector3 position);
    float PathLength(const NavAgentStep& step) const;
    float ArrivalDistance() const;

    Navigation* m_Navigation = nullptr;
    int m_Slot = -1;  // in the crowd; -1 when not on it

    float m_Speed = 3.5f;
    float m_Acceleration = 8.0f;
    float m_AngularSpeed = 120.0f;
    float m_StoppingDistance = 0.0f;
    float m_BaseOffset = 0.0f;
    float m_Radius = 0.5f;
    float m_Height = 2.0f;
    bool m_AutoTraverse = true;
    bool m_Stopped = false;
    bool m_ParamsDirty = false;

    bool m_HasDestination = false;
    bool m_DestinationDirty = false;  // a full plan is owed on the next step
    bool m_NudgeWanted = false;       // the path's end is owed a small move
    bool m_PathPlanned = false;
    bool m_Arrived = false;
    Vector3 m_RequestedTarget;  // as last asked for
    Vector3 m_PlannedRequest;   // as asked for at the last full plan
    Vector3 m_NudgedRequest;    // as asked for when the path's end last moved
    Vector3 m_Destination;      // the path's end: a requested target snapped to the mesh

    LinkPhase m_LinkPhase = LinkPhase::None;
    OffMeshLinkData m_Link;
    OffMeshLinkData m_LinkAhead;  // the link at the end of the current corners, if near
};

}  // namespace engine
