// The base of the behaviours that carry the character along a set path (the rail, the balance
// beam, the rope): the settings, links and state they all keep under the same names, the set-up
// of the links and animator values at start, the turbo, the push off the path and the turn back
// upright when the movement ends. How each moves along its path, starts and ends stays its own.
#pragma once

#include <string>

#include "engine/core/taskHandle.h"
#include "src/locomotion/modes/externalControllerBehavior.h"

namespace engine {
class Animator;
}  // namespace engine
class playerController;
class playerCamera;
class headTrack;

class guidedMovementBehavior : public externalControllerBehavior {
  public:
    float lookDirectionSpeed = 0;
    float resetPlayerRotationSpeed = 5;
    bool turboEnabled = false;
    float speedOnAimMultiplier = 0;
    Vector3 impulseOnJump;
    float maxVelocityChangeOnJump = 0;
    int actionID = 8632946;
    std::string externalControlleBehaviorActiveAnimatorName = "External Behavior Active";
    std::string actionIDAnimatorName = "Action ID";
    std::string horizontalAnimatorName = "Horizontal Action";
    float inputLerpSpeed = 3;
    bool setNewCameraStateOnThirdPerson = false;
    std::string newCameraStateOnThirdPerson;
    bool showDebugPrint = false;
    Event<> eventOnStateEnabled;
    Event<> eventOnStateDisabled;
    Event<> eventBeforeActivatingState;
    Event<> eventBeforeDeactivatingState;
    bool useEventUseTurbo = false;
    Event<> eventOnStarTurbo;
    Event<> eventOnEndTurbo;

    Ref<playerController> mainPlayerController;
    Ref<engine::Animator> mainAnimator;
    Ref<playerCamera> mainPlayerCamera;
    Ref<engine::Transform> playerTransform;
    Ref<engine::Transform> playerCameraTransform;
    Ref<Rigidbody> mainRigidbody;
    Ref<::headTrack> mainHeadTrack;

    // Run-time state.
    bool turboActive = false;
    bool canUseTurboPausedState = false;
    float currentAimSpeedMultipler = 1;
    bool turnAndForwardAnimatorValuesPaused = false;
    bool isFirstPersonActive = false;
    std::string previousCameraState;
    engine::TaskHandle resetPlayerCoroutine;
    int externalControlleBehaviorActiveAnimatorID = 0;
    int actionIDAnimatorID = 0;
    int horizontalAnimatorID = 0;

    void setCurrentPlayerActionSystemCustomActionCategoryID() override;

    void enableOrDisableTurbo(bool state);
    void setCanUseTurboPausedState(bool state);
    void resetPlayerRotation();
    void stopResetPlayerRotationCoroutine() { stopTask(resetPlayerCoroutine); }

  protected:
    // `turboEndStopsCameraShake`: ending the turbo stops the motor's camera shake.
    explicit guidedMovementBehavior(bool turboEndStopsCameraShake)
        : turboEndStopsCameraShake(turboEndStopsCameraShake) {}

    // Whether the character moves on the path now.
    virtual bool movingOnPath() const = 0;
    // The turbo input (each behaviour's own input handler passes it on): it counts only while
    // moving on the path with the turbo enabled.
    void takeTurboInput(bool state);
    // The transform turned back upright when the movement ends: the camera rig's with full-body
    // awareness on (none then without one), the character's otherwise.
    virtual Ref<engine::Transform> transformToTurnUpright() const;

    // The start's set-up: the animator value IDs, and the character's transform, rigid body and
    // camera transform where none are set.
    void setUpLinks();
    // Pushes the character off the path, the velocity change capped at `maxVelocityChange`
    // (0: no cap).
    void pushOffPath(Vector3 forceAmount, float maxVelocityChange);

  private:
    bool turboEndStopsCameraShake;
};
