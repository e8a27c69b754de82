/*
 * Draws the arc of a throw from the shoot point to the spot the camera aims at. changeParableState
 * switches the line, the head and the arm pose together; while it is on, each physics step casts
 * the aim ray, settles an end point, fills the line from getParablePoint and places the icon. The
 * arc is a drawn shape, a sine bulge on a straight line, not a simulated flight. The ray's results
 * are kept in fields that the icon step reads, so the ray has to come first.
 */
#include "src/combat/projectiles/launchTrayectory.h"

#include <cmath>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/lineRenderer.h"
#include "engine/render/material.h"
#include "src/camera/playerCamera.h"
#include "src/character/body/headTrack.h"
#include "src/core/utils/QRN_Utils.h"

void launchTrayectory::start() {
    changeParableState(false);
}

void launchTrayectory::changeParableState(bool state) {
    parableEnabled = state;
    if (engine::LineRenderer* line = lineRenderer.get()) line->setEnabled(state);
    // Only hiding happens here; showing waits for updateTrayectoryState, which knows the end
    // point.
    if (!state && showTargetPositionIcon) updateShowTargetPositionIcon(false);
    playerCamera* camera = mainPlayerCamera.get();
    // Without a camera the line is still switched, but neither the head nor the arm pose is
    // touched.
    if (!camera) return;
    isPlayerMovingOn3dWorld = !camera->is2_5ViewActive();
    if (!isPlayerMovingOn3dWorld) {
        if (useHeadTrackCheckingLaunchDirection && !mainHeadTrack && character)
            mainHeadTrack = QRN_Utils::getCharacterHeadTrack(character.get());
        checkBodyAimState(state);
    }
    setArmPose(state);
}

void launchTrayectory::checkBodyAimState(bool state) {
    headTrack* head = mainHeadTrack.get();
    // Repeated calls with the same state do nothing, so the original weight is restored only after
    // an aim has changed it.
    if (!useHeadTrackCheckingLaunchDirection || !head || state == checkBodyAimStateActive) return;
    if (state)
        head->setCameraBodyWeightValue(headTrackBodyWeightOnAim);
    else
        head->setOriginalCameraBodyWeightValue();
    head->headTrackActiveWhileAiming = state;
    head->canUseHeadTrackOnLockedCameraActive = state;
    checkBodyAimStateActive = state;
}

void launchTrayectory::setArmPose(bool state) {
    // An ID of 0 means there is no pose to hold; 0 is also the value written below to clear the
    // pose.
    if (!useHoldThrowArmAnimation || holdThrowMeleeWeaponAnimatorID == 0) return;
    SceneObject* owner = character.get();
    if (!mainAnimator && owner) mainAnimator = QRN_Utils::getCharacterAnimator(owner);
    Animator* animator = mainAnimator.get();
    if (!animator) return;
    if (state) {
        // An exit trigger left over from the last throw could pull the arms out of the new pose at
        // once.
        QRN_Utils::resetAnimatorTriggerOnCharacter(owner, setExitStateOnArmsTriggerName);
        animator->setInteger(holdThrowMeleeWeaponAnimatorName, holdThrowMeleeWeaponAnimatorID);
        animator->setBool(actionActiveAnimatorName, true);
    } else if (owner && QRN_Utils::isActionActiveOnCharacter(owner)) {
        // An action in progress owns the pose: only ask the arms to leave it.
        QRN_Utils::setAnimatorTriggerOnCharacter(owner, setExitStateOnArmsTriggerName);
    } else {
        animator->setInteger(holdThrowMeleeWeaponAnimatorName, 0);
        animator->setBool(actionActiveAnimatorName, false);
    }
}

void launchTrayectory::fixedUpdate() {
    if (parableEnabled) updateTrayectoryState();
}

void launchTrayectory::updateTrayectoryState() {
    engine::LineRenderer* line = lineRenderer.get();
    Transform* from = shootPosition.get();
    Transform* view = mainCameraTransform.get();
    if (!parableEnabled || !line || !from || !view) return;
    startPosition = from->position();
    const float length =
        raycastCheckingEnabled ? engine::Physics::infinity : maxDistanceWhenNoSurfaceFound;
    raycastOrigin = view->position();
    raycastDirection = view->forward();
    // A locked view aims through its own cursor.
    if (playerCamera* camera = mainPlayerCamera.get(); checkIfLockedCameraActive && camera &&
                                                       !camera->isCameraTypeFree() &&
                                                       isPlayerMovingOn3dWorld) {
        const engine::Ray aimRay = camera->getCameraRaycastDirection();
        raycastOrigin = aimRay.origin;
        raycastDirection = aimRay.direction;
    }
    surfaceFound = false;
    if (engine::Physics::raycast(raycastOrigin, raycastDirection, hit, length, layer.value,
                                 engine::QueryTriggerInteraction::Ignore)) {
        bool found = true;
        // The character's own collider is stepped over, 0.2 m past where the ray met it.
        if (checkForPlayerCollider && playerCollider && hit.collider.get() == playerCollider.get())
            found = engine::Physics::raycast(hit.point + raycastDirection * 0.2f, raycastDirection,
                                             hit, length, layer.value,
                                             engine::QueryTriggerInteraction::Ignore);
        if (found) {
            surfaceFound = true;
            hitDistance = hit.distance;
            rayPoint = hit.point;
            rayColliding = true;
            line->setEnabled(true);
        }
    } else if (useMaxDistanceWhenNoSurfaceFound) {
        hitDistance = maxDistanceWhenNoSurfaceFound;
        rayPoint = raycastOrigin + raycastDirection * hitDistance;
        // Set although nothing was hit: rayColliding says that there is an end point to draw to,
        // surfaceFound that it lies on a surface.
        rayColliding = true;
        line->setEnabled(true);
    } else {
        rayColliding = false;
        line->setEnabled(false);
    }
    if (rayColliding) {
        endPosition = rayPoint;
        // At least one segment, so the division below cannot be by zero. Both ends are included,
        // so 10 segments need 11 points.
        const int segments = std::max(1, static_cast<int>(numberOfPoints));
        std::vector<Vector3> points(static_cast<std::size_t>(segments) + 1);
        for (int i = 0; i <= segments; ++i)
            points[static_cast<std::size_t>(i)] =
                getParablePoint(startPosition, endPosition, static_cast<float>(i) / segments);
        line->useWorldSpace = true;
        line->setPositions(points);
        line->startWidth = line->endWidth = width;
        if (animateTexture)
            if (Material* material = line->material()) {
                currentAnimationOffset +=
                    animationSpeed * engine::Time::fixedDeltaTime() * hitDistance * -0.05f;
                // Tiling grows with the distance so that the pattern is not stretched: a
                // tillingOffset of 1 gives 2 repeats at 10 units and 4 at 20. The scroll step
                // above grows with the distance too, which keeps its pace along the line even.
                material->setMainTextureScale(Vector2(tillingOffset * hitDistance * 0.2f, 1));
                material->setMainTextureOffset(
                    Vector2(currentAnimationOffset, material->mainTextureOffset().y));
                if (material->hasProperty("_Color")) material->setColor(textureColor);
            }
    }
    if (showTargetPositionIcon) updateShowTargetPositionIcon(rayColliding);
}

void launchTrayectory::updateShowTargetPositionIcon(bool state) {
    SceneObject* icon = targetPositionIcon.get();
    if (!icon) return;
    if (!state) {
        if (icon->activeSelf()) icon->setActive(false);
        return;
    }
    if (!icon->activeSelf()) icon->setActive(true);
    // With no surface hit (the end point came from the maximum distance) the icon faces up.
    const Vector3 normal = surfaceFound ? hit.normal : Vector3::up();
    Transform& t = icon->transform();
    t.setPosition((surfaceFound ? hit.point : rayPoint) + normal * 0.08f);
    // Crossing the icon's own right axis with the normal gives a direction within the surface, so
    // the icon tilts to the surface but keeps its heading. If the two axes are parallel the result
    // is zero and the rotation stays.
    const Vector3 forward = Vector3::cross(t.right(), normal);
    if (forward.sqrMagnitude() > 1e-10f) t.setRotation(Quaternion::lookRotation(forward, normal));
    // Turned after the alignment, about the icon's own up axis. The next step starts from the
    // turned right axis, so the spin adds up.
    if (rotateTargetPositionIcon)
        t.rotate(Vector3(0, rotateTargetPositionIconSpeed * engine::Time::fixedDeltaTime(), 0),
                 engine::Space::Self);
}

// Gives the point at share t of the arc. The sine is 0 at t = 0 and t = 1, so the curve meets both
// ends, and it peaks halfway.
Vector3 launchTrayectory::getParablePoint(Vector3 start, Vector3 end, float t) const {
    const Vector3 along = start + (end - start) * t;
    // The peak grows with distance and gravity: 13 units at 9.81 gives 13 / 65 * 9.81, about 1.96.
    const float height = (end - start).magnitude() / 65 * engine::Physics::gravity().magnitude();
    const float rise = std::sin(engine::Mathf::pi * t) * height;
    const Vector3 up = character ? character->transform().up() : Vector3::up();
    // Heights are compared along this object's own up axis, since the direction transform applies
    // its rotation.
    const float sy = transform().inverseTransformDirection(start).y;
    const float ey = transform().inverseTransformDirection(end).y;
    Vector3 bend = up;
    // Ends less than 0.1 apart in height count as level, and the bulge simply goes along up.
    if (std::abs(sy - ey) >= 0.1f) {
        const Vector3 d = end - start;
        // Removes the height part from the path, and the double cross product then gives a
        // direction square to what is left. With up (0, 1, 0), a path of (0, 3, 4) has the level
        // part (0, 0, 4) and yields (0, -48, 0); a path of (0, -3, 4) yields (0, 48, 0).
        const Vector3 level = d - up * (ey - sy);
        Vector3 n = Vector3::cross(Vector3::cross(d, level), level);
        // A rising path gives a downward vector, so it is flipped to make the arc bulge upwards in
        // both cases.
        if (ey > sy) n = -n;
        // A throw straight up or down has no level part, so the vector is zero and the points stay
        // on the straight line.
        bend = n.magnitude() > 0.00001f ? n.normalized() : Vector3::zero();
    }
    return along + bend * rise;
}
