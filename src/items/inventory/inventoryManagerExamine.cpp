// Examining and the object view: the selected item stands before the inventory camera, where the
// player turns it and zooms; examining opens the item's panel with a short fly-in and spin, and
// a pickup can be examined before it is stored.
#include <algorithm>
#include <cmath>

#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/ui/text.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/playerInputManager.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/items/inventory/inventoryLocalizedText.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/inventory/inventoryObject.h"
#include "src/items/pickups/pickUpObject.h"
#include "src/ui/localization/gameLanguageSelector.h"
#include "src/ui/localization/inventoryLocalizationManager.h"
#include "src/ui/pause/menuPause.h"

namespace {

constexpr float kDegreesFactor = 0.017453292f;

std::string localized(const std::string& text) { return localizedInventoryText(text); }

// Does nothing for a null object, so optional panels and buttons can be passed unchecked. It also
// skips the call when the object's own active flag already matches.
void setShown(SceneObject* object, bool state) {
    if (object && object->activeSelf() != state) object->setActive(state);
}

}  // namespace

// Uses the clock of the menuPause on the same scene object when there is one, otherwise engine
// time. Zoom, fly-in and spin all take their step from here, so they advance with the menu's clock
// and stand still while it reports zero.
float inventoryManager::getDeltaTime() const {
    if (const menuPause* hub = sceneObject().getComponent<menuPause>()) return hub->getDeltaTime();
    return engine::Time::deltaTime();
}

float inventoryManager::getTimeTime() const {
    if (const menuPause* hub = sceneObject().getComponent<menuPause>()) return hub->getTimeTime();
    return engine::Time::time();
}

// Replaces the viewed object with a fresh copy of the record's mesh, parented to the anchor. The
// offsets come from currentInventoryObjectManager, not from the record, so callers must set that
// field first. The old view is destroyed before the checks, so a missing mesh or anchor leaves the
// view empty.
void inventoryManager::showObjectInCamera(const inventoryInfo& record) {
    destroyObjectInCamera();
    SceneObject* mesh = record.inventoryGameObject.get();
    Transform* anchor = lookObjectsPosition.get();
    if (!mesh || !anchor) return;
    const inventoryObject* item = currentInventoryObjectManager.get();
    SceneObject& view = engine::instantiate(*mesh, anchor);
    // The offset is added to the anchor's world position, so it runs along world axes and does not
    // turn with the anchor.
    view.transform().setPosition(anchor->position() +
                                 (item ? item->meshPositionOffset : Vector3()));
    if (item && item->meshRotationOffset != Vector3())
        view.transform().setLocalEulerAngles(item->meshRotationOffset);
    else
        view.transform().setLocalRotation(Quaternion::identity());
    view.setActive(true);
    objectInCamera = &view;
}

void inventoryManager::destroyObjectInCamera() {
    if (SceneObject* view = objectInCamera.get()) SceneObject::destroy(*view);
    objectInCamera = nullptr;
}

// One step of turning and zooming. The limits are refreshed even without a camera, but nothing
// moves then.
void inventoryManager::updateObjectInCamera() {
    // Mouse turning takes precedence; the movement axis turns the object only while examining
    // without it. A missing playerInput gives zero axes, so the last values cannot keep the object
    // spinning.
    if (enableRotation)
        axisValues = playerInput ? playerInput->getPlayerMouseAxis() : Vector2();
    else if (examiningObject)
        axisValues = playerInput ? playerInput->getPlayerMovementAxis() : Vector2();
    SceneObject* view = objectInCamera.get();
    engine::Camera* camera = inventoryCamera.get();
    if ((enableRotation || examiningObject) && view && camera) {
        const Transform& eye = camera->sceneObject().transform();
        // Turning about the camera's own up and right axes in world space keeps the motion aligned
        // with the screen, however far the object has already been turned.
        view->transform().rotate(eye.up(), axisValues.x * rotationSpeed * -kDegreesFactor,
                                 engine::Space::World);
        view->transform().rotate(eye.right(), axisValues.y * rotationSpeed * kDegreesFactor,
                                 engine::Space::World);
    }
    const inventoryObject* item = currentInventoryObjectManager.get();
    // An item with useZoomRange brings its own limits; otherwise the inventory's defaults apply.
    const bool itemRange = item && item->useZoomRange;
    currentMaxZoomValue = itemRange ? item->maxZoom : maxZoomValue;
    currentMinZoomValue = itemRange ? item->minZoom : minZoomValue;
    if (!camera) return;
    const float step = getDeltaTime() * zoomSpeed;
    // Zooming in narrows the field of view, so the "max zoom" limit is the smaller angle. A step
    // may pass the limit for one frame and is put back on the next: with limit 30, a view of 30.5
    // and a step of 1 give 29.5, then 30.
    if (zoomingIn) {
        if (camera->fieldOfView > currentMaxZoomValue)
            camera->fieldOfView -= step;
        else
            camera->fieldOfView = currentMaxZoomValue;
    }
    if (zoomingOut) {
        if (camera->fieldOfView < currentMinZoomValue)
            camera->fieldOfView += step;
        else
            camera->fieldOfView = currentMinZoomValue;
    }
}

void inventoryManager::enableObjectRotation() {
    if (objectInCamera) enableRotation = true;
}

void inventoryManager::inputSetZoomInState(bool state) {
    if (inventoryEnabled && inventoryOpened) zoomingIn = state;
}

void inventoryManager::inputSetZoomOutState(bool state) {
    if (inventoryEnabled && inventoryOpened) zoomingOut = state;
}

// Eases the camera to the item's initial zoom, or to originalFov when the item has no range of its
// own. No task is started if the camera is already there.
void inventoryManager::adjustCameraFovToSeeInventoryObject() {
    const inventoryObject* item = currentInventoryObjectManager.get();
    const float target = item && item->useZoomRange ? item->initialZoom : originalFov;
    if (inventoryCamera && inventoryCamera->fieldOfView != target) checkResetCameraFov(target);
}

// The running move is stopped first, otherwise two tasks would pull the field of view towards
// different targets.
void inventoryManager::checkResetCameraFov(float targetValue) {
    stopTask(cameraFovTask);
    cameraFovTask = startTask(moveCameraFov(targetValue));
}

engine::Task inventoryManager::moveCameraFov(float targetValue) {
    while (engine::Camera* camera = inventoryCamera.get()) {
        const float step = getDeltaTime() * zoomSpeed;
        const float difference = targetValue - camera->fieldOfView;
        // Snapping once the rest fits into one step makes the value land exactly on the target,
        // which the exit test needs. From 60 to 45 with a step of 2 it goes 58, 56 and so on to
        // 46, then straight to 45 instead of swinging around it.
        if (std::fabs(difference) <= step)
            camera->fieldOfView = targetValue;
        else
            camera->fieldOfView += difference > 0 ? step : -step;
        if (camera->fieldOfView == targetValue) co_return;
        co_await engine::nextFrame();
    }
}

void inventoryManager::placeObjectInCameraPosition() {
    stopObjectInCameraPositionMovevement();
    objectInCameraPositionTask = startTask(moveObjectInCameraPosition());
}

void inventoryManager::placeObjectInCameraRotation() {
    stopObjectInCameraRotationMovevement();
    objectInCameraRotationTask = startTask(rotateObjectInCamera());
}

void inventoryManager::stopObjectInCameraPositionMovevement() {
    stopTask(objectInCameraPositionTask);
}

void inventoryManager::stopObjectInCameraRotationMovevement() {
    stopTask(objectInCameraRotationTask);
}

// Puts the view at a distance along the anchor's forward direction, then moves it to the local
// origin at a constant speed.
engine::Task inventoryManager::moveObjectInCameraPosition() {
    SceneObject* view = objectInCamera.get();
    if (!view) co_return;
    const Vector3 forward =
        lookObjectsPosition ? lookObjectsPosition->forward() : Vector3::forward();
    view->transform().setLocalPosition(forward * distanceToPlaceObjectInCamera);
    // The view is fetched again after each wait because it may have been destroyed or replaced
    // meanwhile; with no view left the task ends.
    while ((view = objectInCamera.get())) {
        const Vector3 position = view->transform().localPosition();
        if (position.sqrMagnitude() < 1e-10f) co_return;
        view->transform().setLocalPosition(
            Vector3::moveTowards(position, Vector3(), getDeltaTime() * placeObjectInCameraSpeed));
        co_await engine::nextFrame();
    }
}

// Spins the view about its local Y axis from whole turns down to zero. With fewer than one
// rotation configured it leaves the view untouched.
engine::Task inventoryManager::rotateObjectInCamera() {
    if (!objectInCamera || numberOfRotationsObjectInCamera < 1) co_return;
    objectInCamera->transform().setLocalRotation(Quaternion::identity());
    const Vector3 start(0, 360.0f * static_cast<float>(numberOfRotationsObjectInCamera), 0);
    Vector3 target = start;
    float elapsed = 0;
    while (SceneObject* view = objectInCamera.get()) {
        // Despite its name, placeObjectInCameraRotationSpeed is used as the duration of the spin.
        // With 2 rotations and a duration of 0.5, an elapsed time of 0.125 gives t = 0.25 and an
        // angle of 540 out of 720. A duration of zero gives t = 1, so the spin finishes in its
        // first pass.
        elapsed = std::min(elapsed + getDeltaTime(), placeObjectInCameraRotationSpeed);
        const float t = placeObjectInCameraRotationSpeed > 0
                            ? std::clamp(elapsed / placeObjectInCameraRotationSpeed, 0.0f, 1.0f)
                            : 1.0f;
        target = Vector3::lerp(start, Vector3(), t);
        // The angle is written as an absolute value each frame, so it replaces whatever rotation
        // the view had, including turns made by the player during the spin.
        view->transform().setLocalEulerAngles(target);
        if (target == Vector3()) co_return;
        co_await engine::nextFrame();
    }
}

// Opens or closes the examine panel for the current object. Repeating the present state does
// nothing, and without a current object only closing an open examination gets through, so the
// panel can still be left after the object is gone.
void inventoryManager::examineCurrentObject(bool state) {
    const bool hasObject = isCurrentObjectNotNull();
    if (hasObject && state == examiningObject) return;
    if (!hasObject && !(examiningObject && !state)) return;
    QRN_Utils::setSelectedGameObjectOnUI(true, false, nullptr, false);
    examiningObject = state;
    setShown(examineObjectPanel.get(), state);
    menuPause* hub = sceneObject().getComponent<menuPause>();
    if (state) {
        if (examineObjectName) examineObjectName->text = localized(currentInventoryObject.Name);
        if (examineObjectDescription)
            examineObjectDescription->text = localized(currentInventoryObject.objectInfo);
        placeObjectInCameraPosition();
        placeObjectInCameraRotation();
        const inventoryObject* item = currentInventoryObjectManager.get();
        // The camera jumps to the item's starting field of view plus the extra amount, without
        // easing.
        if (engine::Camera* camera = inventoryCamera.get())
            camera->fieldOfView = (item && item->useZoomRange ? item->initialZoom : originalFov) +
                                  extraCameraFovOnExamineObjects;
        if (hub)
            hub->openOrClosePlayerMenu(
                true, examineObjectPanel ? &examineObjectPanel->transform() : nullptr,
                useBlurUIPanel);
    } else {
        // Both tasks run on their own, so without these stops they would go on moving the view
        // after the panel has closed.
        stopObjectInCameraPositionMovevement();
        stopObjectInCameraRotationMovevement();
        if (hub)
            hub->openOrClosePlayerMenu(
                true, inventoryPanel ? &inventoryPanel->transform() : nullptr, useBlurUIPanel);
        if (currentPickupObject) {
            // Closing the examination of a pickup leaves it in the world.
            currentPickupObject = nullptr;
            openOrCloseInventory(false);
            clearCurrentObject();
        }
    }
    // Hidden on opening as well as on closing; examineCurrentPickupObject shows the button again
    // after its call, so that order matters.
    setShown(takeObjectInExaminePanelButton.get(), false);
    checkInventoryOptionsOnSlot(false);
}

// Examines an item that is still in the world, opening the inventory if needed. The caller sets
// currentPickupObject beforehand. Whether the inventory was already open is noted before opening
// it, for use when the pickup is confirmed.
void inventoryManager::examineCurrentPickupObject(const inventoryInfo& record) {
    inventoryOpenedBeforeExaminingPickup = inventoryOpened;
    if (!inventoryOpened) openOrCloseInventory(true);
    // Works on a copy without slot widgets, so the pickup's own record keeps its fields.
    inventoryInfo copy = record;
    copy.button = nullptr;
    copy.menuIconElement = nullptr;
    setCurrentInventoryObject(copy);
    // Must come before showObjectInCamera and the camera calls, which read the offsets and zoom
    // range from this field.
    currentInventoryObjectManager =
        getInventoryObjectComponentByInventoryGameObject(copy.inventoryGameObject.get());
    if (currentObjectName) currentObjectName->text = localized(copy.Name);
    if (currentObjectInfo) currentObjectInfo->text = localized(copy.objectInfo);
    showObjectInCamera(copy);
    // The panel opens on the copy; the pickup set by the caller is kept for the Take button.
    Ref<pickUpObject> pickup = currentPickupObject;
    currentPickupObject = nullptr;
    examineCurrentObject(true);
    currentPickupObject = pickup;
    setShown(takeObjectInExaminePanelButton.get(), true);
    // Starts the easing from the widened view that examineCurrentObject has just set. With
    // originalFov 60, an extra of 20 and no zoom range, the camera begins at 80 and closes in to
    // 60.
    adjustCameraFovToSeeInventoryObject();
    // Overwrites the plain name written by examineCurrentObject, so it has to follow that call; an
    // amount of 3 is shown as the name followed by " x 3".
    if (examineObjectName)
        examineObjectName->text = localized(copy.Name) + " x " + std::to_string(copy.amount);
}

// Takes the pickup first, because closing the examination clears currentPickupObject.
void inventoryManager::confirmToPickCurrentObjectInExaminingPanel() {
    // The inventory is still examining, so the pickup stores its record this time.
    if (pickUpObject* pickup = currentPickupObject.get()) pickup->pickObjectByButton();
    const bool openedBefore = inventoryOpenedBeforeExaminingPickup;
    examineCurrentObject(false);
    if (openedBefore)
        if (menuPause* hub = sceneObject().getComponent<menuPause>())
            hub->enableOrDisablePlayerMenu(false, true, true);
}

// A press with no pickup under examination is ignored and leaves the device button alone.
void inventoryManager::inputConfirmToPickCurrentObjectInExaminingPanel() {
    if (!currentPickupObject) return;
    confirmToPickCurrentObjectInExaminingPanel();
    // The same press must not use a device as well.
    if (auto* registry = sceneObject().getComponent<playerComponentsManager>())
        if (usingDevicesSystem* devices = registry->getUsingDevicesSystem())
            devices->setPauseUseDeviceButtonForDurationState(0.5f);
}
