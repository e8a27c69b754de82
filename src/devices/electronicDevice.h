// The ready-made answer of a scene object to a character's use: "setCurrentUser" remembers the
// user, "activateDevice" switches the in-use state through its gates (the master switch, the
// start and stop conditions, the mode) and fires the callback lists that scene data wires to
// doors, lamps and terminals. It drives the camera and object movers on its own object, and keeps
// the players standing in its trigger so that it can add itself to, or remove itself from, their
// device lists.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class moveCameraToDevice;
class moveDeviceToCamera;
class QRNConditionInfo;

class electronicDevice : public engine::Behaviour {
  public:
    bool useOnlyForTrigger = false;
    std::string functionToSetPlayer;
    bool activateDeviceOnTriggerEnter = false;
    bool useFreeInteraction = false;
    bool useFreeInteractionEvent = false;
    Event<> freeInteractionEvent;
    bool useMoveCameraToDevice = false;
    bool disableDeviceWhenStopUsing = false;
    bool stopUsingDeviceWhenUnlock = false;
    bool disableAndRemoveDeviceWhenUnlock = false;
    Event<> functionToUseDevice;
    bool usingDevice = false;
    Event<> unlockFunctionCall;
    Event<> lockFunctionCall;
    Ref<SceneObject> currentPlayer;
    bool activateEventOnTriggerStay = false;
    Event<> triggerStayEvent;
    float eventOnTriggerStayRate = 0;
    bool activateEventOnTriggerEnter = false;
    Event<> triggerEnterEvent;
    bool activateEventOnTriggerExit = false;
    Event<> triggerExitEvent;
    bool sendPlayerOnTriggerEnter = false;
    Event<SceneObject*> eventToSendPlayerOnTriggerEnter;
    bool sendPlayerOnTriggerExit = false;
    Event<SceneObject*> eventToSendPlayerOnTriggerExit;
    bool activateEventIfUnableToUseDevice = false;
    Event<> unableToUseDeviceEvent;
    bool sendCurrentPlayerOnEvent = false;
    Event<SceneObject*> setCurrentPlayerEvent;
    bool useEventOnStartUsingDevice = false;
    bool useEventOnStopUsingDevice = false;
    Event<> eventOnStartUsingDevice;
    Event<> eventOnStopUsingDevice;
    bool deviceCanBeUsed = true;
    bool playerInside = false;
    float lastTimeEventOnTriggerStay = 0;
    Ref<moveCameraToDevice> cameraMovementManager;
    Ref<moveDeviceToCamera> deviceMovementManager;
    bool disableDeviceInteractionAfterUsingOnce = false;
    bool useConditionSystemToStartDevice = false;
    Ref<QRNConditionInfo> mainQRNConditionInfoToStartDevice;
    bool useConditionSystemToStopDevice = false;
    Ref<QRNConditionInfo> mainQRNConditionInfoToStopDevice;
    bool showDebugPrint = false;
    std::vector<Ref<SceneObject>> playerFoundList;

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    // ---- the two use messages ----
    void setCurrentUser(SceneObject* newPlayer);
    void activateDevice();

    void setDeviceState(bool state);
    void moveCamera(bool state);
    void setPlayerManually(SceneObject* player);
    void setUsingDeviceState(bool state) { usingDevice = state; }
    SceneObject* getCurrentPlayer() { return currentPlayer.get(); }
    // Fires the unlock callbacks (when any is bound) and, when the device removes itself on
    // unlocking, takes it out of the players' device lists.
    virtual void unlockObject();
    void lockObject();
    void stopUsindDevice();
    void cancelUseElectronicDevice();
    void setDeviceCanBeUsedState(bool state) { deviceCanBeUsed = state; }
    void removeDeviceFromList();
    void removeDeviceFromListWithoutDisablingDevice();
    void removeDeviceFromListExternalCall();
    void addDeviceToList();
    void clearDeviceList();
    void reloadDeviceStringActionOnPlayer();
    void stopUseDeviceToPlayer();
    void useDeviceObjectExternally(SceneObject* player);
    void useDeviceObjectExternallyForCharacterInside();

    void checkTriggerInfo(Collider& col, bool isEnter);

    const engine::MessageTable* messageTable() const override;

  private:
    void debugPrint(const std::string& text);
    void removeFromPlayers(bool retag);
};
