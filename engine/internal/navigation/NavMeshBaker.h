// Turns a triangle soup into a Detour navigation mesh with Recast: one tile
// covering the whole level. Walkable triangles keep their floors where the
// slope allows; wherever obstacle triangles fill the room an agent would
// stand in, the floor is cut, and the erosion keeps agents a radius away.
#pragma once

#include <string>
#include <vector>

#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/internal/navigation/RecastTypes.h"

namespace engine {

struct NavMeshGeometry {
    std::vector<float> vertices;  // x, y, z per vertex, world space
    std::vector<int> indices;     // three per triangle
    std::vector<bool> walkable;   // one per triangle; false for obstacles
};

struct NavMeshBakeResult {
    recast::NavMesh mesh;  // empty when nothing walkable came out, or on failure
    std::string error;     // why there is no mesh
    std::vector<std::string> warnings;
    int polygonCount = 0;
};

// Polygon flag every walkable polygon and link carries; the crowd's filter asks for it.
inline constexpr unsigned short kNavWalkFlag = 1;

inline dtQueryFilter MakeWalkFilter() {
    dtQueryFilter filter;
    filter.setIncludeFlags(kNavWalkFlag);
    return filter;
}

NavMeshBakeResult BakeNavMesh(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings,
                              const std::vector<OffMeshLink>& links);

}  // namespace engine
