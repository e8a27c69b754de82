/*
 * Answers position, path, ray, edge and random-point queries on the navigation mesh through
 * Detour, and keeps the names and costs of areas. A query gets the shared state from navigation(),
 * builds a filter from the caller's area mask, snaps its start onto a polygon where the search
 * needs one, and then runs the Detour call. detail::findPath holds the path search itself, which
 * agents use as well as NavMesh::calculatePath. The area functions go through table() instead, so
 * they need an engine but no mesh.
 */
#include "engine/navigation/navMesh.h"

#include <DetourCommon.h>

#include <cfloat>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/math/random.h"
#include "engine/navigation/detourConvert.h"
#include "engine/navigation/navMeshData.h"
#include "engine/navigation/navMeshDataState.h"
#include "engine/navigation/navigationState.h"
#include "engine/navigation/navigationSystem.h"

namespace engine {

namespace detail {

namespace {

// Half extents of the box in which polygons are looked for: 2 m each way across, 4 m up and down.
constexpr float kReach[3] = {2.0f, 4.0f, 2.0f};
// Second try for a path's target only. The start gets no such fallback, so a source far from the
// mesh fails.
constexpr float kWideReach[3] = {20.0f, 20.0f, 20.0f};
constexpr int kMaxPolys = 2048;
constexpr int kMaxCorners = 512;
// A target farther than this across from its mesh point lies off the mesh.
constexpr float kOnMeshAcross = 0.05f;

}  // namespace

// Returns 0 when there is no mesh, the point is not finite or no polygon passes the filter nearby.
// `nearest` is written only on success, so callers must test the returned reference first.
dtPolyRef nearestPolygon(NavigationState& s, const Vector3& point, const dtQueryFilter& filter,
                         Vector3& nearest) {
    if (!s.query || !isFinite(point)) return 0;
    dtPolyRef ref = 0;
    float out[3];
    // Detour reports success with a zero reference when the box holds no polygon, hence the second
    // test.
    if (dtStatusFailed(s.query->findNearestPoly(DtVec(point), kReach, &filter, &ref, out)) || !ref)
        return 0;
    nearest = toVector(out);
    return ref;
}

// Snaps both ends to the mesh, searches a chain of polygons, then pulls a straight line through it
// to get the corners. The old corners go first, so no failure leaves a stale route in `path`, and
// the mesh serial is stored for NavMeshAgent::setPath to compare.
bool findPath(NavigationState& s, const Vector3& source, const Vector3& target, int areaMask,
              NavMeshPath& path) {
    path.clearCorners();
    path.meshSerial = s.meshSerial;
    if (!s.query || !isFinite(source) || !isFinite(target)) return false;
    const dtQueryFilter filter = s.filter(areaMask);
    Vector3 start, end;
    const dtPolyRef startRef = nearestPolygon(s, source, filter, start);
    if (!startRef) return false;
    dtPolyRef endRef = nearestPolygon(s, target, filter, end);
    if (!endRef) {
        float out[3];
        if (dtStatusFailed(
                s.query->findNearestPoly(DtVec(target), kWideReach, &filter, &endRef, out)) ||
            !endRef)
            return false;
        end = toVector(out);
    }
    // Compares the snapped end with the point asked for. A target 0.2 m outside the mesh edge
    // gives a partial path, one 0.03 m outside still counts as on the mesh, and a height
    // difference is accepted up to the agent's height.
    const float across = std::hypot(end.x - target.x, end.z - target.z);
    const bool targetOffMesh =
        across > kOnMeshAcross || std::fabs(end.y - target.y) > s.agentHeight();

    dtPolyRef polys[kMaxPolys];
    int count = 0;
    const dtStatus status = s.query->findPath(startRef, endRef, DtVec(start), DtVec(end), &filter,
                                              polys, &count, kMaxPolys);
    if (dtStatusFailed(status) || count == 0) return false;
    bool partial = targetOffMesh;
    // The chain ends elsewhere than at the target's polygon. Only a search that ran out of nodes
    // or of room in `polys` is kept, as a partial path.
    if (polys[count - 1] != endRef) {
        // Detour walks as near as it can; when the search was not cut short the target's part
        // of the mesh is out of reach.
        if (!dtStatusDetail(status, DT_OUT_OF_NODES) &&
            !dtStatusDetail(status, DT_BUFFER_TOO_SMALL))
            return false;
        float clamped[3];
        // The end must lie on the last polygon of the chain, so it moves to that polygon's point
        // closest to the target.
        s.query->closestPointOnPoly(polys[count - 1], DtVec(end), clamped, nullptr);
        end = toVector(clamped);
        partial = true;
    }
    float corners[kMaxCorners * 3];
    int cornerCount = 0;
    // With options 0 Detour gives corners only where the line turns, at links and at both ends,
    // not at every polygon border crossed.
    if (dtStatusFailed(s.query->findStraightPath(DtVec(start), DtVec(end), polys, count, corners,
                                                 nullptr, nullptr, &cornerCount, kMaxCorners, 0)) ||
        cornerCount == 0)
        return false;
    path.corners.reserve(cornerCount);
    for (int i = 0; i < cornerCount; ++i) path.corners.push_back(toVector(corners + i * 3));
    // The polygon chain is kept beside the corners because an agent's corridor is built from it.
    path.polygons.assign(polys, polys + count);
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

}  // namespace detail

namespace {

// Null without an engine or without a mesh query, which lets each query fail with one test.
detail::NavigationState* navigation() {
    Engine* e = Engine::current();
    if (!e) return nullptr;
    detail::NavigationState& s = e->system<NavigationSystem>().state();
    return s.query ? &s : nullptr;
}

// Polygon normal by Newell's method over its corners (flat mesh polygons: exact up to height
// detail).
Vector3 polygonNormal(const dtNavMesh& mesh, dtPolyRef ref) {
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    // A polygon that is not ground, such as an off-mesh link, has no surface to measure, so it
    // gets the up vector.
    if (dtStatusFailed(mesh.getTileAndPolyByRef(ref, &tile, &poly)) ||
        poly->getType() != DT_POLYTYPE_GROUND)
        return Vector3::up();
    Vector3 n;
    for (int i = 0; i < poly->vertCount; ++i) {
        const Vector3 a = detail::toVector(&tile->verts[poly->verts[i] * 3]);
        const Vector3 b =
            detail::toVector(&tile->verts[poly->verts[(i + 1) % poly->vertCount] * 3]);
        // Each edge adds its share, and the sum is a normal twice the polygon's area long. For the
        // unit square (0,0,0), (0,0,1), (1,0,1), (1,0,0) only the third edge counts: n.y = (1 - 0)
        // * (1 + 1) = 2, which normalizes to 1.
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    n = n.normalized();
    // The sign depends on the winding of the corners; ground has to face up.
    if (n.y < 0) n = -n;
    // A polygon without area leaves a zero vector, which is replaced by up.
    return n.sqrMagnitude() > 0 ? n : Vector3::up();
}

// Turns an area index into the bit used by area masks, so area 3 gives 8. A reference the mesh
// does not know gives 0, which matches no mask.
int areaMaskOf(const dtNavMesh& mesh, dtPolyRef ref) {
    unsigned char area = 0;
    if (dtStatusFailed(mesh.getPolyArea(ref, &area))) return 0;
    return 1 << area;
}

// Dereferences the mesh data untested, so call it only after navigation() has returned a state.
const dtNavMesh& meshOf(detail::NavigationState& s) {
    return *s.data->state().mesh;
}

// Detour's random searches expect a number from 0 up to but not including 1. A value of 1 becomes
// 0.99999994, the largest float below it.
float randomUnit() {
    const float v = Random::value();
    return v < 1.0f ? v : 0.99999994f;
}

bool validArea(int areaIndex, const char* call) {
    if (areaIndex >= 0 && areaIndex < NavMeshAreas::count) return true;
    Debug::logWarning(std::string("NavMesh.") + call + ": area index " + std::to_string(areaIndex) +
                      " is out of range 0.." + std::to_string(NavMeshAreas::count - 1));
    return false;
}

// Unlike navigation() this does not ask for a mesh, so areas can be set up before one is given. An
// engine must be current.
detail::NavigationState& table() {
    return Engine::current()->system<NavigationSystem>().state();
}

}  // namespace

bool NavMesh::samplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance,
                             int areaMask) {
    hit = NavMeshHit{};
    detail::NavigationState* s = navigation();
    if (!s || !detail::isFinite(sourcePosition) || !std::isfinite(maxDistance) || maxDistance <= 0)
        return false;
    const dtQueryFilter filter = s->filter(areaMask);
    const float reach[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    float out[3];
    if (dtStatusFailed(
            s->query->findNearestPoly(detail::DtVec(sourcePosition), reach, &filter, &ref, out)) ||
        !ref)
        return false;
    const Vector3 p = detail::toVector(out);
    const float distance = Vector3::distance(p, sourcePosition);
    // The search box is a cube, whose corners lie farther away than `maxDistance`. With a maximum
    // of 1, a mesh point off by 0.9 in both x and z is inside the box but 1.27 away, and is
    // refused.
    if (distance > maxDistance) return false;
    hit.position = p;
    hit.normal = polygonNormal(meshOf(*s), ref);
    hit.distance = distance;
    hit.mask = areaMaskOf(meshOf(*s), ref);
    hit.hit = true;
    return true;
}

bool NavMesh::calculatePath(const Vector3& sourcePosition, const Vector3& targetPosition,
                            int areaMask, NavMeshPath& path) {
    detail::NavigationState* s = navigation();
    if (!s) {
        path.clearCorners();
        return false;
    }
    return detail::findPath(*s, sourcePosition, targetPosition, areaMask, path);
}

bool NavMesh::raycast(const Vector3& sourcePosition, const Vector3& targetPosition, NavMeshHit& hit,
                      int areaMask) {
    hit = NavMeshHit{};
    detail::NavigationState* s = navigation();
    if (!s || !detail::isFinite(targetPosition)) return false;
    const dtQueryFilter filter = s->filter(areaMask);
    Vector3 start;
    const dtPolyRef startRef = detail::nearestPolygon(*s, sourcePosition, filter, start);
    if (!startRef) return false;
    float t = 0;
    float normal[3] = {0, 0, 0};
    dtPolyRef visited[256];
    int count = 0;
    if (dtStatusFailed(s->query->raycast(startRef, detail::DtVec(start),
                                         detail::DtVec(targetPosition), &filter, &t, normal,
                                         visited, &count, 256)))
        return false;
    // Detour sets t to a huge value when the ray gets to its end, and to a fraction of the way
    // when an edge stops it. From x = 0 to x = 10, t = 0.25 puts the hit at x = 2.5.
    const bool blocked = t <= 1.0f;
    Vector3 p = blocked ? Vector3::lerpUnclamped(start, targetPosition, t) : targetPosition;
    const dtPolyRef last = count > 0 ? visited[count - 1] : startRef;
    float height = 0;
    // The ray is traced in plan only, so the height is read from the last polygon crossed. If that
    // fails, p keeps the height of the straight line.
    if (dtStatusSucceed(s->query->getPolyHeight(last, detail::DtVec(p), &height))) p.y = height;
    hit.position = p;
    hit.normal = blocked ? detail::toVector(normal) : Vector3::zero();
    hit.distance = Vector3::distance(start, p);
    hit.mask = areaMaskOf(meshOf(*s), last);
    hit.hit = blocked;
    return blocked;
}

bool NavMesh::findClosestEdge(const Vector3& sourcePosition, NavMeshHit& hit, int areaMask) {
    hit = NavMeshHit{};
    detail::NavigationState* s = navigation();
    if (!s) return false;
    const dtQueryFilter filter = s->filter(areaMask);
    Vector3 start;
    const dtPolyRef ref = detail::nearestPolygon(*s, sourcePosition, filter, start);
    if (!ref) return false;
    float distance = 0, point[3], normal[3];
    constexpr float kSearch = 1000.0f;
    // A distance equal to the search radius means that no edge was found inside it.
    if (dtStatusFailed(s->query->findDistanceToWall(ref, detail::DtVec(start), kSearch, &filter,
                                                    &distance, point, normal)) ||
        distance >= kSearch)
        return false;
    hit.position = detail::toVector(point);
    hit.normal = detail::toVector(normal);
    hit.distance = distance;
    // This is the area of the polygon the source snapped to.
    hit.mask = areaMaskOf(meshOf(*s), ref);
    hit.hit = true;
    return true;
}

bool NavMesh::randomPoint(Vector3& result, int areaMask) {
    detail::NavigationState* s = navigation();
    if (!s) return false;
    const dtQueryFilter filter = s->filter(areaMask);
    dtPolyRef ref = 0;
    float out[3];
    if (dtStatusFailed(s->query->findRandomPoint(&filter, randomUnit, &ref, out)) || !ref)
        return false;
    result = detail::toVector(out);
    return true;
}

bool NavMesh::randomPointAround(const Vector3& center, float radius, Vector3& result,
                                int areaMask) {
    detail::NavigationState* s = navigation();
    if (!s || !std::isfinite(radius) || radius < 0) return false;
    const dtQueryFilter filter = s->filter(areaMask);
    Vector3 start;
    const dtPolyRef startRef = detail::nearestPolygon(*s, center, filter, start);
    if (!startRef) return false;
    dtPolyRef ref = 0;
    float out[3];
    // The search walks outward from the start polygon, so the result is connected to `center`, and
    // not merely close to it.
    if (dtStatusFailed(s->query->findRandomPointAroundCircle(startRef, detail::DtVec(start), radius,
                                                             &filter, randomUnit, &ref, out)) ||
        !ref)
        return false;
    result = detail::toVector(out);
    return true;
}

void NavMesh::setAreaCost(int areaIndex, float cost) {
    if (!validArea(areaIndex, "setAreaCost")) return;
    // Written as a negated comparison so that NaN also ends up here and becomes 1.
    if (!(cost >= 1.0f)) {
        Debug::logWarning("NavMesh.setAreaCost: cost " + std::to_string(cost) + " of area " +
                          std::to_string(areaIndex) + " is below 1; set to 1");
        cost = 1.0f;
    }
    // Infinity passes the test above and is stored as the largest finite float, which keeps path
    // costs from turning into NaN through 0 * infinity.
    table().areaCosts[areaIndex] = std::isfinite(cost) ? cost : FLT_MAX;
}

float NavMesh::getAreaCost(int areaIndex) {
    // setAreaCost stores nothing below 1, so 0 stands apart from any cost set through it.
    if (!validArea(areaIndex, "getAreaCost")) return 0.0f;
    return table().areaCosts[areaIndex];
}

int NavMesh::getAreaFromName(const std::string& areaName) {
    // setAreaName accepts an empty name, so without this test an empty search could match an area.
    // When two areas share a name, the lower index wins.
    if (areaName.empty()) return -1;
    const detail::NavigationState& s = table();
    for (int i = 0; i < NavMeshAreas::count; ++i)
        if (s.areaNames[i] == areaName) return i;
    return -1;
}

void NavMesh::setAreaName(int areaIndex, const std::string& areaName) {
    if (!validArea(areaIndex, "setAreaName")) return;
    table().areaNames[areaIndex] = areaName;
}

}  // namespace engine
