// Ledge detection in the air and the grab of a found ledge: a wall probe ahead, a clearance probe
// just above it and a top probe from above; then the hold point on the wall face and the climb
// point on the top are searched with rows of short rays.
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "src/character/controller/playerController.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/locomotion/ledges/climbLedgeSystem.h"
#include "src/powers/energyPowers/otherPowers.h"

using engine::Time;

void climbLedgeSystem::checkLedgeInAir() {
    playerController* motor = playerControllerManager.get();
    engine::Transform* ray = climbLedgeRayPosition.get();
    engine::Transform* down = climbLedgeRayDownPosition.get();
    if (climbingLedge || !motor || !ray || !down) return;
    if (onlyGrabLedgeIfMovingForward && motor->isPlayerMoving(0)) return;
    if (Time::time() <= lastTimeLedgeChecked + 0.6f) return;

    // A wall ahead, not a body that moves.
    if (!cast(ray->position(), ray->forward(), climbLedgeRayForwardDistance)) {
        if (checkLedgeZoneDetectedByRaycast) {
            currentSurfaceFound = nullptr;
            previousSurfaceFound = nullptr;
            stopGrabLedge = false;
        }
        return;
    }
    if (hit.collider && hit.collider->attachedRigidbody()) return;
    if (checkLedgeZoneDetectedByRaycast && !checkSurfaceLedgeZone()) return;
    surfaceFoundNormal = hit.normal;
    // The wall must end just above the wall probe.
    if (cast(ray->position() + ray->up() * 0.3f, ray->forward(), climbLedgeRayForwardDistance))
        return;
    // And have a top within reach of the probe from above.
    Vector3 topOrigin = down->position();
    if (ledgeZoneFound)
        topOrigin = topOrigin + right() * checkDownRaycastOffset.x +
                    up() * checkDownRaycastOffset.y + forward() * checkDownRaycastOffset.z;
    if (cast(topOrigin, -down->up(), climbLedgeRayDownDistance)) activateGrabLedge();
}

void climbLedgeSystem::activateGrabLedge() {
    engine::Transform* ray = climbLedgeRayPosition.get();
    engine::Transform* down = climbLedgeRayDownPosition.get();
    playerController* motor = playerControllerManager.get();
    if (!ray || !down || !motor) return;
    if (surfaceToHangOnGroundFound || movingTowardSurfaceToHang) stopHangFromLedge();
    climbingLedge = true;
    setPlayerPauseState();

    // The top's slope decides how the hold point is searched.
    const Vector3 slopeOrigin = ray->position() + ray->up() * 1.0f + ray->forward() * 1.2f;
    bool inclined = false, rotatedForward = false;
    if (cast(slopeOrigin, -ray->up(), climbLedgeRayDownDistance + 0.5f)) {
        const float angle = Vector3::signedAngle(hit.normal, up(), right());
        inclined = std::fabs(angle) > 4;
        rotatedForward = angle < 0;
        if (inclined) {
            note("Angle on top " + std::to_string(angle) + " " + hit.normal.toString());
            note(std::string("surfaceRotatedForward ") + (rotatedForward ? "True" : "False"));
        }
    }
    Vector3 origin, direction, advance;
    if (inclined && rotatedForward) {
        origin = slopeOrigin;
        direction = -ray->forward() - ray->up() * 0.1f;
        advance = -up() * 0.05f;
    } else if (inclined) {
        origin = ray->position() - ray->forward() * 1.0f + ray->up() * 0.7f;
        direction = -down->up();
        advance = forward() * 0.05f;
    } else {
        origin = ray->position() - ray->up() * 0.65f;
        direction = ray->forward() + ray->up() * 0.05f;
        advance = up() * 0.05f;
    }

    // Hold search: a flat top rises while the rays hit and stops at the first miss after a hit,
    // so the hold point is the highest wall point found, within 0.05 m of the edge.
    bool found = false, anyHit = false;
    for (int i = 0; i <= 100 && !found; ++i) {
        if (cast(origin, direction, climbLedgeRayDownDistance)) {
            anyHit = true;
            if (engine::Transform* hold = holdLedgeZone.get())
                hold->setPosition(hit.point + up() * 0.08f);
            if (inclined) found = true;
        } else if (anyHit && !inclined) {
            found = true;
        } else if (!anyHit) {
            note("no surface found on first check raycast, waiting for first contact");
        }
        if (!found && (!inclined || !anyHit)) origin = origin + advance;
    }
    if (!found) Debug::log("WARNING; NO HOLD LEDGE ZONE FOUND, USING DEFAULT ONE TO ADJUST PLAYER");

    if (inclined && cast(transform().position() + up() * 0.5f, ray->forward(),
                         climbLedgeRayDownDistance + 0.5f))
        surfaceFoundNormal = hit.normal;

    // Climb point: the first top hit going forward from just above the wall probe.
    searchClimbPoint(ray->position() + up() * 0.4f);
    finishGrab();
}

bool climbLedgeSystem::searchClimbPoint(Vector3 origin) {
    engine::Transform* down = climbLedgeRayDownPosition.get();
    playerController* motor = playerControllerManager.get();
    if (!down || !motor) return false;
    const Vector3 offset = motor->firstPersonActive ? climdLedgeTargetPositionOffsetFirstPerson
                                                    : climbLedgeTargetPositionOffsetThirdPerson;
    for (int i = 0; i <= 100; ++i) {
        if (cast(origin, -down->up(), climbLedgeRayDownDistance)) {
            if (engine::Transform* zone = climbLedgZone.get())
                zone->setPosition(hit.point + right() * offset.x + up() * offset.y +
                                  forward() * offset.z);
            return true;
        }
        origin = origin + forward() * 0.05f;
    }
    return false;
}

void climbLedgeSystem::finishGrab() {
    adjustHoldOnLedge();
    canStartToClimbLedge = false;
    lastTimeHoldOnEdge = Time::time();
    if (keepWeaponsOnLedgeDetected)
        if (playerWeaponsManager* weapons = weaponsManager.get()) {
            carryingWeaponsPreviously = weapons->isUsingWeapons();
            // A drawn pair leaves both hands and is remembered for the redraw on release.
            if (carryingWeaponsPreviously) weapons->checkIfDisableCurrentWeapon();
        }
    if (otherPowers* powers = powersManager.get())
        if (powers->isAimingPower()) powers->useAimMode();
    if (useEvents) eventOnLedgeGrabbed.invoke();
}
