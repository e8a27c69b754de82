// The player's side of the hint zones: the panels of his HUD, one shown at a time over the
// followed point of the zone (or at the panel's fixed place), faded in and out. The zones the
// player is in are kept in entry order: leaving the shown one shows the earliest still
// occupied, and the last one leaving hides the panel. The follow runs on real time, so a
// paused game keeps its panel over the point.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

class infoPanelOnScreenSystem;
class playerCamera;
class playerInputManager;
namespace engine {
class CanvasGroup;
class RawImage;
class RectTransform;
class Task;
class Text;
}  // namespace engine

class playerInfoPanelOnScreenSystem : public engine::Behaviour {
  public:
    struct infoPanel {
        std::string Name;
        Ref<SceneObject> panelGameObject;
        Ref<engine::RectTransform> panelRectTransform;
        Ref<engine::Text> panelText;
        Ref<engine::RawImage> panelImage;
        Ref<engine::Text> panelNameText;
        Ref<Transform> fixedPanelPosition;
        Ref<engine::CanvasGroup> mainCanvasGroup;
        bool isActive = false;
        engine::TaskHandle fadePanelCoroutine;
    };

    bool panelOnScreenEnabled = true;
    bool useFadePanel = false;
    float fadeOnPanelSpeed = 0;
    float fadeOffPanelSpeed = 0;
    std::string actionNameField = "-ACTION NAME-";
    std::vector<infoPanel> panelGameObjectList;
    std::vector<Ref<Transform>> panelTransformFoundList;
    std::vector<Ref<infoPanelOnScreenSystem>> infoPanelOnScreenSystemList;
    Ref<Camera> mainCamera;
    Ref<::playerCamera> mainPlayerCamera;
    Ref<playerInputManager> playerInput;

    // The shown panel and what it follows, taken from the zone and the chosen panel.
    Ref<engine::Text> panelText;
    Ref<engine::RawImage> currentPanelImage;
    Ref<engine::Text> currentPanelNameText;
    Ref<SceneObject> panelGameObject;
    Ref<engine::RectTransform> panelRectTransform;
    bool useFixedPanelPosition = false;
    Ref<Transform> fixedPanelPosition;
    bool useSeparatedTransformForEveryView = false;
    Ref<Transform> transformForThirdPerson;
    Ref<Transform> transformForFirstPerson;
    Vector3 panelOffset;
    bool targetOnScreen = false;
    Vector2 mainCanvasSizeDelta;
    Vector2 halfMainCanvasSizeDelta;
    Vector2 iconPosition2d;
    bool usingScreenSpaceCamera = false;
    bool showPanelInfoActive = false;
    Vector3 screenPoint;
    Vector3 currentPanelPosition;
    Ref<Transform> objectToFollow;
    // The index of the chosen panel in `panelGameObjectList`, -1 before any.
    int currentInfoPanel = -1;
    float screenWidth = 0;
    float screenHeight = 0;
    engine::TaskHandle updateCoroutine;

    void getNewPanelInfo(infoPanelOnScreenSystem* zone);
    // Forgets the zone that follows `followed` (and zones whose point is gone), then shows the
    // earliest remaining zone's panel, or hides.
    void disablePanelInfo(Transform* followed);
    void updateSystem();
    void calculatePanelPosition();
    void enableOrDisablePanel(bool state);
    void fadePanel(infoPanel& panel, bool fadingPanel);
    void stopUpdateCoroutine();

    void start() override;

  private:
    engine::Task followPanel();
    engine::Task fadeTask(int panelIndex, float target, float speed, bool deactivateAtEnd);
};
