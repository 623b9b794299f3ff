// The bridge to Recast/Detour types: owning pointers for objects that come
// from the libraries' allocators (and must go back through their free
// functions), and points passed as float triples. Recast's axes are ours
// unchanged; only its idea of a front face differs, which the sources handle.
#pragma once

#include <memory>

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include "engine/math/Vector.h"

namespace engine::recast {

template <typename T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* pointer) const { Free(pointer); }
};

using Heightfield = std::unique_ptr<rcHeightfield, Deleter<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield =
    std::unique_ptr<rcCompactHeightfield, Deleter<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, Deleter<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Deleter<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail = std::unique_ptr<rcPolyMeshDetail, Deleter<rcPolyMeshDetail, rcFreePolyMeshDetail>>;
using NavMesh = std::unique_ptr<dtNavMesh, Deleter<dtNavMesh, dtFreeNavMesh>>;
using NavMeshQuery = std::unique_ptr<dtNavMeshQuery, Deleter<dtNavMeshQuery, dtFreeNavMeshQuery>>;
using Crowd = std::unique_ptr<dtCrowd, Deleter<dtCrowd, dtFreeCrowd>>;

struct Point {
    float v[3];
    explicit Point(Vector3 p) : v{p.x, p.y, p.z} {}
    operator const float*() const { return v; }
};
inline Vector3 ToVector(const float* p) { return {p[0], p[1], p[2]}; }

}  // namespace engine::recast
