/*
 * Runs a repeating task that aims a weapon's laser, traces its beam and places the dot.
 * setLaserEnabledState starts and stops the task, and onEnable makes up for a start asked for
 * while the object was inactive. One run of updateLaser casts a ray from the camera to get a
 * target, a ray along the beam to find its end, and a ray from the laser toward the target to
 * check that both see the same object. That check, sameObjectFound, is kept for the next run,
 * where it decides whether the laser may go on turning.
 */
#include "src/combat/attachments/laserAttachment.h"

#include <limits>

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/lineRenderer.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponHUD/laserDotOnScreenSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

namespace {

// Null stands for nothing hit, so two rays that both miss compare as equal in updateLaser.
SceneObject* hitObject(const engine::RaycastHit& hit) {
    return hit.collider ? &hit.collider->sceneObject() : nullptr;
}

}  // namespace

void laserAttachment::start() {
    rayDistance = std::numeric_limits<float>::infinity();
    // The task may already run after an earlier setLaserEnabledState; a second call would reset
    // the rotation and restart it.
    if (laserEnabled && !updateTask.running()) setLaserEnabledState(true);
}

void laserAttachment::onEnable() {
    // A start asked for while the object was inactive happens now, if the laser is still on.
    if (startPending && laserEnabled) {
        // Cleared before the call, because setLaserEnabledState sets it again if the object is
        // still inactive in its hierarchy.
        startPending = false;
        setLaserEnabledState(true);
    }
}

void laserAttachment::setLaserEnabledState(bool state) {
    laserEnabled = state;
    // The camera is looked up here once. If that fails, mainCameraTransformLocated stays false and
    // updateLaser goes on asking the firearm's manager.
    if (!componentsInitialized) {
        componentsInitialized = true;
        playerWeaponsManager* manager =
            weaponManager ? weaponManager->weaponsManager.get() : weaponsManager.get();
        auto* registry =
            manager ? manager->sceneObject().getComponent<playerComponentsManager>() : nullptr;
        if (playerCamera* camera = registry ? registry->getPlayerCamera() : nullptr)
            if (Transform* t = camera->getCameraTransform()) {
                mainCameraTransform = t;
                mainCameraTransformLocated = true;
            }
    }
    // updateLaser reads the beam mode, the editing state and the dot's third-person parent from
    // weaponsManager, so an unset one is taken from the firearm.
    if (state && !weaponsManager && weaponManager) weaponsManager = weaponManager->weaponsManager;
    if (engine::LineRenderer* line = lRenderer.get()) line->setEnabled(state);
    transform().setLocalRotation(Quaternion::identity());
    // The dot has to be hidden here, since updateLaser, which hides it otherwise, no longer runs
    // once the task is stopped.
    if (!state) {
        if (useLaserDot) showDot(false);
        stopTask(updateTask);
        return;
    }
    // Makes the next hit choose the dot's parent again, even if the view has not changed.
    firstPersonViewFirstCheck = false;
    if (!sceneObject().activeInHierarchy()) {
        startPending = true;
        return;
    }
    // Stopping the old task first keeps a repeated enable from leaving two loops at work.
    stopTask(updateTask);
    updateTask = startTask(updateCoroutine());
}

engine::Task laserAttachment::updateCoroutine() {
    while (true) {
        updateLaser();
        // The loop has no exit of its own; it lasts until setLaserEnabledState stops the task.
        co_await engine::waitForSeconds(0.00001f);
    }
}

void laserAttachment::showDot(bool state) {
    if (useLaserDotIconOnScreen && mainLaserDotOnScreenSystem)
        mainLaserDotOnScreenSystem->setLasetDotIconActiveState(state);
    else if (SceneObject* dot = laserDot.get())
        dot->setActive(state);
    // Recorded even when neither an icon nor a dot object is set, so updateLaser asks for each
    // change only once.
    laserDotActive = state;
}

void laserAttachment::turnTowards(const Quaternion& rotation, bool local) {
    // The factor is a share of the turn still left: a step of 0.02 seconds at speed 20 gives 0.4,
    // so 40 percent of it is covered and the motion slows near the target.
    const float t = engine::Time::deltaTime() * laserRotationSpeed;
    if (local)
        transform().setLocalRotation(Quaternion::slerp(transform().localRotation(), rotation, t));
    else
        transform().setRotation(Quaternion::slerp(transform().rotation(), rotation, t));
}

void laserAttachment::updateLaser() {
    if (!laserEnabled) return;
    playerWeaponsManager* manager = weaponsManager.get();
    playerWeaponSystem* firearm = weaponManager.get();
    IKWeaponSystem* held = IkWeaponManager.get();
    // 1. The manager decides whether beams follow the laser's own axis or the camera's aim.
    if (manager)
        useForwardDirectionOnLaserAttachments =
            manager->isUseForwardDirectionOnLaserAttachmentsActive();
    // 2. Until a camera is known the firearm's is taken and the beam only shines ahead.
    bool skipAim = false;
    if (!mainCameraTransformLocated) {
        if (firearm && firearm->weaponsManager)
            if (Transform* t = firearm->weaponsManager->getMainCameraTransform()) {
                mainCameraTransform = t;
                mainCameraTransformLocated = true;
            }
        // Set even if the camera was found just above, so aiming begins with the next run.
        skipAim = true;
    }
    Transform* camera = mainCameraTransform.get();
    if (!skipAim && camera) {
        // 3. Whether the weapon is in a pose to aim.
        const bool recoiling = held && held->isWeaponOnRecoil();
        // Without a firearm the laser cannot aim; without a held weapon the recoil, surface, run
        // and melee tests simply do not block it. Recoil blocks only while
        // alwaysLookInCameraDirection is off.
        laserCanBeUsed =
            firearm && !firearm->weaponIsMoving() &&
            (firearm->aimingInThirdPerson || firearm->carryingWeaponInFirstPerson) &&
            !(manager && manager->isEditinWeaponAttachments()) &&
            (!recoiling || alwaysLookInCameraDirection) &&
            !(held && (held->surfaceDetected || held->weaponInRunPosition || held->meleeAtacking));
        currentTransformPosition = transform().position();
        currentCameraPosition = camera->position();
        if (laserCanBeUsed) {
            engine::RaycastHit hit;
            if (engine::Physics::raycast(currentCameraPosition, camera->forward(), hit, rayDistance,
                                         layer.value)) {
                // Measured from the laser, not the camera, to make up for the distance between
                // them. With the laser at (0,0,0) and a camera at (0,1,0) that hits (0,1,10), the
                // direction is about (0, 0.1, 0.995), slightly upward.
                direction = (hit.point - currentTransformPosition).normalized();
                targetRotation = Quaternion::lookRotation(direction, Vector3::up());
                objectDetectedByCamera = hitObject(hit);
                hitPointCameraDirection = direction;
                currentHitNormal = hit.normal;
            } else {
                targetRotation = Quaternion::lookRotation(camera->forward(), Vector3::up());
                objectDetectedByCamera = nullptr;
                direction = (currentCameraPosition + camera->forward() * laserDistance -
                             currentTransformPosition)
                                .normalized();
                hitPointCameraDirection = direction;
            }
            // sameObjectFound still holds the previous run's result here; a mismatch found in this
            // run is dealt with after the rays.
            if (sameObjectFound) turnTowards(targetRotation, false);
        } else {
            if (sameObjectFound) {
                targetRotation = Quaternion::identity();
                turnTowards(targetRotation, true);
            }
            // With no camera object, the rays agree below only if the laser's ray finds none
            // either.
            objectDetectedByCamera = nullptr;
        }
    }
    // 6.-7. The beam.
    engine::LineRenderer* line = lRenderer.get();
    if (line) {
        line->setPositionCount(2);
        line->setPosition(0, currentTransformPosition);
    }
    currentForwardDirection =
        useForwardDirectionOnLaserAttachments ? transform().forward() : hitPointCameraDirection;
    engine::RaycastHit beam;
    if (engine::Physics::raycast(currentTransformPosition, currentForwardDirection, beam,
                                 rayDistance, layer.value)) {
        hittingSurface = true;
        hitPointPosition = beam.point;
        // Each part of the offset is scaled by the same part of the reference's up vector. An
        // offset of (0.1, 0.2, 0) with up (0,1,0) moves the point by (0, 0.2, 0).
        if (hitPointOffset != Vector3::zero() && offsetReference) {
            const Vector3 up = offsetReference->up();
            hitPointPosition +=
                Vector3(hitPointOffset.x * up.x, hitPointOffset.y * up.y, hitPointOffset.z * up.z);
        }
        SceneObject* touched = hitObject(beam);
        // The callbacks run on a change of object, not on each run. A miss does not clear
        // lastObjectDetected, so a beam that leaves an object and returns to it does not call them
        // again.
        if (touched != lastObjectDetected.get()) {
            lastObjectDetected = touched;
            if (sendMessageOnContact && contantFunctions.hasBoundCallbacks())
                contantFunctions.invoke();
        }
        currentHitNormal = beam.normal;
    } else {
        hittingSurface = false;
    }
    // 8.-9. The two rays must agree, or the laser goes back to rest.
    engine::RaycastHit second;
    // Cast toward the camera's target even when the beam follows the laser's own axis. If a crate
    // stands between the laser and the wall the camera sees, this ray finds the crate and the
    // objects differ.
    objectDetectedByLaser =
        engine::Physics::raycast(currentTransformPosition, hitPointCameraDirection, second,
                                 rayDistance, layer.value)
            ? hitObject(second)
            : nullptr;
    sameObjectFound = objectDetectedByCamera.get() == objectDetectedByLaser.get();
    if (!sameObjectFound) {
        // Sends the run into the branch for no hit, which draws the long beam and hides the dot
        // although the beam ray may have struck something.
        hittingSurface = false;
        targetRotation = Quaternion::identity();
        turnTowards(targetRotation, true);
    }
    if (hittingSurface) {
        if (line) line->setPosition(1, hitPointPosition);
        if (useLaserDot) {
            if (!laserDotActive) showDot(true);
            if (SceneObject* dot = laserDot.get()) {
                // The small lift along the normal keeps the dot from lying exactly in the surface
                // and flickering with it.
                dot->transform().setPosition(hitPointPosition + currentHitNormal * 0.01f);
                dot->transform().setRotation(
                    Quaternion::lookRotation(currentHitNormal, transform().up()));
                const bool firstPerson = firearm && firearm->carryingWeaponInFirstPerson;
                // The parent and layer are changed only when the view switches or on the first hit
                // after enabling.
                if (firstPerson != firstPersonActive || !firstPersonViewFirstCheck) {
                    firstPersonActive = firstPerson;
                    firstPersonViewFirstCheck = true;
                    // In third person the dot hangs from the object that holds weapon parts
                    // outside the body (the manager itself when it has none).
                    Transform* parent = transform().parent();
                    if (!firstPerson && manager) {
                        parent = manager->getTemporalParentForWeapons();
                        if (!parent) parent = &manager->transform();
                    } else if (!firstPerson) {
                        parent = nullptr;
                    }
                    dot->transform().setParent(parent, true);
                    if (manager) manager->setWeaponPartLayerFromCameraView(*dot, firstPerson);
                }
            }
            if (useLaserDotIconOnScreen && mainLaserDotOnScreenSystem)
                mainLaserDotOnScreenSystem->updateLaserDotPosition(hitPointPosition);
        }
    } else {
        laserDistance = 1000;
        if (line) {
            // The far end lies 1000 units along the camera's axis while the laser can aim,
            // otherwise 1000 along its own.
            if (laserCanBeUsed && camera)
                line->setPosition(1, currentCameraPosition + camera->forward() * 1000);
            else
                line->setPosition(1, currentTransformPosition + transform().forward() * 1000);
        }
        // Tests laserDotActive rather than useLaserDot, so a dot already shown is hidden even if
        // the option has been switched off since.
        if (laserDotActive) showDot(false);
    }
}
