/*
 * Keeps a list of hook points, shows an icon at the one that best matches the screen's centre and
 * hands that point to the hook and teleport systems. Points are added and removed through calls
 * from outside, while lateUpdate projects them, skips those off screen or blocked, and picks the
 * winner. The choice is held both as list indices and as transforms, so a removal has to repair
 * the indices. The other systems are told when the winner changes or is lost, not on every frame.
 */
#include "src/locomotion/grapplingHook/grapplingHookTargetsSystem.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/instantiate.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/rectTransform.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/locomotion/grapplingHook/grapplingHookSystem.h"
#include "src/powers/abilities/playerTeleportSystem.h"

// Copies the base class's table and adds four handlers by name, so inherited messages still work.
// The static table is built on the first call and shared by all instances.
const engine::MessageTable* grapplingHookTargetsSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("enableOrDisableGrapplingHookTargets",
                 &grapplingHookTargetsSystem::enableOrDisableGrapplingHookTargets)
            .add("enableGrapplingHookTargets",
                 &grapplingHookTargetsSystem::enableGrapplingHookTargets)
            .add("disableGrapplingHookTargets",
                 &grapplingHookTargetsSystem::disableGrapplingHookTargets)
            .add("pauseOrResumeShowGrapplingHookTargets",
                 &grapplingHookTargetsSystem::pauseOrResumeShowGrapplingHookTargets);
    return &table;
}

void grapplingHookTargetsSystem::start() {
    // A camera assigned beforehand is kept. The canvas size and mode are read once here, and
    // lateUpdate places the icons from these stored values.
    if (playerCamera* camera = mainPlayerCamera.get()) {
        if (!mainCamera) mainCamera = camera->getMainCamera();
        usingScreenSpaceCamera = camera->isUsingScreenSpaceCamera();
        mainCanvasSizeDelta = camera->getMainCanvasSizeDelta();
        halfMainCanvasSizeDelta = mainCanvasSizeDelta * 0.5f;
    }
    if (!mainCameraTransform)
        if (Camera* view = mainCamera.get()) mainCameraTransform = &view->transform();
}

// An index of -1, used for no target, falls outside the range and does nothing, so callers needn't
// test it. The flag is stored even when the entry has no icon.
void grapplingHookTargetsSystem::showIcon(int index, bool state) {
    if (index < 0 || index >= static_cast<int>(grapplingHookTargetInfoList.size())) return;
    grapplingHookTargetInfo& info = grapplingHookTargetInfoList[static_cast<size_t>(index)];
    info.iconCurrentlyEnabled = state;
    if (engine::Transform* icon = info.targetRectTransform.get())
        icon->sceneObject().setActive(state);
}

void grapplingHookTargetsSystem::handTargetOver(engine::Transform* target) {
    for (const Ref<grapplingHookSystem>& hook : grapplingHookSystemList)
        if (grapplingHookSystem* h = hook.get()) h->setGrapplingHookTarget(target);
    if (playerTeleportSystem* teleport = mainPlayerTeleportSystem.get())
        teleport->setTeleportHookTarget(target);
}

// Without an icon prefab the entry is still added and can be selected; it just has nothing to
// draw. A point added twice gets two entries, and each removal takes out one.
void grapplingHookTargetsSystem::addNewGrapplingHookTarget(engine::Transform* newTarget) {
    if (!newTarget) return;
    grapplingHookTargetInfo info;
    info.targetTransform = newTarget;
    if (SceneObject* prefab = grapplingHookTargetIconPrefab.get()) {
        SceneObject& icon =
            engine::instantiate(*prefab, grapplingHookTargetIconsParent.get(), false);
        icon.setName("Grappling Hook Target " + std::to_string(grapplingHookTargetInfoList.size()));
        icon.transform().setLocalScale(Vector3::one());
        icon.transform().setLocalPosition(Vector3::zero());
        icon.transform().setLocalRotation(Quaternion::identity());
        info.targetRectTransform = &icon.transform();
    }
    grapplingHookTargetInfoList.push_back(info);
    grapplingHookTargetInfoListCount = static_cast<int>(grapplingHookTargetInfoList.size());
    hookTargetsDetected = true;
}

void grapplingHookTargetsSystem::removeNewGrapplingHookTarget(engine::Transform* targetToRemove) {
    for (size_t i = 0; i < grapplingHookTargetInfoList.size(); i++) {
        grapplingHookTargetInfo& info = grapplingHookTargetInfoList[i];
        if (info.targetTransform.get() != targetToRemove) continue;
        info.iconCurrentlyEnabled = false;
        // The icon is destroyed before the entry is erased, because the entry holds the reference
        // to it.
        if (engine::Transform* icon = info.targetRectTransform.get())
            SceneObject::destroy(&icon->sceneObject());
        grapplingHookTargetInfoList.erase(grapplingHookTargetInfoList.begin() +
                                          static_cast<long>(i));
        // Indices after the removed entry move down by one.
        const int removed = static_cast<int>(i);
        // With entry 1 removed, a stored 3 becomes 2, a stored 1 becomes -1 and a stored 0 stays.
        // Without this, a stored index could point at another target or past the end.
        for (int* index :
             {&closestTargetInfo, &previousClosestTargetInfo, &currentGrapplingHookTargetInfo}) {
            if (*index == removed)
                *index = -1;
            else if (*index > removed)
                (*index)--;
        }
        if (closestTarget.get() == targetToRemove) closestTarget = previousClosestTarget = nullptr;
        break;
    }
    grapplingHookTargetInfoListCount = static_cast<int>(grapplingHookTargetInfoList.size());
    // Once the list is empty the other systems are given null, and clearing hookTargetsDetected
    // lets lateUpdate return early.
    if (!grapplingHookTargetInfoList.empty()) return;
    closestTargetInfo = previousClosestTargetInfo = -1;
    closestTarget = previousClosestTarget = nullptr;
    handTargetOver(nullptr);
    hookTargetsDetected = false;
}

void grapplingHookTargetsSystem::setCurrentGrapplingHookTargetState(bool state) {
    showIcon(currentGrapplingHookTargetInfo, state);
}

void grapplingHookTargetsSystem::enableOrDisableGrapplingHookTargets(bool state) {
    // The icons are switched; the level's points stay as they are.
    for (size_t i = 0; i < grapplingHookTargetInfoList.size(); i++)
        showIcon(static_cast<int>(i), state);
}

// Pausing switches the icons' parent, so each icon's own state survives until the resume.
// lateUpdate doesn't run its selection meanwhile, and the target last handed over stays as it was.
void grapplingHookTargetsSystem::pauseOrResumeShowGrapplingHookTargets(bool state) {
    showGrapplingHookTargetsPaused = state;
    if (engine::Transform* parent = grapplingHookTargetIconsParent.get())
        parent->sceneObject().setActive(!state);
}

void grapplingHookTargetsSystem::lateUpdate() {
    if (!showGrapplingHookTargetsActive || showGrapplingHookTargetsPaused || !hookTargetsDetected)
        return;
    Camera* view = mainCamera.get();
    engine::Transform* viewTransform = mainCameraTransform.get();
    if (!view || !viewTransform) return;
    const playerController* motor = sceneObject().getComponent<playerController>();
    const bool firstPerson = motor && motor->isPlayerOnFirstPerson();
    // The two flags mean the obstacle layer is assigned on a change of view, not on each frame.
    if (firstPerson && !layerForFirstPersonAssigned) {
        currentLayer = layerForFirstPerson;
        layerForFirstPersonAssigned = true;
        layerForThirdPersonAssigned = false;
    } else if (!firstPerson && !layerForThirdPersonAssigned) {
        currentLayer = layerForThirdPerson;
        layerForThirdPersonAssigned = true;
        layerForFirstPersonAssigned = false;
    }
    // The selection uses the screen's centre whichever canvas draws the icons.
    screenWidth = static_cast<float>(engine::Screen::width());
    screenHeight = static_cast<float>(engine::Screen::height());
    centerScreen = Vector3(screenWidth * 0.5f, screenHeight * 0.5f, 0);
    mainCameraPosition = viewTransform->position();
    // Starting at infinity lets the first visible point win whatever its distance.
    minDistanceToTarget = std::numeric_limits<float>::infinity();
    int winner = -1;
    for (size_t i = 0; i < grapplingHookTargetInfoList.size(); i++) {
        grapplingHookTargetInfo& info = grapplingHookTargetInfoList[i];
        engine::Transform* point = info.targetTransform.get();
        if (!info.targetCanBeShown || !point) continue;
        currentPosition = point->position();
        currentTargetPosition = currentPosition + info.positionOffset;
        // Viewport coordinates run from 0 to 1, screen coordinates in pixels, so each mode has its
        // own bounds. The z test rejects points behind the camera, which could otherwise project
        // inside them.
        if (usingScreenSpaceCamera) {
            screenPoint = view->worldToViewportPoint(currentTargetPosition);
            targetOnScreen = screenPoint.z > 0 && screenPoint.x > 0 && screenPoint.x < 1 &&
                             screenPoint.y > 0 && screenPoint.y < 1;
        } else {
            screenPoint = view->worldToScreenPoint(currentTargetPosition);
            targetOnScreen = screenPoint.z > 0 && screenPoint.x > 0 &&
                             screenPoint.x < screenWidth && screenPoint.y > 0 &&
                             screenPoint.y < screenHeight;
        }
        if (!targetOnScreen) {
            info.targetVisible = false;
            continue;
        }
        if (info.iconCurrentlyEnabled)
            if (auto* icon = dynamic_cast<engine::RectTransform*>(info.targetRectTransform.get())) {
                // Anchored positions count from the canvas centre: a viewport x of 0.75 on a
                // canvas 800 wide gives 600 - 400 = 200.
                if (usingScreenSpaceCamera) {
                    iconPosition2d =
                        Vector2(screenPoint.x * mainCanvasSizeDelta.x - halfMainCanvasSizeDelta.x,
                                screenPoint.y * mainCanvasSizeDelta.y - halfMainCanvasSizeDelta.y);
                    icon->anchoredPosition = iconPosition2d;
                } else {
                    icon->setPosition(Vector3(screenPoint.x, screenPoint.y, 0));
                }
            }
        if (checkObstaclesToGrapplingHookTargets) {
            direction = (currentTargetPosition - mainCameraPosition).normalized();
            distanceToMainCamera = Vector3::distance(currentTargetPosition, mainCameraPosition);
            // The ray runs from the point back to the camera and stops there, so objects behind
            // the camera don't hide a target.
            if (engine::Physics::raycast(currentTargetPosition, -direction, distanceToMainCamera,
                                         currentLayer)) {
                activeIcon = info.targetVisible = false;
                continue;
            }
        }
        info.targetVisible = true;
        // The projected depth counts too, since the centre has z = 0: 30 pixels off centre at a
        // depth of 40 gives 50. Of two points equally far from the centre on screen, the nearer
        // one wins. The offset isn't part of this distance.
        currentDistanceToTarget =
            Vector3::distance(view->worldToScreenPoint(currentPosition), centerScreen);
        if (currentDistanceToTarget < minDistanceToTarget) {
            minDistanceToTarget = currentDistanceToTarget;
            winner = static_cast<int>(i);
        }
    }
    if (winner >= 0) {
        closestTargetInfo = winner;
        closestTarget = grapplingHookTargetInfoList[static_cast<size_t>(winner)].targetTransform;
        // Transforms are compared, not indices, because a removal can shift the index of an
        // unchanged target. The old icon is hidden before the new one is shown, so the selection
        // moves from one to the other.
        if (closestTarget.get() != previousClosestTarget.get()) {
            previousClosestTarget = closestTarget;
            if (currentGrapplingHookTargetInfo >= 0 &&
                grapplingHookTargetInfoList[static_cast<size_t>(currentGrapplingHookTargetInfo)]
                    .iconCurrentlyEnabled)
                showIcon(currentGrapplingHookTargetInfo, false);
            currentGrapplingHookTargetInfo = winner;
            showIcon(winner, true);
            handTargetOver(closestTarget.get());
        }
    } else if (currentGrapplingHookTargetInfo >= 0 && closestTarget) {
        // Clearing closestTarget makes this branch's condition fail on the next frame, so the loss
        // is reported once. A point that comes back then counts as a new winner.
        showIcon(currentGrapplingHookTargetInfo, false);
        closestTargetInfo = -1;
        closestTarget = previousClosestTarget = nullptr;
        handTargetOver(nullptr);
    }
}
