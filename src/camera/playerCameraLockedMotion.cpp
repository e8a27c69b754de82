// Locked view motion: each frame of a locked view the rig settles the movement frame after a
// switch, turns the view toward the character, lets the player turn and move it within the
// record's limits, turns it horizontally, moves the camera closer or farther, follows the
// character with the pivot and realigns the view after a gravity change.
#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/core/utils/BezierSpline.h"

using Record = lockedCameraSystem::cameraAxis;

namespace {

// Finds the point of the segment from a to b that lies nearest to p. The value t is the distance
// along the segment: below zero gives a, and past the full length gives b. For a at x 0, b at x 10
// and p at x 4, y 3, t is 4 and the result is x 4, y 0. When a and b coincide the direction is
// zero, so t is 0 and a is returned without a division by zero.
Vector3 projectOnSegment(Vector3 p, Vector3 a, Vector3 b) {
    const Vector3 ab = b - a;
    const float length = ab.magnitude();
    const Vector3 direction = length < 0.00001f ? Vector3::zero() : ab / length;
    const float t = Vector3::dot(p - a, direction);
    if (t < 0) return a;
    if (t * t > ab.sqrMagnitude()) return b;
    return a + direction * t;
}

// Euler angles in [0, 360).
float wrap360(float angle) {
    // The remainder keeps the sign of its input, so a negative result still needs a full turn
    // added: -390 becomes -30 here and 330 on return.
    angle = std::fmod(angle, 360.0f);
    return angle < 0 ? angle + 360.0f : angle;
}

}  // namespace

// The work falls into two groups. Looking at a target, free rotation and free movement are skipped
// while lockedCameraMoving is set; horizontal turning, distance, zoom and aiming come after the
// early return for that same flag. The handover of the movement frame and the movement events run
// in both cases.
void playerCamera::updateLockedCamera() {
    Record* record = currentLockedCameraAxisInfo;
    playerController* controller = playerControllerManager.get();
    const float dt = currentUpdateDeltaTime;

    // A new view's movement frame keeps the old direction until the stick is let go.
    if (lockedCameraChanged && record) {
        // The same axis as before means the movement frame is already right, so the change is
        // merely marked as done in the else branch.
        if (record->axis.get() != previousLockedCameraAxisTransform.get()) {
            const bool usingInput = controller && controller->isPlayerUsingInput();
            if (controller && !controller->isPlayerMoving(0.6f) && !usingInput)
                inputNotPressed = true;
            // Two stages: inputNotPressed first records that the stick was let go, and the new
            // frame is then adopted on fresh input or once the character has come to a full stop.
            // A record that does not ask for the release, or a missing controller, adopts it at
            // once. Until then lockedCameraChanged stays set and the test repeats each frame.
            if ((inputNotPressed &&
                 (usingInput || (controller && !controller->isPlayerMoving(0)))) ||
                !record->changeLockedCameraDirectionOnInputReleased || !controller) {
                setCurrentAxisTransformValues(lockedCameraAxis.get());
                previousLockedCameraAxisTransform = record->axis;
                inputNotPressed = false;
                lockedCameraChanged = false;
                lockedCameraCanFollow = true;
            }
        } else {
            lockedCameraChanged = false;
        }
    }
    if (!record) return;

    const bool aiming = controller && controller->isPlayerAiming();
    Transform* position = lockedCameraPosition.get();
    Transform* axis = lockedCameraAxis.get();
    if (!lockedCameraMoving) {
        if (record->lookAtPlayerPosition) {
            // Leaves its result in currentLockedLimitLookAngle, which the two turns below read: x
            // tilts the camera position and y swings the axis. It has to run first, or they would
            // chase the angle of an earlier frame.
            calculateLockedCameraLookAtPlayerPosition();
            // The factor is the share of the remaining turn covered this frame: a speed of 5 at
            // 0.02 seconds gives 0.1. The clamp stops a long frame from going beyond the target.
            const float t = Mathf::clamp01(dt * record->lookAtPlayerPositionSpeed);
            if (position)
                position->setLocalRotation(
                    Quaternion::slerp(position->localRotation(),
                                      Quaternion::euler(currentLockedLimitLookAngle.x, 0, 0), t));
            if (axis)
                axis->setLocalRotation(
                    Quaternion::slerp(axis->localRotation(),
                                      Quaternion::euler(0, currentLockedLimitLookAngle.y, 0), t));
            // Turning the axis changes what forward means for the character, so the movement frame
            // is refreshed along with it, but not while a switch is still waiting for the stick to
            // be released.
            if (lockedCameraCanFollow) setCurrentAxisTransformValues(axis);
        }

        if (record->cameraCanRotate && cameraCanBeUsed && !aiming) {
            // The x component collects the turn around the vertical and is therefore bounded by
            // rangeAngleY, while the y component collects the tilt and is bounded by rangeAngleX.
            // Both are offsets from the record's original angles, not absolute angles.
            currentLockedLoonAngle.x = Mathf::clamp(
                currentLockedLoonAngle.x + axisValues.x * currentHorizontalRotationSpeed,
                record->rangeAngleY.x, record->rangeAngleY.y);
            // Vertical input is subtracted, so a positive value lowers the tilt angle.
            currentLockedLoonAngle.y =
                Mathf::clamp(currentLockedLoonAngle.y - axisValues.y * currentVerticalRotationSpeed,
                             record->rangeAngleX.x, record->rangeAngleX.y);
            Quaternion cameraTarget =
                Quaternion::euler(record->originalCameraRotationX + currentLockedLoonAngle.y, 0, 0);
            Quaternion axisTarget =
                Quaternion::euler(0, record->originalPivotRotationY + currentLockedLoonAngle.x, 0);
            if (record->smoothRotation) {
                currentLockedCameraRotation = cameraTarget;
                currentLockedPivotRotation = axisTarget;
                if (record->useSpringRotation) {
                    // Any look input restarts the wait, so the spring back begins only after the
                    // input has rested for longer than the delay.
                    if (axisValues.x != 0 || axisValues.y != 0)
                        lastTimeLockedSpringRotation = engine::Time::time();
                    if (engine::Time::time() >
                        lastTimeLockedSpringRotation + record->springRotationDelay) {
                        currentLockedCameraRotation =
                            Quaternion::euler(record->originalCameraRotationX, 0, 0);
                        currentLockedPivotRotation =
                            Quaternion::euler(0, record->originalPivotRotationY, 0);
                        // The stored offset must be cleared with the targets. Otherwise the next
                        // touch of the stick would start from the old angle and the view would
                        // swing back there.
                        currentLockedLoonAngle = Vector2(0, 0);
                    }
                }
                const float t = Mathf::clamp01(dt * record->rotationSpeed);
                if (position)
                    position->setLocalRotation(Quaternion::slerp(position->localRotation(),
                                                                 currentLockedCameraRotation, t));
                if (axis)
                    axis->setLocalRotation(
                        Quaternion::slerp(axis->localRotation(), currentLockedPivotRotation, t));
            } else {
                // Without smoothing the angles are applied directly, and the spring return, which
                // belongs to the smooth branch, has no part.
                if (position) position->setLocalRotation(cameraTarget);
                if (axis) axis->setLocalRotation(axisTarget);
            }
        }

        if (record->canMoveCamera && cameraCanBeUsed && !aiming) {
            // The offset is bounded rather than the final position, so the limits are relative to
            // the record's original axis position. With limits of -2 and 2 and an original x of 5,
            // the axis target stays between 3 and 7.
            currentLockedMoveCameraPosition.x = Mathf::clamp(
                currentLockedMoveCameraPosition.x + axisValues.x * record->moveCameraSpeed,
                record->moveCameraLimitsX.x, record->moveCameraLimitsX.y);
            currentLockedMoveCameraPosition.y = Mathf::clamp(
                currentLockedMoveCameraPosition.y + axisValues.y * record->moveCameraSpeed,
                record->moveCameraLimitsY.x, record->moveCameraLimitsY.y);
            const Vector3 target =
                record->originalCameraAxisLocalPosition +
                Vector3(currentLockedMoveCameraPosition.x, currentLockedMoveCameraPosition.y, 0);
            if (record->smoothCameraMovement) {
                currentLockedCameraMovementPosition = target;
                if (record->useSpringMovement) {
                    if (axisValues.x != 0 || axisValues.y != 0)
                        lastTimeLockedSpringMovement = engine::Time::time();
                    if (engine::Time::time() >
                        lastTimeLockedSpringMovement + record->springMovementDelay) {
                        // As with the rotation spring, both the target and the stored offset
                        // return to rest, so later input starts again from the original position.
                        currentLockedCameraMovementPosition =
                            record->originalCameraAxisLocalPosition;
                        currentLockedMoveCameraPosition = Vector3::zero();
                    }
                }
                if (axis)
                    axis->setLocalPosition(
                        Vector3::lerp(axis->localPosition(), currentLockedCameraMovementPosition,
                                      Mathf::clamp01(dt * record->smoothCameraSpeed)));
            } else if (axis) {
                axis->setLocalPosition(target);
            }
        }
    }

    // Called ahead of the early return so that the start, keep and stop events still follow the
    // input while lockedCameraMoving is set.
    if (useEventOnMovingLockedCamera) checkEventOnMoveCamera(axisValues.x, axisValues.y);
    if (lockedCameraMoving) return;

    // A fixed turn drives the same two transforms toward a set rotation, so the continuous turn
    // has to stay out until it has ended.
    const bool fixedTurnRunning =
        record->useFixedRotationAmount && rotatingLockedCameraFixedRotationAmountActive;
    if (cameraCanBeUsed && record->canRotateCameraHorizontally && !fixedTurnRunning) {
        // When the record uses the toggle, its state alone decides whether look input turns the
        // view; the two mouse settings count only without it.
        const bool byLookInput = record->useLockedCameraRotationInputToggle
                                     ? lockedCameraRotationInputToggleActive
                                     : (record->useMouseInputToRotateCameraHorizontally ||
                                        useMouseInputToRotateCameraHorizontally);
        // Look input is silenced while aiming, but the held buttons still turn the view. At 90
        // degrees per second, a 0.02 second frame and direction -1, the angle is -1.8.
        float angle = 0;
        if (byLookInput)
            angle = aiming ? 0 : dt * record->horizontalCameraRotationSpeed * axisValues.x;
        else if (rotatingLockedCameraToLeft || rotatingLockedCameraToRight)
            angle =
                dt * record->horizontalCameraRotationSpeed * float(lockedCameraRotationDirection);
        // The movement frame and the pivot receive the same angle, which keeps the character's
        // directions in step with what the camera shows.
        if (angle != 0) {
            if (Transform* frame = lockedMainCameraTransform.get())
                frame->rotate(Vector3(0, angle, 0));
            if (Transform* pivot = lockedCameraPivot.get()) pivot->rotate(Vector3(0, angle, 0));
        }
    }

    if (record->useDistanceToTransformToMoveCameraCloserOrFarther && position)
        if (Transform* reference = record->transformToCalculateDistance.get()) {
            const Vector3 character =
                targetToFollow ? targetToFollow->position() : rig()->position();
            // The multiplier is applied before the clamp, so the limit is in camera units. A
            // distance of 10 with multiplier 0.5 gives 5, and a limit of 3 cuts that to 3.
            float d = Vector3::distance(reference->position(), character) *
                      record->cameraDistanceMultiplier;
            if (record->useClampCameraBackwardDirection)
                d = Mathf::clamp(d, 0.0f, record->clampCameraBackwardDirection);
            // A directly proportional record moves the camera back as the distance grows, so the 3
            // from above becomes z -3; otherwise it becomes z 3. The distance limit was applied
            // before the sign and so bounds both directions.
            Vector3 offset(0, 0, record->useDistanceDirectlyProportional ? -d : d);
            // The forward clamp does not shorten a forward offset but drops it entirely, leaving
            // the camera at its original position.
            if (record->useClampCameraForwardDirection && offset.z > 0) offset = Vector3::zero();
            position->setLocalPosition(Vector3::lerp(
                position->localPosition(), record->originalCameraLocalPosition + offset,
                Mathf::clamp01(dt * record->moveCameraCloserOrFartherSpeed)));
        }

    if (record->useZoomByMovingCamera && record->canUseZoom && position) {
        // The zoom input adds to this value without checking bounds, so it is limited here before
        // use and written back. Steps beyond an end are therefore not saved up and need not be
        // undone before the zoom reverses.
        lockedCameraZoomMovingCameraValue =
            Mathf::clamp(lockedCameraZoomMovingCameraValue, record->zoomCameraOffsets.x,
                         record->zoomCameraOffsets.y);
        Vector3 offset = record->originalCameraForward * lockedCameraZoomMovingCameraValue;
        if (record->zoomByMovingCameraDirectlyProportional) offset = -offset;
        position->setLocalPosition(
            Vector3::lerp(position->localPosition(), record->originalCameraLocalPosition + offset,
                          Mathf::clamp01(dt * record->zoomByMovingCameraSpeed)));
    }

    // Aiming comes last, when the turns and moves above have been applied to the view.
    updateLockedAim();
}

// The pivot follows from here only while driving. Pinning the axis to the record's axis comes
// after that, so any shift the follow step gave the axis is overridden.
void playerCamera::lateUpdateLockedCamera() {
    Record* record = currentLockedCameraAxisInfo;
    if (!record) return;
    if (driving) followPlayerPositionOnLockedCamera(currentLateUpdateDeltaTime);
    if (followFixedCameraPosition)
        if (Transform* axis = lockedCameraAxis.get(); axis && record->axis)
            axis->setPosition(record->axis->position());
}

// Turns the line from the camera position to the target into a tilt and a horizontal angle for
// updateLockedCamera. It moves nothing itself, and without a record or camera position the
// previous angles stay in place.
void playerCamera::calculateLockedCameraLookAtPlayerPosition() {
    Record* record = currentLockedCameraAxisInfo;
    Transform* position = lockedCameraPosition.get();
    if (!record || !position) return;
    Vector3 from = position->position();
    // The offset is measured along the axis's own directions, so it turns with the view.
    if (record->usePositionOffset)
        if (Transform* axis = lockedCameraAxis.get())
            from += axis->right() * record->positionOffset.x +
                    axis->up() * record->positionOffset.y +
                    axis->forward() * record->positionOffset.z;

    Vector3 target = targetToFollow ? targetToFollow->position() : rig()->position();
    if (record->lookAtCustomTarget) {
        // The target becomes the centre of the box around the listed transforms, not their
        // average: points at x 0, 2 and 10 give 5, not 4. One far target thus counts as much as a
        // group on the other side.
        if (record->lookAtCustomMultipleTargets) {
            bool first = true;
            Vector3 low, high;
            for (const Ref<Transform>& t : record->lookAtCustomMultipleTargetsList) {
                if (!t) continue;
                const Vector3 p = t->position();
                if (first) {
                    low = high = p;
                    first = false;
                }
                low = Vector3::min(low, p);
                high = Vector3::max(high, p);
            }
            // With no usable entry in the list the character remains the target.
            if (!first) target = (low + high) * 0.5f;
        } else if (record->customTargetToLook) {
            target = record->customTargetToLook->position();
        }
    }
    const Vector3 angles = Quaternion::lookRotation(target - from, Vector3::up()).eulerAngles();
    float x = wrap360(angles.x);
    float y = wrap360(angles.y);
    // The angle is applied as a local rotation of the axis, so the pivot's own turn is taken out
    // first to avoid counting it twice.
    if (Transform* pivot = lockedCameraPivot.get()) y -= pivot->localEulerAngles().y;
    if (record->useRotationLimits) {
        // A tilt above 180 is really a negative one and must be converted before clamping, or it
        // would land on the wrong limit. For example 350 becomes -10, and with a lower limit of -5
        // it ends at -5.
        if (x > 180)
            x = Mathf::clamp(x - 360, record->rotationLimitsX.x, 0.0f);
        else
            x = Mathf::clamp(x, record->rotationLimitsX.x, record->rotationLimitsX.y);
        y = Mathf::clamp(y, record->rotationLimitsY.x, record->rotationLimitsY.y);
    }
    currentLockedLimitLookAngle = Vector2(x, y);
}

// Picks a goal from the spline, the waypoint path or the camera limits, then brings the pivot and
// the movement frame there together. It does nothing unless the record follows the player.
void playerCamera::followPlayerPositionOnLockedCamera(float deltaTimeToUse) {
    Record* record = currentLockedCameraAxisInfo;
    if (!record || !record->followPlayerPosition) return;
    Transform* pivot = lockedCameraPivot.get();
    if (!pivot) return;
    const Vector3 character = targetToFollow ? targetToFollow->position() : rig()->position();

    Vector3 goal;
    if (record->useWaypoints && record->useSpline && record->mainSpline) {
        goal =
            record->mainSpline->FindNearestPointTo(character, record->splineAccuracy, 30, 0.025f);
    } else if (record->useWaypoints) {
        const std::vector<Ref<Transform>>& points = record->waypointList;
        float best = 0;
        closestWaypointIndex = -1;
        closestWaypoint = nullptr;
        for (size_t i = 0; i < points.size(); ++i) {
            // Empty entries are skipped but keep their place, so closestWaypointIndex remains an
            // index into the full list and its neighbours can be found from it.
            if (!points[i]) continue;
            const float d = (points[i]->position() - character).sqrMagnitude();
            if (best == 0 || d < best) {
                best = d;
                closestWaypointIndex = int(i);
                closestWaypoint = points[i];
            }
        }
        // A path needs at least two entries and one usable waypoint. Failing that, the goal falls
        // back to the character itself and the follow goes on.
        if (closestWaypointIndex < 0 || points.size() < 2) {
            Debug::log(
                "WARNING: Closest position of the player to the waypoint list not found, "
                "make sure it is properly configured");
            goal = character;
        } else {
            const int n = int(points.size());
            const int c = closestWaypointIndex;
            auto at = [&](int i) {
                // A neighbour may be an empty entry, in which case the character's position stands
                // in for it.
                return points[size_t(i)] ? points[size_t(i)]->position() : character;
            };
            // The first and last waypoints have a single neighbour, so one segment is enough.
            if (c == 0) {
                goal = projectOnSegment(character, at(0), at(1));
            } else if (c == n - 1) {
                goal = projectOnSegment(character, at(n - 1), at(n - 2));
            } else {
                // At an inner waypoint the nearest point may lie on either side, so both segments
                // are tried and the one closer to the character wins. On a tie the previous
                // segment is used.
                const Vector3 fromPrevious = projectOnSegment(character, at(c - 1), at(c));
                const Vector3 fromNext = projectOnSegment(character, at(c + 1), at(c));
                goal = (fromNext - character).sqrMagnitude() <
                               (fromPrevious - character).sqrMagnitude()
                           ? fromNext
                           : fromPrevious;
            }
        }
    } else {
        // The look parent is placed before the goal is requested: on the character when a camera
        // limit is in use, otherwise back at its local origin.
        if (Transform* parent = lookCameraParent.get()) {
            if (useCameraLimit)
                parent->setPosition(character);
            else
                parent->setLocalPosition(Vector3::zero());
        }
        goal = getPositionToLimit(true);
    }

    Transform* frame = lockedMainCameraTransform.get();
    if (!record->followPlayerPositionSmoothly ||
        (driving && !record->keepSmoothFollowOnVehicleDriving)) {
        // Snapping applies to records without smoothing, and also to driving unless the record
        // asks to keep the smooth follow.
        pivot->setPosition(goal);
        if (frame) frame->setPosition(goal);
        return;
    }
    Vector3 next;
    const float frameTime = engine::Time::deltaTime();
    if (record->useLerpToFollowPlayerPosition) {
        // Despite the setting's name this is a constant speed, not a fraction of the distance: at
        // speed 5 and 0.02 seconds the pivot moves at most 0.1 units and never passes the goal.
        // This mode uses the time step passed in, whereas the damped modes use the engine's frame
        // time.
        next = Vector3::moveTowards(pivot->position(), goal,
                                    record->followPlayerPositionSpeed * deltaTimeToUse);
    } else if (record->useSeparatedVerticalHorizontalSpeed) {
        // In the damped modes the speed setting is passed as the smoothing time, so a larger value
        // makes the camera lag more. The damped coordinates are kept in fields between calls and
        // are not read back from the pivot.
        newVerticalPosition = Mathf::smoothDamp(
            newVerticalPosition, goal.y, newVerticalPositionVelocity,
            record->verticalFollowPlayerPositionSpeed, Mathf::infinity, frameTime);
        const float horizontalGoal = record->moveInXAxisOn2_5d ? goal.x : goal.z;
        newHorizontalPosition = Mathf::smoothDamp(
            newHorizontalPosition, horizontalGoal, newHorizontalPositionVelocity,
            record->horizontalFollowPlayerPositionSpeed, Mathf::infinity, frameTime);
        // The axis across the direction of movement is taken from the pivot unchanged, so the
        // follow never alters the view's depth.
        const Vector3 p = pivot->position();
        next = record->moveInXAxisOn2_5d ? Vector3(newHorizontalPosition, newVerticalPosition, p.z)
                                         : Vector3(p.x, newVerticalPosition, newHorizontalPosition);
    } else {
        next =
            Vector3::smoothDamp(pivot->position(), goal, lockedCameraFollowPlayerPositionVelocity,
                                record->followPlayerPositionSpeed, Mathf::infinity, frameTime);
    }
    pivot->setPosition(next);
    if (frame) frame->setPosition(next);
}

// With fixed turns a press starts one full step, the release means nothing, and presses during a
// running step are ignored. Otherwise the button acts for as long as it is held.
void playerCamera::setLockedCameraRotationActiveToRight(bool holdingButton) {
    Record* record = currentLockedCameraAxisInfo;
    if (record && record->useFixedRotationAmount) {
        if (holdingButton && !rotatingLockedCameraFixedRotationAmountActive)
            rotateLockedCameraFixedRotationAmount(true);
        return;
    }
    rotatingLockedCameraToRight = holdingButton;
    // Letting go of right while left is still held hands the direction back to left, giving -1; in
    // the other cases it is 1.
    lockedCameraRotationDirection = (!holdingButton && rotatingLockedCameraToLeft) ? -1 : 1;
}

void playerCamera::setLockedCameraRotationActiveToLeft(bool holdingButton) {
    Record* record = currentLockedCameraAxisInfo;
    if (record && record->useFixedRotationAmount) {
        if (holdingButton && !rotatingLockedCameraFixedRotationAmountActive)
            rotateLockedCameraFixedRotationAmount(false);
        return;
    }
    rotatingLockedCameraToLeft = holdingButton;
    // The mirror of the right button: releasing left with right still held gives 1, otherwise -1.
    lockedCameraRotationDirection = (!holdingButton && rotatingLockedCameraToRight) ? 1 : -1;
}

void playerCamera::rotateLockedCameraFixedRotationAmount(bool rotateToRight) {
    stopRotateLockedCameraFixedRotationAmount();
    rotateLockedCameraFixedAmountCoroutine =
        startTask(rotateLockedCameraFixedRotationAmountCoroutine(rotateToRight));
}

void playerCamera::stopRotateLockedCameraFixedRotationAmount() {
    // A stopped task never reaches its own last line, so the flag is cleared by hand; left set, it
    // would block both the buttons and the continuous turn.
    rotatingLockedCameraFixedRotationAmountActive = false;
    stopTask(rotateLockedCameraFixedAmountCoroutine);
}

engine::Task playerCamera::rotateLockedCameraFixedRotationAmountCoroutine(bool rotateToRight) {
    rotatingLockedCameraFixedRotationAmountActive = true;
    Record* record = currentLockedCameraAxisInfo;
    Transform* frame = lockedMainCameraTransform.get();
    if (!record || !frame) {
        rotatingLockedCameraFixedRotationAmountActive = false;
        co_return;
    }
    const float stepAngle =
        rotateToRight ? record->fixedRotationAmountToRight : record->fixedRotationAmountToLeft;
    // The step is added as given for both directions, so its sign in the record decides which way
    // the view turns. With an upright frame at 30 degrees, a step of 90 aims for 120.
    const Quaternion target = Quaternion::euler(frame->eulerAngles() + frame->up() * stepAngle);
    // The time follows from the angle still to cover: 90 degrees at a speed of 45 takes 2 seconds.
    // A speed of zero or less gives no duration, and the first pass then goes straight to the
    // target.
    const float duration =
        record->fixedRotationAmountSpeed > 0
            ? Quaternion::angle(frame->rotation(), target) / record->fixedRotationAmountSpeed
            : 0;
    float t = 0;
    float elapsed = 0;
    for (;;) {
        const float dt = currentUpdateDeltaTime;
        t += duration > 0 ? dt / duration : 1;
        // Each pass blends from the current rotation with a growing t, so the turn gathers pace
        // and arrives no later than t reaching 1. The transforms are fetched again because they
        // may have gone between frames.
        if (Transform* f = lockedMainCameraTransform.get())
            f->setRotation(Quaternion::lerp(f->rotation(), target, Mathf::clamp01(t)));
        if (Transform* pivot = lockedCameraPivot.get())
            pivot->setRotation(Quaternion::lerp(pivot->rotation(), target, Mathf::clamp01(t)));
        elapsed += dt;
        Transform* f = lockedMainCameraTransform.get();
        // Being within 0.2 degrees counts as arrived. The time limit, two seconds beyond the
        // planned duration, ends the loop even if something else keeps turning the frame.
        if (!f || Quaternion::angle(f->rotation(), target) < 0.2f || elapsed > duration + 2) break;
        co_await engine::NextFrame{};
    }
    // The flag stays up for one more frame, so a new turn cannot begin in the frame in which this
    // one arrives.
    co_await engine::NextFrame{};
    rotatingLockedCameraFixedRotationAmountActive = false;
}

// Compares the input with the state of the last call. The keep event fires on every call with
// input, the start and stop events only on a change; on the first moving call keep fires before
// start.
void playerCamera::checkEventOnMoveCamera(float x, float y) {
    if (x != 0 || y != 0) {
        movingCameraState = true;
        eventOnKeepMovingLockedCamera.invoke();
        if (movingCameraState != movingCameraPrevioslyState) {
            movingCameraPrevioslyState = movingCameraState;
            eventOnStartMovingLockedCamera.invoke();
        }
    } else {
        movingCameraState = false;
        if (movingCameraPrevioslyState) {
            movingCameraPrevioslyState = false;
            eventOnStopMovingLockedCamera.invoke();
        }
    }
}

// Realigns the view to a new ground normal. The pivot is turned for a moment to find where the
// axis would rest under the new gravity, then put back, and the axis glides to that place over the
// following frames.
void playerCamera::setLockedMainCameraTransformRotation(Vector3 normal) {
    if (!cameraCurrentlyLocked) return;
    Record* record = currentLockedCameraAxisInfo;
    Transform* pivot = lockedCameraPivot.get();
    Transform* frame = lockedMainCameraTransform.get();
    if (!pivot || !frame) return;
    const Quaternion remembered = pivot->rotation();
    const bool alongX = moveInXAxisOn2_5d;
    if (alongX)
        pivot->setEulerAngles(
            Vector3(0, 0, Quaternion::lookRotation(Vector3::forward(), normal).eulerAngles().z));
    else
        pivot->setEulerAngles(
            Vector3(Quaternion::lookRotation(Vector3::right(), normal).eulerAngles().z, 0, 0));

    float roll = 0;
    float parentAngle = 0;
    // With the normal pointing straight up both angles stay 0, which returns the frame and the
    // look parent to level.
    if ((normal - Vector3::up()).sqrMagnitude() >= 1e-10f) {
        const Vector3 about = alongX ? Vector3::forward() : Vector3::right();
        const float h = Vector3::signedAngle(normal, Vector3::up(), about);
        const float a = Vector3::signedAngle(normal, Vector3::right(), about);
        // For h of 30, both angles are -30.
        if ((h > 0 && h < 85) || (h > 85 && h < 95)) {
            roll = -h;
            parentAngle = -h;
        } else if (h > 90 && h < 175) {
            // Past the vertical wall the roll is taken from the angle to the right direction.
            // Moving along x with h at 120, a is 30, so the roll is 60 and the parent angle 240.
            roll = 90 - a;
            parentAngle = 360 - h;
        } else {
            // Covers ceilings and negative angles: h of 180 gives roll 0 and parent 180, h of -120
            // gives -30 and 120, and h of -45 gives 45 for both.
            roll = (h > 175 && h < 185) ? 0 : (h < -90 ? h + 90 : std::fabs(h));
            parentAngle = std::fabs(h);
        }
    }
    const Vector3 e = frame->eulerAngles();
    frame->setEulerAngles(Vector3(e.x, e.y, roll));
    if (Transform* parent = lookCameraParent.get())
        parent->setLocalRotation(alongX ? Quaternion::euler(0, 0, parentAngle)
                                        : Quaternion::euler(parentAngle, 0, 0));

    const Vector3 original = record ? record->originalCameraAxisLocalPosition : Vector3::zero();
    Vector3 local = original;
    if (Transform* aux = auxLockedCameraAxis.get()) {
        // The order matters: the world point is read while the pivot is turned, and the pivot is
        // restored before the point is written back. Restoring it later would simply return the
        // original local position.
        aux->setLocalPosition(original);
        const Vector3 world = aux->position();
        pivot->setRotation(remembered);
        aux->setPosition(world);
        local = aux->localPosition();
    } else {
        pivot->setRotation(remembered);
    }
    // The depth coordinate, z when moving along x and x otherwise, keeps its original value so
    // that the realignment does not change the camera's distance.
    setLockedCameraAxisPositionOnGravityChange(alongX ? Vector3(local.x, local.y, original.z)
                                                      : Vector3(original.x, local.y, local.z));
}

void playerCamera::setLockedCameraAxisPositionOnGravityChange(Vector3 newPosition) {
    // A glide still running from an earlier gravity change is ended first, or two tasks would pull
    // the axis to different places.
    stopTask(adjustLockedCameraAxisPositionOnGravityChangeCoroutine);
    adjustLockedCameraAxisPositionOnGravityChangeCoroutine =
        startTask(adjustLockedCameraAxisPositionOnGravityChange(newPosition));
}

engine::Task playerCamera::adjustLockedCameraAxisPositionOnGravityChange(Vector3 newPosition) {
    float i = 0;
    while (i < 1) {
        const float speed =
            currentLockedCameraAxisInfo ? currentLockedCameraAxisInfo->cameraTransitionSpeed : 1.0f;
        // Progress grows by the transition speed per second, so a speed of 2 finishes in about
        // half a second, and a speed of zero or less counts as 1 so the loop can end. The last
        // pass blends with a factor of 1 and lands exactly on the new position.
        i += currentUpdateDeltaTime * (speed > 0 ? speed : 1.0f);
        if (Transform* axis = lockedCameraAxis.get())
            axis->setLocalPosition(
                Vector3::lerp(axis->localPosition(), newPosition, Mathf::clamp01(i)));
        co_await engine::NextFrame{};
    }
}

void playerCamera::setNewCameraForwardPosition(float newCameraForwardPosition) {
    Transform* axis = lockedCameraAxis.get();
    Record* record = currentLockedCameraAxisInfo;
    if (!axis) return;
    Camera* camera = getMainCamera();
    // The camera object is detached only when it is separate from mainCameraTransform; it keeps
    // its world pose so that moving the axis does not drag it along.
    Transform* cameraObject = camera && &camera->transform() != mainCameraTransform.get()
                                  ? &camera->transform()
                                  : nullptr;
    if (cameraObject) cameraObject->setParent(nullptr, true);
    Vector3 local = axis->localPosition();
    if (moveInXAxisOn2_5d)
        local.z = newCameraForwardPosition;
    else
        local.x = newCameraForwardPosition;
    axis->setLocalPosition(local);
    if (record) {
        // The record's rest position must change too, because camera movement and gravity
        // realignment start from it and would otherwise bring back the old depth.
        if (moveInXAxisOn2_5d)
            record->originalCameraAxisLocalPosition.z = newCameraForwardPosition;
        else
            record->originalCameraAxisLocalPosition.x = newCameraForwardPosition;
    }
    if (cameraObject && lockedCameraPosition)
        cameraObject->setParent(lockedCameraPosition.get(), true);
    // Started last, with the axis in place and the camera attached again.
    lockedCameraMovement(true);
}

// Passes both press and release on, but only in a locked view with camera input enabled and a
// record that does not ignore the turn buttons.
void playerCamera::inputRotateLockedCameraToRight(bool holdingButton) {
    if (!cameraActionsInputEnabled || cameraType != typeOfCamera::locked) return;
    if (currentLockedCameraAxisInfo &&
        !currentLockedCameraAxisInfo->ignoreCameraRotationToLeftAndRightInput)
        setLockedCameraRotationActiveToRight(holdingButton);
}

void playerCamera::inputRotateLockedCameraToLeft(bool holdingButton) {
    if (!cameraActionsInputEnabled || cameraType != typeOfCamera::locked) return;
    if (currentLockedCameraAxisInfo &&
        !currentLockedCameraAxisInfo->ignoreCameraRotationToLeftAndRightInput)
        setLockedCameraRotationActiveToLeft(holdingButton);
}

void playerCamera::inputToggleLockedCameraRotation() {
    if (!cameraActionsInputEnabled || cameraType != typeOfCamera::locked) return;
    if (currentLockedCameraAxisInfo &&
        currentLockedCameraAxisInfo->useLockedCameraRotationInputToggle)
        lockedCameraRotationInputToggleActive = !lockedCameraRotationInputToggleActive;
}

void playerCamera::inputMoveLockedCameraZoom(bool moveForward) {
    if (!cameraActionsInputEnabled || cameraType != typeOfCamera::locked) return;
    if (!currentLockedCameraAxisInfo) return;
    const float amount = currentLockedCameraAxisInfo->zoomByMovingCameraAmount;
    // Only the wanted offset changes here; updateLockedCamera limits it and moves the camera when
    // the record allows zoom.
    lockedCameraZoomMovingCameraValue += moveForward ? amount : -amount;
}
