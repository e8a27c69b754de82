// Hovering craft: the craft floats at a hover height above the ground, moves forward, sideways,
// up and down by steering its velocity toward a target, turns about its own up axis, and keeps
// itself upright with a stabilising torque toward the camera rig's up. In the air with no ground
// below, the vehicle's own gravity is paused, so the craft keeps its height. A craft tipped over
// at low speed rights itself after a while.
#pragma once

#include <vector>

#include "engine/physics/raycastHit.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"
#include "src/vehicles/controllers/vehicleController.h"

namespace engine {
class ParticleSystem;
struct Collision;
}  // namespace engine

class flyingController : public vehicleController {
  public:
    using AudioElement = Trelvik::Audio::AudioElement;

    struct otherVehicleParts {
        Ref<Transform> rightHandLebar, leftHandLebar;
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
    struct vehicletSettings {
        LayerMask layer;
        float steerAngleLimit = 0;
    };

    // ---- settings ----
    float timeToFlip = 2;
    float audioEngineSpeed = 0;
    float engineMinVolume = 0.5f, engineMaxVolume = 1;
    float minAudioPitch = 0.5f, maxAudioPitch = 1.2f;
    float maxSpeed = 30;
    float velocityChangeSpeed = 10;
    float stabilityForce = 2, stabilitySpeed = 2;
    float forwardSpeed = 15, rightSpeed = 15, upSpeed = 15;
    float rollRotationSpeed = 5;
    float engineArmRotationAmountForward = 0, engineArmRotationAmountRight = 0;
    float engineArmExtraRotationAmount = 0;
    float engineArmRotationSpeed = 0;
    float engineRotationSpeed = 10;
    float groundRaycastDistance = 0;
    float hoverForce = 5;
    float hoverFoeceOnAir = 2;
    float extraHoverSpeed = 2;
    bool increaseHeightIfSurfaceBelowFound = false;
    float raycastDistanceToCheckSurfaceBelow = 5;
    float minDistanceToIncreaseHeight = 4;
    Ref<Transform> surfaceBelowRaycastPosition;
    otherVehicleParts otherCarParts;
    vehicletSettings settings;
    Ref<Transform> leftEngineTransform, rightEngineTransform;
    Ref<Transform> leftEngineArmTransform, rightEngineArmTransform;
    Ref<Transform> groundRaycastPosition;
    int collisionForceLimit = 5;
    // The camera rig, whose up axis counts as upright.
    Ref<Transform> vehicleCameraTransform;

    // ---- run-time state ----
    float heightInput = 0;
    float rollDirection = 0;
    bool groundFound = false;
    Vector3 newVelocity;
    float audioPower = 0;
    float resetTimer = 0;
    float steerInput = 0, forwardInput = 0;
    bool rotating = false;
    float leftInput = 0, rightInput = 0;
    bool checkVehicleTurnedOn = false;
    Vector3 appliedHoverForce;
    engine::RaycastHit hit;
    bool usingRollInput = false;
    float currentHitDistance = 0;
    bool surfaceDetected = false;
    bool increasingHeightFromSurfaceDetected = false;

    void start() override;
    void fixedUpdate() override;

    void InitializeAudioElements() override;
    void vehicleUpdate() override;
    void updateMovingState() override;
    void setCollisionDetected(const engine::Collision& collision) override;
    void startBrakeVehicleToStopCompletely() override {}
    void endBrakeVehicleToStopCompletely() override {}
    void changeVehicleState() override;
    void disableVehicle() override;
    float getCurrentSpeed() override { return currentSpeed; }
    void inputHoldOrReleaseTurbo(bool holdingButton) override;
    void inputSetTurnOnState() override;
    void inputHorn() override;
    void turnOnOrOff(bool state, bool previouslyTurnedOn) override;
    void setTurnOnState() override;
    void setTurnOffState(bool previouslyTurnedOn) override;
    void usingBoosting() override;
    bool isDrivingActive() override { return driving; }
    bool isVehicleOnGround() override { return groundFound; }

    const engine::MessageTable* messageTable() const override;
    void inputIncreaseHeightState(bool state);
    void inputDecreaseHeightState(bool state);
    void inputSetRotateToLeftState(bool state);
    void inputSetRotateToRightState(bool state);
    void stopVehicleParticles();

  private:
    void leverStep(float dt);
    void exhaustStep();
    void armStep(float dt);
    engine::Task rightingTask();
    Vector3 leftArmTilt_, rightArmTilt_;
};
