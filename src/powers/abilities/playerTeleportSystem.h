// The teleport ability: holding the input for a moment aims a mark where the aim ray meets a
// surface (optionally in slowed time, a character in the air held in place); releasing carries
// the character there, at once or flying it in a straight line. Other components use the same
// travel through `teleportPlayer`, and hook targets hand over a point to aim at.
#pragma once

#include <string>

#include "engine/core/taskHandle.h"
#include "engine/physics/layerMask.h"
#include "engine/physics/raycastHit.h"
#include "src/powers/abilities/abilityInfo.h"

namespace engine {
class Task;
}
class gravitySystem;
class playerController;
class timeBullet;
class playerCamera;

class playerTeleportSystem : public abilityInfo {
  public:
    // Gates both the press and the release as well as the update. Within this class,
    // setTeleportingEnabledState is what turns it on.
    bool teleportingEnabled = false;
    LayerMask teleportLayerMask;
    // Length of the aim ray. A surface further away counts as not found.
    float maxDistanceToTeleport = 100;
    // When off, a release without a surface under the aim cancels the teleport and the mark is
    // hidden.
    bool useTeleportIfSurfaceNotFound = true;
    // How far ahead the target is placed when the ray finds no surface, so by default a miss
    // carries the character 10 units and not 100.
    float maxDistanceToTeleportAir = 10;
    float holdButtonTimeToActivateTeleport = 0.4f;
    // Applies to aiming and to the flight, except when a hook target started the teleport.
    bool stopTeleportIfMoving = false;
    bool addForceIfTeleportStops = false;
    // Multiplied with a unit vector toward the target, so the push does not depend on the distance
    // left.
    float forceIfTeleportStops = 0;
    bool canTeleportOnZeroGravity = false;
    bool teleportInstantlyToPosition = false;
    // When off, setTeleportHookTarget ignores what it is given.
    bool useFixedTeleportHookPointsEnabled = true;
    bool useCapsuleCastToCheckTargetReached = true;
    float capsuleCastRadius = 0.5f;
    float maxCapsuleCastDistance = 1.3f;
    bool useSmoothCameraFollowStateOnTeleport = true;
    float smoothCameraFollowDuration = 3;
    // Units per second, used to work out the flight's duration; the actual pace varies along the
    // way.
    float teleportSpeed = 10;
    bool rotateTowardTeleportPosition = false;
    float teleportRotationSpeed = 5;
    // In degrees. Applies to the flight only; an instant teleport turns by the full angle.
    float minAngleToRotateTowardTeleportDirection = 15;
    bool useBulletTimeOnTeleport = false;
    float bulletTimeScaleOnTeleport = 0.5f;
    bool useTeleportMark = false;
    bool changeCameraFovOnTeleport = false;
    float cameraFovOnTeleport = 0;
    float cameraFovOnTeleportSpeed = 0;
    bool useActionSystemOnTeleport = true;
    // An empty name means no action is started or stopped, even with useActionSystemOnTeleport on.
    std::string actionNameUsedOnTeleport = "Teleport Pose";
    bool useEventsOnStartTeleport = false;
    Event<> eventsOnStartTeleport;
    bool useEventsOnEndTeleport = false;
    Event<> eventsOnEndTeleport;
    Ref<SceneObject> teleportMark;
    Ref<engine::Transform> playerControllerTransform;
    Ref<engine::Transform> mainCameraTransform;
    Ref<gravitySystem> mainGravitySystem;
    Ref<playerController> mainPlayerController;
    Ref<timeBullet> mainTimeBullet;
    Ref<playerCamera> mainPlayerCamera;

    // Run-time state.
    bool searchingForTeleport = false;
    // Means that aiming has begun, not that the target is usable; teleportSurfaceFound and
    // useTeleportIfSurfaceNotFound decide that on release.
    bool teleportCanBeExecuted = false;
    bool teleportSurfaceFound = false;
    bool teleportInProcess = false;
    Ref<engine::Transform> currentTeleportHookTarget;
    bool teleportActivateByHookTarget = false;
    float lastTimeTeleportButtonPressed = 0;
    engine::TaskHandle teleportCoroutine;
    // Rewritten on each aiming update and kept afterwards, because the push on an interrupted
    // flight is directed at it.
    Vector3 currentTeleportPosition;
    // Also read by travelTask, where a normal more than 150 degrees from the object's up axis
    // marks a ceiling.
    Vector3 currentTeleportPositionNormal;
    engine::RaycastHit hit;
    // Remembers the choice made for the current travel, so that setTeleportEndState stops the
    // action only if one was asked for.
    bool currentUseActionSystemOnTeleportValue = false;

    const engine::MessageTable* messageTable() const override;

    void updateAbilityState() override;
    void disableAbility() override {
        stopTeleportInProcess();
        teleportingEnabled = false;
    }
    void deactivateAbility() override { stopTeleportInProcess(); }
    void useAbilityPressDown() override;
    void useAbilityPressUp() override;

    void holdTeleport();
    void releaseTeleport();
    // What travels and who is controlled are separate: objectToMove is moved, while the action,
    // the pause of movement and the return of control go to mainPlayerController. The field of
    // view changes only if both changeFov and changeCameraFovOnTeleport are true. With
    // teleportInstantlyToPositionValue set, the speed has no effect.
    void teleportPlayer(engine::Transform* objectToMove, Vector3 teleportPosition,
                        bool checkPositionAngle, bool changeFov, float newFovValue,
                        float fovChangeSpeed, float teleportSpeed, bool rotatePlayerTowardPosition,
                        bool teleportInstantlyToPositionValue, bool useActionSystemOnTeleportValue,
                        bool useSmoothCameraFollowStateOnTeleportValue,
                        float smoothCameraFollowDurationValue, float teleportDistanceOffsetValue,
                        LayerMask layermaskToDetect, bool checkPlayerHeightToTeleportPosition);
    void resumeIfTeleportActive();
    void stopTeleporting();
    void stopTeleportInProcess();
    void setTeleportEndState();
    void setPlayerControlState(bool state);
    void setTeleportHookTarget(engine::Transform* newTarget) {
        if (useFixedTeleportHookPointsEnabled) currentTeleportHookTarget = newTarget;
    }
    void setTeleportingEnabledState(bool state) { teleportingEnabled = state; }
    bool isTeleportInProcess() const { return teleportInProcess; }
    bool isSearchingForTeleport() const { return searchingForTeleport; }
    bool getTeleportCanBeExecutedState() const { return teleportCanBeExecuted; }
    void checkEventOnTeleport(bool state);

  private:
    bool playerBusy();
    bool gravityAllows();
    bool givesMovementInput() const;
    void showMark(bool state);
    // The three field of view parameters are not used by the task, since teleportPlayer has
    // already set the camera. objectToMove is held as a Ref because the task outlives the call and
    // must notice when the object is gone.
    engine::Task travelTask(Ref<engine::Transform> objectToMove, Vector3 target,
                            bool checkPositionAngle, bool changeFov, float newFovValue,
                            float fovChangeSpeed, float speed, bool rotate, bool instantly,
                            float offset, LayerMask layermaskToDetect, bool checkHeight);
};
