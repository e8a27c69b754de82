// Boats. The hull floats on the boat's floating component by its density; each physics step the
// boat hands that component a propulsion force and a turning amount. By motor the forward input
// pushes the boat along its nose and the steering turns it about the camera rig's up; by wind
// (with the sail up) the push follows the wind, scaled by how the sail stands to it, and the
// vertical input trims the sail. A boat leaning too far gets no propulsion, only an optional
// correcting push. The density inputs let it sink lower or rise.
#pragma once

#include "src/prelude.h"
#include "src/vehicles/controllers/vehicleController.h"

class objectOnWater;
class windOnObjectState;

class boatController : public vehicleController {
  public:
    struct otherVehicleParts {
        Ref<Transform> SteeringWheel;
        float steerAngleLimit = 0;
        float steerRotationSpeed = 0;
    };

    otherVehicleParts vehicleParts;
    float moveForwardSpeedMultiplier = 0;
    float moveBackwardSpeedMultiplier = 0;
    float forwardMovementLerpSpeed = 0.8f;
    float airControlAmount = 0;
    float airControlRotationAmount = 4;
    float brakeForce = 5;
    float rollRotationSpeed = 5;
    bool rollRotationReversed = false;
    float rotationExtraForwardMovement = 0.4f;
    float rotationLerpSpeed = 0.6f;
    bool changeDensityEnabled = true;
    float densityChangeAmount = 0.05f;
    Vector2 densityClampValues;
    float maxAngleRangeForProperOrientationForces = 45;
    bool autoOrientateUpOnWater = false;
    float minAngleToAutoOrientateUpOnWater = 0, autoOrientateUpForceAmountOnWater = 0;
    bool autoOrientateUpOnAir = false;
    float minAngleToAutoOrientateUpOnAir = 0, autoOrientateUpForceAmountOnAir = 0;
    bool checkWindState = false;
    bool sailActive = false;
    bool ignoreWindForcesIfNotDrivingBoat = false;
    bool addWindForceIfSailNotActive = false;
    float windForceMultiplierIfSailNotActive = 0.5f;
    Ref<Transform> sailTransform;
    Ref<Transform> sailDirectionTransform;
    float sailWindSpeedMultiplier = 0;
    float sailRotationSpeed = 0;
    float sailRotationClamp = 0;
    float sailRotationAmount = 0;
    bool checkBoatOrientationOnWind = false;
    float maxAngleToReduceSpeedOnIncorrectWindDirection = 0;
    float reduceSpeedOnIncorrectWindDirectionMultiplier = 0;
    bool showWindDirectionObject = false;
    float windDirectionRotationSpeed = 0;
    Event<> eventOnActiveWindDetection, eventOnDeactiveWindDetection;
    Event<> eventOnActiveSail, eventOnDeactiveSail;
    Ref<objectOnWater> mainObjectOnWater;
    Ref<Transform> externalRotationForcePointTransform;
    Ref<windOnObjectState> mainWindOnObjectState;
    Ref<Transform> windDirectionTransform;
    Ref<Transform> vehicleCameraTransform;

    // ---- run-time state ----
    bool anyOnGround = false;
    float normalAngle = 0;
    bool properlyOrientedUp = false;
    float windAirSpeedMultiplier = 0;
    float windAngle = 0, regularWindAngle = 0;
    bool sailLookingRight = false;
    Vector3 forceToApply;
    float reducedSpeedOnIncorrectWindMultiplier = 0;
    float boatAngleWithWind = 0;
    float originalJumpPower = 0;
    Vector3 moveInput;
    float rotationToApply = 0;
    bool desiredJump = false;
    Vector3 externalRotationForcePoint;
    Vector3 totalForceToApply;
    float totalRotationToApply = 0;
    float forwardInput = 0;
    float currentSteeringWheelZAxisAngle = 0, currentSailYAxisAngle = 0;

    void start() override;
    void fixedUpdate() override;

    void vehicleUpdate() override;
    void updateMovingState() override { moving = verticalAxis != 0 || horizontalAxis != 0; }
    void inputJump() override;
    void inputHoldOrReleaseTurbo(bool holdingButton) override;
    void inputHoldOrReleaseBrake(bool holdingButton) override;
    void setTurnOnState() override {}
    bool isDrivingActive() override { return driving; }
    bool isVehicleOnGround() override { return anyOnGround; }
    float getCurrentSpeed() override { return currentSpeed; }

    void setWindCheckState(bool state);
    void setSailActiveState(bool state);
    const engine::MessageTable* messageTable() const override;
    void inputToggleWindCheckState();
    void inputToggleSailActive();
    void inputIncreaseDensity();
    void inputDecreaseDensity();
    void useVehicleJumpPlatform(Vector3 direction);
    void useJumpPlatformParable(Vector3 velocity);
    void setNewJumpPower(float value) { vehicleControllerSettings.jumpPower = value * 100; }
    void setOriginalJumpPower() { vehicleControllerSettings.jumpPower = originalJumpPower; }

  private:
    Vector3 rigUp() const;
    void propulsionStep(float dt);
    void windStep(float dt);
};
