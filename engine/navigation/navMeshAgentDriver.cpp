/*
 * Moves the agents each frame by joining two Detour corridors: the slot's own, which holds the
 * planned path, and the crowd agent's, which holds the place on the mesh. For each agent, step
 * places it, takes in moves made by game code, plans if asked and sends the crowd a wanted
 * velocity. The crowd is then updated once for all, and a second pass copies the results back to
 * the agents and their transforms. On an off-mesh link the position comes from crossLink and the
 * crowd's is ignored.
 */
#include "engine/navigation/navMeshAgentDriver.h"

#include <DetourCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/navigation/detourConvert.h"
#include "engine/navigation/navMeshAgent.h"
#include "engine/navigation/navMeshData.h"
#include "engine/navigation/navMeshDataState.h"
#include "engine/navigation/navigationState.h"

namespace engine::detail {

namespace {

constexpr int kMaxCorners = 256;
constexpr float kArrived = 0.01f;  // closer than this to the end counts as there
// Corners this close are passed over, as the direction to them would be noise.
constexpr float kCornerReached = 0.01f;

Vector3 up(float offset) {
    return Vector3(0, offset, 0);
}

// Distance in plan; height is left out.
float across(const Vector3& a, const Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// The crowd keeps one query filter per slot (16); agents share the slot of their area mask.
unsigned char filterSlot(NavigationState& s, int areaMask) {
    auto& masks = s.crowdFilterMasks;
    auto it = std::find(masks.begin(), masks.end(), areaMask);
    if (it != masks.end()) return static_cast<unsigned char>(it - masks.begin());
    if (masks.size() >= DT_CROWD_MAX_QUERY_FILTER_TYPE) return 0;
    // An entry's index here is also the index of the crowd's filter, so entries must never be
    // removed or reordered while agents use them.
    masks.push_back(areaMask);
    *s.crowd->getEditableFilter(static_cast<int>(masks.size() - 1)) = s.filter(areaMask);
    return static_cast<unsigned char>(masks.size() - 1);
}

// Clamps the public settings to values the crowd can take, so a negative radius or speed counts as
// 0.
dtCrowdAgentParams paramsFor(NavigationState& s, const NavMeshAgent& a) {
    dtCrowdAgentParams p{};
    p.radius = std::max(0.0f, a.radius);
    p.height = std::max(0.01f, a.height);
    p.maxAcceleration = std::max(0.0f, a.acceleration);
    p.maxSpeed = std::max(0.0f, a.speed);
    // Both ranges grow with the radius: 0.5 gives 6 m for neighbours and 15 m for path
    // optimization. The 1 m floor keeps them useful for a tiny radius.
    p.collisionQueryRange = std::max(p.radius * 12.0f, 1.0f);
    p.pathOptimizationRange = std::max(p.radius * 30.0f, 1.0f);
    const bool avoid = a.obstacleAvoidanceType != ObstacleAvoidanceType::NoObstacleAvoidance;
    p.updateFlags = avoid ? (DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION) : 0;
    // The enum's qualities 1 to 4 become the crowd's presets 0 to 3. No avoidance would give -1
    // and is clamped to 0, which has no effect because the flags above are off.
    p.obstacleAvoidanceType =
        static_cast<unsigned char>(std::clamp(static_cast<int>(a.obstacleAvoidanceType) - 1, 0, 3));
    // Less important agents (higher numbers) push harder out of the others' way.
    const int priority = std::clamp(a.avoidancePriority, 0, 99);
    // Priority 0 gives a weight of 0.5, 50 about 2.0 and 99 gives 3.5.
    p.separationWeight = 0.5f + 3.0f * static_cast<float>(priority) / 99.0f;
    p.queryFilterType = filterSlot(s, a.areaMask);
    return p;
}

// Inverse of the offset added in writeTransform: a transform at height 1.2 with a baseOffset of
// 0.2 stands on the mesh at 1.0.
Vector3 agentPosition(const NavMeshAgent& a) {
    return a.transform().position() - up(a.baseOffset);
}

// Corners of the corridor from the agent on, and the distance along them.
int cornersOf(NavigationState& s, AgentSlot& slot, float* verts, unsigned char* flags,
              dtPolyRef* refs) {
    int n = 0;
    const dtPathCorridor& c = slot.corridor;
    if (c.getPathCount() == 0) return 0;
    // The status is not read, because n stays 0 when no line can be made and callers test the
    // count.
    s.query->findStraightPath(c.getPos(), c.getTarget(), c.getPath(), c.getPathCount(), verts,
                              flags, refs, &n, kMaxCorners, 0);
    return n;
}

// Rebuilds the public path and remaining distance from the corridor, so both shrink as the agent
// advances. Corners (0,0,0), (3,0,0), (3,0,4) give 3 + 4 = 7. During a link the corridor starts
// past it, so the crossing itself is not counted.
void report(NavigationState& s, AgentSlot& slot) {
    NavMeshAgent& a = *slot.agent;
    auto& r = AgentDriver::run(a);
    if (!r.hasPath) {
        r.remainingDistance = Mathf::infinity;
        return;
    }
    float verts[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef refs[kMaxCorners];
    const int n = cornersOf(s, slot, verts, flags, refs);
    r.path.corners.clear();
    float distance = 0;
    for (int i = 0; i < n; ++i) {
        r.path.corners.push_back(toVector(verts + i * 3));
        if (i > 0) distance += Vector3::distance(r.path.corners[i - 1], r.path.corners[i]);
    }
    const dtPolyRef* polys = slot.corridor.getPath();
    r.path.polygons.assign(polys, polys + slot.corridor.getPathCount());
    r.remainingDistance = n > 0 ? distance : Mathf::infinity;
}

// Keeps the crowd agent with a position game code chose (its transform).
void follow(NavigationState& s, AgentSlot& slot, dtCrowdAgent& ag, const Vector3& wanted,
            const dtQueryFilter& filter) {
    NavMeshAgent& a = *slot.agent;
    const Vector3 current = toVector(ag.npos);
    // Squared, so moves shorter than 0.01 mm are ignored.
    if ((wanted - current).sqrMagnitude() < 1e-10f) return;
    // With radius 0.5 and height 2, up to 2 m across and less than 4 m up or down counts as a
    // step.
    if (across(wanted, current) <= 2.0f * a.radius + 1.0f &&
        std::fabs(wanted.y - current.y) < 2.0f * a.height) {
        // A step: slide along the surface, stopping at walls, like the character would.
        ag.corridor.movePosition(DtVec(wanted), s.query.get(), &filter);
        // The crowd reads npos, so it must agree with the corridor, which may have stopped at a
        // wall short of `wanted`.
        dtVcopy(ag.npos, ag.corridor.getPos());
        return;
    }
    // A jump elsewhere: start again from the mesh point under the new position.
    Vector3 nearest;
    // With no mesh near the new position, the crowd agent stays where it was. Otherwise the old
    // path no longer starts at the agent, and step plans a new one right after this call.
    if (const dtPolyRef ref = nearestPolygon(s, wanted, filter, nearest)) {
        AgentDriver::teleport(s, slot, ref, nearest);
        if (AgentDriver::run(a).hasPath) AgentDriver::run(a).pathPending = true;
    }
}

// The velocity the agent wants: toward the next corner at its speed, braking near the end.
Vector3 steer(AgentSlot& slot, const float* verts, const unsigned char* flags, int n,
              float remaining) {
    NavMeshAgent& a = *slot.agent;
    const auto& r = AgentDriver::run(a);
    // The first corner is the agent's own position, so fewer than two leave nowhere to go.
    if (r.isStopped || n < 2) return Vector3::zero();
    const Vector3 pos = toVector(slot.corridor.getPos());
    int k = 1;
    // Skips corners the agent already stands on, but neither the last one nor a link's start,
    // which step has to handle.
    while (k < n - 1 && !(flags[k] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) &&
           across(pos, toVector(verts + k * 3)) < kCornerReached)
        ++k;
    if (remaining <= std::max(a.stoppingDistance, kArrived)) return Vector3::zero();
    Vector3 dir = toVector(verts + k * 3) - pos;
    // Speed is meant in plan; the crowd keeps the agent on the surface.
    dir.y = 0;
    float wanted = std::max(0.0f, a.speed);
    if (a.autoBraking) {
        const float room = std::max(0.0f, remaining - a.stoppingDistance);
        // The highest speed from which the agent can still stop in the room left, v = sqrt(2 * a *
        // d). At acceleration 8, 0.25 m of room allows 2 m/s, and an agent at 3.5 m/s starts to
        // slow about 0.77 m before its stopping point.
        wanted = std::min(wanted, std::sqrt(2.0f * std::max(0.0f, a.acceleration) * room));
    }
    return dir.normalized() * wanted;
}

// Leaves onLink false when the corridor does not lead over this link, so the caller must check it.
void enterLink(NavigationState& s, AgentSlot& slot, dtPolyRef linkRef) {
    auto& r = AgentDriver::run(*slot.agent);
    dtPolyRef polys[2];
    float start[3], end[3];
    // Must be read before the next call, which moves the corridor's position to the far end of the
    // link.
    const Vector3 from = toVector(slot.corridor.getPos());
    if (!slot.corridor.moveOverOffmeshConnection(linkRef, polys, start, end, s.query.get())) return;
    // The crossing starts where the agent stands, not at the link's exact start, so it does not
    // jump.
    slot.linkFrom = from;
    slot.linkTravelled = 0;
    unsigned char area = 0;
    s.data->state().mesh->getPolyArea(linkRef, &area);
    r.onLink = true;
    r.link.startPos = toVector(start);
    r.link.endPos = toVector(end);
    r.link.valid = true;
    r.link.activated = true;
    r.link.linkType = OffMeshLinkType::LinkTypeManual;
    r.link.area = area;
    r.nextPosition = from;
}

// One frame on a link: crossing in a straight line at speed, or waiting to be completed.
void crossLink(NavigationState& s, AgentSlot& slot, float dt) {
    NavMeshAgent& a = *slot.agent;
    auto& r = AgentDriver::run(a);
    r.desiredVelocity = Vector3::zero();
    // Stopping the agent pauses a crossing, and linkTravelled keeps its value for when it goes on.
    if (!a.autoTraverseOffMeshLink || r.isStopped) {
        r.velocity = Vector3::zero();
        return;
    }
    const Vector3 span = r.link.endPos - slot.linkFrom;
    const float length = span.magnitude();
    slot.linkTravelled += std::max(0.0f, a.speed) * dt;
    // The length test also guards the divisions below when both ends coincide.
    if (length <= 0 || slot.linkTravelled >= length) {
        AgentDriver::completeLink(s, slot);
        return;
    }
    r.velocity = span / length * a.speed;
    // With a span 4 m long and 1 m travelled, the agent is a quarter of the way along.
    r.nextPosition = slot.linkFrom + span * (slot.linkTravelled / length);
}

void writeTransform(AgentSlot& slot, float dt) {
    NavMeshAgent& a = *slot.agent;
    Transform& t = a.transform();
    if (a.updatePosition) {
        t.setPosition(AgentDriver::run(a).nextPosition + up(a.baseOffset));
        // Stored without baseOffset, as agentPosition returns it, so that step can compare the two
        // and notice moves by game code.
        slot.lastWritten = AgentDriver::run(a).nextPosition;
        slot.wroteTransform = true;
    }
    Vector3 heading = AgentDriver::run(a).velocity;
    heading.y = 0;
    // Below 0.01 m/s the heading is too weak to turn to, and a zero vector has no direction. At
    // 120 degrees/s, a frame of 0.02 s turns at most 2.4 degrees.
    if (a.updateRotation && heading.sqrMagnitude() > 1e-4f)
        t.setRotation(Quaternion::rotateTowards(t.rotation(), Quaternion::lookRotation(heading),
                                                std::max(0.0f, a.angularSpeed) * dt));
}

// A negative index makes step try to place the agent again each frame. The path flags are left as
// they are.
void dropFromCrowd(NavigationState& s, AgentSlot& slot) {
    if (slot.crowdIndex >= 0 && s.crowd) s.crowd->removeAgent(slot.crowdIndex);
    slot.crowdIndex = -1;
    AgentDriver::run(*slot.agent).onNavMesh = false;
}

}  // namespace

void AgentDriver::place(NavigationState& s, AgentSlot& slot) {
    placeAt(s, slot, agentPosition(*slot.agent));
}

// Adds the agent to the crowd at the mesh point near `point`. onNavMesh is cleared first and set
// again only by teleport, so each early return leaves the agent off the mesh.
void AgentDriver::placeAt(NavigationState& s, AgentSlot& slot, const Vector3& point) {
    NavMeshAgent& a = *slot.agent;
    AgentDriver::run(a).onNavMesh = false;
    if (!s.crowd) return;
    const dtQueryFilter filter = s.filter(a.areaMask);
    Vector3 nearest;
    const dtPolyRef ref = nearestPolygon(s, point, filter, nearest);
    if (!ref) return;
    const dtCrowdAgentParams params = paramsFor(s, a);
    slot.crowdIndex = s.crowd->addAgent(DtVec(nearest), &params);
    // The crowd returns a negative index when it has no free agent left.
    if (slot.crowdIndex < 0) return;
    teleport(s, slot, ref, nearest);
    // Without this, the next step would take the agent for one standing on a mesh that has since
    // changed.
    slot.revision = s.data->revision();
    slot.warnedOffMesh = false;
}

// Puts the crowd agent on polygon `ref` at `point`, which must lie on it, and publishes the
// position. It does not replan: the path corridor only slides toward the new point, so after a
// long jump the caller has to reset the path or ask for a new one.
void AgentDriver::teleport(NavigationState& s, AgentSlot& slot, unsigned int ref,
                           const Vector3& point) {
    if (slot.crowdIndex < 0) return;
    dtCrowdAgent* ag = s.crowd->getEditableAgent(slot.crowdIndex);
    ag->corridor.reset(ref, DtVec(point));
    dtVcopy(ag->npos, DtVec(point));
    ag->state = DT_CROWDAGENT_STATE_WALKING;
    AgentDriver::run(*slot.agent).onNavMesh = true;
    AgentDriver::run(*slot.agent).nextPosition = point;
    if (slot.corridor.getPathCount() > 0) {
        const dtQueryFilter filter = s.filter(slot.agent->areaMask);
        slot.corridor.movePosition(DtVec(point), s.query.get(), &filter);
    }
}

// Plans from the crowd agent's position, because follow may have moved it since nextPosition was
// written. Needs a slot that is in the crowd.
void AgentDriver::plan(NavigationState& s, AgentSlot& slot) {
    auto& r = AgentDriver::run(*slot.agent);
    // Cleared before the search, so a destination that cannot be reached is not searched for again
    // every frame.
    r.pathPending = false;
    NavMeshPath path;
    const Vector3 from = toVector(s.crowd->getAgent(slot.crowdIndex)->npos);
    if (!findPath(s, from, r.destination, slot.agent->areaMask, path)) {
        r.hasPath = false;
        r.pathStatus = NavMeshPathStatus::PathInvalid;
        r.path.clearCorners();
        // Drops the old polygons, so that nothing goes on steering along the former path.
        slot.corridor.reset(0, DtVec(from));
        return;
    }
    const std::vector<dtPolyRef> polys(path.polygons.begin(), path.polygons.end());
    // The polygon list cannot be empty here, since findPath succeeds only with at least one.
    slot.corridor.reset(polys[0], DtVec(path.corners.front()));
    slot.corridor.setCorridor(DtVec(path.corners.back()), polys.data(),
                              static_cast<int>(polys.size()));
    r.hasPath = true;
    r.pathStatus = path.status;
    r.path = std::move(path);
}

void AgentDriver::completeLink(NavigationState& s, AgentSlot& slot) {
    auto& r = AgentDriver::run(*slot.agent);
    if (!r.onLink) return;
    // Copied first, because the link data is cleared two lines on.
    const Vector3 end = r.link.endPos;
    r.onLink = false;
    r.link = OffMeshLinkData{};
    r.velocity = Vector3::zero();
    // The corridor already starts past the link; the crowd agent lands at its end.
    if (slot.crowdIndex >= 0) {
        dtCrowdAgent* ag = s.crowd->getEditableAgent(slot.crowdIndex);
        ag->corridor.reset(slot.corridor.getFirstPoly(), DtVec(end));
        dtVcopy(ag->npos, DtVec(end));
        // Removes the speed from before the link, which would carry the agent on from its end.
        dtVset(ag->vel, 0, 0, 0);
    }
    r.nextPosition = end;
}

// The order matters: placing, mesh changes and outside moves come before planning, so that a path
// starts from where the agent really is, and each wanted velocity is sent before the one crowd
// update.
void AgentDriver::step(NavigationState& s) {
    const float dt = Time::deltaTime();
    if (!s.crowd) {
        for (auto& slot : s.agents) slot->agent->run_.onNavMesh = false;
        return;
    }
    const std::uint64_t revision = s.data->revision();
    float verts[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef refs[kMaxCorners];

    for (auto& owned : s.agents) {
        AgentSlot& slot = *owned;
        NavMeshAgent& a = *slot.agent;
        auto& r = AgentDriver::run(a);
        // Tried again every frame, so an agent gets going once a mesh appears near it. The warning
        // comes once, until placeAt succeeds.
        if (slot.crowdIndex < 0) place(s, slot);
        if (slot.crowdIndex < 0) {
            if (!slot.warnedOffMesh)
                Debug::logWarning(
                    "NavMeshAgent: '" + a.name() + "' is not close enough to the navigation mesh",
                    &a);
            slot.warnedOffMesh = true;
            continue;
        }
        // Read anew each frame, so changes to speed, radius or area mask take effect without a
        // call.
        const dtCrowdAgentParams params = paramsFor(s, a);
        s.crowd->updateAgentParameters(slot.crowdIndex, &params);
        dtCrowdAgent& ag = *s.crowd->getEditableAgent(slot.crowdIndex);
        const dtQueryFilter filter = s.filter(a.areaMask);

        // A rebuilt tile invalidates polygons: stand on the new mesh and plan again.
        if (slot.revision != revision) {
            slot.revision = revision;
            // The revision covers the whole mesh, so the agent's own polygon may well have
            // survived; only if it has not is the agent moved to the nearest new one.
            if (!s.query->isValidPolyRef(ag.corridor.getFirstPoly(), &filter)) {
                Vector3 nearest;
                if (const dtPolyRef ref = nearestPolygon(s, toVector(ag.npos), filter, nearest))
                    teleport(s, slot, ref, nearest);
                else {
                    dropFromCrowd(s, slot);
                    continue;
                }
            }
            // The path may cross changed tiles even if the agent's own polygon is still good. On a
            // link this waits, and the corridor check below catches bad polygons once the crossing
            // is over.
            if (r.hasPath && !r.onLink) r.pathPending = true;
        }

        const Vector3 wanted = agentPosition(a);
        // With updatePosition on, the agent follows its transform only if someone else moved it by
        // more than 0.1 mm, or if the agent has not written it yet.
        const bool moved = !a.updatePosition || !slot.wroteTransform ||
                           (wanted - slot.lastWritten).sqrMagnitude() > 1e-8f;
        if (moved && !r.onLink) follow(s, slot, ag, wanted, filter);

        if (r.pathPending && !r.onLink) plan(s, slot);

        Vector3 desired;
        if (r.onLink) {
            crossLink(s, slot, dt);
        } else if (r.hasPath) {
            // Brings the start of the path to where the crowd agent stands, so that corners and
            // distance are measured from there.
            slot.corridor.movePosition(ag.npos, s.query.get(), &filter);
            // Looks at the next 16 polygons only. Planning may fail and clear hasPath, which is
            // why it is tested again below.
            if (!slot.corridor.isValid(16, s.query.get(), &filter)) plan(s, slot);
            const int n = r.hasPath ? cornersOf(s, slot, verts, flags, refs) : 0;
            float remaining = 0;
            for (int i = 1; i < n; ++i) remaining += dtVdist(verts + (i - 1) * 3, verts + i * 3);
            // The next corner is a link's start: step onto it when close enough. The reach is
            // the crowd's own (2.25 radii): avoidance slows an agent heading into the mesh
            // edge a link starts from, so it would crawl the last stretch.
            int next = 1;
            while (next < n - 1 && !(flags[next] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) &&
                   across(toVector(ag.npos), toVector(verts + next * 3)) < kCornerReached)
                ++next;
            if (next < n && (flags[next] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) && !r.isStopped &&
                across(toVector(ag.npos), toVector(verts + next * 3)) < std::max(a.radius, 0.2f)) {
                enterLink(s, slot, refs[next]);
                if (r.onLink) {
                    dtVset(ag.vel, 0, 0, 0);
                    // A zero time step moves nothing, but publishes the link's velocities in the
                    // frame the agent enters it.
                    crossLink(s, slot, 0.0f);
                }
            } else {
                desired = steer(slot, verts, flags, n, remaining);
            }
        }
        // Sent for idle agents and those on links too: `desired` is then zero, which replaces the
        // velocity asked for in an earlier frame.
        s.crowd->requestMoveVelocity(slot.crowdIndex, DtVec(desired));
    }

    // With no time passed the crowd is left alone, while the reporting below still runs.
    if (dt > 0) s.crowd->update(dt, nullptr);

    for (auto& owned : s.agents) {
        AgentSlot& slot = *owned;
        auto& r = AgentDriver::run(*slot.agent);
        if (slot.crowdIndex < 0) continue;
        const dtCrowdAgent& ag = *s.crowd->getAgent(slot.crowdIndex);
        // On a link, crossLink has already set the position and velocity, and the crowd's values
        // must not overwrite them.
        if (!r.onLink) {
            r.nextPosition = toVector(ag.npos);
            r.velocity = toVector(ag.vel);
            // targetPos holds the velocity requested above, and nvel the one after avoidance. When
            // none was requested, zero is reported, so a push from neighbours does not look like
            // the agent's own wish.
            r.desiredVelocity =
                ag.targetState == DT_CROWDAGENT_TARGET_VELOCITY && dtVlenSqr(ag.targetPos) > 0
                    ? toVector(ag.nvel)
                    : Vector3::zero();
            if (r.hasPath) {
                const dtQueryFilter filter = s.filter(slot.agent->areaMask);
                // Must come before report, or the remaining distance would be measured from the
                // position before this frame's move.
                slot.corridor.movePosition(ag.npos, s.query.get(), &filter);
            }
        }
        report(s, slot);
        writeTransform(slot, dt);
    }
}

}  // namespace engine::detail
