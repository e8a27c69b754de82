/*
 * Switches the camera's culling mask on request and remembers the current state, which the toggle
 * inverts, so that each change is announced and applied once.
 */
#include "src/powers/scanner/simpleScannerSystem.h"

#include "engine/core/messageTable.h"
#include "engine/render/camera.h"

const engine::MessageTable* simpleScannerSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("enableOrDisableCamera", &simpleScannerSystem::enableOrDisableCamera)
            .add("toggleCameraEnabledState", &simpleScannerSystem::toggleCameraEnabledState);
    return &table;
}

void simpleScannerSystem::enableOrDisableCamera(bool state) {
    // A repeated state stops here, so the events fire on real changes only; a disabled scanner
    // keeps its present mask.
    if (!simpleScannerCameraEnabled || state == cameraActive) return;
    cameraActive = state;
    if (useEventsOnCameraStateChange) {
        if (state)
            eventOnCameraActive.invoke();
        else
            eventOnCameraDeactivate.invoke();
    }
    if (mainCamera)
        mainCamera->cullingMask = state ? scannerLayerMask.value : regularLayerMask.value;
}
