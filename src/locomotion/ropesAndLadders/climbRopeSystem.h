// Rope and pole climbing: a rope trigger hands over a straight segment between a bottom and a
// top transform; the character is drawn onto it and turned upright along it, climbs up and down
// it with the vertical input (faster while running), turns round it with the horizontal input,
// may be thrown off at either end, and lets go by jumping, optionally toward another rope.
#pragma once

#include <string>
#include <vector>

#include "engine/core/taskHandle.h"
#include "src/locomotion/modes/guidedMovementBehavior.h"

namespace engine {
class Task;
class Animator;
}  // namespace engine
class playerController;
class playerCamera;
class headTrack;
class climbRopeTriggerSystem;
class climbRopeTriggerMatchSystem;

class climbRopeSystem : public guidedMovementBehavior {
  public:
    climbRopeSystem() : guidedMovementBehavior(true) { behaviorName = "Climb Rope"; }

    bool systemEnabled = true;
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
    bool setMainColliderAsTriggerOnStateActive = false;
    Vector3 endOfSurfaceTopImpulse;
    Vector3 endOfSurfaceBottomImpulse;
    bool movementPausedDebug = false;
    float movementDirectionMultiplier = 1;

    // The rope, set by its trigger.
    Ref<engine::Transform> bottomTransform;
    Ref<engine::Transform> topTransform;
    bool setPlayerAsChildActive = false;
    Ref<engine::Transform> playerParentTransform;
    Ref<climbRopeTriggerSystem> currentClimbRopeTriggerSystem;
    std::vector<Ref<climbRopeTriggerMatchSystem>> climbRopeTriggerMatchSystemList;

    // Run-time state.
    bool movementSystemActive = false;
    bool adjustingPlayerToMovement = false;
    float verticalInput = 0;
    float horizontalInput = 0;
    bool movingUp = false;
    bool movingDown = false;
    bool rotatingHorizontally = false;
    bool topReached = false;
    bool ignoreHorizontalCameraRotationInputState = false;
    float targetRotation = 0;
    bool jumpActivated = false;
    Ref<engine::Transform> previousParent;
    Vector3 currentDirectionToRotatePlayer;
    int originalActionID = 8632946;
    engine::TaskHandle adjustPlayerToMovementOnStartCoroutine;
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

    void setMovementSystemActivestate(bool state);
    void setMovementEnabledState(bool state);
    void setJumpActive(Vector3 newImpulseOnJumpAmount);
    // The force is applied as given; the velocity limit setting has no agreed meaning here.
    void setImpulseForce(Vector3 forceAmount, bool useCameraDirection);
    void inputChangeTurboState(bool state) { takeTurboInput(state); }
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
    void rotateCharacterOnJump();
    void stopRotateCharacterOnJumpCoroutine() { stopTask(rotateCharacterOnJumpCoroutine); }

  protected:
    bool movingOnPath() const override { return movementSystemActive; }
    // With full-body awareness the camera rig turns, the character without a rig.
    Ref<engine::Transform> transformToTurnUpright() const override;

  private:
    // The parent this mode gave the character, to hand it back however the rope ends.
    Ref<engine::Transform> ropeParent;
    bool fullBodyAwareness() const;
    void holdCameraBlock(bool state);
    engine::Task drawOntoRopeTask(Vector3 closest, Vector3 ropeUp);
    engine::Task rotateOnJumpTask();
};
