// An examinable object: brought before the player's camera by its mover, it can be turned with a
// finger, the mouse or a gamepad, zoomed and reset, can show a message while examined, and has
// marked places that react to presses, optionally only in list order.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/input/touch.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

namespace engine {
class Canvas;
}

class moveDeviceToCamera;
class electronicDevice;
class playerComponentsManager;
class usingDevicesSystem;
class playerInputManager;
class examineObjectSystemPlayerManagement;

class examineObjectSystem : public engine::Behaviour {
  public:
    // A default entry opts into nothing: every flag starts false, so a place reacts once its flags
    // are set, and several can be combined. checkExaminePlaceInfo and setExaminePlaceEnabledState
    // take a place's Transform, not its index.
    struct examinePlaceInfo {
        std::string Name;
        Ref<Transform> examinePlaceTransform;
        bool showMessageOnPress = false;
        std::string messageOnPress;
        float messageDuration = 0;
        bool useEventOnPress = false;
        Event<> eventOnPress;
        bool sendPlayerOnEvent = false;
        Event<SceneObject*> eventToSendPlayer;
        bool stopUseObjectOnPress = false;
        bool disableObjectInteractionOnPress = false;
        bool removeObjectFromDevicesList = false;
        bool resumePlayerInteractionButtonOnPress = false;
        bool pausePlayerInteractionButtonOnPress = false;
        bool disableElementPlaceAfterPress = false;
        bool elementPlaceDisabled = false;
        bool useSoundOnPress = false;
        Ref<AudioClip> soundOnPress;
        Trelvik::Audio::AudioElement soundOnPressAudioElement;
    };

    bool objectCanBeRotated = false;
    float rotationSpeed = 0;
    bool horizontalRotationEnabled = true;
    bool verticalRotationEnabled = true;
    bool zoomCanBeUsed = false;
    bool rotationEnabled = true;
    bool activateActionScreen = true;
    std::string actionScreenName = "Examine Object";
    bool useExamineMessage = false;
    std::string examineMessage;
    // When this is on, the order of examinePlaceList is the order asked of the player, so moving
    // entries in that list changes which press is right.
    bool pressPlacesInOrder = false;
    int currentPlacePressedIndex = 0;
    bool useIncorrectPlacePressedMessage = false;
    std::string incorrectPlacePressedMessage;
    float incorrectPlacePressedMessageDuration = 0;
    bool objectUsesCanvas = false;
    Ref<engine::Canvas> mainCanvas;
    bool useTriggerOnTopOfCanvas = false;
    Ref<SceneObject> triggerOnTopOfCanvas;
    bool showDebugPrint = false;
    std::vector<examinePlaceInfo> examinePlaceList;
    // The player's cancel input depends on this: examineObjectInputCancelExamine calls
    // cancelExamine when this and usingDevice are both true. With it off, that press does nothing
    // to the object.
    bool useSecundaryCancelExamineFunction = false;
    Event<> secundaryCancelExamineFunction;
    Ref<Transform> objectTransform;

    Ref<moveDeviceToCamera> moveDeviceToCameraManager;
    Ref<electronicDevice> electronicDeviceManager;
    Ref<Collider> mainCollider;
    Ref<AudioSource> mainAudioSource;

    // ---- run-time state ----
    bool usingDevice = false;
    // Holds the opposite of what setRotationState receives: setRotationState(false) stores true
    // here. rotationEnabled is a separate setting which that call leaves alone.
    bool rotationPaused = false;
    bool touchPlatform = false;
    engine::Touch currentTouch;
    bool touching = false;
    bool showingMessage = false;
    Ref<SceneObject> currentPlayer;
    Ref<playerComponentsManager> mainPlayerComponentsManager;
    Ref<usingDevicesSystem> usingDevicesManager;
    Ref<playerInputManager> playerInput;
    // The two components refer to each other: that one keeps an examined object in
    // currentExanimeObject and relays input to it while its examiningObject flag is on.
    Ref<examineObjectSystemPlayerManagement> examineObjectSystemPlayerManager;
    Ref<Camera> deviceCamera;

    void start() override;
    void update() override;

    void examineDevice();
    void setExamineDeviceState(bool state);
    void showExamineMessage(bool state);
    // The player's relay calls this directly for the cancel input, once its 0.4 second wait after
    // the start is over.
    void cancelExamine();
    void stopExamineDevice();
    void disableAndRemoveExamineDevice();
    void pauseOrResumePlayerInteractionButton(bool state);
    void setRotationState(bool state) { rotationPaused = !state; }
    void checkExaminePlaceInfo(Transform* placeTransform);
    void setExaminePlaceEnabledState(Transform* placeTransform);

    // Zoom, the two resets and the message check are reached through
    // examineObjectSystemPlayerManagement, which drops them while nothing is being examined. They
    // return nothing, so the relay can't tell whether a call had an effect.
    void inputSetZoomValue(bool zoomIn);
    void inputResetRotation();
    void inputResetRotationAndPosition();
    // The player's relay does not come through here: it calls cancelExamine itself.
    void inputCancelExamine();
    void inputCheckIfMessage();

    const engine::MessageTable* messageTable() const override;

  private:
    void getPlayerComponents();
    void followPlayerManager(bool state);
    void disableObjectInteraction(bool removeFromList);
    bool zoomAllowed() const;
    void turnWith(const engine::Touch& record, bool gamepad);
};
