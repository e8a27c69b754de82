// Cars and other wheeled ground vehicles, on the engine's wheel colliders: motor torque through
// an automatic gearbox, speed-dependent steering, brakes and hand brake, anti-roll bars, a yaw
// assist, a jump, the parking brake and skid marks. Speeds are in the car's unit: the body's
// speed in metres per second times 3.
#pragma once

#include <string>
#include <vector>

#include "src/prelude.h"
#include "src/vehicles/vehicleController.h"

class skidsManager;
class shipInterfaceInfo;
namespace engine {
class WheelCollider;
}

class carController : public vehicleController {
  public:
    struct Wheels {
        std::string Name;
        Ref<engine::WheelCollider> wheelCollider;
        Ref<SceneObject> wheelMesh;
        bool steerable = false;
        bool powered = false;
        bool leftSide = false;
        bool rightSide = false;
        bool reverseSteer = false;
        float suspensionSpringPos = 0;
        float rotationValue = 0;
        float wheelSlipAmountSideways = 0;
        float wheelSlipAmountForward = 0;
        int lastSkidmark = -1;
    };
    struct Gears {
        std::string Name;
        // Shift up out of this gear at this speed; shift down out of the next below it.
        float gearSpeed = 0;
    };
    struct carSettings {
        float engineTorque = 2500;
        float rearEngineTorque = 2500;
        float maxRPM = 6000;
        float minRPM = 1000;
        float steerAngleLimit = 0;
        float highSpeedSteerAngle = 10;
        float highSpeedSteerAngleAtSpeed = 100;
        float steerInputSpeed = 10;
        float brake = 4000;
        float maxBackWardSpeed = 0;
        float antiRoll = 10000;
        int layer = 0;
        float gearShiftRate = 10;
    };

    std::vector<Wheels> wheelsList;
    std::vector<Gears> gearsList;
    carSettings settings;
    int currentGear = 0;
    float currentRearRPM = 0;
    float currentRPM = 0;
    bool anyOnGround = false;
    bool externalBrakeActive = false;
    bool reversing = false;
    Ref<skidsManager> skidMarksManager;
    // The optional instrument panel: on while the car is driven, its engine light follows the
    // engine.
    Ref<shipInterfaceInfo> interfaceInfo;
    bool interfaceActive = false;
    bool colliding = false;
    float steerInput = 0;
    float acceleration = 0;
    float lastVelocity = 0;
    float defSteerAngle = 0;
    float originalJumpPower = 0;
    // Righting after a roll-over: tilted more than `minInclinationToRotateVehicle` degrees from
    // the gravity up while slow, for 1.5 s, the car turns upright at `rotateVehicleUpwardSpeed`
    // (interpolation progress per second).
    bool rotateVehicleUpward = true;
    float minInclinationToRotateVehicle = 60;
    float rotateVehicleUpwardSpeed = 3;
    bool pauseAutoRotationActiveState = false;
    float resetTimer = 0;
    bool rotating = false;

    void start() override;
    void fixedUpdate() override;
    void onCollisionStay(const engine::Collision& collision) override;
    void onCollisionExit(const engine::Collision& collision) override;

    void vehicleUpdate() override;
    void startBrakeVehicleToStopCompletely() override;
    void endBrakeVehicleToStopCompletely() override;
    void disableVehicle() override;
    // Getting on and off also switches the gravity power's use.
    void changeVehicleState() override;
    float getCurrentSpeed() override { return currentSpeed; }
    void setTurnOffState(bool previouslyTurnedOn) override;
    bool isVehicleOnGround() override { return anyOnGround; }

    void changeGear(int gear);
    void setMaxSpeed(float value) { vehicleControllerSettings.maxForwardSpeed = value; }
    void setMaxAcceleration(float value) { settings.engineTorque = value; }
    void setMaxBrakePower(float value) { settings.brake = value; }
    void setJumpPower(float value) { vehicleControllerSettings.jumpPower = value; }
    void setNewJumpPower(float value) { vehicleControllerSettings.jumpPower = value * 100; }
    void setOriginalJumpPower() { vehicleControllerSettings.jumpPower = originalJumpPower; }
    void setMaxTurboPower(float value) { vehicleControllerSettings.maxBoostMultiplier = value; }
    void setRotateVehicleUpwardState(bool state) { rotateVehicleUpward = state; }
    void setPauseAutoRotationActiveState(bool state) { pauseAutoRotationActiveState = state; }
    // Jump platforms: an impulse of direction times the car's mass, or a velocity change.
    void useVehicleJumpPlatform(Vector3 direction);
    void useJumpPlatformParable(Vector3 direction);
    // Stops a running righting and starts a new one.
    void rotateVehicle();
    // Whether the car's own gravity pulls it (false without a gravity component).
    bool isUseOfGravityActive();

  private:
    void wheelPass(float dt);
    void brakePass();
    void antiRollPass(bool steerableGroup, bool& grounded, bool& allGrounded);
    void motorPass();
    void skidPass(float dt);
    float gearChangeEnds_ = -1;
    int gearTarget_ = 0;
    engine::TaskHandle rightingTask_;
    engine::Task rightingTask();
};
