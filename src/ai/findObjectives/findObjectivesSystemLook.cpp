// findObjectivesSystem: where the character looks and how it moves around its target. The view
// pivot (origin of every sight ray, followed by the controller and the camera) turns towards an
// aim point or along a direction at a rate of `lookAtTargetSpeed` x frame time; strafing keeps
// the character facing its target while it walks; a random walk sends it beside or behind
// itself while fighting; a character that only avoids enemies runs away from its target.
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/render/debugLines.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/character/controller/playerController.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/health/healthManagement.h"

using engine::Debug;
using engine::Quaternion;
using engine::Time;

namespace {

// The character's own up axis keeps the pivot level with it when it stands tilted; world up serves
// when there is no character transform.
Vector3 characterUp(const Transform* character) {
    return character ? character->up() : Vector3::up();
}

}  // namespace

// Turns the pivot part of the way per call, so it has to be called every frame to arrive. At speed
// 5 and a frame of 0.02 s the step is 0.1 of the remaining angle: 40 degrees off becomes 36, then
// 32.4.
void findObjectivesSystem::lookAtTarget(Transform* objective) {
    Transform* pivot = rayCastPosition.get();
    if (pauseLookAtTargetDebug || !objective || !pivot) return;
    const Vector3 d = objective->position() - pivot->position();
    // A target practically on the pivot gives no direction to build a rotation from, so the pivot
    // keeps its aim.
    if (d.sqrMagnitude() < 1e-10f) return;
    const Quaternion wanted = Quaternion::lookRotation(d, characterUp(AITransform.get()));
    pivot->setRotation(
        Quaternion::slerp(pivot->rotation(), wanted, lookAtTargetSpeed * Time::deltaTime()));
    // Where the pivot now aims, for the developer.
    if (showGizmo)
        engine::DebugLines::drawRay(pivot->position(), pivot->forward() * 2, Color::yellow());
}

void findObjectivesSystem::lookAtCurrentPlaceToShoot() {
    // Without a point to shoot, the look falls back to the enemy's own transform.
    lookAtTarget(placeToShoot ? placeToShoot.get() : currentEnemyTransform.get());
}

void findObjectivesSystem::setPossibleTargetForTurnBasedCombatSystemAsCustomTargetToLook() {
    if (possibleTargetForTurnBasedCombatSystem)
        setCustomTargetToLook(possibleTargetForTurnBasedCombatSystem.get());
}

void findObjectivesSystem::setCustomTargetToLook(SceneObject* newTarget) {
    // placeToShoot is shared: strafing faces it, and the sight test aims at it for the current
    // target. Replacing it therefore moves more than the look.
    if (newTarget) placeToShoot = applyDamage::getPlaceToShoot(newTarget);
}

void findObjectivesSystem::lookAtDirection(Vector3 direction) {
    Transform* pivot = rayCastPosition.get();
    if (pauseLookAtDirectionDebug || ignoreLookAtDirectionActive || !pivot) return;
    // No movement means no direction to face. The pivot then eases back to straight ahead, unless
    // the character attacks its target directly and has to keep its aim.
    if (direction.sqrMagnitude() < 1e-10f) {
        if (!attackTargetDirectly) resetRayCastPositionLocalRotation();
        return;
    }
    const Quaternion wanted = Quaternion::lookRotation(direction, characterUp(AITransform.get()));
    pivot->setRotation(
        Quaternion::slerp(pivot->rotation(), wanted, lookAtTargetSpeed * Time::deltaTime()));
    if (showGizmo)
        engine::DebugLines::drawRay(pivot->position(), pivot->forward() * 2, Color::green());
}

// Eases towards the zero local rotation, so the pivot ends up aligned with its parent;
// resetLookAtDirection works in world space instead and ignores where the parent faces.
void findObjectivesSystem::resetRayCastPositionLocalRotation() {
    if (Transform* pivot = rayCastPosition.get())
        pivot->setLocalRotation(Quaternion::slerp(pivot->localRotation(), Quaternion::identity(),
                                                  lookAtTargetSpeed * Time::deltaTime()));
}

void findObjectivesSystem::resetLookAtDirection() {
    if (Transform* pivot = rayCastPosition.get())
        pivot->setRotation(Quaternion::slerp(pivot->rotation(), Quaternion::identity(),
                                             lookAtTargetSpeed * Time::deltaTime()));
}

// Keeps three things in step: strafeModeActive, the wish; the navigation's strafe mode; and the
// controller's, whose last switch made here is remembered in strafeModeOnControllerActiveState.
// The steps build on one another over several calls.
void findObjectivesSystem::checkStrafeMode(bool state) {
    AINavMesh* nav = AINavMeshManager.get();
    playerController* motor = playerControllerManager.get();
    if (!nav || !motor) return;
    const bool following = nav->isFollowingTarget();
    const auto switchControllerOn = [&] {
        // The remembered flag keeps the controller from being switched on again in every call.
        if (strafeModeOnControllerActiveState) return;
        motor->activateOrDeactivateStrafeMode(true);
        strafeModeOnControllerActiveState = true;
    };
    if (nav->anyTargetToReach()) {
        if (!strafeModeActive) {
            if (nav->isStrafeModeActive()) {
                nav->setStrafeModeActiveState(false);
                strafeCurrentlyActive = false;
                strafeModeOnControllerActiveState = false;
                if (showDebugPrint) Debug::log("STRAFE CURRENTLY ACTIVE FALSE", this);
            }
            if (locked2_5dModeActive && state && following) lookAtTarget(placeToShoot.get());
            return;
        }
        if (following && (locked2_5dModeActive || motor->isStrafeModeActive())) {
            // Facing the target is for an active state or a random walk; otherwise the pivot
            // follows the direction of travel.
            if (state || randomWalkPositionActive)
                lookAtTarget(placeToShoot.get());
            else
                lookAtDirection(nav->getCurrentMovementDirection());
            if (!nav->isStrafeModeActive()) {
                nav->lookAtTaget(true);
                nav->setStrafeModeActiveState(true);
                strafeCurrentlyActive = true;
            }
        } else if (state) {
            // Switches on the controller alone. Navigation is not strafing yet, so this call
            // returns just below, and a later one takes the branch above once the controller
            // reports strafing.
            if (following && !nav->isStrafeModeActive() && !motor->isStrafeModeActive())
                motor->activateOrDeactivateStrafeMode(true);
        } else if (!following && motor->isStrafeModeActive()) {
            resetRayCastPositionLocalRotation();
        }
        if (!nav->isStrafeModeActive()) return;
        // With a partner and no active state the strafe is dropped on both sides, so the character
        // walks after its partner facing forward.
        if (!state && partnerFound) {
            if (strafeModeOnControllerActiveState) {
                motor->activateOrDeactivateStrafeMode(false);
                nav->lookAtTaget(false);
                nav->setStrafeModeActiveState(false);
                strafeCurrentlyActive = false;
                strafeModeOnControllerActiveState = false;
            }
            return;
        }
        if (!state || randomWalkPositionActive) {
            switchControllerOn();
            return;
        }
        float distance = currentPathDistanceToTarget;
        // A negative path distance means there is none to use, so the plain distance stands in.
        // With a path value of -1, a distance of 6 and a limit of 8, the controller strafes; at 9
        // it stops.
        if (distance < 0) distance = currentDistanceToTarget;
        if (distance < minDistanceToTargetToUseStrafeMode) {
            switchControllerOn();
        } else if (strafeModeOnControllerActiveState) {
            motor->activateOrDeactivateStrafeMode(false);
            strafeModeOnControllerActiveState = false;
        }
        return;
    }
    // Nothing to reach: keep facing the way last faced, or drop a strafe no longer wanted.
    if (strafeModeActive && motor->isStrafeModeActive()) {
        if (nav->isStrafeModeActive()) {
            nav->lookAtTaget(false);
            strafeCurrentlyActive = false;
            // The heading is copied before the look below reads it, so the pivot follows the
            // character's latest facing. The transform is the one setRandomWalkPositionState
            // creates when needed; without it there is nothing to face.
            if (emptyTargetPositionTransform && AITransform)
                emptyTargetPositionTransform->setEulerAngles(AITransform->eulerAngles());
        }
        if (emptyTargetPositionTransform) lookAtDirection(emptyTargetPositionTransform->forward());
    } else if (!strafeModeActive && nav->isStrafeModeActive()) {
        nav->lookAtTaget(false);
        nav->setStrafeModeActiveState(false);
        strafeCurrentlyActive = false;
        strafeModeOnControllerActiveState = false;
    }
}

// A radius of 0 ends the walk and any other value picks a new point. A dead, paused or ragdolled
// character ignores the call, so its walk state does not change.
void findObjectivesSystem::setRandomWalkPositionState(float radius) {
    playerController* motor = playerControllerManager.get();
    if (AIDead || AIPaused || (motor && motor->isRagdollCurrentlyActive())) return;
    AINavMesh* nav = AINavMeshManager.get();
    if (!nav || !AITransform) return;
    // Read before the flag is overwritten: only a walk that was really under way sends the
    // character back to its enemy.
    const bool wasActive = randomWalkPositionActive;
    randomWalkPositionActive = radius != 0;
    nav->setCalculateMoveValueWithDirectionToTargetActiveState(randomWalkPositionActive);
    if (radius == 0) {
        if (wasActive && onSpotted)
            if (Transform* target = currentEnemyTransform.get()) {
                nav->setTarget(target);
                // The path is recalculated before its length is read, so strafing and attack
                // decisions do not use the distance to the old walk point.
                nav->recalculateSetAgentDestination();
                currentPathDistanceToTarget = nav->getRemainingPathDistanceToTarget();
                if (currentPathDistanceToTarget < 0)
                    currentPathDistanceToTarget = getDistanceToTarget();
            }
        return;
    }
    if (!emptyTargetPositionTransform)
        emptyTargetPositionTransform =
            &SceneObject::create("Empty Target Position Transform", AIParent.get()).transform();
    const Vector3 at = AITransform->position();
    // Points are drawn until one passes every test, at most 100 times. If none does, the
    // navigation target stays as it was while the walk remains marked active.
    for (int tries = 0; tries < 100; ++tries) {
        const engine::Vector2 disk = engine::Random::insideUnitCircle() * radius;
        // The disk lies flat around the character: from (10, 0, 5) an offset of (2, -1) gives (12,
        // 0, 4). In locked 2.5D the depth goes back to 5.
        Vector3 point(at.x + disk.x, at.y, at.z + disk.y);
        if (locked2_5dModeActive) point.z = at.z;
        // A positive dot product means the point lies in front. One exactly to the side gives 0
        // and is accepted.
        if (ignoreRandomWalkInFrontDirectionEnabled &&
            Vector3::dot(point - at, AITransform->forward()) > 0)
            continue;
        engine::RaycastHit hit;
        // The ray starts 2 m above the point and goes straight down, so ground slightly higher
        // than the character is still found.
        if (!engine::Physics::raycast(point + Vector3::up() * 2, -Vector3::up(), hit, 100000,
                                      layerMaskToRaycastToWander,
                                      engine::QueryTriggerInteraction::Ignore))
            continue;
        // The path is tested before the marker moves, so a rejected point leaves the marker where
        // it was.
        if (!nav->updateCurrentNavMeshPath(hit.point)) continue;
        emptyTargetPositionTransform->setPosition(hit.point + hit.normal * 0.3f);
        nav->setTarget(emptyTargetPositionTransform.get());
        return;
    }
}

void findObjectivesSystem::checkTargetToRunAway() {
    AINavMesh* nav = AINavMeshManager.get();
    if (onSpotted) {
        // While fleeing, the character faces the way it runs unless something has asked it to look
        // at the target.
        if (!lookingAtTargetPosition && nav) lookAtDirection(nav->getCurrentMovementDirection());
        if (!targetToAttack) return;
        targetIsVisible = checkIfTargetVisible(currentFovRadius);
        playerController* controller = currentPlayerController.get();
        if (!targetIsVisible || !controller) return;
        if (controller->isCharacterInStealthMode() && !canSeeTargetsOnStealthMode) {
            AICanDetectCurrentTarget = false;
            // The pointer is taken before the removal, which may clear targetToAttack. If no enemy
            // is left, the hidden character is still passed on as a possible threat instead of
            // being forgotten.
            SceneObject* hidden = targetToAttack.get();
            removeEnemy(hidden);
            if (enemies.empty()) checkPossibleThreatValues(hidden);
            return;
        }
        AICanDetectCurrentTarget = true;
        return;
    }
    if (isCheckingThreat()) checkCurrentThreat();
}

void findObjectivesSystem::checkReturnToPositionArrival() {
    if (!returningToPositionActive || !adjustRotationOnReturnToPositionActive) return;
    const AINavMesh* nav = AINavMeshManager.get();
    // Arrival means navigation neither follows nor has anything to reach; without navigation the
    // character counts as arrived.
    if (nav && (nav->isFollowingTarget() || nav->anyTargetToReach())) return;
    if (playerController* motor = playerControllerManager.get())
        motor->rotateCharacterTowardDirection(currentPositionToReturn.get(), 6, 0.05f, 1);
    // Both flags are cleared, so the final turn is requested once per return, and they are cleared
    // even without a controller to do the turning.
    returningToPositionActive = false;
    adjustRotationOnReturnToPositionActive = false;
}
