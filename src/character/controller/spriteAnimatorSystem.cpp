/*
 * Swaps a character between its 3-D meshes and a sprite, then feeds the sprite's animator every
 * frame while the sprite is shown. start must run first, since it stores the parameter ids and the
 * unflipped scale that updateAnimator relies on. Each update copies the controller's state,
 * settles the jump and moving timers, turns the sprite to the camera, works out the angle band and
 * the flip, and writes the results to the animator last, so that it sees values from the same
 * frame.
 */
#include "src/character/controller/spriteAnimatorSystem.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

void spriteAnimatorSystem::start() {
    // Taken before any flip, so each later flip scales from the original width and not from an
    // already mirrored one.
    if (Transform* sprite = playerSpriteTransform.get()) originalSpriteScale = sprite->localScale();
    groundID = engine::Animator::stringToHash(groundState);
    movingID = engine::Animator::stringToHash(movingState);
    airSpeedID = engine::Animator::stringToHash(airSpeedState);
    jumpID = engine::Animator::stringToHash(jumpState);
    runID = engine::Animator::stringToHash(runState);
    cameraAngleID = engine::Animator::stringToHash(cameraAngleState);
}

void spriteAnimatorSystem::setSpriteAnimatorActiveState(bool state) {
    // A repeated request stops here, so the events fire only on a real change of state.
    if (!spriteAnimatorEnabled || state == spriteAnimatorActive) return;
    spriteAnimatorActive = state;
    if (engine::Animator* animator = mainAnimator.get()) animator->setEnabled(!state);
    if (engine::Animator* sprite = mainSpriteAnimator.get()) sprite->setEnabled(state);
    if (playerController* controller = mainPlayerController.get()) {
        controller->useFirstPersonPhysicsInThirdPersonActive = state;
        controller->useRootMotionActive = !state;
        controller->setCharacterMeshGameObjectState(!state);
        controller->setCharacterMeshesListToDisableOnEventState(!state);
    }
    if (playerWeaponsManager* weapons = mainPlayerWeaponsManager.get())
        weapons->enableOrDisableEnabledWeaponsMesh(!state);
    if (SceneObject* sprite = playerSprite.get())
        if (sprite->activeSelf() != state) sprite->setActive(state);
    checkEventState(state);
}

void spriteAnimatorSystem::checkEventState(bool state) {
    if (state)
        eventOnSpriteEnabled.invoke();
    else
        eventOnSpriteDisabled.invoke();
}

float spriteAnimatorSystem::cameraAngleBand(float angle) {
    // The sign is dropped, so left and right share a band: -45 and 45 both give 1, 135 gives 2 and
    // 170 gives 3. The side shows only through the flip of the sprite's scale.
    const float a = std::abs(angle);
    if (a < 30) return 0;
    if (a > 30 && a < 60) return 1;
    if ((a > 60 && a < 120) || (a > 120 && a < 150)) return 2;
    return 3;
}

void spriteAnimatorSystem::update() {
    if (spriteAnimatorActive) updateAnimator();
}

void spriteAnimatorSystem::updateAnimator() {
    playerController* controller = mainPlayerController.get();
    if (!controller) return;
    const float now = engine::Time::time();
    playerOnGround = controller->playerOnGround;
    if (controller->isPlayerUsingInput()) lastTimeMoving = now;
    // Holds the moving state for 0.4 s after the last input, so a short gap, as when changing
    // direction, does not flick the animation to standing. Input last seen at 10.0 counts until
    // 10.4.
    playerIsMoving = now < lastTimeMoving + 0.4f;
    playerHasJumped = controller->jumpInput;
    runActive = controller->running;
    airSpeed = controller->currentVelocity.y;

    // jumpPreviouslyActive acts as a latch: while it is set, a jump input that stays on cannot
    // restart the timer.
    if (controller->jumpInput && controller->jumpInput != jumpPreviouslyActive) {
        jumpPreviouslyActive = jumpActive = true;
        lastTimeOnAir = now;
    }
    if (jumpActive) {
        const bool landedOrFalling = playerOnGround || airSpeed < 0;
        // The half second covers take-off, when the ground flag may still be set. A jump at 5.0
        // that lands at 5.3 ends after 5.5; one still rising ends after 6.0 with the default
        // duration of 1.
        if ((landedOrFalling && now > lastTimeOnAir + 0.5f) ||
            (!playerOnGround && now > lastTimeOnAir + jumpAnimationDuration))
            jumpPreviouslyActive = jumpActive = false;
    }
    axisValues = controller->getRawAxisValues();

    Transform* sprite = playerSpriteTransform.get();
    if (sprite && mainCameraTransform) {
        const Vector3 look = sprite->position() - mainCameraTransform->position();
        const float yaw = engine::Quaternion::lookRotation(look, Vector3::up()).eulerAngles().y;
        // Only the yaw is used, so a camera looking down does not tip the sprite: with its up at
        // (0, 1, 0) and a yaw of 90 the angles become (0, 90, 0).
        sprite->setEulerAngles(sprite->up() * yaw);
    }

    if (adjustSpriteToRotationToCameraDirection) {
        if (Transform* last = movementLastDirection.get()) {
            // Without input there is no direction to look along, so the last one is kept and the
            // angle band still follows the camera around a standing character.
            if (axisValues != Vector2::zero()) {
                const Vector3 move = controller->getMoveInputDirection();
                last->setRotation(
                    engine::Quaternion::lookRotation(Vector3(move.x, 0, move.z), Vector3::up()));
            }
            if (playerCamera* rig = mainPlayerCamera.get()) {
                const Transform& frame = rig->transform();
                currentCameraAngle =
                    Vector3::signedAngle(frame.forward(), last->forward(), frame.up());
                currentCameraAngleValue = cameraAngleBand(currentCameraAngle);
            }
        }
    }

    if (sprite) {
        // Writes the scale only when the side changes, and zero input keeps the last side. An axis
        // of -1 turns an original width of 2 into -2, which mirrors the sprite.
        if (axisValues.x > 0 && !movingToRightActive) {
            sprite->setLocalScale(Vector3(axisValues.x * originalSpriteScale.x,
                                          originalSpriteScale.y, originalSpriteScale.z));
            movingToRightActive = true;
            movingToLeftActive = false;
        } else if (axisValues.x < 0 && !movingToLeftActive) {
            sprite->setLocalScale(Vector3(axisValues.x * originalSpriteScale.x,
                                          originalSpriteScale.y, originalSpriteScale.z));
            movingToLeftActive = true;
            movingToRightActive = false;
        }
    }

    if (engine::Animator* animator = mainSpriteAnimator.get()) {
        animator->setBool(groundID, playerOnGround);
        animator->setBool(movingID, playerIsMoving);
        animator->setFloat(airSpeedID, airSpeed, 0.1f, engine::Time::fixedDeltaTime());
        animator->setBool(jumpID, jumpActive);
        animator->setBool(runID, runActive);
        // Sent without the damping used for the air speed, because a band is a step value and
        // smoothing would pass through numbers between bands.
        animator->setFloat(cameraAngleID, currentCameraAngleValue);
    }
}
