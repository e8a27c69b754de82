#include "content/scenes/levelTravel.h"

#include "content/scenes/demoPilot.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/menuPilot.h"
#include "content/scenes/playerTemplate.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/behaviour.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/math/vector2.h"
#include "engine/physics/boxCollider.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "engine/ui/verticalLayoutGroup.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/devices/deviceStringAction.h"
#include "src/devices/electronicDevice.h"
#include "src/devices/moveCameraToDevice.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/progression/travel/levelManagerIngame.h"
#include "src/progression/travel/travelStationPanel.h"
#include "src/progression/travel/travelStationSystem.h"
#include "src/progression/travel/travelStationUISystem.h"
#include "src/save/sections/saveTravelStationInfo.h"
#include "src/save/system/saveGameSystem.h"
#include "src/ui/pause/menuPause.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// The pilot's hand at a station: the walk there, the station used, the destination's button
// and the Travel button clicked through the scripted mouse, as a player's would be.
class StationTraveller : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    engine::Ref<DemoPilot> pilot;
    engine::Ref<travelStationUISystem> menu;
    std::string stationName;
    std::string destination;
    float at = 0;

    void update() override {
        const float now = levelTime();
        // Played by hand, the player travels on his own.
        if (phase == Phase::done || now < at || playedByHand()) return;
        SceneObject* station = SceneObject::find(stationName);
        travelStationUISystem* travel = menu.get();
        if (!station || !travel) {
            if (journal) journal->push_back(timeStamp() + "travel: no station " + stationName);
            phase = Phase::done;
            return;
        }
        static constexpr PhaseStep steps[] = {
            &StationTraveller::walking,    &StationTraveller::arriving,
            &StationTraveller::picking,    &StationTraveller::pickReleased,
            &StationTraveller::confirming, &StationTraveller::confirmReleased,
            &StationTraveller::done};
        const auto phaseStep = steps[static_cast<size_t>(phase)];
        (this->*phaseStep)({now, *station});
    }

  private:
    enum class Phase {
        walking,
        arriving,
        picking,
        pickReleased,
        confirming,
        confirmReleased,
        done
    };
    // What the phases read this frame.
    struct Frame {
        float now;
        SceneObject& station;
    };
    using PhaseStep = void (StationTraveller::*)(const Frame&);

    Phase phase = Phase::walking;
    float since = 0;
    void next(Phase p, float now) {
        phase = p;
        since = now;
    }

    // The phases, one function each, in the order of Phase.
    void walking(const Frame& f) {
        if (DemoPilot* p = pilot.get())
            p->addSteps({DemoPilot::walkToStep(f.now, "walk to the travel station",
                                               f.station.transform().position(), false, 1.2f)});
        next(Phase::arriving, f.now);
    }
    void arriving(const Frame& f) {
        if (flatDistance(f.station.transform().position()) > 1.3f || f.now < since + 0.3f) return;
        if (auto* system = f.station.getComponent<travelStationSystem>()) {
            system->setCurrentPlayer(&sceneObject());
            system->activateTravelStation();
        }
        journal->push_back(timeStamp() + "travel: the travel menu lists " + listed());
        next(Phase::picking, f.now);
    }
    void picking(const Frame& f) {
        if (f.now < since + 1.0f) return;
        if (SceneObject* button = buttonNamed(destination)) {
            pressMouseOn(*button);
            next(Phase::pickReleased, f.now);
        } else {
            journal->push_back(timeStamp() + "travel: the menu has no " + destination);
            phase = Phase::done;
        }
    }
    void pickReleased(const Frame& f) {
        releaseMouse();
        next(Phase::confirming, f.now);
    }
    void confirming(const Frame& f) {
        if (f.now < since + 0.8f) return;
        if (SceneObject* confirm = SceneObject::find("Travel Button")) {
            journal->push_back(timeStamp() + "travel: picked " + destination + ", click Travel");
            pressMouseOn(*confirm);
        }
        next(Phase::confirmReleased, f.now);
    }
    void confirmReleased(const Frame&) {
        releaseMouse();
        phase = Phase::done;
    }
    void done(const Frame&) {}

    float flatDistance(Vector3 point) const {
        Vector3 d = point - transform().position();
        d.y = 0;
        return d.magnitude();
    }
    std::string listed() const {
        std::string names;
        for (const auto& info : menu->travelStationPanelInfoList)
            if (auto* text = info.panelText.get())
                names += (names.empty() ? "" : ", ") + text->text;
        return names.empty() ? "nothing" : names;
    }
    // The button of the destination named `name` (its label reads in the player's language).
    SceneObject* buttonNamed(const std::string& name) const {
        const travelStationSystem* station = menu->currentTravelStationSystem.get();
        if (!station) return nullptr;
        for (const auto& info : menu->travelStationPanelInfoList) {
            const auto at = static_cast<std::size_t>(info.travelStationInfoIndex);
            if (info.travelStationInfoIndex >= 0 && at < station->travelStationInfoList.size() &&
                station->travelStationInfoList[at].Name == name)
                return info.panelGameObject.get();
        }
        return nullptr;
    }
};

// Leaving the station gives the player his locked cursor back, as leaving a device's screen
// does: the travel menu's close alone leaves it unlocked when the menu was up for a while.
class StationLeaving : public engine::Behaviour {
  public:
    engine::Ref<electronicDevice> device;

    void leave() {
        const electronicDevice* use = device.get();
        SceneObject* user = use ? use->currentPlayer.get() : nullptr;
        if (menuPause* hub = user ? user->getComponent<menuPause>() : nullptr)
            if (!hub->playerMenuActive) hub->showOrHideCursor(false);
    }
};

// The station as a device the player's use key reaches: a trigger around its stand with its
// prompt; each use opens or closes the player's travel menu (which frees the cursor while it is
// up and locks it again as it closes), as the first use tells the station who uses it.
void makeStationUsable(SceneObject& stand, travelStationSystem& station) {
    SceneObject& use = SceneObject::create(stand.name() + " Use");
    use.setTag("device");
    use.setLayer(kTriggerVolumeLayer);
    use.transform().setPosition(stand.transform().position());
    use.addComponent<engine::BoxCollider>(Vector3(2.4f, 2, 2.4f)).setIsTrigger(true);
    auto& prompt = use.addComponent<deviceStringAction>();
    prompt.deviceName = stand.name();
    prompt.deviceAction = "Travel";
    prompt.showIcon = true;
    prompt.setUsingDeviceState = true;
    prompt.hideIconOnUseDevice = true;
    prompt.showIconOnStopUseDevice = true;
    auto& device = use.addComponent<electronicDevice>();
    // Every press is a use: the first opens the menu, the next closes it.
    device.useMoveCameraToDevice = true;
    device.sendCurrentPlayerOnEvent = true;
    device.setCurrentPlayerEvent.addPersistentListener(station,
                                                       &travelStationSystem::setCurrentPlayer);
    device.functionToUseDevice.addPersistentListener(station,
                                                     &travelStationSystem::activateTravelStation);
    // The use holds the player at the station until he leaves it; the camera stays with him,
    // and the menu alone frees the cursor and locks it again.
    auto& hold = use.addComponent<moveCameraToDevice>();
    hold.cameraMovementActive = false;
    hold.unlockCursor = false;
    hold.disablePlayerMeshGameObject = false;
    device.cameraMovementManager = &hold;
    auto& leaving = use.addComponent<StationLeaving>();
    leaving.device = &device;
    device.useEventOnStopUsingDevice = true;
    device.eventOnStopUsingDevice.addPersistentListener(leaving, &StationLeaving::leave);
}

}  // namespace

int levelSceneIndex(const std::string& level) {
    for (int i = 0; i < engine::SceneManager::sceneCountInBuildSettings(); ++i)
        if (engine::SceneManager::sceneNameFromBuildIndex(i) == level) return i;
    return -1;
}

void addPlayerTravelMenu(SceneObject& player) {
    auto* registry = player.getComponent<playerComponentsManager>();
    auto* saves = player.getComponent<saveGameSystem>();
    if (!registry || !saves) return;
    // The level managers find the save hub through the registry.
    if (!registry->mainSaveGameSystem) registry->mainSaveGameSystem = saves;
    auto& menu = player.addComponent<travelStationUISystem>();
    registry->mainTravelStationUISystem = &menu;
    menu.playerControllerManager = player.getComponent<playerController>();
    menu.mainSaveGameSystem = saves;

    // The menu: a panel with a title, the destinations' buttons in a column, Travel and Close.
    SceneObject& canvas = menuCanvas("Travel Menu Canvas", 30);
    SceneObject& panel = menuPanel(canvas, "Travel Station Menu", Vector2(520, 520),
                                   engine::Color(0.05f, 0.08f, 0.12f, 0.92f));
    menuLabel(panel, "Travel", Vector2(0, 170), 32);
    SceneObject& list = SceneObject::create("Travel Destinations", &panel.transform());
    auto& listRect = list.addComponent<engine::RectTransform>();
    listRect.sizeDelta = Vector2(300, 220);
    listRect.anchoredPosition = Vector2(0, 20);
    auto& column = list.addComponent<engine::VerticalLayoutGroup>();
    column.spacing = 8;
    column.childControlWidth = false;
    column.childControlHeight = false;
    engine::Button& confirm = menuButton(panel, "Travel Button", "Travel", Vector2(0, -160));
    confirm.onClick.addPersistentListener(menu,
                                          &travelStationUISystem::confirmTravelToStationSelected);
    // Close leaves the station as the use key would: the station's use ends with the menu.
    engine::Button& close = menuButton(panel, "Travel Close Button", "Close", Vector2(0, -222));
    close.onClick.addPersistentListener(
        menu, &travelStationUISystem::checkOpenOrCloseTravelStationMenuByButton);
    menu.usingDevicesManager = player.getComponent<usingDevicesSystem>();
    menu.travelStationMenu = &panel;
    menu.travelStationPanelParent = &list.transform();

    // The destination button: a template with its text and a selection mark beside it.
    SceneObject& button = SceneObject::createTemplate("Travel Destination");
    auto& rect = button.addComponent<engine::RectTransform>();
    rect.sizeDelta = Vector2(280, 48);
    auto& image = button.addComponent<engine::Image>();
    image.color = engine::Color(0.18f, 0.24f, 0.34f, 1);
    button.addComponent<engine::Button>().targetGraphic = &image;
    engine::Text& text = menuLabel(button, "Destination", Vector2(0, 0), 24);
    SceneObject& mark = SceneObject::create("Selected Mark", &button.transform());
    auto& markRect = mark.addComponent<engine::RectTransform>();
    markRect.sizeDelta = Vector2(16, 16);
    markRect.anchoredPosition = Vector2(-160, 0);
    mark.addComponent<engine::Image>().color = engine::Color(1, 0.8f, 0.2f, 1);
    mark.setActive(false);
    auto& info = button.addComponent<travelStationPanel>().mainTravelStationPanelInfo;
    info.pressedPanelIcon = &mark;
    info.panelText = &text;
    menu.travelStationPanelPrefab = &button;
    panel.setActive(false);

    // The found stations travel with the player's save.
    auto& section = player.addComponent<saveTravelStationInfo>();
    section.mainTravelStationUISystem = &menu;
    saves->saveInfoList.push_back(
        {"Travel Stations", true, true, "Travel Stations", false, &section});
}

travelStationSystem& buildTravelStation(const std::string& name, Vector3 position,
                                        const std::string& level, int arrivalID,
                                        const std::vector<TravelDestination>& destinations,
                                        bool allStationsUnlocked) {
    SceneObject& object =
        box(name.c_str(), position + Vector3(0, 0.75f, 0), Vector3(0.6f, 1.5f, 0.6f));
    auto& station = object.addComponent<travelStationSystem>();
    station.sceneNumberToLoad = levelSceneIndex(level);
    station.levelManagerIDToLoad = arrivalID;
    station.allStationsUnlocked = allStationsUnlocked;
    for (const TravelDestination& d : destinations)
        station.travelStationInfoList.push_back(
            {d.name, levelSceneIndex(d.level), d.arrivalID, false});
    // Played by hand the player uses the station himself; the pilot's hand opens its menu
    // directly.
    if (playedByHand()) makeStationUsable(object, station);
    return station;
}

levelManagerIngame& buildLevelDoor(Vector3 position, const std::string& level, int arrivalID) {
    SceneObject& door = SceneObject::create("Level Door");
    door.transform().setPosition(position);
    auto& manager = door.addComponent<levelManagerIngame>();
    // A door is no arrival point of its own.
    manager.levelManagerID = -1;
    manager.sceneNumberToLoad = levelSceneIndex(level);
    manager.levelManagerIDToLoad = arrivalID;
    manager.spawPlayerPositionTransform = &door.transform();
    return manager;
}

void makeDoorWalkable(levelManagerIngame& door) {
    SceneObject& way = door.sceneObject();
    way.setLayer(kTriggerVolumeLayer);
    way.addComponent<engine::BoxCollider>(Vector3(kDoorDepth, 2.2f, kDoorWidth),
                                          Vector3(0, 1.1f, 0))
        .setIsTrigger(true);
    // Its frame: two posts and a lintel the player walks under, with nothing to bump into.
    const auto part = [&](const char* name, Vector3 at, Vector3 size) {
        SceneObject& o = SceneObject::create(name, &way.transform());
        o.transform().setLocalPosition(at);
        giveBoxLook(o, size);
        giveColourLook(o, engine::Color(0.55f, 0.38f, 0.2f, 1), "Level Door Frame");
    };
    const float side = kDoorWidth / 2 + 0.1f;
    part("Level Door Left Post", Vector3(0, 1.2f, -side), Vector3(0.2f, 2.4f, 0.2f));
    part("Level Door Right Post", Vector3(0, 1.2f, side), Vector3(0.2f, 2.4f, 0.2f));
    part("Level Door Lintel", Vector3(0, 2.5f, 0), Vector3(0.2f, 0.2f, kDoorWidth + 0.4f));
}

void addStationTravel(SceneObject& player, DemoPilot& pilot, std::vector<std::string>& journal,
                      float at, const std::string& stationName, const std::string& destination) {
    auto& hand = player.addComponent<StationTraveller>();
    hand.journal = &journal;
    hand.pilot = &pilot;
    hand.menu = player.getComponent<travelStationUISystem>();
    hand.stationName = stationName;
    hand.destination = destination;
    hand.at = at;
}

}  // namespace content
