// The player's travel menu: the stations found (their addresses, kept by the save system) and,
// while a station is in use, the buttons of its found destinations. Choosing a destination and
// confirming travels there by a scene-change checkpoint save that is then loaded, as a level
// manager's journey does; the player arrives at the level manager of the destination's ID.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/task.h"
#include "src/prelude.h"
#include "src/progression/travel/travelStationPanel.h"
#include "src/progression/travel/travelStationSystem.h"

class menuPause;
class playerController;
class saveGameSystem;
class usingDevicesSystem;

namespace engine {
class Text;
}

class travelStationUISystem : public engine::Behaviour {
  public:
    struct foundTravelStationInfo {
        int sceneNumberToLoad = 0;
        int levelManagerIDToLoad = 0;
    };

    // When false, the save section neither saves nor loads, and initialisation reports the
    // system as disabled.
    bool travelStationUIActive = true;
    bool menuOpened = false;
    bool useBlurUIPanel = false;
    bool saveCurrentTravelStationToSaveFile = true;
    // Every destination of every station counts as found.
    bool allStationsUnlocked = false;
    // A message when a new station is found: the station's name, a blank and the extra text.
    bool showTravelStationFoundPanel = false;
    float showTraveStationPanelDuration = 1;
    std::string travelStationFoundExtraMessage = "Travel Station Found";
    // The menu's name for the pause manager.
    std::string menuPanelName = "Travel Station System";
    bool showDebugPrint = false;
    // The addresses of the stations found, in the order found.
    std::vector<foundTravelStationInfo> foundTravelStationInfoList;
    Ref<travelStationSystem> currentTravelStationSystem;
    bool useEventIfSystemDisabled = false;
    engine::Event<> eventIfSystemDisabled;
    Ref<SceneObject> travelStationMenu;
    // One destination button (a template with a `travelStationPanel`), and where the buttons go.
    Ref<SceneObject> travelStationPanelPrefab;
    Ref<Transform> travelStationPanelParent;
    Ref<SceneObject> travelStationFoundPanel;
    Ref<engine::Text> travelStationFoundPanelText;
    Ref<menuPause> pauseManager;
    Ref<playerController> playerControllerManager;
    Ref<saveGameSystem> mainSaveGameSystem;
    Ref<usingDevicesSystem> usingDevicesManager;
    // The destinations of the station in use, and the buttons shown.
    std::vector<travelStationSystem::travelStationInfo>* currentTravelStationInfoList = nullptr;
    std::vector<travelStationPanel::travelStationPanelInfo> travelStationPanelInfoList;
    // The index of the selected button in `travelStationPanelInfoList`; -1: none.
    int currentTravelStationPanelIndex = -1;

    // The station becomes the station in use; a physical one is recorded as found.
    void setCurrentTravelStationSystem(travelStationSystem* newTravelStationSystem,
                                       bool settingPhysicalStation);
    void openOrCloseTravelStationMenu(bool state);
    // Selects the button whose object this is; an object that is no button only hides the mark.
    void checkPressedButton(SceneObject* buttonToCheck);
    // Travels to the selected destination, unless it is the station's own address.
    void confirmTravelToStationSelected();
    void openOrCloseTravelStationMenuFromTouch();
    void checkOpenOrCloseTravelStationMenuByButton();
    void oopenOrCloseTravelStationMenuByButton();
    // Called by the save section at every load and new-game setup.
    void initializeTravelStationValues();
    void showTravelStationFound(const std::string& travelStationName);

    const engine::MessageTable* messageTable() const override;

  private:
    void buildButtons();
    engine::Task hideFoundPanel();
    engine::TaskHandle showTravelStationCoroutine;
};
