// The runner: receiving and dropping definitions, the start checks, starting, stopping, the
// physics-step watch of the running action and the end-of-action bookkeeping.
#include "src/actions/playerActionSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/actions/actionEntryAccess.h"
#include "src/actions/sharedActionSystem.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/character/body/IKFootSystem.h"
#include "src/character/body/handsOnSurfaceIKSystem.h"
#include "src/character/controller/playerController.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/playerInputManager.h"

playerActionSystem::playerActionSystem(const playerActionSystem&) = default;

playerActionSystem::playerActionSystem() = default;

const engine::MessageTable* playerActionSystem::messageTable() const {
    using R = playerActionSystem;
    // Built once, on the first call, and shared by all instances. Where a method has overloads,
    // the static_cast picks the signature that the message reaches.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("inputPlayCurrentAnimation",
                 static_cast<void (R::*)()>(&R::inputPlayCurrentAnimation))
            .add("inputPlayCurrentAnimationWithoutCheckingIfExistsOnaDeviceList",
                 static_cast<void (R::*)()>(
                     &R::inputPlayCurrentAnimationWithoutCheckingIfExistsOnaDeviceList))
            .add("inputCheckIfResumePlayerOnJump", &R::inputCheckIfResumePlayerOnJump)
            .add("playCurrentAnimation", static_cast<void (R::*)()>(&R::playCurrentAnimation))
            .add("stopAllActions", static_cast<void (R::*)()>(&R::stopAllActions))
            .add("activateCustomAction",
                 static_cast<void (R::*)(const std::string&)>(&R::activateCustomAction))
            .add("forceActivateCustomAction", &R::forceActivateCustomAction)
            .add("activateCustomActionByCategoryName", &R::activateCustomActionByCategoryName)
            .add("stopCustomAction",
                 static_cast<void (R::*)(const std::string&)>(&R::stopCustomAction))
            .add("stopCustomActionIfCurrentlyActive", &R::stopCustomActionIfCurrentlyActive)
            .add("enableCustomActionByName", &R::enableCustomActionByName)
            .add("disableCustomActionByName", &R::disableCustomActionByName)
            .add("setActivateCustomActionsPausedState", &R::setActivateCustomActionsPausedState)
            .add("setCurrentCustomActionCategoryID", &R::setCurrentCustomActionCategoryID)
            .add("setNewActionIDExternally", &R::setNewActionIDExternally)
            .add("setReadInputValuesForActionSystemActiveState",
                 &R::setReadInputValuesForActionSystemActiveState)
            .add("setActionMovementInputActiveState", &R::setActionMovementInputActiveState)
            .add("setIgnoreInputChangeActiveState", &R::setIgnoreInputChangeActiveState)
            .add("clearActionSystemListStoredToPlay", &R::clearActionSystemListStoredToPlay)
            .add("removeActionFoundWaitingToPlayerResume",
                 &R::removeActionFoundWaitingToPlayerResume)
            .add("setActionFoundState", &R::setActionFoundState);
    return &table;
}

// Turns the animator parameter names into the ids that the other methods pass to the animator. A
// name changed after this has run has no effect until the ids are computed again.
void playerActionSystem::awake() {
    actionActiveAnimatorID = Animator::stringToHash(actionActiveAnimatorName);
    actionIDAnimatorID = Animator::stringToHash(actionIDAnimatorName);
    actionActiveUpperBodyAnimatorID = Animator::stringToHash(actionActiveUpperBodyAnimatorName);
    disableHasExitTimeAnimatorID = Animator::stringToHash(disableHasExitTimeAnimatorName);
    horizontalAnimatorID = Animator::stringToHash(horizontalAnimatorName);
    verticalAnimatorID = Animator::stringToHash(verticalAnimatorName);
    rawHorizontalAnimatorID = Animator::stringToHash(rawHorizontalAnimatorName);
    rawVerticalAnimatorID = Animator::stringToHash(rawVerticalAnimatorName);
    lastHorizontalDirectionAnimatorID = Animator::stringToHash(lastHorizontalDirectionAnimatorName);
    lastVerticalDirectionAnimatorID = Animator::stringToHash(lastVerticalDirectionAnimatorName);
}

void playerActionSystem::start() {
    pausePlayerActivated = false;
    usingAINavmesh = static_cast<bool>(mainAINavmesh);
    // A list that is already filled is kept as it is.
    if (customActionStateInfoDictionaryList.empty()) updateActionList(true);
    if (usingAINavmesh && !mainFindObjectivesSystem)
        mainFindObjectivesSystem = sceneObject().getComponent<findObjectivesSystem>();
}

// ---- small helpers ----

void playerActionSystem::log(const std::string& text) const {
    if (showDebugPrint) Debug::log(text, this);
}

SceneObject* playerActionSystem::character() const {
    if (Transform* t = playerTransform.get()) return &t->sceneObject();
    // The const_cast lets this const method hand out an object that callers may change; it is the
    // runner's own object, used when no playerTransform is set.
    return &const_cast<playerActionSystem*>(this)->sceneObject();
}

// Looks the component up on first use and keeps it. When the character has none, the field stays
// empty and the next call searches again, so callers have to expect null.
IKFootSystem* playerActionSystem::footIK() {
    if (!mainIKFootSystem) mainIKFootSystem = character()->getComponent<IKFootSystem>();
    return mainIKFootSystem.get();
}

handsOnSurfaceIKSystem* playerActionSystem::handsOnSurfaceIK() {
    if (!mainHandsOnSurfaceIKSystem)
        mainHandsOnSurfaceIKSystem = character()->getComponent<handsOnSurfaceIKSystem>();
    return mainHandsOnSurfaceIKSystem.get();
}

bool playerActionSystem::firstPersonView() const {
    const playerController* controller = mainPlayerController.get();
    return controller && controller->firstPersonActive;
}

// Without an animator the speed counts as 1, which leaves durations divided by it unchanged.
float playerActionSystem::animatorSpeed() const {
    const Animator* animator = mainAnimator.get();
    return animator ? animator->speed : 1.0f;
}

// Signed angle, about the character's up axis, from its forward direction to that of the
// reference. Callers that care only about the size have to drop the sign.
float playerActionSystem::angleToForwardOf(const Transform& reference) const {
    const Transform* self = playerTransform.get() ? playerTransform.get() : &transform();
    return Vector3::signedAngle(self->forward(), reference.forward(), self->up());
}

// Makes one entry of the current definition the current one. The index is set to -1 first, so a
// missing definition or an empty list leaves no entry selected; currentActionName then keeps its
// earlier value.
void playerActionSystem::takeEntry(int index) {
    actionSystem* definition = currentActionSystem.get();
    currentActionInfoSystem = definition;
    currentActionInfoEntryIndex = -1;
    if (!definition) return;
    if (definition->actionInfoList.empty()) {
        Debug::logWarning("WARNING: the action " + definition->name() + " has no action entries",
                          this);
        return;
    }
    // A chain that passes the last entry stays on the last one (the data are expected to end
    // chains with an entry that restores, stays or waits).
    const int last = static_cast<int>(definition->actionInfoList.size()) - 1;
    // With 3 entries, an index of 5 becomes 2 and an index of -1 becomes 0.
    currentActionInfoEntryIndex = std::clamp(index, 0, last);
    currentActionName =
        definition->actionInfoList[static_cast<size_t>(currentActionInfoEntryIndex)].Name;
}

// Forgets the definition, its entry, name and object together, so none of them can refer to a
// different action than the others. The stored transform and currentActionInfoIndex are left
// alone; resetAllActionStates clears the transform itself.
void playerActionSystem::clearCurrentEntry() {
    currentActionSystem = nullptr;
    currentActionInfoSystem = nullptr;
    currentActionInfoEntryIndex = -1;
    currentActionName.clear();
    currentActionSystemObject = nullptr;
}

void playerActionSystem::writeBlendParameters() {
    Animator* animator = mainAnimator.get();
    // The blend parameters are written only for category 0; in other categories the input values
    // are still stored, but do not reach the animator from here.
    if (!animator || currentCustomActionCategoryID != 0) return;
    const float dt = engine::Time::fixedDeltaTime();
    animator->setFloat(horizontalAnimatorID, horizontalInput, inputLerpSpeed, dt);
    animator->setFloat(verticalAnimatorID, verticalInput, inputLerpSpeed, dt);
    animator->setInteger(rawHorizontalAnimatorID, rawHorizontalInput);
    animator->setInteger(rawVerticalAnimatorID, rawVerticalInput);
    animator->setInteger(lastHorizontalDirectionAnimatorID, lastHorizontalDirection);
    animator->setInteger(lastVerticalDirectionAnimatorID, lastVerticalDirection);
}

void playerActionSystem::readMovementInput() {
    // Without an input manager the last axis values stay in use, so values set by other means are
    // still processed below.
    if (playerInputManager* input = mainPlayerInputManager.get()) {
        axisValues = input->getPlayerMovementAxis();
        rawAxisValues = input->getPlayerRawMovementAxis();
    }
    horizontalInput = axisValues.x;
    verticalInput = axisValues.y;
    // Truncation goes toward zero: 0.9 gives 0, while -1 stays -1.
    rawHorizontalInput = static_cast<int>(std::trunc(rawAxisValues.x));
    rawVerticalInput = static_cast<int>(std::trunc(rawAxisValues.y));
    // The last direction changes only while the raw axis is pressed, so it survives the release of
    // the input. A raw -1 with a horizontal value of -0.5 stores -1; after the release both inputs
    // may be 0 and the stored -1 remains.
    if (rawHorizontalInput != 0) lastHorizontalDirection = horizontalInput < -0.01f ? -1 : 1;
    if (rawVerticalInput != 0) lastVerticalDirection = verticalInput < -0.01f ? -1 : 1;
    writeBlendParameters();
}

// ---- receiving and dropping ----

void playerActionSystem::setPlayerActionActive(actionSystem* newActionSystem) {
    // Adopts a definition in three stages: a running action must give way first, then the current
    // state is replaced, and last the start checks decide whether to play now, play later or wait
    // for a trigger. A null definition changes nothing.
    if (!newActionSystem) return;
    if (actionActive) {
        actionSystem* current = currentActionSystem.get();
        if (newActionSystem == current) {
            log(newActionSystem->name() +
                " is already the current action system, avoiding to activate it again");
            return;
        }
        // canStopPreviousAction is enough by itself. Otherwise the new definition needs
        // canInterruptOtherActionActive and a match in one of its two lists: the running action's
        // category when useCategoryToCheckInterrupt is set, its current entry name when it is not.
        bool takeOver = newActionSystem->canStopPreviousAction;
        if (!takeOver && newActionSystem->canInterruptOtherActionActive && current) {
            const auto contains = [](const std::vector<std::string>& list, const std::string& v) {
                return std::find(list.begin(), list.end(), v) != list.end();
            };
            if (newActionSystem->useCategoryToCheckInterrupt) {
                if (contains(newActionSystem->actionCategoryListToInterrupt,
                             current->categoryName)) {
                    takeOver = true;
                    newActionSystem->eventOnInterrupOtherActionActive.invoke();
                    if (current->useEventOnInterruptedAction)
                        current->eventOnInterruptedAction.invoke();
                    log("action " + newActionSystem->name() + " can force stop " +
                        currentActionName + " by category " + current->categoryName);
                }
            } else if (contains(newActionSystem->actionListToInterrupt, currentActionName)) {
                takeOver = true;
                newActionSystem->eventOnInterrupOtherActionActive.invoke();
            }
        }
        if (!takeOver) {
            // The refused definition is remembered instead of lost. There is one slot, so a later
            // refusal replaces an earlier one.
            actionFoundWaitingToPlayerResume = true;
            actionFoundWaitingResume = newActionSystem;
            log("current Action Can't be Stopped " + currentActionName);
            return;
        }
        // These two tasks were started for the running action and have to end before
        // currentActionSystem is replaced below.
        stopCheckActionEventInfoList();
        stopCheckKillOrEnterOnRagdollState();
    }

    // Input left from before must not carry over, so the values are zeroed and written out before
    // the new action is adopted.
    axisValues = Vector2();
    rawAxisValues = Vector2();
    horizontalInput = verticalInput = 0;
    rawHorizontalInput = rawVerticalInput = 0;
    writeBlendParameters();

    currentActionSystem = newActionSystem;
    // Clearing comes before adding: a definition with both flags set ends up as the sole entry of
    // the list. The search for the same pointer keeps a definition from being stored twice.
    if (newActionSystem->clearAddActionToListStoredToPlay) actionSystemListStoredToPlay.clear();
    if (newActionSystem->addActionToListStoredToPlay &&
        std::none_of(actionSystemListStoredToPlay.begin(), actionSystemListStoredToPlay.end(),
                     [&](const Ref<actionSystem>& a) { return a.get() == newActionSystem; }))
        actionSystemListStoredToPlay.emplace_back(newActionSystem);
    currentActionSystemObject = &newActionSystem->sceneObject();

    // The entry and the transform have to be in place before canPlayAnimation, which takes its
    // conditions from the entry and measures distance and angle to the transform.
    takeEntry(newActionSystem->currentActionInfoIndex);
    log("Assigning new current action info " + currentActionName);
    currentActionInfoIndex = newActionSystem->currentActionInfoIndex;
    currentActionSystemTransform = newActionSystem->actionTransform.get();
    // Drops a start still pending from an earlier definition; otherwise fixedUpdate could start
    // this one without its own checks.
    checkConditionsActive = false;
    actionFound = true;

    const bool canPlay = canPlayAnimation();
    log(std::string("Result of check if can play animation ") + (canPlay ? "True" : "False"));
    actionSystem::actionInfo* entry = currentInfo(*this);
    // An entry that needs the interaction button or an external event is not started here. It
    // stays current with actionFound set until playCurrentAnimation is called.
    if (canPlay && entry && !entry->useInteractionButtonToActivateAnimation &&
        !entry->animationTriggeredByExternalEvent) {
        // The start is left to fixedUpdate, which tests the condition on each physics step. This
        // return also skips eventOnActionDetected.
        if (entry->checkConditionsToStartActionOnUpdate) {
            checkConditionsActive = true;
            return;
        }
        playAnimation();
    }
    if (useEventOnActionDetected) eventOnActionDetected.invoke();
    log((canPlay ? "Animation can be played " : "Animation can't be played ") + currentActionName);
}

void playerActionSystem::setPlayerActionDeactivate(actionSystem* newActionSystem) {
    // A running action is not dropped when its definition is left; ending it is the work of the
    // stop methods.
    if (actionActive) return;
    checkEmptyActionSystemListStored();
    std::erase_if(actionSystemListStoredToPlay,
                  [&](const Ref<actionSystem>& a) { return a.get() == newActionSystem; });
    // A definition that is left must not stay in the waiting slot, or it could be taken up after
    // the character has gone.
    if (actionFoundWaitingResume.get() == newActionSystem) removeActionFoundWaitingToPlayerResume();
    actionFound = false;
}

// Unlike the overload with a definition, this one leaves the stored list and the waiting slot
// untouched.
void playerActionSystem::setPlayerActionDeactivate() {
    if (!actionActive) actionFound = false;
}

void playerActionSystem::removeActionFoundWaitingToPlayerResume() {
    actionFoundWaitingToPlayerResume = false;
    actionFoundWaitingResume = nullptr;
}

void playerActionSystem::checkEmptyActionSystemListStored() {
    // Walking backward keeps the indices still to be visited valid: erasing index 2 moves index 3
    // down, but 1 and 0 stay where they are.
    for (int i = static_cast<int>(actionSystemListStoredToPlay.size()) - 1; i >= 0; --i)
        if (!actionSystemListStoredToPlay[static_cast<size_t>(i)])
            actionSystemListStoredToPlay.erase(actionSystemListStoredToPlay.begin() + i);
}

actionSystem* playerActionSystem::getCurrentActionSystem() const {
    return currentActionSystem.get();
}

// ---- the start checks ----

bool playerActionSystem::canPlayAnimation() {
    // Runs the conditions in order and stops at the first failure, logging its reason. Those about
    // ragdoll, ground and crouching need a controller and count as met without one; those about
    // distance and angle need a definition and a transform. Besides the result, the call updates
    // currentDistanceToTarget and currentAngleWithTarget when it gets that far.
    playerController* controller = mainPlayerController.get();
    actionSystem* definition = currentActionSystem.get();
    actionSystem::actionInfo* entry = currentInfo(*this);
    if (controller && !controller->canRagdollMove) {
        log("can't play animation for ragdoll");
        return false;
    }
    if (controller && entry && entry->checkIfPlayerOnGround && !controller->isPlayerOnGround()) {
        log("can't play animation for ground");
        return false;
    }
    if (controller && entry && entry->checkPlayerToNotCrouch && controller->crouching) {
        log("can't play animation for crouch");
        return false;
    }
    if (controller && entry && entry->checkIfPlayerCanGetUpFromCrouch &&
        !controller->playerCanGetUpFromCrouch()) {
        log("can't play animation for not getting up");
        return false;
    }
    const Transform* self = playerTransform.get() ? playerTransform.get() : &transform();
    const Transform* place = currentActionSystemTransform.get();
    if (definition && place) {
        // With a nav mesh agent the definition's limits are skipped unless the entry asks for them
        // through its own flags. Without an agent the definition alone decides.
        const bool playerRun = !usingAINavmesh;
        if (definition->useMinDistanceToActivateAction &&
            (playerRun || (entry && entry->checkUseMinDistanceToActivateAction))) {
            currentDistanceToTarget = Vector3::distance(place->position(), self->position());
            if (currentDistanceToTarget > definition->minDistanceToActivateAction) {
                log("can't play animation for distance");
                return false;
            }
        }
        if (definition->useMinAngleToActivateAction &&
            (playerRun || (entry && entry->checkUseMinAngleToActivateAction))) {
            currentAngleWithTarget = angleToForwardOf(*place);
            bool fails = std::fabs(currentAngleWithTarget) > definition->minAngleToActivateAction;
            // The second try measures from the opposite direction. With a limit of 30 and an angle
            // of -170, the first test fails; 170 - 180 = -10 then passes, and -10 is the value
            // kept in currentAngleWithTarget.
            if (fails && definition->checkOppositeAngle) {
                currentAngleWithTarget = std::fabs(currentAngleWithTarget) - 180;
                fails = std::fabs(currentAngleWithTarget) > definition->minAngleToActivateAction;
            }
            if (fails) {
                log("can't play animation for angle");
                return false;
            }
        }
    }
    log(character()->name() + " can play animation " + currentActionName);
    return true;
}

// Starts the current entry on request, or continues a chain that was waiting for input. The start
// checks run before the test for a running action, so a refused call still refreshes the measured
// distance and angle.
void playerActionSystem::playCurrentAnimation() {
    if (!actionFound) return;
    const bool canPlay = canPlayAnimation();
    log(std::string("Result of check if can play animation ") + (canPlay ? "True" : "False"));
    if (actionActive && !waitingForNextPlayerInput) return;
    actionSystem::actionInfo* entry = currentInfo(*this);
    // Entries that need neither button nor event were already started by setPlayerActionActive, so
    // a request for them is ignored, except with a nav mesh agent, which has no other way to
    // trigger them.
    const bool trigger = entry && (entry->useInteractionButtonToActivateAnimation ||
                                   entry->animationTriggeredByExternalEvent || usingAINavmesh);
    if (!canPlay || !trigger) return;
    // In a waiting chain currentActionInfoIndex names the entry to play next. The start checks
    // above used the entry that was current until now; takeEntry changes it only after they have
    // passed, so the pointer has to be fetched again.
    if (waitingForNextPlayerInput) {
        if (actionActive) {
            if (!pauseInputListChecked) checkIfPauseInputListDuringActionActive(false);
            pausePlayerActivated = false;
        }
        pauseInputListChecked = false;
        takeEntry(currentActionInfoIndex);
        entry = currentInfo(*this);
        if (!entry) return;
    }
    if (entry->checkConditionsToStartActionOnUpdate) {
        // Only marks the start as pending; fixedUpdate calls playAnimation once the entry's
        // condition holds.
        checkConditionsActive = true;
    } else {
        playAnimation();
    }
}

// Raises the waiting flag so that playCurrentAnimation loads the given entry even if the chain was
// not waiting. It does not skip the other conditions: without actionFound, a passed start check
// and a trigger, nothing plays, and the index and flag stay set.
void playerActionSystem::forcePlayCurrentAnimation(int newCurrentActionInfoIndex) {
    currentActionInfoIndex = newCurrentActionInfoIndex;
    waitingForNextPlayerInput = true;
    playCurrentAnimation();
}

// The interaction button may serve several nearby objects. The action plays only if its object is
// in the device list and is the one currently chosen there.
void playerActionSystem::inputPlayCurrentAnimation() {
    SceneObject* object = currentActionSystemObject.get();
    usingDevicesSystem* devices = mainUsingDevicesSystem.get();
    if (object && devices && devices->existInDeviceList(object) &&
        devices->isCurrentDeviceToUseFound(object)) {
        log("pressing button to play current animation");
        playCurrentAnimation();
    } else {
        log("object not found or is not the current one to use in the using devices system");
    }
}

void playerActionSystem::inputPlayCurrentAnimationWithoutCheckingIfExistsOnaDeviceList() {
    log("pressing button to play current animation without checking for devices list");
    playCurrentAnimation();
}

// ---- the physics step ----

void playerActionSystem::fixedUpdate() {
    // The initial action is set up on the first physics step, not in start. The flag is raised
    // whether or not anything was configured, so this happens once.
    if (!initialStateChecked) {
        if (setInitialActionSystem) {
            if (useInitialCustomActionName) {
                activateCustomAction(initialCustomActionName);
            } else if (actionSystem* initial = initialActionSystemToSet.get()) {
                initial->activateCustomAction(character());
            }
        }
        initialStateChecked = true;
    }
    if (actionFound) {
        if (actionMovementInputActive) readMovementInput();
        bool goOn = true;
        if (!actionActive) {
            actionSystem::actionInfo* entry = currentInfo(*this);
            if (checkConditionsActive && currentActionSystem && entry) {
                const playerController* controller = mainPlayerController.get();
                // An entry without playerMovingToStartAction meets the condition at once. One that
                // has it waits for a controller that reports movement.
                const bool conditions = !entry->checkConditionsToStartActionOnUpdate ||
                                        !entry->playerMovingToStartAction ||
                                        (controller && controller->isPlayerMoving(0.4f));
                if (conditions) {
                    playAnimation();
                    checkConditionsActive = false;
                }
            }
            // The checks below apply to a running action. If the pending start has just succeeded
            // they already run in this step.
            goOn = actionActive;
        }
        // Fetched again because playAnimation may have changed the current entry.
        actionSystem::actionInfo* entry = currentInfo(*this);
        if (goOn && entry && entry->stopActionIfPlayerIsOnAir) {
            if (const playerController* controller = mainPlayerController.get())
                playerOnGround = controller->isPlayerOnGround();
            const float now = engine::Time::time();
            // Time on the ground keeps moving the mark forward, so only one unbroken stretch in
            // the air counts. With the ground last touched at 10.0 and a delay of 0.5, the action
            // is stopped at 10.6 but not at 10.4.
            if (playerOnGround) {
                lastTimePlayerOnGround = now;
            } else if (now > lastTimePlayerOnGround + entry->delayToStopActionIfPlayerIsOnAir) {
                stopAllActions();
            }
        }
        // Ends an action that did not resume the character by itself. Started at 5 with a duration
        // of 2 and a maximum wait of 1, it is stopped once the time passes 8. Walking and moving
        // phases are exempt, as they may outlast the animation, and so are definitions with more
        // than one entry. A duration of 0 turns the check off.
        if (goOn && checkIfActionTakesLongerDurationToResume && currentActionDuration != 0 &&
            actionActive) {
            actionSystem* definition = currentActionSystem.get();
            if (engine::Time::time() > lastTimeAnimationPlayed + currentActionDuration +
                                           maxWaitToResumeIfAnimationTakesLongerDuration &&
                !movePlayerOnDirectionActive && !walkingToDirectionActive &&
                !movingPlayerToPositionTargetActive && definition &&
                definition->actionInfoList.size() == 1) {
                log("current action finished but character not resuming state, forcing stop to "
                    "resume");
                stopAllActions();
                return;
            }
        }
        if (goOn && actionActivatedOnFirstPerson) updateOnRootMotion();
    }
    // Independent of actionFound, so the input can drive the animator while no action is present.
    if (readInputValuesForActionSystemActiveState) readMovementInput();
}

// ---- stopping ----

void playerActionSystem::stopAllActions() {
    // Walking or turning toward the start place counts as something to stop, even though
    // actionActive may still be false then.
    if (!actionActive && !walkingToDirectionActive && !rotatingTowardFacingDirection) return;
    // The list is emptied before the end-of-action steps, because checkRemoveAction would
    // otherwise start the next stored definition right after the stop.
    actionSystemListStoredToPlay.clear();
    stopCheckActionEventInfoList();
    stopCheckKillOrEnterOnRagdollState();
    if (customActionActive) {
        stopCustomAction(currentCustomActionName);
    } else {
        // The order matters: checkDestroyAction and checkRemoveAction clear the current entry, so
        // the steps that concern the finished action come before them. An entry that destroys its
        // action leaves nothing for checkRemoveAction to work on.
        resumePlayer();
        checkIfEventOnStopAction();
        checkDestroyAction();
        checkRemoveAction();
    }
    stopCheckSetObjectParent();
    stopPlayAnimationCoroutine();
    stopSetPlayerWalkState();
    stopMovePlayerOnDirectionCorotuine();
}

void playerActionSystem::inputCheckIfResumePlayerOnJump() {
    actionSystem::actionInfo* entry = currentInfo(*this);
    if (!actionFound || !actionActive || !entry || !entry->jumpCanResumePlayer) return;
    // The action is stopped first, so that the jump is requested from a character that has been
    // released.
    stopAllActions();
    if (playerController* controller = mainPlayerController.get()) controller->setJumpActive(true);
}

// Puts the flags and the current definition back to their idle values. It stops no task and leaves
// the stored list alone; callers that need those ended have to do it separately.
void playerActionSystem::resetAllActionStates() {
    actionFound = actionActive = waitingForNextPlayerInput = actionMovementInputActive = false;
    playingAnimation = pausePlayerActivated = pausePlayerInputDuringWalk = false;
    currentAnimationChecked = startAction = carryingWeaponsPreviously = false;
    usingPowersPreviosly = customActionActive = false;
    removeActionFoundWaitingToPlayerResume();
    dropGrabbedObjectsOnActionActivatedPreviously = false;
    usePositionToAdjustPlayerActive = waitToPlayAnimationAfterAdjustPositionActive = false;
    currentActionCategoryActive.clear();
    previousCameraStateName.clear();
    clearCurrentEntry();
    currentActionSystemTransform = nullptr;
}

void playerActionSystem::stopPlayAnimationCoroutine() {
    stopTask(animationCoroutine);
}

void playerActionSystem::stopCheckActionEventInfoList() {
    stopTask(eventInfoListCoroutine);
}

void playerActionSystem::stopCheckKillOrEnterOnRagdollState() {
    stopTask(killOrEnterOnRagdollStateCoroutine);
}

void playerActionSystem::stopCheckSetObjectParent() {
    stopTask(objectParentCoroutine);
}

void playerActionSystem::stopMovePlayerOnDirectionCorotuine() {
    stopTask(movePlayerCoroutine);
    // The flag goes down with the task. Left up, it would keep the overrun check in fixedUpdate
    // from ending a later action.
    movePlayerOnDirectionActive = false;
}

void playerActionSystem::stopSetPlayerWalkState() {
    stopTask(playerWalkCoroutine);
    // Both flags have to fall here, since stopAllActions takes either of them as a sign that there
    // is something to stop.
    walkingToDirectionActive = false;
    rotatingTowardFacingDirection = false;
}

void playerActionSystem::stopMovePlayerToPositionTargetCoroutine() {
    stopTask(movePlayerToTargetCoroutine);
    movingPlayerToPositionTargetActive = false;
}

// ---- queries ----

bool playerActionSystem::isPlayerMovingOn3dWorld() const {
    const playerController* controller = mainPlayerController.get();
    return controller && controller->isPlayerMovingOn3dWorld();
}

bool playerActionSystem::isPlayerAlive() const {
    const playerController* controller = mainPlayerController.get();
    // Without a controller the character counts as alive.
    return !controller || !controller->isDead;
}

bool playerActionSystem::isSharedActionActive() {
    const sharedActionSystem* shared = mainSharedActionSystem.get();
    return shared && shared->sharedActionActive;
}

// Time the current entry takes, including its delay, or 0 when nothing is running. A duration of 3
// at animation speed 1.5 gives 2, an animator speed of 0.5 makes it 4, and a delay of 0.2 brings
// it to 4.2.
float playerActionSystem::getCurrentActionDuration() {
    const actionSystem::actionInfo* entry = currentInfo(*this);
    if (!actionActive || !entry) return 0;
    const float duration = actionActivatedOnFirstPerson ? entry->actionDurationOnFirstPerson
                                                        : entry->animationDuration;
    // An animation speed of 0 is read as 1 to avoid dividing by zero. Animator speeds above 1 are
    // capped and do not shorten the result, and those at or below 0 are replaced by 1.
    const float speed = entry->animationSpeed != 0 ? entry->animationSpeed : 1.0f;
    const float animator = std::min(animatorSpeed(), 1.0f);
    return duration / speed / (animator > 0 ? animator : 1.0f) + entry->delayToPlayAnimation;
}

// ---- animator and input values ----

void playerActionSystem::setNewActionIDExternally(int newID) {
    if (Animator* animator = mainAnimator.get()) animator->setInteger(actionIDAnimatorID, newID);
}

// Writes the two stored directions regardless of the action category, which writeBlendParameters
// does not.
void playerActionSystem::updateLastDirectionValues() {
    Animator* animator = mainAnimator.get();
    if (!animator) return;
    animator->setInteger(lastHorizontalDirectionAnimatorID, lastHorizontalDirection);
    animator->setInteger(lastVerticalDirectionAnimatorID, lastVerticalDirection);
}

void playerActionSystem::checkChangeOfView(bool isFirstPerson) {
    // The animator is reset only on leaving the first-person view.
    if (isFirstPerson) return;
    if (playerController* controller = mainPlayerController.get()) controller->resetAnimator();
}

// ---- end of an action ----

void playerActionSystem::checkDestroyAction() {
    const actionSystem::actionInfo* entry = currentInfo(*this);
    if (!entry || !entry->destroyActionOnEnd) return;
    // The definition is told before clearCurrentEntry lets go of it. actionFound is kept while an
    // action is still active.
    if (actionSystem* definition = currentActionSystem.get()) definition->destroyAction();
    if (!actionActive) actionFound = false;
    clearCurrentEntry();
}

// Detaches the character from the finished definition and then picks what follows: the
// definition's own follow-up action first, else the head of the stored list. Without
// removeActionOnEnd none of this happens, so stored definitions are not taken up from here.
void playerActionSystem::checkRemoveAction() {
    const actionSystem::actionInfo* entry = currentInfo(*this);
    if (!entry || !entry->removeActionOnEnd) return;
    actionSystem* definition = currentActionSystem.get();
    if (definition) definition->removePlayerFromList(character());
    if (showDebugPrint) {
        const playerController* controller = mainPlayerController.get();
        log("remove action finished " + entry->Name + " " +
            (controller ? controller->name() : std::string()));
    }
    if (!actionActive) actionFound = false;
    // Read while the definition is still at hand, because the current references are cleared
    // before these values are used.
    const bool customAfter = definition && definition->activateCustomActionAfterActionComplete;
    const std::string customName =
        definition ? definition->customActionToActiveAfterActionComplete : std::string();
    clearCurrentEntry();
    // Stops the finished action's task before a follow-up starts; done later, it would stop the
    // new action's task.
    stopPlayAnimationCoroutine();
    if (customAfter) {
        activateCustomAction(customName);
        return;
    }
    // Emptied references have to go first, so that the front is a definition that still exists.
    checkEmptyActionSystemListStored();
    if (actionSystemListStoredToPlay.empty()) return;
    actionSystem* head = actionSystemListStoredToPlay.front().get();
    if (!head || !head->addActionToListStoredToPlay) return;
    if (head->playActionAutomaticallyIfStoredAtEnd) {
        // Played by the name of its first entry; a definition without entries passes an empty
        // name.
        activateCustomAction(head->actionInfoList.empty() ? std::string()
                                                          : head->actionInfoList.front().Name);
    } else {
        // Goes through the full reception, so the start checks and the need for a button or event
        // apply again.
        setPlayerActionActive(head);
    }
}
