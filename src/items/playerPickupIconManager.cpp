/*
 * Creates, removes, pauses and switches the HUD icons of a player's pickups, while their placement
 * on screen is not done here. awake() signs up with the pickup manager, and setPickUpIcon() then
 * turns a pickup into a copied icon and a record in the list. The other methods find that record
 * by pickup id or by list index. Removing an entry shifts the ones behind it, so an index must not
 * be kept across a removal.
 */
#include "src/items/playerPickupIconManager.h"

#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/texture.h"
#include "engine/ui/canvasGroup.h"
#include "engine/ui/rawImage.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/items/pickUpIcon.h"
#include "src/items/pickUpManager.h"

void playerPickupIconManager::awake() {
    if (!showIconsActive) return;
    pickUpManager* manager = pickUpManager::Instance();
    // The scene is searched only when no instance is registered yet.
    if (!manager) manager = engine::findObjectOfType<pickUpManager>();
    if (!manager) {
        showIconsActive = false;
        return;
    }
    manager->addNewPlayer(this);
}

void playerPickupIconManager::setPickUpIcon(SceneObject* target, Texture* iconTexture, int objectID,
                                            SceneObject* iconPrefab) {
    if (!showIconsActive || checkIcontype == checkIconType::nothing || !target) return;
    if (!panelChecked && !pickupObjectIconParent) {
        // Set before the search, so a HUD without the panel is searched once and not again for
        // each pickup.
        panelChecked = true;
        SceneObject* owner = playerGameObject ? playerGameObject.get() : &sceneObject();
        if (SceneObject* panel = QRN_Utils::getHudElementParent(owner, mainPanelName)) {
            pickupObjectIconParent = &panel->transform();
            QRN_Utils::updateCanvasValuesByPlayer(owner, nullptr, panel);
        }
    }
    Transform* parent = pickupObjectIconParent.get();
    if (!parent) return;
    // One icon per id: a repeated request returns before anything is copied.
    for (const pickUpIconInfo& icon : pickUpIconList)
        if (icon.ID == objectID) return;
    SceneObject* templateToUse = iconPrefab ? iconPrefab : pickUpIconObject.get();
    if (!templateToUse) return;
    SceneObject& copy = engine::instantiate(*templateToUse, parent);
    copy.transform().setLocalScale(Vector3(1, 1, 1));
    copy.transform().setLocalPosition(Vector3(0, 0, 0));
    pickUpIconInfo record;
    // Takes over the widget references of the copied prefab. This replaces the whole record, so
    // target, id and texture have to be written after it.
    if (auto* parts = copy.getComponent<pickUpIcon>()) record = parts->pickUpElementInfo;
    if (!record.iconObject) record.iconObject = &copy;
    record.target = target;
    record.targetTransform = &target->transform();
    record.ID = objectID;
    if (iconTexture) {
        // A null texture keeps the picture that came with the prefab.
        record.iconTexture = iconTexture;
        if (record.pickupIconImage) record.pickupIconImage->texture = iconTexture;
    }
    record.iconActive = true;
    if (!record.iconObject->activeSelf()) record.iconObject->setActive(true);
    pickUpIconList.push_back(record);
    SceneObject& panel = parent->sceneObject();
    // An icon added during a pause must not bring the panel back.
    if (showIconsPaused && panel.activeSelf()) panel.setActive(false);
}

// Drops the icon by id and does not notify the manager; an id that is not listed has no effect.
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
    // Copied, so the id can still be passed to the manager independently of the list entry, which
    // is erased last.
    const pickUpIconInfo icon = pickUpIconList[static_cast<size_t>(objectIndex)];
    if (SceneObject* object = icon.iconObject.get()) SceneObject::destroy(object);
    if (pickUpManager* manager = pickUpManager::Instance())
        manager->removeElementFromPickupListCalledByPlayer(icon.ID);
    pickUpIconList.erase(pickUpIconList.begin() + objectIndex);
}

void playerPickupIconManager::setPauseState(bool state, int index) {
    if (index < 0 || index >= static_cast<int>(pickUpIconList.size())) return;
    // Only records the pause; the icon's widgets are not touched here.
    pickUpIconList[static_cast<size_t>(index)].paused = state;
}

void playerPickupIconManager::enableOrDisableIcon(bool state, int index) {
    if (index < 0 || index >= static_cast<int>(pickUpIconList.size())) return;
    pickUpIconInfo& icon = pickUpIconList[static_cast<size_t>(index)];
    // The canvas group is used only if the option is on and the icon has one. Otherwise the icon
    // object is switched on or off.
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
        // Paused means hidden: with state true an active panel is switched off, and with state
        // false an inactive one is switched on.
        if (panel.activeSelf() == state) panel.setActive(!state);
    }
}
