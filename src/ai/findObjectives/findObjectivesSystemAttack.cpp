// The attack check and the forwarding to the behaviours of the decision core.
#include <cmath>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/render/debugLines.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/behaviors/AIBehaviorInfo.h"
#include "src/ai/changeAIAttackModeByDistance.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/character/controller/playerController.h"
#include "src/combat/damage/applyDamage.h"

// Decides on each check whether the character may attack its target, and passes the outcome to the
// behaviour of the chosen attack mode. checkTargetToAttack refreshes the distances first, because
// setAttackMode judges range from currentPathDistanceToTarget. setAttackMode turns that distance
// into range flags, permissionStep adds angle and sight, and brainUpdate hands the flags to
// currentAIBehavior. selectAttackMode sets that behaviour along with the attack type and the
// stopping distance. The later methods adjust the ranges or forward calls, and most do nothing
// while no behaviour is set.
void findObjectivesSystem::checkTargetToAttack() {
    AINavMesh* nav = AINavMeshManager.get();
    if (!nav) return;
    if (!onSpotted) {
        // A threat being checked takes precedence: neither the walk back nor the strafe update
        // runs during it.
        if (isCheckingThreat()) {
            checkCurrentThreat();
            return;
        }
        // With nothing left to reach, the character walks back to its place a second after the
        // last target was lost (a noise being checked keeps it where it is).
        if (!nav->anyTargetToReach() && !checkingNoiseActive &&
            returnToPositionAfterNoEnemiesFound && checkIfReturnCompleteActive &&
            engine::Time::time() > lastTimeSpotted + 1)
            returnToPositionAfterNoEnemies();
        checkStrafeMode(false);
        return;
    }
    // Facing follows the movement until setAttackMode turns the character to its target by setting
    // lookingAtTargetPosition.
    if (!lookingAtTargetPosition && !randomWalkPositionActive)
        lookAtDirection(nav->getCurrentMovementDirection());
    if (!targetToAttack || !AITransform) return;
    // A negative path length means it is unknown, and the straight distance stands in for it. The
    // straight distance must therefore be measured before the fallback.
    currentPathDistanceToTarget = nav->getRemainingPathDistanceToTarget();
    currentDistanceToTarget = getDistanceToTarget();
    if (currentPathDistanceToTarget < 0) currentPathDistanceToTarget = currentDistanceToTarget;
    // Both flags start false on every check, so the attack from the spot and the sight of the
    // target have to be earned again each time.
    attackTargetDirectly = false;
    targetIsVisible = false;
    // Melee counts as ranged while its weapon works at a distance. The other modes never pause
    // movement here and go on to the path distance test further down.
    const bool ranged = attackType == AIAttackType::weapons || attackType == AIAttackType::powers ||
                        (attackType == AIAttackType::melee && currentMeleeWeaponAtDistance);
    if (ranged) {
        const float difference = std::abs(currentDistanceToTarget - currentPathDistanceToTarget);
        float sight = maxRaycastDistanceToAlwaysAttackOnPlace;
        bool mayStop = attackAlwaysOnPlace;
        if (!attackAlwaysOnPlace) {
            // Stopping pays when the path is a detour around something the attack can cross. With
            // a straight distance of 6 and a path of 15 the difference is 9, which must lie
            // strictly between the two limits. A target that cannot be reached allows the stop
            // whatever the distances are.
            mayStop = (currentDistanceToTarget < currentPathDistanceToTarget &&
                       difference > minDistanceToAttackOnPlace &&
                       difference < maxDistanceToAttackOnPlace) ||
                      !nav->getCanReachCurrentTargetValue();
            sight = maxRaycastDistanceToAttackOnPlace;
        }
        if (mayStop) {
            targetIsVisible = checkIfTargetVisible(sight);
            // An unreachable target gets a second ray with its own length, since walking on would
            // not bring the character closer to it.
            if (!targetIsVisible && !nav->getCanReachCurrentTargetValue())
                targetIsVisible =
                    checkIfTargetVisible(maxRaycastDistanceToAttackOnPlace + currentFovRadius);
            if (targetIsVisible) {
                // The character stands still and attacks from here. The range test after the
                // stealth check is then skipped, so setAttackMode runs at most once per check.
                nav->setPauseMoveNavMeshState(true);
                attackTargetDirectly = true;
                setAttackMode(true, true);
            } else {
                nav->setPauseMoveNavMeshState(false);
            }
        } else {
            // Lifts a pause set by an earlier check, so the character moves again once the reason
            // to stop is gone.
            nav->setPauseMoveNavMeshState(false);
        }
    }
    nav->setIgnoreGetClosestPositionIfTargetCantBeReachedState(attackTargetDirectly);
    // A character target in stealth is lost from view unless this character sees through it.
    if (playerController* controller = currentPlayerController.get();
        controller && targetIsCharacter &&
        (targetIsVisible || checkIfTargetVisible(currentFovRadius))) {
        // The pointer is read before removeEnemy, so the threat check gets the same object
        // whatever the removal does to targetToAttack. That check runs only when no other enemy is
        // left. The return keeps the rest of this check from working on a target just dropped.
        if (controller->isCharacterInStealthMode() && !canSeeTargetsOnStealthMode) {
            AICanDetectCurrentTarget = false;
            SceneObject* hidden = targetToAttack.get();
            removeEnemy(hidden);
            if (enemies.empty()) checkPossibleThreatValues(hidden);
            return;
        }
        AICanDetectCurrentTarget = true;
    }
    if (!attackTargetDirectly) {
        // A distance of 0 asks for a ray of practically unlimited length. setAttackMode runs even
        // when the target is not visible, so the range flags stay current while the attack is
        // refused.
        if (currentPathDistanceToTarget < minDistanceToLookAtTarget) {
            const bool visible = targetIsVisible || checkIfTargetVisible(0);
            setAttackMode(false, visible);
        } else {
            // Beyond the look distance the aim is stopped on every check, but the behaviours are
            // reset just once, because clearing insideMinDistanceToAttack closes that branch.
            if (AIBehaviorInfo* current = currentAIBehavior.get()) current->stopAim();
            if (insideMinDistanceToAttack) {
                resetBehaviorStates();
                insideMinDistanceToAttack = false;
            }
            lookingAtTargetPosition = false;
        }
    }
    checkStrafeMode(true);
    // This comes last, so a mode changed here is first used by setAttackMode on the next check.
    if (changeAttackModeBasedOnDistanceToTarget)
        if (changeAIAttackModeByDistance* m = mainDhangeAIAttackModeByDistance.get())
            m->checkChangeAttackModeBasedOnDistanceToTarget();
}

// Turns the path distance into the range flags with separate limits for entering and leaving, so
// that small movements around one limit do not switch the attack on and off. A dead character
// changes nothing.
void findObjectivesSystem::setAttackMode(bool, bool visible) {
    if (AIDead) return;
    const float d = currentPathDistanceToTarget;
    AINavMesh* nav = AINavMeshManager.get();
    // The offset widens the entry limit of close combat and melee once the driver reports its
    // range reached. The leaving limits are measured without it. With a limit of 2 and an offset
    // of 0.5, a distance of 2.4 still counts as inside.
    const float offset =
        (nav && nav->rangeToTargetReached) ? nav->currentDistanceToTargetOffset : 0;
    switch (attackType) {
        case AIAttackType::weapons:
        case AIAttackType::powers: {
            // With a limit of 10, a distance of 9 sets both flags. At 10.2 both stay, and at 10.5
            // insideMinDistanceToAttack falls but the attack may still be permitted. At 12.5 both
            // are cleared and the attack is refused. Coming back to 11 then changes nothing: the
            // distance has to reach 10 again.
            const float m = minDistanceToDraw;
            if (d <= m) {
                insideMinDistanceToAttack = minRangeToActivateAttackBehaviorActive = true;
                permissionStep(visible);
            } else if (!minRangeToActivateAttackBehaviorActive) {
                canUseAttackActive = false;
            } else {
                if (d > m + 2)
                    insideMinDistanceToAttack = minRangeToActivateAttackBehaviorActive = false;
                if (d > m + 0.3f) insideMinDistanceToAttack = false;
                if (d > m + 2)
                    canUseAttackActive = false;
                else
                    permissionStep(visible);
            }
            break;
        }
        case AIAttackType::closeCombat:
        case AIAttackType::melee: {
            const float c = attackType == AIAttackType::closeCombat ? minDistanceToCloseCombat
                                                                    : minDistanceToMelee;
            if (d <= c + offset) {
                minRangeToActivateAttackBehaviorActive = insideMinDistanceToAttack = true;
                lookingAtTargetPosition = true;
                lookAtCurrentPlaceToShoot();
                permissionStep(visible);
            } else if (!minRangeToActivateAttackBehaviorActive) {
                lookingAtTargetPosition = canUseAttackActive = false;
                if (attackType == AIAttackType::closeCombat) insideMinDistanceToAttack = false;
            } else if (d > c + 2) {
                minRangeToActivateAttackBehaviorActive = canUseAttackActive =
                    insideMinDistanceToAttack = false;
            } else {
                // Close combat leaves the inner range as soon as the entry limit is passed, while
                // melee keeps it for another 0.3. Both still face the target and may attack up to
                // 2 beyond their limit.
                if (attackType == AIAttackType::closeCombat || d > c + 0.3f)
                    insideMinDistanceToAttack = false;
                lookingAtTargetPosition = true;
                lookAtCurrentPlaceToShoot();
                permissionStep(visible);
            }
            break;
        }
        // Returns before brainUpdate, so no behaviour is driven while the attack mode is disabled.
        case AIAttackType::none:
            return;
    }
    brainUpdate();
}

// The angle is measured first, even without sight, so currentAngleWithTarget stays fresh. Missing
// sight then overrules a good angle, except for a vehicle that is currently seen: its permission
// rests on the angle check alone.
void findObjectivesSystem::permissionStep(bool visible) {
    canUseAttackActive = checkIfMinimumAngleToAttack();
    if (!visible && !(seeingCurrentTarget && attackTargetIsVehicle())) {
        canUseAttackActive = false;
        if (AINavMesh* nav = AINavMeshManager.get()) nav->enableHalfMinDistance();
    }
}

// The behaviour updates its own state before it receives the permission and the range flag, so
// both must be settled before this call.
void findObjectivesSystem::brainUpdate() {
    AIBehaviorInfo* brain = currentAIBehavior.get();
    if (!brain) return;
    brain->updateAIBehaviorState();
    brain->updateAIAttackState(canUseAttackActive);
    brain->updateInsideRangeDistance(insideMinDistanceToAttack);
}

// Callers should use the return value. When the angle is not required, or the target is a vehicle,
// the result is true and canAttackOnMinimumAngle keeps its earlier value.
bool findObjectivesSystem::checkIfMinimumAngleToAttack() {
    if (!targetToAttack || !AITransform) {
        canAttackOnMinimumAngle = false;
        return false;
    }
    if (!useMinAngleToTargetToAttack || attackTargetIsVehicle()) return true;
    const Vector3 up = AITransform->up();
    // Projecting onto the character's own ground plane leaves out height, so a target above or
    // below is judged by its heading alone.
    const Vector3 flat = Vector3::projectOnPlane(
        targetToAttack->transform().position() - AITransform->position(), up);
    currentAngleWithTarget = Vector3::signedAngle(AITransform->forward(), flat, up);
    // The setting is the whole width of the cone. A value of 60 permits less than 30 degrees to
    // either side, and exactly 30 fails.
    canAttackOnMinimumAngle = std::abs(currentAngleWithTarget) < minAngleToTargetToAttack * 0.5f;
    return canAttackOnMinimumAngle;
}

// The first receiver not being removed decides, even when its answer is no. applyDamage is asked
// only if there is no such receiver.
bool findObjectivesSystem::attackTargetIsVehicle() {
    SceneObject* target = targetToAttack.get();
    if (!target) return false;
    // The receiver applyDamage would find: the first one not being removed.
    for (healthManagement* receiver : targetReceivers.all(*target))
        if (!receiver->isBeingRemoved()) return receiver->isVehicleWithHealthManagement();
    return applyDamage::isVehicle(target);
}

// Also keeps the answer in checkingIfTargetVisibleResult, which therefore holds the result of the
// latest ray, whatever length that one had.
bool findObjectivesSystem::checkIfTargetVisible(float distance) {
    checkingIfTargetVisibleResult = targetVisibleOnAim(distance);
    return checkingIfTargetVisibleResult;
}

bool findObjectivesSystem::targetVisibleOnAim(float distance) {
    // Zero stands for no limit, so a length setting of 0 gives the longest ray, not the shortest.
    if (distance == 0) distance = 100000;
    if (!rayCastPosition || !targetToAttack) return false;
    Transform* aim = placeToShoot ? placeToShoot.get() : &targetToAttack->transform();
    const Vector3 origin = rayCastPosition->position();
    Vector3 towards = aim->position() - origin;
    // Without a place to shoot, the ray aims one unit above the target's position along its own up
    // direction.
    if (!placeToShoot) towards = towards + targetToAttack->transform().up();
    engine::RaycastHit hit;
    // The direction is normalized so that distance counts in world units. Triggers do not block
    // the ray, and layerMask decides what else can.
    if (!engine::Physics::raycast(origin, towards.normalized(), hit, distance, layerMask,
                                  engine::QueryTriggerInteraction::Ignore)) {
        if (showGizmo)
            engine::DebugLines::drawRay(origin, towards.normalized() * distance, Color::black());
        return false;
    }
    // The aiming line for the developer, up to whatever it met.
    if (showGizmo) engine::DebugLines::drawLine(origin, hit.point, Color::green());
    engine::Collider* c = hit.collider.get();
    // The nearest hit has to be the target or something below it in the hierarchy. Anything else
    // in front, even a parent of the target, means it is not visible.
    return c && (&c->sceneObject() == targetToAttack.get() ||
                 c->transform().isChildOf(targetToAttack->transform()));
}

// Returns -1 when there is no distance to give, which a real distance can never be, so callers can
// test for a negative value.
float findObjectivesSystem::getDistanceToTarget() const {
    if (!onSpotted || !targetToAttack || !AITransform) return -1;
    return Vector3::distance(AITransform->position(), targetToAttack->transform().position());
}

// The path length left to the target; without a known length, the straight distance
// (recomputed while a target is spotted, else the last one kept).
void findObjectivesSystem::updateCurrentPathDistanceToTargetValue() {
    // A missing driver is treated like an unknown path length.
    const AINavMesh* nav = AINavMeshManager.get();
    currentPathDistanceToTarget = nav ? nav->getRemainingPathDistanceToTarget() : -1;
    if (currentPathDistanceToTarget < 0) {
        // With nothing spotted getDistanceToTarget would return -1 and overwrite the last useful
        // distance.
        if (onSpotted) currentDistanceToTarget = getDistanceToTarget();
        currentPathDistanceToTarget = currentDistanceToTarget;
    }
}

float findObjectivesSystem::getVerticalDistanceToCurrentEnemyPosition() const {
    // A position at practically zero counts as not set and gives a height difference of 0.
    if (currentEnemyPosition.sqrMagnitude() < 1e-10f || !AITransform) return 0;
    return std::abs(AITransform->position().y - currentEnemyPosition.y);
}

float findObjectivesSystem::getRemainingPathDistanceToTarget() const {
    const AINavMesh* nav = AINavMeshManager.get();
    // The -100 for a missing driver lies below the limit of -1 and so selects the straight
    // distance. A driver value of exactly -1 is returned as it is, unlike in
    // updateCurrentPathDistanceToTargetValue, which replaces any negative length.
    const float remaining = nav ? nav->getRemainingPathDistanceToTarget() : -100;
    return remaining < -1 ? getDistanceToTarget() : remaining;
}

float findObjectivesSystem::getCurrentDistanceToTarget() const {
    const AINavMesh* nav = AINavMeshManager.get();
    return nav ? nav->getCurrentDistanceToTarget() : 0;
}

bool findObjectivesSystem::getCanReachCurrentTargetValue() const {
    const AINavMesh* nav = AINavMeshManager.get();
    return nav && nav->getCanReachCurrentTargetValue();
}

// ---- attack modes ----

void findObjectivesSystem::selectAttackMode(AIAttackType type, float stoppingDistance,
                                            AIBehaviorInfo* behaviour) {
    // All four attack behaviours are reset before the switch, so the mode being left does not
    // carry its attack state along.
    resetAttackState();
    attackType = type;
    if (AINavMesh* nav = AINavMeshManager.get()) nav->setDistanceToEnemy(stoppingDistance);
    currentAIBehavior = behaviour;
    // Kept in step with the pointer, since the behaviour of a mode may be empty.
    // setWaitToActivateAttackActiveState relies on it.
    currentAIBehaviorAssigned = behaviour != nullptr;
}

void findObjectivesSystem::setWeaponsAttackMode() {
    selectAttackMode(AIAttackType::weapons, minDistanceToEnemyUsingWeapons,
                     mainWeaponAIBehavior.get());
}
void findObjectivesSystem::setPowersAttackMode() {
    selectAttackMode(AIAttackType::powers, minDistanceToEnemyUsingPowers,
                     mainPowerAIBehavior.get());
}
void findObjectivesSystem::setCloseCombatAttackMode() {
    selectAttackMode(AIAttackType::closeCombat, minDistanceToEnemyUsingCloseCombat,
                     mainCloseCombatAIBehavior.get());
}
void findObjectivesSystem::setMeleeAttackMode() {
    selectAttackMode(AIAttackType::melee, minDistanceToEnemyUsingMelee, mainMeleAIBehavior.get());
}
// currentAIBehavior stays set, so the forwarding methods still reach it. The type none is what
// stops setAttackMode.
void findObjectivesSystem::disableAttackMode() {
    resetAttackState();
    attackType = AIAttackType::none;
}
void findObjectivesSystem::stopAnDisableAttackMode() {
    // The running attack is stopped before the reset clears the attack state of the behaviours.
    if (AIBehaviorInfo* current = currentAIBehavior.get()) current->stopAttackState();
    disableAttackMode();
}

// Every limit is rebuilt from its original value, so repeated calls do not add up. An original of
// 5 with an extra of 2 gives 7 however often it is set, and a false state brings back 5.
void findObjectivesSystem::setExtraMinDistanceState(bool state, float extra) {
    const float e = state ? extra : 0;
    minDistanceToDraw = originalMinDistanceToDraw + e;
    minDistanceToAim = originalMinDistanceToAim + e;
    minDistanceToShoot = originalMinDistanceToShoot + e;
    minDistanceToAimPower = originalMinDistanceToAimPower + e;
    minDistanceToShootPower = originalMinDistanceToShootPower + e;
    minDistanceToCloseCombat = originalMinDistanceToCloseCombat + e;
    // Melee starts from a different base while its weapon works at a distance, so the extra goes
    // on top of that one.
    minDistanceToMelee =
        (currentMeleeWeaponAtDistance ? minDistanceToMeleeAtDistance : originalMinDistanceToMelee) +
        e;
    if (AINavMesh* nav = AINavMeshManager.get()) nav->setExtraMinDistanceState(state, extra);
}

// The original changes too, otherwise the next setExtraMinDistanceState call would bring back the
// old limit. The new value holds without any extra until that call.
void findObjectivesSystem::setNewMinDistanceToCloseCombat(float value) {
    minDistanceToCloseCombat = originalMinDistanceToCloseCombat = value;
}
void findObjectivesSystem::setNewMinDistanceToMelee(float value) {
    minDistanceToMelee = originalMinDistanceToMelee = value;
}
void findObjectivesSystem::setNewMinDistanceToEnemyUsingCloseCombat(float value) {
    // The driver is not told here. The value reaches it the next time setCloseCombatAttackMode
    // runs.
    minDistanceToEnemyUsingCloseCombat = value;
}

void findObjectivesSystem::setRayCastPositionOffsetValue(float offsetValue) {
    // Replaces the whole local position, so the offset counts from the parent and does not add to
    // the previous one.
    if (Transform* pivot = rayCastPosition.get())
        pivot->setLocalPosition(Vector3::up() * offsetValue);
}
void findObjectivesSystem::setOriginalRayCastPositionOffsetValue() {
    if (Transform* pivot = rayCastPosition.get()) pivot->setLocalPosition(originalRayCastPosition);
}

// ---- forwarding ----

void findObjectivesSystem::forEachBehaviour(void (AIBehaviorInfo::*call)()) {
    // Reaches the behaviours of all attack modes, not just the current one. The abilities and turn
    // based behaviours are not included.
    for (AIBehaviorInfo* b : {mainWeaponAIBehavior.get(), mainPowerAIBehavior.get(),
                              mainCloseCombatAIBehavior.get(), mainMeleAIBehavior.get()})
        if (b) (b->*call)();
}

void findObjectivesSystem::resetBehaviorStates() {
    forEachBehaviour(&AIBehaviorInfo::resetBehaviorStates);
}
void findObjectivesSystem::resetAttackState() {
    forEachBehaviour(&AIBehaviorInfo::resetAttackState);
}
void findObjectivesSystem::setBehaviorStatesPausedState(bool state) {
    // The flag is kept even without a behaviour, and only the current behaviour is told.
    behaviorStatesPaused = state;
    if (AIBehaviorInfo* b = currentAIBehavior.get()) b->setBehaviorStatesPausedState(state);
}
void findObjectivesSystem::setWaitToActivateAttackActiveState(bool state) {
    // Without a current behaviour the abilities are not told either, unlike on spawn and despawn,
    // where the two are independent.
    AIBehaviorInfo* b = currentAIBehaviorAssigned ? currentAIBehavior.get() : nullptr;
    if (!b) return;
    b->setWaitToActivateAttackActiveState(state);
    if (useAbilitiesBehavior)
        if (AIBehaviorInfo* a = abilitiesAIBehavior.get())
            a->setWaitToActivateAttackActiveState(state);
}
void findObjectivesSystem::setUseRandomWalkEnabledState(bool state) {
    if (AIBehaviorInfo* b = currentAIBehavior.get()) b->setUseRandomWalkEnabledState(state);
}
void findObjectivesSystem::setOriginalUseRandomWalkEnabledState() {
    if (AIBehaviorInfo* b = currentAIBehavior.get()) b->setOriginalUseRandomWalkEnabledState();
}
void findObjectivesSystem::setDrawOrHolsterWeaponState(bool state) {
    if (AIBehaviorInfo* b = currentAIBehavior.get()) b->setDrawOrHolsterWeaponState(state);
}
void findObjectivesSystem::stopCurrentAttackInProcess() {
    if (AIBehaviorInfo* b = currentAIBehavior.get()) b->stopCurrentAttackInProcess();
}
void findObjectivesSystem::changeCurrentAttackMode(const std::string& name) {
    if (AIBehaviorInfo* b = currentAIBehavior.get()) b->changeCurrentAttackMode(name);
}
bool findObjectivesSystem::isAIBehaviorAttackInProcess() {
    AIBehaviorInfo* b = currentAIBehavior.get();
    return b && b->isAIBehaviorAttackInProcess();
}
void findObjectivesSystem::dropWeapon() {
    AIBehaviorInfo* b = currentAIBehavior.get();
    if (AIPaused || !b) return;
    // Refreshes what carryingWeapon reports before it decides about the drop.
    b->updateIfCarryingWeapon();
    if (b->carryingWeapon()) b->dropWeapon();
}
void findObjectivesSystem::checkNoWeaponsAvailableState() {
    if (AIBehaviorInfo* b = currentAIBehavior.get(); b && !AIPaused)
        b->checkNoWeaponsAvailableState();
}
void findObjectivesSystem::updateWeaponsAvailableValue() {
    if (AIBehaviorInfo* b = currentAIBehavior.get()) b->updateWeaponsAvailableState();
}
void findObjectivesSystem::checkAIBehaviorStateOnCharacterSpawn() {
    if (AIBehaviorInfo* b = currentAIBehavior.get()) b->checkAIBehaviorStateOnCharacterSpawn();
    if (useAbilitiesBehavior)
        if (AIBehaviorInfo* a = abilitiesAIBehavior.get())
            a->checkAIBehaviorStateOnCharacterSpawn();
}
void findObjectivesSystem::checkAIBehaviorStateOnCharacterDespawn() {
    if (AIBehaviorInfo* b = currentAIBehavior.get()) b->checkAIBehaviorStateOnCharacterDespawn();
    if (useAbilitiesBehavior)
        if (AIBehaviorInfo* a = abilitiesAIBehavior.get())
            a->checkAIBehaviorStateOnCharacterDespawn();
}
void findObjectivesSystem::setTurnBasedCombatActionActiveState(bool state) {
    turnBasedCombatActionActive = state;
    // The turn based behaviour is told first and regardless of the attack mode. The abilities
    // follow only while they are in use.
    if (AIBehaviorInfo* t = turnBasedCombatAIBehavior.get()) t->setSystemActiveState(state);
    if (AIBehaviorInfo* b = currentAIBehavior.get()) b->setTurnBasedCombatActionActiveState(state);
    if (useAbilitiesBehavior)
        if (AIBehaviorInfo* a = abilitiesAIBehavior.get())
            a->setTurnBasedCombatActionActiveState(state);
}

void findObjectivesSystem::setRemovePartnerPausedState(bool state) {
    removePartnerPaused = state;
    if (AINavMesh* driver = AINavMeshManager.get()) driver->setRemovePartnerPausedState(state);
}

void findObjectivesSystem::returnToPositionAfterNoEnemies() {
    Transform* back = positionToReturnAfterNoEnemiesFound.get();
    // Without a place to return to nothing changes, so checkIfReturnCompleteActive stays set and a
    // later check can try again.
    if (!back) return;
    if (AINavMesh* nav = AINavMeshManager.get()) {
        nav->setTarget(back);
        nav->setTargetType(false, true);
    }
    currentPositionToReturn = back;
    returningToPositionActive = true;
    // Keeps checkTargetToAttack from starting the same walk again on every check until the flag is
    // set anew.
    checkIfReturnCompleteActive = false;
    adjustRotationOnReturnToPositionActive = adjustPlayerRotationAfterNoEnemiesFound;
}
