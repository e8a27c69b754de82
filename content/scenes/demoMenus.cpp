#include "content/scenes/demoMenus.h"

#include <algorithm>
#include <cctype>

#include "content/scenes/levelActions.h"

#include "content/scenes/demoPilot.h"
#include "content/scenes/levelClock.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/menuPilot.h"
#include "content/scenes/sceneAds.h"
#include "content/ui/controlsMenuCanvas.h"
#include "content/ui/demoMenuCanvases.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/behaviour.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/math/mathText.h"
#include "engine/ui/button.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "src/combat/health/health.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/managers/gameManager.h"
#include "src/core/managers/playerCharactersManager.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"
#include "src/mobile/survival/SurvivalStats.h"
#include "src/save/system/saveGameSystem.h"
#include "src/ui/localization/UIElementsLocalizationManager.h"
#include "src/ui/localization/gameLanguageSelector.h"
#include "src/ui/localization/interactionObjectsLocalizationManager.h"
#include "src/ui/localization/inventoryLocalizationManager.h"
#include "src/ui/localization/skillsLocalizationManager.h"
#include "src/ui/pause/menuPause.h"
#include "src/ui/sceneLoading/QRNLoadingScreenSystem.h"
#include "src/ui/sceneLoading/homeMenu.h"

namespace content {
namespace {

using engine::SceneObject;

// An object created inactive, so that its components' creation steps run once they are set up.
SceneObject& inactiveObject(const std::string& name) {
    SceneObject& object = SceneObject::create(name);
    object.setActive(false);
    return object;
}

// A domain's manager reading the packed table `table`, set up before its creation step runs.
template <class Manager>
void addTable(const std::string& objectName, const char* table) {
    SceneObject& object = inactiveObject(objectName);
    auto& manager = object.addComponent<Manager>();
    manager.fileName = table;
    manager.useResourcesPath = true;
    object.setActive(true);
}

// The translation tables of the menus, the skills and the items, packed with the game
// (content/localization).
void addLanguageManagers() {
    SceneObject& selector = SceneObject::create(gameLanguageSelector::mainManagerName);
    auto& languages = selector.addComponent<gameLanguageSelector>();
    languages.languageNameList = {"English", "Spanish"};
    addTable<QRN::Localization::UIElementsLocalizationManager>("UI Elements Localization Manager",
                                                               kMenusTable);
    addTable<QRN::Localization::inventoryLocalizationManager>("Inventory Localization Manager",
                                                              kInventoryTable);
    // The devices' names and actions on the use prompt are rows of the menus' table.
    addTable<QRN::Localization::interactionObjectsLocalizationManager>(
        "Interaction Objects Localization Manager", kMenusTable);
    // The skill panel's names and descriptions are rows of the menus' table.
    addTable<QRN::Localization::skillsLocalizationManager>("Skills Localization Manager",
                                                           kMenusTable);
}

// The pilot's side of the pause: the pause key, a wait with the game stopped, then a click on
// the resume button. Each step is written to the journal.
class PausePilot : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    engine::Ref<menuPause> hub;
    engine::Ref<SceneObject> resumeButton;

    void update() override {
        engine::InputSystem* input = engine::InputSystem::current();
        if (!input || !hub) return;
        // Where the player plays (the pilot switched off), the player pauses too.
        if (auto* driver = getComponent<DemoPilot>(); driver && !driver->enabled()) return;
        progress.keep(phase);
        const float now = levelTime();
        static constexpr PhaseStep steps[] = {&PausePilot::waiting, &PausePilot::pressed,
                                              &PausePilot::paused, &PausePilot::clicked,
                                              &PausePilot::done};
        const auto phaseStep = steps[static_cast<size_t>(phase)];
        (this->*phaseStep)({now, pilotHands()});
    }

  private:
    enum class Phase { waiting, pressed, paused, clicked, done };
    // What the phases read this frame.
    struct Frame {
        float now;
        engine::ScriptedInput& script;
    };
    using PhaseStep = void (PausePilot::*)(const Frame&);

    Phase phase = Phase::waiting;
    // The phase reached, kept through a load the pilot makes: the pause key is not pressed again.
    PhaseProgress progress{"pause menu"};
    float pausedAt = 0;
    std::int64_t pausedFrame = 0;

    // The phases, one function each, in the order of Phase.
    void waiting(const Frame& f) {
        if (f.now < kPauseMenuTime) return;
        journal->push_back(timeStamp() + "menus: press the pause key (Escape)");
        f.script.pressKey(engine::KeyCode::Escape);
        phase = Phase::pressed;
    }
    void pressed(const Frame& f) {
        f.script.releaseKey(engine::KeyCode::Escape);
        if (!hub->gamePaused) return;
        pausedAt = f.now;
        pausedFrame = engine::Time::frameCount();
        journal->push_back(timeStamp() + "menus: paused, the pause menu is open (time scale " +
                           format("%.0f", engine::Time::timeScale()) + ")");
        phase = Phase::paused;
    }
    void paused(const Frame& f) {
        if (engine::Time::frameCount() - pausedFrame < kPausedFrames) return;
        journal->push_back(timeStamp() + "menus: " + std::to_string(kPausedFrames) +
                           " frames paused, game time stood at " + format("%.2f", pausedAt) +
                           " s; click Resume");
        const auto corners = resumeButton->getComponent<engine::RectTransform>()->worldCorners();
        const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        f.script.moveMouse(engine::Vector2(centre.x, centre.y));
        f.script.pressMouseButton(0);
        phase = Phase::clicked;
    }
    void clicked(const Frame& f) {
        f.script.releaseMouseButton(0);
        if (hub->gamePaused) return;
        journal->push_back(timeStamp() + "menus: resumed (time scale " +
                           format("%.0f", engine::Time::timeScale()) + ", physics step " +
                           format("%.2f", engine::Time::fixedDeltaTime()) + " s)");
        phase = Phase::done;
    }
    void done(const Frame&) {}
};

// The death screen: the dead body's death event (its time after the body comes to rest) opens
// it; the player's revival, by its get-up or any other, closes it and gives the camera back.
void bindDeathScreen(SceneObject& player, menuPause& hub) {
    if (auto* ragdoll = player.getComponent<ragdollActivator>())
        ragdoll->eventOnDeath.addPersistentListener(hub, &menuPause::death);
    if (auto* life = player.getComponent<health>())
        life->resurrectFunctionCall.addListener([screen = engine::Ref<menuPause>(&hub)] {
            if (menuPause* h = screen.get(); h && h->dead) h->getUp();
        });
}

inputManager::Axes action(const std::string& name, engine::KeyCode key,
                          inputManager::joystickButtons pad) {
    inputManager::Axes a;
    a.Name = name;
    a.key = key;
    a.joystickButton = pad;
    return a;
}

// The main screen's buttons as they show, top to bottom ("start, scenes, options, quit"), so
// the journal says what the menu offers.
std::string buttonNames(const homeMenu& menu) {
    std::string names;
    const SceneObject* main =
        menu.submenuInfoList.empty() ? nullptr : menu.submenuInfoList[0].menuGameObject.get();
    if (!main) return "no buttons";
    for (engine::Transform* child : main->transform().children()) {
        const SceneObject& object = child->sceneObject();
        if (!object.getComponent<engine::Button>()) continue;
        const auto* label = object.getComponentInChildren<engine::Text>(true);
        std::string name = label ? label->text : object.name();
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        names += (names.empty() ? "" : ", ") + name;
    }
    return names.empty() ? "no buttons" : names;
}

}  // namespace

void buildHomeMenuScene(std::vector<std::string>& journal) {
    SceneObject::create("Menu Camera").setTag("MainCamera");
    addLanguageManagers();
    SceneObject& object = SceneObject::create("Home Menu");
    auto& menu = object.addComponent<homeMenu>();
    // Start goes through the loading screen, the last scene of the build.
    menu.useLoadScreen = true;
    buildHomeCanvas(menu, engine::SceneManager::sceneCountInBuildSettings() > 1 ? 1 : 0);
    // Start begins a new game: the survival values of the game left for the home menu stay
    // behind.
    if (SceneObject* start = menu.initialUIElementSelected.get())
        if (auto* button = start->getComponent<engine::Button>())
            button->onClick.addListener([] { Varnhold::SurvivalStats::СброситьСессиюНовойИгры(); });
    // The menu's ads facade and its banner across the bottom of the screen.
    buildSceneAds();
    if (SceneObject* canvas = SceneObject::find("Home Canvas")) addHomeMenuBanner(*canvas, journal);
    auto& pilot = SceneObject::create("Menu Pilot").addComponent<MenuPilot>();
    pilot.journal = &journal;
    pilot.startButton = menu.initialUIElementSelected;
    journal.push_back("MainMenu built: " + buttonNames(menu));
}

void buildLoadingScreenScene(std::vector<std::string>& journal) {
    SceneObject::create("Menu Camera").setTag("MainCamera");
    SceneObject& object = inactiveObject("Loading Screen");
    auto& screen = object.addComponent<QRNLoadingScreenSystem>();
    // The shown percentage runs up in about a second once the level is ready.
    screen.loadScreenProgressLerpSpeed = 100;
    buildLoadingCanvas(screen);
    auto& pilot = SceneObject::create("Menu Pilot").addComponent<MenuPilot>();
    pilot.journal = &journal;
    pilot.loadingScreen = &screen;
    object.setActive(true);
    journal.push_back("Loading Screen Scene built: a ring, a bar and the percentage");
}

void addPauseMenu(SceneObject& player, std::vector<std::string>& journal) {
    addLanguageManagers();
    auto* controller = player.getComponent<playerController>();
    auto* router = player.getComponent<playerInputManager>();

    // The hub, on the player, with its canvas.
    auto& hub = player.addComponent<menuPause>();
    hub.menuPauseEnabled = true;
    hub.playerControllerManager = controller;
    hub.playerCameraManager = controller ? controller->playerCameraManager.get() : nullptr;
    hub.playerInput = router;
    hub.mainWeaponsManager = player.getComponent<playerWeaponsManager>();
    buildPauseCanvas(hub);
    // The player's parts reach the hub through his registry: the weapon editor and the wheels
    // open their menus through it and refuse while another one is open.
    if (auto* registry = player.getComponent<playerComponentsManager>())
        registry->mainPauseManager = &hub;
    bindDeathScreen(player, hub);

    // The managers the pause goes through: the game manager's pause flag, the roster that
    // pauses every player-run character, and the action table.
    SceneObject& rosterObject = SceneObject::create("Player Characters Manager");
    auto& roster = rosterObject.addComponent<playerCharactersManager>();
    playerCharactersManager::playerInfo entry;
    entry.Name = "Player";
    entry.playerControllerGameObject = &player;
    entry.playerControllerManager = controller;
    entry.playerInput = router;
    entry.pauseManager = &hub;
    // The save hub whose sections the game manager loads when the level is reached by travel.
    entry.mainSaveGameSystem = player.getComponent<saveGameSystem>();
    // The roster lists the player-run characters it finds as it is created, the player among
    // them: his entry takes what its search left empty. Listed a second time, he would have the
    // game manager load every section of a slot into the level twice, and a section applied
    // again may undo what the first pass made (a pickup recreated by the first is moved onto
    // another's place by the second).
    auto listed = std::find_if(
        roster.playerList.begin(), roster.playerList.end(),
        [&player](const auto& e) { return e.playerControllerGameObject.get() == &player; });
    if (listed == roster.playerList.end()) {
        roster.playerList.push_back(entry);
    } else {
        if (!listed->playerControllerManager) listed->playerControllerManager = controller;
        if (!listed->playerInput) listed->playerInput = router;
        if (!listed->pauseManager) listed->pauseManager = &hub;
        if (!listed->mainSaveGameSystem) listed->mainSaveGameSystem = entry.mainSaveGameSystem;
    }

    SceneObject& gameObject = inactiveObject("Game Manager");
    auto& game = gameObject.addComponent<gameManager>();
    game.charactersManager = &roster;
    game.slotBySaveStation = 4;  // the entries of the save slot menu
    // A level reached by travel loads the player's sections from the travel's save as it is
    // built, and its first frame puts him at the level's arrival point.
    game.loadEnabled = true;
    game.setMainPlayerGameObject(&player);
    gameObject.setActive(true);

    inputManager::multiAxes menus;
    menus.axesName = "Menus";
    menus.axes = {action("Pause", engine::KeyCode::Escape, inputManager::joystickButtons::Start)};
    const int menusIndex = addLevelActionGroup(menus);
    inputManager& table = levelActionTable();
    table.mainGameManager = &game;
    table.charactersManager = &roster;
    hub.mainGameManager = &game;
    hub.input = &table;

    if (router) {
        playerInputManager::Axes pauseEntry;
        pauseEntry.Name = "Pause";
        pauseEntry.actionName = "Pause";
        pauseEntry.axesStringIndex = 0;
        pauseEntry.canBeUsedOnPausedGame = true;
        pauseEntry.buttonPressType = inputManager::buttonType::getKeyDown;
        playerInputManager::multiAxes group;
        group.axesName = "Menus";
        group.usableInPlayerMenus = true;  // the pause key closes an open menu and pauses
        group.multiAxesStringIndex = menusIndex;
        group.axes = {pauseEntry};
        group.axesCount = 1;
        router->multiAxesList.push_back(group);
        router->input = &table;
        router->bindInputHandler("Menus", "Pause", hub, "inputPauseGame");
        // The pause menu's options hold the player's rebind menu.
        addPauseOptionsEntries(hub, *router, table);
        addPausePrivacyButton(hub);
    }
}

void addPauseMenuPilot(SceneObject& player, std::vector<std::string>& journal) {
    auto* hub = player.getComponent<menuPause>();
    if (!hub || hub->submeneInfoList.empty()) return;
    auto& pilot = player.addComponent<PausePilot>();
    pilot.journal = &journal;
    pilot.hub = hub;
    pilot.resumeButton = hub->submeneInfoList.front().UIGameObjectToSelectOnOpenMenu;
}

}  // namespace content
