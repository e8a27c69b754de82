// findObjectivesSystem: threats in view. Something entering the view cone is a suspect, not yet
// an enemy: the character turns its view to it, shows its "Wondering" state and watches it; once
// its forward ray has rested on the suspect for `timeToCheckSuspect` seconds the suspect becomes
// an enemy. Looking elsewhere as long, the suspect leaving the cone or dying, or a reset drop it.
#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/navigation/AIPatrolSystem.h"
#include "src/character/controller/playerController.h"
#include "src/combat/damage/applyDamage.h"

using engine::Debug;
using engine::Time;

// The range test comes before the shift because shifting 1 by a negative count or past the width
// of an int is undefined. With layer 8, 1 << 8 is 256, so the answer is true only when that bit is
// set in the mask.
bool findObjectivesSystem::canCheckSuspect(int suspectLayer) const {
    return suspectLayer >= 0 && suspectLayer < 32 && ((1 << suspectLayer) & layerToCheckTargets);
}

// A turn-based action blocks only the start of a check. cancelCheckSuspect has no such test, so a
// suspect that leaves during the action still ends a running check.
void findObjectivesSystem::checkSuspect(SceneObject* currentSuspect) {
    if (checkThreatsEnabled && !turnBasedCombatActionActive)
        checkPossibleThreatValues(currentSuspect);
}

void findObjectivesSystem::cancelCheckSuspect(SceneObject* currentSuspect) {
    if (checkThreatsEnabled) cancelCheckPossibleThreatValues(currentSuspect);
}

void findObjectivesSystem::checkPossibleThreatValues(SceneObject* objectToCheck) {
    // One suspect is handled at a time: while possibleThreatDetected is set, further objects are
    // turned away, so the timers never mix two suspects through this path.
    if (!objectToCheck || !canCheckSuspect(objectToCheck->layer()) || onSpotted ||
        possibleThreatDetected)
        return;
    if (!checkCharacterFaction(objectToCheck, false)) return;
    if (applyDamage::isVehicle(objectToCheck)) {
        targetIsVehicle = true;
        targetIsDriving = false;
    }
    temporalPlaceToShoot = nullptr;
    temporalHealthManagementToCheck = nullptr;
    posibleThreat = objectToCheck;
    // The physical visibility test runs only when checkRaycastToViewTarget is on; otherwise the
    // suspect counts as visible at once. The flag raised here picks the branch checkCurrentThreat
    // takes on its next call.
    if (!checkRaycastToViewTarget || checkIfTargetIsPhysicallyVisible(objectToCheck, true))
        checkingThreatVisible = true;
    else
        checkingThreatNotVisible = true;
    currentTimeCheckingNoise = 0;
    possibleThreatDetected = true;
    if (showDebugPrint) {
        Debug::log("checking possible threat " + objectToCheck->name(), this);
        Debug::log(std::string(checkingThreatVisible ? "true" : "false") + " " +
                       (checkingThreatNotVisible ? "true" : "false"),
                   this);
    }
}

void findObjectivesSystem::cancelCheckPossibleThreatValues(SceneObject* objectToCheck) {
    // Once onSpotted is set the check can no longer be cancelled from here, and without a running
    // check there is nothing to undo, so the patrol and movement pauses stay untouched.
    if (onSpotted || !(checkingThreatVisible || checkingThreatNotVisible) || !objectToCheck) return;
    // Any enemy leaving the cone ends the check, not only the suspect.
    if (canCheckSuspect(objectToCheck->layer()) && checkCharacterFaction(objectToCheck, false))
        resetCheckThreatValues();
}

void findObjectivesSystem::checkCurrentThreat() {
    // Returning before the timers freezes the check while a partner is followed; its fields keep
    // their values and it goes on from there later.
    if (ignoreAttackTargetsIfFollowingPartner && partner) return;
    if (!possibleThreatDetected) return;
    SceneObject* suspect = posibleThreat.get();
    if (!suspect) return;
    // An empty placeToShoot marks a check that has no point to look at yet. The death test and the
    // lookup run only in that state and are skipped once a point is found; resetCheckThreatValues
    // empties it again for the next suspect.
    if (!placeToShoot) {
        if (applyDamage::checkIfDead(suspect)) {
            cancelCheckPossibleThreatValues(suspect);
            return;
        }
        placeToShoot = applyDamage::getPlaceToShoot(suspect);
    }
    // The seeing rule: an object without a controller is always seen; a character when it shows
    // itself to computer-run characters or this one sees hidden ones, else only with the stealth
    // sight.
    const auto seen = [this](playerController* controller) {
        if (!controller) return true;
        // The verdict is also stored in AICanSeeCurrentTarget. A suspect without a controller
        // returns earlier and leaves that field as it was.
        AICanSeeCurrentTarget = controller->isCharacterVisibleToAI() || canSeeHiddenTargets ||
                                canSeeTargetsOnStealthMode;
        return AICanSeeCurrentTarget;
    };
    AINavMesh* nav = AINavMeshManager.get();
    playerController* motor = playerControllerManager.get();
    if (checkingThreatVisible) {
        // This block is the first pass of a visible phase. threatInfoStored keeps later passes
        // from repeating the icon and the pauses; it is cleared when the suspect hides, so being
        // found again runs the block once more.
        if (!threatInfoStored) {
            currentPlayerController = suspect->getComponent<playerController>();
            playerController* controller = currentPlayerController.get();
            const bool isSeen = seen(controller);
            if (isSeen && motor) motor->setCharacterStateIcon(wonderingCharacterStateName);
            // A suspect already hidden in stealth moves the check to the unseen branch before
            // anything is paused. currentPlayerController is set by then, which the stealth part
            // at the end of the method needs to notice the suspect coming out.
            if (!isSeen && controller && controller->isCharacterInStealthMode()) {
                AICanDetectCurrentTarget = false;
                threatInfoStored = false;
                checkingThreatVisible = false;
                checkingThreatNotVisible = true;
                return;
            }
            AICanDetectCurrentTarget = true;
            AIPatrolSystem* patrol = AIPatrolManager.get();
            // There are two ways to stand still. A character on an active patrol has its patrol
            // paused; any other one, wanderers included, has its movement paused and its wander
            // step dropped, and only if pauseMovementWhenCheckingThreats is on.
            if (patrol && !wanderEnabled && !patrol->isPatrolPaused() && nav &&
                !nav->isPatrolPaused()) {
                if (isSeen) nav->setPatrolPauseState(true);
            } else if (pauseMovementWhenCheckingThreats && isSeen) {
                if (nav) nav->setPauseMoveNavMeshState(true);
                checkIfInterruptWanderState();
            }
            threatInfoStored = true;
        }
        lookAtTarget(placeToShoot.get());
    } else if (checkingThreatNotVisible && placeToShoot) {
        lookAtTarget(placeToShoot.get());
    }

    // One ray along the view: time resting on the suspect promotes it, time elsewhere drops it.
    seeingCurrentThreath = false;
    if (Transform* pivot = rayCastPosition.get()) {
        engine::RaycastHit hit;
        // Triggers are ignored so that they cannot block the view. When the ray hits nothing at
        // all, neither timer moves and neither limit is tested on this call.
        if (engine::Physics::raycast(pivot->position(), pivot->forward(), hit, 100000, layerMask,
                                     engine::QueryTriggerInteraction::Ignore)) {
            engine::Collider* c = hit.collider.get();
            // A hit on a child of the suspect, such as a limb with its own collider, counts as a
            // hit on the suspect.
            const bool onSuspect = c && (&c->sceneObject() == suspect ||
                                         c->transform().isChildOf(suspect->transform()));
            // speedMultiplier stretches or shortens both waits: at 0.5 the character needs twice
            // the time to make up its mind.
            const float step = Time::deltaTime() * speedMultiplier;
            if (onSuspect) {
                if (checkingThreatVisible &&
                    seen(currentPlayerController ? currentPlayerController.get()
                                                 : suspect->getComponent<playerController>()))
                    timeToCheckThreat += step;
                // A ray that reaches an unseen suspect only raises the visible flag. Time starts
                // to count on a later call, after the first-pass block has run.
                if (checkingThreatNotVisible) checkingThreatVisible = true;
                seeingCurrentThreath = true;
            } else if (checkingThreatVisible) {
                // The two timers are running totals, and this method does not clear one when the
                // other grows. Short glances away therefore add up until the check ends.
                timeWithoutThreatFound += step;
            }
            // The limit must be exceeded, not just reached. With a limit of 1.0 and steps of 0.25,
            // four hits give exactly 1.0 and the fifth promotes the suspect.
            if (timeToCheckThreat > timeToCheckSuspect) {
                timeToCheckThreat = 0;
                checkingThreatNotVisible = false;
                threatInfoStored = false;
                addEnemy(suspect);
                posibleThreat = nullptr;
                possibleThreatDetected = false;
                // The patrol stays paused so the character does not go back to its route, while
                // the movement pause below is lifted so that it can move again.
                if (nav) nav->setPatrolPauseState(true);
                if (motor) motor->disableCharacterStateIcon();
                resetCheckingNoiseState();
                if (pauseMovementWhenCheckingThreats && nav) nav->setPauseMoveNavMeshState(false);
            }
            if (checkingThreatVisible && timeWithoutThreatFound > timeToCheckSuspect) {
                resetCheckThreatValues();
                return;
            }
        }
    }

    // Stealth: a suspect hiding keeps or turns the check into an unseen one; coming out of
    // stealth after an unseen check ends it.
    playerController* controller = currentPlayerController.get();
    if (!controller) return;
    // Both flags can be set after the ray has found an unseen suspect; that case belongs to the
    // visible branch, hence the second test.
    if (checkingThreatNotVisible && !checkingThreatVisible) {
        if (controller->isCharacterInStealthMode() && !canSeeTargetsOnStealthMode) {
            AICanDetectCurrentTarget = false;
        } else {
            AICanDetectCurrentTarget = true;
            // Coming out of stealth does not promote the suspect. The whole check is dropped, and
            // a new call to checkSuspect has to start another.
            resetCheckThreatValues();
            if (showDebugPrint) Debug::log("target found again after being on stealth mode", this);
        }
    } else if (checkingThreatVisible) {
        if (!controller->isCharacterInStealthMode() || canSeeTargetsOnStealthMode) {
            AICanDetectCurrentTarget = true;
        } else {
            AICanDetectCurrentTarget = false;
            // Clearing this makes the first-pass block run again if the ray finds the suspect
            // later. The timers are left alone, so the time already gathered still counts.
            threatInfoStored = false;
            checkingThreatVisible = false;
            checkingThreatNotVisible = true;
            if (motor) motor->disableCharacterStateIcon();
            if (showDebugPrint) Debug::log("target lost after enter on stealth mode", this);
        }
    }
}

// Brings the check back to its idle state and releases what it held. The movement pause is lifted
// only under the same option that lets the check set it.
void findObjectivesSystem::resetCheckThreatValues() {
    placeToShoot = nullptr;
    posibleThreat = nullptr;
    possibleThreatDetected = false;
    checkingThreatVisible = false;
    checkingThreatNotVisible = false;
    threatInfoStored = false;
    timeToCheckThreat = 0;
    timeWithoutThreatFound = 0;
    temporalPlaceToShoot = nullptr;
    temporalHealthManagementToCheck = nullptr;
    if (AINavMesh* nav = AINavMeshManager.get()) {
        nav->setPatrolPauseState(false);
        if (pauseMovementWhenCheckingThreats) nav->setPauseMoveNavMeshState(false);
    }
    if (playerController* motor = playerControllerManager.get()) motor->disableCharacterStateIcon();
}

// ---- wander interruption ----

void findObjectivesSystem::disableWanderValues() {
    // Clearing the three flags sends the next checkWanderState call back to the waiting step and
    // keeps an interrupted walk from firing the arrival events. wanderEnabled is untouched, so
    // wandering can resume.
    waitingToCalculateNextWanderPosition = false;
    checkingIfWanderPositionReached = false;
    wanderStateActive = false;
    lastTimeWanderPositionCalculated = Time::time();
    if (useCustomMovementSpeedOnWonder)
        if (AINavMesh* nav = AINavMeshManager.get()) nav->disableCustomNavMeshSpeed();
}

// The interrupt events depend on wanderEnabled only; they also fire when no wander step was
// active.
void findObjectivesSystem::checkIfInterruptWanderState() {
    if (!wanderEnabled) return;
    if (wanderStateActive) disableWanderValues();
    checkIfUseEventsOnInterruptWanderState();
}

void findObjectivesSystem::checkIfUseEventsOnInterruptWanderState() {
    if (useEventsOnInterruptWanderState) eventsOnInterruptWanderState.invoke();
}

void findObjectivesSystem::disableWanderState() {
    if (!wanderEnabled) return;
    // This has to run before wanderEnabled is cleared, because it returns early on a false flag
    // and would then neither stop the walk nor fire the events.
    checkIfInterruptWanderState();
    wanderEnabled = false;
}
