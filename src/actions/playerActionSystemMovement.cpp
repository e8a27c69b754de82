// The runner's movement tasks: the walk to a target (before or after the animation), the move
// along a direction, the slide to a position target and the parenting of an object to a bone.
#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/physics/rigidbody.h"
#include "src/actions/actionEntryAccess.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/camera/playerCamera.h"
#include "src/character/body/headTrack.h"
#include "src/character/controller/playerController.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/input/navigation/playerNavMeshSystem.h"

// Moves the character by coroutine in several ways: a walk through the AI navmesh or the
// tap-to-move navmesh, a step along a direction, a slide onto a transform, and the easing of a
// parented object into place. The starters here stop the earlier coroutine before they start a new
// one, so two runs don't compete for one transform. The tasks take their settings from the current
// action entry, and read it again after a wait where they still need it, because the action can
// change meanwhile. At its end the walk either starts the animation or resumes the player and
// closes the action.
void playerActionSystem::setPlayerWalkState(bool playAnimationAtEnd) {
    stopSetPlayerWalkState();
    playerWalkCoroutine = startTask(walkTask(playAnimationAtEnd));
}

// Works in three stages: set the character up for walking, poll the navmesh until it stops
// following, then undo the set-up. With playAnimationAtEnd true the animation is already over and
// the walk ends in resumePlayer; with false it ends in activateAnimation.
engine::Task playerActionSystem::walkTask(bool playAnimationAtEnd) {
    Transform* self = playerTransform.get() ? playerTransform.get() : &transform();
    playerController* controller = mainPlayerController.get();
    playerCamera* camera = mainPlayerCamera.get();
    actionSystem* definition = currentActionSystem.get();
    actionSystem::actionInfo* entry = currentInfo(*this);
    if (!entry || !definition) co_return;
    // Held as a link: the target may go away while the walk waits.
    Ref<Transform> target = entry->playerWalkTarget.get();

    // The ray starts one unit above the target and reaches 2 units, so it finds ground from one
    // unit above to one below. With the target at height 4 and ground at 3.4, it starts at 5, hits
    // after 1.6 and the target is moved to 3.45. On a miss the target stays where it is.
    if (entry->useRaycastToAdjustTargetTransform && target) {
        engine::RaycastHit hit;
        if (engine::Physics::raycast(target->position() + Vector3::up(), Vector3::down(), hit, 2.0f,
                                     entry->layerForRaycast.value))
            target->setPosition(hit.point + Vector3(0, 0.05f, 0));
    }
    // A walk after the animation needs gravity and the ground check, which
    // setActionStateAndGravityForAction may have paused, so both are released before the walk and
    // not left to resumePlayer.
    if (playAnimationAtEnd) {
        playingAnimation = false;
        if (controller) {
            controller->setGravityForcePuase(false);
            controller->checkOnGroungPaused = false;
        }
    }
    // The member flag records that the input groups are already off. It keeps a repeated walk from
    // pausing them twice, and pauseOnFirstPausing skips its own pass while it is set.
    if (entry->pausePlayerInputDuringWalk && !pausePlayerInputDuringWalk) {
        pausePlayerInputDuringWalk = true;
        checkIfPauseInputListDuringActionActive(true);
    }
    if (fullBodyAwarenessView() && camera) {
        if (entry->ignorePlayerRotationToCameraOnFBA) {
            camera->ignorePlayerRotationToCameraOnFBA = true;
            ignorePlayerRotationToCameraOnFBA = true;
            if (controller) controller->fullBodyAwarenessActive = false;
        }
        if (definition->keepCameraRotationToHeadOnFullBodyAwareness &&
            !definition->ignoreChangeToThirdPerson) {
            camera->setPivotCameraTransformParentCurrentTransformToFollow();
            // Tells undoViewOfEarlierPausing to give the camera pivot its original parent back at
            // the next pausing.
            setPivotCameraTransformParentCurrentTransformToFollowPreviouslyActive = true;
        }
        if (entry->resetCameraRotationForwardOnFBA) {
            camera->setPlayerCameraTransformRotation(self->rotation());
            camera->setLookAngleValue(Vector2());
        }
        // Here pauseHeadTrack is enough by itself and the custom option can only add a pause,
        // whereas pauseHeadTrackForAction lets the custom option replace pauseHeadTrack.
        if (entry->pauseHeadTrack ||
            (entry->usCustomPauseHeadTrackOnFBA && entry->customPauseHeadTrackOnFBA)) {
            if (headTrack* head = mainHeadTrack.get()) head->useSmoothHeadTrackDisable = true;
            if (controller) controller->headTrackCanBeUsed = false;
        }
    }
    if (controller) {
        // The choice must match the one made on arrival, where the same option decides which of
        // the two states is switched off again.
        if (entry->resetPlayerMovementInput)
            controller->changeScriptState(true);
        else
            controller->setCanMoveState(true);
    }
    // Read before strafe mode is switched off for the walk, so that the arrival can bring it back.
    // A missing controller counts as not strafing.
    const bool strafeBefore = controller && controller->strafeModeActive;
    // At most one of nav and tapToMove is non-null, so the code below tests each separately. If
    // the chosen one is absent, nothing reports following and the loop ends on its first pass.
    AINavMesh* nav = usingAINavmesh ? mainAINavmesh.get() : nullptr;
    playerNavMeshSystem* tapToMove = usingAINavmesh ? nullptr : mainPlayerNavMeshSystem.get();
    if (target) {
        if (nav) nav->enableCustomNavMeshSpeed(entry->maxWalkSpeed);
        // The guard protects navmeshPreviouslyActive: without it, a second walk would record the
        // state left by the first one in place of the state from before the action.
        if (tapToMove && !navmeshUsedOnAction) {
            navmeshUsedOnAction = true;
            navmeshPreviouslyActive = tapToMove->playerNavMeshEnabled;
            tapToMove->showCursorPaused = true;
            tapToMove->usingPlayerNavmeshExternally = true;
            tapToMove->setPlayerNavMeshEnabledState(true);
            tapToMove->enableCustomNavMeshSpeed(entry->maxWalkSpeed);
        }
        if (camera) camera->playerNavMeshEnabled = false;
        if (nav) {
            nav->pauseAI(false);
            if (entry->setMoveNavMeshPaused) nav->moveNavMeshPausedDuringAction = false;
            nav->setTarget(target.get());
            nav->setTargetType(false, true);
            nav->enableCustomMinDistance(0.22f);
        }
        if (tapToMove) {
            tapToMove->checkRaycastPositionWithVector3(target->position());
            tapToMove->enableCustomMinDistance(0.09f);
        }
        if (controller) controller->activateOrDeactivateStrafeModeDuringActionSystem(false);
    }

    bool nearSwitched = false, farSwitched = false;
    for (;;) {
        // Covers both a walk that has no target and a target that vanished during the frame wait
        // at the end of the loop.
        if (!target) {
            co_await engine::nextFrame();
            break;
        }
        walkingToDirectionActive = true;
        // The navmesh is sampled roughly every 0.6 seconds, so arrival can be noticed that much
        // late. Without the wait the first sample would come right after the target was set, when
        // following may not have begun.
        co_await engine::waitForSeconds(0.6f);
        // The target can vanish during the wait, and its position is read next.
        if (!target) break;
        currentDistanceToTarget = Vector3::distance(target->position(), self->position());
        entry = currentInfo(*this);
        if (entry && entry->activateDynamicObstacleDetection) {
            // Each switch happens at most once per walk. A start 5 units away turns detection on
            // at the first sample; a later sample below 2 turns it off, and it then stays off even
            // if the distance grows past 2 again.
            if (currentDistanceToTarget < 2 && !nearSwitched) {
                nearSwitched = true;
                if (nav) nav->useDynamicObstacleDetection = false;
                if (tapToMove) tapToMove->setUseDynamicObstacleDetectionState(false);
            } else if (currentDistanceToTarget >= 2 && !farSwitched) {
                farSwitched = true;
                if (nav) nav->useDynamicObstacleDetection = true;
                if (tapToMove) tapToMove->setUseDynamicObstacleDetectionState(true);
            }
        }
        bool following = false;
        if (nav) {
            currentWalkDirection = nav->getCurrentMovementDirection();
            following = nav->followingTarget;
        } else if (tapToMove) {
            currentWalkDirection = tapToMove->getCurrentMovementDirection();
            following = tapToMove->isFollowingTarget();
        }
        if (!following) break;
        co_await engine::nextFrame();
    }

    entry = currentInfo(*this);
    if (controller && !(entry && entry->pauseStrafeState))
        controller->activateOrDeactivateStrafeModeDuringActionSystem(strafeBefore);
    if (target) {
        if (nav) {
            nav->removeTarget();
            nav->disableCustomNavMeshSpeed();
            nav->disableCustomMinDistance();
            nav->pauseAI(true);
            if (findObjectivesSystem* objectives = mainFindObjectivesSystem.get())
                objectives->checkPauseOrResumePatrolStateDuringActionActive(true);
            if (entry && entry->setMoveNavMeshPaused) nav->moveNavMeshPausedDuringAction = true;
        }
        if (tapToMove) {
            tapToMove->setPlayerNavMeshEnabledState(false);
            tapToMove->usingPlayerNavmeshExternally = false;
            tapToMove->disableCustomNavMeshSpeed();
            tapToMove->disableCustomMinDistance();
            tapToMove->showCursorPaused = false;
        }
    }
    walkingToDirectionActive = false;
    if (controller) {
        if (entry && entry->resetPlayerMovementInput) {
            controller->changeScriptState(false);
        } else {
            controller->setCanMoveState(false);
            controller->resetPlayerControllerInput();
        }
    }
    if (playAnimationAtEnd) {
        // Read before resumePlayer, because the entry may no longer be the current one after that
        // call.
        const bool resetIndex = entry && entry->resetActionIndexAfterComplete;
        resumePlayer();
        if (resetIndex) {
            // The index goes back to 0 here and in the definition, and entry 0 is taken, so that
            // the two agree on where the action starts next.
            currentActionInfoIndex = 0;
            if (actionSystem* current = currentActionSystem.get()) {
                current->setCurrentActionInfoIndex(0);
                takeEntry(0);
            }
        }
        checkDestroyAction();
        checkRemoveAction();
    } else {
        activateAnimation();
    }
}

// Tilts the direction to the slope, shortens the distance at an obstacle, then moves the rigidbody
// or the transform frame by frame until the target is reached or time runs out.
engine::Task playerActionSystem::movePlayerOnDirectionTask() {
    actionSystem::actionInfo* entry = currentInfo(*this);
    if (!entry || !entry->movePlayerOnDirection) co_return;
    Transform* self = playerTransform.get() ? playerTransform.get() : &transform();
    const playerController* controller = mainPlayerController.get();
    movePlayerOnDirectionActive = true;
    const Vector3 start = self->position();
    Vector3 direction = entry->movePlayerDirection;
    const float reach = entry->movePlayerOnDirectionRaycastDistance;
    const int layers = entry->movePlayerOnDirectionLayermask.value;

    float slope = controller ? controller->hitAngle : 0.0f;
    // The tilt applies only above 1 degree either way. If the downward ray finds ground, its
    // normal gives a fresh signed angle; otherwise the controller's hitAngle is kept. The rotation
    // is about the local right axis, so it must come before transformDirection.
    if (std::fabs(slope) > 1) {
        engine::RaycastHit hit;
        if (engine::Physics::raycast(self->position(), -self->up(), hit, 3.0f, layers))
            slope = Vector3::signedAngle(self->up(), hit.normal, self->right());
        direction = Quaternion::angleAxis(slope, Vector3::right()) * direction;
    }
    const Vector3 worldDirection = self->transformDirection(direction);
    if (showDebugPrint)
        log("move on direction angle " + std::to_string(slope) + " direction " +
            std::to_string(worldDirection.x) + " " + std::to_string(worldDirection.y) + " " +
            std::to_string(worldDirection.z));

    float length = reach;
    engine::RaycastHit hit;
    // An obstacle cuts the move: a hit at 2.5 with a reach of 4 gives a length of 1.9. With no hit
    // the full reach is used.
    if (engine::Physics::raycast(self->position() + self->up(), worldDirection, hit, reach, layers))
        length = hit.distance - 0.6f;
    const Vector3 target = start + worldDirection * length;
    const float speed = entry->movePlayerOnDirectionSpeed;
    // A speed of zero or less gives a duration of 0. The loop then adds 1 to t per frame, so a
    // transform move lands on the target in its first step and nothing is divided by zero.
    const float duration = speed > 0 ? Vector3::distance(self->position(), target) / speed : 0.0f;
    const bool physics = entry->usePhysicsForceOnMovePlayer;
    const float physicsSpeed = entry->physicsForceOnMovePlayer;
    const float physicsEnd = entry->physicsForceOnMovePlayerDuration;
    const bool checkReached = entry->checkIfPositionReachedOnPhysicsForceOnMovePlayer;
    float t = 0, timer = 0;
    for (;;) {
        const float dt = engine::Time::deltaTime();
        t += duration > 0 ? dt / duration : 1.0f;
        timer += dt;
        bool done;
        if (physics) {
            // The body and the controller are fetched again on each pass, as either can go away
            // during the frame wait.
            Rigidbody* body = mainRigidbody.get();
            if (body) {
                body->setPosition(
                    Vector3::moveTowards(body->position(), target, physicsSpeed * dt));
                if (playerController* c = mainPlayerController.get())
                    c->currentVelocity = body->velocity();
            }
            const Vector3 at = body ? body->position() : self->position();
            done = t >= physicsEnd || (checkReached && Vector3::distance(at, target) < 0.01f);
        } else {
            // The lerp starts from the present position, so the steps compound and the character
            // closes in ahead of the planned time. With a duration of 1 s and frames of 0.1 s, the
            // first step covers 10 % of the way and the second 20 % of what is left.
            self->setPosition(Vector3::lerp(self->position(), target, std::clamp(t, 0.0f, 1.0f)));
            done = Vector3::distance(self->position(), target) < 0.01f || timer > duration + 0.3f;
        }
        co_await engine::nextFrame();
        if (done) break;
    }
    movePlayerOnDirectionActive = false;
}

// The raw pointer becomes a Ref in the task's parameter, which lets the coroutine notice a target
// that goes away while it waits.
void playerActionSystem::movePlayerToPositionTarget(Transform* targetTransform) {
    stopMovePlayerToPositionTargetCoroutine();
    movePlayerToTargetCoroutine = startTask(movePlayerToPositionTargetTask(targetTransform));
}

engine::Task playerActionSystem::movePlayerToPositionTargetTask(Ref<Transform> targetTransform) {
    Transform* self = playerTransform.get() ? playerTransform.get() : &transform();
    actionSystem::actionInfo* entry = currentInfo(*this);
    movingPlayerToPositionTargetActive = true;
    if (!entry || !targetTransform) {
        movingPlayerToPositionTargetActive = false;
        co_return;
    }
    const float speed = entry->movingPlayerToPositionTargetSpeed;
    // Measured before the delay, so the planned time fits the distance at that moment. The loop
    // reads the target's position anew and so follows one that moves.
    const float duration =
        speed > 0 ? Vector3::distance(self->position(), targetTransform->position()) / speed : 0.0f;
    if (entry->movingPlayerToPositionTargetDelay > 0)
        co_await engine::waitForSeconds(entry->movingPlayerToPositionTargetDelay);
    float t = 0, timer = 0;
    while (targetTransform) {
        const float dt = engine::Time::deltaTime();
        t += duration > 0 ? dt / duration : 1.0f;
        timer += dt;
        const Vector3 goal = targetTransform->position();
        self->setPosition(Vector3::lerp(self->position(), goal, std::clamp(t, 0.0f, 1.0f)));
        // The time limit of one second past the plan ends the slide when a moving target keeps the
        // distance above 0.07.
        const bool done = Vector3::distance(self->position(), goal) < 0.07f || timer > duration + 1;
        co_await engine::nextFrame();
        if (done) break;
    }
    movingPlayerToPositionTargetActive = false;
}

void playerActionSystem::checkSetObjectParent() {
    const actionSystem::actionInfo* entry = currentInfo(*this);
    // An entry that parents nothing returns before the stop call, so a parenting task already
    // running is left alone.
    if (!entry || !entry->setObjectParent) return;
    stopCheckSetObjectParent();
    objectParentCoroutine = startTask(setObjectParentTask());
}

// Waits, records where the object was, parents it to a bone or mount point, then eases it to the
// reference's local pose, or to a zero pose if there is no reference.
engine::Task playerActionSystem::setObjectParentTask() {
    actionSystem::actionInfo* entry = currentInfo(*this);
    if (!entry) co_return;
    const float wait = entry->waitTimeToParentObject;
    if (wait > 0)
        co_await engine::waitForSeconds(wait);
    else
        co_await engine::nextFrame();
    // The action can change during the wait, so the entry from before it must not be used any
    // further.
    entry = currentInfo(*this);
    actionSystem* definition = currentActionSystem.get();
    if (!entry || !definition) co_return;
    Ref<Transform> object = entry->objectToSetParent.get();
    if (!object) co_return;
    // Must come before setParent, which replaces the parent and local pose that are recorded here
    // for the later reset.
    definition->setObjectToSetParentInfo(object.get(), object->localPosition(),
                                         object->localEulerAngles(), object->parent());
    Transform* parent = nullptr;
    if (Animator* animator = mainAnimator.get())
        parent = animator->getBoneTransform(entry->boneParent);
    // A mount point that is found overrides the bone; if the name finds nothing, the bone stays
    // the parent.
    if (entry->useMountPoint) {
        Transform* self = playerTransform.get() ? playerTransform.get() : &transform();
        if (Transform* mount = QRN_Utils::getMountPointTransformByName(entry->mountPointName, self))
            parent = mount;
    }
    object->setParent(parent, true);
    Ref<Transform> reference = entry->bonePositionReference.get();
    const Vector3 targetPosition = reference ? reference->localPosition() : Vector3::zero();
    const Quaternion targetRotation =
        reference ? reference->localRotation() : Quaternion::identity();
    const float speed = entry->setObjectParentSpeed;
    const float duration =
        speed > 0 ? Vector3::distance(object->localPosition(), targetPosition) / speed : 0.0f;
    // Copied before the loop, since the entry may belong to a past action once the frame waits are
    // over.
    const bool resetAfter = entry->resetObjectPositionAndParentAfterAction;
    float t = 0, timer = 0;
    while (object) {
        const float dt = engine::Time::deltaTime();
        t += duration > 0 ? dt / duration : 1.0f;
        timer += dt;
        object->setLocalPosition(Vector3::slerp(object->localPosition(), targetPosition, t));
        object->setLocalRotation(Quaternion::slerp(object->localRotation(), targetRotation, t));
        // Angle and distance must both be close enough, or the time limit ends the easing. A
        // distance of 1 at speed 0.5 plans 2 seconds and gives up after 3.
        const bool done = (Quaternion::angle(object->localRotation(), targetRotation) < 0.2f &&
                           Vector3::distance(object->localPosition(), targetPosition) < 0.01f) ||
                          timer > duration + 1;
        co_await engine::nextFrame();
        if (done) break;
    }
    if (resetAfter)
        if (actionSystem* current = currentActionSystem.get())
            current->checkResetObjectPositionAndParentAfterAction();
}
