// The recall of a thrown weapon to the hand, the catch, and the teleport of the character to
// where the weapon landed.
#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "src/character/controller/playerController.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/damage/hitCombat.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/grab/grabPhysicalObjectSystem.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/attacks/meleeAttackSurfaceInfo.h"
#include "src/combat/melee/weapons/dualWieldMeleeWeaponObjectSystem.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/combat/melee/weapons/meleeCombatThrowReturnWeaponSystem.h"
#include "src/core/utils/BezierSpline.h"
#include "src/powers/abilities/playerTeleportSystem.h"
#include "src/powers/meters/staminaSystem.h"

using engine::Time;

namespace {

// Gives zero for points closer than 0.00001, so a caller can test for "no direction" instead of
// working with a meaningless one.
Vector3 directionTo(Vector3 from, Vector3 to) {
    const Vector3 d = to - from;
    return d.magnitude() < 0.00001f ? Vector3::zero() : d.normalized();
}

}  // namespace

// Two routes lead to the same flight back. A weapon that allows it can be recalled early, more
// than 0.6 seconds after the throw: thrown at 5.0, it answers after 5.6. Otherwise the throw must
// first have ended, with a surface found or not found.
void meleeCombatThrowReturnWeaponSystem::returnObject() {
    grabPhysicalObjectMeleeAttackSystem* weapon = currentWeapon.get();
    if (!returnObjectEnabled || !objectThrown || returningThrownObject ||
        runnerCuttingModeActive() || !weapon || !weapon->canReturnObject)
        return;
    const bool surfaceSet = static_cast<bool>(surfaceDetecetedOnObjectThrown);
    // An early recall stops the flight, when the weapon allows it.
    if (weapon->canReturnWeaponIfNoSurfaceFound &&
        (weapon->ignoreIfSurfaceFoundToReturnWeapon || !surfaceSet) &&
        Time::time() > lastTimeObjectThrown + 0.6f) {
        // The outward flight has to stop first, or two tasks would move the weapon at once.
        stopTask(throwCoroutine);
        stopTask(returnCoroutine);
        returnCoroutine = startTask(returnObjectCoroutine());
        return;
    }
    if (surfaceDetected || surfaceNotFound) {
        stopTask(settleCoroutine);
        stopTask(returnCoroutine);
        returnCoroutine = startTask(returnObjectCoroutine());
        return;
    }
    debugPrint(std::string("can't activate return ") + (surfaceDetected ? "true " : "false ") +
               (surfaceNotFound ? "true " : "false ") + (surfaceSet ? "true" : "false"));
}

// Brings the weapon back in stages: optional delay, release from the surface with its events and
// damage, a flight that moves the transform each frame, then catchReturnedWeapon for the final
// pose and the state. The weapon is looked up again after each wait, because it may be gone by
// then.
engine::Task meleeCombatThrowReturnWeaponSystem::returnObjectCoroutine() {
    grabPhysicalObjectMeleeAttackSystem* weapon = currentWeapon.get();
    grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    playerController* controller = mainPlayerController.get();
    if (!weapon || !runner) co_return;
    // With both flags down, the second route in returnObject stays closed during the delay unless
    // something raises them again.
    surfaceDetected = false;
    surfaceNotFound = false;
    if (useStaminaOnReturnObjectEnabled)
        if (staminaSystem* stamina = mainStaminaSystem.get())
            stamina->activeStaminaStateWithCustomAmount(
                returnObjectStaminaState,
                staminaToUseOnReturnObject * runner->generalStaminaUseMultiplier,
                customRefillStaminaDelayAfterReturn);
    if (weapon->useStartReturnActionName && controller)
        controller->activateCustomAction(weapon->startReturnActionName);
    if (weapon->delayToReturnObject > 0)
        co_await engine::WaitForSeconds{weapon->delayToReturnObject};
    weapon = currentWeapon.get();
    if (!weapon) co_return;

    weapon->setMainObjectColliderEnabledState(false);
    engine::Rigidbody* body = currentWeaponRigidbody.get();
    if (body) {
        // From here the weapon is placed by hand, so gravity and forces must not act on it.
        body->setUseGravity(false);
        body->setIsKinematic(true);
    }
    hitCombat* trigger = currentHitCombat.get();
    if (trigger) trigger->setCurrentExtraDamageValue(0);

    // The weapon comes loose from whatever it stuck in (a hit from an object's own child counts
    // as no hit).
    weapon->transform().setParent(nullptr, true);
    // The surface it leaves: its return events and, for a stuck weapon, the pull-out damage.
    if (SceneObject* surface = surfaceDetecetedOnObjectThrown.get()) {
        meleeAttackSurfaceInfo* info = surface->getComponent<meleeAttackSurfaceInfo>();
        // Surface info may sit on the object that was hit or on the character or vehicle it
        // belongs to; both places are tried, the nearer first.
        if (!info)
            if (SceneObject* root = applyDamage::getCharacterOrVehicle(surface))
                info = root->getComponent<meleeAttackSurfaceInfo>();
        if (info) info->checkEventOnReturnWeapon();
        checkRemoteEvents(false, surface);
        // Pull-out damage needs the setting here, a weapon that is really stuck, the weapon's own
        // flag, and a trigger that accepts the surface. A damage of 20 with a multiplier of 1.5
        // deals 30.
        if (applyDamageOnSurfaceDetectedOnReturnEnabled && isAttachedToSurface &&
            weapon->applyDamageOnSurfaceDetectedOnReturn && trigger &&
            trigger->checkObjectDetection(surface, false)) {
            trigger->hitDamage =
                generalDamageMultiplierOnObjectReturn * weapon->damageOnSurfaceDetectedOnReturn;
            trigger->activateDamage(surface);
        }
    }
    // The path damage replaces the pull-out damage in the same field, so it must be set after that
    // hit was dealt. Emptying the list lets objects struck on an earlier return be struck again.
    if (weapon->applyDamageOnObjectReturnPath) {
        if (trigger)
            trigger->hitDamage =
                generalDamageMultiplierOnReturnPath * weapon->damageOnObjectReturnPath;
        detectedObjectsOnReturn.clear();
    }
    // Blocks another returnObject call until the catch clears it.
    returningThrownObject = true;
    weapon->checkEventOnReturn(true);

    // Where it must arrive: the hand, at the weapon's hold pose.
    grabPhysicalObjectSystem* physical = currentGrabPhysicalObjectSystem.get();
    Transform* hand = physical ? physical->getCurrentObjectParent() : nullptr;
    // Without a hand the character's own transform is the goal, and without a reference pose the
    // weapon arrives at that parent's origin with no rotation.
    if (!hand) hand = &player->transform();
    Vector3 holdPosition;
    Quaternion holdRotation = Quaternion::identity();
    if (physical && physical->referencePositionThirdPerson) {
        holdPosition = physical->referencePositionThirdPerson->localPosition();
        holdRotation = physical->referencePositionThirdPerson->localRotation();
    }
    Transform* reference = handPositionReference.get();
    // The reference becomes a child of the hand, so its world pose follows the moving arm. The
    // loop reads it anew each frame instead of flying to where the hand was at the start.
    reference->setParent(hand, false);
    reference->setLocalPosition(holdPosition);
    reference->setLocalRotation(holdRotation);

    Transform& weaponTransform = weapon->transform();
    // Flight time comes from distance and speed: 12 units at speed 8 take 1.5 seconds. A speed of
    // zero or less counts as 1.
    const float speed = weapon->returnSpeed > 0 ? weapon->returnSpeed : 1;
    float duration = Vector3::distance(reference->position(), weaponTransform.position()) / speed;
    if (useSplineForReturn && weapon->returnSplineSpeed > 0) duration /= weapon->returnSplineSpeed;
    // Keeps the division by duration in the loop valid when the weapon already lies at the hand.
    if (duration <= 0) duration = 0.0001f;
    BezierSpline* spline = useSplineToReturnObject ? splineToReturnObject.get() : nullptr;
    if (spline) {
        Transform& splineTransform = spline->transform();
        splineTransform.lookAt(weaponTransform.position());
        // Only the turn around the vertical axis is kept from lookAt, so the curve faces the
        // weapon without tilting up or down towards it.
        splineTransform.setLocalEulerAngles(Vector3(0, splineTransform.localEulerAngles().y, 0));
        // The curve has to begin where the weapon is, or it would jump on the first frame.
        spline->setInitialSplinePoint(weaponTransform.position());
    }
    float t = 0;
    float splineProgress = 0;
    bool rotationReset = false;
    bool close = false;
    bool catchStarted = false;
    const float startedAt = Time::time();
    Vector3 target = reference->position();
    Quaternion targetRotation = reference->rotation();
    for (;;) {
        co_await engine::NextFrame{};
        weapon = currentWeapon.get();
        if (!weapon) co_return;
        const float dt = Time::deltaTime();
        t += dt / duration;
        // The pivot turns in one of three ways: near the hand it eases back to its neutral
        // rotation, before that it spins if the setting asks for it, and otherwise it turns to
        // point away from the character.
        if (Transform* pivot = objectRotationPoint.get()) {
            if (rotationReset)
                pivot->setLocalRotation(
                    Quaternion::lerp(pivot->localRotation(), Quaternion::identity(), t));
            else if (returnObjectWithRotation)
                pivot->rotate(Vector3::right(), weapon->returnObjectRotationSpeed * dt);
            else {
                const Vector3 look = directionTo(player->transform().position(), pivot->position());
                if (look != Vector3::zero())
                    pivot->setRotation(Quaternion::lerp(
                        pivot->rotation(), Quaternion::lookRotation(look, pivot->up()), t));
            }
        }
        target = reference->position();
        targetRotation = reference->rotation();
        // The curve is left once the weapon is close. The last stretch goes straight to the hand,
        // which may have moved away from the end of the curve.
        const bool alongSpline = spline && useSplineForReturn && !close;
        if (alongSpline) {
            splineProgress += dt / (weapon->returnSplineSpeed > 0 ? weapon->returnSplineSpeed : 1);
            weaponTransform.setPosition(spline->GetPoint(splineProgress));
        } else {
            // Each frame blends from the current position, not from the start, so t is the share
            // of the remaining way. At 0.1 the weapon covers a tenth of what is left, and from 1
            // on it sits exactly on the target, even if the hand moves.
            weaponTransform.setPosition(
                Vector3::lerp(weaponTransform.position(), target, std::clamp(t, 0.0f, 1.0f)));
            weaponTransform.setRotation(Quaternion::lerp(weaponTransform.rotation(), targetRotation,
                                                         std::clamp(t, 0.0f, 1.0f)));
        }
        const float distance = Vector3::distance(weaponTransform.position(), target);
        // The stages trigger at shrinking distances: below 4 units the spin ends, below 2.5 the
        // final approach starts, below 0.1 the catch action plays. Each flag stays set once
        // raised. Without a curve splineProgress stays 0, so only the distances count.
        if (distance < 4 || splineProgress > 0.6f) rotationReset = true;
        if (!close && (distance < 2.5f || splineProgress > 0.7f)) {
            close = true;
            const float reset =
                weapon->resetObjectRotationSpeed > 0 ? weapon->resetObjectRotationSpeed : 1;
            // The remaining distance gets its own speed: 2 units at 5 make a duration of 0.4. t is
            // not reset, only its growth per frame changes.
            duration = std::max(
                0.0001f,
                Vector3::distance(reference->position(), weaponTransform.position()) / reset);
        }
        if (!catchStarted && (distance < 0.1f || splineProgress > 0.95f)) {
            catchStarted = true;
            if (controller) {
                // The start action is stopped before the end action is requested, so the two do
                // not overlap.
                if (weapon->useStartReturnActionName)
                    controller->stopCustomAction(weapon->startReturnActionName);
                if (weapon->useEndReturnActionName)
                    controller->activateCustomAction(weapon->endReturnActionName);
            }
        }
        // Damage to what the returning weapon passes through, once each.
        if (applyDamageOnObjectReturnPathEnabled && weapon->applyDamageOnObjectReturnPath) {
            for (engine::Collider* c : checkSurfacesDetectedRaycast(capsuleCastRadius, true)) {
                SceneObject* o = &c->sceneObject();
                // The sweep can also report the character, who must not be hurt by the returning
                // weapon.
                if (isPlayerObject(o)) continue;
                const bool known =
                    std::any_of(detectedObjectsOnReturn.begin(), detectedObjectsOnReturn.end(),
                                [o](const Ref<SceneObject>& r) { return r.get() == o; });
                if (known) continue;
                detectedObjectsOnReturn.emplace_back(o);
                // The push points from the weapon towards the hand, along the way it is
                // travelling. The trigger gets this force before the strike, so that the strike
                // can use it.
                const Vector3 direction =
                    directionTo(body ? body->position() : weaponTransform.position(), target);
                if (weapon->pushCharactersDetectedOnIgnoreRigidbodiesOnReturnWeapon && trigger) {
                    trigger->setCustomForceDirection(direction);
                    trigger->setCustomForceAmount(
                        weapon->pushCharactersDetectedOnIgnoreRigidbodiesOnReturnWeaponMultiplier);
                }
                strikeObject(o);
                if (weapon->pushCharactersDetectedOnIgnoreRigidbodiesOnReturnWeapon)
                    sendPush(
                        o, direction,
                        weapon
                            ->pushCharactersDetectedOnIgnoreRigidbodiesOnReturnWeaponMessageNameToSend,
                        weapon->pushCharactersDetectedOnIgnoreRigidbodiesOnReturnWeaponMultiplier);
            }
        }
        if (weapon->useCutOnReturnObject) cutWithWeaponValues();
        // Ends when both angle and distance are nearly exact, or on a time limit. With a duration
        // of 1.5 the loop gives up 3.5 seconds after it began, and the catch then places the
        // weapon in the hand from wherever it is.
        if ((Quaternion::angle(weaponTransform.rotation(), targetRotation) < 0.2f &&
             Vector3::distance(weaponTransform.position(), target) < 0.01f) ||
            Time::time() > startedAt + duration + 2)
            break;
    }
    // Covers a loop that ended on the time limit before the weapon came close enough to start the
    // catch action.
    if (!catchStarted && controller && weapon->useEndReturnActionName)
        controller->activateCustomAction(weapon->endReturnActionName);
    catchReturnedWeapon(hand, holdPosition, holdRotation);
}

// Puts the weapon exactly into its hold pose, which removes whatever gap the flight left, and then
// reverses the state of the throw.
void meleeCombatThrowReturnWeaponSystem::catchReturnedWeapon(Transform* hand, Vector3 holdPosition,
                                                             Quaternion holdRotation) {
    grabPhysicalObjectMeleeAttackSystem* weapon = currentWeapon.get();
    if (!weapon) return;
    Transform& weaponTransform = weapon->transform();
    weaponTransform.setParent(hand, false);
    weaponTransform.setLocalPosition(holdPosition);
    weaponTransform.setLocalRotation(holdRotation);
    if (Transform* pivot = objectRotationPoint.get())
        pivot->setLocalRotation(Quaternion::identity());
    // Ends the return, so that returnObject no longer refuses because one is under way.
    returningThrownObject = false;
    setThrownEverywhere(false);
    weapon->checkEventOnReturn(false);
    // The cloned collider comes back only for weapons that do not ask for their collider to stay
    // off.
    if (!weapon->disableMeleeObjectCollider)
        if (grabObjects* grab = mainGrabObjects.get())
            grab->setGrabbedObjectClonnedColliderEnabledState(true);
    if (grabObjects* grab = mainGrabObjects.get()) grab->grabObjectsInputPaused = false;
    if (useEventsOnThrowReturnObject) eventOnReturnObject.invoke();
    objectThrownTravellingToTarget = false;
    lastTimeObjectReturn = Time::time();
    // Forgotten so that a later throw and its recall do not act on the surface of this one.
    surfaceDetecetedOnObjectThrown = nullptr;
    setShieldOnArm(true);
    // For a dual wield weapon, the object of the second one is shown again.
    if (grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get())
        if (runner->isDualWieldWeapon)
            if (dualWieldMeleeWeaponObjectSystem* second = currentDualWield.get())
                second->sceneObject().setActive(true);
    // Clears the force the flight may have set on the trigger, so that it does not carry over into
    // later hits.
    resetHitCombatForces();
}

// ---- teleport ----

void meleeCombatThrowReturnWeaponSystem::inputActivateTeleport() {
    // Teleporting needs a weapon that is out of the hand; the other conditions match those of the
    // throw input, plus the setting that allows it.
    if (!runnerActive() || !runnerCanUseWeaponsInput() || !objectThrown || runnerBlockActive() ||
        runnerAttackInProcess() || !teleportPlayerOnThrowEnabled)
        return;
    activateTeleport();
}

// Settles the destination, starts the movement and then the task that watches it. An offset
// transform on the surface wins, then a position already set, then the place of the weapon.
void meleeCombatThrowReturnWeaponSystem::activateTeleport() {
    stopTask(teleportCoroutine);
    teleportInProcess = false;
    if (SceneObject* surface = surfaceDetecetedOnObjectThrown.get())
        if (auto* info = surface->getComponent<meleeAttackSurfaceInfo>()) {
            if (info->useOffsetTransformOnWeaponThrow && info->offsetTransformOnWeaponThrow)
                teleportPosition = info->offsetTransformOnWeaponThrow->position();
            if (info->useOffsetDistanceOnWeaponThrow)
                teleportDistanceOffset = info->offsetDistanceOnWeaponThrow;
        }
    // The zero vector stands for "no position chosen", which is why the field is set back to zero
    // after use.
    if (teleportPosition == Vector3::zero() && currentWeapon)
        teleportPosition = currentWeapon->transform().position();
    if (playerTeleportSystem* teleport = mainPlayerTeleportSystem.get())
        teleport->teleportPlayer(&player->transform(), teleportPosition, false, true,
                                 cameraFovOnTeleport, cameraFovOnTeleportSpeed, teleportSpeed, true,
                                 teleportInstantlyToPosition, true,
                                 useSmoothCameraFollowStateOnTeleport, smoothCameraFollowDuration,
                                 teleportDistanceOffset, throwObjectsLayerToCheck, true);
    // Started after teleportPlayer, since the watcher ends as soon as it sees no teleport in
    // process.
    teleportCoroutine = startTask(teleportCoroutineTask());
    // The offset belongs to the surface just used. It is cleared after being passed on, so the
    // next teleport does not inherit it.
    teleportDistanceOffset = 0;
}

engine::Task meleeCombatThrowReturnWeaponSystem::teleportCoroutineTask() {
    eventOnStartTeleport.invoke();
    // The goal is copied before the field is cleared, which leaves the next teleport free to
    // choose its own.
    Vector3 target = teleportPosition;
    if (target == Vector3::zero() && currentWeapon) target = currentWeapon->transform().position();
    teleportPosition = Vector3::zero();
    teleportInProcess = true;
    bool watching = false;
    float watchStartedAt = 0;
    for (;;) {
        co_await engine::NextFrame{};
        playerTeleportSystem* teleport = mainPlayerTeleportSystem.get();
        if (!teleport || !teleport->isTeleportInProcess()) break;
        const float distance = Vector3::distance(target, player->transform().position());
        // One unit before the stop distance a timer starts, once. With a stop distance of 1.5 it
        // starts below 2.5, and half a second later the teleport ends even if the character is
        // held at 1.8, for example by an obstacle.
        if (!watching && distance < minDistanceToStopTeleport + 1) {
            watching = true;
            watchStartedAt = Time::time();
        }
        if (watching && Time::time() > watchStartedAt + 0.5f) {
            debugPrint("too much time without moving");
            break;
        }
        if (distance < minDistanceToStopTeleport) break;
    }
    // Runs for every way out of the loop, so a teleport cut short by distance or time is also
    // closed down.
    if (playerTeleportSystem* teleport = mainPlayerTeleportSystem.get())
        teleport->resumeIfTeleportActive();
    teleportInProcess = false;
    // Uses the same input as the player would, so a weapon that is still away is asked back before
    // the end event fires.
    if (grabMeleeWeaponOnTeleportPositionReached) inputThrowOrReturnObject();
    eventOnEndTeleport.invoke();
}
