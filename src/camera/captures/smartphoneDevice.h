// An in-world phone held like a weapon and used as a camera: turned on it shows its screen; a
// picture plays a shutter, fires a flash, stores a capture, lets a photo spot judge the shot,
// reports the objects in the picture and can start remote control of what is aimed at.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/taskHandle.h"
#include "engine/physics/layerMask.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

class cameraCaptureSystem;
class cameraPerspectiveSystem;
class overrideElementControlSystem;
class playerWeaponSystem;
class playerWeaponsManager;
namespace engine {
class Task;
}

// The phone reaches its player through weaponManager or mainPlayerWeaponsManager. Without that
// link it can still show its screen, play its sound and flash, but finds no capture store, player
// camera or remote control by itself.
class smartphoneDevice : public engine::Behaviour {
  public:
    // Off by default, and takePhoto then returns before doing anything, sound included.
    bool canMakePhotos = false;
    bool usePhotoSound = false;
    Ref<AudioClip> photoSound;
    Trelvik::Audio::AudioElement photoAudioElement;
    bool canUseFlash = false;
    // Seconds the flash object stays active.
    float flashDuration = 0.1f;
    bool storeCapturesEnabled = true;
    // Reports everything along the line of sight instead of the first object hit, but only once
    // the ray itself has hit something.
    bool useCapsuleRaycast = false;
    float capsuleCastRadius = 0;
    bool canUseZoom = false;
    // Upper limit of the field of view in degrees, so this is the widest picture, not the
    // strongest magnification; minZoomAmount is the narrow end.
    float maxZoomAmout = 0;
    float minZoomAmount = 0;
    // Degrees per second.
    float zoomSpeed = 0;
    bool checkObjectFoundOnCapture = false;
    engine::LayerMask layerToCheckObjectFound;
    float rayDistanceToCheckObjectFound = 0;
    // Origin and direction of the object ray, also handed to the photo spot and to remote control.
    // Looking up the player replaces it with the main camera's transform.
    Ref<Transform> raycastTransform;
    bool useOverrideSystemOnCapture = false;
    // Adds a second event call that carries objectToSendOnCapture; the plain event fires either
    // way.
    bool sendObjectOnCapture = false;
    Ref<SceneObject> objectToSendOnCapture;
    bool useEventOnCapture = false;
    Event<> eventOnCapture;
    bool useEventsOnCameraViewChange = false;
    Event<> eventOnCameraViewChangeToThirdPerson;
    Event<> eventOnCameraViewChangeToFirstPerson;
    bool useEventsOnSmartphoneTurnOnOff = false;
    Event<> eventOnSmartphoneTurnedOn;
    Event<> eventOnSmartphoneTurnedOff;
    bool showDebugPrint = false;
    bool firstPersonActive = false;
    bool isActivated = false;
    bool perspectiveSystemLocated = false;
    Ref<SceneObject> smartphoneCamera;
    Ref<SceneObject> smartphoneScreenCanvas;
    Ref<SceneObject> smartphoneScreenCenter;
    Ref<SceneObject> cameraFlash;
    Ref<Transform> mainScreenCenter;
    Ref<Transform> screenCenter;
    Ref<AudioSource> mainAudioSource;
    Ref<Camera> smartphoneMainCamera;
    Ref<Transform> playerCameraTransform;
    Ref<playerWeaponSystem> weaponManager;
    Ref<playerWeaponsManager> mainPlayerWeaponsManager;
    Ref<cameraCaptureSystem> cameraCaptureManager;
    Ref<overrideElementControlSystem> mainOverrideElementControlSystem;
    // Toggled by changeZoom and cleared by taking a photo or switching the phone on or off.
    bool changingZoom = false;
    float currentFov = 0;
    // -1 narrows the view and 1 widens it. The value outlasts a pause, so the zoom resumes in the
    // direction it had.
    float zoomDirection = -1;
    // Set when the player enters a photo spot and cleared once that spot is solved.
    Ref<cameraPerspectiveSystem> currentPerspectiveSystem;
    bool cameraCaptureManagerLocated = false;
    bool componentsInitialized = false;

    void start() override;

    void turnOn() { setSmartphoneState(true); }
    void turnOff() { setSmartphoneState(false); }
    void changeSmartphoneState() { setSmartphoneState(!isActivated); }
    void setSmartphoneState(bool state);
    void takePhoto();
    void changeZoom() { changingZoom = !changingZoom; }
    void rotateScreenToRight();
    void rotateScreenToLeft();
    void setFirstOrThirdPersonViewState(bool firstPerson);
    void setCurrentPerspectiveSystem(cameraPerspectiveSystem* spot);
    void removeCurrentPerspectiveSystem();
    Camera* getSmarthphoneMainCamera() const { return smartphoneMainCamera.get(); }
    void setUseEventOnCaptureState(bool state) { useEventOnCapture = state; }
    void setStoreCapturesEnabledState(bool state) { storeCapturesEnabled = state; }
    void setUseOverrideSystemOnCaptureState(bool state) { useOverrideSystemOnCapture = state; }
    void stopUpdateCoroutine();

    const engine::MessageTable* messageTable() const override;

  private:
    // Kept so that the loop can be stopped; it never ends by itself.
    engine::TaskHandle zoomCoroutine;
    engine::TaskHandle flashCoroutine;
    engine::Task zoomTask();
    engine::Task flashTask();
    void initializeComponents();
    void detect(SceneObject* object);
    void turnScreen(float roll);
};
