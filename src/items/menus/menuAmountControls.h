// What the bank menu and the vendor menu share: the held + and - buttons of their amount window
// (one step per rate, a faster rate once held long enough) and the preview's rotation and zoom.
// Both menus keep these settings and this state as their own public fields of the same names;
// these functions work on either.
#pragma once

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "src/input/playerInputManager.h"
#include "src/items/inventory/inventoryObject.h"

namespace menuAmountControls {

template <class Menu>
void startToAddObjectToUse(Menu& menu) {
    menu.addingObjectToUse = true;
    menu.lastTimeConfigureNumberOfObjects = engine::Time::time();
}

template <class Menu>
void stopToAddObjectToUse(Menu& menu) {
    menu.addingObjectToUse = false;
    menu.lastTimeAddObjectToUse = 0;
    menu.useFasterNumberObjectsToUseRateActive = false;
}

template <class Menu>
void startToRemoveObjectToUse(Menu& menu) {
    menu.removinvObjectToUse = true;
    menu.lastTimeConfigureNumberOfObjects = engine::Time::time();
}

template <class Menu>
void stopToRemoveObjectToUse(Menu& menu) {
    menu.removinvObjectToUse = false;
    menu.lastTimeRemoveObjectToUse = 0;
    menu.useFasterNumberObjectsToUseRateActive = false;
}

// One frame of the held buttons at game time `now`: the menu's own + and - steps are applied
// once per rate.
template <class Menu>
void stepHeldAmountButtons(Menu& menu, float now) {
    if (!menu.addingObjectToUse && !menu.removinvObjectToUse) return;
    if (!menu.useFasterNumberObjectsToUseRateActive &&
        now >
            menu.lastTimeConfigureNumberOfObjects + menu.waitTimeToUseFasterNumberObjectsToUseRate)
        menu.useFasterNumberObjectsToUseRateActive = true;
    const float rate = menu.useFasterNumberObjectsToUseRateActive
                           ? menu.fasterNumberObjectsToUseRate
                           : menu.configureNumberObjectsToUseRate;
    if (menu.addingObjectToUse && now > menu.lastTimeAddObjectToUse + rate) {
        menu.addObjectToUse();
        menu.lastTimeAddObjectToUse = now;
    }
    if (menu.removinvObjectToUse && now > menu.lastTimeRemoveObjectToUse + rate) {
        menu.removeObjectToUse();
        menu.lastTimeRemoveObjectToUse = now;
    }
}

// One frame of the preview: it turns with the pointer while rotation is held, and the camera's
// field of view moves towards the zoom limit (the item's own range when it has one) while a zoom
// button is held, then stays at it.
template <class Menu>
void rotateAndZoomPreview(Menu& menu, float frameTime) {
    engine::Camera* camera = menu.inventoryCamera.get();
    if (menu.enableRotation && menu.objectInCamera && camera) {
        if (menu.playerInput) menu.axisValues = menu.playerInput->getPlayerMouseAxis();
        engine::Transform& preview = menu.objectInCamera->transform();
        const engine::Transform& view = camera->transform();
        preview.rotate(view.up(), -menu.axisValues.x * menu.rotationSpeed * 0.017453292f,
                       engine::Space::World);
        preview.rotate(view.right(), menu.axisValues.y * menu.rotationSpeed * 0.017453292f,
                       engine::Space::World);
    }
    const inventoryObject* item = menu.currentInventoryObjectManager.get();
    menu.currentMaxZoomValue = item && item->useZoomRange ? item->maxZoom : menu.maxZoomValue;
    menu.currentMinZoomValue = item && item->useZoomRange ? item->minZoom : menu.minZoomValue;
    if (!camera) return;
    if (menu.zoomingIn)
        camera->fieldOfView = camera->fieldOfView > menu.currentMaxZoomValue
                                  ? camera->fieldOfView - menu.zoomSpeed * frameTime
                                  : menu.currentMaxZoomValue;
    if (menu.zoomingOut)
        camera->fieldOfView = camera->fieldOfView < menu.currentMinZoomValue
                                  ? camera->fieldOfView + menu.zoomSpeed * frameTime
                                  : menu.currentMinZoomValue;
}

}  // namespace menuAmountControls
