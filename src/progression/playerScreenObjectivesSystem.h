// One player's on-screen objective markers. For every marked world object (copied from the
// scene's screen markers manager or added by the player's own systems) an icon sits in the HUD:
// over the object while it is on screen, else, when wanted, as an arrow at the screen's edge
// pointing towards it; both can show the distance in metres. Markers hide beyond a distance or
// on another floor, go when the player comes close, and stop while a menu is open.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "src/prelude.h"
#include "src/progression/screenObjectivesSystem.h"

class gameManager;
class mapCreator;
class playerCamera;
class playerController;

class playerScreenObjectivesSystem : public engine::Behaviour {
  public:
    using objectiveInfo = screenObjectivesSystem::objectiveInfo;

    // Set when the application quits or any such component is destroyed; no icons or managers
    // are made while it is set.
    static bool isQuitting;

    bool showObjectivesActive = true;
    bool showObjectivesPaused = false;
    // Edge arrows sit at this fraction of the half screen (or half canvas) from the centre.
    float iconOffset = 0;
    float minDifferenceToUpdateDistanceToObject = 0.4f;
    bool hideObjectivesIfMaxDistanceReached = false;
    float maxDistanceToHideObjectives = 2000;
    bool useScreenUpdateInterval = true;
    float screenUpdateInterval = 0.0166f;
    float lastScreenUpdateTime = 0;
    bool hideObjectivesIfDifferentFloor = false;
    float maxFloorHeightDifference = 15;
    std::string mainManagerName = "Screen Objectives Manager";
    std::string mainPanelName = "Screen Objectives Info";
    std::string mainMapCreatorManagerName = "Map Creator";
    std::vector<objectiveInfo> objectiveList;
    Ref<Transform> objectiveIconParent;
    Ref<Transform> player;
    Ref<Camera> mainCamera;
    Ref<screenObjectivesSystem> screenObjectivesManager;
    Ref<playerCamera> mainPlayerCamera;
    Ref<mapCreator> mapCreatorManager;
    bool mapCreatorManagerAssigned = false;
    // The HUD canvas size in canvas units, for a canvas drawn by a camera.
    Vector2 mainCanvasSizeDelta{1280, 720};
    Vector2 halfMainCanvasSizeDelta{640, 360};
    bool usingScreenSpaceCamera = false;
    float screenWidth = 0;
    float screenHeight = 0;
    Vector3 screenCenter;
    bool mainPanelParentLocated = false;
    bool mainPanelParentChecked = false;
    Ref<gameManager> mainGameManager;
    Ref<playerController> playerControllerManager;
    bool diagPausedLogged = false;
    float lastPanelRetryTime = 0;
    bool screenSizeDirty = true;

    virtual void addElementToPlayerList(SceneObject* obj, bool addMapIcon, bool useCloseDistance,
                                        float radiusDistance, bool showOffScreen,
                                        bool showMapWindowIcon, bool showDistanceInfo,
                                        bool showDistanceOffScreenInfo,
                                        const std::string& objectiveIconName,
                                        bool useCustomObjectiveColor, engine::Color objectiveColor,
                                        bool removeCustomObjectiveColor, int buildingIndex,
                                        float iconOffset, bool addIconOnRestOfPlayers);
    void addElementToList(const objectiveInfo& newObjectiveToAdd, SceneObject* screenIconPrefab,
                          int objectID);
    bool objectAlreadyOnList(SceneObject* objectToCheck) const;
    // Drops the marker with that ID without reporting it.
    void removeElementFromList(int objectID);
    // Drops a marker and reports it to the manager, which removes it for the other players.
    void removeElementFromListByPlayerAt(size_t index);
    virtual void removeElementFromListByPlayer(SceneObject* objectToCheck);
    virtual void removeElementListFromListByPlayer(const std::vector<Ref<Transform>>& list);
    void backfillObjectivesFromManager(int currentObjectID);
    void pauseOrResumeShowObjectives(bool state);
    static void setIconsActive(objectiveInfo& objective, bool onScreen, bool offScreen, bool text);
    static std::string buildDistanceString(int value) { return std::to_string(value); }
    void setShowObjectivesActiveState(bool state) { showObjectivesActive = state; }
    void updateCachedScreenSize();
    mapCreator* checkGetMapCreatorManager();
    // The answer to a change of the HUD rectangle's size.
    void setScreenSizeDirty() { screenSizeDirty = true; }
    // The draw pass, run after each frame's updates.
    void drawObjectives();

    void awake() override;
    void start() override;
    void lateUpdate() override;
    void onDestroy() override;
    void onApplicationQuit() override;

  private:
    screenObjectivesSystem* findManager();
    bool locatePanel();
    void writeDistance(objectiveInfo& objective, float distance);
    void checkStuckPause();
};
