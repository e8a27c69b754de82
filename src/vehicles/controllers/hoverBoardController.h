// Hoverboards: the board floats on ray-cast hover engines, each pushing up harder the closer the
// ground is, with a quadratic damping along its hover direction; steering turns it by torque and
// leans it into the turn; its main engines push it along its nose with an acceleration read from
// a curve over speed, brake it against its motion and, without throttle, slow it. A board left
// on its side at low speed flips back after a while. It can ride the waypoint rails.
#pragma once

#include <string>
#include <vector>

#include "engine/core/taskHandle.h"
#include "engine/math/animationCurve.h"
#include "engine/physics/raycastHit.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"
#include "src/vehicles/controllers/vehicleController.h"

class hoverBoardAnimationSystem;
namespace engine {
class ParticleSystem;
struct Collision;
}  // namespace engine

class hoverBoardController : public vehicleController {
  public:
    using AudioElement = Trelvik::Audio::AudioElement;

    struct hoverEngineSettings {
        std::string Name;
        Ref<Transform> engineTransform;
        Ref<engine::ParticleSystem> ParticleSystem;
        float maxEmission = 100;
        float dustHeight = 0.1f;
        float maxHeight = 2;
        float engineForce = 300;
        float damping = 10;
        float Exponent = 2;
        float maxEngineAngle = 15;
        bool mainEngine = false;
        float minRPM = 100, maxRPM = 200;
        Ref<Transform> turbine;
        engine::RaycastHit hit;
        float maxEnginePower = 0;
        bool hasTurbine = false, hasParticles = false;
    };
    struct OtherCarParts {
        Ref<Transform> COM;
        Ref<SceneObject> chassis;
        Ref<AudioClip> engineClip;
        AudioElement engineAudioElement;
        std::vector<Ref<AudioClip>> crashClips;
        std::vector<AudioElement> crashAudioElements;
        Ref<AudioSource> engineAudio, crashAudio;
        std::vector<Ref<engine::ParticleSystem>> boostingParticles;
        Ref<Collider> gravityCenterCollider;
    };
    struct hoverCraftSettings {
        LayerMask layer = LayerMask(0);
        float steeringTorque = 120;
        float brakingTorque = 200;
        float maxSpeed = 30;
        float maxForwardAcceleration = 20, maxReverseAcceleration = 15;
        float maxBrakingDeceleration = 30;
        float autoBrakingDeceleration = 20;
        float rollOnTurns = 10;
        float rollOnTurnsTorque = 10;
        float timeToFlip = 2;
        float audioEngineSpeed = 0.5f;
        float engineMinVolume = 0.5f, engineMaxVolume = 1;
        float minAudioPitch = 0.4f, maxAudioPitch = 1;
        engine::AnimationCurve accelerationCurve;
        float maxSurfaceVerticalReduction = 10;
        float maxSurfaceAngle = 110;
        Vector3 extraRigidbodyForce{2, 0.1f, 0.2f};
        Vector3 centerOfMassOffset;
        float inAirMovementMultiplier = 0;
    };

    std::vector<hoverEngineSettings> hoverEngineList;
    OtherCarParts otherCarParts;
    hoverCraftSettings settings;
    float stabilityForce = 1, stabilitySpeed = 2;
    float minSteerInputIdle = 0.4f, minSteerInputMoving = 0.4f;
    float currentMinSteerInput = 0;
    Ref<hoverBoardAnimationSystem> mainHoverBoardAnimationSystem;
    bool firstPersonActive = false;
    float audioPower = 0;
    float maxEnginePower = 0;
    float resetTimer = 0;
    float originalJumpPower = 0;
    int i = 0;
    int collisionForceLimit = 5;
    bool anyOnGround = false;
    bool rotating = false;
    Vector3 gravityForce;
    int hoverEngineListCount = 0;
    Vector3 transformForward, transformUp;
    // The camera whose up the board keeps to; found on the rider's vehicle camera when unset.
    Ref<Transform> vehicleCameraTransform;

    void InitializeAudioElements() override;
    void start() override;
    void fixedUpdate() override;

    void vehicleUpdate() override;
    // The camera steers when it looks away from the board, outside the dead zone.
    // Steering from the camera, with a dead zone and no reversal when backing up.
    void updateCameraSteerState() override;
    void setCollisionDetected(const engine::Collision& collision) override;
    void startBrakeVehicleToStopCompletely() override { braking = true; }
    void endBrakeVehicleToStopCompletely() override { braking = false; }
    void changeVehicleState() override;
    void disableVehicle() override;
    float getCurrentSpeed() override { return currentSpeed; }
    void inputJump() override;
    void inputHoldOrReleaseTurbo(bool holdingButton) override;
    void inputSetTurnOnState() override;
    void inputHoldOrReleaseBrake(bool holdingButton) override;
    void setTurnOnState() override;
    void setTurnOffState(bool previouslyTurnedOn) override;
    void usingBoosting() override;
    bool isDrivingActive() override { return driving; }
    bool isVehicleOnGround() override { return anyOnGround; }
    // On and off a rail; unlike other kinds the board keeps its rotation after leaving.
    void enterOrExitFromWayPoint(bool state) override;

    void useVehicleJumpPlatform(Vector3 direction);
    void useJumpPlatformParable(Vector3 direction);
    void setNewJumpPower(float value) { vehicleControllerSettings.jumpPower = value; }
    void setOriginalJumpPower() { vehicleControllerSettings.jumpPower = originalJumpPower; }
    void setCanJumpState(bool state) { vehicleControllerSettings.canJump = state; }

    // The normalised gravity up of the current step (zero when the controller has none).
    Vector3 gravityUp() const;

  private:
    engine::Task flipTask();
    void startJumpTask();
    engine::TaskHandle jumpCoroutine_;
};
