// A player's drawer of floating health bars: a bar per registered owner under a HUD panel,
// placed over the owner on screen each physics step and shown only once the owner has been
// noticed, while it is near enough and (by default) in clear view. An optional panel shows the
// bar of the owner nearest the screen centre in large.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/physics/layerMask.h"
#include "src/combat/health/floatingLabelSpacing.h"
#include "src/combat/health/healthBarManagementSystem.h"
#include "src/prelude.h"

class playerCamera;
class playerController;

class playerHealthBarManagementSystem : public engine::Behaviour {
  public:
    bool showSlidersActive = true;
    bool disableHealthBarsOnLockedCamera = false;
    LayerMask layer;
    LayerMask layerForFirstPerson;
    LayerMask layerForFBA;
    float distanceToShowSlider = 200;
    // 0: near enough and in clear view; 1: near enough; other values: always.
    int checkBarType = 0;
    // How an owner is first noticed: 0 looked at, 1 near enough, 2 on screen.
    int showSliderFirstTimeMode = 0;
    std::string mainManagerName = "Health Bar Manager";
    std::string mainPanelName = "Health Bar Info";
    bool useCanvasGroupOnIcons = false;
    bool useHealthSlideInfoOnScreen = false;
    Ref<SceneObject> healthSlideInfoOnScreenObject;
    Ref<AIHealtSliderInfo> mainHealtSliderInfoOnScreen;
    bool showGizmo = false;
    bool showSlidersPaused = false;
    Ref<Camera> mainCamera;
    Ref<Transform> mainCameraTransform;
    Ref<SceneObject> player;
    Ref<playerController> playerControllerManager;
    Ref<playerCamera> mainPlayerCamera;
    Ref<Transform> healtSlidersParent;
    Ref<healthBarManagementSystem> healthBarManager;
    Vector3 upDirection = Vector3(0, 1, 0);
    // The HUD canvas size, for a HUD drawn by a camera.
    Vector2 mainCanvasSizeDelta = Vector2(1280, 720);
    bool usingScreenSpaceCamera = false;

    std::vector<healthBarManagementSystem::healthSliderInfo> healthSliderInfoList;

    void awake() override;
    void start() override;
    void fixedUpdate() override;

    void addNewTargetSlider(const healthBarManagementSystem::healthSliderInfo& newTarget);
    void removeTargetSlider(int objectID);
    // Drops the bar here and, through the manager, everywhere else.
    void removeElementFromListByPlayer(int objectID);
    void setSliderInfo(int objectID, const std::string& newName, Color textColor,
                       Color backgroundColor);
    void udpateSliderInfo(int objectID, const std::string& newName, Color textColor,
                          Color backgroundColor) {
        setSliderInfo(objectID, newName, textColor, backgroundColor);
    }
    void setSliderAmount(int objectID, float value);
    void updateSliderAmount(int objectID, float value) { setSliderAmount(objectID, value); }
    void setShieldSliderAmount(int objectID, float value);
    void updateShieldSliderAmount(int objectID, float value) {
        setShieldSliderAmount(objectID, value);
    }
    void updateSliderMaxValue(int objectID, float maxSliderValue);
    void updateShieldSliderMaxValue(int objectID, float maxSliderValue);
    void updateSliderOffset(int objectID, float value);
    void setSliderVisibleState(int objectID, bool state);
    void setSliderLocatedState(int objectID, bool state);
    void enableOrDisableHealhtBars(bool state);
    void enableHealhtBars() { enableOrDisableHealhtBars(true); }
    void disableHealhtBars() { enableOrDisableHealhtBars(false); }
    void pauseOrResumeShowHealthSliders(bool state);
    // The editor's button: the same (the editor's change mark has no run-time part).
    void pauseOrResumeShowHealthSlidersFromEditor(bool state) {
        pauseOrResumeShowHealthSliders(state);
    }
    void setShowSlidersActiveState(bool state) { showSlidersActive = state; }
    SceneObject* getPlayerGameObject() const { return player.get(); }

  private:
    bool mainPanelParentLocated = false;
    bool mainPanelParentChecked = false;
    bool isLockedCameraActive = false;
    bool checkDisableHealthBars = false;
    int currentTargetIndex = -1;
    int previousTargetIndex = -1;
    int currentTargetID = -1;
    float minDistanceToTarget = std::numeric_limits<float>::infinity();
    // The bar the on-screen panel shows now (-1: none).
    int panelTargetID = -1;
    // The bars shown this step, lifted apart where they would cover each other.
    floatingLabelSpacing spacing;
    AIHealtSliderInfo* panelShowing(int objectID);
    healthBarManagementSystem::healthSliderInfo* find(int objectID);
    void showBar(healthBarManagementSystem::healthSliderInfo& bar, bool state);
    void updateOnScreenPanel();
};
