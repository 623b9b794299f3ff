/*
 * Steers a game object along the navigation mesh through a slot in the shared crowd. Calls from
 * game code mostly record wishes in flags, and BeforeCrowdUpdate turns those into crowd requests:
 * it joins the crowd, sends changed parameters, then plans or nudges the path. After the crowd has
 * moved, AfterCrowdUpdate advances the link phase, checks arrival and copies the result to the
 * transform. A slot of -1 means the agent is not in the crowd, and a destination outlives its
 * slot, to be planned again after rejoining.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/internal/navigation/NavAgentMeasures.h"
#include "engine/internal/navigation/NavAgentStep.h"
#include "engine/navigation/Navigation.h"

namespace engine {

using navagent::Distance2D;
using navagent::kArrivalTolerance;

namespace {

// How far around a destination to look for the mesh (horizontal, vertical,
// horizontal): a target's origin may stand a body's height above the floor.
constexpr float kDestinationSearch[3] = {2.0f, 4.0f, 2.0f};
// Targets closer than this to the last one asked for are the same target.
constexpr float kSameTarget = 0.01f;
// Within this of the last full plan the path's end is moved instead of re-planned.
constexpr float kReplanDistance = 1.0f;
// The end is moved once the target has drifted a tenth of the way to it (at least 5 cm).
constexpr float kNudgeFraction = 0.1f;
constexpr float kMinNudge = 0.05f;
// Size of the stack buffer in PathLength. A path with more corners is measured only as far as the
// buffer reaches.
constexpr int kMaxCorners = 256;
// Slower than this, the velocity's direction is too unsteady to turn the body by.
constexpr float kTurnMinSpeed = 0.1f;

// On failure snapped is left untouched. The search can succeed and still find nothing, which shows
// only as polygon 0, so both are tested.
bool SnapToMesh(const NavAgentStep& step, Vector3 target, dtPolyRef& polygon, Vector3& snapped) {
    float nearest[3];
    polygon = 0;
    if (dtStatusFailed(step.query.findNearestPoly(recast::Point(target), kDestinationSearch, &step.crowd.Filter(),
                                                  &polygon, nearest)) ||
        polygon == 0) {
        return false;
    }
    snapped = recast::ToVector(nearest);
    return true;
}

// True from the request until the crowd has an answer. None, valid and failed targets are not
// pending.
bool IsPending(unsigned char targetState) {
    return targetState == DT_CROWDAGENT_TARGET_REQUESTING || targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

}  // namespace

NavMeshAgent::~NavMeshAgent() {
    if (m_Navigation) m_Navigation->Unregister(*this);
}

// Only registers. The crowd slot is taken in the next BeforeCrowdUpdate, so Warp can still be
// called before the agent has one.
void NavMeshAgent::OnEnable() {
    m_Navigation = &GetGameObject().GetRuntime().Module<Navigation>();
    m_Navigation->Register(*this);
}

void NavMeshAgent::OnDisable() {
    if (m_Navigation) m_Navigation->Unregister(*this);
    m_Navigation = nullptr;
    // A re-enabled agent starts without a path, like a new one.
    m_HasDestination = false;
    m_DestinationDirty = false;
}

// Lets go of the module without calling it. From here on the destructor skips Unregister, and Warp
// fails until the agent is enabled again.
void NavMeshAgent::ForgetNavigation() {
    m_Navigation = nullptr;
    m_Slot = -1;
}

// --- Calls from game code ---------------------------------------------------

bool NavMeshAgent::SetDestination(Vector3 target) {
    // Makes it cheap to set the same target every frame. The comparison uses the raw request, not
    // the point snapped to the mesh.
    if (m_HasDestination && (target - m_RequestedTarget).SqrMagnitude() < kSameTarget * kSameTarget) return true;
    // Measured from the last full plan, so small moves add up: a target creeping 0.3 m per call is
    // nudged at 0.3, 0.6 and 0.9 m and planned anew at 1.2 m.
    if (m_HasDestination && m_PathPlanned && !m_Arrived &&
        Vector3::Distance(target, m_PlannedRequest) < kReplanDistance) {
        // Close to the planned target: the step moves the path's end when it
        // has drifted enough to matter, so nothing is looked up here.
        m_RequestedTarget = target;
        m_NudgeWanted = true;
        return true;
    }
    // Without a step the target is accepted unchecked, and SubmitDestination snaps it later. With
    // one, a target off the mesh is refused and the earlier destination stays in force.
    std::optional<NavAgentStep> step = m_Navigation ? m_Navigation->MakeStep() : std::nullopt;
    Vector3 snapped = target;
    if (step) {
        dtPolyRef polygon = 0;
        if (!SnapToMesh(*step, target, polygon, snapped)) return false;
    }
    m_RequestedTarget = target;
    m_Destination = snapped;
    m_HasDestination = true;
    // An agent that has arrived stays arrived if the new point is also within its arrival
    // distance, which avoids planning a path of no length.
    if (m_Arrived && step && m_Slot >= 0 &&
        Vector3::Distance(recast::ToVector(step->crowd.Agent(m_Slot).npos), snapped) <= ArrivalDistance()) {
        return true;
    }
    m_Arrived = false;
    // The path itself is requested in the next BeforeCrowdUpdate, by way of ReconcileDestination.
    m_DestinationDirty = true;
    return true;
}

void NavMeshAgent::ResetPath() {
    m_HasDestination = false;
    m_DestinationDirty = false;
    m_NudgeWanted = false;
    m_PathPlanned = false;
    m_Arrived = false;
    // An approach can still be called off because the agent has not left the mesh. A crossing or a
    // wait on the link runs to its end.
    if (m_LinkPhase == LinkPhase::Approaching) {
        m_LinkPhase = LinkPhase::None;
        m_Link = {};
    }
    std::optional<NavAgentStep> step = m_Navigation ? m_Navigation->MakeStep() : std::nullopt;
    if (step && m_Slot >= 0 && m_LinkPhase == LinkPhase::None) step->crowd.Raw().resetMoveTarget(m_Slot);
}

bool NavMeshAgent::Warp(Vector3 position) {
    std::optional<NavAgentStep> step = m_Navigation ? m_Navigation->MakeStep() : std::nullopt;
    if (!step) return false;
    dtPolyRef polygon = 0;
    float nearest[3];
    // These are the half extents dtCrowd itself uses to place an agent, so a point found here is
    // one that Add can use too.
    step->query.findNearestPoly(recast::Point(position), step->crowd.Raw().getQueryHalfExtents(),
                                &step->crowd.Filter(), &polygon, nearest);
    // Nothing has changed up to this point, so a failed search leaves the agent where it was, path
    // and link included.
    if (polygon == 0) return false;
    m_LinkPhase = LinkPhase::None;
    m_Link = {};
    // If this fails the old slot is already gone, and the next BeforeCrowdUpdate tries to join
    // again from the transform's position.
    if (!MoveSlot(*step, recast::ToVector(nearest))) return false;
    GetTransform().SetPosition(recast::ToVector(step->crowd.Agent(m_Slot).npos) + Vector3(0.0f, m_BaseOffset, 0.0f));
    return true;
}

bool NavMeshAgent::HasPath() const {
    if (!m_HasDestination || m_Slot < 0 || !m_Navigation) return false;
    // Halt clears the crowd's target on arrival, so the target state alone would report no path
    // here.
    if (m_Arrived || m_LinkPhase != LinkPhase::None) return true;
    std::optional<NavAgentStep> step = m_Navigation->MakeStep();
    return step && step->crowd.Agent(m_Slot).targetState == DT_CROWDAGENT_TARGET_VALID;
}

// A dirty destination counts as pending even before the agent has a slot, so callers see true
// straight after SetDestination.
bool NavMeshAgent::PathPending() const {
    if (!m_HasDestination) return false;
    if (m_DestinationDirty) return true;
    if (m_Slot < 0 || !m_Navigation || m_LinkPhase != LinkPhase::None) return false;
    std::optional<NavAgentStep> step = m_Navigation->MakeStep();
    return step && IsPending(step->crowd.Agent(m_Slot).targetState);
}

// Returns 0 without a destination and infinity while the length is unknown, so a test such as
// "less than 1 m left" does not succeed while a path is still being planned.
float NavMeshAgent::RemainingDistance() const {
    constexpr float unknown = std::numeric_limits<float>::infinity();
    if (!m_HasDestination) return 0.0f;
    if (PathPending() || m_Slot < 0 || !m_Navigation) return unknown;
    std::optional<NavAgentStep> step = m_Navigation->MakeStep();
    if (!step) return unknown;
    const dtCrowdAgent& agent = step->crowd.Agent(m_Slot);
    const Vector3 feet = recast::ToVector(agent.npos);
    // The stretch beyond the link is taken as a straight line. An agent approaching from 2 m away,
    // with a 3 m link and 10 m after it, reports 15 m.
    const float afterLink = Vector3::Distance(m_Link.endPos, m_Destination);
    switch (m_LinkPhase) {
        case LinkPhase::Crossing:
            return Vector3::Distance(feet, m_Link.endPos) + afterLink;
        case LinkPhase::Approaching:
        case LinkPhase::Waiting:
            return Vector3::Distance(feet, m_Link.startPos) + Vector3::Distance(m_Link.startPos, m_Link.endPos) +
                   afterLink;
        case LinkPhase::None:
            break;
    }
    if (m_Arrived) return Vector3::Distance(feet, m_Destination);
    if (agent.targetState != DT_CROWDAGENT_TARGET_VALID) return unknown;
    return PathLength(*step);
}

// Zero while waiting on a link, when game code moves the body and the crowd's velocity says
// nothing about it.
Vector3 NavMeshAgent::Velocity() const {
    if (m_Slot < 0 || !m_Navigation || m_LinkPhase == LinkPhase::Waiting) return Vector3::Zero();
    std::optional<NavAgentStep> step = m_Navigation->MakeStep();
    return step ? recast::ToVector(step->crowd.Agent(m_Slot).vel) : Vector3::Zero();
}

void NavMeshAgent::SetSpeed(float metresPerSecond) {
    m_Speed = std::max(metresPerSecond, 0.0f);
    // Setters only mark the change; BeforeCrowdUpdate sends all parameters to the crowd together.
    m_ParamsDirty = true;
}

void NavMeshAgent::SetAcceleration(float metresPerSecondSquared) {
    m_Acceleration = std::max(metresPerSecondSquared, 0.0f);
    m_ParamsDirty = true;
}

void NavMeshAgent::SetRadius(float metres) {
    // Written as a negated comparison so that NaN is refused along with zero and negative values;
    // the old radius then stays.
    if (!(metres > 0.0f)) return;
    m_Radius = metres;
    m_ParamsDirty = true;
}

void NavMeshAgent::SetHeight(float metres) {
    if (!(metres > 0.0f)) return;
    m_Height = metres;
    m_ParamsDirty = true;
}

// Resuming needs no work here: the dirty flag set on stopping is picked up by the next
// ReconcileDestination, which is skipped while stopped.
void NavMeshAgent::SetStopped(bool stopped) {
    if (stopped == m_Stopped) return;
    m_Stopped = stopped;
    if (!stopped) return;
    if (m_LinkPhase == LinkPhase::Approaching) {
        m_LinkPhase = LinkPhase::None;
        m_Link = {};
    }
    // Braking drops the crowd's target; the path is asked for again on resuming.
    m_NudgeWanted = false;
    // An agent that has arrived has no path to resume, so it is not marked.
    m_DestinationDirty = m_HasDestination && !m_Arrived;
    std::optional<NavAgentStep> step = m_Navigation ? m_Navigation->MakeStep() : std::nullopt;
    if (step && m_Slot >= 0 && m_LinkPhase == LinkPhase::None) step->crowd.Raw().resetMoveTarget(m_Slot);
}

// --- The frame step ----------------------------------------------------------

void NavMeshAgent::BeforeCrowdUpdate(const NavAgentStep& step) {
    if (m_Slot < 0) {
        JoinCrowd(step);
        // JoinCrowd found no place and has disabled the agent.
        if (m_Slot < 0) return;
    }
    if (m_ParamsDirty) {
        step.crowd.SetParams(m_Slot, MakeCrowdAgentParams(m_Radius, m_Height, m_Speed, m_Acceleration));
        m_ParamsDirty = false;
    }
    if (!m_Stopped) ReconcileDestination(step);
    if (m_LinkPhase == LinkPhase::None) WatchForLink(step);
}

void NavMeshAgent::AfterCrowdUpdate(const NavAgentStep& step, float deltaTime) {
    if (m_Slot < 0) return;
    // Read before the switch, so an agent that starts waiting during it still takes the crowd's
    // position once more this frame.
    const bool wasWaiting = m_LinkPhase == LinkPhase::Waiting;
    const unsigned char state = step.crowd.Agent(m_Slot).state;
    switch (m_LinkPhase) {
        case LinkPhase::None:
            // The crowd started the link by itself, without an Approaching phase first.
            if (state == DT_CROWDAGENT_STATE_OFFMESH) {
                StartCrossing(step);
            } else if (!m_Stopped) {
                CheckArrival(step);
            }
            break;
        case LinkPhase::Approaching:
            CheckLinkApproach(step);
            break;
        case LinkPhase::Crossing:
            // The crowd has set the agent down on the far side, and normal path following takes
            // over again.
            if (state != DT_CROWDAGENT_STATE_OFFMESH) {
                m_LinkPhase = LinkPhase::None;
                m_Link = {};
            }
            break;
        case LinkPhase::Waiting:
            break;
    }
    // While waiting on a link the body belongs to game code.
    if (!wasWaiting && m_Slot >= 0) FollowCrowdAgent(step, deltaTime);
}

void NavMeshAgent::JoinCrowd(const NavAgentStep& step) {
    // The crowd works with the point on the ground. With a base offset of 1, a transform at y = 1
    // joins at y = 0; FollowCrowdAgent adds the offset back.
    const Vector3 feet = GetTransform().Position() - Vector3(0.0f, m_BaseOffset, 0.0f);
    m_Slot = step.crowd.Add(feet, MakeCrowdAgentParams(m_Radius, m_Height, m_Speed, m_Acceleration));
    m_ParamsDirty = false;
    m_PathPlanned = false;
    m_NudgeWanted = false;
    m_Arrived = false;
    if (m_Slot >= 0) {
        m_DestinationDirty = m_HasDestination;
        return;
    }
    Log::Warning("NavMeshAgent on '{}': no navigation mesh near ({}, {}, {}) or the crowd is full; agent disabled",
                 Name(), feet.x, feet.y, feet.z);
    // Disabling keeps the warning from repeating every frame. Game code has to enable the agent
    // again once there is mesh near it.
    SetEnabled(false);
}

// Forgets whatever belonged to the slot but keeps the destination, marked dirty so that it is
// planned afresh after a later join.
void NavMeshAgent::LeaveCrowd() {
    if (m_Slot >= 0 && m_Navigation && m_Navigation->m_Crowd) m_Navigation->m_Crowd->Remove(m_Slot);
    m_Slot = -1;
    m_LinkPhase = LinkPhase::None;
    m_Link = {};
    m_LinkAhead = {};
    m_PathPlanned = false;
    m_NudgeWanted = false;
    m_Arrived = false;
    m_DestinationDirty = m_HasDestination;
}

void NavMeshAgent::ReconcileDestination(const NavAgentStep& step) {
    // Changes made during a crossing or a wait keep their flags and are dealt with once the link
    // is done.
    if (!m_HasDestination || m_LinkPhase == LinkPhase::Waiting || m_LinkPhase == LinkPhase::Crossing) return;
    if (m_LinkPhase == LinkPhase::Approaching) {
        // Small moves of the target wait for the far side of the link; a new target calls the link off.
        if (!m_DestinationDirty) return;
        m_LinkPhase = LinkPhase::None;
        m_Link = {};
    }
    if (m_DestinationDirty) {
        SubmitDestination(step);
        return;
    }
    if (!m_NudgeWanted) return;
    const dtCrowdAgent& agent = step.crowd.Agent(m_Slot);
    if (agent.targetState == DT_CROWDAGENT_TARGET_VALID) {
        // A far agent does not care where exactly the end of its path is.
        const float distance = Vector3::Distance(recast::ToVector(agent.npos), m_RequestedTarget);
        const float drift = Vector3::Distance(m_RequestedTarget, m_NudgedRequest);
        // At 5 m the end moves after 0.5 m of drift; at 0.3 m the 5 cm minimum applies. The nudge
        // stays wanted, so it is tested again as the agent gets closer.
        if (drift < std::max(kMinNudge, kNudgeFraction * distance)) return;
        if (!NudgeDestination(step)) SubmitDestination(step);
        m_NudgeWanted = false;
    } else if (!IsPending(agent.targetState)) {
        // The path failed or was dropped, so there is no end to move. While a path is pending, the
        // nudge simply waits.
        SubmitDestination(step);
    }
}

// Plans a full path and restarts both reference points: m_PlannedRequest for deciding on a new
// plan, m_NudgedRequest for measuring drift.
void NavMeshAgent::SubmitDestination(const NavAgentStep& step) {
    m_DestinationDirty = false;
    m_NudgeWanted = false;
    dtPolyRef polygon = 0;
    Vector3 snapped;
    if (!SnapToMesh(step, m_RequestedTarget, polygon, snapped)) {
        Log::Warning("NavMeshAgent on '{}': destination ({}, {}, {}) is not near the navigation mesh", Name(),
                     m_RequestedTarget.x, m_RequestedTarget.y, m_RequestedTarget.z);
        // Giving up here prevents the same failed search and warning on every frame.
        m_HasDestination = false;
        return;
    }
    m_Destination = snapped;
    m_PlannedRequest = m_RequestedTarget;
    m_NudgedRequest = m_RequestedTarget;
    // Records only that the crowd accepted the request; the path is found during later updates.
    m_PathPlanned = step.crowd.RequestMove(m_Slot, polygon, snapped);
    m_Arrived = false;
}

// Returns false when the path's end could not follow and the caller must plan again. True also
// covers a target that is off the mesh for now.
bool NavMeshAgent::NudgeDestination(const NavAgentStep& step) {
    dtCrowdAgent& agent = step.crowd.Agent(m_Slot);
    // Set before the lookup, so a target off the mesh is not searched for again until it has
    // drifted further.
    m_NudgedRequest = m_RequestedTarget;
    dtPolyRef polygon = 0;
    Vector3 snapped;
    // A target gone off the mesh for a moment (a jump) keeps the end where it was.
    if (!SnapToMesh(step, m_RequestedTarget, polygon, snapped)) return true;
    if (agent.corridor.getPathCount() == 0) return false;
    if (!agent.corridor.moveTargetPosition(recast::Point(snapped), &step.query, &step.crowd.Filter())) return false;
    // The end slides along the surface; a wall in between stops it short.
    if (Distance2D(agent.corridor.getTarget(), snapped) > kArrivalTolerance) return false;
    // Keep the crowd's own record of the target in step with the corridor, which it re-plans from.
    agent.targetRef = agent.corridor.getLastPoly();
    std::copy_n(agent.corridor.getTarget(), 3, agent.targetPos);
    m_Destination = snapped;
    return true;
}

void NavMeshAgent::CheckArrival(const NavAgentStep& step) {
    // m_PathPlanned guards against judging a new destination by corners left over from an earlier
    // path.
    if (!m_HasDestination || m_Arrived || !m_PathPlanned || m_DestinationDirty) return;
    const dtCrowdAgent& agent = step.crowd.Agent(m_Slot);
    if (agent.targetState != DT_CROWDAGENT_TARGET_VALID || agent.state != DT_CROWDAGENT_STATE_WALKING) return;
    const int count = agent.ncorners;
    // Only once the corners reach the path's end is the rest of the way known cheaply.
    if (count > 0 && !(agent.cornerFlags[count - 1] & DT_STRAIGHTPATH_END)) return;
    const float limit = ArrivalDistance();
    float remaining = 0.0f;
    Vector3 from = recast::ToVector(agent.npos);
    // Adds up the way along the corners, not the straight line, so an agent behind a wall from its
    // goal has not arrived. With a limit of 1 m, corners 0.4 m and then 0.5 m on total 0.9 m and
    // count as arrival. No corners at all leaves the sum at 0, which counts too.
    for (int i = 0; i < count; ++i) {
        const Vector3 corner = recast::ToVector(&agent.cornerVerts[i * 3]);
        remaining += Vector3::Distance(from, corner);
        if (remaining > limit) return;
        from = corner;
    }
    m_Arrived = true;
    step.crowd.Halt(m_Slot);
}

void NavMeshAgent::FollowCrowdAgent(const NavAgentStep& step, float deltaTime) {
    const dtCrowdAgent& agent = step.crowd.Agent(m_Slot);
    Transform& transform = GetTransform();
    // Written each frame, so moves made directly on the transform are overwritten; Warp is the way
    // to relocate an agent.
    transform.SetPosition(recast::ToVector(agent.npos) + Vector3(0.0f, m_BaseOffset, 0.0f));

    // The crowd zeroes the velocity on a link, so face along the link instead.
    Vector3 heading = m_LinkPhase == LinkPhase::Crossing ? m_Link.endPos - m_Link.startPos
                                                         : recast::ToVector(agent.vel);
    // Flattened so that slopes and links between heights do not tilt the body.
    heading.y = 0.0f;
    if (heading.SqrMagnitude() < kTurnMinSpeed * kTurnMinSpeed) return;
    const Quaternion goal = Quaternion::LookRotation(heading);
    transform.SetRotation(Quaternion::RotateTowards(transform.Rotation(), goal, m_AngularSpeed * deltaTime));
}

// Relocates by leaving and rejoining the crowd. Removing first frees the slot, so this works in a
// full crowd too, unless the agent was on a link and its old slot had to be parked.
bool NavMeshAgent::MoveSlot(const NavAgentStep& step, Vector3 position) {
    step.crowd.Remove(m_Slot);
    m_Slot = step.crowd.Add(position, MakeCrowdAgentParams(m_Radius, m_Height, m_Speed, m_Acceleration));
    m_ParamsDirty = false;
    m_PathPlanned = false;
    m_NudgeWanted = false;
    m_Arrived = false;
    m_DestinationDirty = m_HasDestination;
    return m_Slot >= 0;
}

float NavMeshAgent::PathLength(const NavAgentStep& step) const {
    const dtCrowdAgent& agent = step.crowd.Agent(m_Slot);
    float points[kMaxCorners * 3];
    int count = 0;
    // Straightens the whole corridor, where CheckArrival sees only the next few corners the crowd
    // keeps. This costs a query on each call.
    step.query.findStraightPath(agent.npos, agent.corridor.getTarget(), agent.corridor.getPath(),
                                agent.corridor.getPathCount(), points, nullptr, nullptr, &count, kMaxCorners);
    float length = 0.0f;
    Vector3 from = recast::ToVector(agent.npos);
    for (int i = 0; i < count; ++i) {
        const Vector3 corner = recast::ToVector(&points[i * 3]);
        length += Vector3::Distance(from, corner);
        from = corner;
    }
    return length;
}

// The tolerance is a floor: with a stopping distance of 0 an agent would have to hit the point
// exactly to arrive.
float NavMeshAgent::ArrivalDistance() const { return std::max(m_StoppingDistance, kArrivalTolerance); }

}  // namespace engine
