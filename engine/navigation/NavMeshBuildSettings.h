// What a navigation mesh is baked for: the agent it must carry and the grain
// of the voxels it is measured in. Lengths in metres, the slope in degrees.
#pragma once

namespace engine {

struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    // Highest step an agent walks up without a link.
    float maxClimb = 0.4f;
    // Steepest floor still walkable, measured from the horizontal.
    float maxSlope = 45.0f;
    // A third of the radius keeps corners tight without making a phone-sized
    // level's grid too big for one tile.
    float cellSize = 0.2f;
    float cellHeight = 0.1f;
    // Walkable islands smaller than this (square metres) are dropped as noise.
    float minRegionArea = 2.0f;
};

}  // namespace engine
