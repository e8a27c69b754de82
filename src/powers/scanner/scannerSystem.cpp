/*
 * Works as a small state machine driven by input messages and the physics step. Releasing the scan
 * input toggles the mode, which may change the player's view and starts a task that moves the
 * scanner camera's field of view. While the mode is on, fixedUpdate() casts a ray, and a scannable
 * hit becomes scannedObject, the shared target that the icon, the progress bar and the weak-spot
 * markers work from. reset() drops that target together with its texts and markers. start() has to
 * run first, because later calls go back to the field of view and reach it records.
 */
#include "src/powers/scanner/scannerSystem.h"

#include <charconv>
#include <cmath>

#include "engine/animation/animation.h"
#include "engine/animation/animationState.h"
#include "engine/core/instantiate.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/combat/damage/characterDamageReceiver.h"
#include "src/combat/health/health.h"
#include "src/combat/health/healthWeakSpot.h"
#include "src/powers/scanner/scanElementInfo.h"
#include "src/powers/scanner/weakSpotInfo.h"
#include "src/vehicles/manager/vehicleDamageReceiver.h"
#include "src/vehicles/manager/vehicleHUDManager.h"

using engine::Physics;

namespace {

// A number in its shortest form that reads back the same ("2", "1.5", "0.1").
std::string shortest(float value) {
    // to_chars() writes no terminating zero, so the string is cut at result.ptr. The shortest form
    // of a float is well below 32 characters, so the conversion cannot run out of room.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

void setText(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}

}  // namespace

const engine::MessageTable* scannerSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("inputHoldScanner", &scannerSystem::inputHoldScanner)
            .add("inputReleaseScanner", &scannerSystem::inputReleaseScanner)
            .add("activateScanner", &scannerSystem::activateScanner)
            .add("enableScanner", &scannerSystem::enableScanner)
            .add("disableScanner", &scannerSystem::disableScanner)
            .add("enableOrDisableScannerZoom", &scannerSystem::enableOrDisableScannerZoom)
            .add("checkScanDistance", &scannerSystem::checkScanDistance)
            .add("enableOrDisableScannerCamera", &scannerSystem::enableOrDisableScannerCamera)
            .add("toggleScannerCameraElement", &scannerSystem::toggleScannerCameraElement)
            .add("setPauseEnableOrDisableScannerCameraElementState",
                 &scannerSystem::setPauseEnableOrDisableScannerCameraElementState)
            .add("togglePauseEnableOrDisableScannerCameraElementState",
                 &scannerSystem::togglePauseEnableOrDisableScannerCameraElementState)
            .add("setScannerSystemEnabledState", &scannerSystem::setScannerSystemEnabledState);
    return &table;
}

void scannerSystem::start() {
    // This is the field of view to go back to when the mode ends, so it has to be read before
    // changeFovTask() first alters it.
    if (scannerMainCamera) originalScannerCameraFov = scannerMainCamera->fieldOfView;
    targetScannerCameraFov = originalScannerCameraFov;
    originalScanDistance = infiniteScanDistance ? Physics::infinity : scanDistance;
    distanceToScan = originalScanDistance;
    setScannerElementsActive(false);
    if (playerCamera* camera = mainPlayerCamera.get()) {
        mainCanvasSizeDelta = camera->getMainCanvasSizeDelta();
        halfMainCanvasSizeDelta = mainCanvasSizeDelta * 0.5f;
        usingScreenSpaceCamera = camera->isUsingScreenSpaceCamera();
        if (!mainCamera) mainCamera = camera->getMainCamera();
    }
    // Comes after the block above so that a main camera found there also supplies the ray's
    // origin. Without a transform fixedUpdate() casts no ray.
    if (!mainCameraTransform && mainCamera) mainCameraTransform = &mainCamera->transform();
}

bool scannerSystem::playerIsBusy() const {
    const playerController* controller = playerControllerManager.get();
    return controller && (controller->isUsingDevice() || controller->isUsingSubMenu() ||
                          controller->isPlayerMenuActive());
}

void scannerSystem::inputHoldScanner() {
    if (!scannerSystemEnabled || playerIsBusy()) return;
    holdScannerInputActive = true;
}

void scannerSystem::inputReleaseScanner() {
    if (!scannerSystemEnabled || playerIsBusy()) return;
    playerCamera* camera = mainPlayerCamera.get();
    const bool viewMayChange = !camera || camera->isFirstPersonActive() ||
                               camera->isChangeCameraViewEnabled() ||
                               ignoreChangeToFirstPersonEnabled;
    if (!viewMayChange) return;
    holdScannerInputActive = false;
    activateScanner();
}

// enableScanner() may return without toggling, for instance while lookingObject is set. The
// located target is then still there and is dropped here, so a release over an element empties the
// bar but keeps the mode on. After a real toggle the flag is already down.
void scannerSystem::activateScanner() {
    enableScanner();
    if (objectToScanLocated) reset();
}

// Toggles the mode: a call while it is on switches it off. The tests all come before the toggle,
// so a refused call leaves the mode, the events and the view as they were.
void scannerSystem::enableScanner() {
    playerCamera* camera = mainPlayerCamera.get();
    if (camera && camera->isPlayerAiming() && !camera->isFirstPersonActive()) return;
    if (lookingObject) return;
    const playerController* controller = playerControllerManager.get();
    if (controller && controller->isUsingDevice()) return;
    if (!scannerSystemEnabled) return;
    if (camera && !camera->isCameraTypeFree()) return;

    scannerModeIsActivated = !scannerModeIsActivated;
    if (scannerModeIsActivated)
        eventOnScannerEnabled.invoke();
    else
        eventOnScannerDisabled.invoke();
    // Recorded only on the way in, so that both ways treat the view alike. Entering from third
    // person stores false and calls changeCameraView(); leaving still finds false and calls it
    // again. Entering in first person stores true, and neither way calls it.
    if (scannerModeIsActivated) isFirstPersonView = camera && camera->isFirstPersonActive();
    if (!isFirstPersonView && !ignoreChangeToFirstPersonEnabled && camera)
        camera->changeCameraView();
    reset();
    setIconShown(false);
    checkScannerCameraFov();
}

// Switches off without the tests of enableScanner() and without a view change. The flag has to
// fall before checkScannerCameraFov(), which reads it to choose the field of view. The event fires
// even if the mode was already off.
void scannerSystem::disableScanner() {
    scannerModeIsActivated = false;
    reset();
    setIconShown(false);
    checkScannerCameraFov();
    eventOnScannerDisabled.invoke();
    holdScannerInputActive = false;
}

void scannerSystem::checkScannerCameraFov() {
    if (zoomActive) {
        enableOrDisableScannerZoom(scannerModeIsActivated);
        return;
    }
    startFovChange(scannerModeIsActivated ? initialCameraFov : originalScannerCameraFov);
}

void scannerSystem::enableOrDisableScannerZoom(bool value) {
    zoomActive = value;
    float target = 0;
    if (value) {
        target = zoomCameraFov;
        // The zoomed length is set, not added again: toggling zoom on repeatedly must not grow
        // the scanner's reach without end.
        if (scanDistanceAffectedByZoom)
            distanceToScan = originalScanDistance + scanDistanceExtraWithZoom;
    } else {
        target = scannerModeIsActivated ? initialCameraFov : originalScannerCameraFov;
        playerCamera* camera = mainPlayerCamera.get();
        // While the player's own camera is zoomed, the scanner camera takes over its current field
        // of view and goes on counting as zoomed.
        if (camera && camera->isUsingZoom()) {
            zoomActive = true;
            target = camera->getMainCameraCurrentFov();
        }
        if (scanDistanceAffectedByZoom) distanceToScan = originalScanDistance;
    }
    startFovChange(target);
}

// Changes the reach alone, not the field of view or zoomActive. With a base of 50 and an extra of
// 30, true gives 80 however often it is called, and false gives 50.
void scannerSystem::checkScanDistance(bool value) {
    if (!scanDistanceAffectedByZoom) return;
    distanceToScan =
        value ? originalScanDistance + scanDistanceExtraWithZoom : originalScanDistance;
}

// The running task is stopped first, since two at once would pull the same field of view toward
// different targets.
void scannerSystem::startFovChange(float target) {
    targetScannerCameraFov = target;
    stopTask(fovCoroutine);
    fovCoroutine = startTask(changeFovTask(target));
}

// The scanner objects come on before the first step but go off after the last, so the way back
// stays visible. Each test reads the flag when it is reached, so the end acts on the mode as it is
// then.
engine::Task scannerSystem::changeFovTask(float target) {
    if (scannerModeIsActivated) setScannerElementsActive(true);
    for (;;) {
        Camera* camera = scannerMainCamera.get();
        if (!camera) break;
        if (camera->fieldOfView == target) break;
        // A speed of 0 or less would never arrive: the field of view is then set at once.
        const float step = fovChangeSpeed > 0 ? fovChangeSpeed * engine::Time::deltaTime()
                                              : std::abs(target - camera->fieldOfView);
        // moveTowards() returns the target itself once the step covers the rest, which is why the
        // exact comparison can end the loop. From 60 to 30 at a speed of 60, a frame of 0.02 s
        // moves 1.2 degrees, so the change takes about 25 frames.
        camera->fieldOfView = Mathf::moveTowards(camera->fieldOfView, target, step);
        if (camera->fieldOfView == target) break;
        co_await engine::nextFrame();
    }
    if (!scannerModeIsActivated) setScannerElementsActive(false);
}

void scannerSystem::setScannerElementsActive(bool state) {
    for (SceneObject* element : {scannerCamera.get(), scannerCameraUI.get(), scannerHUD.get()})
        if (element) element->setActive(state);
}

// The pause flag blocks switching on as well as off, also for toggleScannerCameraElement(). It has
// no effect on setScannerElementsActive(), which switches whole objects.
void scannerSystem::enableOrDisableScannerCamera(bool state) {
    if (pauseEnableOrDisableScannerCameraElement || !scannerMainCamera) return;
    if (scannerMainCamera->enabled() == state) return;
    scannerMainCamera->setEnabled(state);
}

void scannerSystem::toggleScannerCameraElement() {
    if (scannerMainCamera) enableOrDisableScannerCamera(!scannerMainCamera->enabled());
}

// Goes back to searching without leaving the mode: scannerModeIsActivated, the hold flag and
// lookingObject are not touched. The ray can pick up the same element again, with the bar starting
// from 0.
void scannerSystem::reset() {
    if (slider) slider->setValue(0);
    setText(scanStatus.get(), scanVisorActiveString);
    setText(objectInfo.get(), emptyScannerInfoString);
    setText(objectName.get(), "");
    scannedObject = nullptr;
    currentObjectToScan = nullptr;
    currentGameObjectInScanner = nullptr;
    currentScannedObjectHealth = nullptr;
    currentScannedVehicle = nullptr;
    if (useWeakSpotScanner) {
        hideWeakSpotMarkers();
        if (healthInfoParent) healthInfoParent->sceneObject().setActive(false);
    }
    objectToScanLocated = false;
}

// Markers are hidden and marked free, not destroyed, so that addHealthWeakSpotList() can fill them
// again for the next target.
void scannerSystem::hideWeakSpotMarkers() {
    for (healthElementInfo& marker : healtWeakSpotList) {
        if (marker.healthElement) marker.healthElement->setActive(false);
        marker.used = false;
    }
}

void scannerSystem::setIconShown(bool shown) {
    if (scanIcon) scanIcon->setActive(shown);
}

bool scannerSystem::mainCameraAvailable() const {
    return static_cast<bool>(mainCamera);
}

// A z of 0 or less is not in front of the camera, though x and y can still look valid there, hence
// that test. The point is also written when the answer is false, except when there is no main
// camera.
bool scannerSystem::project(Vector3 world, Vector3& point) const {
    if (!mainCamera) return false;
    if (usingScreenSpaceCamera) {
        point = mainCamera->worldToViewportPoint(world);
        return point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1 && point.z > 0;
    }
    point = mainCamera->worldToScreenPoint(world);
    return point.z > 0 && point.x > 0 && point.x < screenWidth && point.y > 0 &&
           point.y < screenHeight;
}

void scannerSystem::fixedUpdate() {
    const float frameTime = engine::Time::deltaTime();
    if (holdScannerInputActive) executeScanner();
    // project() compares pixel positions with these sizes, so they are refreshed before it is
    // called below. Until the mode first comes on they are 0, and no pixel position counts as on
    // screen.
    if (scannerModeIsActivated) {
        screenWidth = static_cast<float>(engine::Screen::width());
        screenHeight = static_cast<float>(engine::Screen::height());
    }

    if (objectToScanLocated && scannedObject) {
        targetOnScreen = project(scannedObject->transform().position(), screenPoint);
        centerScreen = Vector3(screenWidth / 2, screenHeight / 2, 0);
        if (useMaxDistanceToCameraCenter) {
            currentDistanceToTarget = Vector3::distance(screenPoint, centerScreen);
            if (currentDistanceToTarget > maxDistanceToCameraCenter) targetOnScreen = false;
        }
        if (targetOnScreen) {
            const float step = scaneIconMovementSpeed * frameTime;
            if (usingScreenSpaceCamera) {
                // Viewport fractions become offsets from the canvas centre: on a canvas 1920 wide,
                // x = 0.75 gives 0.75 * 1920 - 960 = 480, and x = 0.5 gives 0.
                iconPosition2d =
                    Vector2(screenPoint.x * mainCanvasSizeDelta.x - halfMainCanvasSizeDelta.x,
                            screenPoint.y * mainCanvasSizeDelta.y - halfMainCanvasSizeDelta.y);
                if (iconRectTransform)
                    iconRectTransform->anchoredPosition = Vector2::moveTowards(
                        iconRectTransform->anchoredPosition, iconPosition2d, step);
            } else if (scanIcon) {
                Transform& icon = scanIcon->transform();
                icon.setPosition(Vector3::moveTowards(icon.position(), screenPoint, step));
            }
            if (scanIcon && !scanIcon->activeSelf()) {
                setIconShown(true);
                if (iconAnimation)
                    if (engine::AnimationState* clip = iconAnimation->state(scannerAnimationName)) {
                        // Played backwards, so the clip has to begin at its end; from time 0 there
                        // would be nothing left to play.
                        clip->speed = -1;
                        clip->time = clip->length();
                        iconAnimation->play(scannerAnimationName);
                    }
            }
            if (useAutoScanner) executeScanner();
        } else {
            // Gives the next slide a fixed starting point. The reset() that follows clears
            // scannedObject, which is why the next condition tests it again.
            if (scanIconRect) scanIconRect->anchoredPosition = Vector2(0, 0);
            setIconShown(false);
            reset();
        }
        // Lets go of an element that was switched off in the scene. activateScanner() clears the
        // target whether or not it toggles the mode, and the return skips this step's ray.
        if (removeLocatedObjectIfDisabledOnScene && scannedObject &&
            !scannedObject->activeInHierarchy()) {
            holdScannerInputActive = false;
            activateScanner();
            return;
        }
    } else {
        objectToScanLocated = false;
    }

    if (useWeakSpotScanner) placeMarkers();

    // The ray starts at the main camera, not the scanner camera. It is cast last, so an element
    // found now is projected and scanned from the next step on.
    if (!scannerModeIsActivated || !mainCameraTransform) return;
    const Vector3 origin = mainCameraTransform->position();
    const Vector3 direction = mainCameraTransform->forward();
    if (!Physics::raycast(origin, direction, hit, distanceToScan, layer.value)) return;
    SceneObject& found = hit.collider->sceneObject();
    // The hit cannot be scanned. The current target stays, so the aim may wander off it without
    // losing progress while it is on screen. Clearing lookingObject lets enableScanner() toggle
    // again.
    if (!found.getComponent<scanElementInfo>()) {
        lookingObject = false;
        return;
    }
    if (!scannedObject) {
        scannedObject = &found;
        objectToScanLocated = true;
        setScannedObjectInfo(&found);
    } else if (scannedObject.get() != &found) {
        scannedObject = &found;
        objectToScanLocated = true;
        setScannedObjectInfo(&found);
        reset();
    }
    lookingObject = true;
}

void scannerSystem::placeMarkers() {
    // Once for the character's health and once for the vehicle's, over the same markers.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 0 ? !currentScannedObjectHealth : !currentScannedVehicle) continue;
        for (healthElementInfo& marker : healtWeakSpotList) {
            if (!marker.used || !marker.target || !marker.healthElement) continue;
            Vector3 point;
            if (!project(marker.target->position(), point)) {
                // Hidden but still marked used, so it shows again once its spot is back in view.
                marker.healthElement->setActive(false);
                continue;
            }
            marker.healthElement->setActive(true);
            if (usingScreenSpaceCamera) {
                if (marker.healthElementRectTransform)
                    marker.healthElementRectTransform->anchoredPosition =
                        Vector2(point.x * mainCanvasSizeDelta.x - halfMainCanvasSizeDelta.x,
                                point.y * mainCanvasSizeDelta.y - halfMainCanvasSizeDelta.y);
            } else {
                marker.healthElement->transform().setPosition(Vector3(point.x, point.y, 0));
            }
        }
    }
}

void scannerSystem::executeScanner() {
    scanElementInfo* element =
        scannedObject ? scannedObject->getComponent<scanElementInfo>() : nullptr;
    if (!element) return;
    if (!element->isScanned()) {
        setText(scanStatus.get(), scanningString);
        const float speed = element->useCustomScanSpeed ? element->customScanSpeed : scanSpeed;
        if (slider) {
            // With a maximum of 1 and a speed of 0.5 the bar needs 2 seconds, and until then the
            // return holds back the texts. Without a slider the scan completes on the first call.
            slider->setValue(slider->value() + engine::Time::deltaTime() * speed);
            if (slider->value() < slider->maxValue()) return;
        }
        element->scanObject();
    }
    if (slider) slider->setValue(slider->maxValue());
    setText(objectInfo.get(), element->dataObject.info);
    setText(objectName.get(), element->dataObject.name);
    setText(scanStatus.get(), scanCompleteString);
}

// Tries a character first and a vehicle second, each on the data object itself and then through
// its damage receiver. Health without weak spots does not end the search; it goes on to the
// vehicle. The health amount is written once here and is not refreshed while the target is kept.
void scannerSystem::setScannedObjectInfo(SceneObject* element) {
    currentObjectToScan = element->getComponent<scanElementInfo>();
    currentGameObjectInScanner =
        currentObjectToScan ? currentObjectToScan->dataGameObject.get() : nullptr;
    SceneObject* subject = currentGameObjectInScanner.get();
    if (!useWeakSpotScanner || !subject) return;

    health* life = subject->getComponent<health>();
    if (!life)
        if (auto* receiver = subject->getComponent<characterDamageReceiver>())
            life = receiver->getHealthManager();
    // Pairs each spot with its label: a multiplier of 2 gives "x2" and 1.5 gives "x1.5", while a
    // one-shot spot reads "Death" whatever its multiplier.
    std::vector<std::pair<Transform*, std::string>> spots;
    if (life && !life->advancedSettings.weakSpots.empty()) {
        currentScannedObjectHealth = life;
        // Appended, not "text" + string: GCC 12 falsely warns of overlap (-Wrestrict) there.
        for (const healthWeakSpot& spot : life->advancedSettings.weakSpots)
            spots.emplace_back(spot.spotTransform.get(),
                               spot.killedWithOneShoot
                                   ? "Death"
                                   : std::string("x").append(shortest(spot.damageMultiplier)));
        addHealthWeakSpotList(spots);
        setText(objectScannedHealthNameText.get(), life->getCharacterName());
        setText(objectScannedHealthAmountText.get(), shortest(life->getCurrentHealthAmount()));
        return;
    }
    vehicleHUDManager* vehicle = subject->getComponent<vehicleHUDManager>();
    if (!vehicle)
        if (auto* receiver = subject->getComponent<vehicleDamageReceiver>())
            vehicle = receiver->getHUDManager();
    if (!vehicle || vehicle->advancedSettings.damageReceiverList.empty()) return;
    currentScannedVehicle = vehicle;
    for (const auto& spot : vehicle->advancedSettings.damageReceiverList)
        spots.emplace_back(spot.spotTransform.get(),
                           spot.killedWithOneShoot
                               ? "Death"
                               : std::string("x").append(shortest(spot.damageMultiplier)));
    addHealthWeakSpotList(spots);
    setText(objectScannedHealthNameText.get(), vehicle->vehicleName);
    setText(objectScannedHealthAmountText.get(), shortest(vehicle->getCurrentHealthAmount()));
}

// Reuses the markers of earlier targets and makes new ones only when they run out. With 3 markers
// and 5 spots, 2 copies are added; a later target with 2 spots fills the first 2, and the last
// loop hides and frees the other 3.
void scannerSystem::addHealthWeakSpotList(
    const std::vector<std::pair<Transform*, std::string>>& spots) {
    if (healthInfoParent) healthInfoParent->sceneObject().setActive(true);
    for (std::size_t i = 0; i < spots.size(); ++i) {
        if (i >= healtWeakSpotList.size()) {
            // Without a template the spots beyond the existing markers go unmarked.
            if (!healthElement) break;
            SceneObject& copy = engine::instantiate(
                *healthElement, healthElement->transform().position(), Quaternion::identity());
            copy.transform().setParent(healthInfoParent.get());
            copy.transform().setLocalScale(Vector3::one());
            copy.transform().setLocalPosition(Vector3::zero());
            healthElementInfo marker;
            // The template may carry its parts in weakSpotInfo. The object is always replaced by
            // the new copy, and parts still missing are looked up on that copy.
            if (auto* info = copy.getComponent<weakSpotInfo>()) marker = info->elementInfo;
            marker.healthElement = &copy;
            if (!marker.healthSpot)
                marker.healthSpot = copy.getComponentInChildren<engine::Text>(true);
            if (!marker.healthElementRectTransform)
                marker.healthElementRectTransform = copy.getComponent<engine::RectTransform>();
            healtWeakSpotList.push_back(marker);
        }
        // Taken after push_back(), which may move the elements and would leave an earlier
        // reference dangling.
        healthElementInfo& marker = healtWeakSpotList[i];
        marker.target = spots[i].first;
        setText(marker.healthSpot.get(), spots[i].second);
        marker.used = true;
    }
    for (std::size_t i = spots.size(); i < healtWeakSpotList.size(); ++i) {
        if (healtWeakSpotList[i].healthElement)
            healtWeakSpotList[i].healthElement->setActive(false);
        healtWeakSpotList[i].used = false;
    }
}
