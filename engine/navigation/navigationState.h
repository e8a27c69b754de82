// Inside the NavigationSystem: the engine's mesh with its Detour query and crowd, the area
// table and the agents' run-time slots. Included only by sources in engine/navigation.
#pragma once

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/navigation/navMeshAreas.h"
#include "engine/navigation/navMeshPath.h"

namespace engine {
class NavMeshAgent;
class NavMeshData;
}  // namespace engine

namespace engine::detail {

struct QueryDeleter {
    void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};
struct CrowdDeleter {
    void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
};

// An agent's Detour side. The crowd agent handles avoidance and moves along the surface; the
// corridor holds the agent's own path, which this layer follows.
struct AgentSlot {
    NavMeshAgent* agent = nullptr;
    int crowdIndex = -1;
    dtPathCorridor corridor;
    std::uint64_t revision = 0;  // mesh revision the corridor was checked against
    Vector3 lastWritten;         // transform position last written by the agent
    bool wroteTransform = false;
    // On an off-mesh link: where an automatic crossing began and how far it has come.
    Vector3 linkFrom;  // where the crossing began
    float linkTravelled = 0;
    bool warnedOffMesh = false;
};

struct NavigationState {
    std::unique_ptr<NavMeshData> data;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd;
    int crowdCapacity = 0;
    float crowdMaxRadius = 0;
    std::uint64_t meshSerial = 0;  // bumped each time another mesh is set
    std::uint64_t nextSerial = 0;
    float areaCosts[NavMeshAreas::count];
    std::string areaNames[NavMeshAreas::count];
    std::vector<int> crowdFilterMasks;  // area mask of each crowd filter slot
    std::vector<std::unique_ptr<AgentSlot>> agents;

    NavigationState();
    dtQueryFilter filter(int areaMask) const;
    float agentHeight() const;
};

// Shared by NavMesh::calculatePath and the agents: the polygons and corners from `source` to
// `target`. False (status invalid) when there is no path.
bool findPath(NavigationState& s, const Vector3& source, const Vector3& target, int areaMask,
              NavMeshPath& path);
// The polygon nearest `point` within the default reach (2 m across, 4 m up and down).
dtPolyRef nearestPolygon(NavigationState& s, const Vector3& point, const dtQueryFilter& filter,
                         Vector3& nearest);

}  // namespace engine::detail
