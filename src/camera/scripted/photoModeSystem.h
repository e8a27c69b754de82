// Photo mode: the main camera leaves the player camera rig and flies freely (time slowed and
// characters frozen if wanted), tilts and rolls, and takes pictures; on leaving it glides back to
// its place and the player camera takes over its heading and pitch.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

class menuPause;
class playerCamera;
class playerInputManager;
class timeBullet;
namespace engine {
class Task;
}

class photoModeSystem : public engine::Behaviour {
  public:
    float rotationSpeed = 0;
    float smoothCameraRotationSpeedVertical = 0;
    float smoothCameraRotationSpeedHorizontal = 0;
    // Pitch limits: -x .. y degrees.
    Vector2 clampTiltX;
    float movementSpeed = 0;
    float sidesRotationSpeed = 1;
    bool clampCameraDistance = false;
    float maxCameraRadius = 0;
    bool setCustomTimeScale = false;
    float customTimeScale = 0;
    bool freezeAllCharactersOnScene = false;
    bool canUseTurboEnabled = true;
    float turboSpeedMultiplier = 2;
    Event<> eventOnPhotoModeActive;
    Event<> eventOnPhotoModeDeactive;
    Event<> eventOnTakePhoto;
    Vector2 movementAxisValues;
    Vector2 mouseAxisValues;
    Vector2 currentLookAngle;
    bool photoModeInputActive = false;
    bool photoModeActive = false;
    bool turboActive = false;
    Ref<Transform> mainTransform;
    Ref<Transform> pivotTransform;
    Ref<Transform> mainCameraTransform;
    Ref<playerInputManager> playerInput;
    Ref<playerCamera> mainPlayerCamera;
    Ref<timeBullet> mainTimeBullet;
    Ref<menuPause> pauseManager;
    Ref<Transform> previousMainCameraParent;
    Quaternion currentPivotRotation;
    float currentCameraUpRotation = 0;
    Vector3 moveInput;
    bool movingCameraUp = false;
    bool movingCameraDown = false;
    bool rotatingCameraToRight = false;
    bool rotatingCameraToLeft = false;
    Vector3 lastCameraPosition;
    bool cameraRotationActive = true;
    bool resetingCamera = false;
    float previosScaleTime = 1;

    void setPhotoModeActiveState(bool state);
    void enableOrDisablePhotoMode() { setPhotoModeActiveState(!photoModeActive); }
    // The key leaves photo mode at any time; it starts it only while the player is free to look
    // about: not at a device's screen, not lying dead.
    void inputEnableOrDisablePhotoMode();
    void takePhoto() { eventOnTakePhoto.invoke(); }
    void inputTakePhoto() {
        if (photoModeActive) takePhoto();
    }
    void inputToogleCameraRotation() {
        if (photoModeActive) cameraRotationActive = !cameraRotationActive;
    }
    void inputSetTurboMode(bool state) {
        if (photoModeActive && canUseTurboEnabled) turboActive = state;
    }
    void inputMoveCameraUp() { movingCameraUp = true; }
    void inputMoveCameraDown() { movingCameraDown = true; }
    void inputRotategCameraToRight() { rotatingCameraToRight = true; }
    void inputRotateCameraToLeft() { rotatingCameraToLeft = true; }
    void resetCameraPosition();
    void stopUpdateCoroutine();

    const engine::MessageTable* messageTable() const override;

  private:
    engine::TaskHandle updateCoroutine;
    engine::TaskHandle resetCoroutine;
    engine::Task flyTask();
    engine::Task returnTask();
    void flyStep(float dt);
    void setCameraDirection();
};
