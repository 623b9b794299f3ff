/*
 * Wraps a Detour crowd, which moves agents over the navigation mesh and is addressed by slot
 * number. Create configures it, Add and Remove manage the slots, and Update advances the agents.
 * An agent removed while on an off-mesh link is parked in m_Parked, and Update frees its slot once
 * it has left the link.
 */
#include "engine/internal/navigation/NavCrowd.h"

#include <algorithm>
#include <cstring>

#include "engine/internal/navigation/NavMeshBaker.h"

namespace engine {

// Returns null when allocation or init fails. The crowd goes on using mesh, which must outlive it.
std::unique_ptr<NavCrowd> NavCrowd::Create(dtNavMesh& mesh, int capacity, float maxAgentRadius) {
    recast::Crowd crowd(dtAllocCrowd());
    if (!crowd || !crowd->init(capacity, maxAgentRadius, &mesh)) return nullptr;

    // Fewer velocity samples than dtCrowd's default (21 instead of 70): crowds
    // of zombies on a phone matter more than the finest avoidance.
    dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    crowd->setObstacleAvoidanceParams(0, &avoidance);

    // Filter 0 is the one MakeCrowdAgentParams selects, so these agents keep to polygons carrying
    // kNavWalkFlag.
    crowd->getEditableFilter(0)->setIncludeFlags(kNavWalkFlag);
    return std::unique_ptr<NavCrowd>(new NavCrowd(std::move(crowd)));
}

int NavCrowd::Add(Vector3 position, const dtCrowdAgentParams& params) {
    const int slot = m_Crowd->addAgent(recast::Point(position), &params);
    if (slot < 0) return -1;
    if (m_Crowd->getAgent(slot)->state == DT_CROWDAGENT_STATE_INVALID) {
        // Nowhere on the mesh near the position: dtCrowd adds it anyway, frozen.
        m_Crowd->removeAgent(slot);
        return -1;
    }
    ++m_AgentCount;
    return slot;
}

void NavCrowd::Remove(int slot) {
    if (slot < 0) return;
    // Counted out at once, so parked agents are not part of m_AgentCount.
    --m_AgentCount;
    // Removing it now would let addAgent hand out the slot while the crossing is still under way.
    if (m_Crowd->getAgent(slot)->state == DT_CROWDAGENT_STATE_OFFMESH) {
        m_Crowd->resetMoveTarget(slot);
        m_Parked.push_back(slot);
        return;
    }
    m_Crowd->removeAgent(slot);
}

void NavCrowd::Update(float deltaTime) {
    m_Crowd->update(deltaTime, nullptr);
    // Runs after the update, which is where an agent's state leaves OFFMESH.
    std::erase_if(m_Parked, [this](int slot) {
        if (m_Crowd->getAgent(slot)->state == DT_CROWDAGENT_STATE_OFFMESH) return false;
        m_Crowd->removeAgent(slot);
        return true;
    });
}

bool NavCrowd::RequestMove(int slot, dtPolyRef polygon, Vector3 position) {
    return m_Crowd->requestMoveTarget(slot, polygon, recast::Point(position));
}

// Stops dead. resetMoveTarget alone leaves the current velocity, which the crowd would then brake
// gradually.
void NavCrowd::Halt(int slot) {
    m_Crowd->resetMoveTarget(slot);
    dtCrowdAgent& agent = Agent(slot);
    std::fill(std::begin(agent.vel), std::end(agent.vel), 0.0f);
    std::fill(std::begin(agent.nvel), std::end(agent.nvel), 0.0f);
    std::fill(std::begin(agent.dvel), std::end(agent.dvel), 0.0f);
}

dtCrowdAgentParams MakeCrowdAgentParams(float radius, float height, float speed, float acceleration) {
    dtCrowdAgentParams params;
    // Clears the fields not set below, such as userData.
    std::memset(&params, 0, sizeof(params));
    params.radius = radius;
    params.height = height;
    params.maxSpeed = speed;
    params.maxAcceleration = acceleration;
    // Neighbours within a dozen radii are steered around, and the path is
    // shortcut over thirty: dtCrowd's usual proportions.
    params.collisionQueryRange = radius * 12.0f;
    // A radius of 0.5 gives ranges of 6 and 15.
    params.pathOptimizationRange = radius * 30.0f;
    params.separationWeight = 0.0f;
    params.updateFlags =
        DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_OBSTACLE_AVOIDANCE;
    // Index of the avoidance settings that Create adjusts; the two must stay the same.
    params.obstacleAvoidanceType = 0;
    params.queryFilterType = 0;
    return params;
}

}  // namespace engine
