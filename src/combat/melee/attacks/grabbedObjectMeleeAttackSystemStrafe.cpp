// The runner's strafe and movement-id operations, which it applies through the controller.
#include "src/character/controller/playerController.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"

// Passes strafe, crouch and action state between the attack runner and the character's controller,
// keeping no copy here, so a getter returns the controller's own current value. The controller is
// looked up on every call; without one the setters do nothing and the getters answer false or 0.
void grabbedObjectMeleeAttackSystem::setStrafeModeState(bool state, int strafeID) {
    playerController* controller = playerControllerManager.get();
    if (!controller) return;
    controller->activateOrDeactivateStrafeMode(state);
    // The id is written for both states, so a caller that switches the mode off still decides
    // which id remains.
    controller->setCurrentStrafeIDValue(strafeID);
}

void grabbedObjectMeleeAttackSystem::setCurrentCrouchIDValue(int value) {
    if (playerController* controller = playerControllerManager.get())
        controller->setCurrentCrouchIDValue(value);
}

// Strafing here is what the controller's strafe switch turns on: always facing the camera.
bool grabbedObjectMeleeAttackSystem::isStrafeModeActive() const {
    const playerController* controller = playerControllerManager.get();
    return controller && controller->isLookAlwaysInCameraDirectionActive();
}

int grabbedObjectMeleeAttackSystem::getCurrentStrafeID() const {
    const playerController* controller = playerControllerManager.get();
    // A 0 can mean that there is no controller as well as that its id is 0.
    return controller ? controller->getCurrentStrafeIDValue() : 0;
}

int grabbedObjectMeleeAttackSystem::getCurrentCrouchID() const {
    const playerController* controller = playerControllerManager.get();
    return controller ? controller->getCurrentCrouchIDValue() : 0;
}

bool grabbedObjectMeleeAttackSystem::isActionActive() const {
    const playerController* controller = playerControllerManager.get();
    return controller && controller->isActionActive();
}
