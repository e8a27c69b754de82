// 2.5D and top-down placement: where the pivot of a following locked view may go (a group kept
// in frame, a box the character must leave before the camera moves, offsets toward where the
// character faces or moves, the zone limits) and the move of the character onto the plane of a
// 2.5D view.
#include <cmath>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/bounds.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"

using Record = lockedCameraSystem::cameraAxis;

namespace {

// The lower bound is tested first: with crossed bounds a value below the lower bound takes it
// and every other value the upper bound.
float clampLowerFirst(float value, float low, float high) {
    // With low 5 and high 3, a value of 4 gives 5 and a value of 6 gives 3. std::clamp has
    // undefined behaviour for such crossed bounds, so it is no drop-in replacement.
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

}  // namespace

// Builds the pivot position in stages: base point, bound box, facing and movement offsets, then
// zone limits. With calculateOnRunTime false the smoothed offsets are left out and the bound box
// is only placed afresh around the character. The call also changes state: the smoothed offsets,
// the bound box, the measured spread and possibly the main camera's field of view.
Vector3 playerCamera::getPositionToLimit(bool calculateOnRunTime) {
    Record* record = currentLockedCameraAxisInfo;
    Vector3 p = rig()->position();
    if (followingMultipleTargets) {
        std::vector<Vector3> points;
        // Null entries are dropped here, but the branches below go by the length of the full list.
        // Two entries with one null still take the group branch, with a box of zero size; if every
        // entry is null, p stays at the rig position.
        for (const Ref<Transform>& t : multipleTargetsToFollowList)
            if (t) points.push_back(t->position());
        if (multipleTargetsToFollowList.size() == 1 && !points.empty()) {
            p = points.front();
        } else if (multipleTargetsToFollowList.size() >= 2 && !points.empty()) {
            Vector3 low = points.front(), high = points.front();
            for (const Vector3& q : points) {
                low = Vector3::min(low, q);
                high = Vector3::max(high, q);
            }
            // The middle of the bounding box, not the average of the points, so several targets
            // crowded on one side do not pull the view toward them.
            const Vector3 centre = (low + high) * 0.5f;
            const Vector3 size = high - low;
            p = centre;
            // Despite its name this holds the spread of the group in world units. In 2.5D it is
            // measured along the axis of travel. When neither view is active the earlier value
            // stays.
            if (useTopDownView)
                currentMultipleTargetsFov = size.x;
            else if (using2_5ViewActive)
                currentMultipleTargetsFov = moveInXAxisOn2_5d ? size.x : size.z;
            // Raises the pivot by half the ground diagonal of the group. With size.x 6, size.z 8,
            // a multiplier of 2 and centre.y 1 the result is 1 + 10 * 0.5 * 2 = 11, then clamped.
            // The clamp applies to the world height, not to the rise above the group.
            if (!useMultipleTargetFov)
                p.y = Mathf::clamp(centre.y + std::sqrt(size.x * size.x + size.z * size.z) * 0.5f *
                                                  multipleTargetsHeightMultiplier,
                                   minMultipleTargetHeight, maxMultipleTargetHeight);
        }
        // multipleTargetsFovSpeed acts as the spread at which the widest view is reached, and zero
        // is excluded because it is the divisor. With a minimum of 40, a maximum of 80, a value of
        // 20 and a spread of 5, the fraction is 0.25 and the field of view 50.
        if (useMultipleTargetFov && multipleTargetsFovSpeed != 0)
            if (Camera* camera = getMainCamera())
                camera->fieldOfView =
                    multipleTargetsMinFov +
                    (multipleTargetsMaxFov - multipleTargetsMinFov) *
                        Mathf::clamp01(currentMultipleTargetsFov / multipleTargetsFovSpeed);
        // Fraction from 0 to 1 of the extra distance added below; a zero divisor means no extra
        // distance.
        const float k =
            multipleTargetsYPositionSpeed != 0
                ? Mathf::clamp01(currentMultipleTargetsFov / multipleTargetsYPositionSpeed)
                : 0;
        if (using2_5ViewActive) {
            // A reference into p, so the addition below changes p itself. Depth is the axis across
            // the travel direction: z when the character moves along x, otherwise x. The value
            // stored in between is the depth before the extra distance.
            float& depth = moveInXAxisOn2_5d ? p.z : p.x;
            multipleTargetsCurrentYPosition = depth;
            depth += multipleTargetsMaxHeight * k;
        } else if (useTopDownView) {
            multipleTargetsCurrentYPosition = p.y;
            p.y += multipleTargetsMaxHeight * k;
        }
    } else {
        p += extraPositionOffset;
    }

    playerController* controller = playerControllerManager.get();
    if (calculateOnRunTime && record) {
        // This assigns instead of adding, so the box result replaces the group centre or
        // extraPositionOffset worked out above. The offsets that follow are added on top of it.
        if (record->useBoundToFollowPlayer) p = calculateBoundPosition(true);
        const float dt = engine::Time::deltaTime();
        const bool faceSide =
            record->useHorizontalOffsetOnFaceSide || record->useHorizontalOffsetOnFaceSideOnMoving;
        if (faceSide && controller && (using2_5ViewActive || useTopDownView)) {
            Vector3 direction;
            bool standing = false;
            bool moving = false;
            if (using2_5ViewActive) {
                // Standing and moving each use their own tolerance, so they are not strict
                // opposites, and both offsets can be blending at the same time.
                standing = !controller->isPlayerMovingHorizontal(record->inputToleranceOnFaceSide);
                moving =
                    controller->isPlayerMovingHorizontal(record->inputToleranceOnFaceSideOnMoving);
                Transform* pivot = pivotCameraTransform.get();
                const Vector3 reference =
                    pivot ? (moveInXAxisOn2_5d ? pivot->right() : pivot->forward())
                          : Vector3::right();
                // Only the size of the angle is used, to tell which half the character faces. At
                // exactly 90 degrees travel along x counts as negative and travel along z as
                // positive.
                const float angle =
                    Vector3::signedAngle(controller->transform().forward(), reference, rig()->up());
                const bool positive =
                    moveInXAxisOn2_5d ? std::fabs(angle) < 90 : std::fabs(angle) <= 90;
                // The offset runs along a world axis; the pivot's own axes served only for the
                // facing test.
                direction = moveInXAxisOn2_5d ? Vector3::right() : Vector3::forward();
                if (!positive) direction = -direction;
            } else {
                standing = !controller->isPlayerMoving(record->inputToleranceOnFaceSide);
                moving = controller->isPlayerMoving(record->inputToleranceOnFaceSideOnMoving);
                direction = controller->transform().forward();
            }
            // A target of zero lets an offset that no longer applies glide back instead of
            // snapping.
            const Vector3 sideTarget = (standing && record->useHorizontalOffsetOnFaceSide)
                                           ? direction * record->horizontalOffsetOnFaceSide
                                           : Vector3::zero();
            const Vector3 movingTarget =
                (moving && record->useHorizontalOffsetOnFaceSideOnMoving)
                    ? direction * record->horizontalOffsetOnFaceSideOnMoving
                    : Vector3::zero();
            // The current offset and the member passed third persist between calls to carry the
            // smoothing, while the record's field of the same name is the tuning value. Mixing the
            // two up would overwrite the setting.
            horizontalOffsetOnSide = Vector3::smoothDamp(
                horizontalOffsetOnSide, sideTarget, horizontalOffsetOnFaceSideSpeed,
                record->horizontalOffsetOnFaceSideSpeed, Mathf::infinity, dt);
            horizontalOffsetOnSideOnMoving = Vector3::smoothDamp(
                horizontalOffsetOnSideOnMoving, movingTarget,
                horizontalOffsetOnFaceSideOnMovingSpeed,
                record->horizontalOffsetOnFaceSideOnMovingSpeed, Mathf::infinity, dt);
            p += horizontalOffsetOnSide + horizontalOffsetOnSideOnMoving;
        }
        if (using2_5ViewActive && record->use2_5dVerticalOffsetOnMove && controller) {
            const float vertical = controller->getRawAxisValues().y;
            const Vector3 target = vertical > 0 ? Vector3::up() * record->verticalTopOffsetOnMove
                                   : vertical < 0
                                       ? Vector3::down() * record->verticalBottomOffsetOnMove
                                       : Vector3::zero();
            verticalOffsetOnMove =
                Vector3::smoothDamp(verticalOffsetOnMove, target, verticalOffsetOnMoveSpeed,
                                    record->verticalOffsetOnMoveSpeed, Mathf::infinity, dt);
            p += verticalOffsetOnMove;
        }
    } else if (!calculateOnRunTime && record) {
        // The result is dropped on purpose of the call's side effect: it places the box around the
        // character, so later run-time calls start from a fresh box.
        calculateBoundPosition(false);
    }

    // The limits come last so that no offset added above can push the pivot past them.
    if (useCameraLimit) {
        const Vector3 c = currentCameraLimitPosition;
        const Vector3 a = lockedCameraAxis ? lockedCameraAxis->localPosition() : Vector3::zero();
        // The record's own travel axis takes precedence; the camera's member serves only when
        // there is no record.
        const bool alongX = record ? record->moveInXAxisOn2_5d : moveInXAxisOn2_5d;
        // Subtracting the local height of the camera axis makes the limit hold for the pivot plus
        // that offset. With c.y 10, an upper limit of 5 and a.y 2, the pivot stops at 13, and 13 +
        // 2 is the limit of 15.
        if (useHeightLimit)
            p.y = clampLowerFirst(p.y, c.y - heightLimitLower - a.y, heightLimitUpper + c.y - a.y);
        if (alongX) {
            if (useWidthLimit)
                p.x = clampLowerFirst(p.x, c.x - widthLimitLeft - a.x, widthLimitRight + c.x - a.x);
            if (useDepthLimit)
                p.z = clampLowerFirst(p.z, c.z - depthLimitBackward, c.z + depthLimitFront);
        } else {
            // Width follows the travel axis, so for travel along z the width limits act on z and
            // the depth limits on x.
            if (useWidthLimit)
                p.z = clampLowerFirst(p.z, c.z - widthLimitLeft, c.z + widthLimitRight);
            if (useDepthLimit)
                p.x = clampLowerFirst(p.x, c.x - depthLimitBackward, c.x + depthLimitFront);
        }
    }
    return p;
}

// Keeps a box that the character can move inside without moving the target; the box is pushed only
// when the collider crosses an edge. Passing false first places the box anew, which must happen
// before run-time calls can give a meaningful result. Without a record or collider the last target
// is returned unchanged.
Vector3 playerCamera::calculateBoundPosition(bool calculateOnRunTime) {
    Record* record = currentLockedCameraAxisInfo;
    playerController* controller = playerControllerManager.get();
    Collider* collider = controller ? controller->getMainCollider() : nullptr;
    if (!record || !collider) return focusTargetPosition;
    const engine::Bounds b = collider->bounds();
    if (!calculateOnRunTime) {
        // Sides are measured from the collider's centre, but the test below uses its edges. With
        // the centre at 10, widthBoundLeft 2 and a half width of 0.5, the left edge is 8 and the
        // character can go 1.5 units before the box moves.
        focusArea.left = b.center.x - record->widthBoundLeft;
        focusArea.right = b.center.x + record->widthBoundRight;
        // The box starts at the collider's lowest point, so its whole height lies above the feet.
        focusArea.bottom = b.center.y - b.extents.y;
        focusArea.top = focusArea.bottom + record->heightBoundTop;
        focusArea.front = b.center.z + record->depthBoundFront;
        focusArea.backward = b.center.z - record->depthBoundBackward;
        focusArea.velocity = Vector3::zero();
    }
    const Vector3 low = b.min(), high = b.max();
    Vector3 shift;
    // The shift is just the overshoot: with left at 8 and the collider's edge at 7.7 it is -0.3.
    // If the collider sticks out on both sides, the lower side decides.
    if (low.x < focusArea.left)
        shift.x = low.x - focusArea.left;
    else if (high.x > focusArea.right)
        shift.x = high.x - focusArea.right;
    if (low.y < focusArea.bottom)
        shift.y = low.y - focusArea.bottom;
    else if (high.y > focusArea.top)
        shift.y = high.y - focusArea.top;
    if (low.z < focusArea.backward)
        shift.z = low.z - focusArea.backward;
    else if (high.z > focusArea.front)
        shift.z = high.z - focusArea.front;
    // Opposite edges move by the same amount, which keeps the box size constant.
    focusArea.left += shift.x;
    focusArea.right += shift.x;
    focusArea.bottom += shift.y;
    focusArea.top += shift.y;
    focusArea.backward += shift.z;
    focusArea.front += shift.z;
    // This is the displacement of this call, not divided by the frame time.
    focusArea.velocity = shift;
    focusArea.centre = Vector3((focusArea.left + focusArea.right) * 0.5f,
                               (focusArea.bottom + focusArea.top) * 0.5f,
                               (focusArea.backward + focusArea.front) * 0.5f);
    focusTargetPosition = focusArea.centre + record->boundOffset;
    return focusTargetPosition;
}

// Stores the zone limits, which take effect at the next getPositionToLimit call. Limits are
// distances from newCameraLimitPosition, not world coordinates, and the separate width, height and
// depth switches count only while useCameraLimitValue is true.
void playerCamera::setCameraLimit(bool useCameraLimitValue, bool useWidthLimitValue,
                                  float newWidthLimitRight, float newWidthLimitLeft,
                                  bool useHeightLimitValue, float newHeightLimitUpper,
                                  float newHeightLimitLower, Vector3 newCameraLimitPosition,
                                  bool depthLimitEnabled, float newDepthLimitFront,
                                  float newDepthLimitBackward) {
    useCameraLimit = useCameraLimitValue;
    useWidthLimit = useWidthLimitValue;
    widthLimitRight = newWidthLimitRight;
    widthLimitLeft = newWidthLimitLeft;
    useHeightLimit = useHeightLimitValue;
    heightLimitUpper = newHeightLimitUpper;
    heightLimitLower = newHeightLimitLower;
    currentCameraLimitPosition = newCameraLimitPosition;
    useDepthLimit = depthLimitEnabled;
    depthLimitFront = newDepthLimitFront;
    depthLimitBackward = newDepthLimitBackward;
}

// Starts the move onto the 2.5D plane, changing only the coordinate across the travel direction.
// The plane comes from originalLockedCameraPivotPosition, so that must be set beforehand.
void playerCamera::movePlayerToDefaultHorizontalValue2_5d() {
    playerController* controller = playerControllerManager.get();
    if (!controller) return;
    const float plane = moveInXAxisOn2_5d ? originalLockedCameraPivotPosition.z
                                          : originalLockedCameraPivotPosition.x;
    const Vector3 s = controller->transform().position();
    const float current = moveInXAxisOn2_5d ? s.z : s.x;
    if (current == plane || std::fabs(std::fabs(current) - std::fabs(plane)) < 0.01f) return;
    Vector3 target = s;
    (moveInXAxisOn2_5d ? target.z : target.x) = plane;
    // A move still running is stopped first, otherwise two tasks would set the character's
    // position in the same frames. The new task also takes over giving control back at its end.
    stopTask(fixPlayerZPositionCoroutine);
    fixPlayerZPositionCoroutine = startTask(fixPlayerZPosition(target));
}

// Slides the character to the target over several frames, optionally turning it, and holds player
// movement until the camera has settled. The target is taken by value because the caller's local
// variable is gone once the task suspends.
engine::Task playerCamera::fixPlayerZPosition(Vector3 target) {
    playerController* controller = playerControllerManager.get();
    Record* record = currentLockedCameraAxisInfo;
    if (!controller) co_return;
    // Movement stays off until the last line of this task, so whoever stops the task early must
    // see to turning it back on.
    controller->setCanMoveState(false);
    controller->resetPlayerControllerInput();
    controller->resetOtherInputFields();
    Transform& body = controller->transform();
    const Vector3 start = body.position();
    const float speed = record && record->adjustPlayerPositionToFixed2_5dPosition > 0
                            ? record->adjustPlayerPositionToFixed2_5dPosition
                            : 5.0f;
    // Time follows from distance at constant speed: 2 units at the fallback speed of 5 take 0.4
    // seconds.
    const float duration = Vector3::distance(target, start) / speed;
    float t = 0;
    float elapsed = 0;
    if (record && record->rotatePlayerToward2dCameraOnEnter && record->axis) {
        const Vector3 toAxis = record->axis->position() - body.position();
        const float angle = Vector3::signedAngle(body.forward(), toAxis, body.up());
        // The sign of the angle picks the yaw; for travel along x an angle of -30 gives -90. The
        // result is a full target rotation, not a turn added to the current one.
        const float yaw =
            moveInXAxisOn2_5d ? (angle < 0 ? -90.0f : 90.0f) : (angle < 0 ? 180.0f : -180.0f);
        const Quaternion startRotation = body.rotation();
        const Quaternion targetRotation = Quaternion::angleAxis(yaw, body.up());
        for (;;) {
            const float dt = engine::Time::deltaTime();
            // A zero duration completes the blend in the first pass and avoids dividing by zero.
            t += duration > 0 ? dt / duration : 1;
            elapsed += dt;
            body.setPosition(Vector3::lerp(start, target, Mathf::clamp01(t)));
            body.setRotation(Quaternion::lerp(startRotation, targetRotation, Mathf::clamp01(t)));
            // Both rotation and position must arrive. The time cap ends the loop if something else
            // keeps moving the body, since control would otherwise never return.
            if ((Quaternion::angle(body.rotation(), targetRotation) < 0.2f &&
                 Vector3::distance(body.position(), target) < 0.01f) ||
                elapsed > duration + 2)
                break;
            co_await engine::NextFrame{};
        }
    } else {
        for (;;) {
            const float dt = engine::Time::deltaTime();
            t += duration > 0 ? dt / duration : 1;
            elapsed += dt;
            body.setPosition(Vector3::lerp(start, target, Mathf::clamp01(t)));
            if (Vector3::distance(body.position(), target) < 0.01f || elapsed > duration + 1) break;
            co_await engine::NextFrame{};
        }
    }
    // Control returns only after the camera transition ends, or after a short fixed pause when
    // none is running.
    if (lockedCameraMoving) {
        while (lockedCameraMoving) co_await engine::NextFrame{};
    } else {
        co_await engine::waitForSeconds(0.6f);
    }
    // The controller is fetched again because it may have changed or gone during the waits.
    if (playerController* c = playerControllerManager.get()) c->setCanMoveState(true);
}
