// Two-wheeled motorbikes on the engine's wheel colliders: the front wheel steers, the rear wheel
// drives through an automatic gearbox, a visual chassis leans into turns, a stabilising torque
// rolls the bike back toward the camera's up, the bike levels itself toward the surface in the
// air, and at low speed the rider puts a foot down while the chassis tilts that way. Speeds are
// in km/h (the body's speed in metres per second times 3.6).
#pragma once

#include <string>
#include <vector>

#include "engine/core/taskHandle.h"
#include "engine/math/animationCurve.h"
#include "engine/physics/raycastHit.h"
#include "engine/physics/wheelCollider.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"
#include "src/vehicles/controllers/vehicleController.h"

class skidsManager;
namespace engine {
class Animation;
class ParticleSystem;
class Task;
struct Collision;
}  // namespace engine

class motorBikeController : public vehicleController {
  public:
    using AudioElement = Trelvik::Audio::AudioElement;

    enum class wheelType { front = 0, rear = 1 };
    struct Wheels {
        std::string Name;
        Ref<engine::WheelCollider> wheelCollider;
        Ref<SceneObject> wheelMesh;
        Ref<SceneObject> mudGuard;
        Ref<SceneObject> suspension;
        wheelType wheelSide = wheelType::front;
        Ref<engine::ParticleSystem> wheelParticleSystem;
        bool hasMudGuard = false;
        bool hasSuspension = false;
        bool hasParticles = false;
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
        // The next gear is taken at this speed.
        float gearSpeed = 0;
        Ref<AudioClip> gearShiftingClip;
        AudioElement gearShiftingAudioElement;
    };
    struct OtherCarParts {
        Ref<Transform> steeringHandlebar;
        Ref<Transform> COM;
        Ref<SceneObject> wheelSlipPrefab;
        // The body that leans into the turns.
        Ref<Transform> chassis;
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
    struct motorBikeSettings {
        LayerMask layer;
        float engineTorque = 1500;
        float maxRPM = 6000;
        float minRPM = 1000;
        float steerInputSpeed = 10;
        // The current steering lock, rewritten each physics step.
        float steerAngleLimit = 0;
        float highSpeedSteerAngle = 5;
        float highSpeedSteerAngleAtSpeed = 80;
        float brake = 0;
        float maxBackwardSpeed = 0;
        float gearShiftRate = 10;
        // x: the side lean, y: the fore-aft lean.
        Vector2 chassisLean;
        Vector2 chassisLeanLimit;
        bool preserveDirectionWhileInAir = false;
        bool useCurves = false;
    };

    // ---- settings ----
    std::vector<Wheels> wheelsList;
    std::vector<Gears> gearsList;
    OtherCarParts otherCarParts;
    motorBikeSettings settings;
    float stabilitySpeed = 220;
    float stabilityForce = 36;
    int currentGear = 0;
    float currentRPM = 0;
    bool placeDriverFeetOnGroundOnLowSpeed = false;
    float lowSpeedChassisRotationAmount = 20;
    float minimumLowSpeed = 5;
    float chassisRotationSpeed = 1;
    Ref<Transform> rightRaycastPositionToFeet, leftRaycastPositionToFeet;
    // Along the bike's right, the ground normal and the bike's forward.
    Vector3 footOnGroundPositionOffset;
    float adjustFeetToGroundSpeed = 4;
    Ref<Transform> rightFootTransform, lefFootTransform;
    Ref<Transform> originalRightFootPosition, originalLeftFootPosition;
    Ref<Transform> footPositionOnGroundParent;
    Ref<Transform> footPositionOnGround;
    bool useStandAnimation = false;
    std::string standAnimationName;
    Ref<engine::Animation> mainAnimation;

    // ---- run-time state ----
    bool anyOnGround = false;
    bool reversing = false;
    Ref<skidsManager> skidMarksManager;
    bool useRightFootForGround = false;
    Vector3 raycastPositionFoundForFeet;
    bool lowSpeedDetected = false;
    bool previoslyLowSpeedDetected = false;
    bool adjustChassisLean = true;
    std::vector<Ref<engine::ParticleSystem>> boostingParticles;
    int collisionForceLimit = 10;
    float horizontalLean = 0, verticalLean = 0;
    float steerInput = 0;
    float defSteerAngle = 0;
    float originalJumpPower = 0;
    Wheels* frontWheel = nullptr;
    Wheels* rearWheel = nullptr;
    bool engineStartAudioLocated = false;

    void start() override;
    void fixedUpdate() override;

    void InitializeAudioElements() override;
    void vehicleUpdate() override;
    void setCollisionDetected(const engine::Collision& collision) override;
    void startBrakeVehicleToStopCompletely() override { braking = true; }
    void endBrakeVehicleToStopCompletely() override { braking = false; }
    void changeVehicleState() override;
    void disableVehicle() override;
    float getCurrentSpeed() override { return currentSpeed; }
    void inputJump() override;
    void inputHoldOrReleaseTurbo(bool holdingButton) override;
    void inputSetTurnOnState() override;
    void inputHorn() override;
    void pressHorn() override;
    void setTurnOnState() override;
    void setTurnOffState(bool previouslyTurnedOn) override;
    void changeGravityControlUse(bool state) override;
    void usingBoosting() override;
    bool isDrivingActive() override { return driving; }
    bool isVehicleOnGround() override { return anyOnGround; }

    // Takes `gear` half a second from now, with the gear's shifting sound.
    void changeGear(int gear);
    void checkDriverFootPosition();
    void setChassisRotation(Vector3 amount);
    void stopSetChassisRotationCoroutine();
    void adjustFeetToGround(bool adjustToGround);
    void stopAdjustHoldOnLedgeCoroutine();
    void playStandAnimation(bool playForward);
    void stopVehicleParticles();
    void useVehicleJumpPlatform(Vector3 direction);
    void useJumpPlatformParable(Vector3 direction);
    void setNewJumpPower(float value) { vehicleControllerSettings.jumpPower = value * 100; }
    void setOriginalJumpPower() { vehicleControllerSettings.jumpPower = originalJumpPower; }
    void setCanJumpState(bool state) { vehicleControllerSettings.canJump = state; }

  private:
    void wheelVisuals(float dt);
    void leanChassis(float dt);
    void driveStep(float dt);
    void skidStep(float dt);
    void effectsStep();
    void stabilise();
    Vector3 comOffset(Vector3 scale) const;
    engine::Task gearChange(int gear);
    engine::Task chassisRotation(Vector3 amount);
    engine::Task feetToGround(bool adjustToGround);
    engine::TaskHandle chassisRotationCoroutine, adjustFeetCoroutine;
    bool effectsStopped_ = true;
};
