/*
 * Turns the scene's geometry sources into a Detour mesh, then keeps a query and a crowd built on
 * that mesh. A bake runs in a fixed order: gather triangles, build the mesh, attach the query, and
 * create the crowd last. Position and path lookups read only the query, so they work without a
 * crowd. Each frame with elapsed time gives every registered agent a turn before the shared crowd
 * update and another after it. Agents are held by handle, and emptied entries are erased only
 * outside that frame step.
 */
#include "engine/navigation/Navigation.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/internal/navigation/NavAgentStep.h"
#include "engine/internal/navigation/NavCrowd.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/internal/navigation/NavMeshBaker.h"
#include "engine/navigation/NavMeshSource.h"

namespace engine {

namespace {

// Search nodes for one query: enough for a level-sized A* without a tile grid.
constexpr int kQueryNodes = 2048;
// Caps both the polygons of a route and its corners. A longer route is cut, keeping the part
// nearest the start.
constexpr int kMaxPathPolygons = 256;
// How far around a path's ends to look for the mesh (horizontal, vertical, horizontal).
constexpr float kPathEndSearch[3] = {2.0f, 4.0f, 2.0f};

NavMeshGeometry GatherGeometry(Runtime& runtime) {
    NavMeshGeometry geometry;
    for (const NavMeshSource* source : runtime.FindObjectsOfType<NavMeshSource>()) {
        const size_t before = geometry.indices.size();
        source->AppendWorldTriangles(geometry.vertices, geometry.indices);
        const bool walkable = source->Kind() == NavMeshSourceKind::Walkable;
        // One flag per triangle, in index order: a source that appended 36 indices adds 12 equal
        // flags. A source that appended nothing adds none.
        geometry.walkable.insert(geometry.walkable.end(), (geometry.indices.size() - before) / 3, walkable);
    }
    return geometry;
}

}  // namespace

// Detour allocates these objects through its own allocator, so they must go back through its free
// functions, not plain delete.
void Navigation::MeshDeleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
void Navigation::QueryDeleter::operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }

Navigation::Navigation(Runtime& runtime) : m_Runtime(runtime) {}

Navigation::~Navigation() {
    OnShutdown();
}

void Navigation::OnShutdown() {
    for (Handle<NavMeshAgent>& agent : m_Agents) {
        if (NavMeshAgent* live = agent.Get()) live->ForgetNavigation();
    }
    m_Agents.clear();
    // The listener captures this object, so it must be gone before the object is.
    if (m_SceneLoadedListener) {
        m_Runtime.Scenes().RemoveSceneLoaded(*m_SceneLoadedListener);
        m_SceneLoadedListener.reset();
    }
    Release();
}

void Navigation::Release() {
    // The crowd and the query point into the mesh, so they go first.
    m_Crowd.reset();
    m_Query.reset();
    m_Mesh.reset();
}

bool Navigation::Bake(const NavMeshBuildSettings& settings, const std::vector<OffMeshLink>& links) {
    Release();
    for (Handle<NavMeshAgent>& agent : m_Agents) {
        if (NavMeshAgent* live = agent.Get()) live->LeaveCrowd();
    }
    m_Settings = settings;

    NavMeshBakeResult result = BakeNavMesh(GatherGeometry(m_Runtime), settings, links);
    for (const std::string& warning : result.warnings) Log::Warning("Navigation bake: {}", warning);
    if (!result.mesh) {
        Log::Warning("Navigation bake made no mesh: {}", result.error);
        return false;
    }
    m_Query.reset(dtAllocNavMeshQuery());
    // Until here the mesh belongs to the local result. If the query fails, returning frees the
    // mesh and m_Mesh stays null, so IsBaked reports false.
    if (!m_Query || dtStatusFailed(m_Query->init(result.mesh.get(), kQueryNodes))) {
        Log::Error("Navigation bake: Detour could not make a query for the mesh");
        m_Query.reset();
        return false;
    }
    // Ownership moves but the address does not, so the pointer the query took in init stays valid.
    m_Mesh.reset(result.mesh.release());
    RebuildCrowd();
    Log::Info("Navigation baked: {} polygons, {} off-mesh links", result.polygonCount, links.size());
    return true;
}

void Navigation::RebuildCrowd() {
    // Room around the agents for dtCrowd's proximity grid and placement search.
    const float maxAgentRadius = m_Settings.agentRadius * 2.0f;
    // An agent radius of 0.5 gives 1.0 here; 0.02 would give 0.04 and is raised to 0.1. If
    // creation fails, the bake still succeeds and queries still answer.
    m_Crowd = NavCrowd::Create(*m_Mesh, m_CrowdCapacity, std::max(maxAgentRadius, 0.1f));
    if (!m_Crowd) Log::Error("Navigation: dtCrowd refused the mesh; agents will not move");
}

void Navigation::BakeOnSceneLoaded(bool enabled, const NavMeshBuildSettings& settings,
                                   std::vector<OffMeshLink> links) {
    // Stored even when a listener exists: the listener reads these members when it fires, so a
    // repeated call changes the next bake without adding a second listener.
    m_SceneSettings = settings;
    m_SceneLinks = std::move(links);
    if (enabled && !m_SceneLoadedListener) {
        m_SceneLoadedListener =
            m_Runtime.Scenes().AddSceneLoaded([this](int) { Bake(m_SceneSettings, m_SceneLinks); });
    } else if (!enabled && m_SceneLoadedListener) {
        m_Runtime.Scenes().RemoveSceneLoaded(*m_SceneLoadedListener);
        m_SceneLoadedListener.reset();
    }
}

void Navigation::Clear() {
    // The agents stay registered and the scene listener stays in place, so a later bake can serve
    // them again.
    for (Handle<NavMeshAgent>& agent : m_Agents) {
        if (NavMeshAgent* live = agent.Get()) live->LeaveCrowd();
    }
    Release();
}

bool Navigation::IsBaked() const { return m_Mesh != nullptr; }

bool Navigation::SamplePosition(Vector3 source, float maxDistance, Vector3& hit) const {
    // Written as a negated comparison so that NaN is refused along with negative distances.
    if (!m_Query || !(maxDistance >= 0.0f)) return false;
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    const dtQueryFilter filter = MakeWalkFilter();
    dtPolyRef polygon = 0;
    float nearest[3];
    if (dtStatusFailed(m_Query->findNearestPoly(recast::Point(source), extents, &filter, &polygon, nearest)) ||
        polygon == 0) {
        return false;
    }
    // The search box reaches past the sphere in its corners.
    const Vector3 found = recast::ToVector(nearest);
    // With maxDistance 2, a point 2 away on both X and Z is inside the box but about 2.83 from the
    // source, so it is refused and hit is left untouched.
    if (Vector3::Distance(found, source) > maxDistance) return false;
    hit = found;
    return true;
}

bool Navigation::CalculatePath(Vector3 from, Vector3 to, std::vector<Vector3>& corners) const {
    corners.clear();
    if (!m_Query) return false;
    const dtQueryFilter filter = MakeWalkFilter();
    dtPolyRef startRef = 0;
    dtPolyRef endRef = 0;
    float start[3];
    float end[3];
    // Detour takes half extents, so each end is searched in a box 4 wide, 8 tall and 4 deep.
    m_Query->findNearestPoly(recast::Point(from), kPathEndSearch, &filter, &startRef, start);
    m_Query->findNearestPoly(recast::Point(to), kPathEndSearch, &filter, &endRef, end);
    // Both references began at zero, so a failed search and an empty one are caught alike, before
    // start or end is read.
    if (startRef == 0 || endRef == 0) return false;

    dtPolyRef path[kMaxPathPolygons];
    int pathCount = 0;
    m_Query->findPath(startRef, endRef, start, end, &filter, path, &pathCount, kMaxPathPolygons);
    if (pathCount == 0) return false;
    // Also taken when the route was cut at the polygon cap.
    if (path[pathCount - 1] != endRef) {
        // Unreachable: end at the point of the last polygon nearest the goal.
        m_Query->closestPointOnPoly(path[pathCount - 1], end, end, nullptr);
    }
    float points[kMaxPathPolygons * 3];
    int pointCount = 0;
    m_Query->findStraightPath(start, end, path, pathCount, points, nullptr, nullptr, &pointCount,
                              kMaxPathPolygons);
    // The first corner is the snapped start itself, not the first turn.
    for (int i = 0; i < pointCount; ++i) corners.push_back(recast::ToVector(&points[i * 3]));
    return pointCount > 0;
}

void Navigation::SetCrowdCapacity(int capacity) {
    if (capacity < 1) {
        Log::Warning("Navigation: crowd capacity {} refused (at least 1)", capacity);
        return;
    }
    m_CrowdCapacity = capacity;
}

int Navigation::CrowdAgentCount() const { return m_Crowd ? m_Crowd->AgentCount() : 0; }

void Navigation::Register(NavMeshAgent& agent) {
    // Erasing would shift entries under the frame step's index loops. Appending does not, and
    // those loops reread the size, so an agent added mid-step is reached in the same pass.
    if (!m_Stepping) {
        std::erase_if(m_Agents, [](const Handle<NavMeshAgent>& h) { return !h; });
    }
    m_Agents.emplace_back(&agent);
}

void Navigation::Unregister(NavMeshAgent& agent) {
    agent.LeaveCrowd();
    for (Handle<NavMeshAgent>& entry : m_Agents) {
        if (entry.RawPointer() == &agent) entry.Reset();
    }
    if (!m_Stepping) {
        std::erase_if(m_Agents, [](const Handle<NavMeshAgent>& h) { return !h; });
    }
}

std::optional<NavAgentStep> Navigation::MakeStep() {
    // The crowd is created last and released first, so having one means the query and mesh exist
    // too.
    if (!m_Crowd) return std::nullopt;
    return NavAgentStep{*m_Crowd, *m_Query, *m_Mesh};
}

void Navigation::OnAfterUpdate() {
    const float deltaTime = m_Runtime.GetClock().deltaTime;
    if (!m_Crowd || deltaTime <= 0.0f) return;

    NavAgentStep step{*m_Crowd, *m_Query, *m_Mesh};
    m_Stepping = true;
    // By index: an agent that fails to join disables itself, which empties its entry.
    for (size_t i = 0; i < m_Agents.size(); ++i) {
        if (NavMeshAgent* agent = m_Agents[i].Get()) agent->BeforeCrowdUpdate(step);
    }
    m_Crowd->Update(deltaTime);
    for (size_t i = 0; i < m_Agents.size(); ++i) {
        if (NavMeshAgent* agent = m_Agents[i].Get()) agent->AfterCrowdUpdate(step, deltaTime);
    }
    m_Stepping = false;
    // Sweeps out the entries that Unregister could only empty during the step.
    std::erase_if(m_Agents, [](const Handle<NavMeshAgent>& h) { return !h; });
}

}  // namespace engine
