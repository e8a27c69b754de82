// Ledge zones and moving ledges of climbLedgeSystem: the overrides a zone volume or a zone on a
// surface applies, riding a moving ledge while hanging from it, and the grab of an edge found
// from the water.
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "src/character/controller/playerController.h"
#include "src/character/parentAssignedSystem.h"
#include "src/locomotion/ledges/climbLedgeSystem.h"
#include "src/locomotion/ledges/ledgeZoneSystem.h"

void climbLedgeSystem::setLedgeZoneFoundState(bool state) {
    if (checkForLedgeZonesActive) ledgeZoneFound = state;
}

void climbLedgeSystem::setNewRaycastDistance(float forwardDistance, float downDistance,
                                             Vector3 newCheckDownRaycastOffset) {
    if (!checkForLedgeZonesActive) return;
    climbLedgeRayForwardDistance = forwardDistance;
    climbLedgeRayDownDistance = downDistance;
    checkDownRaycastOffset = newCheckDownRaycastOffset;
}

void climbLedgeSystem::setOriginalRaycastDistance() {
    if (!checkForLedgeZonesActive) return;
    climbLedgeRayForwardDistance = originalClimbLedgeRayForwardDistance;
    climbLedgeRayDownDistance = originalClimbLedgeRayDownDistance;
    checkDownRaycastOffset = Vector3::zero();
}

bool climbLedgeSystem::checkSurfaceLedgeZone() {
    SceneObject* surface = hit.collider ? &hit.collider->sceneObject() : nullptr;
    currentSurfaceFound = surface;
    if (surface != previousSurfaceFound.get()) {
        previousSurfaceFound = surface;
        // A surface without a zone of its own allows everything, whatever the last one said.
        const ledgeZoneSystem* zone = surface ? surface->getComponent<ledgeZoneSystem>() : nullptr;
        canClimbCurrentLedgeZone = zone ? zone->ledgeZoneCanBeClimbed : true;
        stopGrabLedge = zone ? zone->avoidPlayerGrabLedge : false;
        canCheckForHangFromLedgeOnGround = zone ? zone->canCheckForHangFromLedgeOnGround : true;
    }
    return !stopGrabLedge;
}

void climbLedgeSystem::attachToMovingLedge() {
    playerController* motor = playerControllerManager.get();
    if (!ledgeZoneFound || !motor || !hit.collider) return;
    auto* assigned = hit.collider->sceneObject().getComponent<parentAssignedSystem>();
    engine::Transform* parent = assigned ? assigned->getAssignedParentTransform() : nullptr;
    if (!parent) return;
    currentParentAssignedSystem = assigned;
    previousParent = motor->isPlayerSetAsChildOfParent() ? playerTransform->parent() : nullptr;
    motor->setPlayerAndCameraParent(parent);
    if (engine::Transform* zone = holdLedgeZone.get()) zone->setParent(parent, true);
    if (engine::Transform* zone = climbLedgZone.get()) zone->setParent(parent, true);
}

void climbLedgeSystem::detachFromMovingLedge() {
    if (!currentParentAssignedSystem) return;
    if (playerController* motor = playerControllerManager.get())
        motor->setPlayerAndCameraParent(previousParent.get());
    if (engine::Transform* zone = holdLedgeZone.get()) zone->setParent(nullptr, true);
    if (engine::Transform* zone = climbLedgZone.get()) zone->setParent(nullptr, true);
    currentParentAssignedSystem = nullptr;
    previousParent = nullptr;
}

bool climbLedgeSystem::activateGrabLedgeAtEdge(engine::Transform* edge) {
    playerController* motor = playerControllerManager.get();
    if (!edge || !motor || !climbLedgeActive || climbingLedge || grabbingSurface) return false;
    // The top behind the edge, searched from just above it; no top, no grab.
    const Vector3 edgePoint = edge->position();
    if (!searchClimbPoint(edgePoint + up() * 0.4f + edge->forward() * 0.05f)) return false;
    if (engine::Transform* hold = holdLedgeZone.get()) hold->setPosition(edgePoint + up() * 0.08f);
    surfaceFoundNormal = -edge->forward();
    // The wall just below the edge is what the character holds on to (and may ride, when it
    // moves).
    cast(edgePoint - edge->forward() * 0.3f - up() * 0.05f, edge->forward(), 0.6f);
    climbingLedge = true;
    setPlayerPauseState();
    finishGrab();
    return true;
}
