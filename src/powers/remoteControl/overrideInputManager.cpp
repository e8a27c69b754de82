/*
 * Hands an object over to a player's input. overrideControlState collects the player's references
 * through setPlayerInfo, fires the start or stop callbacks and switches a repeating task on or
 * off. While the task runs, checkActions walks multiAxesList, asks the router in playerInput about
 * the enabled actions and invokes the callbacks of those that triggered. inputEnabled gates all of
 * this: while it is false the axis getters give zero and no action fires. The list-building
 * methods fill multiAxesList with indices into the global action table held in input.
 */
#include "src/powers/remoteControl/overrideInputManager.h"

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/input/playerInputManager.h"
#include "src/powers/remoteControl/overrideElementControlSystem.h"

const engine::MessageTable* overrideInputManager::messageTable() const {
    using self = overrideInputManager;
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setPreOverrideControlState", &self::setPreOverrideControlState)
            .add("setCustomInputEnabledState", &self::setCustomInputEnabledState)
            .add("stopOverride", &self::stopOverride)
            .add("enablePlayerInputMultiAxes", &self::enablePlayerInputMultiAxes)
            .add("disablePlayerInputMultiAxes", &self::disablePlayerInputMultiAxes)
            .add("setMultiAxesEnabledState", &self::setMultiAxesEnabledState);
    return &table;
}

// Caches the global action table after the first successful lookup. input can still be null
// afterwards, so callers have to test it.
void overrideInputManager::findInputManager() {
    if (input) return;
    ::inputManager* found = ::inputManager::Instance();
    if (!found) {
        found = engine::findObjectOfType<::inputManager>();
        if (found) found->getComponentInstanceOnApplicationPlaying();
    }
    input = found;
}

void overrideInputManager::setPlayerInfo(SceneObject* newPlayer) {
    currentPlayer = newPlayer;
    // A null player only clears currentPlayer; the router, controller and control system of the
    // previous player stay in place.
    if (!newPlayer) return;
    findInputManager();
    currentMultiAxesCount = static_cast<int>(multiAxesList.size());
    const playerComponentsManager* registry = newPlayer->getComponent<playerComponentsManager>();
    if (registry) {
        playerControllerManager = registry->getPlayerController();
        currentOverrideElementControlSystem = registry->getOverrideElementControlSystem();
    }
    ::playerInputManager* playerRouter = registry ? registry->getPlayerInputManager() : nullptr;
    // A plain object reads the player's own router, or null if the player has no components
    // manager. A controlled character keeps the router already in playerInput and only shares the
    // player's touch controls.
    if (!isPlayerController) {
        playerInput = playerRouter;
    } else if (playerRouter && playerInput) {
        playerInput->touchMovementControl = playerRouter->touchMovementControl;
        playerInput->touchCameraControl = playerRouter->touchCameraControl;
    }
    playerInputAssigned = static_cast<bool>(playerInput);
}

// On start the references are filled first, so the start callbacks already see the new player. On
// stop newPlayer is ignored and the references from the last start are used, so they have to
// survive until then.
void overrideInputManager::overrideControlState(bool state, SceneObject* newPlayer) {
    if (state) {
        setPlayerInfo(newPlayer);
        startOverrideFunction.invoke();
    } else {
        stopOverrideFunction.invoke();
    }
    if (::playerInputManager* router = playerInput.get()) {
        if (isPlayerController) {
            router->inputEnabled = state;
            // A character copied before the level's action table existed has not found it: its
            // router reads the player's keys from it from now on.
            router->findInputManager();
            // motor belongs to the controlling player and router to the controlled character, so
            // the number goes from player to character. This runs on stop as well as on start.
            if (const playerController* motor = playerControllerManager.get()) {
                // The character's own motor takes the number as well: its router reads the
                // motor's number again as it starts, which a router that has not run yet (a
                // computer-run character's) does after this.
                if (playerController* own = router->playerControllerManager.get())
                    own->playerID = motor->playerID;
                router->switchPlayerID(motor->playerID);
            }
        } else {
            // The player's own actions then fire only where usable in a paused game; its axes
            // and buttons stay readable here.
            router->setInputCurrentlyActiveState(!state);
        }
    }
    setCustomInputEnabledState(state);
    checkActivateActionScreen(state);
    // Comes last because the handlers may destroy this object, and nothing of it is touched
    // afterwards.
    if (!state && destroyObjectOnStopOverride) eventToDestroy.invoke();
}

// Reaches the router through the player's motor instead of playerInput, which for a controlled
// character is that character's router and not the player's.
void overrideInputManager::checkActivateActionScreen(bool state) {
    if (!activateActionScreen) return;
    const playerController* motor = playerControllerManager.get();
    if (::playerInputManager* router = motor ? motor->getPlayerInput() : nullptr)
        router->enableOrDisableActionScreen(actionScreenName, state);
}

void overrideInputManager::setPreOverrideControlState(bool state) {
    if (!usePreOverrideFunctions) return;
    if (state)
        preStartOverrideFunction.invoke();
    else
        preStopOverrideFunction.invoke();
}

// Gives zero, not the last value, when control is off or no router is set. The two getters below
// follow the same rule.
Vector2 overrideInputManager::getCustomMovementAxis() const {
    const ::playerInputManager* router = playerInput.get();
    return inputEnabled && router ? router->getPlayerMovementAxis() : Vector2(0, 0);
}

Vector2 overrideInputManager::getCustomRawMovementAxis() const {
    const ::playerInputManager* router = playerInput.get();
    return inputEnabled && router ? router->getPlayerRawMovementAxis() : Vector2(0, 0);
}

Vector2 overrideInputManager::getCustomMouseAxis() const {
    const ::playerInputManager* router = playerInput.get();
    return inputEnabled && router ? router->getPlayerMouseAxis() : Vector2(0, 0);
}

void overrideInputManager::setCustomInputEnabledState(bool state) {
    inputEnabled = state;
    // The old task is stopped before a new one starts, so passing true twice leaves one task and
    // an action does not fire twice per frame.
    stopTask(actionsCoroutine);
    if (state) actionsCoroutine = startTask(actionsTask());
}

// Has no end of its own; setCustomInputEnabledState ends it through stopTask. The wait comes
// before the check, so no action is tested in the step that starts control.
engine::Task overrideInputManager::actionsTask() {
    while (true) {
        // Real time: the actions keep firing at any time scale.
        co_await engine::waitForSecondsRealtime(0.0001f);
        checkActions();
    }
}

void overrideInputManager::checkActions() {
    ::playerInputManager* router = playerInput.get();
    if (!inputEnabled || !router) return;
    // A group added while in control is read from the next frame on: the count follows the
    // list. Groups and actions are reached by index, checked again after every handler, since
    // a handler may add to the lists (and so move them).
    currentMultiAxesCount = static_cast<int>(multiAxesList.size());
    // The counts are taken once per pass, so what a handler appends waits for the next pass, while
    // the size checks inside catch lists a handler has shortened.
    const int groups = currentMultiAxesCount;
    for (int g = 0; g < groups; ++g) {
        const auto groupIndex = static_cast<size_t>(g);
        if (groupIndex >= multiAxesList.size()) return;
        if (!multiAxesList[groupIndex].currentlyActive) continue;
        const size_t actionCount = multiAxesList[groupIndex].axes.size();
        for (size_t a = 0; a < actionCount; ++a) {
            if (groupIndex >= multiAxesList.size()) return;
            multiAxes& group = multiAxesList[groupIndex];
            if (a >= group.axes.size()) break;
            Axes& action = group.axes[a];
            if (!action.actionEnabled) continue;
            // Both indices point into the global table, not into multiAxesList:
            // multiAxesStringIndex 2 with axesStringIndex 3 tests action 3 of global group 2,
            // wherever the two sit in the local lists.
            if (!router->checkPlayerInputButtonFromMultiAxesList(
                    group.multiAxesStringIndex, action.axesStringIndex, action.buttonPressType,
                    action.canBeUsedOnPausedGame))
                continue;
            if (showDebugActions) Debug::log(action.Name);
            action.buttonEvent.invoke();
            // The handler may have ended control or swapped the router, so the remaining actions
            // must not be tested with the old one.
            if (!inputEnabled || playerInput.get() != router) return;
        }
    }
}

// Only passes the request to the player's control system; inputEnabled is not changed here.
void overrideInputManager::stopOverride() {
    if (!inputEnabled) return;
    if (overrideElementControlSystem* control = currentOverrideElementControlSystem.get())
        control->stopCurrentOverrideControl();
}

void overrideInputManager::removeNewTemporalObjectFromOverrideControlSystem(
    SceneObject* newObject) {
    if (overrideElementControlSystem* control = currentOverrideElementControlSystem.get())
        control->removeNewTemporalObject(newObject);
}

// Compares with axesName and Name, not with actionName. Duplicates are all switched, and an
// unknown name changes nothing.
void overrideInputManager::setPlayerInputActionState(bool state, const std::string& groupName,
                                                     const std::string& actionName) {
    for (multiAxes& group : multiAxesList) {
        if (group.axesName != groupName) continue;
        for (Axes& action : group.axes)
            if (action.Name == actionName) action.actionEnabled = state;
    }
}

// Leaves actionEnabled alone, so an action disabled on its own is still disabled when its group is
// switched back on.
void overrideInputManager::setPlayerInputMultiAxesState(bool state, const std::string& groupName) {
    for (multiAxes& group : multiAxesList)
        if (group.axesName == groupName) group.currentlyActive = state;
}

bool overrideInputManager::isGamePaused() const {
    const ::playerInputManager* router = playerInput.get();
    return playerInputAssigned && router && router->isGameManagerPaused();
}

namespace {

std::vector<std::string> globalGroupNames(const ::inputManager& table) {
    std::vector<std::string> names;
    for (const auto& group : table.multiAxesList) names.push_back(group.axesName);
    return names;
}

// Gives null for an index outside the table. The pointer goes into the table's vector and holds
// only until that list changes.
const ::inputManager::multiAxes* globalGroup(const ::inputManager& table, int index) {
    if (index < 0 || index >= static_cast<int>(table.multiAxesList.size())) return nullptr;
    return &table.multiAxesList[static_cast<size_t>(index)];
}

std::vector<std::string> globalActionNames(const ::inputManager& table, int index) {
    std::vector<std::string> names;
    if (const auto* group = globalGroup(table, index))
        for (const auto& action : group->axes) names.push_back(action.Name);
    return names;
}

}  // namespace

// The new group starts with index 0 and an empty axesName, so it cannot be switched by its global
// name until updateMultiAxesList copies that name in.
void overrideInputManager::addNewAxes() {
    findInputManager();
    const ::inputManager* table = input.get();
    if (!table) return;
    multiAxes group;
    group.multiAxesStringList = globalGroupNames(*table);
    multiAxesList.push_back(std::move(group));
    updateComponent();
}

// multiAxesIndex is a position in this object's list, while group.multiAxesStringIndex is one in
// the global table. With local group 0 set to global group 3, the action stores 0 and is offered
// the names of global group 3.
void overrideInputManager::addNewAction(int multiAxesIndex) {
    findInputManager();
    const ::inputManager* table = input.get();
    if (!table || multiAxesIndex < 0 || multiAxesIndex >= static_cast<int>(multiAxesList.size()))
        return;
    multiAxes& group = multiAxesList[static_cast<size_t>(multiAxesIndex)];
    Axes action;
    action.multiAxesStringIndex = multiAxesIndex;
    action.axesStringList = globalActionNames(*table, group.multiAxesStringIndex);
    group.axes.push_back(std::move(action));
    updateComponent();
}

void overrideInputManager::updateMultiAxesList() {
    findInputManager();
    const ::inputManager* table = input.get();
    if (!table) return;
    for (multiAxes& group : multiAxesList) {
        group.multiAxesStringList = globalGroupNames(*table);
        // An index outside the global table leaves axesName as it was.
        if (const auto* global = globalGroup(*table, group.multiAxesStringIndex))
            group.axesName = global->axesName;
    }
    updateComponent();
}

void overrideInputManager::updateAxesList(int multiAxesListIndex) {
    findInputManager();
    const ::inputManager* table = input.get();
    if (!table || multiAxesListIndex < 0 ||
        multiAxesListIndex >= static_cast<int>(multiAxesList.size()))
        return;
    multiAxes& group = multiAxesList[static_cast<size_t>(multiAxesListIndex)];
    for (Axes& action : group.axes)
        action.axesStringList = globalActionNames(*table, group.multiAxesStringIndex);
    updateComponent();
}

// Rebuilds the group with one action per entry of its global group, in the same order: three names
// give axesStringIndex 0, 1 and 2. The old actions go, along with their bound callbacks, and an
// index outside the global table leaves the group empty.
void overrideInputManager::setAllAxesList(int multiAxesListIndex) {
    findInputManager();
    const ::inputManager* table = input.get();
    if (!table || multiAxesListIndex < 0 ||
        multiAxesListIndex >= static_cast<int>(multiAxesList.size()))
        return;
    multiAxes& group = multiAxesList[static_cast<size_t>(multiAxesListIndex)];
    group.axes.clear();
    const std::vector<std::string> names = globalActionNames(*table, group.multiAxesStringIndex);
    for (size_t i = 0; i < names.size(); ++i) {
        Axes action;
        action.Name = action.actionName = names[i];
        action.axesStringIndex = static_cast<int>(i);
        action.multiAxesStringIndex = multiAxesListIndex;
        action.axesStringList = names;
        group.axes.push_back(std::move(action));
    }
    updateComponent();
}

void overrideInputManager::setMultiAxesEnabledState(bool state) {
    for (multiAxes& group : multiAxesList) group.currentlyActive = state;
    updateComponent();
}

// Switches the actions, where setMultiAxesEnabledState switches the groups; checkActions needs
// both flags set before it fires an action.
void overrideInputManager::setAllActionsEnabledState(int multiAxesListIndex, bool state) {
    if (multiAxesListIndex < 0 || multiAxesListIndex >= static_cast<int>(multiAxesList.size()))
        return;
    for (Axes& action : multiAxesList[static_cast<size_t>(multiAxesListIndex)].axes)
        action.actionEnabled = state;
    updateComponent();
}
