/*
 * Holds the agent's side of navigation: it takes requests from game code and keeps the run-time
 * state in step with them, while the movement itself is done by detail::AgentDriver. Enabling adds
 * the agent to the NavigationSystem, and disabling or destroying removes it. setDestination leaves
 * a request for the next update, whereas setPath, warp and completeOffMeshLink change the corridor
 * or the crowd agent at once. These calls need a slot, so they fail or do nothing on a disabled
 * agent.
 */
#include "engine/navigation/navMeshAgent.h"

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/navigation/detourConvert.h"
#include "engine/navigation/navMeshAgentDriver.h"
#include "engine/navigation/navigationState.h"
#include "engine/navigation/navigationSystem.h"

namespace engine {

namespace {

// Null when there is no engine or no navigation system, and callers then do nothing or fail.
NavigationSystem* navigation() {
    Engine* e = Engine::current();
    return e ? e->findSystem<NavigationSystem>() : nullptr;
}

}  // namespace

void NavMeshAgent::onEnable() {
    if (Engine* e = Engine::current()) e->system<NavigationSystem>().add(*this);
}

void NavMeshAgent::onDisable() {
    if (NavigationSystem* n = navigation()) n->remove(*this);
    // A disabled agent forgets its path and link; its destination and settings stay.
    run_.slot = nullptr;
    run_.pathPending = false;
    run_.hasPath = false;
    run_.pathStatus = NavMeshPathStatus::PathInvalid;
    run_.path.clearCorners();
    run_.remainingDistance = Mathf::infinity;
    run_.desiredVelocity = Vector3::zero();
    run_.velocity = Vector3::zero();
    run_.onNavMesh = false;
    run_.onLink = false;
    run_.link = OffMeshLinkData{};
}

void NavMeshAgent::onDestroy() {
    if (NavigationSystem* n = navigation()) n->remove(*this);
    run_.slot = nullptr;
}

bool NavMeshAgent::setDestination(const Vector3& target) {
    if (!detail::isFinite(target)) {
        Debug::logWarning("NavMeshAgent.setDestination: the target is not a finite point", this);
        return false;
    }
    if (!run_.slot || !run_.onNavMesh) {
        Debug::logWarning("NavMeshAgent.setDestination: \"" + name() +
                              "\" is not an active and enabled agent placed on a navigation mesh",
                          this);
        return false;
    }
    run_.destination = target;
    run_.hasDestination = true;
    // The driver's next step plans the path. Until then the agent keeps following the one it has.
    run_.pathPending = true;
    return true;
}

Vector3 NavMeshAgent::destination() const {
    return run_.hasDestination ? run_.destination : run_.nextPosition;
}

bool NavMeshAgent::setPath(const NavMeshPath& path) {
    NavigationSystem* n = navigation();
    // On a link the corridor already starts beyond it, so no other path can be put in until the
    // crossing ends.
    if (!n || !run_.slot || !run_.onNavMesh || run_.onLink) return false;
    detail::NavigationState& s = n->state();
    // Polygon references mean something only on the mesh they were found on, so a path with
    // another mesh serial is refused, and the agent's current path is dropped as well.
    if (path.status == NavMeshPathStatus::PathInvalid || path.polygons.empty() ||
        path.corners.empty() || path.meshSerial != s.meshSerial) {
        resetPath();
        return false;
    }
    detail::AgentSlot& slot = *run_.slot;
    const std::vector<dtPolyRef> polys(path.polygons.begin(), path.polygons.end());
    // reset puts the corridor's start at the agent, then setCorridor gives it the target and the
    // polygon chain. The test above ensures that polys[0] exists.
    slot.corridor.reset(polys[0], detail::DtVec(run_.nextPosition));
    slot.corridor.setCorridor(detail::DtVec(path.corners.back()), polys.data(),
                              static_cast<int>(polys.size()));
    // A later replan heads for this point, so it must match the end of the path given.
    run_.destination = path.corners.back();
    run_.hasDestination = true;
    run_.pathPending = false;
    run_.hasPath = true;
    run_.pathStatus = path.status;
    run_.path = path;
    return true;
}

bool NavMeshAgent::calculatePath(const Vector3& target, NavMeshPath& path) const {
    NavigationSystem* n = navigation();
    if (!n || !run_.onNavMesh) {
        path.clearCorners();
        return false;
    }
    return detail::findPath(n->state(), run_.nextPosition, target, areaMask, path);
}

// Forgets the path but not the destination, which destination() still returns.
void NavMeshAgent::resetPath() {
    run_.pathPending = false;
    run_.hasPath = false;
    run_.pathStatus = NavMeshPathStatus::PathInvalid;
    run_.path.clearCorners();
    run_.remainingDistance = Mathf::infinity;
    if (run_.slot) run_.slot->corridor.reset(0, detail::DtVec(run_.nextPosition));
}

bool NavMeshAgent::warp(const Vector3& position) {
    NavigationSystem* n = navigation();
    if (!n || !run_.slot || !detail::isFinite(position)) return false;
    detail::NavigationState& s = n->state();
    // An agent not yet in the crowd is added at `position`, not at its transform. If that fails
    // too, crowdIndex stays negative and warp gives up below.
    if (run_.slot->crowdIndex < 0) detail::AgentDriver::placeAt(s, *run_.slot, position);
    Vector3 nearest;
    const dtQueryFilter filter = s.filter(areaMask);
    const dtPolyRef ref = detail::nearestPolygon(s, position, filter, nearest);
    if (!ref || run_.slot->crowdIndex < 0) return false;
    run_.onLink = false;
    run_.link = OffMeshLinkData{};
    // The old corridor must be emptied before teleport, which would otherwise slide it along to
    // the new point.
    resetPath();
    detail::AgentDriver::teleport(s, *run_.slot, ref, nearest);
    if (updatePosition) {
        transform().setPosition(nearest + Vector3(0, baseOffset, 0));
        // Tells the driver that this move was the agent's own. Without it, the next step would
        // take the new transform for a move by game code.
        run_.slot->lastWritten = nearest;
        run_.slot->wroteTransform = true;
    }
    return true;
}

void NavMeshAgent::completeOffMeshLink() {
    NavigationSystem* n = navigation();
    if (!n || !run_.slot || !run_.onLink) return;
    detail::AgentDriver::completeLink(n->state(), *run_.slot);
    if (updatePosition) {
        // Comes after completeLink, which has just set nextPosition to the link's end.
        transform().setPosition(run_.nextPosition + Vector3(0, baseOffset, 0));
        run_.slot->lastWritten = run_.nextPosition;
        run_.slot->wroteTransform = true;
    }
}

}  // namespace engine
