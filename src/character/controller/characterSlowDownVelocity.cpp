/*
 * Passes a slow-down on to a computer-run controller: the duration opens the animator's speed
 * window, the amount becomes the reduced velocity, and 0.05, for example, also stops movement.
 */
#include "src/character/controller/characterSlowDownVelocity.h"

#include "src/character/controller/playerController.h"

void characterSlowDownVelocity::activateStateAffected(float stateDuration, float stateAmount) {
    playerController* controller = mainPlayerController.get();
    if (!animationSpeedCanBeChanged || !controller || !controller->usedByAI) return;
    controller->setNewAnimSpeedMultiplierDuringXTime(stateDuration);
    controller->setReducedVelocity(stateAmount);
    if (stateAmount < 0.09f) controller->setCanMoveAIState(false);
}
