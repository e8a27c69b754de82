// Fly mode: movement input pushes the body along the camera's axes, two inputs move it up and
// down, a turbo multiplies the push, the body turns toward the camera and its upper body pitches
// with the view, and air friction brakes it when there is no input. Switched on and off from
// outside; it has no trigger zone of its own.
#pragma once

#include <string>

#include "engine/core/taskHandle.h"
#include "engine/physics/physicsTypes.h"
#include "src/locomotion/modes/externalControllerBehavior.h"

namespace engine {
class Task;
}
class playerController;
class playerCamera;
class IKSystem;
class dashSystem;

// Holds the settings, references and run-time state of fly mode. The motor drives it through the
// overridden behaviour methods, and flyModeActive is the master switch for the rest of the
// run-time state.
class flySystem : public externalControllerBehavior {
  public:
    flySystem() { behaviorName = "Fly"; }

    // Permission to fly, not the flight itself: while false, enableOrDisableFlyingMode ignores
    // calls in both directions.
    bool flyModeEnabled = true;
    // Scales the movement input's push; at 0 that input moves nothing, though the up and down
    // inputs still do.
    float flyForce = 0;
    float airFriction = 5;
    // Limits the length of the force applied per step, turbo included; it does not read the body's
    // velocity.
    float maxFlyVelocity = 50;
    float flyHorizontalSpeedMultiplier = 1;
    float flyVerticalSpeedMultiplier = 2;
    // When false, the movement push uses the plain Force mode instead of flyForceMode.
    bool useForceMode = true;
    engine::ForceMode flyForceMode = engine::ForceMode::Force;
    bool moveUpAndDownEnabled = true;
    float flyMoveUpSpeed = 2;
    float flyMoveDownSpeed = 2;
    bool setNewDashID = false;
    int newDashID = 0;
    bool turboEnabled = true;
    // A factor on the whole push, not a speed: 1 changes nothing and 0 removes the push while
    // turbo is on.
    float flyTurboSpeed = 0;
    // Has an effect only under a locked camera in the 3D world, where the custom transform
    // supplies the axes.
    bool useCustomFlyMovementDirectionLockedCamera = false;
    Ref<engine::Transform> customFlyMovementDirectionLockedCamera;
    float flyRotationSpeedTowardCameraDirection = 10;
    // Applied while aiming in third person; first-person aiming keeps the full force.
    float flySpeedOnAimMultiplier = 0.5f;
    std::string shakeCameraStateName = "Use Fly Turbo";
    int regularAirID = -1;
    int flyingID = 4;
    std::string flyingModeName = "Flying Mode";
    bool useIKFlying = false;
    Event<> eventOnStateEnabled;
    Event<> eventOnStateDisabled;

    Ref<playerController> mainPlayerController;
    Ref<playerCamera> mainPlayerCamera;
    Ref<IKSystem> IKManager;
    Ref<Rigidbody> mainRigidbody;
    Ref<engine::Transform> mainCameraTransform;
    Ref<engine::Transform> playerCameraTransform;
    Ref<engine::Transform> playerTransform;
    Ref<dashSystem> mainDashSystem;
    Ref<engine::Transform> COM;

    // Run-time state.
    bool flyModeActive = false;
    bool turboActive = false;
    bool playerIsMoving = false;
    bool movingUp = false;
    bool movingDown = false;
    float velocityMagnitude = 0;
    // Stops the pushing, turning and braking without ending the flight.
    bool flyForcesPaused = false;
    engine::TaskHandle resetCOMCoroutine;
    Vector3 totalForce;
    float currentAimSpeedMultipler = 1;
    bool originalFlyModeEnabled = true;
    // -1 while no dash ID is waiting to be restored.
    int previousDashID = -1;
    // Refreshed in each locked-camera step; under a free camera it keeps its last value and is not
    // read.
    Ref<engine::Transform> currentLockedCameraTransform;

    void start() override;
    const engine::MessageTable* messageTable() const override;

    void updateControllerBehavior() override;
    // Goes through the regular switch, so it is refused under the same conditions, such as while
    // the motor's behaviours are paused.
    void disableExternalControllerState() override { enableOrDisableFlyingMode(false); }
    void setCurrentPlayerActionSystemCustomActionCategoryID() override;
    void checkPauseStateDuringExternalForceOrBehavior() override { flyForcesPaused = true; }
    void checkResumeStateAfterExternalForceOrBehavior() override;

    void enableOrDisableFlyingMode(bool state);
    void enableOrDisableTurbo(bool state);
    void enableOrDisableVerticalMovementUp(bool state);
    void enableOrDisableVerticalMovementDown(bool state);
    void inputChangeTurboState(bool state);
    void inputMoveUp(bool state);
    void inputMoveDown(bool state);
    void inputToggleFlyMode() { enableOrDisableFlyingMode(!flyModeActive); }
    void setFlyModeEnabledState(bool state);
    void setOriginalFlyModeEnabledState(bool state);
    void setEnableExternalForceOnFlyModeState(bool state);
    void resetCOMRotation();

  private:
    engine::Task resetCOMTask();
    void orient(Vector3 direction, bool freeCamera);
};
