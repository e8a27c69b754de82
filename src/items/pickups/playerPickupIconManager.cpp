/*
 * Keeps a list of HUD icon copies, one per pickup id, and moves them over their pickups in the
 * physics step. awake() signs up with the pickup manager, setPickUpIcon() adds records, and
 * fixedUpdate() projects each target through the camera and hands it to showIcon() or hideIcon().
 * The list is the shared state: several methods address it by index, and an index holds only until
 * an earlier entry is removed. start() supplies the canvas size and canvas kind that placement
 * relies on. Pausing hides the whole panel and stops the updates, so the single icons keep their
 * last state.
 */
#include "src/items/pickups/playerPickupIconManager.h"

#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/canvasGroup.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectTransform.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/core/managers/mainManagerLookup.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/items/pickups/pickUpIcon.h"
#include "src/items/pickups/pickUpManager.h"

void playerPickupIconManager::awake() {
    if (!showIconsActive) return;
    pickUpManager* manager =
        findOrCreateMainManager<pickUpManager>(pickUpManager::getMainManagerName());
    if (!manager) {
        // With the flag cleared, setPickUpIcon() and fixedUpdate() return at their first test.
        showIconsActive = false;
        return;
    }
    manager->addNewPlayer(this);
}

void playerPickupIconManager::setPickUpIcon(SceneObject* target, Texture* iconTexture, int objectID,
                                            SceneObject* iconPrefab) {
    if (!showIconsActive || checkIcontype == checkIconType::nothing || !target) return;
    // The panel is searched for by name at most once. panelChecked is set before the search, so a
    // failed one is not repeated for each new pickup; a parent assigned beforehand skips it.
    if (!panelChecked && !pickupObjectIconParent) {
        panelChecked = true;
        SceneObject* owner = playerGameObject ? playerGameObject.get() : &sceneObject();
        if (SceneObject* panel = QRN_Utils::getHudElementParent(owner, mainPanelName)) {
            pickupObjectIconParent = &panel->transform();
            QRN_Utils::updateCanvasValuesByPlayer(owner, nullptr, panel);
        }
    }
    Transform* parent = pickupObjectIconParent.get();
    if (!parent) return;
    // A second request for an id leaves the existing icon untouched. The test comes before the
    // copy is made, so no stray object is left in the panel.
    for (const pickUpIconInfo& icon : pickUpIconList)
        if (icon.ID == objectID) return;
    SceneObject* templateToUse = iconPrefab ? iconPrefab : pickUpIconObject.get();
    if (!templateToUse) return;
    SceneObject& copy = engine::instantiate(*templateToUse, parent);
    copy.transform().setLocalScale(Vector3(1, 1, 1));
    copy.transform().setLocalPosition(Vector3(0, 0, 0));
    // Laid out in the panel at once: the layout's first pass puts an element at its anchors,
    // and would move the icon placed before it to the panel's corner for a frame.
    if (auto* rect = copy.getComponent<engine::RectTransform>()) rect->applyLayout();
    pickUpIconInfo record;
    // The copy's own pickUpIcon component supplies the widget references. Without one the record
    // starts empty and the copy itself becomes the icon object. The fields below are filled in
    // afterwards because this assignment overwrites the whole record.
    if (auto* parts = copy.getComponent<pickUpIcon>()) record = parts->pickUpElementInfo;
    if (!record.iconObject) record.iconObject = &copy;
    record.target = target;
    record.targetTransform = &target->transform();
    record.ID = objectID;
    if (iconTexture) {
        record.iconTexture = iconTexture;
        if (record.pickupIconImage) record.pickupIconImage->texture = iconTexture;
    }
    // iconActive has to match what is on screen, since showIcon() and hideIcon() act only on a
    // change. A new icon starts shown, and the next fixedUpdate() hides it if its pickup is not
    // visible.
    record.iconActive = true;
    if (!record.iconObject->activeSelf()) record.iconObject->setActive(true);
    pickUpIconList.push_back(record);
    SceneObject& panel = parent->sceneObject();
    if (showIconsPaused && panel.activeSelf()) panel.setActive(false);
}

// Removes the icon without telling the pickup manager, unlike removeAtTarget(). An unknown id
// changes nothing, and the search can stop at the first match because setPickUpIcon() admits an id
// once.
void playerPickupIconManager::removeAtTargetByID(int objectID) {
    for (size_t i = 0; i < pickUpIconList.size(); ++i)
        if (pickUpIconList[i].ID == objectID) {
            if (SceneObject* icon = pickUpIconList[i].iconObject.get()) SceneObject::destroy(icon);
            pickUpIconList.erase(pickUpIconList.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

void playerPickupIconManager::removeAtTarget(int objectIndex) {
    if (objectIndex < 0 || objectIndex >= static_cast<int>(pickUpIconList.size())) {
        engine::Debug::logWarning(
            "WARNING: the index to remove in player pickup icon manager is not correct, check "
            "the object picked to see if the icon is configured correctly",
            this);
        return;
    }
    // A copy, so the id is at hand for the manager call whatever happens to the list entry.
    const pickUpIconInfo icon = pickUpIconList[static_cast<size_t>(objectIndex)];
    if (SceneObject* object = icon.iconObject.get()) SceneObject::destroy(object);
    if (pickUpManager* manager = pickUpManager::Instance())
        manager->removeElementFromPickupListCalledByPlayer(icon.ID);
    pickUpIconList.erase(pickUpIconList.begin() + objectIndex);
}

// Sets the flag alone; the icon disappears in the next fixedUpdate(), which treats a paused icon
// as not visible.
void playerPickupIconManager::setPauseState(bool state, int index) {
    if (index < 0 || index >= static_cast<int>(pickUpIconList.size())) return;
    pickUpIconList[static_cast<size_t>(index)].paused = state;
}

void playerPickupIconManager::enableOrDisableIcon(bool state, int index) {
    if (index < 0 || index >= static_cast<int>(pickUpIconList.size())) return;
    pickUpIconInfo& icon = pickUpIconList[static_cast<size_t>(index)];
    // With a canvas group the icon is faded through its alpha and its object stays active;
    // otherwise the object itself is switched.
    if (useCanvasGroupOnIcons && icon.mainCanvasGroup) {
        const float alpha = state ? 1.0f : 0.0f;
        if (icon.mainCanvasGroup->alpha != alpha) icon.mainCanvasGroup->alpha = alpha;
    } else if (SceneObject* object = icon.iconObject.get()) {
        if (object->activeSelf() != state) object->setActive(state);
    }
}

void playerPickupIconManager::pauseOrResumeShowIcons(bool state) {
    showIconsPaused = state;
    if (Transform* parent = pickupObjectIconParent.get()) {
        SceneObject& panel = parent->sceneObject();
        // The panel's active state is the opposite of the pause state, so equal values mean a
        // change is due: pausing (true) with an active panel (true) sets it to false.
        if (panel.activeSelf() == state) panel.setActive(!state);
    }
}

void playerPickupIconManager::start() {
    currentLayer = layer;
    if (playerCamera* rig = mainPlayerCamera.get()) {
        mainCanvasSizeDelta = rig->getMainCanvasSizeDelta();
        usingScreenSpaceCamera = rig->isUsingScreenSpaceCamera();
        if (!mainCamera) mainCamera = rig->getMainCamera();
    }
    halfMainCanvasSizeDelta = mainCanvasSizeDelta * 0.5f;
}

void playerPickupIconManager::updateScreenValues() {
    screenWidth = engine::Screen::width();
    screenHeight = engine::Screen::height();
    screenValuesRead = true;
}

void playerPickupIconManager::updateCurrentLayer() {
    const playerController* controller = playerControllerManager.get();
    viewMode mode = viewMode::thirdPerson;
    if (controller && controller->isPlayerOnFirstPerson())
        mode = viewMode::firstPerson;
    else if (controller && controller->isFullBodyAwarenessActive())
        mode = viewMode::fullBodyAwareness;
    // currentViewMode starts as none, which no controller state yields, so the first call gets
    // past this test and picks a mask. Later calls change the mask only when the view changes.
    if (mode == currentViewMode) return;
    currentViewMode = mode;
    currentLayer = mode == viewMode::firstPerson         ? layerForFirstPerson
                   : mode == viewMode::fullBodyAwareness ? layerForFBA
                                                         : layer;
}

void playerPickupIconManager::fixedUpdate() {
    if (!showIconsActive || showIconsPaused || pickUpIconList.empty()) return;
    updateCurrentLayer();
    if (!usingScreenSpaceCamera && !screenValuesRead) updateScreenValues();
    Camera* camera = mainCamera.get();
    for (size_t i = 0; i < pickUpIconList.size(); ++i) {
        pickUpIconInfo& icon = pickUpIconList[i];
        const int index = static_cast<int>(i);
        Vector3 point;
        // A paused icon, a missing camera or a target that is gone all end in hideIcon(). The null
        // tests must stay ahead of isTargetVisible(), which dereferences both.
        if (!icon.paused && camera && icon.targetTransform && isTargetVisible(icon, *camera, point))
            showIcon(icon, index, point);
        else
            hideIcon(icon, index);
    }
}

bool playerPickupIconManager::isTargetVisible(const pickUpIconInfo& icon, Camera& camera,
                                              Vector3& point) const {
    const Vector3 target = icon.targetTransform->position();
    bool onScreen = false;
    if (usingScreenSpaceCamera) {
        point = camera.worldToViewportPoint(target);
        // Viewport coordinates run from 0 to 1 across the view. z must be positive as well,
        // because a point behind the camera can project into the same range.
        onScreen = point.z > 0 && point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1;
    } else {
        point = camera.worldToScreenPoint(target);
        onScreen = point.z > 0 && point.x > 0 && point.x < static_cast<float>(screenWidth) &&
                   point.y > 0 && point.y < static_cast<float>(screenHeight);
    }
    if (!onScreen) return false;
    const Vector3 cameraPosition = camera.transform().position();
    const float distance = Vector3::distance(target, cameraPosition);
    switch (checkIcontype) {
        case checkIconType::always_visible:
            return true;
        case checkIconType::distance:
            return distance <= maxDistanceIconEnabled;
        case checkIconType::raycast: {
            if (distance > maxDistanceIconEnabled) return false;
            // The ray runs from the pickup to the camera and is cut at the camera's distance, so
            // obstacles behind the camera do not count. Any hit on the current mask hides the
            // icon.
            const Vector3 direction = (cameraPosition - target).normalized();
            return !engine::Physics::raycast(target, direction, distance, currentLayer);
        }
        case checkIconType::nothing:
            break;
    }
    return false;
}

void playerPickupIconManager::showIcon(pickUpIconInfo& icon, int index, const Vector3& point) {
    if (!icon.iconActive) {
        enableOrDisableIcon(true, index);
        icon.iconActive = true;
    }
    // The viewport point is scaled to the canvas and shifted by half of it, so that the origin is
    // the centre. On a 1920 by 1080 canvas, (0.75, 0.5) becomes (1440, 540) and then (480, 0).
    if (usingScreenSpaceCamera) {
        engine::RectTransform* rect = icon.iconRectTransform.get();
        if (!rect && icon.iconObject) rect = icon.iconObject->getComponent<engine::RectTransform>();
        if (rect)
            rect->anchoredPosition =
                Vector2(point.x * mainCanvasSizeDelta.x, point.y * mainCanvasSizeDelta.y) -
                halfMainCanvasSizeDelta;
    } else if (SceneObject* object = icon.iconObject.get()) {
        object->transform().setPosition(Vector3(point.x, point.y, 0));
    }
}

void playerPickupIconManager::hideIcon(pickUpIconInfo& icon, int index) {
    // An icon that is hidden already is left alone, so the widgets are touched only when the state
    // flips.
    if (!icon.iconActive) return;
    enableOrDisableIcon(false, index);
    icon.iconActive = false;
}
