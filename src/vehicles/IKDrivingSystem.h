// The driving system of a vehicle with seat IK.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class IKDrivingSystem : public engine::Behaviour {
  public:
    // Run-time state: the player seated when the vehicle starts.
    Ref<SceneObject> playerToStartGameOnThisVehicle;
    bool startGameInThisVehicle = false;
    bool checkStartGameInVehiclePending = false;

    // Seats the player when the vehicle starts.
    void setPlayerToStartGameOnThisVehicle(SceneObject* newPlayer);
};
