// Hovercraft and hover bikes: a heavier hover vehicle on the hoverboard's engine model (ray-cast
// hover engines, yaw and roll torques, main-engine thrust over an acceleration curve). Its main
// engines also keep it level by pitch and roll torques, it brakes its yaw, it has exhausts, a
// horn and start and end sounds, and its two handlebars follow the steering and the throttle.
#pragma once

#include <vector>

#include "engine/core/taskHandle.h"
#include "engine/math/animationCurve.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"
#include "src/vehicles/controllers/hoverBoardController.h"
#include "src/vehicles/controllers/vehicleController.h"

namespace engine {
// Forward declarations are enough for these two: the header holds ParticleSystem through Ref and
// takes Collision by reference.
class ParticleSystem;
struct Collision;
}  // namespace engine

class hoverCraftController : public vehicleController {
  public:
    using AudioElement = Trelvik::Audio::AudioElement;

    // The hoverboard's engine record with the craft's heavier defaults.
    struct hoverEngineSettings : hoverBoardController::hoverEngineSettings {
        // The base record's own defaults are set first and these assignments then overwrite them,
        // so a field not named here keeps the hoverboard's value.
        hoverEngineSettings() {
            maxEmission = 250;
            engineForce = 4000;
            damping = 150;
            maxEngineAngle = 10;
            maxRPM = 150;
        }
    };
    // The start, running and end sounds have a clip and an audio element each, but there are
    // sources for the start and the running sound and none for the end.
    struct OtherCarParts {
        Ref<Transform> rightHandLebar, leftHandLebar;
        Ref<Transform> COM;
        Ref<SceneObject> chassis;
        Ref<AudioClip> engineStartClip;
        AudioElement engineStartAudioElement;
        Ref<AudioClip> engineClip;
        AudioElement engineAudioElement;
        Ref<AudioClip> engineEndClip;
        AudioElement engineEndAudioElement;
        std::vector<Ref<AudioClip>> crashClips;
        std::vector<AudioElement> crashAudioElements;
        Ref<AudioClip> hornClip;
        AudioElement hornAudioElement;
        std::vector<Ref<engine::ParticleSystem>> normalExhaust, heavyExhaust;
        Ref<AudioSource> engineStartAudio, engineAudio, crashAudio, hornAudio;
        std::vector<Ref<engine::ParticleSystem>> boostingParticles;
    };
    struct hoverCraftSettings {
        LayerMask layer = LayerMask(0);
        float steerAngleLimit = 0;
        // In the shared thrust formula a multiplier of 0 leaves a main engine without push while
        // its ray misses the ground, and 1 gives it full push there.
        float inAirMovementMultiplier = 0;
    };

    float maxSteeringTorque = 1400;
    // Degrees of lean at full steering: in hoverEngineModel::steeringTorque a value of 10 with
    // steering 0.5 aims at a roll of -5 degrees.
    float rollOnTurns = 10;
    float rollOnTurnsTorque = 20;
    float steerBrakingTorque = 1400;
    float brakingTorque = 0;
    float pitchCompensationTorque = 0;
    float rollCompensationTorque = 10;
    float timeToFlip = 2;
    float audioEngineSpeed = 0;
    float engineMinVolume = 0.5f, engineMaxVolume = 1;
    float minAudioPitch = 0.5f, maxAudioPitch = 1.2f;
    float maxForwardAcceleration = 20, maxReverseAcceleration = 15;
    float maxBrakingDeceleration = 30;
    // The shared model's automatic brake needs a value above 0, so with this default a craft
    // without throttle input is not braked by it.
    float autoBrakingDeceleration = 0;
    // Compared with the body's velocity as it is, not in km/h. The shared model also divides by it
    // to read the curve: 15 of 30 reads the curve at 0.5.
    float maxSpeed = 30;
    engine::AnimationCurve accelerationCurve;
    float verticalReduction = 10;
    float maxPitchAngle = 45;
    Vector3 extraRigidbodyForce;
    float minSteerInputIdle = 0.4f, minSteerInputMoving = 0.4f;
    // The derived record adds no fields, so an element can be passed by reference to the functions
    // of hoverEngineModel, which take the base type.
    std::vector<hoverEngineSettings> hoverEngineList;
    OtherCarParts otherCarParts;
    hoverCraftSettings settings;
    bool anyOnGround = false;
    float audioPower = 0, maxEnginePower = 0;
    float resetTimer = 0;
    float steerInput = 0, forwardInput = 0;
    // Has to hold the starting jump power before setOriginalJumpPower is called, which copies it
    // back as it stands.
    float originalJumpPower = 0;
    int i = 0;
    int collisionForceLimit = 5;
    bool rotating = false;
    float leftInput = 0, rightInput = 0;
    float currentMinSteerInput = 0;
    int hoverEngineListCount = 0;

    void InitializeAudioElements() override;
    void start() override;
    void fixedUpdate() override;

    void vehicleUpdate() override;
    // Steering from the camera, with a dead zone and no reversal when backing up.
    void updateCameraSteerState() override;
    void setCollisionDetected(const engine::Collision& collision) override;
    void startBrakeVehicleToStopCompletely() override { braking = true; }
    void endBrakeVehicleToStopCompletely() override { braking = false; }
    void disableVehicle() override;
    float getCurrentSpeed() override { return currentSpeed; }
    void inputJump() override;
    void inputHoldOrReleaseTurbo(bool holdingButton) override;
    void inputSetTurnOnState() override;
    void inputHorn() override;
    void inputHoldOrReleaseBrake(bool holdingButton) override;
    void setTurnOnState() override;
    void setTurnOffState(bool previouslyTurnedOn) override;
    void usingBoosting() override;
    bool isDrivingActive() override { return driving; }
    // Answers from the stored flag and casts no ray, so the result is as old as the last write to
    // anyOnGround.
    bool isVehicleOnGround() override { return anyOnGround; }

    void useVehicleJumpPlatform(Vector3 direction);
    void useJumpPlatformParable(Vector3 direction);
    // The argument is in hundreds: 5 sets a jump power of 500. setOriginalJumpPower applies no
    // such factor, so the two take values on different scales.
    void setNewJumpPower(float value) { vehicleControllerSettings.jumpPower = value * 100; }
    void setOriginalJumpPower() { vehicleControllerSettings.jumpPower = originalJumpPower; }
    void setCanJumpState(bool state) { vehicleControllerSettings.canJump = state; }

    Vector3 gravityUp() const;

  private:
    void exhaustStep();
    void handlebarStep(float dt);
    void startJumpTask();
    engine::Task flipTask();
    engine::TaskHandle jumpCoroutine_;
};
