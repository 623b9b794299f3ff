// What an agent's frame step works with: the crowd it walks in and the mesh
// and query the crowd was made for. Lives only for one step.
#pragma once

#include "engine/internal/navigation/NavCrowd.h"
#include "engine/internal/navigation/RecastTypes.h"

namespace engine {

struct NavAgentStep {
    NavCrowd& crowd;
    dtNavMeshQuery& query;
    const dtNavMesh& mesh;
};

}  // namespace engine
