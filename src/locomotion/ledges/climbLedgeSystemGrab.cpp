// Grabbing surfaces: in the air the character may grab any wall in front of it by an input
// action, or be snapped onto a prepared grab point it flies into. Hanging from a grabbed surface
// uses the ledge's take-over, hold move and release; the same input lets go.
#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "src/character/controller/playerController.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/locomotion/ledges/climbLedgeSystem.h"

using engine::Time;

void climbLedgeSystem::inputGrabSurface() {
    if (canGrabToSurfaceOnAirInputEnabled) activateGrabToSurfaceAction();
}

// grabbingSurface is not among the blocking states, because the same input must get through to let
// go.
bool climbLedgeSystem::canGrabToSurface() const {
    return canGrabAnySurfaceOnAir &&
           !(playerOnGround || climbingLedge || pauseAllPlayerDownForces || wallRunningActive ||
             freeClimbActive || swimModeActive || flyModeActive ||
             waitingForMinTimeToCheckForLedge);
}

// Both the player's input and the external call pass through these checks; only
// canGrabToSurfaceOnAirInputEnabled is limited to the input.
void climbLedgeSystem::activateGrabToSurfaceAction() {
    if (!canGrabToSurface() || grabToSurfaceInputPaused || !canGrabAnySurfaceOnAirActive ||
        climbLedgeActionPaused || otherClimbActionActive)
        return;
    // A usable device nearby takes the input.
    if (usingDevicesSystem* devices = usingDevicesManager.get();
        devices && devices->hasDeviceToUse())
        return;
    enableOrDisableGrabToSurfaceState();
}

// A toggle: a held surface is released, otherwise a grab is tried at the prepared point or on the
// wall ahead.
void climbLedgeSystem::enableOrDisableGrabToSurfaceState() {
    if (grabbingSurface) {
        resumePlayer();
        return;
    }
    playerController* motor = playerControllerManager.get();
    if (!motor) return;
    if (callingActivateGrabToSurfaceActionExternally) {
        if (motor->isPlayerOnGround()) {
            callingActivateGrabToSurfaceActionExternally = false;
            return;
        }
        // The prepared point is taken as it is, with no wall probe, tag check or grab count.
        engine::Transform* point = newLedgeTransformToGrabAutomatically.get();
        if (engine::Transform* hold = holdLedgeZone.get(); hold && point) {
            hold->setPosition(point->position());
            hold->setRotation(point->rotation());
        }
        grabbingSurface = true;
        climbingLedge = false;
        // The point has to face into the wall: its forward (0, 0, 1) gives the wall normal (0, 0,
        // -1).
        if (point) surfaceFoundNormal = -point->forward();
        stopHangFromLedge();
        setPlayerPauseState();
        motor->setGrabbingToSurfaceActiveState(true);
        callingActivateGrabToSurfaceActionExternally = false;
    } else {
        // A fall that began at 4.0 can be turned into a grab from 4.35 on.
        if (Time::time() < motor->getLastTimeFalling() + 0.35f) return;
        // Counted before the wall probe, so a try that finds no wall counts as well. With a limit
        // of 2, the third try is refused.
        if (useGrabSurfaceAmountLimit && ++currentGrabSurfaceAmount > grabSurfaceAmountLimit)
            return;
        engine::Transform* ray = climbLedgeRayPosition.get();
        if (!ray) return;
        if (!cast(ray->position(), ray->forward(), climbLedgeRayForwardDistance)) return;
        if (hit.collider && hit.collider->attachedRigidbody()) return;
        surfaceFoundNormal = hit.normal;
        if (useSurfacesToCheckTagsOnGrabSurfaceByInput) {
            const std::string& tag = hit.collider ? hit.collider->sceneObject().tag() : "";
            const auto& tags = surfacesToCheckTagsGrabSurfaceByInputList;
            if (std::find(tags.begin(), tags.end(), tag) == tags.end()) return;
        }
        // The refusals all lie above this point, so a failed try does not take control from the
        // player.
        climbingLedge = false;
        grabbingSurface = true;
        stopHangFromLedge();
        setPlayerPauseState();
        motor->setGrabbingToSurfaceActiveState(true);
        // Probes again with a different reach to place the hold point 0.08 above the hit: (0, 1.5,
        // 2) gives (0, 1.58, 2). On a miss the hold point stays where it was.
        if (cast(ray->position(), ray->forward(), climbLedgeRayDownDistance * 2))
            if (engine::Transform* hold = holdLedgeZone.get())
                hold->setPosition(hit.point + up() * 0.08f);
    }
    finishGrab();
}

// Grabs a prepared point on behalf of other code. With state false it just clears the request and
// stores the given point.
void climbLedgeSystem::activateGrabToSurfaceActionExternally(bool state,
                                                             engine::Transform* newLedgeTransform) {
    if (state) {
        if (!grabbingSurface && Time::time() < lastTimeLedgeChecked + 0.2f) {
            note("trying to grab before proper wait time, ignoring");
            return;
        }
        // Without this check a repeated call for the same point would reach the toggle and let go.
        if (grabbingSurface && newLedgeTransform == newLedgeTransformToGrabAutomatically.get()) {
            note("trying to grab to already current surface, ignoring");
            return;
        }
    }
    callingActivateGrabToSurfaceActionExternally = state;
    note(std::string("callingActivateGrabToSurfaceActionExternally ") + (state ? "True" : "False"));
    newLedgeTransformToGrabAutomatically = newLedgeTransform;
    if (!state) return;
    if (playerController* motor = playerControllerManager.get(); motor && motor->actionActive)
        motor->stopAllActionsOnActionSystem();
    activateGrabToSurfaceAction();
    // activateGrabToSurfaceAction() may return before the toggle clears the flag. Left set, it
    // would make the player's next grab input use the prepared point instead of the wall ahead.
    callingActivateGrabToSurfaceActionExternally = false;
}
