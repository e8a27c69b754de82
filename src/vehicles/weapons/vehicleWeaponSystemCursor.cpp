// The cursor-driven aim of the vehicle weapons: with a camera that does not turn with the look
// (or a locked camera), the look axis moves the HUD's vehicle cursor, held on the screen in the
// 3D view and on a circle around the centre in a 2.5D view, and the weapons aim at what lies
// under it (a target's place to shoot when it has one).
#include <algorithm>
#include <cmath>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/rectTransform.h"
#include "src/combat/damage/applyDamage.h"
#include "src/input/inputActionManager.h"
#include "src/vehicles/weapons/vehicleLaser.h"
#include "src/vehicles/weapons/vehicleWeaponSystem.h"

// Runs one aiming step in a fixed order: move the cursor, find the point under it, prefer a
// target's place to shoot, then derive the rotation and the laser point from the result. Each
// stage overwrites pointTargetPosition, so the order decides which source wins. Without a cursor
// nothing happens, and a weapon that fires forward leaves early with the camera as its aim and the
// cursor reset.
void vehicleWeaponSystem::steerCursorAim() {
    engine::RectTransform* cursor = weaponCursor.get();
    if (!cursor) return;
    const vehicleWeapons* weapon = getCurrentWeapon();
    if (weapon && weapon->fireWeaponForward) {
        currentWeaponDirection = vehicleCameraTransform;
        if (const Transform* camera = vehicleCameraTransform.get())
            currentMainCameraPosition = camera->position();
        resetWeaponCursorPosition();
        return;
    }
    const inputActionManager* input = actionManager.get();
    // A paused game leaves the cursor and the last aim as they were. A missing input manager does
    // not stop the step; it just counts as zero movement below.
    if (!canRotateWeaponsWithNoCameraInput || (input && input->isGameManagerPaused())) return;
    axisValues = input ? input->getPlayerMouseAxis() : Vector2();
    horizontalMouse = axisValues.x;
    verticalMouse = axisValues.y;
    cursor->anchoredPosition = cursor->anchoredPosition +
                               Vector2(horizontalMouse, verticalMouse) * weaponCursorMovementSpeed;

    engine::Camera* lens = mainCamera.get();
    // Stays false in the 2.5D branch, which casts no ray, so that view takes its aim point from
    // the depth projection further down.
    bool surfaceFound = false;
    if (playerMovingOn3dWorld) {
        if (useWeaponCursorScreenLimit) {
            // Limits are measured from the cursor's anchor, so a horizontal limit of 300 allows x
            // from -300 to 300. Both limits must be zero or more, because std::clamp needs its
            // lower bound not to exceed the upper one.
            posX = std::clamp(cursor->anchoredPosition.x, -weaponCursorHorizontalLimit,
                              weaponCursorHorizontalLimit);
            posY = std::clamp(cursor->anchoredPosition.y, -weaponCursorVerticalLimit,
                              weaponCursorVerticalLimit);
            cursor->anchoredPosition = Vector2(posX, posY);
        } else {
            const Vector3 at = cursor->position();
            // The cursor's own size is the lower bound. The inner std::max keeps the upper bound
            // from falling below it, as std::clamp requires: with a size of 20 and a limit still
            // at 0 the range becomes 20 to 20.
            cursor->setPosition(
                Vector3(std::clamp(at.x, currentLockedCameraCursorSize.x,
                                   std::max(currentLockedCameraCursorSize.x, horizontaLimit)),
                        std::clamp(at.y, currentLockedCameraCursorSize.y,
                                   std::max(currentLockedCameraCursorSize.y, verticalLimit)),
                        0));
        }
        if (lens) {
            newRay = lens->screenPointToRay(cursor->position());
            engine::RaycastHit hit;
            if (engine::Physics::raycast(newRay, hit, engine::Mathf::infinity,
                                         weaponCursorRaycastLayer.value)) {
                surfaceFound = true;
                Collider* surface = hit.collider.get();
                // Without useRaycastAllToCheckSurfaceFound a hit on the vehicle itself is accepted
                // as the aimed surface like any other.
                const bool ownHull =
                    belongsToVehicle(surface) && weapon && weapon->useRaycastAllToCheckSurfaceFound;
                if (!ownHull) {
                    pointTargetPosition = hit.point;
                    currentDetectedSurface = surface ? &surface->sceneObject() : nullptr;
                } else {
                    // The vehicle's own hull is under the cursor: aim at what lies behind it.
                    std::vector<engine::RaycastHit> hits =
                        engine::Physics::raycastAll(newRay.origin, newRay.direction,
                                                    weapon->maxDistanceToRaycastAll, layer.value);
                    // The loop below stops at the first foreign surface, so the hits must run from
                    // nearest to farthest.
                    std::sort(hits.begin(), hits.end(),
                              [](const engine::RaycastHit& a, const engine::RaycastHit& b) {
                                  return a.distance < b.distance;
                              });
                    // If each hit belongs to the vehicle, the aim point and surface of the
                    // previous step remain, since surfaceFound is already true and the fallback is
                    // skipped.
                    for (const engine::RaycastHit& h : hits) {
                        if (belongsToVehicle(h.collider.get())) continue;
                        pointTargetPosition = h.point;
                        currentDetectedSurface = h.collider ? &h.collider->sceneObject() : nullptr;
                        break;
                    }
                }
            }
        }
    } else {
        // On a circle around the screen centre; the centre itself stays the centre.
        const float radius = circleCameraLimit2_5d != 0 ? verticalLimit / circleCameraLimit2_5d : 0;
        // The input only chooses the direction; the distance is forced to the radius. With
        // verticalLimit 400 and circleCameraLimit2_5d 2 the radius is 200, and a cursor at (3, 4)
        // has length 5, becomes (0.6, 0.8) and lands on (120, 160). The length check avoids
        // normalizing a zero vector.
        Vector2 local = cursor->anchoredPosition;
        if (local.magnitude() > 0.00001f) local = local.normalized() * radius;
        cursor->anchoredPosition = local;
    }
    if (!surfaceFound && lens) {
        // Nothing under the cursor: the point under it at the aim's depth.
        const Transform* aim = currentWeaponDirection.get();
        const Transform& view = lens->transform();
        // Only the part of the offset along the camera's view axis counts. With an unrotated
        // camera at the origin and the aim at (2, 1, 10), the depth is 10.
        const float depth =
            aim ? view.inverseTransformDirection(aim->position() - view.position()).z : 0;
        const Vector3 screen = cursor->position();
        // The minimum of 1 prevents a division by zero. Viewport coordinates run from 0 to 1, so x
        // = 960 on a 1920 wide screen gives 0.5.
        const float w = static_cast<float>(std::max(1, engine::Screen::width()));
        const float h = static_cast<float>(std::max(1, engine::Screen::height()));
        pointTargetPosition =
            lens->viewportToWorldPoint(Vector3(screen.x / w, screen.y / h, depth));
        currentDetectedSurface = nullptr;
    }
    // The place to shoot is looked up when the surface changes, not on each step. Losing the
    // surface counts as a change and clears the target.
    if (currentDetectedSurface.get() != currentTargetDetected.get()) {
        currentTargetDetected = currentDetectedSurface;
        currentTargetToAim = currentTargetDetected
                                 ? applyDamage::getPlaceToShoot(currentTargetDetected.get())
                                 : nullptr;
    }
    // Read again on each step, so the aim follows a moving target even while the surface stays the
    // same.
    if (const Transform* place = currentTargetToAim.get()) pointTargetPosition = place->position();
    if (const Transform* aim = currentWeaponDirection.get()) {
        targetDirection = pointTargetPosition - aim->position();
        targetRotation = Quaternion::lookRotation(targetDirection, Vector3::up());
        const Vector3 euler = targetRotation.eulerAngles();
        // Yaw goes into x and pitch into y, which is why the next line passes them to euler in
        // swapped order. Roll is dropped there.
        lookAngle = Vector2(euler.y, euler.x);
        noInputWeaponDirectionTargetRotation = Quaternion::euler(lookAngle.y, lookAngle.x, 0);
    }
    if (Transform* noInput = noInputWeaponDirection.get())
        noInput->setRotation(
            Quaternion::slerp(noInput->rotation(), noInputWeaponDirectionTargetRotation,
                              noCameraInputWeaponRotationSpeed * engine::Time::deltaTime()));
    // After a cursor step this field holds the aimed point, not a camera position. fireMuzzle
    // reads the same field as a ray origin, so a change here also moves those rays.
    currentMainCameraPosition = pointTargetPosition;
    if (usingLaser)
        if (vehicleLaser* laser = currentVehicleLaser.get())
            laser->updateCustomRayPosition(pointTargetPosition, newRay.direction);
}

// With touch controls a horizontal swipe that starts on the HUD's touch panel changes weapon: to
// the right the previous one, to the left the next. Away from a phone the mouse counts as one
// more finger.
void vehicleWeaponSystem::weaponChangeBySwipeStep() {
    if (!touchEnabled) return;
    playerHUDManager* hud = vehicleHUDInfoManager.get();
    const int touches = engine::Input::touchCount();
    // With no touches away from a touch platform the count is 1, and index 0 stands for the mouse.
    const int fingers = touchPlatform ? touches : touches + 1;
    for (int i = 0; i < fingers; ++i) {
        if (i < touches) {
            currentTouch = engine::Input::getTouch(i);
        } else {
            engine::Touch mouse;
            const Vector3 at = engine::Input::mousePosition();
            mouse.position = Vector2(at.x, at.y);
            if (engine::Input::getMouseButtonDown(0))
                mouse.phase = engine::TouchPhase::Began;
            else if (engine::Input::getMouseButtonUp(0))
                mouse.phase = engine::TouchPhase::Ended;
            else if (engine::Input::getMouseButton(0))
                mouse.phase = engine::TouchPhase::Moved;
            else
                continue;
            currentTouch = mouse;
        }
        // The start is stored once per swipe; touching blocks further writes until a finger lifts,
        // so the distance covers the whole movement.
        if (hud && hud->isFingerPressingTouchPanel() && !touching) {
            touching = true;
            swipeStartPos = Vector3(currentTouch.position.x, currentTouch.position.y, 0);
        }
        if (currentTouch.phase != engine::TouchPhase::Ended) continue;
        if (touching) {
            const float swipe = currentTouch.position.x - swipeStartPos.x;
            // With minSwipeDist 50, going from x = 300 to 220 gives -80 and picks the next weapon,
            // while a move of 40 changes nothing. Either way the swipe ends here.
            if (std::fabs(swipe) > minSwipeDist) {
                if (swipe > 0)
                    choosePreviousWeapon();
                else
                    chooseNextWeapon();
            }
            touching = false;
        }
        // Runs for each finger that lifts, whether or not a swipe was under way, so the HUD does
        // not keep reporting a pressed panel.
        if (hud) hud->setTouchingMenuPanelState(false);
    }
}
