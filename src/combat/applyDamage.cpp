#include "src/combat/applyDamage.h"

#include "engine/core/sceneObject.h"
#include "src/combat/healthManagement.h"

bool applyDamage::checkIfWeakSpotListContainsTransform(SceneObject* objectToCheck,
                                                       Transform* weakSpot) {
    if (!objectToCheck) return false;
    healthManagement* receiver = objectToCheck->getComponent<healthManagement>();
    return receiver && receiver->checkIfWeakSpotListContainsTransform(weakSpot);
}
