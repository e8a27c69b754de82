// The rider system of simple vehicles and rideable creatures.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class QRNSimpleRiderSystem : public engine::Behaviour {
  public:
    bool isBeingDriven = false;

    // Run-time state: the player seated when the vehicle starts.
    Ref<SceneObject> playerToStartGameOnThisVehicle;
    bool startGameInThisVehicle = false;
    bool checkStartGameInVehiclePending = false;

    // Seats the player when the vehicle starts.
    void setPlayerToStartGameOnThisVehicle(SceneObject* newPlayer);
};
