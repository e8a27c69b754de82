// Hanging from the ledge underfoot: standing near a drop, the character finds a hang point on
// the edge in front of it; once the player confirms (a short tap toward the drop) or at once,
// the input is overridden so the character walks off the edge and then, in the air, back toward
// the wall, where the air probes catch the ledge. An optional screen icon marks the hang point.
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/rectTransform.h"
#include "src/character/controller/playerController.h"
#include "src/input/playerInputManager.h"
#include "src/locomotion/ledges/climbLedgeSystem.h"
#include "src/locomotion/ledges/ledgeZoneSystem.h"

using engine::Time;

// Works in two phases, kept apart by surfaceToHangOnGroundFound. The first looks for a hang point
// with a chain of casts, and each failed test returns with the flag still false, so a later call
// starts over. The second waits for the tap, or starts at once when
// onlyHangFromLedgeIfPlayerIsNotMoving is off. Casts leave their result in the shared member hit,
// so whatever is needed from one must be copied before the next.
void climbLedgeSystem::checkHangFromLedgeOnGround() {
    playerController* motor = playerControllerManager.get();
    engine::Transform* probe = hangFromLedgeOnGroundRaycastPosition.get();
    engine::Transform* hold = holdLedgeZone.get();
    if (!checkForHangFromLedgeOnGround || !motor || !probe || !hold) return;

    if (!surfaceToHangOnGroundFound) {
        // The time of the last find survives stopHangFromLedge, so a rejected tap or a cancelled
        // attempt is not followed by a new search until one second after that find.
        if (Time::time() <= lastTimeLedgeToHangFound + 1) return;
        if (onlyHangFromLedgeIfPlayerIsNotMoving && !motor->isPlayerMoving(0)) return;
        const Vector3 direction = probe->forward();
        // Ground right ahead: no drop here.
        if (cast(probe->position(), direction, checkForHangFromLedgeOnGroundRaycastDistance))
            return;
        // Step back toward the character until the probe meets the top of the edge.
        Vector3 origin = probe->position();
        bool found = false;
        // At most 100 steps of 0.05, so an edge further back than about 5 units is not found.
        for (int i = 0; i < 100 && !found; ++i) {
            if (cast(origin, direction, climbLedgeRayDownDistance))
                found = true;
            else
                origin = origin - probe->up() * 0.05f;
        }
        if (!found) return;
        // The hold point moves here, before the remaining tests. Until surfaceToHangOnGroundFound
        // is set its position is only a candidate.
        hold->setPosition(hit.point + up() * 0.04f);
        if (checkLedgeZoneDetectedByRaycast) {
            SceneObject* surface = hit.collider ? &hit.collider->sceneObject() : nullptr;
            currentSurfaceFoundBelow = surface;
            // The zone is looked up only when the surface changes; on the same surface the flags
            // from the earlier lookup still decide.
            if (surface != previousSurfaceFoundBelow.get()) {
                previousSurfaceFoundBelow = surface;
                const ledgeZoneSystem* zone =
                    surface ? surface->getComponent<ledgeZoneSystem>() : nullptr;
                stopHangFromLedgeAction = zone ? zone->avoidPlayerGrabLedge : false;
                canClimbCurrentLedgeZone = zone ? zone->ledgeZoneCanBeClimbed : true;
                canCheckForHangFromLedgeOnGround =
                    zone ? zone->canCheckForHangFromLedgeOnGround : true;
            }
            if (!canCheckForHangFromLedgeOnGround || stopHangFromLedgeAction) return;
        }
        // The wall under the edge, seen from out over the drop.
        const Vector3 holdPoint = hold->position();
        // The ray starts 1.4 ahead of the hold point and 1 below it and runs back toward the
        // character. For a wall straight below the hold point the cast distance must therefore
        // exceed 1.4.
        if (!cast(holdPoint + forward() * 1.4f - up(), -forward(),
                  checkForHangFromLedgeOnGroundRaycastDistance))
            return;
        // Copied now because the cast for lower ground writes to hit as well.
        const Vector3 wallNormal = hit.normal;
        // Ground within 2 m below the edge: a step, not a drop.
        if (cast(holdPoint + wallNormal * 0.5f, -up(), 2)) return;
        surfaceToHangNormal = wallNormal;
        // With the hold point looking at the wall, forward input means toward the wall and
        // backward input means off the edge. updateHangFromLedgeSteering relies on this.
        hold->setRotation(Quaternion::lookRotation(-wallNormal, up()));
        lastTimeLedgeToHangFound = Time::time();
        surfaceToHangOnGroundFound = true;
        // Moved half a unit out over the drop, so the direction from the character to this point,
        // tested against the tap, leads across the edge. The icon is placed here too.
        hold->setPosition(holdPoint + wallNormal * 0.5f);
        note("hang point found on ground");
    }

    // From here on updateHangFromLedgeSteering drives the attempt, and no tap is read.
    if (movingTowardSurfaceToHang) return;
    if (!onlyHangFromLedgeIfPlayerIsNotMoving) {
        startSteppingOffTheEdge();
        return;
    }
    // The tap toward the hang point.
    if (Time::time() <= lastTimeLedgeToHangFound + 0.5f) return;
    if (hasToLookAtLedgePositionOnFirstPerson && firstPersonActive &&
        !ledgeZoneCloseEnoughToScreenCenter)
        return;
    const float m = motor->currentMoveInput.magnitude();
    if (m != 0) {
        if (!movementInputPressed) {
            lastTimeVerticalInputPressed = Time::time();
            movementInputPressed = true;
        }
        // Updated only while there is input, so after the release it still holds the last
        // direction pushed.
        lastMovementDirection = motor->currentMoveInput;
    } else if (movementInputPressed) {
        movementInputReleased = true;
    }
    if (!movementInputReleased) return;
    const float angle = Vector3::signedAngle(lastMovementDirection,
                                             hold->position() - playerTransform->position(), up());
    // The time runs from press to release. Pressed at 10.0 and released at 10.3, the tap counts if
    // it points less than 90 degrees away from the hold point; released at 10.5 it is too long,
    // and the hang point is dropped.
    if (Time::time() < lastTimeVerticalInputPressed + 0.4f && std::fabs(angle) < 90) {
        startSteppingOffTheEdge();
        // updateHangFromLedgeIcon returns early once the character is moving, so the icon has to
        // be hidden here.
        if (useHangFromLedgeIcon) enableOrDisableHangFromLedgeIcon(false);
    } else {
        stopHangFromLedge();
    }
}

// Starts the timer and sets the flag that updateHangFromLedgeSteering acts on. The hold point must
// already be placed and turned to the wall, since it becomes the reference for movement input.
void climbLedgeSystem::startSteppingOffTheEdge() {
    lastTimeMovingTowardSurfaceToHang = Time::time();
    movingTowardSurfaceToHang = true;
    previouslyMovingTowardSurfaceToHang = true;
    // Movement input is read relative to the hold point, which looks at the wall.
    if (playerController* motor = playerControllerManager.get())
        motor->overrideMainCameraTransformDirection(holdLedgeZone.get(), true);
    note("moving toward surface to hang");
}

// Projects the hang point to the screen and shows the icon only while the point is in view. The
// early return leaves the icon as it is; startup of the walk and stopHangFromLedge hide it
// themselves.
void climbLedgeSystem::updateHangFromLedgeIcon() {
    if (!playerOnGround || !checkForHangFromLedgeOnGround || !surfaceToHangOnGroundFound ||
        movingTowardSurfaceToHang || !onlyHangFromLedgeIfPlayerIsNotMoving)
        return;
    engine::Transform* hold = holdLedgeZone.get();
    Camera* camera = mainCamera.get();
    if (useHangFromLedgeIcon && hold && camera) {
        currentIconPosition = hold->position();
        if (usingScreenSpaceCamera) {
            screenPoint = camera->worldToViewportPoint(currentIconPosition);
            // Viewport coordinates run from 0 to 1 across the screen. A z of 0 or less lies behind
            // the camera, where x and y could still look valid.
            targetOnScreen = screenPoint.x > 0 && screenPoint.x < 1 && screenPoint.y > 0 &&
                             screenPoint.y < 1 && screenPoint.z > 0;
        } else {
            screenWidth = static_cast<float>(engine::Screen::width());
            screenHeight = static_cast<float>(engine::Screen::height());
            screenPoint = camera->worldToScreenPoint(currentIconPosition);
            targetOnScreen = screenPoint.z > 0 && screenPoint.x > 0 &&
                             screenPoint.x < screenWidth && screenPoint.y > 0 &&
                             screenPoint.y < screenHeight;
        }
        if (targetOnScreen && hangFromLedgeIcon) {
            engine::Transform& icon = hangFromLedgeIcon->transform();
            if (useFixedDeviceIconPosition) {
                icon.setPosition(originalDeviceIconPosition);
            } else if (usingScreenSpaceCamera) {
                // Turns a viewport position into an offset from the canvas centre. With a canvas
                // 1920 wide and a half size of 960, x = 0.75 gives 1440 - 960 = 480.
                iconPosition2d =
                    Vector2(screenPoint.x * mainCanvasSizeDelta.x - halfMainCanvasSizeDelta.x,
                            screenPoint.y * mainCanvasSizeDelta.y - halfMainCanvasSizeDelta.y);
                if (engine::RectTransform* rect = hangFromLedgeIconRectTransform.get())
                    rect->anchoredPosition = iconPosition2d;
            } else {
                icon.setPosition(Vector3(screenPoint.x, screenPoint.y, 0));
            }
        }
        enableOrDisableHangFromLedgeIcon(targetOnScreen);
    }
    if (hasToLookAtLedgePositionOnFirstPerson && firstPersonActive) {
        bool close = targetOnScreen;
        if (close && useMaxDistanceToCameraCenter && hangFromLedgeIcon) {
            // Measured from the origin of the icon's parent. The icon is moved above even while
            // hidden, so the distance keeps following the view and the icon can come back.
            currentDistanceToTarget = hangFromLedgeIcon->transform().localPosition().magnitude();
            close = currentDistanceToTarget < maxDistanceToCameraCenter;
        }
        ledgeZoneCloseEnoughToScreenCenter = close;
        // Comes after the call above and so has the last word: in first person the icon also needs
        // to be close enough. The stored flag gates the tap in checkHangFromLedgeOnGround.
        enableOrDisableHangFromLedgeIcon(close);
    }
}

// Carries out the attempt begun by startSteppingOffTheEdge: backward input on the ground, forward
// input in the air, until the ledge is caught, the character lands again, time runs out or the
// player cancels.
void climbLedgeSystem::updateHangFromLedgeSteering() {
    if (wallRunningActive || swimModeActive || freeClimbActive || flyModeActive ||
        waitingForMinTimeToCheckForLedge || !checkForHangFromLedgeOnGround)
        return;
    playerController* motor = playerControllerManager.get();
    playerInputManager* input = playerInput.get();
    if (!motor) return;
    const bool onGround = motor->isPlayerOnGround();
    if (movingTowardSurfaceToHang) {
        if (onGround) {
            // Walk off the edge, away from the wall the hold point looks at.
            if (input) input->overrideInputValues(Vector2(0, -1), true);
            if (onAirWhileSearchingLedgeToHang) {
                // Landed again without a catch.
                stopHangFromLedge();
                return;
            }
        } else {
            onAirWhileSearchingLedgeToHang = true;
            // The ledge is caught, so the input and camera overrides must be released.
            if (climbingLedge) {
                stopHangFromLedge();
                return;
            }
            bool pushTowardWall = true;
            if (firstPersonActive) {
                if (!playerRotatedToLedgeOnFirstPerson) rotateTowardLedgeOnFirstPerson();
                // No push while the view is still turning; forward input resumes when the turn
                // task clears its flag.
                pushTowardWall = !rotationToLedgeOnFirstPersonActive;
            }
            if (input && pushTowardWall) input->overrideInputValues(Vector2(0, 1), true);
        }
        const float elapsed = Time::time() - lastTimeMovingTowardSurfaceToHang;
        if (elapsed > timeToCancelHangFromLedgeIfNotFound) {
            note("hang from ledge not found in time");
            stopHangFromLedge();
        } else if (canCancelHangFromLedge && onlyHangFromLedgeIfPlayerIsNotMoving &&
                   elapsed > 0.5f && input && input->getAuxRawMovementAxis() != Vector2::zero()) {
            stopHangFromLedge();
        }
    } else if (onlyHangFromLedgeIfPlayerIsNotMoving && surfaceToHangOnGroundFound && !onGround) {
        stopHangFromLedge();
    }
}

// The common exit for success, failure and cancelling. It releases both overrides and clears the
// state of the search, the tap and the turn, so the next attempt starts fresh.
void climbLedgeSystem::stopHangFromLedge() {
    if (playerInputManager* input = playerInput.get())
        input->overrideInputValues(Vector2::zero(), false);
    if (playerController* motor = playerControllerManager.get())
        motor->overrideMainCameraTransformDirection(nullptr, false);
    surfaceToHangOnGroundFound = false;
    movingTowardSurfaceToHang = false;
    movementInputPressed = false;
    movementInputReleased = false;
    onAirWhileSearchingLedgeToHang = false;
    // Cleared here because a turn task stopped midway never reaches the line that clears it.
    rotationToLedgeOnFirstPersonActive = false;
    playerRotatedToLedgeOnFirstPerson = false;
    lastTimeVerticalInputPressed = 0;
    stopTask(rotateToLedgeTask);
    if (useHangFromLedgeIcon) enableOrDisableHangFromLedgeIcon(false);
}

void climbLedgeSystem::rotateTowardLedgeOnFirstPerson() {
    // Ends a turn still running, so that two tasks never write the same rotation.
    stopTask(rotateToLedgeTask);
    rotateToLedgeTask = startTask(rotateToLedgeOnFirstPerson());
}

// Turns the camera rig, or the character if there is no rig, to face the wall over several frames.
// The angles are blended from a fixed start, so progress is linear: at speed 2 the full turn takes
// half a second.
engine::Task climbLedgeSystem::rotateToLedgeOnFirstPerson() {
    rotationToLedgeOnFirstPersonActive = true;
    playerRotatedToLedgeOnFirstPerson = true;
    const Vector3 startAngles = playerTransform->eulerAngles();
    playerTargetRotation = Quaternion::lookRotation(-surfaceToHangNormal, up()).eulerAngles();
    engine::Transform* rig = cameraRigTransform ? cameraRigTransform.get() : playerTransform.get();
    float t = 0;
    for (;;) {
        t += Time::deltaTime() * adjustToHoldOnLedgeRotationSpeed;
        rig->setEulerAngles(Vector3::lerp(startAngles, playerTargetRotation, std::min(1.0f, t)));
        // The turn ends by the remaining angle, under 1 degree, and not by t. Tested before the
        // wait, it lets a rig that already faces the wall finish in the same frame.
        if (std::fabs(Vector3::signedAngle(rig->forward(), -surfaceToHangNormal, up())) < 1) break;
        co_await engine::nextFrame();
    }
    rotationToLedgeOnFirstPersonActive = false;
}

void climbLedgeSystem::enableOrDisableHangFromLedgeIcon(bool state) {
    // Acts only on a change of state, since the icon update may ask for the same state again and
    // again.
    if (SceneObject* icon = hangFromLedgeIcon.get(); icon && icon->activeSelf() != state)
        icon->setActive(state);
}
