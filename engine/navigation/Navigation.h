// Navigation for one runtime: bakes a navigation mesh from the NavMeshSource
// components present, answers queries on it, and moves the NavMeshAgents
// through a shared crowd once per frame (after Update, on the game clock).
//
// The scene code bakes after building its objects, or asks for a bake on
// every scene load. Agents enabled before the bake join the crowd when it
// comes; a new bake rebuilds the crowd and puts every agent back on the mesh.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/RuntimeModule.h"
#include "engine/math/Vector.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/OffMeshLink.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

class Runtime;
class NavMeshAgent;
class NavCrowd;
struct NavAgentStep;

class Navigation final : public RuntimeModule {
public:
    explicit Navigation(Runtime& runtime);
    ~Navigation() override;
    Navigation(const Navigation&) = delete;
    Navigation& operator=(const Navigation&) = delete;

    // Replaces the mesh with one baked from the sources now present. False
    // (logged) when nothing walkable came out; the old mesh is gone either way.
    bool Bake(const NavMeshBuildSettings& settings = {}, const std::vector<OffMeshLink>& links = {});
    // Bakes with these after every scene load, or stops doing so.
    void BakeOnSceneLoaded(bool enabled, const NavMeshBuildSettings& settings = {},
                           std::vector<OffMeshLink> links = {});
    // Drops the mesh and the crowd; agents wait for the next bake.
    void Clear();
    bool IsBaked() const;
    const NavMeshBuildSettings& Settings() const { return m_Settings; }

    // The nearest point on the mesh within `maxDistance` of `source`.
    bool SamplePosition(Vector3 source, float maxDistance, Vector3& hit) const;
    // Corners of the shortest path from `from` to `to` (both snapped to the
    // mesh), ending short of `to` when it cannot be reached. False without one.
    bool CalculatePath(Vector3 from, Vector3 to, std::vector<Vector3>& corners) const;

    // The most agents the crowd of the next bake holds.
    void SetCrowdCapacity(int capacity);
    int CrowdAgentCount() const;

    void OnAfterUpdate() override;
    void OnShutdown() override;

private:
    friend class NavMeshAgent;
    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);
    void Release();
    void RebuildCrowd();
    // The step context for agent calls made outside the frame step; none before a bake.
    std::optional<NavAgentStep> MakeStep();

    struct MeshDeleter {
        void operator()(dtNavMesh* mesh) const;
    };
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* query) const;
    };

    Runtime& m_Runtime;
    NavMeshBuildSettings m_Settings;
    std::unique_ptr<dtNavMesh, MeshDeleter> m_Mesh;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> m_Query;
    std::unique_ptr<NavCrowd> m_Crowd;
    int m_CrowdCapacity = 256;
    std::vector<Handle<NavMeshAgent>> m_Agents;
    bool m_Stepping = false;
    std::optional<int> m_SceneLoadedListener;
    NavMeshBuildSettings m_SceneSettings;
    std::vector<OffMeshLink> m_SceneLinks;
};

}  // namespace engine
