/*
 * Holds the parts of a surface that raise events or log. The hit, throw and return events each
 * have their own switch, and nothing is raised or logged while that switch is off.
 */
#include "src/combat/melee/attacks/meleeAttackSurfaceInfo.h"

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"

void meleeAttackSurfaceInfo::setIgnoreSurfaceActiveState(bool state) {
    // isSurfaceEnabled() combines this with surfaceEnabled, so clearing it does not enable a
    // surface that is disabled.
    ignoreSurfaceActive = state;
    if (showDebugPrint)
        Debug::log(std::string("ignore surface active ") + (state ? "True" : "False"), this);
}

void meleeAttackSurfaceInfo::checkEventOnSurfaceDetected() {
    if (useEventOnSurfaceDetected) eventOnSurfaceDeteceted.invoke();
}

void meleeAttackSurfaceInfo::checkEventOnThrowWeapon() {
    if (!useEventOnThrowWeapon) return;
    eventOnThrowWeapon.invoke();
    if (showDebugPrint) Debug::log("event on throw weapon activated " + name(), this);
}

void meleeAttackSurfaceInfo::checkEventOnReturnWeapon() {
    if (!useEventOnReturnWeapon) return;
    eventOnReturnWeapon.invoke();
    if (showDebugPrint) Debug::log("event on return weapon activated " + name(), this);
}
