// Turns the character into a vehicle on demand: by default a rolling sphere, in general any of a
// list of named vehicle kinds. Switching on spawns the kind's vehicle from its template (or
// reuses the one spawned before), places it on the character and puts the character in it, as a
// device through the character's devices user or by remote control. Switching off gets the
// character out, hides the vehicle and, when the kind says so, destroys it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

class mainRiderSystem;
class playerController;
class gravitySystem;
class usingDevicesSystem;
class overrideElementControlSystem;
class vehicleGravityControl;
namespace engine {
class Task;
}

class playerSphereModeSystem : public engine::Behaviour {
  public:
    struct vehicleInfo {
        std::string Name;
        bool playerVisibleInVehicle = false;
        bool adjustVehicleParentToPlayerPosition = false;
        bool ejectPlayerWhenDestroyed = true;
        bool controlWithOverrideSystem = false;
        bool setVehicleRotationWheGetOn = true;
        bool resetCameraRotationWhenGetOn = false;
        bool destroyVehicleOnStopUse = false;
        bool isCurrentVehicle = false;
        Ref<SceneObject> currentVehicleObject;
        Ref<SceneObject> vehiclePrefab;
        bool useEventOnVehicleInfoState = false;
        Event<> eventOnVehicleInfoState;
    };

    bool sphereModeEnabled = false;
    std::string defaultVehicleStateName = "Sphere";
    std::vector<vehicleInfo> vehicleInfoList;
    // Index into vehicleInfoList of the selected kind; -1 for none.
    int currentVehicleInfo = -1;
    bool usingSphereMode = false;
    bool isExternalVehicleController = false;
    Ref<mainRiderSystem> currentRiderSystem;
    Ref<Transform> currentRiderSystemTransform;
    Ref<playerController> playerManager;
    Ref<gravitySystem> gravityManager;
    Ref<usingDevicesSystem> usingDevicesManager;
    Ref<Collider> playerCollider;
    Ref<overrideElementControlSystem> mainOverrideElementControlSystem;
    Ref<SceneObject> currentObjectToControl;
    Ref<Transform> currentObjectToControlTransform;
    Ref<Collider> mainVehicleCollider;
    Ref<SceneObject> vehicleCamera;
    Ref<vehicleGravityControl> vehicleGravityManager;
    bool initialized = false;

    void setSphereModeActiveState(bool state);
    void toggleSphereModeActiveState() { setSphereModeActiveState(!usingSphereMode); }
    void checkCurrentVehicleInfo();
    void setCurrentVehicleInfo(const std::string& newVehicleInfoName);
    void getCurrentVehicleComponents();
    // The selected kind, or none.
    vehicleInfo* selectedVehicleInfo();

  private:
    engine::Task setVehicleState(bool state);
    engine::Task destroyVehicleObjectCororutine(Ref<SceneObject> vehicleObject);
    engine::TaskHandle switchTask_;
};
