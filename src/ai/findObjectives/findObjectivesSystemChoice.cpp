// Target choice, sight, and the spotted state of the decision core.
#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/render/debugLines.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/behaviors/AIBehaviorInfo.h"
#include "src/ai/changeAIAttackModeByDistance.h"
#include "src/ai/characterFactionManager.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/navigation/AIPatrolSystem.h"
#include "src/ai/navigation/AIViewTriggerSystem.h"
#include "src/character/controller/playerController.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/health/healthManagement.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/vehicles/manager/vehicleHUDManager.h"

using engine::Time;

// Picks the nearest listed enemy, then drops it if it is dead, a character now driving, or a
// vehicle without a driver. While nothing is spotted, the one that remains must pass the sight,
// cone and stealth tests before targetAdquired is called; the tail then hands it to navigation.
// enemies and enemyInfoList run in parallel, one index naming the same enemy in both, so an entry
// has to be erased from both.
void findObjectivesSystem::closestTarget() {
    if (enemies.empty()) {
        if (onSpotted || runningAway) {
            removeTargetInfo();
            return;
        }
        // With no previous enemy, the next one listed counts as new even if it is the same object,
        // and its details are copied again.
        previousEnemy = nullptr;
        // A flight from a noise ends once the character is far enough from where it started.
        if (runningAwayFromPosition && AITransform &&
            Vector3::distance(AITransform->position(), lastPositionBeforeRunningAwayFromPosition) >
                distanceFromRunningAwayPosition) {
            if (showDebugPrint) Debug::log("finishing running away from position state ", this);
            runningAwayFromPosition = false;
            if (AINavMesh* nav = AINavMeshManager.get()) nav->setAvoidTargetState(false);
            removeTargetInfo();
        }
        return;
    }
    const Vector3 at = AITransform ? AITransform->position() : Vector3::zero();
    // The search starts at longDistance and compares strictly, so an enemy at or beyond that
    // distance is not chosen, and of two equally near enemies the earlier entry wins. With a limit
    // of 100 and enemies at 30, 12 and 12, index 1 is chosen.
    float minimumDistance = longDistance;
    int currentTargetIndex = -1;
    // A crowd's enemies lie all over memory: each one's life block and scene object are asked
    // for a few enemies ahead (their addresses sit in the links), so the misses of a long list
    // overlap instead of coming one after another.
    constexpr size_t ahead = 4;
    for (size_t i = 0; i < enemies.size();) {
        if (i + ahead < enemies.size()) {
            __builtin_prefetch(enemies[i + ahead].lifeBlock());
            __builtin_prefetch(enemies[i + ahead].rawPointer());
        }
        // An entry whose object is gone is erased from both lists and the scan starts over. The
        // minimum and the index that survive therefore come from a single pass over a list without
        // such entries.
        if (!enemies[i]) {
            engine::Debug::log("remove");
            enemies.erase(enemies.begin() + i);
            enemyInfoList.erase(enemyInfoList.begin() + i);
            i = 0;
            minimumDistance = longDistance;
            currentTargetIndex = -1;
            continue;
        }
        const float d = Vector3::distance(at, enemies[i]->transform().position());
        if (d < minimumDistance) {
            minimumDistance = d;
            currentTargetIndex = static_cast<int>(i);
        }
        ++i;
    }
    // Nothing within longDistance, or a list emptied by the erasing above: the current target
    // stays as it was for this call.
    if (currentTargetIndex < 0) return;
    enemyInfo& info = enemyInfoList[currentTargetIndex];
    SceneObject* candidate = enemies[currentTargetIndex].get();
    targetToAttack = candidate;
    // Clearing currentEnemyInfoStored is what marks the target as new: the type flags, the extra
    // distance and the navigation hand-over below all depend on it. The last-seen time comes from
    // the enemy's own record, so the time-out is not carried over from the previous target.
    if (previousEnemy.get() != candidate) {
        previousEnemy = candidate;
        previousEnemyAssigned = true;
        currentEnemyInfoStored = false;
        lastTimeEnemyVisible = info.lastTimeEnemyVisible;
    }
    // The copy is also repeated when the point to shoot has gone, for example with a destroyed
    // child object, even though the target is the same.
    if (!currentEnemyInfoStored || !placeToShoot) {
        currentEnemyInfo = info;
        currentEnemyTransform = info.enemyTransform;
        placeToShoot = info.placeToShoot;
    }
    currentEnemyPosition = candidate->transform().position();
    if (healthManagement* h = info.enemeyHealthManagement.get();
        h && h->checkIfDeadWithHealthManagement()) {
        // info refers to an element of enemyInfoList, so it must not be read once the enemy has
        // been removed. That is why each removal in this method is followed by a return, and why
        // the driven vehicle below is fetched before its driver is removed.
        removeEnemy(candidate);
        return;
    }
    if (!currentEnemyInfoStored) {
        targetIsCharacter = info.isCharacter;
        targetIsVehicle = info.isVehicle;
        targetIsOtherType = info.isOtherType;
        currentPlayerController = info.enemyPlayerController;
        // Only a vehicle's health component is kept here; for other targets the field is cleared,
        // so the sight test cannot use the receiver of an earlier vehicle.
        currentVehicleToAttack = info.isVehicle ? info.enemeyHealthManagement : nullptr;
    }
    // A character that got into a vehicle leaves the list; while spotted its vehicle is taken
    // in through the detection step.
    if (playerController* controller = info.enemyPlayerController.get();
        info.isCharacter && controller && controller->isPlayerDriving()) {
        SceneObject* vehicle = controller->getCurrentVehicle();
        removeEnemy(candidate);
        if (onSpotted && vehicle && !isEnemyListed(vehicle))
            if (auto* hud = vehicle->getComponent<vehicleHUDManager>())
                if (engine::Collider* body = hud->getVehicleCollider()) checkTriggerInfo(*body, true);
        return;
    }
    // A vehicle nobody drives is no target.
    if (info.isVehicle)
        if (vehicleHUDManager* hud = applyDamage::getVehicleHUDManager(candidate);
            hud && !hud->isVehicleBeingDriven()) {
            removeEnemy(candidate);
            return;
        }
    if (!currentEnemyInfoStored) setExtraMinDistanceForTarget(info);
    if (!onSpotted) {
        // An active alert counts as seeing the target and skips the ray. With
        // checkRaycastToViewTarget off the target also counts as seen, leaving only the cone and
        // stealth tests.
        seeingCurrentTarget =
            enemyAlertActive ||
            (checkRaycastToViewTarget ? checkIfTargetIsPhysicallyVisible(candidate, false) : true);
        if (seeingCurrentTarget) {
            lastTimeEnemyVisible = Time::time();
            info.lastTimeEnemyVisible = lastTimeEnemyVisible;
            const Vector3 direction = (currentEnemyPosition - at).normalized();
            // visionRange is the full angle of the cone: with 120, a target 50 degrees off the
            // forward axis is inside, and one at exactly 60 is outside.
            const bool inCone = !useVisionRange ||
                                Vector3::angle(AITransform->forward(), direction) < visionRange / 2;
            playerController* controller = currentPlayerController.get();
            // Outside the cone, with no attack, alert or override to excuse it, a target is taken
            // only when it is nearer than minDistanceToAdquireTarget. Targets without a player
            // controller have no stealth to test and are taken at once.
            if (!inCone && !hasBeenAttacked && !enemyAlertActive && !ignoreVisionRangeActive) {
                if (minimumDistance < minDistanceToAdquireTarget) {
                    if (!controller) {
                        targetAdquired();
                    } else {
                        AICanSeeCurrentTarget = controller->isCharacterVisibleToAI() ||
                                                canSeeHiddenTargets || canSeeTargetsOnStealthMode;
                        // Up close, a character that cannot be seen may still be detected: it must
                        // not be in stealth, or the AI must see through stealth, and
                        // allowDetectionWhenTooCloseEvenNotVisible must be on.
                        AICanDetectCurrentTarget =
                            !controller->isCharacterInStealthMode() || canSeeTargetsOnStealthMode;
                        if (AICanSeeCurrentTarget ||
                            (AICanDetectCurrentTarget && allowDetectionWhenTooCloseEvenNotVisible))
                            targetAdquired();
                    }
                }
            } else if (!controller) {
                targetAdquired();
            } else if (!(checkingThreatVisible || !possibleThreatDetected || hasBeenAttacked ||
                         enemyAlertActive)) {
                // A suspect still unseen in view: the threat check decides.
            } else if (controller->isCharacterVisibleToAI() || canSeeHiddenTargets) {
                AICanSeeCurrentTarget = true;
                // The attack and alert flags let the target bypass the cone; clearing them on
                // acquisition makes the cone count again the next time a target has to be found.
                hasBeenAttacked = enemyAlertActive = false;
                targetAdquired();
            } else {
                AICanSeeCurrentTarget = canSeeTargetsOnStealthMode;
                if (AICanSeeCurrentTarget) {
                    hasBeenAttacked = enemyAlertActive = false;
                    targetAdquired();
                }
            }
        } else if (useMaxTimeToLoseTargetIfNotVisible && lastTimeEnemyVisible > 0 &&
                   Time::time() > lastTimeEnemyVisible + maxTimeToLoseTargetIfNotVisible) {
            // A last-seen time of 0 means not seen yet and starts no time-out. Seen last at 20 s
            // with a limit of 5 s, the enemy is removed on the first call after 25 s.
            removeEnemy(candidate);
            lastTimeEnemyVisible = 0;
            return;
        }
        // targetAdquired may have set onSpotted a few lines up. In that case the method goes on to
        // the hand-over in this same call; otherwise the details are marked as stored and the
        // target is tested again on the next call.
        if (!onSpotted) {
            currentEnemyInfoStored = true;
            return;
        }
    }
    // Runs once per target: after targetAdquired, which clears the flag again, or when another
    // enemy becomes the nearest while already spotted.
    if (!currentEnemyInfoStored) {
        if (AINavMesh* nav = AINavMeshManager.get()) {
            // A character that avoids enemies gives navigation the same transform as something to
            // flee from. runningAway then makes an empty enemy list end the flight through
            // removeTargetInfo.
            if (avoidEnemies) {
                nav->avoidTarget(currentEnemyTransform.get());
                nav->setAvoidTargetState(true);
                runningAway = true;
                checkEventOnSpottedStateChange();
            } else {
                nav->setTarget(currentEnemyTransform.get());
                nav->setTargetType(false, false);
            }
            nav->setPatrolState(false);
            // The patrol waits while the character fights.
            nav->setPatrolPauseState(true);
        }
        checkEventsToSendTargetDetected(true, targetToAttack.get());
        currentEnemyInfoStored = true;
    }
}

// Casts one ray from the view pivot and asks whether the first solid thing it meets is the target,
// one of its children or, for a vehicle, a surface its health component recognises. Triggers do
// not block the view. A ray that meets nothing counts as not visible.
bool findObjectivesSystem::checkIfTargetIsPhysicallyVisible(SceneObject* target,
                                                            bool checkingSuspect) {
    if (!target || !rayCastPosition) return false;
    // The aim point: the target's point to shoot, one looked up for it, or 1 m above its origin.
    Vector3 aim = target->transform().position() + target->transform().up();
    if (placeToShoot && targetToAttack.get() == target) {
        aim = placeToShoot->position();
    } else {
        // The looked-up point is kept between calls and reused while it is the target's own
        // transform or lies beneath it. Checking a different target fails that test and forces a
        // new lookup.
        Transform* kept = temporalPlaceToShoot.get();
        if (!kept || (kept != &target->transform() && !kept->isChildOf(target->transform()))) {
            temporalPlaceToShoot = applyDamage::getPlaceToShoot(target);
            kept = temporalPlaceToShoot.get();
        }
        if (kept) aim = kept->position();
    }
    healthManagement* vehicleReceiver = nullptr;
    if (targetIsVehicle) {
        if (checkingSuspect) {
            // The suspect's health component is kept the same way and looked up again only when it
            // belongs to another object.
            if (!temporalHealthManagementToCheck ||
                &temporalHealthManagementToCheck->sceneObject() != target)
                temporalHealthManagementToCheck = applyDamage::getHealthManagement(target);
            vehicleReceiver = temporalHealthManagementToCheck.get();
        } else {
            vehicleReceiver = currentVehicleToAttack.get();
        }
    }
    const Vector3 origin = rayCastPosition->position();
    const Vector3 direction = aim - origin;
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(origin, direction.normalized(), hit, longDistance,
                                  layerToCheckRaycastToViewTarget,
                                  engine::QueryTriggerInteraction::Ignore)) {
        if (showGizmo)
            engine::DebugLines::drawRay(origin, direction.normalized() * longDistance,
                                        Color::black(), 2);
        return false;
    }
    engine::Collider* c = hit.collider.get();
    bool visible = false;
    if (targetIsVehicle && vehicleReceiver) {
        visible = (c && vehicleReceiver->checkIfDetectSurfaceBelongToVehicleWithHealthManagement(c)) ||
                  (checkingSuspect && &vehicleReceiver->sceneObject() == target);
    } else {
        visible = c && (&c->sceneObject() == target || c->transform().isChildOf(target->transform()));
    }
    // The sight line for the developer: green when it reaches the target, red when blocked.
    if (showGizmo)
        engine::DebugLines::drawLine(origin, hit.point, visible ? Color::green() : Color::red(), 2);
    return visible;
}

// Enters the spotted state. The pending return to regular activity is cancelled first, or it could
// send the character back to its partner or patrol in the middle of a fight. onSpotted is set
// before the event call because that call reads it to choose between the two events.
void findObjectivesSystem::targetAdquired() {
    stopResumeRegularActivityCoroutine();
    resetVerticalCameraRotationActive = false;
    onSpotted = true;
    checkEventOnSpottedStateChange();
    // The detection sphere closes on the target: its distance now plus the margin, even when
    // that is smaller than the calm radius, so a target that backs away is lost past it.
    AINavMesh* nav = AINavMeshManager.get();
    // With the target 12 m away and a margin of 5, the radius becomes 17. A character that avoids
    // enemies adds its running distance, say 10, giving 27, so it keeps track of the target while
    // it moves away.
    if (AITransform && targetToAttack)
        currentFovRadius =
            Vector3::distance(AITransform->position(), targetToAttack->transform().position()) +
            extraFieldOfViewRadiusOnSpot +
            (avoidEnemies && nav ? nav->minDistanceToRunFromTarget : 0);
    // The view cone reports no suspects while a target is fought.
    stopEnableViewTriggerCoroutine();
    if (SceneObject* cone = viewTriggerObject(); cone && cone->activeSelf()) cone->setActive(false);
    if (nav) nav->lookAtTaget(true);
    if (characterFactionManager* own = factionManager.get())
        own->addDetectedEnemyFromFaction(targetToAttack.get());
    if (playerController* motor = playerControllerManager.get())
        motor->setCharacterStateIcon(surprisedCharacterStateName);
    if (alertFactionOnSpotted) alertAIFactionFromTargetToAttack(targetToAttack.get());
    // A target found ends the look at a noise.
    resetCheckingNoiseState();
    // Makes closestTarget pass its navigation hand-over for this target, even if the details had
    // been stored while it was still unseen.
    currentEnemyInfoStored = false;
    checkIfReturnCompleteActive = false;
    runningAwayFromPosition = false;
    if (pauseMovementWhenCheckingThreats && nav) nav->setPauseMoveNavMeshState(false);
    checkEventsToSendTargetDetected(true, targetToAttack.get());
    if (showDebugPrint) engine::Debug::log("Target acquired");
}

// Leaves the spotted state and undoes what targetAdquired and the hand-over in closestTarget set
// up. It also ends a flight from a noise, where nothing was spotted, so the return flags are
// raised only if onSpotted was still true.
void findObjectivesSystem::removeTargetInfo() {
    if (showDebugPrint) engine::Debug::log("remove target info");
    // Kept because targetToAttack is cleared below, while the removed-target event at the end
    // still has to name it.
    const Ref<SceneObject> lostTarget = targetToAttack;
    if (onSpotted) {
        checkIfReturnCompleteActive = true;
        resetVerticalCameraRotationActive = true;
    }
    placeToShoot = nullptr;
    targetToAttack = nullptr;
    previousEnemy = nullptr;
    onSpotted = false;
    previousEnemyAssigned = false;
    currentEnemyInfoStored = false;
    lookingAtTargetPosition = false;
    currentEnemyPosition = Vector3::zero();
    lastTimeSpotted = Time::time();
    // Must follow onSpotted = false: the call then takes the no-enemies path, which also resets
    // the behaviour states.
    checkEventOnSpottedStateChange();
    // A stored radius of 0 counts as not recorded, and the current radius is left alone.
    if (originalFOVRadius != 0) currentFovRadius = originalFOVRadius;
    // The view cone reports suspects again a moment after the target is lost.
    if (viewTriggerObject()) {
        // Stopping the earlier task first restarts the delay, so losing two targets in quick
        // succession leaves one pending task.
        stopTask(viewTriggerTask);
        viewTriggerTask = startTask(enableViewTrigger());
    }
    if (AINavMesh* nav = AINavMeshManager.get()) {
        nav->removeTarget();
        // Has to come before the block below, which may clear avoidEnemies; in the other order
        // navigation would stay in its avoiding state.
        if (avoidEnemies) nav->setAvoidTargetState(false);
    }
    if (avoidEnemies) {
        runningAway = false;
        if (disableAvoidEnemiesOnTargetLost) avoidEnemies = false;
    }
    if (useDelayToResumeActivityAfterOnSpottedDisable)
        checkResumeRegularActivity();
    else
        resumeRegularActivity();
    if (changeAttackModeBasedOnDistanceToTarget)
        if (changeAIAttackModeByDistance* m = mainDhangeAIAttackModeByDistance.get())
            m->resetAttackModeActiveState();
    checkEventsToSendTargetDetected(false, lostTarget.get());
}

void findObjectivesSystem::checkIfAIDetectsTargetOnRangeOutOfViewWithProbability(
    int probablityAmount) {
    if (!targetToAttack) return;
    // The draw must be below the given amount to go on: with 30, a draw of 12 continues and a draw
    // of 30 stops.
    const int drawn = engine::Random::range(0, 100);
    if (showDebugPrint)
        engine::Debug::log("Obtained probability to detect targets " + std::to_string(drawn) +
                           "  " + std::to_string(probablityAmount));
    if (drawn >= probablityAmount) return;
    // The choice is refreshed before the target is forced into the spotted state. closestTarget
    // can end up clearing the target, hence the second test.
    closestTarget();
    if (targetToAttack) targetAdquired();
}

void findObjectivesSystem::alertAIFactionToSearchAndAttackPlayer() {
    alertAIFactionFromTargetToAttack(QRN_Utils::findMainPlayerOnScene());
}

void findObjectivesSystem::alertAIFactionToSearchAndAttackPlayerOnDeath() {
    if (alertFactionFromPlayerOnDeath) alertAIFactionToSearchAndAttackPlayer();
}

void findObjectivesSystem::checkEventsToSendTargetDetected(bool state, SceneObject* newTarget) {
    // A target may be lost without one being held, as when a flight from a noise ends, and then no
    // event is sent.
    if (!newTarget) return;
    if (state) {
        if (useEventToSendCurrentTarget) eventToSendCurrentTarget.invoke(newTarget);
    } else if (useEventToSendRemovedTarget) {
        eventToSendRemovedTarget.invoke(newTarget);
    }
}

void findObjectivesSystem::stopEnableViewTriggerCoroutine() { stopTask(viewTriggerTask); }

void findObjectivesSystem::checkResumeRegularActivity() {
    // Any earlier wait is dropped, so the delay counts from the latest call and the activity
    // resumes once.
    stopResumeRegularActivityCoroutine();
    resumeActivityTask = startTask(resumeRegularActivityAfterDelay());
}

void findObjectivesSystem::stopResumeRegularActivityCoroutine() { stopTask(resumeActivityTask); }

engine::Task findObjectivesSystem::resumeRegularActivityAfterDelay() {
    // targetAdquired stops this task, so a target found during the wait cancels the return.
    co_await engine::waitForSeconds(delayToResumeActivityAfterOnSpottedDisable);
    resumeRegularActivity();
}

void findObjectivesSystem::checkEventOnSpottedStateChange() {
    // Reads onSpotted rather than taking an argument, so callers must set it first. Only the path
    // without a target resets the behaviour states.
    if (onSpotted) {
        if (useEventOnSpotted) eventOnSpotted.invoke();
        return;
    }
    if (useEventOnNoEnemies) eventOnNoEnemies.invoke();
    resetBehaviorStates();
}

void findObjectivesSystem::resumeRegularActivity() {
    if (AINavMesh* nav = AINavMeshManager.get()) {
        nav->lookAtTaget(false);
        // A partner takes precedence over a patrol. The patrol resumes only if it was located,
        // wandering is off and it is not paused itself; it then starts from the closest way point
        // rather than the one it left.
        if (SceneObject* partnerObject = partner.get()) {
            nav->setTarget(&partnerObject->transform());
            nav->setPatrolState(false);
            nav->setTargetType(true, false);
        } else if (AIPatrolSystem* patrol = AIPatrolManager.get();
                   patrol && AIPatrolManagerLocated && !wanderEnabled &&
                   !patrol->isPatrolPaused()) {
            nav->setPatrolPauseState(false);
            patrol->setClosestWayPoint();
            patrol->setReturningToPatrolState(true);
        }
    }
    // Done even without navigation, so an unfinished threat check does not outlast the return.
    resetCheckThreatValues();
}

// The room a big target needs: a character's radius, or a vehicle's (half of it for close
// attacks), after which the close ranges reach at least the navigation stopping distance.
void findObjectivesSystem::setExtraMinDistanceForTarget(const enemyInfo& info) {
    // A vehicle keeps its own radius: it is checked before the other-type rule, which a plain
    // vehicle also meets (and would leave it with no extra distance at all).
    if (!info.isVehicle) {
        // A radius of 0 switches the extra distance off instead of adding nothing. A target that
        // is neither a character nor of the other type leaves the previous setting unchanged.
        if (info.isCharacter || info.isOtherType)
            setExtraMinDistanceState(info.characterRadius > 0, info.characterRadius);
        return;
    }
    vehicleHUDManager* hud = applyDamage::getVehicleHUDManager(info.enemyGameObject.get());
    const float radius = hud ? hud->getVehicleRadius() : 0;
    const bool ranged =
        attackType == AIAttackType::weapons || attackType == AIAttackType::powers;
    // For a vehicle of radius 4, weapons and powers get 4 of extra distance and the other attack
    // types get 2. Without a HUD manager the radius is 0.
    setExtraMinDistanceState(true, ranged ? radius : radius / 2);
    if (const AINavMesh* nav = AINavMeshManager.get()) {
        // Navigation stops at minDistanceToEnemy, so a shorter attack range would never be
        // reached. With a stop at 1.5, a melee range of 1.2 is raised to 1.6, while one of 2
        // stays; the ranges are only ever raised here.
        const float reach = nav->minDistanceToEnemy + 0.1f;
        if (minDistanceToCloseCombat < reach) minDistanceToCloseCombat = reach;
        if (minDistanceToMelee < reach) minDistanceToMelee = reach;
    }
}

// Compares object identity. Pass a real object: null would match an entry whose object is gone, so
// closestTarget tests the vehicle before asking.
bool findObjectivesSystem::isEnemyListed(const SceneObject* object) const {
    for (const Ref<SceneObject>& e : enemies)
        if (e.get() == object) return true;
    return false;
}

void findObjectivesSystem::alertAIFactionFromTargetToAttack(SceneObject* newTarget) {
    // The alert is centred on this character, not on the target, and needs both a faction manager
    // and a transform.
    if (characterFactionManager* own = factionManager.get(); own && AITransform)
        own->alertFactionOnSpotted(alertFactionRadius, newTarget, AITransform->position());
}

SceneObject* findObjectivesSystem::viewTriggerObject() const {
    AIViewTriggerSystem* cone = mainAIViewTriggerSystem.get();
    return cone ? &cone->sceneObject() : nullptr;
}

engine::Task findObjectivesSystem::enableViewTrigger() {
    co_await engine::waitForSeconds(delayToEnableViewTriggerAfterTargetLost);
    // The cone is looked up after the wait, not before, because it may have gone or been switched
    // on in the meantime.
    if (SceneObject* cone = viewTriggerObject(); cone && !cone->activeSelf()) cone->setActive(true);
}
