// Shortcuts into a character's motor: its extra colliders and its gravity. As the other
// character shortcuts, each reads the component on the very object passed and gives the neutral
// result when anything is missing.
#include <vector>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/character/controller/playerController.h"
#include "src/character/gravity/artificialObjectGravity.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/core/utils/QRN_Utils.h"

std::vector<Ref<Collider>>* QRN_Utils::getCharacterExtraColliderList(Transform* characterToCheck) {
    if (!characterToCheck) return nullptr;
    auto* controller = characterToCheck->sceneObject().getComponent<playerController>();
    return controller ? controller->getExtraColliderList() : nullptr;
}

void QRN_Utils::setGravityValueOnObjectFromPlayerValues(
    artificialObjectGravity* newArtificialObjectGravity, SceneObject* currentPlayer,
    float gravityForceForCircumnavigationOnProjectile) {
    if (!newArtificialObjectGravity || !currentPlayer) return;
    gravitySystem* gravity = currentPlayer->getComponent<gravitySystem>();
    if (!gravity || !gravity->circumnavigableSurfaceFound) return;
    Transform* surface = gravity->currentSurfaceBelowPlayer.get();
    if (!surface) return;
    // The thrown object falls towards the surface the player walks around.
    newArtificialObjectGravity->setUseCenterPointActiveState(true, surface);
    newArtificialObjectGravity->setGravityForceValue(false,
                                                     gravityForceForCircumnavigationOnProjectile);
}

void QRN_Utils::enableOrDisableFreeFloatingModeOnState(SceneObject* currentPlayer, bool state) {
    if (!currentPlayer) return;
    if (gravitySystem* gravity = currentPlayer->getComponent<gravitySystem>())
        gravity->setfreeFloatingModeOnState(state);
}
