// The scan visor: a mode in which a second camera zooms in, the scanner HUD shows, a ray from
// the main camera looks for scannable elements, an icon follows the element on screen, and
// holding the scan input fills a progress bar until the element's name and text appear. For a
// character or vehicle it also marks its weak spots with their damage multipliers and shows its
// name and health.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "engine/physics/raycastHit.h"
#include "src/prelude.h"

namespace engine {
class Task;
class Text;
class Slider;
class RectTransform;
class Animation;
}  // namespace engine
class playerCamera;
class playerController;
class scanElementInfo;
class health;
class vehicleHUDManager;

class scannerSystem : public engine::Behaviour {
  public:
    // One weak-spot marker on screen.
    struct healthElementInfo {
        bool used = false;
        Ref<SceneObject> healthElement;
        Ref<engine::Text> healthSpot;
        Ref<Transform> target;
        Ref<engine::RectTransform> healthElementRectTransform;
    };

    bool scannerSystemEnabled = false;
    bool infiniteScanDistance = false;
    float scanDistance = 0;
    bool scanDistanceAffectedByZoom = false;
    float scanDistanceExtraWithZoom = 0;
    LayerMask layer;
    bool ignoreChangeToFirstPersonEnabled = false;
    bool removeLocatedObjectIfDisabledOnScene = true;
    float initialCameraFov = 0;
    float zoomCameraFov = 0;
    float fovChangeSpeed = 0;
    float scanSpeed = 0;
    float scaneIconMovementSpeed = 0;
    bool useMaxDistanceToCameraCenter = false;
    float maxDistanceToCameraCenter = 0;
    bool useAutoScanner = false;
    std::string scanCompleteString = "SCAN COMPLETED";
    std::string scanVisorActiveString = "SCAN VISOR ACTIVE";
    std::string scanningString = "SCANNING...";
    std::string emptyScannerInfoString = "...";
    bool useWeakSpotScanner = false;
    std::string scannerAnimationName = "scannerTarget";
    Event<> eventOnScannerEnabled;
    Event<> eventOnScannerDisabled;

    // UI and cameras.
    Ref<SceneObject> scannerHUD;
    Ref<SceneObject> scanIcon;
    Ref<engine::RectTransform> scanIconRect;
    Ref<engine::RectTransform> iconRectTransform;
    Ref<engine::Animation> iconAnimation;
    // The scanner camera's object, switched with the mode.
    Ref<SceneObject> scannerCamera;
    Ref<SceneObject> scannerCameraUI;
    Ref<engine::Slider> slider;
    Ref<engine::Text> objectName;
    Ref<engine::Text> objectInfo;
    Ref<engine::Text> scanStatus;
    Ref<Transform> healthInfoParent;
    // Template of a weak-spot marker: an object with a text child for the multiplier.
    Ref<SceneObject> healthElement;
    Ref<engine::Text> objectScannedHealthNameText;
    Ref<engine::Text> objectScannedHealthAmountText;
    Ref<Camera> scannerMainCamera;
    Ref<playerCamera> mainPlayerCamera;
    Ref<playerController> playerControllerManager;
    Ref<Transform> mainCameraTransform;
    Ref<Camera> mainCamera;

    // Run-time state.
    bool holdScannerInputActive = false;
    bool scannerModeIsActivated = false;
    bool zoomActive = false;
    bool isFirstPersonView = false;
    bool lookingObject = false;
    bool objectToScanLocated = false;
    bool targetOnScreen = false;
    bool pauseEnableOrDisableScannerCameraElement = false;
    Ref<SceneObject> scannedObject;
    Ref<scanElementInfo> currentObjectToScan;
    Ref<SceneObject> currentGameObjectInScanner;
    Ref<health> currentScannedObjectHealth;
    Ref<vehicleHUDManager> currentScannedVehicle;
    engine::RaycastHit hit;
    float originalScannerCameraFov = 60;
    float targetScannerCameraFov = 60;
    float distanceToScan = 0;
    float originalScanDistance = 0;
    Vector2 mainCanvasSizeDelta;
    Vector2 halfMainCanvasSizeDelta;
    bool usingScreenSpaceCamera = false;
    Vector2 iconPosition2d;
    Vector3 screenPoint;
    float currentDistanceToTarget = 0;
    Vector3 centerScreen;
    float screenWidth = 0;
    float screenHeight = 0;
    std::vector<healthElementInfo> healtWeakSpotList;

    void start() override;
    void fixedUpdate() override;

    void inputHoldScanner();
    void inputReleaseScanner();
    void activateScanner();
    void enableScanner();
    void disableScanner();
    void enableOrDisableScannerZoom(bool value);
    void checkScanDistance(bool value);
    bool isScannerActivated() const { return scannerModeIsActivated; }
    void enableOrDisableScannerCamera(bool state);
    void toggleScannerCameraElement();
    void setPauseEnableOrDisableScannerCameraElementState(bool state) {
        pauseEnableOrDisableScannerCameraElement = state;
    }
    void togglePauseEnableOrDisableScannerCameraElementState() {
        pauseEnableOrDisableScannerCameraElement = !pauseEnableOrDisableScannerCameraElement;
    }
    void setScannerSystemEnabledState(bool state) { scannerSystemEnabled = state; }
    void setScannerSystemEnabledStateFromEditor(bool state) { scannerSystemEnabled = state; }
    void updateComponent() {}
    bool playerIsBusy() const;

    // One scan step: progress while the element is unscanned, its texts once it is.
    void executeScanner();
    void reset();
    // The length of the scan ray now.
    float getDistanceToScan() const { return distanceToScan; }

    const engine::MessageTable* messageTable() const override;

  private:
    void checkScannerCameraFov();
    void startFovChange(float target);
    engine::Task changeFovTask(float target);
    engine::TaskHandle fovCoroutine;
    void setScannerElementsActive(bool state);
    void setScannedObjectInfo(SceneObject* element);
    void addHealthWeakSpotList(const std::vector<std::pair<Transform*, std::string>>& spots);
    void hideWeakSpotMarkers();
    // The point on screen (pixels, or the viewport with a screen-space canvas); whether it is
    // on screen.
    bool project(Vector3 world, Vector3& point) const;
    void placeMarkers();
    void setIconShown(bool shown);
    bool mainCameraAvailable() const;
};
