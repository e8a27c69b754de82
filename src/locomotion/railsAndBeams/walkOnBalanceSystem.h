// Balance beams and tightropes: the character walks step by step along a waypoint path, forward
// or back with the movement input, faster with the turbo while running, turning along the path;
// it leaves with an impulse at either end, by jumping, or falls off when it stands still or
// keeps walking too long.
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
class simpleWaypointSystem;

// Holds the settings and the walking state of one character. A trigger supplies path and parent,
// and the base class drives it through the overrides.
class walkOnBalanceSystem : public guidedMovementBehavior {
  public:
    walkOnBalanceSystem() : guidedMovementBehavior(true) { behaviorName = "Walk On Balance"; }

    // While false, starting and stopping are both ignored.
    bool systemEnabled = true;
    // Share of the remaining angle the view turns per second; 10 with a 0.02 s step closes a fifth
    // of it each step.
    float lookDirectionSpeedFBA = 10;
    float adjustPlayerToMovementSpeed = 5;
    float movementSpeed = 5;
    // Replaces movementSpeed during turbo; it is not added to it.
    float turboSpeed = 4;
    float delayToResumeMovementOnReverseDirection = 0.7f;
    bool stopMovementIfLastPointReached = true;
    bool stopMovementIfFirstPointReached = true;
    // The character's own switch for the end impulse. It works together with jumpOnEndState, which
    // a trigger can set, and both must be true.
    bool jumpOnEndStateEnabled = true;
    Vector3 endOfSurfaceImpulse;
    bool fallAfterDelayIfNotMoving = false;
    float delayToFallIfNotMoving = 0;
    bool fallAfterDelayIfMoving = false;
    float delayToFallIfMoving = 0;
    bool movementPausedDebug = false;

    // Run-time state.
    bool movementSystemActive = false;
    Ref<simpleWaypointSystem> currentSimpleWaypointSystem;
    std::vector<Ref<engine::Transform>> currentWayPoints;
    // Nearest waypoint found by the last search, or -1 if there was none.
    int currentWaypointIndex = -1;
    int nextTargetWaypointIndex = 0;
    bool movingOnForwardDirection = false;
    bool movingOnBackwardDirection = false;
    // 1 if the character boarded facing up the list, -1 if facing down it. It stays fixed for the
    // whole walk.
    float movementDirectionMultiplier = 1;
    float verticalInput = 0;
    bool adjustingPlayerToMovement = false;
    Vector3 lookDirection;
    // Direction held near a waypoint; zero means none is held.
    Vector3 currentTargetDirection;
    float targetRotation = 0;
    float lastTimeReverseMovementDirectionInput = 0;
    // Zero until the first walking step, which keeps the standing-still timer off.
    float lastTimeMoving = 0;
    float lastTimeNotMoving = 0;
    float lastTimeWalkOnBalanceActive = 0;
    // Set just before a fall so that stopMovement gives no impulse, and cleared there again.
    bool ignoreJumpActive = false;
    bool jumpOnEndState = false;
    bool setPlayerAsChildActive = false;
    Ref<engine::Transform> playerParentTransform;
    Ref<engine::Transform> previousParent;
    // Remembers that this behavior blocked the camera, so it lifts its own block and no other.
    bool ignoreHorizontalCameraRotationInputState = false;
    engine::TaskHandle adjustPlayerToMovementCoroutine;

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
    void stopMovement();
    void setJumpActive(Vector3 newImpulseOnJumpAmount);
    void setImpulseForce(Vector3 forceAmount, bool useCameraDirection);
    void inputChangeTurboState(bool state) { takeTurboInput(state); }
    void setCurrentWaypoint(simpleWaypointSystem* newSimpleWaypointSystem);
    void setMovementEnabledState(bool state);
    // Call before activation, which reads both values when it attaches the character.
    void setSetPlayerAsChildStateState(bool state, engine::Transform* newPlayerParentTransform) {
        setPlayerAsChildActive = state;
        playerParentTransform = newPlayerParentTransform;
    }
    void setJumpOnEndState(bool state) { jumpOnEndState = state; }
    // Also updates currentWaypointIndex, so it is not a plain query.
    Vector3 getClosestPosition(Vector3 position);
    static Vector3 getClosestPointToLine(Vector3 point, Vector3 line_start, Vector3 line_end);
    void adjustPlayerToMovementOnStart(Vector3 initialPosition);
    // Also lets walking go on, by clearing adjustingPlayerToMovement.
    void stopAdjustPlayerToMovementOnStartCoroutine();

  protected:
    bool movingOnPath() const override { return movementSystemActive; }

  private:
    // Picks the segment and direction from where the character stands and faces.
    void getOnPath();
    void releaseCameraBlock();
    engine::Task adjustToPathTask(Vector3 target);
};
