/*
 * Runs the landing as one restartable task. attackLandingInProcess is raised when the task begins
 * and lowered when it lands or is stopped.
 */
#include "src/combat/melee/closeCombat/airAttackToLandSystem.h"

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "src/character/controller/playerController.h"

void airAttackToLandSystem::activateAirAttackToLand() {
    // Stopping first keeps two landings from pushing the character down at the same time.
    stopActivateAirAttackToLandCoroutine();
    attackCoroutine = startTask(activateAirAttackToLandCoroutine());
}

void airAttackToLandSystem::stopActivateAirAttackToLandCoroutine() {
    if (!attackCoroutine.empty()) stopTask(attackCoroutine);
    // A stopped task never reaches its own line that clears this.
    attackLandingInProcess = false;
}

engine::Task airAttackToLandSystem::activateAirAttackToLandCoroutine() {
    attackLandingInProcess = true;
    eventOnStartAttack.invoke();
    Transform* body = playerTransform ? playerTransform.get() : &transform();
    bool grounded = false;
    while (!grounded) {
        // The ray starts 0.2 above the feet, so a distance of 0.5 reaches 0.3 below them.
        grounded = engine::Physics::raycast(body->position() + body->up() * 0.2f, -body->up(),
                                            minDistanceToDetectGround, raycastLayermask.value);
        if (!grounded)
            if (playerController* controller = mainPlayerController.get())
                controller->addExternalForce(-body->up() * downForceAmount);
        // Also waited for after the ray has hit, so the end event comes one frame later.
        co_await engine::nextFrame();
    }
    eventOnEndAttack.invoke();
    attackLandingInProcess = false;
    if (playerController* controller = mainPlayerController.get())
        if (controller->getCurrentSurfaceBelowPlayer() ||
            controller->checkIfPlayerOnGroundWithRaycast()) {
            // The character stands at once, for the animator as well.
            controller->setPlayerOnGroundState(true);
            controller->setOnGroundAnimatorIDValue(true);
        }
}
