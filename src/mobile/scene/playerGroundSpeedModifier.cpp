#include "src/mobile/scene/playerGroundSpeedModifier.h"

#include "engine/core/sceneObject.h"
#include "src/character/controller/playerController.h"

void playerGroundSpeedModifier::awake() {
    if (!controller) controller = sceneObject().getComponent<playerController>();
}

void playerGroundSpeedModifier::start() {
    playerController* c = controller.get();
    if (!c) return;
    originalJumpPower = c->jumpPower;
    originalSprintJumpPower = c->sprintJumpPower;
    originalJumpForceAmount = c->jumpForceAmontWhileButtonPressed;
    originalJumpForceDuration = c->addJumpForceDuration;
    originalAirSpeed = c->noAnimatorAirSpeed;
}

void playerGroundSpeedModifier::setGroundSpeedMultiplier(float) {
    isModified = true;
    playerController* c = controller.get();
    if (!c) return;
    c->setNoAnimatorGeneralMovementSpeed(injuredSpeedMultiplier, false);
    c->noAnimatorAirSpeed = originalAirSpeed;
    c->jumpPower = injuredJumpPower;
    c->sprintJumpPower = injuredSprintJumpPower;
    c->jumpForceAmontWhileButtonPressed = injuredJumpForceAmount;
    c->addJumpForceDuration = injuredJumpForceDuration;
}

void playerGroundSpeedModifier::resetGroundSpeedMultiplier() {
    isModified = false;
    playerController* c = controller.get();
    if (!c) return;
    c->setNoAnimatorGeneralMovementSpeed(1, true);
    c->noAnimatorAirSpeed = originalAirSpeed;
    c->jumpPower = originalJumpPower;
    c->sprintJumpPower = originalSprintJumpPower;
    c->jumpForceAmontWhileButtonPressed = originalJumpForceAmount;
    c->addJumpForceDuration = originalJumpForceDuration;
}
