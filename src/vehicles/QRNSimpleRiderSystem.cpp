/*
 * Stores who is to be seated when the vehicle starts; the call itself seats nobody.
 */
#include "src/vehicles/QRNSimpleRiderSystem.h"

#include "engine/core/sceneObject.h"

void QRNSimpleRiderSystem::setPlayerToStartGameOnThisVehicle(SceneObject* newPlayer) {
    playerToStartGameOnThisVehicle = newPlayer;
    startGameInThisVehicle = true;
    checkStartGameInVehiclePending = false;
}
