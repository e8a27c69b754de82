// Queries on the engine's navigation mesh (the one given to NavigationSystem) and the area
// table. Every query takes an area mask (bit i = area i); NavMesh::allAreas passes every area.
// With no mesh, or with NaN input, queries fail (false, invalid path), never crash.
#pragma once

#include <string>

#include "engine/math/vector3.h"
#include "engine/navigation/navMeshAreas.h"
#include "engine/navigation/navMeshHit.h"
#include "engine/navigation/navMeshPath.h"

namespace engine {

class NavMesh {
  public:
    static constexpr int allAreas = NavMeshAreas::allAreas;

    // The mesh point nearest `sourcePosition` within `maxDistance` (straight-line distance).
    static bool samplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance,
                               int areaMask);
    // A path from `sourcePosition` to `targetPosition`; true when one was found (complete or
    // partial). The source must lie near the mesh (within 2 m across, 4 m up or down). The
    // target snaps onto the mesh; when it lies off the mesh the path is partial and ends at
    // the reachable mesh point nearest it. A target on a part of the mesh the source cannot
    // reach gives an invalid path.
    static bool calculatePath(const Vector3& sourcePosition, const Vector3& targetPosition,
                              int areaMask, NavMeshPath& path);
    // Walks the mesh surface from `sourcePosition` toward `targetPosition`; true when an edge
    // stops it (hit.position is where, hit.normal the edge's normal), false when the target is
    // reached (hit.position is the target on the mesh).
    static bool raycast(const Vector3& sourcePosition, const Vector3& targetPosition,
                        NavMeshHit& hit, int areaMask);
    // The nearest boundary edge of the mesh around `sourcePosition`.
    static bool findClosestEdge(const Vector3& sourcePosition, NavMeshHit& hit, int areaMask);
    // A random point of the whole mesh (areas weighted by surface), from engine::Random.
    static bool randomPoint(Vector3& result, int areaMask = allAreas);
    // A random point reachable from `center` within about `radius`.
    static bool randomPointAround(const Vector3& center, float radius, Vector3& result,
                                  int areaMask = allAreas);

    // Area table: names "Walkable" 0, "Not Walkable" 1, "Jump" 2, others unnamed. Costs are
    // multipliers of distance (1 by default, 2 for "Jump"); below 1 is refused, as a cheaper
    // area would make paths that are not the shortest.
    static void setAreaCost(int areaIndex, float cost);
    static float getAreaCost(int areaIndex);
    static int getAreaFromName(const std::string& areaName);  // -1 when unknown
    static void setAreaName(int areaIndex, const std::string& areaName);
};

}  // namespace engine
