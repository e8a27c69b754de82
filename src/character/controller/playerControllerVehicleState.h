// Vehicles and moving platforms: driving, getting on and off, and the parent a platform lends
// the character.
#pragma once

#include <string>
#include <vector>

#include "src/prelude.h"

struct playerControllerVehicleState {
    // ---- read and written by other components ----
    bool driving = false;
    bool movingInsideVehicle = false;
    Vector3 externalForceInsideVehicle;

    // ---- settings (scene data), with their start values ----
    bool canGetOnVehicles = false;
    bool canDrive = false;

    // ---- run-time state ----
    bool originalCanDrive = false;
    bool originalCanCharacterGetOnVehiclesState = false;
    bool playerSetAsChildOfParent = false;
    Ref<Transform> currentTemporalPlayerParent;
    bool movingOnPlatformActive = false;
    Ref<SceneObject> currentVehicle;
    std::string currentVehicleName;
    Ref<Transform> currentVehicleCameraControllerTransform;
    Ref<SceneObject> currentTemporaVehicle;
    float lastTimeDriving = -1;
    bool drivingRemotely = false;
    bool overridingElement = false;
    bool usingGeneralDriveRiderSystem = false;
    bool actionToGetOnVehicleActive = false;
    bool actionToGetOffFromVehicleActive = false;
};
