/*
 * Poses the rider in two steps. update measures how far the board's up leans from the controller's
 * normal, eases the lean of playerGravityCenter and the two extra turns, and leaves angleZ behind;
 * lateUpdate then uses angleZ and the spine turn for the pivot and the arms, and turns the head
 * from the throttle. changeVehicleState switches both on and off and looks up the rider's arm
 * bones, so nothing is posed until it has been called with true. First person view suspends the
 * pose through a flag that update copies from the controller.
 */
#include "src/vehicles/controllers/hoverBoardAnimationSystem.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/animation/humanBodyBones.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/rigidbody.h"
#include "src/character/body/upperBodyRotationSystem.h"
#include "src/vehicles/controllers/hoverBoardController.h"

using engine::Mathf;

void hoverBoardAnimationSystem::start() {
    currentExtraBodyRotation = extraBodyRotation;
    currentExtraSpineRotation = extraSpineRotation;
}

void hoverBoardAnimationSystem::changeVehicleState(bool state) {
    driving = animationActive = state;
    if (!state) {
        // Off the board: the rider's upper body aims at its usual target again.
        if (upperBodyRotationSystem* upper = mainUpperBodyRotationSystem.get();
            upper && addMovementToBody) {
            upper->enableOrDisableIKUpperBody(false);
            upper->setTemporalObjectToFollow(nullptr);
        }
        return;
    }
    Transform* board = hoverBoardTransform.get();
    if (!board) return;
    // The rider sits among the board's children while riding.
    mainUpperBodyRotationSystem =
        board->sceneObject().getComponentInChildren<upperBodyRotationSystem>();
    if (upperBodyRotationSystem* upper = mainUpperBodyRotationSystem.get();
        upper && addMovementToBody) {
        upper->enableOrDisableIKUpperBody(true);
        upper->setTemporalObjectToFollow(bodyLookCenter.get());
    }
    // lateUpdate carries over the pivot's y angle, so a turn left from an earlier ride would stay
    // without this reset.
    if (Transform* pivot = bodyLookPivot.get()) pivot->setLocalEulerAngles(Vector3());
    animator = board->sceneObject().getComponentInChildren<engine::Animator>();
    if (engine::Animator* a = animator.get()) {
        rightArm = a->getBoneTransform(engine::HumanBodyBones::RightUpperArm);
        leftArm = a->getBoneTransform(engine::HumanBodyBones::LeftUpperArm);
    }
}

void hoverBoardAnimationSystem::update() {
    hoverBoardController* board = mainHoverBoardController.get();
    if (!driving || !board) return;
    // Must be copied before poseApplies reads it; lateUpdate tests the same copy.
    firstPersonActive = board->firstPersonActive;
    if (!poseApplies() || !hoverBoardTransform) return;
    const float dt = engine::Time::deltaTime();
    const Vector3 normal = board->getNormal();
    currentNormal = normal.sqrMagnitude() > 0 ? normal.normalized() : Vector3();
    // The cross product lies along the tilt axis and its length is the sine of the tilt. If
    // hoverBoardTransform turns with the board, a roll of 20 degrees gives r.z = 0.342 and angleZ
    // = 20. Past 90 degrees the sine falls again, so a roll of 120 reads as 60. A zero normal
    // gives angles of 0.
    const Vector3 r = hoverBoardTransform->inverseTransformDirection(
        Vector3::cross(currentNormal, board->transform().up()));
    // Rounding can push a component just past 1, where asin returns NaN; the clamp prevents that.
    angleZ = std::asin(Mathf::clamp(r.z, -1.0f, 1.0f)) * Mathf::rad2Deg;
    const float ax = std::asin(Mathf::clamp(r.x, -1.0f, 1.0f)) * Mathf::rad2Deg;
    const float k = Mathf::clamp01(5 * dt);
    // Tilts of up to 1 degree count as level. Beyond that the target is the opposite angle: with
    // angleZ at 20 and dt at 0.02, k is 0.1 and the first step goes from 0 to -2.
    gravityCenterAngleX += k * ((std::fabs(ax) > 1 ? -ax : 0) - gravityCenterAngleX);
    gravityCenterAngleZ += k * ((std::fabs(angleZ) > 1 ? -angleZ : 0) - gravityCenterAngleZ);
    gravityCenterAngleX =
        Mathf::clamp(gravityCenterAngleX, -limitBodyRotationX, limitBodyRotationX);
    gravityCenterAngleZ =
        Mathf::clamp(gravityCenterAngleZ, -limitBodyRotationZ, limitBodyRotationZ);
    if (Transform* center = playerGravityCenter.get())
        center->setLocalEulerAngles(
            Vector3(gravityCenterAngleX, currentExtraBodyRotation, gravityCenterAngleZ));
    bool backwards = false;
    // Riding backwards starts below about -0.67 units per second, so a slow backward drift does
    // not switch the stance.
    if (Rigidbody* body = mainRigidbody.get())
        backwards = body->transform().inverseTransformDirection(body->velocity()).z * 3 < -2;
    const float side = backwards ? -1.0f : 1.0f;
    currentExtraBodyRotation += k * (side * extraBodyRotation - currentExtraBodyRotation);
    currentExtraSpineRotation += k * (side * extraSpineRotation - currentExtraSpineRotation);
}

void hoverBoardAnimationSystem::lateUpdate() {
    hoverBoardController* board = mainHoverBoardController.get();
    if (!driving || !board || !poseApplies()) return;
    const float dt = engine::Time::deltaTime();
    if (addExtraMovementToBody)
        if (Transform* pivot = bodyLookPivot.get()) {
            const Vector3 right = pivot->inverseTransformDirection(board->transform().right());
            const Vector3 forward = pivot->inverseTransformDirection(board->transform().forward());
            float p = Quaternion::fromToRotation(right, forward).eulerAngles().x;
            // Angles above 180 are negative turns, so there are two bands: 0 to minSpineRotationX
            // and maxSpineRotationX to 360. With the defaults 50 becomes 20, and 300 becomes 330,
            // which is -30.
            if (p > 180)
                p = Mathf::clamp(p, maxSpineRotationX, 360.0f);
            else
                p = Mathf::clamp(p, 0.0f, minSpineRotationX);
            pivot->setLocalEulerAngles(
                Vector3(p - angleZ, pivot->localEulerAngles().y, -currentExtraSpineRotation));
        }
    if (addMovementToArms) {
        const float a = Mathf::clamp(angleZ, -maxArmsRotation, maxArmsRotation);
        if (Transform* arm = rightArm.get()) {
            const Vector3 e = arm->localEulerAngles();
            // The offset is added to the bone's present angle, so the arm must get a fresh pose
            // before the next call or the offsets would add up.
            arm->setLocalEulerAngles(Vector3(e.x - a, e.y, e.z));
        }
        if (Transform* arm = leftArm.get()) {
            const Vector3 e = arm->localEulerAngles();
            arm->setLocalEulerAngles(Vector3(e.x + a, e.y, e.z));
        }
    }
    if (addMovementToHead) {
        const float m = board->motorInput;
        // Reverse throttle past -0.8 turns the head at any speed; a lighter one needs the speed
        // limit exceeded. Otherwise the head eases back to 0.
        const float target = m < 0 && (m < -0.8f || std::fabs(board->currentSpeed) >
                                                        minBackwardVelocityToHeadRotation)
                                 ? maxHeadRotationBackward
                                 : 0;
        headLookCenterCurrentRotation +=
            Mathf::clamp01(dt * headRotationSpeed) * (target - headLookCenterCurrentRotation);
        if (Transform* head = headLookCenter.get())
            head->setLocalEulerAngles(Vector3(0, headLookCenterCurrentRotation, 0));
    }
}
