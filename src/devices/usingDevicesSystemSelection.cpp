// The per-step selection of the device to use, its use rules, the camera-ray search for device
// parts and the periodic sweep that repairs the device list.
#include <cmath>
#include <limits>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/devices/deviceStringAction.h"
#include "src/devices/usingDevicesSystem.h"

namespace {

// An empty reference and an object switched off in the scene count alike here: getclosestDevice
// drops such entries from the list, while findNextClosestValidDeviceIndex just skips them.
bool gone(const Ref<SceneObject>& o) {
    return !o || !o->activeInHierarchy();
}

}  // namespace

// The rig's camera is stored in mainCamera once found. The fallback to Camera::main() is not
// stored, so a rig that turns up later is still picked up by a following call. Callers test the
// result for null.
Camera* usingDevicesSystem::currentCamera() {
    if (!mainCamera) {
        if (playerCamera* rig = playerCameraManager.get()) mainCamera = rig->getMainCamera();
    }
    if (!mainCamera) return Camera::main();
    return mainCamera.get();
}

// candidateDistance and screenPointOnScreen measure against this cached size in pixels, so a stale
// value would shift the screen centre and the right and top edges. fixedUpdate renews it before
// the selection runs.
void usingDevicesSystem::updateScreenSizeCache() {
    screenWidth = static_cast<float>(engine::Screen::width());
    screenHeight = static_cast<float>(engine::Screen::height());
}

void usingDevicesSystem::fixedUpdate() {
    if (usedByAI) return;
    if (!firstStepDone) {
        firstStepDone = true;
        if (keepInteractionTouchButtonAlwaysActive) {
            if (SceneObject* button = touchButton.get()) button->setActive(true);
        }
    }
    playerCamera* rig = playerCameraManager.get();
    isFullBodyAwarenessActive = rig && rig->fullBodyAwarenessActive;
    // Full body awareness counts as first person, even when the rig's own first person test says
    // no.
    firstPersonActive = (rig && rig->isFirstPersonActive()) || isFullBodyAwarenessActive;
    if (static_cast<float>(engine::Screen::width()) != screenWidth ||
        static_cast<float>(engine::Screen::height()) != screenHeight)
        updateScreenSizeCache();

    // While an object is examined or a vehicle is driven no selection runs from here, so
    // objectToUse is not brought up to date; checkIfStopUseDeviceIfDrivingVehicle sets it by hand
    // for that reason.
    if (deviceListContainsElements && !deviceList.empty() && !examiningObject && !driving) {
        const int index = getclosestDevice(true);
        // The flag is read after the selection because getclosestDevice may change it when it
        // moves on to another device.
        if (iconButtonCanBeShown && index != -1) {
            // The main device is entered first. cameraRaySearch may then put a part in its place
            // or set the index back to -1, so placeIcon has to come last to work with the outcome.
            currentDeviceInfoIndex = index;
            usingSecondaryDeviceInfo = false;
            if (searchingDevicesWithRaycast) cameraRaySearch();
            placeIcon();
            return;
        }
    }
    hideIconIfShown();
}

// The ranking distance of a candidate: its screen distance from the screen centre (pixels and
// depth) in camera-centre mode, else its world distance. False when the camera-centre limit
// skips it.
bool usingDevicesSystem::candidateDistance(int index, float& distance) {
    const deviceInfo& entry = deviceList[static_cast<size_t>(index)];
    Transform* device = entry.deviceTransform.get();
    if (!device) return false;
    playerController* motor = controller();
    Camera* cam = currentCamera();
    // A locked camera does not follow the player's view, so nearness to the screen centre is given
    // up for world distance then, as it is when no camera exists.
    if (getClosestDeviceToCameraCenter && cam && !(motor && motor->lockedCameraActive)) {
        const Vector3 centre(screenWidth / 2, screenHeight / 2, 0);
        // The screen point carries depth in z and the centre has z 0, so depth counts too. A
        // device 30 pixels right of the centre, 40 above it and 5 units deep gets the square root
        // of 900 + 1600 + 25, about 50.2; with a limit of 50 it is skipped although its pixel
        // offset is exactly 50.
        distance = Vector3::distance(cam->worldToScreenPoint(device->position()), centre);
        deviceCloseEnoughToScreenCenter =
            !useMaxDistanceToCameraCenter || distance < maxDistanceToCameraCenter;
        return deviceCloseEnoughToScreenCenter;
    }
    distance = Vector3::distance(transform().position(), device->position());
    return true;
}

// The units of screenPoint depend on the rig: 0 to 1 across the view with a screen space camera,
// pixels otherwise. A z of 0 or less lies behind the camera and fails, and points exactly on an
// edge fail as well. Without a camera the result is false and screenPoint stays untouched.
bool usingDevicesSystem::screenPointOnScreen(const Vector3& worldPoint, Vector3& screenPoint) {
    Camera* cam = currentCamera();
    if (!cam) return false;
    playerCamera* rig = playerCameraManager.get();
    if (rig && rig->usingScreenSpaceCamera) {
        screenPoint = cam->worldToViewportPoint(worldPoint);
        return screenPoint.z > 0 && screenPoint.x > 0 && screenPoint.x < 1 && screenPoint.y > 0 &&
               screenPoint.y < 1;
    }
    screenPoint = cam->worldToScreenPoint(worldPoint);
    return screenPoint.z > 0 && screenPoint.x > 0 && screenPoint.x < screenWidth &&
           screenPoint.y > 0 && screenPoint.y < screenHeight;
}

// The rules are tested one after another and the first that fails rejects the entry; a rule whose
// switch is off is passed over. The index must be a valid position in deviceList. targetOnScreen
// and currentAngleWithTarget keep the values of the entry tested last, which need not be the one
// selected.
bool usingDevicesSystem::passesUseRules(int index) {
    const deviceInfo& entry = deviceList[static_cast<size_t>(index)];
    Transform* device = entry.deviceTransform.get();
    if (!device) return false;
    const Vector3 characterPosition = transform().position();
    playerController* motor = controller();

    if (!ignoreCheckIfObstacleBetweenDeviceAndPlayer &&
        entry.checkIfObstacleBetweenDeviceAndPlayer) {
        // The ray runs from the device to a point one unit above the character's position, so that
        // it aims at the body and not at the ground by the feet.
        const Vector3 direction =
            (characterPosition + transform().up() - device->position()).normalized();
        engine::RaycastHit hit;
        // Hitting nothing within raycastDistance counts as a clear path, as does hitting the main
        // collider first. Another collider in between rejects the device.
        if (engine::Physics::raycast(device->position(), direction, hit, raycastDistance,
                                     layer.value) &&
            hit.collider.get() != mainCollider.get())
            return false;
    }
    if (useMinDistanceToUseDevices && !entry.ignoreDistanceToDevice) {
        const float limit = entry.useCustomMinDistanceToUseDevice
                                ? entry.customMinDistanceToUseDevice
                                : minDistanceToUseDevices;
        // A device exactly at the limit still passes: with a limit of 3, a distance of 3 is
        // accepted and 3.1 is refused.
        if (Vector3::distance(characterPosition, device->position()) > limit) return false;
    }
    // The rule is suspended while a device is in use, so turning the view away from it does not
    // deselect it.
    if (useOnlyDeviceIfVisibleOnCamera && !(motor && motor->usingDevice) &&
        !entry.ignoreUseOnlyDeviceIfVisibleOnCamera) {
        Transform* tested =
            entry.useCustomDeviceTransformPosition && entry.customDeviceTransformPosition
                ? entry.customDeviceTransformPosition.get()
                : device;
        Vector3 screenPoint;
        targetOnScreen = screenPointOnScreen(tested->position(), screenPoint);
        if (!targetOnScreen) return false;
    }
    if (entry.useCustomMinAngleToUse) {
        // The relative mode asks whether the character faces the device; the other mode asks
        // whether it faces the same way as the device's forward axis, wherever it stands.
        const Vector3 direction = entry.useRelativeDirectionBetweenPlayerAndObject
                                      ? (device->position() - characterPosition).normalized()
                                      : device->forward();
        currentAngleWithTarget =
            Vector3::signedAngle(transform().forward(), direction, transform().up());
        // The signed angle is negative to one side, so its size is compared and the limit holds
        // both ways: with 45, an angle of -30 passes and -60 is refused.
        if (std::fabs(currentAngleWithTarget) > entry.customMinAngleToUseDevice) return false;
    }
    return true;
}

// Selection has two stages: the nearest candidate is found by distance alone, then it must pass
// the use rules, and a refused one gives way to the next nearest. The rules with their raycast
// thus run on as few entries as needed. The result is an index into deviceList or -1, and
// objectToUse, the prompt and the outline are brought in line with it.
int usingDevicesSystem::getclosestDevice(bool activeDevicesIcons, bool) {
    minDistanceToTarget = std::numeric_limits<float>::infinity();
    currentTargetIndex = -1;
    for (size_t i = deviceList.size(); i-- > 0;) {
        if (gone(deviceList[i].deviceGameObject)) {
            removeEntryAt(i);
            continue;
        }
        float distance = 0;
        if (!candidateDistance(static_cast<int>(i), distance)) continue;
        // The comparison is strict and the loop runs downwards, so of two equally near devices the
        // later one in the list wins.
        if (distance < minDistanceToTarget) {
            minDistanceToTarget = distance;
            currentTargetIndex = static_cast<int>(i);
        }
    }
    deviceListCount = static_cast<int>(deviceList.size());

    if (currentTargetIndex != -1) {
        // Refused positions are collected so that the next search passes over them. With three
        // devices ranked A, B, C, where A fails and B passes, the set holds A and the loop stops
        // at B on its second turn.
        invalidCandidateIndices.clear();
        for (int tries = 0; tries < deviceListCount && currentTargetIndex != -1; ++tries) {
            if (passesUseRules(currentTargetIndex)) break;
            invalidCandidateIndices.insert(currentTargetIndex);
            currentTargetIndex = findNextClosestValidDeviceIndex();
            // One turn per listed device is the limit: when the last of them is refused too, no
            // device is selected.
            if (tries + 1 >= deviceListCount) currentTargetIndex = -1;
        }
    }
    (void)activeDevicesIcons;

    if (currentTargetIndex != -1) {
        SceneObject* candidate =
            deviceList[static_cast<size_t>(currentTargetIndex)].deviceGameObject.get();
        // The prompt, texts and panels are set up when the device changes; for the same device as
        // in the last step a refresh of the icon's visibility is enough.
        if (candidate != objectToUse.get()) {
            if (SceneObject* previous = objectToUse.get())
                checkIfSetOriginalShaderToPreviousDeviceFound(previous);
            // This must precede setCurrentDeviceStringManagerInfo, which takes the prompt from
            // objectToUse.
            objectToUse = candidate;
            setCurrentDeviceStringManagerInfo(currentTargetIndex);
            // A part found by the camera ray belonged to the earlier selection; left in place, it
            // would still take precedence over the new device in useDevice.
            removeSecondaryDeviceInfo();
            checkIfSetNewShaderToDeviceFound(candidate);
        } else {
            refreshIconVisibilityForCurrentDevice();
        }
        return currentTargetIndex;
    }
    if (SceneObject* previous = objectToUse.get())
        checkIfSetOriginalShaderToPreviousDeviceFound(previous);
    objectToUse = nullptr;
    currentDeviceInfoIndex = -1;
    usingSecondaryDeviceInfo = false;
    // Devices that are listed but refused keep the flag set, so fixedUpdate goes on testing them.
    // With an empty list the flag stops the selection until it is set again.
    if (deviceList.empty()) deviceListContainsElements = false;
    hideIconIfShown();
    return -1;
}

void usingDevicesSystem::updateClosestDeviceList() {
    getclosestDevice(false);
}

// The list is left unchanged here on purpose: invalidCandidateIndices holds positions, and
// removing an entry would make them point at other devices. On equal distances the earlier entry
// wins. The result is -1 when no candidate is left.
int usingDevicesSystem::findNextClosestValidDeviceIndex() {
    float best = std::numeric_limits<float>::infinity();
    int found = -1;
    for (size_t i = 0; i < deviceList.size(); ++i) {
        if (invalidCandidateIndices.count(static_cast<int>(i))) continue;
        if (gone(deviceList[i].deviceGameObject)) continue;
        float distance = 0;
        if (!candidateDistance(static_cast<int>(i), distance)) continue;
        if (distance < best) {
            best = distance;
            found = static_cast<int>(i);
        }
    }
    return found;
}

void usingDevicesSystem::setCurrentDeviceStringManagerInfo(int index) {
    SceneObject* device = objectToUse.get();
    deviceStringManager = device ? device->getComponent<deviceStringAction>() : nullptr;
    deviceStringAction* prompt = deviceStringManager.get();
    if (!prompt) {
        // A device without a prompt loses its icon and touch button but stays in objectToUse, so a
        // press can still reach it.
        iconButtonCanBeShown = false;
        enableOrDisableTouchButton(false);
        return;
    }
    if (index >= 0 && index < static_cast<int>(deviceList.size()))
        fillEntryFromPrompt(deviceList[static_cast<size_t>(index)], *prompt);
    // With the ray search on, the icon is allowed even for a hidden prompt, because fixedUpdate
    // calls cameraRaySearch only while this flag is set. The search itself settles afterwards
    // whether the icon has something to show.
    iconButtonCanBeShown = prompt->promptVisible() || searchingDevicesWithRaycast;
    enableOrDisableTouchButton(prompt->showTouchIconButton);

    // The prompt panel and the prompt's texts.
    if (useIconButtonInfoList) {
        const std::string wanted = prompt->useCustomIconButtonInfo
                                       ? prompt->customIconButtonInfoName
                                       : defaultIconButtonName;
        // When two panels share the wanted name the last one is taken, since the loop does not
        // stop at a match. Without a match the index stays -1 and the next loop switches off the
        // active panels one and all.
        currentIconButtonInfoIndex = -1;
        for (size_t i = 0; i < iconButtonInfoList.size(); ++i) {
            if (iconButtonInfoList[i].Name == wanted)
                currentIconButtonInfoIndex = static_cast<int>(i);
        }
        for (size_t i = 0; i < iconButtonInfoList.size(); ++i) {
            if (static_cast<int>(i) == currentIconButtonInfoIndex) continue;
            if (SceneObject* panel = iconButtonInfoList[i].iconButtonPanel.get();
                panel && panel->activeSelf())
                panel->setActive(false);
        }
    }
    setKeyText(true);
    if (actionText) {
        currentDeviceActionText = prompt->getDeviceAction();
        currentDeviceName = prompt->getDeviceName();
        currentDeviceNameTextFontSize = prompt->getTextFontSize();
        currentDeviceIconTexture = prompt->iconTexture;
        currentDeviceDescription = prompt->objectDescription;
        currentDeviceDescriptionFontSize = prompt->descriptionFontSize;
        setInteractionButtonName();
        updateCurrentIconButtonInfo(true);
    }
}

// The outline itself belongs to the object's outline component, which offers no switch yet; the
// selection keeps track of the outlined object.
void usingDevicesSystem::checkIfSetNewShaderToDeviceFound(SceneObject* objectToCheck) {
    currentDeviceToUseFound = objectToCheck;
}

// A null argument clears the record whatever it holds. Otherwise it is cleared just for the object
// named, so a late call for an earlier device does not wipe the outline of a newer one.
void usingDevicesSystem::checkIfSetOriginalShaderToPreviousDeviceFound(SceneObject* objectToCheck) {
    if (!objectToCheck || currentDeviceToUseFound.get() == objectToCheck)
        currentDeviceToUseFound = nullptr;
}

// Forgetting currentRaycastFoundObject also matters for the next step: a hit on the same object
// then counts as a new find and its prompt is looked up and measured afresh.
void usingDevicesSystem::removeSecondaryDeviceInfo() {
    secondaryDeviceFound = false;
    currentRaycastFoundObject = nullptr;
    secondaryDeviceStringManager = nullptr;
    secondaryDeviceInfo = deviceInfo();
    usingSecondaryDeviceInfo = false;
}

// Being exempt from distance, having no limit in force or a limit of 0 or less all mean in range.
// The prompt's own limit goes before the general one and applies even when
// useMinDistanceToUseDevices is off.
bool usingDevicesSystem::promptInUseRange(deviceStringAction& prompt) {
    if (prompt.ignoreDistanceToDevice) return true;
    if (!prompt.useCustomMinDistanceToUseDevice && !useMinDistanceToUseDevices) return true;
    const float limit = prompt.useCustomMinDistanceToUseDevice ? prompt.customMinDistanceToUseDevice
                                                               : minDistanceToUseDevices;
    if (limit <= 0) return true;
    return limit >= Vector3::distance(prompt.transform().position(), transform().position());
}

// The main device stays in objectToUse while a part is found; the part is kept beside it in the
// secondary fields, which useDevice prefers.
void usingDevicesSystem::cameraRaySearch() {
    Camera* cam = currentCamera();
    if (!cam) return;
    const Transform& view = cam->transform();
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(view.position(), view.forward(), hit, raycastDistance,
                                  layer.value)) {
        removeSecondaryDeviceInfo();
    } else {
        SceneObject* found = hit.collider ? &hit.collider->sceneObject() : nullptr;
        if (found != currentRaycastFoundObject.get()) {
            currentRaycastFoundObject = found;
            deviceStringAction* part = found ? found->getComponent<deviceStringAction>() : nullptr;
            if (part && !promptInUseRange(*part)) part = nullptr;
            if (part) {
                secondaryDeviceStringManager = part;
                // Starting from a default entry keeps settings of the previous part from lingering
                // in the new one.
                secondaryDeviceInfo = deviceInfo();
                secondaryDeviceInfo.deviceGameObject = found;
                secondaryDeviceInfo.deviceTransform = &found->transform();
                fillEntryFromPrompt(secondaryDeviceInfo, *part);
                applyRaycastDeviceText(*part);
                secondaryDeviceFound = true;
            } else {
                secondaryDeviceFound = false;
                checkDeviceName();
            }
        } else if (secondaryDeviceFound) {
            // The same part is still in view, but the character may have moved, so its range is
            // tested again.
            deviceStringAction* part = secondaryDeviceStringManager.get();
            if (part && promptInUseRange(*part))
                applyRaycastDeviceText(*part);
            else
                removeSecondaryDeviceInfo();
        }
    }
    if (secondaryDeviceFound) {
        iconButtonCanBeShown = true;
        usingSecondaryDeviceInfo = true;
    } else {
        deviceStringAction* prompt = deviceStringManager.get();
        // A prompt with showIcon off was let through just so that this search could run. With no
        // part found, the index goes back to -1 before placeIcon is called.
        if (prompt && !prompt->showIcon) currentDeviceInfoIndex = -1;
        removeSecondaryDeviceInfo();
    }
}

// ---- the sweep ----

bool usingDevicesSystem::IsPointInsideCollider(Collider& col, const Vector3& point) {
    // The tolerance is on the squared distance, so it means 0.01 units: a gap of 0.005 gives
    // 0.000025 and passes, a gap of 0.02 gives 0.0004 and fails.
    return (col.closestPoint(point) - point).sqrMagnitude() <= 0.0001f;
}

// Three points stand for the body: near the feet, the middle and near the head, the outer two
// drawn in by 0.05. Bounds from 0 to 1.8 in height give 0.05, 0.9 and 1.75. One point inside is
// enough, so a low or a high trigger is still noticed.
bool usingDevicesSystem::isPlayerInsideDeviceTrigger(Collider& trigger) {
    Collider* body = mainCollider.get();
    if (!body) return IsPointInsideCollider(trigger, transform().position() + Vector3::up() * 0.9f);
    const engine::Bounds bounds = body->bounds();
    const Vector3 centre = bounds.center;
    const Vector3 points[] = {Vector3(centre.x, bounds.min().y + 0.05f, centre.z), centre,
                              Vector3(centre.x, bounds.max().y - 0.05f, centre.z)};
    for (const Vector3& p : points)
        if (IsPointInsideCollider(trigger, p)) return true;
    return false;
}

// The first pass adds devices whose trigger the character stands in but which are missing from the
// list; the second removes entries that can no longer be used. The second pass also runs for AI
// characters and while driving or examining.
void usingDevicesSystem::selfHealDeviceList() {
    playerController* motor = controller();
    if (!usedByAI && canUseDevices && !driving && !examiningObject) {
        // The search radius is at least 2: a use distance of 1.5 searches 2 units, one of 4
        // searches 4, and with the distance rule off it is 6.
        const float radius =
            useMinDistanceToUseDevices ? std::max(minDistanceToUseDevices, 2.0f) : 6.0f;
        const auto found = engine::Physics::overlapSphere(transform().position(), radius,
                                                          engine::Physics::allLayers,
                                                          engine::QueryTriggerInteraction::Collide);
        size_t considered = 0;
        for (Collider* col : found) {
            // Colliders are counted before they are filtered, so 64 is the bound on those looked
            // at, not on devices added.
            if (++considered > 64) break;
            if (!col || !col->isTrigger() || !col->enabled()) continue;
            SceneObject* device = &col->sceneObject();
            if (!device->activeInHierarchy() || !isInTagsForDevicesList(device)) continue;
            if (objectIgnored(device) || existInDeviceList(device)) continue;
            if (!device->getComponent<deviceStringAction>()) continue;
            // Touching the search sphere is not enough; the body has to be inside the trigger
            // before it is reported as entered.
            if (isPlayerInsideDeviceTrigger(*col)) checkTriggerInfo(*col, true);
        }
    }

    for (size_t i = deviceList.size(); i-- > 0;) {
        const Ref<SceneObject>& listed = deviceList[i].deviceGameObject;
        // An empty reference offers no object to hand to removeDeviceFromList, so this entry is
        // taken out by its position.
        if (!listed) {
            removeEntryAt(i);
            hideIconIfShown();
            continue;
        }
        SceneObject* device = listed.get();
        if (!device->activeInHierarchy()) {
            removeDeviceFromList(device);
            continue;
        }
        // The device in use, like the driven vehicle below, stays listed even with its colliders
        // off or out of range, so that the use can still be ended.
        if (motor && motor->usingDevice && device == objectToUse.get()) continue;
        if (driving && device == currentVehicle.get()) continue;
        bool anyColliderEnabled = false;
        for (Collider* col : device->getComponents<Collider>())
            if (col->enabled()) anyColliderEnabled = true;
        bool outOfRange = false;
        const deviceInfo& entry = deviceList[i];
        if (!entry.ignoreDistanceToDevice) {
            float limit = 0;
            if (entry.useCustomMinDistanceToUseDevice)
                limit = entry.customMinDistanceToUseDevice;
            else if (useMinDistanceToUseDevices)
                limit = minDistanceToUseDevices;
            // The 2 extra units keep a device at the edge from being listed and dropped in turn:
            // with a limit of 3 it is removed beyond 5. A limit of 0 means no distance test.
            if (limit > 0 && Vector3::distance(transform().position(),
                                               device->transform().position()) > limit + 2)
                outOfRange = true;
        }
        if (!anyColliderEnabled || outOfRange) removeDeviceFromList(device);
        // If a removal shortened the list by more than one entry, i is pulled back to its end:
        // with i at 4 and two entries left, the next turn looks at position 1.
        if (i > deviceList.size()) i = deviceList.size();
    }
    if (deviceList.empty() && deviceListContainsElements) emptyListState();
}
