// The controller's side of pausing a character from outside: the animation speed while frozen,
// and the main collider switched off and on again when a character changes sides.
#include "engine/physics/collider.h"
#include "src/character/controller/playerController.h"

void playerController::setReducedVelocity(float newValue) {
    animSpeedMultiplier = newValue;
}

void playerController::setNormalVelocity() {
    animSpeedMultiplier = originalAnimationSpeed;
}

void playerController::setMainColliderState(bool state) {
    Collider* collider = mainCollider.get();
    if (!collider) return;
    // An enable request counts only while the ragdoll lets the character move.
    if (!state)
        collider->setEnabled(false);
    else if (canRagdollMove)
        collider->setEnabled(true);
}
