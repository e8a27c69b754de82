// The camera rig handed between characters and vehicles: the character controlled before, how a
// new character takes the view, the extra turn, and the vehicle's camera-movement task.
#pragma once

#include <vector>

#include "engine/core/taskHandle.h"
#include "src/prelude.h"

struct playerCameraHandOverState {
    // ---- Control switches ----
    // The character controlled before the last control switch.
    Ref<SceneObject> previousCharacterControl;
    Vector3 previousCharacterCameraPosition;
    Quaternion previousCharacterCameraRotation;
    bool previousCharacterFirstPerson = false;
    bool movingInsideVehicle = false;
    bool followingMultipleTargets = false;
    std::vector<Ref<Transform>> multipleTargetsToFollowList;

    // ---- A new character's view ----
    bool setNewCharacterAlwaysInPreviousCharacterView = false;
    bool setNewCharacterAlwaysInThirdPerson = false;
    bool setNewCharacterAlwaysInFirstPerson = false;
    bool adjustCameraToPreviousCharacterDirectionActive = false;
    bool setExtraCameraRotationEnabled = true;
    bool useCameraForwardDirection = true;
    float extraCameraRotationAmount = 180;
    float extraCameraRotationSpeed = 3;
    bool resetingCameraFromMovingInsideVehicleActive = false;

    // ---- Vehicles ----
    // The vehicle subsystem's camera-movement task.
    engine::TaskHandle vehicleCameraMovementCoroutine;
};
