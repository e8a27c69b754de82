#include "content/scenes/levelActions.h"

#include <set>
#include <string>

#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/input/playerInputManager.h"
#include "src/input/touch/touchJoystick.h"
#include "src/input/touch/touchScreenPinchSystem.h"
#include "src/progression/map/mapSystem.h"
#include "src/progression/map/mapUISystem.h"

namespace content {

inputManager& levelActionTable() {
    inputManager* table = inputManager::Instance();
    if (!table) table = engine::findObjectOfType<inputManager>();
    if (table) return *table;
    engine::SceneObject& o = engine::SceneObject::create("Input Manager");
    o.setActive(false);
    table = &o.addComponent<inputManager>();
    table->checkInputManagerElementsOnStartEnabled = false;
    // The scene set-up it skips also fills the list of keys the table reports as typed; the
    // terminals and computers read typed keys from that list.
    table->getValidKeyCodes();
    table->loadOption = inputManager::loadType::loadEditorConfig;
    // The controls menu refuses a key that another action holds: one press would fire both, and
    // the next read of the key-binding file would take the clashing key back.
    table->checkInputKeyDuplicatedOnRebindAction = true;
    o.setActive(true);
    return *table;
}

namespace {

// A group added once the level's keys were read finds the player's keys for it among the file's
// groups the level lacked then; the file's copy goes, as the table now writes the group.
void takeStoredKeys(inputManager& table, inputManager::multiAxes& group) {
    auto& stored = table.bindingsOfOtherScenes;
    for (auto it = stored.begin(); it != stored.end(); ++it) {
        if (it->axesName != group.axesName) continue;
        for (inputManager::Axes& action : group.axes)
            for (const inputManager::Axes& kept : it->axes)
                if (kept.Name == action.Name) {
                    action.bindingFromFile = true;
                    action.sceneKey = action.key;
                    action.sceneJoystickButton = action.joystickButton;
                    action.key = kept.key;
                    action.keyButton = engine::keyCodeName(kept.key);
                    action.joystickButton = kept.joystickButton;
                    break;
                }
        stored.erase(it);
        // The file then holds the mended keys, as after a read of the whole table.
        if (table.restoreClashingStoredBindings())
            table.saveButtonsInputFromInspector(table.saveFileName);
        return;
    }
}

// The groups of the player's menus and of what works inside them: their keys reach their
// handlers while a menu is open (one menu's key closes it or opens another in its place, the
// map's zoom and floors work the open map); every other group waits for the menu to close.
bool usableInPlayerMenus(const char* groupName) {
    static const std::set<std::string> menus = {"Inventory",   "Experience", "Map",
                                                "Skills",      "Wardrobe",   "Developer",
                                                kMapZoomGroup, "Map Floors", "Ability Wheel"};
    return menus.count(groupName) > 0;
}

// The keys that open a menu of their own from a group of other keys, and close it again.
bool opensAndClosesAMenu(const std::string& entryName) {
    static const std::set<std::string> toggles = {"Power Wheel", "Weapon Wheel"};
    return toggles.count(entryName) > 0;
}

}  // namespace

void loadLevelKeyBindings() {
    inputManager& table = levelActionTable();
    // The start-up the table skips: the file's name and folder come from the game manager, and
    // a touch platform writes the level's keys without reading the file.
    table.touchPlatform = touchJoystick::checkTouchPlatform();
    table.getGameManagerSettings();
    table.loadOption = inputManager::loadType::loadFile;
    table.loadButtonsInput();
    table.loadOption = inputManager::loadType::loadEditorConfig;
}

int addLevelActionGroup(const inputManager::multiAxes& group) {
    inputManager& table = levelActionTable();
    for (size_t i = 0; i < table.multiAxesList.size(); ++i)
        if (table.multiAxesList[i].axesName == group.axesName) return static_cast<int>(i);
    table.multiAxesList.push_back(group);
    takeStoredKeys(table, table.multiAxesList.back());
    table.loadOption = inputManager::loadType::loadEditorConfig;
    table.loadButtonsInput();
    return static_cast<int>(table.multiAxesList.size()) - 1;
}

int addLevelKeys(const std::string& groupName, std::initializer_list<LevelKey> keys) {
    inputManager::multiAxes group;
    group.axesName = groupName;
    for (const LevelKey& k : keys) {
        inputManager::Axes a;
        a.Name = k.name;
        a.key = k.key;
        a.joystickButton = k.pad;
        if (k.keyText) a.keyButton = k.keyText;
        group.axes.push_back(a);
    }
    return addLevelActionGroup(group);
}

void addLevelKeyGroup(playerInputManager& router, const char* groupName,
                      std::initializer_list<LevelKey> keys,
                      std::initializer_list<LevelKeyEntry> entries) {
    router.input = &levelActionTable();
    playerInputManager::multiAxes routed;
    routed.axesName = groupName;
    routed.usableInPlayerMenus = usableInPlayerMenus(groupName);
    routed.multiAxesStringIndex = addLevelKeys(groupName, keys);
    for (const LevelKeyEntry& entry : entries) {
        playerInputManager::Axes e;
        e.Name = entry.name;
        e.actionName = entry.name;
        e.axesStringIndex = entry.key;
        e.buttonPressType = entry.press;
        e.usableInPlayerMenus = opensAndClosesAMenu(e.Name);
        routed.axes.push_back(e);
    }
    routed.axesCount = static_cast<int>(routed.axes.size());
    router.multiAxesList.push_back(routed);
}

void tieKeysToTheirMenu(playerInputManager& router, const std::string& groupName,
                        std::function<bool()> menuOpen) {
    for (playerInputManager::multiAxes& group : router.multiAxesList)
        if (group.axesName == groupName) group.ownMenuOpen = menuOpen;
}

void addLevelMovementKeys(engine::SceneObject& player) {
    auto* router = player.getComponent<playerInputManager>();
    auto* motor = player.getComponent<playerController>();
    if (!router || !motor) return;
    using pad = inputManager::joystickButtons;
    using press = inputManager::buttonType;
    // The run is asked for each frame it is held and once as it is let go; the jump as it goes
    // down and as it comes up (a held jump may push higher).
    addLevelKeyGroup(*router, kMovementGroup,
                     {{kJumpAction, kJumpKey, nullptr, pad::A},
                      {kRunAction, kRunKey, nullptr, pad::LeftStickClick},
                      {kCrouchAction, kCrouchKey, nullptr, pad::B},
                      {kChangeViewAction, kChangeViewKey, nullptr, pad::RightStickClick},
                      {kCameraZoomAction, kCameraZoomKey, nullptr, pad::TopDPadY}},
                     {{kJumpAction, 0, press::getKeyDown},
                      {"Jump Released", 0, press::getKeyUp},
                      {kRunAction, 1, press::getKey},
                      {"Run Released", 1, press::getKeyUp},
                      {kCrouchAction, 2, press::getKeyDown},
                      {kChangeViewAction, 3, press::getKeyDown},
                      {kCameraZoomAction, 4, press::getKeyDown}});
    router->bindInputHandler(kMovementGroup, kJumpAction, *motor, "inputJump");
    router->bindInputHandler(kMovementGroup, "Jump Released", *motor, "inputReleaseJumpButton");
    router->bindInputHandler(kMovementGroup, kRunAction, *motor, "inputStartToRun");
    router->bindInputHandler(kMovementGroup, "Run Released", *motor, "inputStopToRun");
    router->bindInputHandler(kMovementGroup, kCrouchAction, *motor, "inputCrouch");
    auto* registry = player.getComponent<playerComponentsManager>();
    if (playerCamera* camera = registry ? registry->getPlayerCamera() : nullptr) {
        router->bindInputHandler(kMovementGroup, kChangeViewAction, *camera,
                                 "inputChangeCameraView");
        router->bindInputHandler(kMovementGroup, kCameraZoomAction, *camera, "inputZoom");
    }
    // A toggle: walking stays on until pressed again (a touch stick walks by its tilt).
    addLevelKeyGroup(*router, kPaceGroup, {{kWalkAction, kWalkKey, "Caps Lock"}},
                     {{kWalkAction, 0, press::getKeyDown}});
    router->bindInputHandler(kPaceGroup, kWalkAction, *motor, "inputToggleWalkAndRun");
}

void addLevelMapZoomKeys(engine::SceneObject& player) {
    auto* router = player.getComponent<playerInputManager>();
    auto* registry = player.getComponent<playerComponentsManager>();
    mapSystem* map = registry ? registry->getMapSystem() : nullptr;
    if (!router || !map) return;
    using press = inputManager::buttonType;
    // A wheel notch zooms for a frame, a held key for as long as it is held; the map takes
    // them only while it is open.
    addLevelKeyGroup(*router, kMapZoomGroup,
                     {{"Zoom In", kMapZoomInKey}, {"Zoom Out", kMapZoomOutKey}},
                     {{"Zoom In", 0, press::getKey},
                      {"Zoom In Wheel", 0, press::posMouseWheel},
                      {"Zoom Out", 1, press::getKey},
                      {"Zoom Out Wheel", 1, press::negMouseWheel}});
    for (const char* entry : {"Zoom In", "Zoom In Wheel"})
        router->bindInputHandler(kMapZoomGroup, entry, *map, "inputZoomIn");
    for (const char* entry : {"Zoom Out", "Zoom Out Wheel"})
        router->bindInputHandler(kMapZoomGroup, entry, *map, "inputZoomOut");
    tieKeysToTheirMenu(*router, kMapZoomGroup, [map = engine::Ref<mapSystem>(map)] {
        return map && map->mainMapUISystem && map->mainMapUISystem->menuOpened;
    });
    // On a touch screen two fingers pinch the open map: spread apart they zoom in, drawn
    // together they zoom out, a wheel notch for every step of the pinch.
    engine::SceneObject& pinchObject = engine::SceneObject::create("Map Pinch");
    pinchObject.transform().setParent(&player.transform(), false);
    auto& pinch = pinchObject.addComponent<touchScreenPinchSystem>();
    pinch.input = &levelActionTable();
    pinch.playerInput = router;
    const engine::Ref<mapSystem> zoomed(map);
    pinch.eventOnPinchOut.addListener([zoomed] {
        if (mapSystem* m = zoomed.get()) m->inputZoomIn();
    });
    pinch.eventOnPinchIn.addListener([zoomed] {
        if (mapSystem* m = zoomed.get()) m->inputZoomOut();
    });
}

const inputManager::Axes* levelAction(const std::string& groupName, const std::string& actionName) {
    for (const inputManager::multiAxes& group : levelActionTable().multiAxesList)
        if (group.axesName == groupName)
            for (const inputManager::Axes& action : group.axes)
                if (action.Name == actionName) return &action;
    return nullptr;
}

}  // namespace content
