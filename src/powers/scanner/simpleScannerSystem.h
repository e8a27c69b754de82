// A camera switch between two culling masks: the regular view and a scanner view that also
// shows the scanner-only layers.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class simpleScannerSystem : public engine::Behaviour {
  public:
    bool simpleScannerCameraEnabled = true;
    Ref<Camera> mainCamera;
    LayerMask regularLayerMask;
    LayerMask scannerLayerMask;
    bool cameraActive = false;
    bool useEventsOnCameraStateChange = false;
    Event<> eventOnCameraActive;
    Event<> eventOnCameraDeactivate;

    void enableOrDisableCamera(bool state);
    void toggleCameraEnabledState() { enableOrDisableCamera(!cameraActive); }

    const engine::MessageTable* messageTable() const override;
};
