// Fixed-wing aircraft and ships that take off from the ground, fly and land. Two flight models:
// realistic (engine thrust from a ramped throttle, lift with the square of forward speed, drag
// growing with speed, velocity and body aligning with the nose, speed-scaled torques and
// automatic banking) and direct (the velocity driven toward the nose at a chosen speed, direct
// torques). One land-or-take-off input and a ground ray decide taking off, landing and dropping
// out of the air.
#pragma once

#include <string>
#include <vector>

#include "engine/core/taskHandle.h"
#include "engine/physics/raycastHit.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"
#include "src/vehicles/controllers/vehicleController.h"

// Gathers everything a flying craft needs in one component: scene references, tuning for both
// flight models, and the live state of the flight. The overrides are the points where
// vehicleController calls in, and the private step methods split the work of a physics step by
// concern. State such as Throttle, ForwardSpeed and takeOff sits in plain public fields that the
// methods share, so a change made by one method is seen by the others at once. Slower sequences
// such as taking off, landing and trail changes are declared as engine tasks instead of steps.
class shipInterfaceInfo;
namespace engine {
class ParticleSystem;
class TrailRenderer;
// Taken only by reference in this header, so the declaration is enough here; code that reads a
// collision's contents needs the full type.
struct Collision;
}  // namespace engine

class airCraftController : public vehicleController {
  public:
    using AudioElement = Trelvik::Audio::AudioElement;

    struct otherVehicleParts {
        Ref<SceneObject> wings, landingGear;
        Ref<Transform> rightJoystick, leftJoystick;
        Ref<AudioClip> engineStartClip;
        AudioElement engineStartAudioElement;
        Ref<AudioClip> engineClip;
        AudioElement engineAudioElement;
        Ref<AudioClip> windClip;
        AudioElement windAudioElement;
        // The end sound has a clip and an audio element but no source of its own: the sources
        // below cover start, engine, wind and crash.
        Ref<AudioClip> engineEndClip;
        AudioElement engineEndAudioElement;
        std::vector<Ref<AudioClip>> crashClips;
        std::vector<AudioElement> crashAudioElements;
        Ref<AudioSource> engineStartAudio, engineAudio, windAudio, crashAudio;
        Ref<SceneObject> exhausts;
        std::vector<Ref<engine::TrailRenderer>> trails;
        Ref<SceneObject> landMark;
        Ref<Transform> landMarkRaycasPosition;
    };
    struct airCraftSettings {
        LayerMask layer;
        bool useAnimations = true;
        std::string wingsAnimation, landingGearAnimation;
        Ref<SceneObject> vehicleCamera;
        bool canRoll = false;
        float extraTakeOffForce = 10;
        float waitTimeToTakeOff = 2;
        Vector2 joystickClamps = Vector2(30, 30);
        float joysticksSensitivity = 5;
        float trailsTime = 5;
        float distanceToLand = 0;
        bool useLandMark = false;
        bool rotateToSurfaceInLand = false;
    };
    struct airCraftNonRealisticSettings {
        float maxForwardSpeed = 50, maxBoostSpeed = 200, brakeSpeed = 0;
        float boostAccelerationSpeed = 20;
        // The class itself has fields with these same three names. Inside a method a plain
        // pitchForce means the class field, 0.75 by default, while this one, 4 by default, must be
        // reached through nonRealisticSettings.
        float pitchForce = 4, yawForce = 4, rollForce = 2;
        float initialDrag = 0, initialAngularDrag = 0;
    };
    struct airCraftRealisticSettings {
        // Each flight model has its own pair of drag values, so tuning one leaves the other
        // untouched; originalDrag and originalAngularDrag in the class are a third, separate pair.
        float initialDrag = 0, initialAngularDrag = 0;
    };
    struct exhaustsParticlesInfo {
        Ref<engine::ParticleSystem> particles;
        bool particlesActive = false;
        float startSpeed = 0;
        // Belongs to one exhaust entry and is unrelated to the inherited currentSpeed that
        // getCurrentSpeed returns.
        float currentSpeed = 0;
    };

    otherVehicleParts vehicleParts;
    airCraftSettings settings;
    airCraftNonRealisticSettings nonRealisticSettings;
    airCraftRealisticSettings realisticSettings;
    float accelerationSpeed = 0;
    bool realisticMovements = false;
    float maxEnginePower = 40;
    // Because lift grows with the square of forward speed, doubling the speed makes any change to
    // this factor count four times as much.
    float liftAmount = 0.002f;
    float stopLiftAtSpeed = 300;
    float pitchForce = 0.75f, yawForce = 0.75f, rollForce = 0.75f;
    float bankedTurnForce = 0.5f;
    float aeroDynamicForce = 0.02f;
    float bankedTurnPitch = 0.5f;
    float bankedRollForce = 0.1f, bankedPitchForce = 0.1f;
    float brakesForce = 20;
    float throttleChangeSpeed = 0.3f;
    float dragIncreaseFactor = 0.001f;
    // This boostAccelerationSpeed starts at 0 and is distinct from the field of the same name in
    // nonRealisticSettings, which starts at 20; setting one does not change the other.
    float boostMultiplier = 0, boostAccelerationSpeed = 0, currentBoost = 0;
    float engineMasterVolume = 0.5f, windMasterVolume = 0.5f;
    bool takeOff = false;
    bool enginesOn = false;
    bool canLand = false;
    float rollInput = 0, pitchInput = 0, yawInput = 0;
    Ref<shipInterfaceInfo> interfaceInfo;
    std::vector<exhaustsParticlesInfo> exhaustParticles;
    std::vector<Ref<engine::ParticleSystem>> boostingParticles;
    Vector3 airCraftVelocity;
    Vector2 rightJoystickAngle, leftJoystickAngle;
    // A whole number, so a fractional value assigned to it loses its fraction: 5.9 becomes 5.
    int collisionForceLimit = 5;
    float currentVelocity = 0;
    float rollDirection = 0;
    float originalDrag = 0, originalAngularDrag = 0;
    // Held by value, which is why the full raycast header is included above while other engine
    // types are only declared.
    engine::RaycastHit hit;
    float Throttle = 0;
    float ForwardSpeed = 0;
    float EnginePower = 0;
    float RollAngle = 0, PitchAngle = 0;
    float ThrottleInput = 0;
    float m_AeroFactor = 0;
    float m_BankedTurnAmount = 0;
    float m_EngineMinThrottlePitch = 0.4f, m_EngineMaxThrottlePitch = 2;
    float m_EngineFwdSpeedMultiplier = 0.002f;
    float m_WindBasePitch = 0.2f, m_WindSpeedPitchFactor = 0.004f;
    float m_WindMaxSpeedVolume = 100;

    void start() override;
    void fixedUpdate() override;

    void InitializeAudioElements() override;
    void vehicleUpdate() override;
    void setCollisionDetected(const engine::Collision& collision) override;
    void changeVehicleState() override;
    void disableVehicle() override;
    void inputHoldOrReleaseTurbo(bool holdingButton) override;
    void inputSetTurnOnState() override;
    void inputHoldOrReleaseBrake(bool holdingButton) override;
    void turnOnOrOff(bool state, bool previouslyTurnedOn) override;
    void setTurnOffState(bool previouslyTurnedOn) override;
    void usingBoosting() override;
    // Reports the inherited driving flag alone; enginesOn and takeOff play no part in the answer.
    bool isDrivingActive() override { return driving; }
    // Returns the inherited currentSpeed, not ForwardSpeed or currentVelocity, so code that
    // updates those must also keep currentSpeed current for outside readers.
    float getCurrentSpeed() override { return currentSpeed; }

    const engine::MessageTable* messageTable() const override;
    void inputSetRotateToLeftState(bool state);
    void inputSetRotateToRightState(bool state);
    void inputLandOrTakeOff();
    void landingOrTakeOffAirCraft();
    void resetInputValues();
    void playAnimation(bool forward, SceneObject* object, const std::string& clipName);
    void setTurnOnStateSound();
    void setTurnOffStateSound();
    void enableOrDisableTrailsState(bool state);

  private:
    // Takes the same arguments as nonRealisticStep, so a caller can work out the time step and
    // brake once and hand them to either model.
    void realisticStep(float dt, bool brake);
    void nonRealisticStep(float dt, bool brake);
    void controlsAndSoundStep(float dt);
    void exhaustSpeedStep(float dt);
    void startExhausts();
    void stopExhausts(bool stopPlaying);
    engine::Task takeOffTask();
    engine::Task landingTask();
    engine::Task stoppingTask();
    engine::Task trailsTask(float target);
    // The one task handle among these fields; the take-off, landing and stopping tasks have no
    // handle of their own here.
    engine::TaskHandle trails_;
};
