/*
 * Ties the player's gravity normal to a transform while the player is in the volume. Both trigger
 * events go through checkTriggerType to checkObjectOnGravitySystem, which passes the enter or exit
 * flag on to the player's gravitySystem.
 */
#include "src/character/gravity/updateCharacterGravityTriggerSystem.h"

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "src/character/gravity/gravitySystem.h"

void updateCharacterGravityTriggerSystem::onTriggerEnter(Collider& other) {
    if (updateGravityEnabled) checkTriggerType(&other, true);
}

void updateCharacterGravityTriggerSystem::onTriggerExit(Collider& other) {
    if (updateGravityEnabled) checkTriggerType(&other, false);
}

void updateCharacterGravityTriggerSystem::checkTriggerType(Collider* col, bool isEnter) {
    if (!col || col->isTrigger()) return;
    checkObjectOnGravitySystem(&col->sceneObject(), isEnter);
}

void updateCharacterGravityTriggerSystem::checkObjectOnGravitySystem(SceneObject* objectToCheck,
                                                                     bool isEnter) {
    if (!objectToCheck || !objectToCheck->compareTag(playerTag)) return;
    gravitySystem* gravity = objectToCheck->getComponent<gravitySystem>();
    if (!gravity) return;
    // The fallback is stored in the field, so later calls keep using the volume's own transform.
    if (!gravityDirectionTransform) gravityDirectionTransform = &transform();
    const Vector3 up = gravityDirectionTransform->up();
    // With a limit of 30, a player whose normal is 45 degrees off this up is ignored, while one 20
    // degrees off is handled. Equal normals skip the angle test.
    if (ignoreUpdateGravityIfCharacterHasDifferentDirection &&
        !gravitySystem::sameNormal(gravity->currentNormal, up) &&
        Vector3::angle(gravity->currentNormal, up) > maxGravityAngleDifference)
        return;
    gravity->setUpdateCurrentNormalByExternalTransformState(
        isEnter, gravityDirectionTransform.get(), ignoreRecalculateSurface);
}
