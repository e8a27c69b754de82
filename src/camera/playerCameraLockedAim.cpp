// Aiming in locked views: the aim point (`lookCameraDirection`) the player moves on the plane of
// a 2.5D view or on the ground of a top-down view, the cursor that shows it, clamped aim
// directions, and the cursor of plain locked views; the weapons read `pointTargetPosition`.
#include <cmath>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/render/camera.h"
#include "engine/ui/rectTransform.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/combat/damage/applyDamage.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/input/playerInputManager.h"
#include "src/input/touch/touchJoystick.h"

using Record = lockedCameraSystem::cameraAxis;
using Directions = lockedCameraSystem::cameraAxis::numberOfAimDirection;

namespace {

// The signed yaw in (-180, 180].
float wrap180(float angle) {
    // fmod keeps the sign of its first argument, so the result lies strictly between -360 and 360
    // and one correction of a full turn is enough. 270 becomes -90, and -180 becomes 180 because
    // the lower end is excluded.
    angle = std::fmod(angle, 360.0f);
    if (angle > 180) angle -= 360;
    if (angle <= -180) angle += 360;
    return angle;
}

}  // namespace

// Scales the viewport position by the canvas size and shifts it by halfMainCanvasSizeDelta, which
// gives an anchored position. With a canvas of 1000 by 600 and a half size of 500 by 300, viewport
// (0.75, 0.5) becomes (250, 0). Without a main camera the last computed position is returned
// unchanged.
Vector2 playerCamera::getIconPosition(Vector3 worldObjectPosition) {
    Camera* camera = getMainCamera();
    if (!camera) return iconPosition2d;
    iconPositionViewPoint = camera->worldToViewportPoint(worldObjectPosition);
    iconPosition2d = Vector2(iconPositionViewPoint.x * mainCanvasSizeDelta.x,
                             iconPositionViewPoint.y * mainCanvasSizeDelta.y) -
                     halfMainCanvasSizeDelta;
    return iconPosition2d;
}

// Reduces a direction to one of two opposite yaws, returned as Euler angles in degrees: 90 or -90
// when the view runs along x, 0 or -180 when it runs along z. The sign of the dot product with the
// aim point's own side axis decides, and a direction exactly across that axis counts as the
// positive side.
Vector3 playerCamera::getLookDirectionTransformRotationValue(Vector3 forwardDirection) {
    Transform* look = lookCameraDirection.get();
    const Vector3 side = look ? (moveInXAxisOn2_5d ? look->right() : look->forward())
                              : (moveInXAxisOn2_5d ? Vector3::right() : Vector3::forward());
    float yaw;
    if (Vector3::dot(forwardDirection, side) < 0)
        yaw = moveInXAxisOn2_5d ? -90.0f : -180.0f;
    else
        yaw = moveInXAxisOn2_5d ? 90.0f : 0.0f;
    return Vector3::up() * yaw;
}

// Prepares the top-down cursor for use without aiming. The limits set here are the box in which
// updateLockedNotAiming keeps the aim point; updateAimTopDown replaces them with the record's own
// limits when its setup runs.
void playerCamera::activateShowCameraCursorWhenNotAimingState() {
    activateIconWhenNotAiming = true;
    searchingToTargetOnLockedCamera = true;
    setLookAtTargetState(true, nullptr);
    moveCameraLimitsXTopDown = Vector2(-9, 9);
    moveCameraLimitsYTopDown = Vector2(-7, 7);
}

// In a locked view the ray goes through the cursor on the screen, otherwise along the main
// camera's forward axis. A caller must expect a zero direction: it is returned when there is no
// camera transform or when forward is too short to normalize.
engine::Ray playerCamera::getCameraRaycastDirection() {
    Camera* camera = getMainCamera();
    if (cameraType == typeOfCamera::locked && camera)
        if (engine::RectTransform* cursor = currentLockedCameraCursor.get())
            return camera->screenPointToRay(cursor->position());
    Transform* from = mainCameraTransform.get();
    if (!from) return engine::Ray(Vector3::zero(), Vector3::zero());
    engine::Ray ray;
    ray.origin = from->position();
    const Vector3 forward = from->forward();
    ray.direction = forward.magnitude() < 0.00001f ? Vector3::zero() : forward.normalized();
    return ray;
}

// Projects a world point to the cursor in one of two coordinate systems: an anchored canvas
// position for a screen space camera, or raw screen pixels otherwise. In the pixel case the depth
// from the projection is dropped, so the cursor stays at z = 0.
void playerCamera::placeCursorOn(Vector3 worldPoint) {
    engine::RectTransform* cursor = currentLockedCameraCursor.get();
    Camera* camera = getMainCamera();
    if (!cursor || !camera) return;
    if (usingScreenSpaceCamera) {
        cursor->anchoredPosition = getIconPosition(worldPoint);
    } else {
        screenPoint = camera->worldToScreenPoint(worldPoint);
        cursor->setPosition(Vector3(screenPoint.x, screenPoint.y, 0));
    }
}

void playerCamera::updateLockedAim() {
    // The methods called from here dereference the record without a check of their own, so this
    // test has to come first.
    if (!currentLockedCameraAxisInfo) return;
    if (!playerAiming) {
        updateLockedNotAiming();
        return;
    }
    // The 2.5D flag is tested before the top-down one and wins if both are set;
    // updateLockedNotAiming uses the same order.
    if (using2_5ViewActive) {
        updateAim2_5d();
    } else if (useTopDownView) {
        updateAimTopDown();
    } else {
        updateAimLockedView();
    }
}

// Handles the frames without aiming in two stages. The first undoes the aim placement when
// setLookDirection is still set from an aim method; the second runs on each call while the locked
// camera is not moving and turns the rig or drives the free top-down cursor.
void playerCamera::updateLockedNotAiming() {
    Record* record = currentLockedCameraAxisInfo;
    playerController* controller = playerControllerManager.get();
    Transform* character = controller ? &controller->transform() : targetToFollow.get();
    Transform* root = rig();
    Transform* look = lookCameraDirection.get();
    if (setLookDirection) {
        if (using2_5ViewActive) {
            if (look) look->setLocalPosition(Vector3::zero());
            if (character) root->setRotation(character->rotation());
        } else if (useTopDownView) {
            if (record->showCameraCursorWhenNotAiming) {
                // The flag is raised just for the duration of the call, so whatever runs inside it
                // sees true and later code sees false again.
                settingShowCameraCursorWhenNotAimingBackToActive = true;
                activateShowCameraCursorWhenNotAimingState();
                settingShowCameraCursorWhenNotAimingBackToActive = false;
            } else if (look) {
                // Centres the point on the ground plane but keeps its height, since the top-down
                // aim moves it in x and z and expects y to stay.
                look->setLocalPosition(Vector3(0, look->localPosition().y, 0));
            }
        }
    }
    // Clearing the flag makes the next aim method run its setup again, with the limits of the
    // record that is current by then. If it stayed set, a new aim would start with the previous
    // limits and position.
    setLookDirection = false;
    currentCameraMovementPosition = Vector3::zero();

    if (!lockedCameraMoving) {
        if (using2_5ViewActive) {
            if (character) root->setRotation(character->rotation());
        } else if (useTopDownView) {
            const bool lookTarget = lookingAtTarget && targetToLook;
            // If the cursor or the aim point is missing, control falls through to the melee and
            // plain cases below even though the record asks for a cursor.
            if (record->showCameraCursorWhenNotAiming && currentLockedCameraCursor && look) {
                if (Transform* parent = lookCameraParent.get(); parent && lockedCameraAxis)
                    parent->setLocalRotation(lockedCameraAxis->localRotation());
                const float speed = record->moveCameraCursorSpeed;
                if (lookTarget) {
                    const Vector3 t = targetToLook->position();
                    look->setPosition(Vector3(t.x, look->position().y, t.z));
                } else {
                    look->setPosition(look->position() + look->right() * (axisValues.x * speed) +
                                      look->forward() * (axisValues.y * speed));
                }
                // The limits apply in local space, so the box follows the parent of the aim point.
                // They also hold for a locked target: with limits of -9 to 9, a target at local x
                // = 12 leaves the point at 9.
                Vector3 local = look->localPosition();
                local.x =
                    Mathf::clamp(local.x, moveCameraLimitsXTopDown.x, moveCameraLimitsXTopDown.y);
                local.z =
                    Mathf::clamp(local.z, moveCameraLimitsYTopDown.x, moveCameraLimitsYTopDown.y);
                look->setLocalPosition(local);
                pointTargetPosition = look->position();
                // The cursor must be placed before the check below, because
                // checkTargetsBelowCursor casts its ray from the cursor's position and may then
                // replace pointTargetPosition.
                placeCursorOn(pointTargetPosition);
                if (record->checkPossibleTargetsBelowCursor) checkTargetsBelowCursor();
            } else if (controller && controller->isPlayerUsingMeleeWeapons()) {
                if (controller->isStrafeModeActive()) {
                    // Reached with this setting on only when the cursor or the aim point was
                    // missing above; the rig then simply takes the camera's rotation.
                    if (record->showCameraCursorWhenNotAiming) {
                        if (lockedMainCameraTransform)
                            root->setRotation(lockedMainCameraTransform->rotation());
                    } else if (lookingAtTarget && targetToLook) {
                        // With a target the aim point follows it on the ground plane and the rig's
                        // rotation is left alone, so horizontal mouse rotation is switched off
                        // here and on again in the branch without a target.
                        useMouseInputToRotateCameraHorizontally = false;
                        if (look) {
                            const Vector3 t = targetToLook->position();
                            look->setPosition(Vector3(t.x, look->position().y, t.z));
                        }
                    } else {
                        useMouseInputToRotateCameraHorizontally = true;
                        if (lockedMainCameraTransform)
                            root->setRotation(lockedMainCameraTransform->rotation());
                    }
                } else {
                    if (character) root->setRotation(character->rotation());
                    useMouseInputToRotateCameraHorizontally = false;
                }
            } else if (lookingAtTarget) {
                useMouseInputToRotateCameraHorizontally = false;
            } else {
                if (character) root->setRotation(character->rotation());
                useMouseInputToRotateCameraHorizontally = false;
            }
        }
    }
    // Remembers the facing from the last frame without aiming. updateAimTopDown uses it to put the
    // first aim point 4 units ahead of the character.
    if (character) targetToFollowForward = character->forward();
}

// Moves the aim point on the vertical plane of the view, optionally snaps a second transform to
// fixed directions, applies the limits, then publishes the result and turns the character. The
// order matters: the published point and the cursor are taken from positions that were already
// limited.
void playerCamera::updateAim2_5d() {
    Record* record = currentLockedCameraAxisInfo;
    Transform* look = lookCameraDirection.get();
    Transform* lookPivot = lookCameraPivot.get();
    Transform* clamp = clampAimDirectionTransform.get();
    Transform* facing = lookDirectionTransform.get();
    playerController* controller = playerControllerManager.get();
    Transform* character = controller ? &controller->transform() : targetToFollow.get();
    if (!currentLockedCameraCursor || !look) return;
    // Just after the aim state changed the rest of the frame waits.
    if (engine::Time::time() < lastTimeAiming + 0.01f) return;
    // Blocked input is replaced by zero instead of leaving the method, so the limits, the cursor
    // and the facing are still updated while the point receives no movement of its own.
    const Vector2 input = (!cameraCanBeUsed || lookingAtFixedTarget) ? Vector2(0, 0) : axisValues;
    const bool alongX = moveInXAxisOn2_5d;
    const bool lookTarget = lookingAtTarget && targetToLook;
    // Copies the target's two coordinates on the view plane and keeps the point's own depth: z
    // when the view runs along x, x when it runs along z. Taking the full position would pull the
    // point off the plane.
    auto onTarget = [&] {
        const Vector3 t = targetToLook->position();
        const Vector3 p = look->position();
        look->setPosition(alongX ? Vector3(t.x, t.y, p.z) : Vector3(p.x, t.y, t.z));
    };

    // Setup that runs once per aim, until setLookDirection is cleared. The circle radius is stored
    // twice because the working copy is rescaled later and needs an unchanged base.
    if (!setLookDirection) {
        moveCameraLimitsX2_5d = record->moveCameraLimitsX2_5d;
        moveCameraLimitsY2_5d = record->moveCameraLimitsY2_5d;
        useCircleCameraLimit2_5d = record->useCircleCameraLimit2_5d;
        circleCameraLimit2_5d = originalCircleCameraLimit2_5d = record->circleCameraLimit2_5d;
        if (lookTarget) {
            onTarget();
        } else {
            const Vector3 side =
                lookPivot ? (alongX ? lookPivot->right() : lookPivot->forward()) : Vector3::right();
            // Starts the point at the limit on the side the character faces. With limits (-6, 6)
            // and the character facing along the positive side, the local start is 6 on the view
            // axis; otherwise, or without a character, it is -6.
            const float limit = character && Vector3::dot(character->forward(), side) > 0
                                    ? moveCameraLimitsX2_5d.y
                                    : moveCameraLimitsX2_5d.x;
            look->setLocalPosition(alongX ? Vector3(limit, 0, 0) : Vector3(0, 0, limit));
        }
        setLookDirection = true;
        if (Transform* pivot = pivotCameraTransform.get())
            pivot->setLocalRotation(Quaternion::identity());
        // The rig takes the character's rotation first, because the facing yaw set next is derived
        // from the rig's forward axis.
        if (character) rig()->setRotation(character->rotation());
        if (facing)
            facing->setEulerAngles(getLookDirectionTransformRotationValue(rig()->forward()));
        lookAngle = Vector2(0, 0);
        if (clamp) clamp->setLocalPosition(look->localPosition());
    }

    if (lookTarget) {
        onTarget();
    } else {
        // The step follows world axes, not the aim point's own. An input of 0.5 with a cursor
        // speed of 0.2 moves the point by 0.1. Reversing flips the sideways part only; up stays
        // up.
        Vector3 stepAlong = (alongX ? Vector3::right() : Vector3::forward()) *
                            (input.x * record->moveCameraCursorSpeed);
        if (record->reverseMovementDirection) stepAlong = -stepAlong;
        currentCameraMovementPosition =
            stepAlong + Vector3::up() * (input.y * record->moveCameraCursorSpeed);
        look->setPosition(look->position() + currentCameraMovementPosition);
    }

    // Measures how far the aim leans from the horizontal on the side the character faces.
    // Multiplying both axes by s mirrors the measurement for the other side, and the flip for the
    // z view keeps one convention: negative f means up, positive f means down.
    if (clampAimDirections && clamp && facing && lookPivot) {
        const Vector3 a = alongX ? lookPivot->right() : lookPivot->forward();
        const float s = Vector3::dot(facing->forward(), a) > 0 ? 1.0f : -1.0f;
        const Vector3 b = alongX ? lookPivot->forward() : lookPivot->right();
        float f = Vector3::signedAngle(look->position() - facing->position(), a * s, b * s);
        if (!alongX) f = -f;
        const float d = look->localPosition().magnitude();
        const float hSide = s > 0 ? moveCameraLimitsX2_5d.y : moveCameraLimitsX2_5d.x;
        float v = 0, h = hSide;
        // Near the centre a tiny movement swings the angle widely, so below this distance the
        // vertical choices are ignored and the straight sideways direction is kept.
        const bool farEnough = d >= minDistanceToCenterClampAim;
        switch (numberOfAimDirections) {
            case Directions::two:
                break;
            case Directions::four:
                if (f >= 45 && farEnough) {
                    v = moveCameraLimitsY2_5d.x;
                    h = 0;
                } else if (f <= -45 && farEnough) {
                    v = moveCameraLimitsY2_5d.y;
                    h = 0;
                }
                break;
            // Example with a facing side limit of 6 and vertical limits of -4 and 4, far enough
            // from the centre: f = -10 gives (6, 0), f = -45 gives the diagonal (6, 4), and f =
            // -70 gives straight up, (0, 4).
            case Directions::eight:
                if (std::fabs(f) >= 30 && farEnough) {
                    v = f > 0 ? moveCameraLimitsY2_5d.x : moveCameraLimitsY2_5d.y;
                    h = (std::fabs(f) > 30 && std::fabs(f) < 60) ? hSide : 0;
                }
                break;
        }
        // Only the clamp transform snaps. The aim point keeps its free position, so the player's
        // input goes on accumulating and can carry the angle over to the next direction.
        const Vector3 local = look->localPosition();
        clamp->setLocalPosition(alongX ? Vector3(h, v, local.z) : Vector3(local.x, v, h));
    }

    Vector3 local = look->localPosition();
    if (useCircleCameraLimit2_5d) {
        // The radius is rebuilt from the original value on each call, so the zoom share does not
        // add up over frames. An original radius of 5 and a zoom value of 4 give 7, and a clamp of
        // (3, 6) reduces that to 6. A clamp of (0, 0) means no clamp.
        if (record->scaleCircleCameraLimitWithDistanceToCamera2_5d) {
            circleCameraLimit2_5d =
                originalCircleCameraLimit2_5d + lockedCameraZoomMovingCameraValue * 0.5f;
            const Vector2 c = record->circleCameraLimitScaleClamp2_5d;
            if (c.x != 0 || c.y != 0)
                circleCameraLimit2_5d = Mathf::clamp(circleCameraLimit2_5d, c.x, c.y);
        }
        local = Vector3::clampMagnitude(local, circleCameraLimit2_5d);
        // Pushes the point out to the circle instead of merely keeping it inside: (3, 4) with a
        // radius of 10 becomes (6, 8). In the z view the pair holds y and z, which is why rim.x
        // goes back into y.
        if (record->moveReticleInFixedCircleRotation2_5d) {
            Vector2 rim = alongX ? Vector2(local.x, local.y) : Vector2(local.y, local.z);
            rim = rim.normalized() * circleCameraLimit2_5d;
            if (alongX) {
                local.x = rim.x;
                local.y = rim.y;
            } else {
                local.y = rim.x;
                local.z = rim.y;
            }
        }
    } else {
        local.y = Mathf::clamp(local.y, moveCameraLimitsY2_5d.x, moveCameraLimitsY2_5d.y);
        // A reference, so the clamp writes straight into the chosen component of local; the depth
        // component is not limited.
        float& along = alongX ? local.x : local.z;
        along = Mathf::clamp(along, moveCameraLimitsX2_5d.x, moveCameraLimitsX2_5d.y);
    }
    look->setLocalPosition(local);

    // A locked target takes precedence over the fixed directions, as snapping would aim beside it.
    // The cursor gets the same point, so it shows where the aim really goes and not the free
    // position.
    pointTargetPosition =
        (clampAimDirections && clamp && !lookTarget) ? clamp->position() : look->position();
    placeCursorOn(pointTargetPosition);

    if (facing) {
        const Vector3 target =
            getLookDirectionTransformRotationValue(look->position() - facing->position());
        // The smooth branch turns only the facing transform, by a share of the remaining rotation:
        // a frame of 0.02 seconds covers a tenth of it. The clamp to 1 keeps a long frame from
        // overshooting.
        if (controller && controller->useSmoothPlayerRotationAxisOn2_5dEnabled) {
            facing->setLocalRotation(Quaternion::lerp(facing->localRotation(),
                                                      Quaternion::euler(target),
                                                      Mathf::clamp01(currentUpdateDeltaTime * 5)));
        } else {
            facing->setLocalRotation(Quaternion::euler(target));
            if (controller && lockedMainCameraTransform) {
                const Vector3 right = lockedMainCameraTransform->right();
                const Vector3 toPoint = pointTargetPosition - controller->transform().position();
                // Turns the character to the camera's right or left, whichever is nearer to the
                // aim point. A point at 120 degrees from the camera's right gives left; exactly 90
                // degrees gives right.
                const Vector3 face = Vector3::angle(toPoint, right) > 90 ? -right : right;
                controller->transform().setRotation(Quaternion::lookRotation(face, Vector3::up()));
            }
        }
    }
}

// Moves the aim point over the ground while its height stays with the transform. It first updates
// the pivot height and parent rotation, then does the setup once per aim, then movement, limits,
// cursor and target check.
void playerCamera::updateAimTopDown() {
    Record* record = currentLockedCameraAxisInfo;
    Transform* look = lookCameraDirection.get();
    playerController* controller = playerControllerManager.get();
    Transform* character = controller ? &controller->transform() : targetToFollow.get();
    if (!look) return;
    if (record->useCustomPivotHeightOffset) {
        // The offset is reloaded from the record on each call, so adding extraPivotOffset below
        // does not accumulate. The extra part itself persists between calls, which lets it ease
        // towards its target and back to 0 when the vertical input is released.
        customPivotOffset = record->customPivotOffset;
        if (record->useOldSchoolAim && controller) {
            const float vertical = controller->getRawAxisValues().y;
            const float target = vertical > 0   ? record->aimOffsetUp
                                 : vertical < 0 ? record->aimOffsetDown
                                                : 0;
            extraPivotOffset =
                Mathf::lerp(extraPivotOffset, target,
                            Mathf::clamp01(currentUpdateDeltaTime * record->aimOffsetChangeSpeed));
            customPivotOffset += extraPivotOffset;
        }
        if (Transform* pivot = lookCameraPivot.get())
            pivot->setLocalPosition(Vector3(0, customPivotOffset, 0));
    }
    if (Transform* parent = lookCameraParent.get(); parent && lockedCameraAxis)
        parent->setLocalRotation(lockedCameraAxis->localRotation());
    const bool lookTarget = lookingAtTarget && targetToLook;

    if (!setLookDirection) {
        moveCameraLimitsXTopDown = record->moveCameraLimitsXTopDown;
        moveCameraLimitsYTopDown = record->moveCameraLimitsYTopDown;
        useCircleCameraLimitTopDown = record->useCircleCameraLimitTopDown;
        // The base value must be kept apart from the working radius, which the scaling below
        // recomputes from it.
        circleCameraLimitTopDown = originalCircleCameraLimitTopDown =
            record->circleCameraLimitTopDown;
        if (character) rig()->setRotation(character->rotation());
        if (lookTarget) {
            const Vector3 t = targetToLook->position();
            look->setPosition(Vector3(t.x, look->position().y, t.z));
        } else if (record->use8DiagonalAim && character) {
            // Converts the character's yaw into one of eight starting offsets, halved so the point
            // starts midway to the limits. With limits of -9 to 9 and -7 to 7, a yaw of 60 gives x
            // = 4.5 and z = 0, while 200 wraps to -160 and gives x = 0 and z = -3.5.
            const float yaw = wrap180(character->eulerAngles().y + record->extraTopDownYRotation);
            const float a = std::fabs(yaw);
            const float side = yaw > 0 ? moveCameraLimitsXTopDown.y : moveCameraLimitsXTopDown.x;
            bool set = true;
            Vector2 offset;
            if (a <= 22.5f)
                offset = Vector2(0, moveCameraLimitsYTopDown.y);
            else if (a > 22.5f && a < 45)
                offset = Vector2(side, moveCameraLimitsYTopDown.y);
            else if (a > 45 && a < 135)
                offset = Vector2(side, 0);
            else if (a > 135 && a < 157.5f)
                offset = Vector2(side, moveCameraLimitsYTopDown.x);
            else if (a >= 157.5f)
                offset = Vector2(0, moveCameraLimitsYTopDown.x);
            else
                set = false;  // exactly 45 or 135 degrees: the point stays
            if (set) {
                Vector3 local = look->localPosition();
                local.x = offset.x * 0.5f;
                local.z = offset.y * 0.5f;
                look->setLocalPosition(local);
            }
        } else if (character) {
            const Vector3 p = character->position() + targetToFollowForward * 4;
            look->setPosition(Vector3(p.x, look->position().y, p.z));
        }
        setLookDirection = true;
    }

    // The target is followed on every call, not just in the setup, so a moving target keeps the
    // point on it. The limits below still apply and can hold the point short of a distant target.
    if (lookTarget) {
        const Vector3 t = targetToLook->position();
        look->setPosition(Vector3(t.x, look->position().y, t.z));
    } else {
        const float speed = record->moveCameraCursorSpeed;
        look->setPosition(look->position() + look->right() * (axisValues.x * speed) +
                          look->forward() * (axisValues.y * speed));
    }

    Vector3 local = look->localPosition();
    if (useCircleCameraLimitTopDown) {
        if (record->scaleCircleCameraLimitWithDistanceToCamera) {
            circleCameraLimitTopDown =
                originalCircleCameraLimitTopDown + lockedCameraZoomMovingCameraValue * 0.5f;
            const Vector2 c = record->circleCameraLimitScaleClamp;
            if (c.x != 0 || c.y != 0)
                circleCameraLimitTopDown = Mathf::clamp(circleCameraLimitTopDown, c.x, c.y);
        }
        local = Vector3::clampMagnitude(local, circleCameraLimitTopDown);
        if (record->moveReticleInFixedCircleRotationTopDown) {
            const Vector2 rim =
                Vector2(local.x, local.z).normalized() * originalCircleCameraLimitTopDown;
            local.x = rim.x;
            local.z = rim.y;
        }
    } else {
        local.x = Mathf::clamp(local.x, moveCameraLimitsXTopDown.x, moveCameraLimitsXTopDown.y);
        local.z = Mathf::clamp(local.z, moveCameraLimitsYTopDown.x, moveCameraLimitsYTopDown.y);
    }
    look->setLocalPosition(local);

    pointTargetPosition = look->position();
    // Lowers only the published point, and with it the cursor; the aim point keeps its height. An
    // offset of 0.5 turns a height of 2 into 1.5. Zero and negative offsets have no effect.
    if (record->reticleOffset > 0) pointTargetPosition -= Vector3::up() * record->reticleOffset;
    placeCursorOn(pointTargetPosition);
    if (record->checkPossibleTargetsBelowCursor) checkTargetsBelowCursor();
}

// Here the cursor's screen position is itself the state that input changes, and the world point is
// derived from it by a ray, the reverse of the 2.5D and top-down methods.
void playerCamera::updateAimLockedView() {
    engine::RectTransform* cursor = currentLockedCameraCursor.get();
    Camera* camera = getMainCamera();
    Record* record = currentLockedCameraAxisInfo;
    playerController* controller = playerControllerManager.get();
    Transform* character = controller ? &controller->transform() : targetToFollow.get();
    if (!cursor || !camera) return;
    Vector3 at = cursor->position();
    if (!playerNavMeshEnabled) {
        if (!setLookDirection) {
            setLookDirection = true;
            if (character) rig()->setRotation(character->rotation());
            if (!(lookingAtTarget && targetToLook) && character) {
                engine::RaycastHit hit;
                // The ray starts one unit above the character's position along its up axis, so
                // that it does not begin at the position itself.
                const Vector3 origin = character->position() + character->up();
                bool placed = false;
                if (engine::Physics::raycast(origin, character->forward(), hit, Mathf::infinity,
                                             layerToLook)) {
                    const Vector3 p = camera->worldToScreenPoint(hit.point);
                    // With unlimited range the hit can lie outside the picture, so it is accepted
                    // only if it projects strictly inside the screen. Otherwise the cursor starts
                    // at a point 3 units ahead of the character.
                    if (p.x > 0 && p.x < float(cachedScreenWidth) && p.y > 0 &&
                        p.y < float(cachedScreenHeight)) {
                        at = p;
                        placed = true;
                    }
                }
                if (!placed)
                    at = camera->worldToScreenPoint(character->position() +
                                                    character->forward() * 3);
            }
            lookAngle = Vector2(0, 0);
            if (Transform* pivot = pivotCameraTransform.get())
                pivot->setLocalRotation(Quaternion::identity());
            if (character) rig()->setRotation(character->rotation());
        }
        at += Vector3(axisValues.x * record->moveCameraCursorSpeed,
                      axisValues.y * record->moveCameraCursorSpeed, 0);
    } else if (cameraCanBeUsed) {
        // A finger (or the mouse standing in for one) puts the cursor where it touches.
        if (touchJoystick::checkTouchPlatform()) {
            // Only touches that began in this frame count, so dragging a finger does not move the
            // cursor. If several begin together, the last one in the list decides.
            for (const engine::Touch& touch : engine::Input::touches())
                if (touch.phase == engine::TouchPhase::Began)
                    at = Vector3(touch.position.x, touch.position.y, at.z);
        } else if (engine::Input::getMouseButtonDown(0)) {
            const engine::Touch finger = touchJoystick::convertMouseIntoFinger();
            at = Vector3(finger.position.x, finger.position.y, at.z);
        }
    }
    // The lower bounds are the cursor's size: one 40 pixels wide stops at x = 40. This also pulls
    // in a starting position that projected outside the screen.
    at.x = Mathf::clamp(at.x, currentLockedCameraCursorSize.x, horizontaLimit);
    at.y = Mathf::clamp(at.y, currentLockedCameraCursorSize.y, verticalLimit);
    // Removes the depth that worldToScreenPoint may have left in z, before the position goes to
    // the cursor and into the ray.
    at.z = 0;
    cursor->setPosition(at);
    engine::RaycastHit hit;
    // When the ray hits nothing, pointTargetPosition keeps its previous value and the aim stays at
    // the last point found.
    if (engine::Physics::raycast(camera->screenPointToRay(at), hit, Mathf::infinity, layerToLook))
        pointTargetPosition = hit.point;
}

// Looks for an object under the cursor and, if it offers a place to shoot, moves the published aim
// point there. The cursor and the aim transform are not moved, so this has to run after both are
// final for the frame.
void playerCamera::checkTargetsBelowCursor() {
    engine::RectTransform* cursor = currentLockedCameraCursor.get();
    Camera* camera = getMainCamera();
    if (!cursor || !camera) return;
    engine::RaycastHit hit;
    const bool found =
        engine::Physics::raycast(camera->screenPointToRay(cursor->position()), hit, Mathf::infinity,
                                 layerToCheckPossibleTargetsBelowCursor);
    currentDetectedSurface = found && hit.collider ? &hit.collider->sceneObject() : nullptr;
    // The place to shoot is looked up only when the detected object changes. Losing the object
    // counts as a change and clears the place.
    if (currentDetectedSurface.get() != currentTargetDetected.get()) {
        currentTargetDetected = currentDetectedSurface;
        currentTargetToAim = currentTargetDetected
                                 ? applyDamage::getPlaceToShoot(currentTargetDetected.get())
                                 : nullptr;
    }
    // The position is read on each call, so the aim follows a moving place between lookups.
    // Without a place, the point set by the calling method stands.
    if (Transform* place = currentTargetToAim.get()) pointTargetPosition = place->position();
}
