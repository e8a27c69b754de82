/*
 * Notes the start request in the fields; the seating itself is not done here.
 */
#include "src/vehicles/IKDrivingSystem.h"

#include "engine/core/sceneObject.h"

void IKDrivingSystem::setPlayerToStartGameOnThisVehicle(SceneObject* newPlayer) {
    playerToStartGameOnThisVehicle = newPlayer;
    startGameInThisVehicle = true;
    checkStartGameInVehiclePending = false;
}
