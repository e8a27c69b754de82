/*
 * Start remembers the controller's normal values, the setter overwrites them with the injured
 * ones, and the reset writes them back. The resting jump power is handled apart: it is taken at
 * the moment of injury and returned only if an injury was in force.
 */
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
    playerController* c = controller.get();
    // The controller's resting jump, to which a sprint's end and a jump platform return it, is
    // the injured one too while the injury lasts: otherwise a run of a step healed the jump.
    if (c && !isModified) restingJumpPower = c->originalJumpPower;
    // Set after the capture above, so a repeated call while injured does not store the injured
    // jump as the resting one.
    isModified = true;
    if (!c) return;
    c->originalJumpPower = injuredJumpPower;
    c->setNoAnimatorGeneralMovementSpeed(injuredSpeedMultiplier, false);
    // Written after the general speed call, so the remembered air speed is the one that stands.
    c->noAnimatorAirSpeed = originalAirSpeed;
    c->jumpPower = injuredJumpPower;
    c->sprintJumpPower = injuredSprintJumpPower;
    c->jumpForceAmontWhileButtonPressed = injuredJumpForceAmount;
    c->addJumpForceDuration = injuredJumpForceDuration;
}

void playerGroundSpeedModifier::resetGroundSpeedMultiplier() {
    const bool wasModified = isModified;
    isModified = false;
    playerController* c = controller.get();
    if (!c) return;
    // Without an injury restingJumpPower may still be 0, and writing it would take away the
    // player's resting jump.
    if (wasModified) c->originalJumpPower = restingJumpPower;
    c->setNoAnimatorGeneralMovementSpeed(1, true);
    c->noAnimatorAirSpeed = originalAirSpeed;
    c->jumpPower = originalJumpPower;
    c->sprintJumpPower = originalSprintJumpPower;
    c->jumpForceAmontWhileButtonPressed = originalJumpForceAmount;
    c->addJumpForceDuration = originalJumpForceDuration;
}
