// The player's get-in panel: while a vehicle is in reach it shows one icon per passenger seat, a
// driver icon while the driver's seat is free and a passenger icon while a passenger seat is
// free, each labelled with its action's key. Its two input handlers ("Enter Vehicle As Driver"
// and "Enter Vehicle As Passenger", usually touch buttons) seat the player straight away.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

class IKDrivingSystem;
class vehicleHUDManager;
class playerController;
class usingDevicesSystem;
class playerInputManager;
namespace engine {
class Task;
class Text;
}  // namespace engine

class vehicleInteractionPanelSystem : public engine::Behaviour {
  public:
    bool vehicleInteractionEnabled = true;
    std::string enterVehicleAsDriverInputName = "Enter Vehicle As Driver";
    std::string enterVehicleAsPassengerInputName = "Enter Vehicle As Passenger";
    bool showDebugPrint = false;
    bool vehicleDetected = false;
    bool isVehicleFull = false, isVehicleBeingDriven = false, arePassengerSeatsFull = false;
    int numberOfVehicleSeats = 0;
    Ref<SceneObject> currentDeviceDetected, previousDeviceDetected, currentVehicleGameObject;
    Ref<IKDrivingSystem> currentIKDrivingSystem;
    Ref<vehicleHUDManager> currentVehicleHUDManager;
    Ref<playerController> mainPlayerController;
    Ref<usingDevicesSystem> mainUsingDevicesSystem;
    Ref<playerInputManager> mainPlayerInputManager;
    std::vector<Ref<SceneObject>> vehicleSeatsAvailableIconList;
    Ref<SceneObject> vehicleDriverIconPanel, vehiclePassengerIconPanel;
    Ref<engine::Text> vehicleDriverText, vehiclePassengerText;
    Ref<SceneObject> vehicleFullPanel;
    engine::TaskHandle updateCoroutine;

    void start() override;
    // The two input handlers, bound by name to the router's "Enter Vehicle As Driver" and
    // "Enter Vehicle As Passenger" actions.
    const engine::MessageTable* messageTable() const override;

    void inputEnterOnVehicleAsDriver();
    void inputEnterOnVehicleAsPassenger();
    // Sets the panel for a vehicle in reach, or clears it for none.
    void setCurrentVehicleDetected(SceneObject* newVehicle);
    void stopUpdateCoroutine();
    // One pass of the update: follows the devices user's current device.
    void updateSystem();

  private:
    engine::Task updateTask();
    void clearDetection();
};
