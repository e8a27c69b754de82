/*
 * Shared steps for locomotion behaviours that take the character over from the motor and later
 * give it back. A starting behaviour first displaces the current one, then registers itself with
 * the motor; on ending it clears that registration only if it still holds it. The remaining
 * helpers cover what happens around this: ground check, aiming speed, camera state, parenting and
 * the leaving impulse. Several keep their memory in a variable owned by the caller, which must
 * pass the same one for start and end.
 */
#include "src/locomotion/modes/externalControllerBehavior.h"

#include <algorithm>

#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"

bool externalControllerBehavior::checkIfCanEnableBehavior(const std::string& otherBehaviorName) {
    if (otherBehaviorName.empty()) return true;
    if (disableAllOthersBehaviorsOnActive) return true;
    return std::find(listOfBehaviorToDisableOnActive.begin(), listOfBehaviorToDisableOnActive.end(),
                     otherBehaviorName) != listOfBehaviorToDisableOnActive.end();
}

bool externalControllerBehavior::displaceCurrentBehavior(playerController& motor) {
    externalControllerBehavior* current = motor.getCurrentExternalControllerBehavior();
    if (!current || current == this) return true;
    if (!canBeActivatedIfOthersBehaviorsActive || !checkIfCanEnableBehavior(current->behaviorName))
        return false;
    // The other behaviour ends before this one registers, so its own clean-up cannot undo the new
    // registration.
    current->disableExternalControllerState();
    return true;
}

void externalControllerBehavior::applyActionCategory(playerController& motor) {
    // Chosen by behaviorCurrentlyActive, so the caller must update that flag before calling.
    const int id = behaviorCurrentlyActive ? customActionCategoryID : regularActionCategoryID;
    if (id >= 0) motor.setCurrentCustomActionCategoryID(id);
}

void externalControllerBehavior::handOverMotor(playerController& motor, bool state) {
    if (state) {
        motor.setExternalControllerBehavior(this);
        return;
    }
    // When A is displaced by B and ends late, the motor already holds B, and clearing it would
    // switch B off.
    externalControllerBehavior* current = motor.getCurrentExternalControllerBehavior();
    if (!current || current == this) motor.setExternalControllerBehavior(nullptr);
}

void externalControllerBehavior::suspendMotorGroundCheck(playerController& motor) {
    motor.setPlayerOnGroundState(false);
    motor.setCheckOnGroungPausedState(true);
    motor.playerOnGroundAnimatorStateOnOverrideOnGroundWithTime = false;
    motor.overrideOnGroundAnimatorValue(0);
    motor.playerOnGroundAnimatorStateOnOverrideOnGround = false;
}

void externalControllerBehavior::resumeMotorGroundCheck(playerController& motor) {
    motor.setCheckOnGroungPausedState(false);
    motor.setPlayerOnGroundState(false);
    motor.playerOnGroundAnimatorStateOnOverrideOnGroundWithTime = true;
    motor.disableOverrideOnGroundAnimatorValue();
    motor.pauseResetAnimatorStateFOrGroundAnimator = true;
}

float externalControllerBehavior::aimSpeedMultiplier(playerController& motor, float speedOnAim,
                                                     bool& turnAndForwardPaused) {
    const bool aiming = !motor.isPlayerOnFirstPerson() && motor.isPlayerAiming();
    // The motor is written only when aiming starts or stops, so the value is not forced on every
    // call. The hold is let go by a later call that finds the character no longer aiming.
    if (aiming != turnAndForwardPaused) {
        motor.turnAndForwardAnimatorValuesPaused = aiming;
        turnAndForwardPaused = aiming;
    }
    return aiming ? speedOnAim : 1.0f;
}

void externalControllerBehavior::swapThirdPersonCameraState(playerCamera& camera, bool state,
                                                            const std::string& cameraState,
                                                            std::string& previousCameraState) {
    if (state) {
        previousCameraState = camera.getCurrentStateName();
        camera.setCameraStateOnlyOnThirdPerson(cameraState);
    } else if (!previousCameraState.empty()) {
        if (previousCameraState != cameraState)
            camera.setCameraStateOnlyOnThirdPerson(previousCameraState);
        previousCameraState.clear();
    }
}

Vector3 externalControllerBehavior::applyVelocityChange(playerController& motor,
                                                        Rigidbody& rigidbody, Vector3 forceAmount,
                                                        float maxVelocityChange) {
    Vector3 change = forceAmount;
    // With velocity 8 forward, a target of 2 and a cap of 4, the step of -6 is cut to -4, leaving
    // the body at 4. Without a cap, forceAmount is added whole to the current velocity.
    if (maxVelocityChange > 0)
        change = Vector3::clampMagnitude(forceAmount - rigidbody.velocity(), maxVelocityChange);
    motor.setVelocityChangeValue(change);
    rigidbody.addForce(change, engine::ForceMode::VelocityChange);
    return change;
}

engine::Task externalControllerBehavior::turnUprightTask(Ref<engine::Transform> object,
                                                         Vector3 normal, float speed) {
    float t = 0, elapsed = 0;
    // The reference is read again each frame, so the task ends if the object is gone.
    while (engine::Transform* o = object.get()) {
        // The cross product of the right axis and the normal gives a forward lying in the plane of
        // the normal, so the object keeps its heading while it rights itself.
        const Quaternion target =
            Quaternion::lookRotation(Vector3::cross(o->right(), normal), normal);
        const float dt = engine::Time::deltaTime();
        t += dt * speed;
        elapsed += dt;
        // Blends from the current rotation with a growing t, so the turn speeds up toward the end.
        o->setRotation(Quaternion::slerp(o->rotation(), target, t));
        if (Quaternion::angle(o->rotation(), target) < 0.01f || elapsed > 2) break;
        co_await engine::nextFrame();
    }
}

void externalControllerBehavior::rideAsChild(playerController& motor, engine::Transform& body,
                                             bool state, engine::Transform* parent,
                                             Ref<engine::Transform>& previousParent) {
    if (state) {
        // A second start keeps the first noted parent; otherwise the path's own parent would be
        // noted as the one to return to.
        if (!previousParent) previousParent = body.parent();
        motor.setPlayerAndCameraParent(parent);
    } else {
        motor.setPlayerAndCameraParent(previousParent.get());
        previousParent = nullptr;
    }
}

void externalControllerBehavior::jumpAlongBody(playerController& motor,
                                               const engine::Transform& body, Vector3 impulse) {
    // The sideways part is not used: an impulse of (3, 5, 2) gives 5 along up and 2 along forward.
    motor.useJumpPlatform(body.up() * impulse.y + body.forward() * impulse.z,
                          engine::ForceMode::Impulse);
}
