// The crowd of one baked mesh: dtCrowd plus the bookkeeping its quirks ask for.
//
// dtCrowd keeps a slot's off-mesh animation after the agent in it is removed
// and plays it on the next agent added to that slot, so a slot removed while
// its agent is on a link is parked (target dropped) until the animation has
// run out, and only then freed.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/internal/navigation/RecastTypes.h"

namespace engine {

class NavCrowd {
public:
    // nullptr when dtCrowd refuses the mesh.
    static std::unique_ptr<NavCrowd> Create(dtNavMesh& mesh, int capacity, float maxAgentRadius);

    // The slot of a new agent placed on the mesh near `position`, or -1 when
    // the crowd is full or no polygon lies within the placement extents.
    int Add(Vector3 position, const dtCrowdAgentParams& params);
    void Remove(int slot);
    void Update(float deltaTime);

    dtCrowdAgent& Agent(int slot) { return *m_Crowd->getEditableAgent(slot); }
    void SetParams(int slot, const dtCrowdAgentParams& params) { m_Crowd->updateAgentParameters(slot, &params); }
    bool RequestMove(int slot, dtPolyRef polygon, Vector3 position);
    // Drops the target and the speed at once.
    void Halt(int slot);

    // Agents in the crowd, parked slots not counted.
    int AgentCount() const { return m_AgentCount; }
    const dtQueryFilter& Filter() const { return *m_Crowd->getFilter(0); }
    dtCrowd& Raw() { return *m_Crowd; }

private:
    explicit NavCrowd(recast::Crowd crowd) : m_Crowd(std::move(crowd)) {}

    recast::Crowd m_Crowd;
    std::vector<int> m_Parked;
    int m_AgentCount = 0;
};

// Crowd agent settings shared by our agents and anything measured against them.
dtCrowdAgentParams MakeCrowdAgentParams(float radius, float height, float speed, float acceleration);

}  // namespace engine
