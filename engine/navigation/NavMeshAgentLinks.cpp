// The agent's off-mesh links: seeing a link ahead on the path, taking a
// manual one before the crowd does (walk to its start and wait there), and
// finishing a crossing where the link lands.
#include "engine/navigation/NavMeshAgent.h"

#include <algorithm>
#include <optional>

#include "engine/core/Transform.h"
#include "engine/internal/navigation/NavAgentMeasures.h"
#include "engine/internal/navigation/NavAgentStep.h"
#include "engine/navigation/Navigation.h"

namespace engine {

using navagent::Distance2D;
using navagent::kArrivalTolerance;

namespace {

// dtCrowd takes a link once an agent is this many radii from its start; we
// look a little earlier so a manual link is ours before the crowd's.
constexpr float kLinkTriggerRadii = 2.25f;
constexpr float kLinkTriggerSlack = 0.1f;
// Links further ahead than this are not worth working out yet.
constexpr float kLinkWatchRange = 1.0f;

}  // namespace

bool NavMeshAgent::IsOnOffMeshLink() const {
    return m_LinkPhase == LinkPhase::Waiting || m_LinkPhase == LinkPhase::Crossing;
}

OffMeshLinkData NavMeshAgent::CurrentOffMeshLinkData() const { return IsOnOffMeshLink() ? m_Link : OffMeshLinkData{}; }

void NavMeshAgent::CompleteOffMeshLink() {
    if (!IsOnOffMeshLink()) return;
    const Vector3 end = m_Link.endPos;
    m_LinkPhase = LinkPhase::None;
    m_Link = {};
    m_LinkAhead = {};
    std::optional<NavAgentStep> step = m_Navigation ? m_Navigation->MakeStep() : std::nullopt;
    if (!step || !MoveSlot(*step, end)) return;
    GetTransform().SetPosition(recast::ToVector(step->crowd.Agent(m_Slot).npos) + Vector3(0.0f, m_BaseOffset, 0.0f));
}

void NavMeshAgent::WatchForLink(const NavAgentStep& step) {
    m_LinkAhead = {};
    dtCrowdAgent& agent = step.crowd.Agent(m_Slot);
    if (agent.state != DT_CROWDAGENT_STATE_WALKING || agent.ncorners == 0) return;
    if (agent.targetState == DT_CROWDAGENT_TARGET_NONE || agent.targetState == DT_CROWDAGENT_TARGET_VELOCITY) return;
    const int last = agent.ncorners - 1;
    if (!(agent.cornerFlags[last] & DT_STRAIGHTPATH_OFFMESH_CONNECTION)) return;
    const float trigger = agent.params.radius * kLinkTriggerRadii + kLinkTriggerSlack;
    const float distance = Distance2D(agent.npos, recast::ToVector(&agent.cornerVerts[last * 3]));
    if (distance > trigger + kLinkWatchRange) return;

    // The link's direction follows from the polygon the path enters it from.
    const dtPolyRef link = agent.cornerPolys[last];
    const dtPolyRef* path = agent.corridor.getPath();
    dtPolyRef from = 0;
    for (int i = 1; i < agent.corridor.getPathCount(); ++i) {
        if (path[i] == link) {
            from = path[i - 1];
            break;
        }
    }
    float start[3];
    float end[3];
    if (from == 0 || dtStatusFailed(step.mesh.getOffMeshConnectionPolyEndPoints(from, link, start, end))) return;
    m_LinkAhead = {recast::ToVector(start), recast::ToVector(end), true};
    if (m_AutoTraverse || distance > trigger) return;

    // Ours, before the crowd takes it: walk to the start and wait there.
    m_Link = m_LinkAhead;
    m_LinkPhase = LinkPhase::Approaching;
    step.crowd.RequestMove(m_Slot, from, m_Link.startPos);
}

void NavMeshAgent::StartCrossing(const NavAgentStep& step) {
    const dtCrowdAgent& agent = step.crowd.Agent(m_Slot);
    // Without a link seen ahead the crowd's corridor still knows where it lands.
    m_Link = m_LinkAhead.valid
                 ? m_LinkAhead
                 : OffMeshLinkData{recast::ToVector(agent.npos), recast::ToVector(agent.corridor.getPos()), true};
    if (m_AutoTraverse) {
        m_LinkPhase = LinkPhase::Crossing;
        return;
    }
    // The crowd took a manual link before we saw it (a path that appeared right
    // beside it): put the agent back at the start to wait.
    const OffMeshLinkData link = m_Link;
    if (MoveSlot(step, link.startPos)) step.crowd.Halt(m_Slot);
    m_Link = link;
    m_LinkPhase = LinkPhase::Waiting;
}

void NavMeshAgent::CheckLinkApproach(const NavAgentStep& step) {
    const dtCrowdAgent& agent = step.crowd.Agent(m_Slot);
    if (agent.state == DT_CROWDAGENT_STATE_OFFMESH) {
        StartCrossing(step);
        return;
    }
    const float tolerance = std::max(kArrivalTolerance, 0.2f * m_Radius);
    const bool arrived = Distance2D(agent.npos, m_Link.startPos) <= tolerance;
    const bool stuck =
        agent.targetState == DT_CROWDAGENT_TARGET_NONE || agent.targetState == DT_CROWDAGENT_TARGET_FAILED;
    if (!arrived && !stuck) return;
    step.crowd.Halt(m_Slot);
    m_LinkPhase = LinkPhase::Waiting;
}

}  // namespace engine
