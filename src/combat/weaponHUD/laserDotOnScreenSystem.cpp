/*
 * Projects a world point onto the screen, moves the laser dot's icon there and hides the icon
 * while the point is out of view. Switching the dot on copies the canvas size and projection mode
 * from the player camera, and the position step then relies on those copies. Switch on before
 * sending positions, because without a camera the position step does nothing.
 */
#include "src/combat/weaponHUD/laserDotOnScreenSystem.h"

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/rectTransform.h"
#include "src/camera/playerCamera.h"

void laserDotOnScreenSystem::setLasetDotIconActiveState(bool state) {
    if (!laserDotEnabled) return;
    laserDotActive = state;
    if (state)
        if (playerCamera* camera = mainPlayerCamera.get()) {
            // These values are read only on switching on, so a canvas resized later counts from
            // the next switch.
            mainCanvasSizeDelta = camera->getMainCanvasSizeDelta();
            halfMainCanvasSizeDelta = mainCanvasSizeDelta * 0.5f;
            usingScreenSpaceCamera = camera->isUsingScreenSpaceCamera();
            if (!mainCamera) mainCamera = camera->getMainCamera();
        }
    if (SceneObject* icon = laserDotIcon.get()) icon->setActive(laserDotActive);
}

void laserDotOnScreenSystem::updateLaserDotPosition(Vector3 hitPoint) {
    Camera* camera = mainCamera.get();
    if (!camera) return;
    if (usingScreenSpaceCamera) {
        screenPoint = camera->worldToViewportPoint(hitPoint);
        targetOnScreen = screenPoint.x > 0 && screenPoint.x < 1 && screenPoint.y > 0 &&
                         screenPoint.y < 1 && screenPoint.z > 0;
        // Viewport coordinates run from 0 to 1 while the anchored position is measured from the
        // canvas centre: x 0.75 on a canvas 1920 wide gives 1440 - 960 = 480.
        iconPosition2d = Vector2(screenPoint.x * mainCanvasSizeDelta.x - halfMainCanvasSizeDelta.x,
                                 screenPoint.y * mainCanvasSizeDelta.y - halfMainCanvasSizeDelta.y);
        if (engine::RectTransform* r = laserDotIconRectTransform.get())
            r->anchoredPosition = iconPosition2d;
    } else {
        screenPoint = camera->worldToScreenPoint(hitPoint);
        screenWidth = static_cast<float>(engine::Screen::width());
        screenHeight = static_cast<float>(engine::Screen::height());
        // A point behind the camera can still project inside the screen's bounds, hence the test
        // on z.
        targetOnScreen = screenPoint.z > 0 && screenPoint.x > 0 && screenPoint.x < screenWidth &&
                         screenPoint.y > 0 && screenPoint.y < screenHeight;
        currentIconPosition = Vector3(screenPoint.x, screenPoint.y, 0);
        if (SceneObject* icon = laserDotIcon.get())
            icon->transform().setPosition(currentIconPosition);
    }
    SceneObject* icon = laserDotIcon.get();
    // The position is updated even while the dot is off, but only an active dot may have its icon
    // shown or hidden here.
    if (!icon || !laserDotActive) return;
    if (targetOnScreen && !icon->activeSelf()) icon->setActive(true);
    if (!targetOnScreen && icon->activeSelf()) icon->setActive(false);
}
