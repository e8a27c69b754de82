// A readable object: using it shows its text in the device user's message panel, can hold the
// player still and move the camera to a viewpoint at the object while reading, and raises
// callback lists when reading starts and ends. Reading ends after `showMessageTime` or on a
// second use. The reader is known from the object's own trigger.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class moveCameraToDevice;
class playerComponentsManager;
class playerController;
class menuPause;
class usingDevicesSystem;

class interactionObjectMessage : public engine::Behaviour {
  public:
    std::string message;
    bool usingDevice = false;
    std::vector<std::string> tagToDetect;
    bool pausePlayerWhileReading = false;
    bool pressSecondTimeToStopReading = false;
    float showMessageTime = 0;
    bool moveCameraToPosition = false;
    bool messageRemoved = false;
    bool interactionUsed = false;
    bool callEventOnInteraction = false;
    bool callEventOnEveryInteraction = false;
    Event<> eventOnInteraction;
    Event<> eventOnEndInteraction;
    Ref<Collider> mainCollider;
    Ref<moveCameraToDevice> cameraMovementManager;
    Ref<SceneObject> currentPlayer;
    Ref<playerComponentsManager> mainPlayerComponentsManager;
    Ref<playerController> currentPlayerControllerManager;
    Ref<menuPause> pauseManager;
    Ref<usingDevicesSystem> usingDevicesManager;
    float lastTimeUsed = 0;
    bool cameraMovementLocated = false;

    void update() override;
    void onTriggerEnter(Collider& other) override { checkTriggerInfo(other, true); }
    void onTriggerExit(Collider& other) override { checkTriggerInfo(other, false); }

    void activateDevice();
    void removeMessage();
    void setDeviceState(bool state);
    void checkCameraMovementLocated();
    void checkTriggerInfo(Collider& other, bool isEnter);

    const engine::MessageTable* messageTable() const override;
};
