// The camera's reticles: its own centre reticle per view, the main reticle, and named custom
// reticles that melee and powers switch; weapons and powers that draw their own reticle tell
// the camera, which then hides its own.
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/ui/rectTransform.h"
#include "src/camera/playerCamera.h"
#include "src/core/utils/QRN_Utils.h"

namespace {

// Decides which reticle shows by keeping two opposite flags, one for an external reticle and one
// for the camera's own, and applying them in updateReticleActive. Switching a custom reticle or
// calling checkUpdateReticleActiveState sets the flags first and refreshes afterwards, because the
// refresh reads them. The cursor of a locked view is tracked separately, with its screen limits
// worked out from its size.
void setShown(SceneObject* object, bool state) {
    if (object && object->activeSelf() != state) object->setActive(state);
}

}  // namespace

void playerCamera::checkUpdateReticleActiveState(bool state) {
    if (!updateReticleActiveState) return;
    externalReticleCurrentlyActive = state;
    cameraReticleCurrentlyActive = !state;
    updateReticleActive();
}

void playerCamera::setCurrentLockedCameraCursor(engine::RectTransform* currentCursor) {
    if (!currentCursor) {
        // The cursor being dropped goes back to the default position before the link to it is
        // cleared.
        if (engine::RectTransform* previous = currentLockedCameraCursor.get())
            previous->anchoredPosition = Vector2();
        currentLockedCameraCursor = nullptr;
        return;
    }
    currentLockedCameraCursor = currentCursor;
    currentLockedCameraCursorSize = currentCursor->sizeDelta;
    const Vector2 resolution = QRN_Utils::getScreenResolution();
    // The limits leave room for the cursor's full size: a 1920 by 1080 screen and a 100 by 50
    // cursor give 1820 and 1030.
    horizontaLimit = resolution.x - currentLockedCameraCursorSize.x;
    verticalLimit = resolution.y - currentLockedCameraCursorSize.y;
}

// Showing the camera's own reticle takes the free camera, the setting for the present view and the
// camera's own flag together. With updateReticleActiveState off, the object stays as it is.
void playerCamera::updateReticleActive() {
    if (!updateReticleActiveState) return;
    const bool usedInView =
        firstPersonActive ? useCameraReticleFirstPerson : useCameraReticleThirdPerson;
    setShown(cameraReticleGameObject.get(),
             cameraType == typeOfCamera::free && usedInView && cameraReticleCurrentlyActive);
}

void playerCamera::enableOrDisableMainCameraReticle(bool state) {
    setShown(mainCameraReticleGameObject.get(), state);
}

void playerCamera::enableOrDisableCustomReticle(bool state, const std::string& reticleName) {
    if (state) {
        // Custom reticles sit on the lock-on icon in a locked view, beside it in the free one.
        Transform* parent = lookAtTargetIconRectTransform.get();
        if (parent && cameraType == typeOfCamera::free) parent = parent->parent();
        if (Transform* reticles = mainCustomReticleParent.get(); reticles && parent) {
            reticles->setParent(parent, false);
            if (auto* rect = reticles->sceneObject().getComponent<engine::RectTransform>())
                rect->anchoredPosition = Vector2::zero();
        }
    }
    if (!reticleName.empty() || state) {
        customReticleInfo* chosen = nullptr;
        // With duplicate names the last match is chosen. An unknown name returns before a reticle
        // is switched or a flag changes.
        for (customReticleInfo& info : customReticleInfoList)
            if (info.Name == reticleName) chosen = &info;
        if (!chosen) return;
        for (customReticleInfo& info : customReticleInfoList) {
            SceneObject* object = info.customReticleObject.get();
            if (&info == chosen) {
                if (object && object->activeSelf() != state) {
                    object->setActive(state);
                    info.isCurrentReticle = state;
                }
            } else if (object && object->activeSelf()) {
                // The other reticles go off even when the chosen one is being switched off.
                object->setActive(false);
                info.isCurrentReticle = false;
            }
        }
        externalReticleCurrentlyActive = state;
        cameraReticleCurrentlyActive = !state;
    } else {
        // Switching off without a name clears the whole list and hands the view back to the
        // camera's own reticle.
        for (customReticleInfo& info : customReticleInfoList)
            if (SceneObject* object = info.customReticleObject.get();
                object && object->activeSelf()) {
                object->setActive(false);
                info.isCurrentReticle = false;
            }
        externalReticleCurrentlyActive = false;
        cameraReticleCurrentlyActive = true;
    }
    updateReticleActive();
}
