// Rope and pole climbing: a rope trigger hands over a straight segment between a bottom and a
// top transform; the character is drawn onto it and turned upright along it, climbs up and down
// it with the vertical input (faster while running), turns round it with the horizontal input,
// may be thrown off at either end, and lets go by jumping, optionally toward another rope.
#pragma once

#include <string>
#include <vector>

#include "engine/core/taskHandle.h"
#include "src/locomotion/modes/externalControllerBehavior.h"

namespace engine {
class Task;
class Animator;
}  // namespace engine
class playerController;
class playerCamera;
class headTrack;
class climbRopeTriggerSystem;
class climbRopeTriggerMatchSystem;

class climbRopeSystem : public externalControllerBehavior {
  public:
    climbRopeSystem() { behaviorName = "Climb Rope"; }

    bool systemEnabled = true;
    float lookDirectionSpeed = 0;
    float resetPlayerRotationSpeed = 5;
    float adjustPlayerToMovementSpeed = 5;
    float movementUpSpeed = 5;
    float movementUpTurboSpeed = 10;
    float movementDownSpeed = 10;
    float movementDownTurboSpeed = 15;
    float movementAmountMultiplierUp = 1;
    float movementAmountMultiplierDown = 1;
    float jumpRotationSpeedThirdPerson = 1;
    float jumpRotationSpeedFirstPerson = 0.5f;
    bool stopClimbOnTopReached = false;
    bool stopCLimbOnBottomReached = false;
    bool checkClimbRopeTriggerMatchSystemListOnJump = false;
    float minAngleWithClimbRopeTriggerMatchSystem = 0;
    float minDistanceToReachTopOrBottom = 0.18f;
    bool turboEnabled = false;
    float speedOnAimMultiplier = 0;
    bool setMainColliderAsTriggerOnStateActive = false;
    Vector3 impulseOnJump;
    Vector3 endOfSurfaceTopImpulse;
    Vector3 endOfSurfaceBottomImpulse;
    float maxVelocityChangeOnJump = 0;
    int actionID = 8632946;
    std::string externalControlleBehaviorActiveAnimatorName = "External Behavior Active";
    std::string actionIDAnimatorName = "Action ID";
    std::string horizontalAnimatorName = "Horizontal Action";
    float inputLerpSpeed = 3;
    bool setNewCameraStateOnThirdPerson = false;
    std::string newCameraStateOnThirdPerson;
    bool showDebugPrint = false;
    bool movementPausedDebug = false;
    float movementDirectionMultiplier = 1;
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

    // The rope, set by its trigger.
    Ref<engine::Transform> bottomTransform;
    Ref<engine::Transform> topTransform;
    bool setPlayerAsChildActive = false;
    Ref<engine::Transform> playerParentTransform;
    Ref<climbRopeTriggerSystem> currentClimbRopeTriggerSystem;
    std::vector<Ref<climbRopeTriggerMatchSystem>> climbRopeTriggerMatchSystemList;

    // Run-time state.
    bool movementSystemActive = false;
    bool turboActive = false;
    bool canUseTurboPausedState = false;
    bool adjustingPlayerToMovement = false;
    float verticalInput = 0;
    float horizontalInput = 0;
    bool movingUp = false;
    bool movingDown = false;
    bool rotatingHorizontally = false;
    bool topReached = false;
    float currentAimSpeedMultipler = 1;
    bool turnAndForwardAnimatorValuesPaused = false;
    bool ignoreHorizontalCameraRotationInputState = false;
    float targetRotation = 0;
    bool jumpActivated = false;
    Ref<engine::Transform> previousParent;
    Vector3 currentDirectionToRotatePlayer;
    int originalActionID = 8632946;
    bool isFirstPersonActive = false;
    std::string previousCameraState;
    int externalControlleBehaviorActiveAnimatorID = 0;
    int actionIDAnimatorID = 0;
    int horizontalAnimatorID = 0;
    engine::TaskHandle adjustPlayerToMovementOnStartCoroutine;
    engine::TaskHandle resetPlayerCoroutine;
    engine::TaskHandle rotateCharacterOnJumpCoroutine;

    void start() override;
    const engine::MessageTable* messageTable() const override;

    void updateControllerBehavior() override;
    void setExternalForceActiveState(bool state) override { setMovementSystemActivestate(state); }
    void setExternalForceEnabledState(bool state) override { setMovementEnabledState(state); }
    void setJumpActiveForExternalForce() override { setJumpActive(impulseOnJump); }
    void setExtraImpulseForce(Vector3 forceAmount, bool useCameraDirection) override {
        setImpulseForce(forceAmount, false);
    }
    void disableExternalControllerState() override { setMovementSystemActivestate(false); }
    void setCurrentPlayerActionSystemCustomActionCategoryID() override;

    void setMovementSystemActivestate(bool state);
    void setMovementEnabledState(bool state);
    void setJumpActive(Vector3 newImpulseOnJumpAmount);
    // The force is applied as given; the velocity limit setting has no agreed meaning here.
    void setImpulseForce(Vector3 forceAmount, bool useCameraDirection);
    void enableOrDisableTurbo(bool state);
    void inputChangeTurboState(bool state);
    void setCanUseTurboPausedState(bool state);
    void setTransformElements(engine::Transform* newBottomTransform,
                              engine::Transform* newTopTransform) {
        bottomTransform = newBottomTransform;
        topTransform = newTopTransform;
    }
    void setSetPlayerAsChildStateState(bool state, engine::Transform* newPlayerParentTransform) {
        setPlayerAsChildActive = state;
        playerParentTransform = newPlayerParentTransform;
    }
    void setCurrentClimbRopeTriggerSystem(climbRopeTriggerSystem* trigger) {
        currentClimbRopeTriggerSystem = trigger;
    }
    void addClimbRopeTriggerMatchSystem(climbRopeTriggerMatchSystem* match);
    void removeClimbRopeTriggerMatchSystem(climbRopeTriggerMatchSystem* match);
    void setNewClimbActionID(int newValue) { actionID = newValue; }
    void setOriginalClimbActionID() { actionID = originalActionID; }
    void stopMovement();
    static Vector3 getClosestPointToLine(Vector3 point, Vector3 line_start, Vector3 line_end);
    void stopAdjustPlayerToMovementOnStartCoroutine();
    void resetPlayerRotation();
    void stopResetPlayerRotationCoroutine() { stopTask(resetPlayerCoroutine); }
    void rotateCharacterOnJump();
    void stopRotateCharacterOnJumpCoroutine() { stopTask(rotateCharacterOnJumpCoroutine); }

  private:
    // The parent this mode gave the character, to hand it back however the rope ends.
    Ref<engine::Transform> ropeParent;
    bool fullBodyAwareness() const;
    void holdCameraBlock(bool state);
    engine::Task drawOntoRopeTask(Vector3 closest, Vector3 ropeUp);
    engine::Task rotateOnJumpTask();
};
