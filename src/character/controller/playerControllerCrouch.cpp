// Crouching of playerController: the crouch toggle with its get-up test, the capsule and aim-point
// changes of a crouch, the first-person and air crouch slides, third-person slides handed to
// callback lists, and the automatic crouch under low obstacles.
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/capsuleCollider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/controller/playerMotorMath.h"
#include "src/combat/health/healthManagement.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

using namespace playerMotorMath;

bool playerController::isThirdPersonView() const {
    const playerCamera* camera = playerCameraManager.get();
    return camera ? !camera->isFirstPersonActive() : !firstPersonActive;
}

bool playerController::checkWeaponsStateToCrouch() const {
    // The weapons manager does not report an aimed weapon of its own yet: the motor's own aiming
    // flags stand for it.
    if (!isThirdPersonView() || !weaponsManagerLocated) return true;
    return canCrouchWhenUsingWeaponsOnThirdPerson || !playerUsingWeapons;
}

void playerController::inputCrouch() {
    if (!playerActionsInputEnabled || crouchInputPaused || !inputCanBeUsed || !enabled() ||
        usingSubMenu || playerMenuActive || usingGenericModelActive)
        return;
    // A weapon being drawn, put away or changed in third person holds the character up; standing
    // up stays allowed.
    if (!crouching && isThirdPersonView() && playerUsingWeapons)
        if (playerWeaponsManager* weapons = weaponsManager.get();
            weapons && weapons->checkIfWeaponStateIsBusy())
            return;
    crouch();
}

void playerController::crouch() {
    // A third-person slide belongs to its callback lists; the next crouch call ends it.
    if (slidindOnThirdPersonActive && useCrouchSlidingOnThirdPersonEnabled) {
        slidindOnThirdPersonActive = false;
        eventOnCrouchSlidingThirdPersonEnd.invoke();
        return;
    }
    const bool thirdPerson = isThirdPersonView();
    const bool weaponsAllow = checkWeaponsStateToCrouch();
    auto startSlide = [this] {
        crouchSlidingActive = true;
        lastTimeCrouchSlidingActive = engine::Time::time();
        eventOnCrouchSlidingStart.invoke();
    };

    if (playerOnGround && !gravityPowerActive && weaponsAllow) {
        if (crouchSlidingEnabled && thirdPerson && !crouching && running &&
            useCrouchSlidingOnThirdPersonEnabled && !slidindOnThirdPersonActive) {
            slidindOnThirdPersonActive = true;
            eventOnCrouchSlidingThirdPersonStart.invoke();
            return;
        }
        crouching = !crouching;
        // Standing up under a low ceiling keeps the crouch.
        if (!crouching && !playerCanGetUpFromCrouch()) crouching = true;
        // A drawn weapon that is not aimed (or that ignores the crouch) lets go of the hands
        // while crouched and takes them back on standing.
        if (thirdPerson && weaponsManagerLocated && !fullBodyAwarenessActive)
            if (playerWeaponsManager* weapons = weaponsManager.get();
                weapons &&
                (weapons->isIgnoreCrouchWhileWeaponActive() || !weapons->isAimingWeapons()))
                weapons->enableOrDisableIKOnHands(!crouching);
        setCrouchComponentsState(crouching);
        if (crouchSlidingEnabled && running && !thirdPerson) {
            if (!crouching)
                stopCrouchSliding();
            else
                startSlide();
        }
        return;
    }

    if (crouchSlidingOnAirEnabled && !gravityPowerActive && weaponsAllow && !playerOnGround &&
        crouchSlidingEnabled && running && !thirdPerson) {
        const bool wasCrouchingOnAir = crouchingOnAir;
        crouchingOnAir = !crouchingOnAir;
        if (wasCrouchingOnAir) {
            stopCrouchSliding();
            return;
        }
        setCrouchComponentsState(true);
        crouchSlidingOnAirActive = true;
        startSlide();
    }
}

void playerController::setCrouchState(bool state) {
    if (state != crouching) crouch();
}

void playerController::checkIfActivateCrouchState() {
    if (!crouching && !playerCanGetUpFromCrouch()) crouch();
}

bool playerController::playerCanGetUpFromCrouch() {
    const Rigidbody* body = mainRigidbody.get();
    const Vector3 origin = body ? body->position() : transform().position();
    const Vector3 up = normalizedOrZero(transform().up());
    const float r = originalRadius * 0.5f;
    crouchRay = engine::Ray(origin + up * r, up);
    engine::RaycastHit ceiling;
    return !engine::Physics::sphereCast(crouchRay.origin, r, up, ceiling, originalHeight - r,
                                        layer);
}

void playerController::setCrouchComponentsState(bool state) {
    if (playerCamera* camera = playerCameraManager.get()) camera->crouch(state);
    if (healthManagement* h = healthManager.get()) h->changePlaceToShootPosition(state);
    scaleCapsule(state);
    lastTimeMoved = engine::Time::time();
}

void playerController::scaleCapsule(bool state) {
    engine::CapsuleCollider* c = capsule.get();
    if (!c) return;
    if (state) {
        c->setHeight(capsuleHeightOnCrouch);
        c->setCenter(setCustomCapsuleCenter ? customCapsuleCenterOnCrouch
                                            : Vector3(0, capsuleHeightOnCrouch * 0.5f, 0));
    } else {
        c->setHeight(originalHeight);
        c->setCenter(setCustomCapsuleCenter ? customCapsuleCenter
                                            : Vector3(0, originalHeight * 0.5f, 0));
    }
    currentHeight = c->height();
}

void playerController::stopCrouchSliding() {
    if (!crouchSlidingActive && !crouchingOnAir) return;
    eventOnCrouchSlidingEnd.invoke();
    crouchSlidingActive = false;
    if (crouchingOnAir && playerCanGetUpFromCrouch() && !crouching) setCrouchComponentsState(false);
    crouchingOnAir = false;
    crouchSlidingOnAirActive = false;
}

void playerController::updateAutoCrouchCheck() {
    if (crouching) return;
    Transform* origin = autoCrouchRayPosition.get();
    if (!origin) return;
    const Vector3 forward = transform().forward();
    engine::RaycastHit probe;
    // The lower ray hitting means a wall, not a low opening.
    if (engine::Physics::raycast(origin->position(), forward, probe, raycastDistanceToAutoCrouch,
                                 layerToCrouch))
        return;
    if (engine::Physics::raycast(origin->position() + secondRaycastOffset, forward, probe,
                                 raycastDistanceToAutoCrouch, layerToCrouch))
        crouch();
}
