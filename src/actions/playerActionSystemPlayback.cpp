// The runner's playback: preparing the start, the playback task (facing turn, placing, hold,
// delay, transition wait, animation start), the root-motion pass with target matching, and the
// end of the animation by time with the chaining of entries.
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
#include "src/actions/actionEntryAccess.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"

namespace {

// A ray from 1 m above `point` straight down, 2 m long: the ground under it.
bool groundUnder(const Vector3& point, int layerMask, Vector3& hitPoint) {
    engine::RaycastHit hit;
    // The ray starts 1 m up so that a point sunk slightly into the floor still finds the surface.
    // For a point at height 3 it runs from 4 down to 2, so ground more than 1 m below the point
    // counts as a miss.
    if (!engine::Physics::raycast(point + Vector3::up(), Vector3::down(), hit, 2.0f, layerMask))
        return false;
    // Written only on a hit. On a miss the caller's vector keeps its old value, so the return
    // value must be tested before it is used.
    hitPoint = hit.point;
    return true;
}

}  // namespace

bool playerActionSystem::fullBodyAwarenessView() const {
    const playerCamera* camera = mainPlayerCamera.get();
    return camera && camera->fullBodyAwarenessActive;
}

// Starts the current entry, both for a fresh action and for each further entry that
// handleEndOfAnimation chains to. The start events are therefore raised once per entry, not once
// per action. It either sends the character to the walk target first or goes straight to
// activateAnimation.
void playerActionSystem::playAnimation() {
    actionSystem* definition = currentActionSystem.get();
    actionSystem::actionInfo* entry = currentInfo(*this);
    if (!definition || !entry) return;
    playerController* controller = mainPlayerController.get();
    // In first person the start needs an action that allows that view, or a setting that switches
    // to third person. The refusal returns before the crouch state or any event is touched, so it
    // leaves nothing to undo.
    if (!definition->actionsCanBeUsedOnFirstPerson &&
        !definition->changeCameraViewToThirdPersonOnAction &&
        !changeCameraViewToThirdPersonOnActionOnAnyAction && firstPersonView()) {
        log("The action system is only used on third person for now. In the next update, the "
            "actions will be done in first person as well");
        return;
    }
    if (controller) {
        // The crouch state is saved before the character is made to stand, since afterwards the
        // old value could no longer be read. restoreTurnAndCrouchAfterAction uses it when the
        // action ends.
        if (entry->setPreviousCrouchStateOnActionEnd)
            playerCrouchingPreviously = controller->crouching;
        if (entry->getUpIfPlayerCrouching && controller->crouching)
            controller->setCrouchState(false);
    }
    eventBeforeStartAction.invoke();
    definition->checkEventBeforeStartAction();
    definition->checkSendCurrentPlayerOnEvent(character());

    navmeshUsedOnAction = false;
    // A walk target can serve either end of the action. With useWalkAtTheEndOfAction the animation
    // starts now, and handleEndOfAnimation begins the walk later with setPlayerWalkState(true).
    if (entry->usePlayerWalkTarget && !entry->useWalkAtTheEndOfAction) {
        setPlayerWalkState(false);
    } else {
        activateAnimation();
    }
    // The start may have ended the action at once (a definition destroyed on its end).
    entry = currentInfo(*this);
    // These pauses are undone in restoreNavigationAfterAction: the AI only if the entry has
    // resumeAIOnActionEnd, the move flag whenever setMoveNavMeshPaused is set. If the entry is
    // already gone, nothing is paused, because no later restore would match it.
    if (usingAINavmesh && entry) {
        if (AINavMesh* nav = mainAINavmesh.get()) {
            if (entry->pauseAIOnActionStart) {
                nav->pauseAI(true);
                if (findObjectivesSystem* objectives = mainFindObjectivesSystem.get())
                    objectives->checkPauseOrResumePatrolStateDuringActionActive(true);
            }
            if (entry->setMoveNavMeshPaused) nav->moveNavMeshPausedDuringAction = true;
        }
    }
    if (actionSystem* still = currentActionSystem.get()) still->checkEventOnStartAction();
}

void playerActionSystem::activateAnimation() {
    playingAnimation = false;
    currentActionDuration = 0;
    // The earlier playback task is stopped before a new one starts. Two running at once would both
    // turn and place the same transform.
    stopTask(animationCoroutine);
    animationCoroutine = startTask(playbackTask());
    pausePlayer();
    // Clearing this lets updateOnRootMotion call handleEndOfAnimation again, which sets it once
    // the end of an entry has been dealt with.
    currentAnimationChecked = false;
    waitingForNextPlayerInput = false;
    const actionSystem::actionInfo* entry = currentInfo(*this);
    if (entry && entry->useMovingPlayerToPositionTarget)
        movePlayerToPositionTarget(entry->matchTargetTransform.get());
}

// Runs the start of one entry as stages spread over frames. While the task is suspended the action
// may end or move to another entry, so the entry is fetched again after a wait before it is used,
// and a null entry ends the task.
engine::Task playerActionSystem::playbackTask() {
    Transform* self = playerTransform.get() ? playerTransform.get() : &transform();
    playerController* controller = mainPlayerController.get();
    const bool fullBody = fullBodyAwarenessView();
    actionSystem::actionInfo* entry = currentInfo(*this);
    if (!entry) co_return;

    // 1. Facing turn.
    if (entry->setPlayerFacingDirection &&
        !(fullBody && entry->ignoreSetPlayerFacingDirectionOnFBA)) {
        if (entry->adjustRotationAtOnce) {
            if (Transform* facing = entry->playerFacingDirectionTransform.get())
                self->setRotation(facing->rotation());
        } else {
            rotatingTowardFacingDirection = true;
            // Strafing is switched off so that the body can turn freely, and its earlier value is
            // kept in this local. After a completed turn it is given back, unless the entry wants
            // strafing paused for the whole action.
            const bool strafeBefore = controller && controller->strafeModeActive;
            if (controller) controller->activateOrDeactivateStrafeModeDuringActionSystem(false);
            Ref<Transform> reference = entry->playerFacingDirectionTransform.get();
            if (!reference) {
                rotatingTowardFacingDirection = false;
            } else {
                // The reference is moved onto the character and aimed at the look point, so its
                // forward becomes the direction from the character to that point, wherever the
                // character happens to stand.
                if (entry->adjustFacingDirectionBasedOnPlayerPosition) {
                    reference->setPosition(self->position());
                    if (Transform* look = entry->facingDirectionPositionTransform.get())
                        reference->lookAt(look->position());
                }
                int frames = 0;
                for (;;) {
                    entry = currentInfo(*this);
                    if (!entry || !reference) co_return;
                    const float angle = angleToForwardOf(*reference);
                    float raw = 0;
                    // Inside minRotationAngle the raw amount stays 0, which marks the turn as
                    // finished. Otherwise the angle goes from degrees to radians and is clamped:
                    // 90 degrees gives about 1.57, which a maxRotationAmount of 1 cuts to 1.
                    if (std::fabs(angle) > entry->minRotationAngle)
                        raw = std::clamp(angle * 0.017453292f, -entry->maxRotationAmount,
                                         entry->maxRotationAmount);
                    const float sign = raw < 0 ? -1.0f : 1.0f;
                    // The amount is raised to minRotationAmount so that the turn does not fade out
                    // near its goal. With a minimum of 0.4, an angle of -5 degrees gives -0.087
                    // and is sent as -0.4. The sign is taken separately because the floor works on
                    // the size alone.
                    const float amount = sign * std::max(std::fabs(raw), entry->minRotationAmount);
                    if (fullBodyAwarenessView())
                        if (playerCamera* camera = mainPlayerCamera.get())
                            camera->transform().setRotation(self->rotation());
                    if (controller) controller->setOverrideTurnAmount(amount, true);
                    ++frames;
                    // Tested before the wait but acted on after it, so the last amount sent lasts
                    // one frame before the override is dropped. The frame limit ends a turn that
                    // never comes within the angle.
                    const bool done = raw == 0 || frames >= 100000;
                    if (frames >= 100000) log("too much loops, ending rotation");
                    co_await engine::nextFrame();
                    if (done) break;
                }
                if (controller) {
                    controller->setOverrideTurnAmount(0, false);
                    entry = currentInfo(*this);
                    if (entry && !entry->pauseStrafeState)
                        controller->activateOrDeactivateStrafeModeDuringActionSystem(strafeBefore);
                }
                rotatingTowardFacingDirection = false;
            }
        }
    }

    // 2. Placing.
    usePositionToAdjustPlayerActive = false;
    entry = currentInfo(*this);
    if (!entry) co_return;
    Transform* adjust = entry->positionToAdjustPlayer.get();
    if (entry->usePositionToAdjustPlayer && adjust &&
        !(entry->usePositionToAdjustPlayerOnlyOnFBA && !fullBodyAwarenessView())) {
        Vector3 ground;
        // The ground point moves the target transform itself, lifted 1 cm clear of the surface. If
        // the ray misses, the target stays where it was and the placing still goes ahead.
        if (entry->useRaycastToAdjustPositionToAdjustPlayer &&
            groundUnder(adjust->position(), entry->layerForRaycast.value, ground))
            adjust->setPosition(ground + Vector3(0, 0.01f, 0));
        // Raised for the length of the placing loop. If the task is stopped inside the loop, the
        // next playback task lowers the flag before its own placing, and finishRestoring lowers it
        // as well.
        usePositionToAdjustPlayerActive = true;
        float distance = Vector3::distance(self->position(), adjust->position());
        // A character already on the spot may still have to turn. Counting the distance as 1 keeps
        // the duration above zero, so at speed 2 the rotation blends over 0.5 s instead of
        // snapping.
        if (distance == 0) distance = 1;
        const float speed = entry->adjustPlayerPositionSpeed;
        // A speed of zero or less gives duration 0. The first pass then adds 1 to t and puts the
        // character on the target in a single step, with no division by zero.
        const float duration = speed > 0 ? distance / speed : 0.0f;
        const Vector3 targetPosition = adjust->position();
        const Quaternion targetRotation = adjust->rotation();
        float t = 0, timer = 0;
        for (;;) {
            const float dt = engine::Time::deltaTime();
            t += duration > 0 ? dt / duration : 1.0f;
            timer += dt;
            self->setPosition(Vector3::slerp(self->position(), targetPosition, t));
            // Each pass blends from the present rotation, not the starting one, while t keeps
            // growing, so the approach speeds up. With t at 0.1, 0.2 and 0.3 the angle left is
            // 0.9, then 0.72, then 0.504 of the first.
            self->setRotation(Quaternion::slerp(self->rotation(), targetRotation, t));
            // A quaternion and its negative are the same rotation, hence the absolute value. Close
            // to 1 the angle calculation is dominated by float rounding, so it is taken as 0. That
            // cut lies at about 0.16 degrees, still inside the 0.2 degree limit below.
            const float dot = std::fabs(Quaternion::dot(self->rotation(), targetRotation));
            const float angle =
                dot > 0.999999f ? 0.0f : Quaternion::angle(self->rotation(), targetRotation);
            const bool reached =
                angle < 0.2f && Vector3::distance(self->position(), targetPosition) < 0.01f;
            co_await engine::nextFrame();
            // The time limit ends the loop when something keeps the character from the target. A
            // move of 2 m at speed 4 is due in 0.5 s and is given up after 0.8 s.
            if (reached || timer > duration + 0.3f) break;
        }
        usePositionToAdjustPlayerActive = false;
    }

    // 3. Hold (shared actions keep both halves here until both are placed).
    while (waitToPlayAnimationAfterAdjustPositionActive) co_await engine::nextFrame();

    entry = currentInfo(*this);
    if (!entry) co_return;
    // 4. Direction move, alongside.
    if (entry->movePlayerOnDirection) {
        stopMovePlayerOnDirectionCorotuine();
        // Not awaited, so the delay and the animation go on while the character moves.
        // finishRestoring stops this task when the action ends.
        movePlayerCoroutine = startTask(movePlayerOnDirectionTask());
    }

    // 5. Delay.
    startAction = false;
    // startAction stays false through this delay and the transition wait. Otherwise
    // updateOnRootMotion could measure the end against the start time of an earlier animation.
    if (entry->delayToPlayAnimation > 0)
        co_await engine::waitForSeconds(entry->delayToPlayAnimation);

    // 6. Transition wait.
    entry = currentInfo(*this);
    if (!entry) co_return;
    if (!entry->ignoreAnimationTransitionCheck) {
        float timer = 0;
        for (;;) {
            // Waiting before the test gives at least one frame even when no transition is running.
            // The 5 s limit keeps a long or repeating transition from blocking the action.
            co_await engine::nextFrame();
            timer += engine::Time::deltaTime();
            const Animator* animator = mainAnimator.get();
            if (!animator || !animator->isInTransition(actionsLayerIndex) || timer > 5) break;
        }
    }

    // 7. Animation start.
    entry = currentInfo(*this);
    if (!entry) co_return;
    stopCheckActionEventInfoList();
    if (entry->useEventInfoList) checkActionEventInfoList();
    if (entry->setObjectParent) checkSetObjectParent();
    stopCheckKillOrEnterOnRagdollState();
    if (entry->killCharacter || entry->activateCharacterRagdoll) checkKillOrEnterOnRagdollState();
    // Fetched again because the kill or ragdoll step may already have ended the action.
    entry = currentInfo(*this);
    if (!entry) co_return;

    // handleEndOfAnimation counts from this moment, so it must be set before startAction allows
    // the end check.
    lastTimeAnimationPlayed = engine::Time::time();
    currentActionDuration = getCurrentActionDuration();
    startAction = true;
    checkSetActionState();
    if (entry->useRaycastToAdjustMatchTransform) {
        if (Transform* match = entry->matchTargetTransform.get()) {
            Vector3 ground;
            if (groundUnder(match->position(), entry->layerForRaycast.value, ground))
                match->setPosition(ground + Vector3(0, 0.05f, 0));
        }
    }
    if (entry->disableAnyStateConfiguredWithExitTime) checkDisableHasExitTimeAnimator();
    actionSystem* definition = currentActionSystem.get();
    if (Animator* animator = mainAnimator.get()) {
        // An entry without an ID writes 0, so that the ID of an earlier entry cannot linger in the
        // animator.
        animator->setInteger(actionIDAnimatorID, entry->useActionID ? entry->actionID : 0);
        // Upper-body actions have their own animator flag. The regular flag is lowered only on
        // request and otherwise keeps its value; resetActionAnimatorParameters follows the same
        // split at the end.
        if (definition && definition->animationUsedOnUpperBody) {
            animator->setBool(actionActiveUpperBodyAnimatorID, true);
            if (definition->disableRegularActionActiveState)
                animator->setBool(actionActiveAnimatorID, false);
        } else {
            animator->setBool(actionActiveAnimatorID, true);
        }
        if (entry->useActionName) {
            if (entry->useCrossFadeAnimation) {
                animator->crossFadeInFixedTime(entry->actionName, 0.1f, actionsLayerIndex);
            } else {
                animator->play(entry->actionName, actionsLayerIndex);
            }
            if (showDebugPrintCustomActionActivated) Debug::log(entry->actionName, this);
        }
    }
    // Raised last, because updateOnRootMotion starts target matching and root movement once this
    // is set.
    playingAnimation = true;
    if (entry->useMovementInput) actionMovementInputActive = true;
}

void playerActionSystem::rootMotionStep() {
    if (actionActive && !actionActivatedOnFirstPerson) updateOnRootMotion();
}

// One root-motion pass: clear the action ID, move or match the body, then check for the end. The
// end check comes last because it may resume the player or take another entry, after which this
// entry pointer must not be used.
void playerActionSystem::updateOnRootMotion() {
    if (!actionActive) return;
    actionSystem::actionInfo* entry = currentInfo(*this);
    if (!entry) return;
    Transform* self = playerTransform.get() ? playerTransform.get() : &transform();
    Animator* animator = mainAnimator.get();
    const float now = engine::Time::time();

    // The ID is dropped once the named state is playing, or 0.1 s after the start if the entry
    // asks. Left set, it could let a transition that tests it enter the state again.
    if (entry->useActionID && animator) {
        if (entry->removeActionIDValueImmediately && now > lastTimeAnimationPlayed + 0.1f)
            animator->setInteger(actionIDAnimatorID, 0);
        if (animator->getCurrentAnimatorStateInfo(actionsLayerIndex).isName(entry->actionName))
            animator->setInteger(actionIDAnimatorID, 0);
    }

    const float step = engine::Time::fixedDeltaTime();
    if (entry->actionUsesMovement) {
        if (entry->adjustRotationDuringMovement)
            if (Transform* target = entry->playerTargetTransform.get())
                self->setRotation(Quaternion::lerp(self->rotation(), target->rotation(),
                                                   entry->matchPlayerRotationSpeed * step));
    } else if (playingAnimation && !movingPlayerToPositionTargetActive) {
        if (entry->adjustPlayerPositionRotationDuring) {
            if (Transform* match = entry->matchTargetTransform.get()) {
                engine::MatchTargetWeightMask mask;
                mask.positionXYZWeight = entry->matchTargetPositionWeightMask;
                mask.rotationWeight = entry->matchTargetRotationWeightMask;
                matchTarget(match->position(), match->rotation(), entry->mainAvatarTarget, mask,
                            entry->matchStartValue, entry->matchEndValue);
            }
            // With a rotation weight of 0 the matching leaves rotation alone, so it is applied
            // here: toward the target transform, or by the turn contained in the animation itself.
            if (entry->matchTargetRotationWeightMask == 0) {
                if (entry->matchPlayerRotation) {
                    if (Transform* target = entry->playerTargetTransform.get())
                        self->setRotation(Quaternion::lerp(self->rotation(), target->rotation(),
                                                           entry->matchPlayerRotationSpeed * step));
                } else if (animator) {
                    self->setRotation((animator->deltaRotation() * self->rotation()).normalized());
                }
            }
        }
        // The character stands where the animation puts its root.
        if (!actionActivatedOnFirstPerson && animator)
            self->setPosition(self->position() + animator->deltaPosition());
    }

    if (startAction && !currentAnimationChecked) handleEndOfAnimation();
}

void playerActionSystem::handleEndOfAnimation() {
    actionSystem::actionInfo* entry = currentInfo(*this);
    if (!entry) return;
    const float speed = entry->animationSpeed != 0 ? entry->animationSpeed : 1.0f;
    // The duration is set for normal speed, so 3 s at animationSpeed 1.5 lasts 2 s. An animator
    // slowed to 0.5 then stretches that to 4 s, while one faster than 1 does not shorten it.
    float duration = (actionActivatedOnFirstPerson ? entry->actionDurationOnFirstPerson
                                                   : entry->animationDuration) /
                     speed;
    const float animator = animatorSpeed();
    // A stopped animator holds the end where it is.
    if (animator <= 0)
        lastTimeAnimationPlayed += engine::Time::deltaTime();
    else if (animator < 1)
        duration /= animator;
    const float now = engine::Time::time();
    const float end = lastTimeAnimationPlayed + duration + entry->delayToPlayAnimation;
    if (!(now > end)) return;
    log("Animation duration " + std::to_string(duration) + " " + std::to_string(now - end));
    // Both flags change before any branch, so this end is handled once, whatever the calls below
    // set off. A chained entry arms the check again through activateAnimation.
    currentAnimationChecked = true;
    startAction = false;

    if (entry->resumePlayerAfterAction) {
        log("resume player action action state reached, checking next state");
        if (entry->usePlayerWalkTarget && entry->useWalkAtTheEndOfAction) {
            setPlayerWalkState(true);
            return;
        }
        // Copied first, because resumePlayer may start a waiting action and the entry pointer may
        // then no longer refer to the one that ended.
        const bool resetIndex = entry->resetActionIndexAfterComplete;
        resumePlayer();
        if (resetIndex) {
            currentActionInfoIndex = 0;
            if (actionSystem* definition = currentActionSystem.get()) {
                definition->setCurrentActionInfoIndex(0);
                takeEntry(0);
            }
        }
        checkDestroyAction();
        checkRemoveAction();
        return;
    }
    // The index moves on before the wait for a button press, so the press finds the next entry.
    // The entry pointer still refers to the finished one for the tests below.
    if (entry->increaseActionIndexAfterComplete) ++currentActionInfoIndex;
    if (entry->waitForNextPlayerInteractionButtonPress) {
        waitingForNextPlayerInput = true;
    } else if (!entry->stayInState) {
        // A chain that runs past its last entry ends there, with the character handed back,
        // instead of replaying the last entry for ever.
        actionSystem* definition = currentActionSystem.get();
        if (definition &&
            currentActionInfoIndex >= static_cast<int>(definition->actionInfoList.size())) {
            Debug::logWarning("WARNING: the action " + definition->name() + " has no entry " +
                                  std::to_string(currentActionInfoIndex) +
                                  " to go on with: the character is restored",
                              this);
            // With 3 entries, an index of 3 is set back to 2 before resumePlayer, so that the
            // restoring works with an index inside the list.
            currentActionInfoIndex = static_cast<int>(definition->actionInfoList.size()) - 1;
            resumePlayer();
            checkDestroyAction();
            checkRemoveAction();
            return;
        }
        takeEntry(currentActionInfoIndex);
        playAnimation();
    }
}

void playerActionSystem::matchTarget(const Vector3& matchPosition, const Quaternion& matchRotation,
                                     engine::AvatarTarget target,
                                     const engine::MatchTargetWeightMask& weightMask,
                                     float normalisedStartTime, float normalisedEndTime) {
    Animator* animator = mainAnimator.get();
    // May be called on every pass: it does nothing while a match is already running or a
    // transition is blending two states.
    if (!animator || animator->isMatchingTarget() || animator->isInTransition(actionsLayerIndex))
        return;
    const float time = animator->getCurrentAnimatorStateInfo(actionsLayerIndex).normalizedTime;
    // The whole part of normalizedTime counts finished loops, so 2.3 means 0.3 of the way through.
    // If the window ends at 0.2, it has passed and no match is started.
    const float now = std::clamp(time - std::floor(time), 0.0f, 1.0f);
    if (normalisedEndTime < now) return;
    animator->matchTarget(matchPosition, matchRotation, target, weightMask, normalisedStartTime,
                          normalisedEndTime);
}

void playerActionSystem::checkDisableHasExitTimeAnimator() {
    // Without this stop, an earlier pulse could reach its end and cut the new one short.
    stopTask(disableHasExitTimeCoroutine);
    disableHasExitTimeCoroutine = startTask(exitTimePulseTask());
}

engine::Task playerActionSystem::exitTimePulseTask() {
    if (Animator* animator = mainAnimator.get())
        animator->setBool(disableHasExitTimeAnimatorID, true);
    co_await engine::waitForSeconds(0.1f);
    // The animator is looked up again because it may have gone during the wait.
    if (Animator* animator = mainAnimator.get())
        animator->setBool(disableHasExitTimeAnimatorID, false);
}
