// Cars and other wheeled ground vehicles, on the engine's wheel colliders: motor torque through
// an automatic gearbox, speed-dependent steering, brakes and hand brake, anti-roll bars, a yaw
// assist, a jump, the parking brake and skid marks. Speeds are in the car's unit: the body's
// speed in metres per second times 3.
#pragma once

#include <string>
#include <vector>

#include "engine/math/animationCurve.h"
#include "engine/physics/layerMask.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"
#include "src/vehicles/controllers/vehicleController.h"

class skidsManager;
class shipInterfaceInfo;
namespace engine {
class WheelCollider;
class ParticleSystem;
struct Collision;
struct WheelHit;
}  // namespace engine

class carController : public vehicleController {
  public:
    using AudioElement = Trelvik::Audio::AudioElement;

    struct Wheels {
        std::string Name;
        Ref<engine::WheelCollider> wheelCollider;
        Ref<SceneObject> wheelMesh;
        Ref<SceneObject> mudGuard;
        Ref<SceneObject> suspension;
        bool steerable = false;
        bool powered = false;
        bool leftSide = false;
        bool rightSide = false;
        // Tyre smoke while the wheel slips.
        Ref<engine::ParticleSystem> wheelParticleSystem;
        bool reverseSteer = false;
        bool hasMudGuard = false;
        bool hasSuspension = false;
        bool hasParticles = false;
        // The camber last given to the wheel collider (degrees about its local z).
        float lastWheelColliderRotationValue = 0;
        Vector3 mudGuardOriginalLocalEuler;
        Vector3 mudGuardOffset;
        Vector3 suspensionOffset;
        float suspensionSpringPos = 0;
        float rotationValue = 0;
        float wheelSlipAmountSideways = 0;
        float wheelSlipAmountForward = 0;
        int lastSkidmark = -1;
    };
    struct Gears {
        std::string Name;
        // Torque factor over speed, read with `useCurves`.
        engine::AnimationCurve engineTorqueCurve;
        // Shift up out of this gear at this speed; shift down out of the next below it.
        float gearSpeed = 0;
        Ref<AudioClip> gearShiftingClip;
        AudioElement gearShiftingAudioElement;
    };
    struct OtherCarParts {
        Ref<Transform> SteeringWheel;
        // Its local position is the body's centre of mass.
        Ref<Transform> COM;
        Ref<SceneObject> wheelSlipPrefab;
        // The visible body that leans with the turns and the passengers.
        Ref<SceneObject> chassis;
        Ref<AudioClip> engineStartClip;
        AudioElement engineStartAudioElement;
        Ref<AudioClip> engineClip;
        AudioElement engineAudioElement;
        Ref<AudioClip> engineEndClip;
        AudioElement engineEndAudioElement;
        Ref<AudioClip> skidClip;
        AudioElement skidAudioElement;
        std::vector<Ref<AudioClip>> crashClips;
        std::vector<AudioElement> crashAudioElements;
        Ref<AudioClip> hornClip;
        AudioElement hornAudioElement;
        std::vector<Ref<engine::ParticleSystem>> normalExhaust, heavyExhaust;
        Ref<AudioSource> engineStartAudio, engineAudio, skidAudio, crashAudio, gearShiftingSound,
            hornAudio;
        Ref<SceneObject> boostParticles;
    };
    struct carSettings {
        float engineTorque = 2500;
        float rearEngineTorque = 2500;
        float maxRPM = 6000;
        float minRPM = 1000;
        float steerAngleLimit = 0;
        float highSpeedSteerAngle = 10;
        float highSpeedSteerAngleAtSpeed = 100;
        // Clamp of the sideways slip that feeds the drift offset of the steering visuals.
        Vector2 driftAngleLimit = Vector2(-35, 35);
        // Suspension force at which a wheel's camber reaches its full degree.
        float steerWheelRotationPercentage = 8000;
        int steeringAssistanceDivider = 5;
        float steerInputSpeed = 10;
        float brake = 4000;
        float maxBackWardSpeed = 0;
        float antiRoll = 10000;
        // x: the roll lean factor, y: the pitch lean factor.
        Vector2 chassisLean;
        float chassisLeanLimit = 0;
        // Layers the wheels' suspension rays hit.
        LayerMask layer;
        float gearShiftRate = 10;
        // In the air, after the first time, the car turns its up toward the gravity up and
        // its nose toward where it flies (for at most the second time, when limited).
        bool preserveDirectionWhileInAir = false;
        float minTimeToPreserveDirectionWhileInAir = 0.6f;
        bool useMaxTimeToPreserveDirectionWhileOnAir = false;
        float maxTimeToPreserveDirectionWhileOnAir = 0;
        bool useCurves = false;
        // The chassis's roll and pitch kick when a passenger gets on or off, and its rate.
        float horizontalLeanPassengerAmount = 0;
        float verticalLeanPassengerAmount = 0;
        float leanPassengerSpeed = 0;
    };

    std::vector<Wheels> wheelsList;
    std::vector<Gears> gearsList;
    OtherCarParts otherCarParts;
    carSettings settings;
    bool bounceVehicleOnPassengerGettingOnOff = false;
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
    std::vector<Ref<engine::ParticleSystem>> boostingParticles;
    bool colliding = false;
    // Relative speed (metres per second) above which a collision plays a crash sound.
    int collisionForceLimit = 5;
    float horizontalLean = 0, verticalLean = 0;
    // Smoothed sideways slip of the driven right wheels, added to the steering visuals.
    float driftAngle = 0;
    // The air stabilisation's timers: time in the air before it starts, and time it has run.
    float timeToStabilize = 0, currentTimeStabilizing = 0;
    bool bouncingVehicle = false;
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

    void InitializeAudioElements() override;
    void vehicleUpdate() override;
    // A crash sound above `collisionForceLimit` (not for the player), and the air
    // stabilisation starts over.
    void setCollisionDetected(const engine::Collision& collision) override;
    void startBrakeVehicleToStopCompletely() override;
    void endBrakeVehicleToStopCompletely() override;
    void disableVehicle() override;
    // The instrument panel is on exactly while the car is driven.
    void changeVehicleState() override;
    void passengerGettingOnOff() override;
    float getCurrentSpeed() override { return currentSpeed; }
    void inputJump() override;
    void inputHoldOrReleaseJump(bool holdingButton) override;
    void inputHoldOrReleaseTurbo(bool holdingButton) override;
    void inputSetTurnOnState() override;
    void inputHorn() override;
    void inputHoldOrReleaseBrake(bool holdingButton) override;
    void pressHorn() override;
    void setTurnOnState() override;
    void setTurnOffState(bool previouslyTurnedOn) override;
    void changeGravityControlUse(bool state) override;
    void usingBoosting() override;
    bool isDrivingActive() override { return driving; }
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
    void setPreserveDirectionWhileInAirState(bool state) {
        settings.preserveDirectionWhileInAir = state;
    }
    void setCanJumpState(bool state) { vehicleControllerSettings.canJump = state; }
    // Jump platforms: an impulse of direction times the car's mass, or a velocity change.
    void useVehicleJumpPlatform(Vector3 direction);
    void useJumpPlatformParable(Vector3 direction);
    // Stops a running righting and starts a new one.
    void rotateVehicle();
    // Kicks the chassis's roll and pitch by the given degrees when
    // `bounceVehicleOnPassengerGettingOnOff` is on; the lean then eases back.
    void vehicleBounceMovement(float horizontal, float vertical);

  private:
    void wheelPass(float dt);
    void brakePass();
    void antiRollPass(bool steerableGroup, bool& grounded, bool& allGrounded);
    void motorPass();
    void skidPass(float dt);
    void skidSound(float dt, const engine::WheelHit* front, const engine::WheelHit* rear);
    void chassisLeanPass(float dt, float sidewaysSlip);
    void airStabilisation(float dt);
    void engineSound(float dt);
    void exhausts();
    engine::TaskHandle gearChangeTask_, rightingTask_, bounceTask_;
    // Plays the target gear's shift sound, cuts the forward throttle for half a second, then
    // selects the gear (limited to the gearbox).
    engine::Task gearChangeTask(int gear);
    engine::Task rightingTask();
    engine::Task bounceTask(float horizontal, float vertical);
};
