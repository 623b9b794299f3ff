/*
 * Bakes triangles into a Detour navigation mesh of a single tile. BakeNavMesh is the entry point:
 * it checks the settings, marks the triangles flat enough to walk on, has BuildPolygons take them
 * through Recast's voxel stages, and has MakeDetourMesh pack the polygons and off-mesh links into
 * the tile. One rcConfig, derived from the settings and the geometry's bounds, is shared by the
 * stages, so their grids line up cell for cell. The steps signal failure by returning an empty
 * handle, and the messages Recast logged on the way become either the error text or warnings.
 */
#include "engine/internal/navigation/NavMeshBaker.h"

#include <DetourNavMeshBuilder.h>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// Collects what Recast reports so the bake can hand it to the log.
class RecastMessages final : public rcContext {
public:
    // The true turns logging on in the base class; with it off, Recast's messages would not reach
    // doLog.
    RecastMessages() : rcContext(true) {}
    std::vector<std::string> lines;

protected:
    // Progress notes are dropped, so whatever is in lines afterwards is a warning or an error. The
    // text is copied because Recast owns the buffer it is formatted in.
    void doLog(const rcLogCategory category, const char* message, const int length) override {
        if (category == RC_LOG_PROGRESS) return;
        lines.emplace_back(message, static_cast<size_t>(length));
    }
};

// Returns an empty string when the settings can be used. The comparisons are written as negated
// conditions so that a NaN, which fails any comparison, is refused as well. A radius or climb of
// zero passes; a height or cell size of zero does not, since MakeConfig divides by the cell sizes.
std::string CheckSettings(const NavMeshBuildSettings& s) {
    if (!(s.agentRadius >= 0.0f) || !(s.agentHeight > 0.0f) || !(s.maxClimb >= 0.0f)) {
        return "agent radius, height and climb must be positive";
    }
    if (!(s.maxSlope >= 0.0f && s.maxSlope < 90.0f)) return "max slope must lie in 0..90 degrees";
    if (!(s.cellSize > 0.0f) || !(s.cellHeight > 0.0f)) return "cell size and height must be positive";
    return {};
}

// Converts metres into whole voxels, rounding against the agent: height and radius go up, climb
// goes down. With a radius of 0.5 and cells of 0.2, 2.5 becomes 3 cells, so the mesh keeps 0.6 m
// from walls; rounding down would let the agent overlap them.
rcConfig MakeConfig(const NavMeshBuildSettings& s, const float* bmin, const float* bmax) {
    rcConfig config{};
    config.cs = s.cellSize;
    config.ch = s.cellHeight;
    config.walkableSlopeAngle = s.maxSlope;
    config.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    config.walkableClimb = static_cast<int>(std::floor(s.maxClimb / s.cellHeight));
    config.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    // Long straight edges are split every 12 m so polygons stay reasonably local.
    config.maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
    // Measured in cells: at a cell size of 0.2 a simplified outline may stray about 0.26 m from
    // the voxel edge.
    config.maxSimplificationError = 1.3f;
    const float cellArea = s.cellSize * s.cellSize;
    // Recast counts region areas in grid cells, hence the division: 2 square metres at a cell size
    // of 0.2 is about 50 cells.
    config.minRegionArea = static_cast<int>(s.minRegionArea / cellArea);
    // Regions under ~8 m^2 are merged into neighbours, which keeps polygon counts down.
    config.mergeRegionArea = static_cast<int>(8.0f / cellArea);
    // Six is also the most vertices Detour accepts per polygon, so raising this would make the
    // packing in MakeDetourMesh fail.
    config.maxVertsPerPoly = 6;
    // Heights are sampled every six cells, and the detail surface may differ from the voxels by
    // about one cell height.
    config.detailSampleDist = s.cellSize * 6.0f;
    config.detailSampleMaxError = s.cellHeight;
    rcVcopy(config.bmin, bmin);
    rcVcopy(config.bmax, bmax);
    // Needs the bounds and cell size set above; the width and height it yields size each
    // heightfield of the bake.
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    return config;
}

// Area per triangle: walkable floors keep RC_WALKABLE_AREA where their slope
// allows, everything else (walls, undersides, obstacles) is RC_NULL_AREA.
std::vector<unsigned char> TriangleAreas(rcContext& context, const NavMeshGeometry& geometry, float maxSlope) {
    // Only triangles flagged walkable are put to the slope test. An obstacle's flat top would pass
    // it too, so obstacles are left out of the list and keep RC_NULL_AREA.
    const int vertexCount = static_cast<int>(geometry.vertices.size() / 3);
    const int triangleCount = static_cast<int>(geometry.indices.size() / 3);
    std::vector<unsigned char> areas(static_cast<size_t>(triangleCount), RC_NULL_AREA);
    std::vector<int> walkableIndices;
    std::vector<int> walkableTriangles;
    for (int t = 0; t < triangleCount; ++t) {
        if (!geometry.walkable[static_cast<size_t>(t)]) continue;
        walkableTriangles.push_back(t);
        for (int k = 0; k < 3; ++k) walkableIndices.push_back(geometry.indices[static_cast<size_t>(t * 3 + k)]);
    }
    // rcMarkWalkableTriangles writes only the entries that pass the slope test, so the rest must
    // already hold RC_NULL_AREA.
    std::vector<unsigned char> walkableAreas(walkableTriangles.size(), RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, maxSlope, geometry.vertices.data(), vertexCount, walkableIndices.data(),
                            static_cast<int>(walkableTriangles.size()), walkableAreas.data());
    // Scatters the results back to the full list. If triangles 1 and 2 of three are walkable,
    // results 0 and 1 land in areas[1] and areas[2].
    for (size_t i = 0; i < walkableTriangles.size(); ++i) {
        areas[static_cast<size_t>(walkableTriangles[i])] = walkableAreas[i];
    }
    return areas;
}

// Obstacle triangles alone, voxelised on the same grid.
recast::Heightfield RasterizeObstacles(rcContext& context, const rcConfig& config, const NavMeshGeometry& geometry) {
    // Gathers the vertex indices of the unwalkable triangles; the vertex array itself is shared,
    // so the indices need no renumbering. An empty handle means Recast failed.
    std::vector<int> indices;
    for (size_t t = 0; t < geometry.walkable.size(); ++t) {
        if (geometry.walkable[t]) continue;
        indices.insert(indices.end(), geometry.indices.begin() + static_cast<long>(t * 3),
                       geometry.indices.begin() + static_cast<long>(t * 3 + 3));
    }
    recast::Heightfield obstacles(rcAllocHeightfield());
    if (!obstacles || !rcCreateHeightfield(&context, *obstacles, config.width, config.height, config.bmin,
                                           config.bmax, config.cs, config.ch)) {
        return {};
    }
    const int triangleCount = static_cast<int>(indices.size() / 3);
    // The area value has no effect on the result, as CarveObstacles reads only where the spans
    // begin and end.
    const std::vector<unsigned char> areas(static_cast<size_t>(triangleCount), RC_WALKABLE_AREA);
    if (!rcRasterizeTriangles(&context, geometry.vertices.data(), static_cast<int>(geometry.vertices.size() / 3),
                              indices.data(), areas.data(), triangleCount, *obstacles, 0)) {
        return {};
    }
    return obstacles;
}

// Recast merges the area of spans whose tops lie within a climb of each other
// (and always when a lower span joins a higher one), so an unwalkable area
// rasterised with the floor does not reliably stay unwalkable. Instead, every
// walkable span whose standing room (its top up to an agent's height) meets
// an obstacle voxel is cleared afterwards, before the erosion.
void CarveObstacles(const rcHeightfield& obstacles, int walkableHeight, rcCompactHeightfield& compact) {
    for (int z = 0; z < compact.height; ++z) {
        for (int x = 0; x < compact.width; ++x) {
            // Both fields were built from the same config, so x and z name the same column in
            // each, and heights are voxels above the same bottom.
            const rcSpan* column = obstacles.spans[x + z * obstacles.width];
            if (!column) continue;
            const rcCompactCell& cell = compact.cells[x + z * compact.width];
            const int end = static_cast<int>(cell.index + cell.count);
            for (int i = static_cast<int>(cell.index); i < end; ++i) {
                if (compact.areas[i] == RC_NULL_AREA) continue;
                // In the compact field y is where the open space starts, which is the top of the
                // solid span below it.
                const int floor = compact.spans[i].y;
                for (const rcSpan* o = column; o; o = o->next) {
                    // Both ends are inclusive. With floor 10 and walkableHeight 20, an obstacle
                    // span 5..9 stays below and 31..35 above, while 5..10 and 30..35 clear the
                    // floor. Counting a top level with the floor also clears the surface of the
                    // obstacle itself.
                    if (static_cast<int>(o->smax) >= floor && static_cast<int>(o->smin) <= floor + walkableHeight) {
                        compact.areas[i] = RC_NULL_AREA;
                        break;
                    }
                }
            }
        }
    }
}

// BuildPolygons fills either both handles or neither.
struct PolygonMeshes {
    recast::PolyMesh mesh;
    recast::PolyMeshDetail detail;
};

// The Recast pipeline from voxels to polygons; empty meshes on failure.
PolygonMeshes BuildPolygons(rcContext& context, const rcConfig& config, const NavMeshGeometry& geometry,
                            const std::vector<unsigned char>& areas) {
    const int vertexCount = static_cast<int>(geometry.vertices.size() / 3);
    const int triangleCount = static_cast<int>(geometry.indices.size() / 3);

    recast::Heightfield solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax,
                                       config.cs, config.ch)) {
        return {};
    }
    // Obstacles are rasterised here too, with their null area, so that they take up space in the
    // solid field; CarveObstacles later settles which floors they block.
    if (!rcRasterizeTriangles(&context, geometry.vertices.data(), vertexCount, geometry.indices.data(),
                              areas.data(), triangleCount, *solid, config.walkableClimb)) {
        return {};
    }
    // The order matters: this filter makes low steps next to walkable spans walkable again, so the
    // two that take walkability away at ledges and under low ceilings must run after it.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    recast::CompactHeightfield compact(rcAllocCompactHeightfield());
    if (!compact ||
        !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact)) {
        return {};
    }
    // The compact field keeps its own data, so the solid one can be released before another
    // heightfield is allocated.
    solid.reset();
    // Without an unwalkable triangle there is nothing to carve, and the second rasterisation is
    // skipped.
    if (std::find(geometry.walkable.begin(), geometry.walkable.end(), false) != geometry.walkable.end()) {
        recast::Heightfield obstacles = RasterizeObstacles(context, config, geometry);
        if (!obstacles) return {};
        CarveObstacles(*obstacles, config.walkableHeight, *compact);
    }
    // Pulls the walkable area back by the agent's radius, so that the mesh describes where its
    // centre may be. Obstacles have to be carved by now, or paths would hug them with no
    // clearance.
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact)) return {};
    // rcBuildRegions grows its regions from this distance field, so it has to come first. The
    // border of 0 fits a single tile, which has no neighbours to overlap.
    if (!rcBuildDistanceField(&context, *compact)) return {};
    if (!rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea)) return {};

    recast::ContourSet contours(rcAllocContourSet());
    // The flag applies maxEdgeLen to edges along walls only; edges shared between regions are not
    // split.
    if (!contours || !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen,
                                      *contours, RC_CONTOUR_TESS_WALL_EDGES)) {
        return {};
    }
    PolygonMeshes result;
    result.mesh.reset(rcAllocPolyMesh());
    if (!result.mesh || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *result.mesh)) return {};
    result.detail.reset(rcAllocPolyMeshDetail());
    // Adds height detail to the flat polygons by sampling the compact field, which therefore has
    // to live until here.
    if (!result.detail || !rcBuildPolyMeshDetail(&context, *result.mesh, *compact, config.detailSampleDist,
                                                 config.detailSampleMaxError, *result.detail)) {
        return {};
    }
    return result;
}

// Parallel arrays in the layout Detour reads: entry i of each belongs to link i, and vertices
// holds six floats per link, start then end.
struct LinkArrays {
    std::vector<float> vertices;
    std::vector<float> radii;
    std::vector<unsigned short> flags;
    std::vector<unsigned char> areas;
    std::vector<unsigned char> directions;
    std::vector<unsigned int> ids;
};

LinkArrays MakeLinkArrays(const std::vector<OffMeshLink>& links) {
    LinkArrays arrays;
    for (size_t i = 0; i < links.size(); ++i) {
        const OffMeshLink& link = links[i];
        arrays.vertices.insert(arrays.vertices.end(),
                               {link.start.x, link.start.y, link.start.z, link.end.x, link.end.y, link.end.z});
        arrays.radii.push_back(link.radius);
        arrays.flags.push_back(kNavWalkFlag);
        arrays.areas.push_back(RC_WALKABLE_AREA);
        // Zero makes the link one-way, from start to end.
        arrays.directions.push_back(link.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
        // The id is the link's index, which lets ReportLooseLinks find the link again after Detour
        // has dropped some.
        arrays.ids.push_back(static_cast<unsigned int>(i));
    }
    return arrays;
}

// Detour drops a link whose start is off the mesh and leaves one dangling
// whose end is; either way no path can use it, which a designer wants to hear.
void ReportLooseLinks(const dtNavMesh& navMesh, const std::vector<OffMeshLink>& links,
                      std::vector<std::string>& warnings) {
    // One bit mask per link: bit 0 for a joined start, bit 1 for a joined end. A link Detour
    // dropped is not in the tile and keeps 0.
    std::vector<int> endsJoined(links.size(), 0);
    const dtMeshTile* tile = navMesh.getTile(0);
    if (tile && tile->header) {
        for (int i = 0; i < tile->header->offMeshConCount; ++i) {
            const dtOffMeshConnection& connection = tile->offMeshCons[i];
            const dtPoly& poly = tile->polys[connection.poly];
            int joined = 0;
            for (unsigned int l = poly.firstLink; l != DT_NULL_LINK; l = tile->links[l].next) {
                // On a link's polygon, edge 0 is the start and edge 1 the end, so joining both
                // gives 1 | 2 = 3.
                joined |= 1 << tile->links[l].edge;
            }
            if (connection.userId < links.size()) endsJoined[connection.userId] = joined;
        }
    }
    for (size_t i = 0; i < links.size(); ++i) {
        // A mask of 1 means the start was joined and the end is loose; 0 is reported as a loose
        // start.
        if (endsJoined[i] == 3) continue;
        const OffMeshLink& link = links[i];
        warnings.push_back(fmt::format("off-mesh link {} from ({}, {}, {}) to ({}, {}, {}) does not reach the mesh "
                                       "at its {}",
                                       i, link.start.x, link.start.y, link.start.z, link.end.x, link.end.y,
                                       link.end.z, (endsJoined[i] & 1) ? "end" : "start"));
    }
}

recast::NavMesh MakeDetourMesh(const rcConfig& config, const PolygonMeshes& polygons,
                               const NavMeshBuildSettings& settings, const std::vector<OffMeshLink>& links,
                               std::string& error) {
    rcPolyMesh& mesh = *polygons.mesh;
    // Recast leaves the flags for the caller to set. A polygon whose flags stay 0 matches no
    // include mask of a Detour query filter, so no path crosses it.
    for (int i = 0; i < mesh.npolys; ++i) {
        mesh.flags[i] = mesh.areas[i] == RC_WALKABLE_AREA ? kNavWalkFlag : 0;
    }
    // The params below point into these arrays, so they must outlive dtCreateNavMeshData.
    const LinkArrays linkArrays = MakeLinkArrays(links);

    dtNavMeshCreateParams params;
    // Fields not set below, such as the tile's position and layer, stay zero.
    std::memset(&params, 0, sizeof(params));
    params.verts = mesh.verts;
    params.vertCount = mesh.nverts;
    params.polys = mesh.polys;
    params.polyAreas = mesh.areas;
    params.polyFlags = mesh.flags;
    params.polyCount = mesh.npolys;
    params.nvp = mesh.nvp;
    params.detailMeshes = polygons.detail->meshes;
    params.detailVerts = polygons.detail->verts;
    params.detailVertsCount = polygons.detail->nverts;
    params.detailTris = polygons.detail->tris;
    params.detailTriCount = polygons.detail->ntris;
    params.offMeshConVerts = linkArrays.vertices.data();
    params.offMeshConRad = linkArrays.radii.data();
    params.offMeshConFlags = linkArrays.flags.data();
    params.offMeshConAreas = linkArrays.areas.data();
    params.offMeshConDir = linkArrays.directions.data();
    params.offMeshConUserID = linkArrays.ids.data();
    params.offMeshConCount = static_cast<int>(links.size());
    // These three are in metres, unlike their namesakes in rcConfig, which count voxels.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.maxClimb;
    rcVcopy(params.bmin, mesh.bmin);
    rcVcopy(params.bmax, mesh.bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        error = "Detour could not pack the polygons (too many vertices for one tile? raise the cell size)";
        return {};
    }
    recast::NavMesh navMesh(dtAllocNavMesh());
    if (!navMesh) {
        // The packed data still belongs to this function here and has to be freed by hand.
        dtFree(data);
        error = "out of memory";
        return {};
    }
    // With DT_TILE_FREE_DATA the mesh frees the data along with the tile, but only once init has
    // succeeded; after a failure it is still ours to free.
    if (dtStatusFailed(navMesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        error = "Detour refused the tile";
        return {};
    }
    return navMesh;
}

}  // namespace

// Returns either a mesh with an empty error or an error with no mesh. The geometry must carry
// three indices and one walkable flag per triangle, as the steps index by triangle number without
// checking.
NavMeshBakeResult BakeNavMesh(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings,
                              const std::vector<OffMeshLink>& links) {
    NavMeshBakeResult result;
    result.error = CheckSettings(settings);
    if (!result.error.empty()) return result;
    const int vertexCount = static_cast<int>(geometry.vertices.size() / 3);
    if (geometry.indices.empty() || vertexCount == 0) {
        result.error = "no geometry to bake (add NavMeshSource components)";
        return result;
    }

    float bmin[3];
    float bmax[3];
    // The bounds cover all vertices, obstacles included, so a far-off obstacle enlarges the grid
    // as well.
    rcCalcBounds(geometry.vertices.data(), vertexCount, bmin, bmax);
    const rcConfig config = MakeConfig(settings, bmin, bmax);

    RecastMessages context;
    const std::vector<unsigned char> areas = TriangleAreas(context, geometry, settings.maxSlope);
    PolygonMeshes polygons = BuildPolygons(context, config, geometry, areas);
    if (!polygons.mesh || !polygons.detail) {
        // The plain text covers failures that logged nothing, such as an allocation that returned
        // null.
        result.error = context.lines.empty() ? "Recast failed" : fmt::format("Recast: {}", fmt::join(context.lines, "; "));
        return result;
    }
    // Recast can succeed with no polygons, for instance when every floor is too steep or erosion
    // leaves nothing.
    if (polygons.mesh->npolys == 0) {
        result.error = "no walkable area in the geometry";
        return result;
    }
    // Polygons store vertex indices in 16 bits with 0xffff reserved, and Detour refuses such a
    // mesh; testing here gives a precise message.
    if (polygons.mesh->nverts >= 0xffff) {
        result.error = "too many vertices for one tile; raise the cell size";
        return result;
    }
    result.mesh = MakeDetourMesh(config, polygons, settings, links, result.error);
    if (!result.mesh) return result;
    // Counts Recast's polygons only, not the extra one Detour adds for each link it keeps.
    result.polygonCount = polygons.mesh->npolys;
    ReportLooseLinks(*result.mesh, links, result.warnings);
    // Whatever Recast logged did not stop the bake, so it is passed on as warnings.
    for (std::string& line : context.lines) result.warnings.push_back("Recast: " + line);
    return result;
}

}  // namespace engine
