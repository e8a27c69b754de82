/*
 * Carries a teleport through three stages: a press starts the search, updateAbilityState aims once
 * the hold time has passed, and the release hands the last aimed position to teleportPlayer. That
 * method takes control from the character and starts travelTask, which moves the object frame by
 * frame and gives control back on arrival. Aiming and travel have separate flags, so a new aim can
 * begin during a flight. Stopping takes two steps in this order: stopTeleporting ends the task and
 * restores control, then setTeleportEndState restores the camera and raises the end events.
 */
#include "src/powers/abilities/playerTeleportSystem.h"

#include <cmath>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/powers/abilities/playerAbilitiesSystem.h"
#include "src/powers/timeControl/timeBullet.h"

const engine::MessageTable* playerTeleportSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(abilityInfo::messageTable())
            .add("setTeleportingEnabledState", &playerTeleportSystem::setTeleportingEnabledState)
            .add("resumeIfTeleportActive", &playerTeleportSystem::resumeIfTeleportActive)
            .add("stopTeleportInProcess", &playerTeleportSystem::stopTeleportInProcess);
    return &table;
}

bool playerTeleportSystem::playerBusy() {
    playerAbilitiesSystem* abilities = mainPlayerAbilitiesSystem.get();
    return abilities && abilities->playerIsBusy();
}

// A surface search blocks the teleport outright, while zero gravity blocks it only when
// canTeleportOnZeroGravity is off. A missing gravity component or controller blocks nothing here.
bool playerTeleportSystem::gravityAllows() {
    const gravitySystem* gravity = mainGravitySystem.get();
    if (gravity && gravity->isSearchingSurface()) return false;
    const playerController* motor = mainPlayerController.get();
    return !motor || !motor->isPlayerOnZeroGravityMode() || canTeleportOnZeroGravity;
}

bool playerTeleportSystem::givesMovementInput() const {
    const playerController* motor = mainPlayerController.get();
    return motor && motor->isPlayerMoving(0);
}

// With useTeleportMark off the mark object is left exactly as it is, neither shown nor hidden.
void playerTeleportSystem::showMark(bool state) {
    if (useTeleportMark)
        if (SceneObject* mark = teleportMark.get()) mark->setActive(state);
}

void playerTeleportSystem::checkEventOnTeleport(bool state) {
    if (state) {
        if (useEventsOnStartTeleport) eventsOnStartTeleport.invoke();
    } else if (useEventsOnEndTeleport) {
        eventsOnEndTeleport.invoke();
    }
}

void playerTeleportSystem::useAbilityPressDown() {
    holdTeleport();
    checkUseEventOnUseAbility();
}

void playerTeleportSystem::useAbilityPressUp() {
    releaseTeleport();
    // The teleport never stays on as an ability.
    abilityCurrentlyActiveFromPressDown = abilityCurrentlyActiveFromPressUp = false;
}

void playerTeleportSystem::holdTeleport() {
    if (playerBusy() || !teleportingEnabled) return;
    // Movement input refuses the press unless a hook target is set, since a hook gives an aim that
    // does not depend on the character standing still.
    if (givesMovementInput() && !currentTeleportHookTarget) return;
    if (!gravityAllows()) return;
    // The press only records the search and its time. Aiming starts in updateAbilityState, and the
    // travel itself waits for the release.
    searchingForTeleport = true;
    lastTimeTeleportButtonPressed = engine::Time::time();
}

void playerTeleportSystem::updateAbilityState() {
    playerController* motor = mainPlayerController.get();
    if (!teleportingEnabled || !gravityAllows() || !motor) return;
    const float now = engine::Time::time();
    if (searchingForTeleport) {
        if (!teleportCanBeExecuted) {
            // Three ways to start aiming: a teleport already under way and a hook target both do
            // so at once, otherwise the hold time must pass. With the default of 0.4, a press at
            // 10.0 starts aiming on the first update after 10.4.
            bool ready = teleportInProcess;
            if (!teleportInProcess) {
                if (currentTeleportHookTarget) {
                    ready = true;
                    teleportActivateByHookTarget = true;
                } else {
                    ready = now > lastTimeTeleportButtonPressed + holdButtonTimeToActivateTeleport;
                }
            }
            if (ready) {
                teleportCanBeExecuted = true;
                showMark(true);
                // stopTeleporting gives control back to the character, so it has to run before the
                // setPlayerControlState(false) further down; in the other order the character
                // would fall while aiming. A flight interrupted here keeps teleportInProcess set.
                const bool hangInAir = teleportInProcess || !motor->isPlayerOnGround();
                if (hangInAir) stopTeleporting();
                if (useBulletTimeOnTeleport)
                    if (timeBullet* clock = mainTimeBullet.get())
                        clock->setBulletTimeState(true, bulletTimeScaleOnTeleport);
                // In the air the character hangs in place while aiming; on the ground it keeps
                // walking control.
                if (hangInAir) setPlayerControlState(false);
            }
        }
        // The aim runs with or without the mark, so a release always has a fresh target.
        if (teleportCanBeExecuted) {
            engine::Transform& body = motor->transform();
            playerCamera* camera = mainPlayerCamera.get();
            engine::Transform* view = mainCameraTransform.get();
            Vector3 origin, direction;
            // Gives the position and forward direction used when the ray misses. It stays on the
            // body except with a free camera, where the view takes its place.
            engine::Transform* frame = &body;
            if (engine::Transform* target = currentTeleportHookTarget.get()) {
                // The ray starts one unit above the body's position along its own up axis, so it
                // also fits a character standing on a wall or ceiling.
                origin = body.position() + body.up();
                direction = (target->position() - origin).normalized();
            } else if (camera && camera->isCameraTypeFree() && view) {
                origin = view->position();
                direction = view->forward();
                frame = view;
            } else {
                origin = body.position() + body.up();
                direction = body.forward();
            }
            Vector3 markPosition;
            if (engine::Physics::raycast(origin, direction, hit, maxDistanceToTeleport,
                                         teleportLayerMask)) {
                // The travel target is kept further off the surface than the mark. For a floor hit
                // at height 2 with its normal pointing up, the character goes to 2.4 and the mark
                // sits at 2.1.
                currentTeleportPosition = hit.point + hit.normal * 0.4f;
                markPosition = hit.point + hit.normal * 0.1f;
                currentTeleportPositionNormal = hit.normal;
                teleportSurfaceFound = true;
            } else {
                teleportSurfaceFound = false;
                const Vector3 base = frame == view ? view->position() : body.position();
                // With no surface in range the target hangs in the air at maxDistanceToTeleportAir
                // along the aim frame. The normal is set to world up, because the mark's rotation
                // and the ceiling test in travelTask both read it.
                currentTeleportPosition = base + frame->forward() * maxDistanceToTeleportAir;
                markPosition = currentTeleportPosition;
                currentTeleportPositionNormal = Vector3::up();
            }
            if (SceneObject* mark = teleportMark.get()) {
                mark->transform().setPosition(markPosition);
                // The mark is shown under the same condition that releaseTeleport uses to accept
                // the target, so the two must change together.
                if (teleportSurfaceFound || useTeleportIfSurfaceNotFound) {
                    mark->transform().setRotation(
                        Quaternion::lookRotation(currentTeleportPositionNormal));
                    showMark(true);
                } else {
                    showMark(false);
                }
            }
        }
        // Checked after the aim, so a busy character cancels the search in the same update.
        // Movement input cancels it only when stopTeleportIfMoving is on and no hook target
        // started the aim.
        if (playerBusy() ||
            (stopTeleportIfMoving && givesMovementInput() && !teleportActivateByHookTarget))
            stopTeleportInProcess();
    }
    if (teleportInProcess && stopTeleportIfMoving && givesMovementInput() &&
        !teleportActivateByHookTarget) {
        stopTeleporting();
        setTeleportEndState();
        // The push toward the missed target has to come after stopTeleporting, which sets the
        // body's velocity to zero and would wipe it out.
        if (addForceIfTeleportStops)
            motor->addExternalForce(
                (currentTeleportPosition - motor->transform().position()).normalized() *
                forceIfTeleportStops);
    }
}

void playerTeleportSystem::releaseTeleport() {
    playerController* motor = mainPlayerController.get();
    if (playerBusy() || !teleportingEnabled || !motor) return;
    // False when the button was let go before the hold time passed; the release then starts no
    // travel and only clears the search, the mark and the slowed time.
    if (teleportCanBeExecuted) {
        if (teleportSurfaceFound || useTeleportIfSurfaceNotFound) {
            // The position comes from the last aiming update, not from a new ray. Passing an
            // offset of 0 makes travelTask use its smallest stopping distance, and the height
            // check is off because the aimed point already stands clear of the surface.
            teleportPlayer(&motor->transform(), currentTeleportPosition, true, true,
                           cameraFovOnTeleport, cameraFovOnTeleportSpeed, teleportSpeed,
                           rotateTowardTeleportPosition, teleportInstantlyToPosition,
                           useActionSystemOnTeleport, useSmoothCameraFollowStateOnTeleport,
                           smoothCameraFollowDuration, 0, teleportLayerMask, false);
            motor->setCheckOnGroungPausedState(true);
            motor->setPlayerOnGroundState(false);
        } else {
            // The aim was refused, but a character that began it in the air is still held there,
            // so control must be given back.
            stopTeleporting();
        }
    }
    if (useBulletTimeOnTeleport)
        if (timeBullet* clock = mainTimeBullet.get()) clock->setBulletTimeState(false, 1);
    // teleportActivateByHookTarget keeps its value, because updateAbilityState reads it during the
    // flight to let a hook teleport ignore movement input.
    teleportCanBeExecuted = searchingForTeleport = false;
    showMark(false);
}

// False takes the character over for hanging or travel, true hands it back. A call with false has
// to be followed at some point by one with true, otherwise gravity and the ground check stay
// paused.
void playerTeleportSystem::setPlayerControlState(bool state) {
    playerController* motor = mainPlayerController.get();
    if (!motor) return;
    motor->changeScriptState(state);
    motor->setGravityForcePuase(!state);
    // Done in both directions: speed from before the teleport does not act during it, and the
    // character starts from rest when control returns.
    motor->setRigidbodyVelocityToZero();
    motor->physicMaterialAssigmentPaused = !state;
    motor->setUsingAbilityActiveState(!state);
    motor->setCheckOnGroungPausedState(!state);
    if (!state) {
        motor->setZeroFrictionMaterial();
        motor->setPlayerOnGroundState(false);
        motor->setLastTimeFalling();
    }
}

// Does not clear teleportInProcess or raise the end events. To finish a teleport completely, call
// setTeleportEndState afterwards.
void playerTeleportSystem::stopTeleporting() {
    stopTask(teleportCoroutine);
    setPlayerControlState(true);
}

void playerTeleportSystem::resumeIfTeleportActive() {
    if (!teleportInProcess) return;
    stopTeleporting();
    setTeleportEndState();
}

void playerTeleportSystem::stopTeleportInProcess() {
    // Without this check, switching off an idle teleport would still reach stopTeleporting and
    // bring a walking character to a halt.
    if (!teleportInProcess && !searchingForTeleport) return;
    teleportCanBeExecuted = false;
    if (useBulletTimeOnTeleport)
        if (timeBullet* clock = mainTimeBullet.get()) clock->disableTimeBulletTotally();
    teleportActivateByHookTarget = searchingForTeleport = false;
    showMark(false);
    stopTeleporting();
}

void playerTeleportSystem::setTeleportEndState() {
    // Lets the end events and camera reset run once per teleport, even if two paths both try to
    // finish it.
    if (!teleportInProcess) return;
    teleportInProcess = false;
    playerController* motor = mainPlayerController.get();
    // Uses the choice stored by teleportPlayer, not the component's own setting, because another
    // caller may have passed a different one.
    if (currentUseActionSystemOnTeleportValue && !actionNameUsedOnTeleport.empty() && motor)
        motor->stopCustomAction(actionNameUsedOnTeleport);
    if (changeCameraFovOnTeleport)
        if (playerCamera* camera = mainPlayerCamera.get()) camera->setOriginalCameraFov();
    checkEventOnTeleport(false);
}

void playerTeleportSystem::teleportPlayer(
    engine::Transform* objectToMove, Vector3 teleportPosition, bool checkPositionAngle,
    bool changeFov, float newFovValue, float fovChangeSpeed, float speed,
    bool rotatePlayerTowardPosition, bool teleportInstantlyToPositionValue,
    bool useActionSystemOnTeleportValue, bool useSmoothCameraFollowStateOnTeleportValue,
    float smoothCameraFollowDurationValue, float teleportDistanceOffsetValue,
    LayerMask layermaskToDetect, bool checkPlayerHeightToTeleportPosition) {
    if (!objectToMove) return;
    // Ends an earlier travel first, so two tasks never move the character together. It also
    // restores control, so it must come before the setPlayerControlState(false) below.
    stopTeleporting();
    teleportInProcess = true;
    checkEventOnTeleport(true);
    currentUseActionSystemOnTeleportValue = useActionSystemOnTeleportValue;
    playerController* motor = mainPlayerController.get();
    if (useActionSystemOnTeleportValue && !actionNameUsedOnTeleport.empty() && motor)
        motor->activateCustomAction(actionNameUsedOnTeleport);
    playerCamera* camera = mainPlayerCamera.get();
    if (useSmoothCameraFollowStateOnTeleportValue && camera)
        camera->activateUseSmoothCameraFollowStateDuration(smoothCameraFollowDurationValue);
    setPlayerControlState(false);
    if (changeCameraFovOnTeleport && changeFov && camera)
        camera->setMainCameraFov(newFovValue, fovChangeSpeed);
    // Started last, since the task itself hands control back when it ends and control has to be
    // taken before that.
    teleportCoroutine = startTask(travelTask(
        objectToMove, teleportPosition, checkPositionAngle, changeFov, newFovValue, fovChangeSpeed,
        speed, rotatePlayerTowardPosition, teleportInstantlyToPositionValue,
        teleportDistanceOffsetValue, layermaskToDetect, checkPlayerHeightToTeleportPosition));
}

engine::Task playerTeleportSystem::travelTask(Ref<engine::Transform> objectToMove, Vector3 target,
                                              bool checkPositionAngle, bool, float, float,
                                              float speed, bool rotate, bool instantly,
                                              float offset, LayerMask layermaskToDetect,
                                              bool checkHeight) {
    playerController* motor = mainPlayerController.get();
    engine::Transform* object = objectToMove.get();
    if (!object || !motor) co_return;
    if (checkHeight) {
        // The character fits at the target: over a surface within his height below it, he
        // stands on that surface (lowered by his whole height he would end inside it); under one
        // above it, the target goes down by his height.
        const Vector3 normal = motor->getCurrentNormal();
        // With a character height of 1.8 both rays reach 2.0. A floor 0.4 below the target becomes
        // the target itself; if there is none and a surface lies 1.5 above, the target moves down
        // by 2.0.
        const float height = motor->getCharacterHeight() + 0.2f;
        engine::RaycastHit below;
        if (engine::Physics::raycast(target, -normal, below, height, layermaskToDetect))
            target = below.point;
        else if (engine::Physics::raycast(target, normal, height, layermaskToDetect))
            target -= normal * height;
    }
    // 30 units at speed 10 give 3 seconds. A speed of zero or less gives 0, and the loop below
    // then reaches the target on its first step.
    const float duration = speed > 0 ? Vector3::distance(object->position(), target) / speed : 0.0f;
    float t = 0;
    // Taken before the ceiling shift below, so facing, the instant stop and the obstacle check
    // keep using the line to the unshifted target.
    Vector3 direction = (target - object->position()).normalized();
    // A ceiling: the target goes out below it.
    if (checkPositionAngle && Vector3::angle(object->up(), currentTeleportPositionNormal) > 150)
        target += currentTeleportPositionNormal * 2;
    const float threshold = offset > 0 ? offset : 0.01f;
    float timer = 0;
    const bool world3d = motor->isPlayerMovingOn3dWorld();
    // Only measures, it turns nothing. The direction is flattened onto the plane across the
    // object's up axis, so the signed angle, in degrees, is a pure turn about that axis and never
    // tilts the character.
    const auto turnToward = [&](engine::Transform& o, float factor) {
        const Vector3 flat = Vector3::projectOnPlane(direction, o.up());
        const float angle = Vector3::signedAngle(o.forward(), flat, o.up());
        return std::pair<float, float>(angle, angle * factor);
    };
    if (instantly) {
        // Stops short of the target by the threshold: the caller's offset, or 0.01 when none was
        // given.
        object->setPosition(target - direction * threshold);
        if (rotate && world3d) {
            const float angle = turnToward(*object, 1).first;
            object->rotate(object->up(), angle, engine::Space::World);
        }
        // The character stays held for one frame at the new place before control returns and the
        // end events run.
        co_await engine::nextFrame();
        setPlayerControlState(true);
        setTeleportEndState();
        co_return;
    }
    float closeSince = -1;
    bool arrived = false;
    while ((object = objectToMove.get())) {
        co_await engine::nextFrame();
        // The object can disappear during the wait, so the pointer is fetched again instead of
        // being kept across frames.
        if (!(object = objectToMove.get())) co_return;
        // Arrival is acted on one frame after it was detected, so the last position set stays for
        // a frame before control returns.
        if (arrived) {
            setPlayerControlState(true);
            setTeleportEndState();
            co_return;
        }
        const float dt = engine::Time::deltaTime();
        // The blend starts from the current position with a growing t, so the pace is not even.
        // With a duration of 1 and steps of 0.1, the remaining share is 0.9, then 0.72, then
        // 0.504, and the target is reached when t gets to 1.
        t += duration > 0 ? dt / duration : 1;
        object->setPosition(Vector3::lerp(object->position(), target, Mathf::clamp01(t)));
        if (rotate && world3d) {
            // Turns by a share of the remaining angle. With the default speed of 5, a 90 degree
            // gap at a delta time of 0.02 turns 90 * 0.5 * 5 * 0.02 = 4.5 degrees. Below the
            // minimum angle it stops turning, so a small difference remains.
            const auto [angle, unused] = turnToward(*object, 0);
            if (std::fabs(angle) > minAngleToRotateTowardTeleportDirection)
                object->rotate(object->up(), angle * 0.5f * teleportRotationSpeed * dt,
                               engine::Space::World);
        }
        const float distance = Vector3::distance(object->position(), target);
        const float now = engine::Time::time();
        // Holds the first moment within one unit of the target, with -1 meaning not yet. Half a
        // second later the travel counts as finished, even if the threshold was not met.
        if (distance < 1 && closeSince < 0) closeSince = now;
        if (closeSince >= 0 && now > closeSince + 0.5f) arrived = true;
        timer += dt;
        // The timer is the upper limit: a 3 second flight is ended after about 3.5 seconds if
        // something keeps the object from its target.
        if (distance < threshold || timer > duration + 0.5f) arrived = true;
        // Ends the flight when something lies just ahead. The first 0.7 seconds are left out, so a
        // wall close to the starting point does not end the travel at once.
        if (useCapsuleCastToCheckTargetReached && timer > 0.7f) {
            engine::RaycastHit blocked;
            const Vector3 bottom = object->position();
            if (engine::Physics::capsuleCast(bottom, bottom + object->up() * 2, capsuleCastRadius,
                                             direction, blocked, maxCapsuleCastDistance,
                                             teleportLayerMask))
                arrived = true;
        }
    }
}
