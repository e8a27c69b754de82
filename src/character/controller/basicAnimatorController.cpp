/*
 * Hashes the animator parameter names to IDs once, from start or from an activation, and uses
 * those IDs for the writes that follow, so initializeValues has to run before any update. The
 * physics step passes the turn and forward amounts on with their lerp speeds and writes the two
 * flags directly. The movement state changes on events instead: a jump stores jumpState, and a
 * ground report can move it to 3 or 1.
 */
#include "src/character/controller/basicAnimatorController.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"

void basicAnimatorController::initializeValues() {
    if (valuesInitialized) return;
    horizontalAnimatorID = engine::Animator::stringToHash(horizontalAnimatorName);
    verticalAnimatorID = engine::Animator::stringToHash(verticalAnimatorName);
    stateAnimatorID = engine::Animator::stringToHash(stateAnimatorName);
    groundedStateAnimatorID = engine::Animator::stringToHash(groundedStateAnimatorName);
    movementAnimatorID = engine::Animator::stringToHash(movementAnimatorName);
    valuesInitialized = true;
}

void basicAnimatorController::updateCharacterControllerState() {
    const float step = engine::Time::fixedDeltaTime();
    updateAnimatorFloatValueLerping(horizontalAnimatorID, turnAmount, animatorTurnInputLerpSpeed,
                                    step);
    updateAnimatorFloatValueLerping(verticalAnimatorID, forwardAmount,
                                    animatorForwardInputLerpSpeed, step);
    updateAnimatorBoolValue(groundedStateAnimatorID, onGround);
    updateAnimatorBoolValue(movementAnimatorID, playerUsingInput);
}

void basicAnimatorController::activateJumpAnimatorState() {
    updateAnimatorIntegerValue(stateAnimatorID, jumpState);
    currentState = jumpState;
}

void basicAnimatorController::updateOnGroundValue(bool state) {
    onGround = state;
    // Leaving the ground while moving falls; landing from anything else moves again.
    if (currentState == 1 && !state) {
        // From the jump state 2 a false report matches neither branch, so rising from a jump is
        // not turned into a fall; a true report from 0, 2 or 3 goes to state 1.
        currentState = 3;
        updateAnimatorIntegerValue(stateAnimatorID, 3);
    } else if (currentState != 1 && state) {
        currentState = 1;
        updateAnimatorIntegerValue(stateAnimatorID, 1);
    }
}

void basicAnimatorController::setCharacterControllerActiveState(bool state) {
    customCharacterControllerBase::setCharacterControllerActiveState(state);
    if (state) initializeValues();
}
