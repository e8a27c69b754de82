/*
 * Routes one player's input each frame: it fires the events bound to actions and keeps the
 * movement and camera axes that other code reads. update() tests the action groups against the
 * input table, then refreshes the axes from the devices, then lets overrides replace them. Pressed
 * actions are remembered as held, so that death can fire their release entries early and swallow
 * the late real release. The getters put the enabled, paused, ignore and dead switches over the
 * stored axes. Handlers may edit the group lists while they run, so nothing taken from those lists
 * may be kept across an invoke.
 */
#include "src/input/playerInputManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "src/character/controller/playerController.h"
#include "src/core/managers/gameManager.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/input/actionGroupBinding.h"
#include "src/input/playerInputPanelSystem.h"
#include "src/input/touch/touchJoystick.h"

using engine::Input;

namespace {

constexpr float initialInputWait = 0.4f;

Vector2 signs(Vector2 v) {
    return {Mathf::sign3(v.x), Mathf::sign3(v.y)};
}

// Compares the squared length, so the limit of 1e-10 stands for a length of 0.00001; smaller
// rounding noise does not count as a direction.
bool notZero(Vector2 v) {
    return v.sqrMagnitude() >= 1e-10f;
}

}  // namespace

const engine::MessageTable* playerInputManager::messageTable() const {
    // Built on the first call and shared by all instances, so nothing that depends on one instance
    // may go into it.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setPlayerInputEnabledState", &playerInputManager::setPlayerInputEnabledState)
            .add("setPlayerInputEnabledStateWithDelay",
                 &playerInputManager::setPlayerInputEnabledStateWithDelay)
            .add("setInputCurrentlyActiveState", &playerInputManager::setInputCurrentlyActiveState)
            .add("pauseOrResumeInput", &playerInputManager::pauseOrResumeInput)
            .add("enablePlayerInputMultiAxes", &playerInputManager::enablePlayerInputMultiAxes)
            .add("disablePlayerInputMultiAxes", &playerInputManager::disablePlayerInputMultiAxes)
            .add("openInputMenu", &playerInputManager::openInputMenu)
            .add("cancelEditingInput", &playerInputManager::cancelEditingInput)
            .add("setNextInputPanel", &playerInputManager::setNextInputPanel)
            .add("setPreviousInputPanel", &playerInputManager::setPreviousInputPanel)
            .add("setEditInputMenuOpenedState", &playerInputManager::setEditInputMenuOpenedState)
            .add("checkIfSaveInputAfterRebind", &playerInputManager::checkIfSaveInputAfterRebind)
            .add("setPressingTouchHorizontalRightInputState",
                 &playerInputManager::setPressingTouchHorizontalRightInputState)
            .add("setPressingTouchHorizontalLeftInputState",
                 &playerInputManager::setPressingTouchHorizontalLeftInputState)
            .add("setPressingTouchVerticalUpInputState",
                 &playerInputManager::setPressingTouchVerticalUpInputState)
            .add("setPressingTouchVerticalDownInputState",
                 &playerInputManager::setPressingTouchVerticalDownInputState)
            .add("setLeftSensitivityValue", &playerInputManager::setLeftSensitivityValue)
            .add("setRightSensitivityValue", &playerInputManager::setRightSensitivityValue)
            .add("setMouseSensitivityValue", &playerInputManager::setMouseSensitivityValue)
            .add("enableTouchPanelSchemeByName", &playerInputManager::enableTouchPanelSchemeByName)
            .add("enablePreviousTouchPanelScheme",
                 &playerInputManager::enablePreviousTouchPanelScheme)
            .add("toggleAxisInputPausedState", &playerInputManager::toggleAxisInputPausedState);
    return &table;
}

// ---- lifecycle ----

void playerInputManager::awake() {
    findInputManager();
}

void playerInputManager::findInputManager() {
    // Keeps a reference that is already set, then tries the shared instance, then searches the
    // scene. With none found the reference stays empty, and the code below has to cope with a
    // missing table.
    if (!input) input = inputManager::Instance();
    if (!input) {
        if (inputManager* found = engine::findObjectOfType<inputManager>()) {
            found->getComponentInstanceOnApplicationPlaying();
            input = found;
        }
    }
    // Remembers the outcome so that the menu calls further down search again just when the last
    // search failed.
    inputManagerLocated = static_cast<bool>(input);
}

void playerInputManager::start() {
    // The controller's ID wins over the one set here. Keyboard-only play forces ID 0 and writes it
    // back to the controller, so both agree on which player this is.
    if (playerController* controller = playerControllerManager.get()) {
        if (useOnlyKeyboard) controller->playerID = 0;
        switchPlayerID(controller->playerID);
    } else {
        switchPlayerID(useOnlyKeyboard ? 0 : playerID);
    }
    originalUsingTouchMovementJoystickValue = usingTouchMovementJoystick;
    if (inputManager* table = input.get()) usingTouchControls = table->usingTouchControls;
    currentMultiAxesCount = static_cast<int>(multiAxesList.size());
    lastTimePlayStarted = engine::Time::time();
}

void playerInputManager::update() {
    // No action fires and no axis changes during the initial wait.
    if (!initialInputWaitChecked) {
        // The test is strict: with a start at 10 s, the first frame later than 10.4 s is the first
        // one handled. Until then update() also leaves playerIsDead and the overrides untouched.
        if (!(engine::Time::time() > lastTimePlayStarted + initialInputWait)) return;
        initialInputWaitChecked = true;
    }
    inputManager* table = input.get();
    playerController* controller = playerControllerManager.get();
    // The old value is taken before the refresh so that the release below runs once, on the frame
    // in which the player goes from alive to dead, and not on each frame he stays dead.
    const bool wasDead = playerIsDead;
    playerIsDead = controller && controller->isDead;
    const bool usingDeviceScreen = controller && controller->usingDevice;
    // A player who dies lets go of everything he held, as he falls.
    if (playerIsDead && !wasDead) releaseHeldInputs();

    // This test gates both actions and device axes. The next one gates actions alone, so the axes
    // keep following the devices while inputPaused is set and are fresh when it is lifted; the
    // getters answer zero meanwhile.
    if (inputEnabled && !ignorePlayerActionsInput && table) {
        gameManagerPaused = table->gameManagerPaused;
        if (!inputPaused && !ignoreAllActionsInput) {
            // A group added after the first frame (an area binding its keys as it opens) is
            // read from the frame after it was added: the count follows the list.
            currentMultiAxesCount = static_cast<int>(multiAxesList.size());
            const int groupCount = currentMultiAxesCount;
            for (int g = 0; g < groupCount; ++g) {
                // Flags are read when the loop reaches them: a handler may switch later ones.
                {
                    const multiAxes& group = multiAxesList[static_cast<std::size_t>(g)];
                    // While avoidInputActive is set, a group needs its own permission to be read
                    // at all.
                    if (avoidInputActive && !group.canUseInputOnPlayerPaused) continue;
                    if (!group.currentlyActive || group.ignoreCheckInputActive) continue;
                    // A menu of the player's is open, or a device's screen is in use: another
                    // menu's keys wait for it to close.
                    if (group.ownMenuOpen && (usingPlayerMenu || usingDeviceScreen) &&
                        !group.ownMenuOpen())
                        continue;
                }
                // axesCount is a stored number that can differ from the real size, so the smaller
                // one rules. With axesCount 4 and 6 entries, the last two are not read until one
                // of the update methods sets the count anew; with 4 and 2, the loop stops at 2.
                const int entryCount = std::min(
                    multiAxesList[static_cast<std::size_t>(g)].axesCount,
                    static_cast<int>(multiAxesList[static_cast<std::size_t>(g)].axes.size()));
                for (int a = 0; a < entryCount; ++a) {
                    // The handler of the previous entry may have changed the lists, which can move
                    // their storage, so bounds and references are taken afresh for each entry. If
                    // 3 entries were counted and the first handler removed one, the loop reaches
                    // index 2, finds a size of 2 and stops.
                    if (static_cast<std::size_t>(g) >= multiAxesList.size()) break;
                    multiAxes& group = multiAxesList[static_cast<std::size_t>(g)];
                    if (static_cast<std::size_t>(a) >= group.axes.size()) break;
                    Axes& entry = group.axes[static_cast<std::size_t>(a)];
                    if (!entry.actionEnabled) continue;
                    // With inputCurrentlyActive off, just the entries marked for use on a paused
                    // game go on. The same mark is passed to the table below, which has its own
                    // say.
                    if (!inputCurrentlyActive && !entry.canBeUsedOnPausedGame) continue;
                    // A dead player's handlers still fire: each refuses what a dead player
                    // cannot do (the per-action query says no for him).
                    // A menu of the player's is open: only the menus' own keys reach their
                    // handlers (a key made to work while the player is held or the game is
                    // paused is no menu's key).
                    if (usingPlayerMenu && !group.usableInPlayerMenus && !entry.usableInPlayerMenus)
                        continue;
                    // The table is asked by the stored string indexes, not by the loop positions,
                    // so groups and entries may stand here in another order than in the table.
                    if (!table->checkPlayerInputButtonFromMultiAxesList(
                            group.multiAxesStringIndex, entry.axesStringIndex,
                            entry.buttonPressType, playerID, entry.canBeUsedOnPausedGame,
                            useOnlyKeyboard))
                        continue;
                    // Comes after the checks above because it records the press as held; an entry
                    // that was not allowed to fire must leave no mark.
                    if (!noteEntryFired(group, entry)) continue;
                    if (showDebugActions) Debug::log(entry.Name, this);
                    // The event keeps its own listener lists alive while it runs, so a handler
                    // may edit this router's lists; a copy would drop the listeners added by
                    // code, which copies never carry.
                    entry.buttonEvent.invoke();
                }
            }
        }
        // Runs after the actions, so a handler fired in this frame still reads the axes of the
        // frame before.
        updateDeviceAxes();
    }
    // Stands outside the input gate: override and manual values are written even while input is
    // disabled. The getters that skip the enabled test can then still report them.
    if (!ignoreOverrideInput) updateOverrideAxes();
}

// ---- held inputs ----

namespace {

using ActionKey = std::pair<int, int>;

bool holds(const std::vector<ActionKey>& list, ActionKey key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

void drop(std::vector<ActionKey>& list, ActionKey key) {
    list.erase(std::remove(list.begin(), list.end(), key), list.end());
}

}  // namespace

// Keeps the record of held and already released actions, and returns whether the handlers may run.
// Take an action with a press and a release entry: the press in frame 100 stores it with 100.
// Death in frame 130 fires the release entry and marks the action as released. When the key really
// comes up in frame 140 the answer is false, so the release handlers do not run a second time.
bool playerInputManager::noteEntryFired(const multiAxes& group, const Axes& entry) {
    // The press type is no part of the key, so the press, hold and release entries of one action
    // share a single record.
    const ActionKey key{group.multiAxesStringIndex, entry.axesStringIndex};
    switch (entry.buttonPressType) {
        case inputManager::buttonType::getKey:
        case inputManager::buttonType::getKeyDown:
            // A new press ends the earlier let-go, so the release that follows it is delivered
            // again.
            drop(releasedActions_, key);
            // A getKey entry fires on each frame the key is down. Adding it just once keeps the
            // frame of the first press, which releaseHeldInputs compares.
            if (!holds(heldActions_, key)) {
                heldActions_.push_back(key);
                heldSinceFrame_.push_back(engine::Time::frameCount());
            }
            return true;
        case inputManager::buttonType::getKeyUp:
            // Done before the mark is tested, because the key is up in either case.
            dropHeld(key);
            // Already let go for the player: the key's late release does nothing more.
            if (holds(releasedActions_, key)) {
                // Every release entry of the action is skipped this frame; the next press
                // clears the mark.
                return false;
            }
            return true;
        default:
            return true;
    }
}

bool playerInputManager::isActionHeld(int multiAxesIndex, int axesIndex) const {
    return holds(heldActions_, {multiAxesIndex, axesIndex});
}

// heldActions_ and heldSinceFrame_ are parallel: the same index describes the same action, so each
// insertion and removal must touch both. Going from the back keeps the indexes still to be visited
// valid after an erase.
void playerInputManager::dropHeld(std::pair<int, int> key) {
    for (std::size_t i = heldActions_.size(); i-- > 0;)
        if (heldActions_[i] == key) {
            heldActions_.erase(heldActions_.begin() + static_cast<std::ptrdiff_t>(i));
            heldSinceFrame_.erase(heldSinceFrame_.begin() + static_cast<std::ptrdiff_t>(i));
        }
}

// Lets go of what the player holds without waiting for the keys: fires the release entries of held
// actions, then zeroes the axes and the touch buttons. The keys leave the held list and are marked
// as released before any handler runs, so a handler that calls this again does not release the
// same actions twice.
void playerInputManager::releaseHeldInputs() {
    const std::int64_t now = engine::Time::frameCount();
    std::vector<ActionKey> held;
    for (std::size_t i = heldActions_.size(); i-- > 0;) {
        // An action first noted in this very frame stays held. If a press handler makes this call
        // in frame 200, its own press, stored with 200, survives, while one stored with 199 is let
        // go.
        if (heldSinceFrame_[i] == now) continue;
        held.push_back(heldActions_[i]);
        heldActions_.erase(heldActions_.begin() + static_cast<std::ptrdiff_t>(i));
        heldSinceFrame_.erase(heldSinceFrame_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (const ActionKey& key : held)
        if (!holds(releasedActions_, key)) releasedActions_.push_back(key);
    // The release entries of every held action, in group then entry order, as the router
    // would fire them. A handler may edit the lists: indexes are checked as the loop goes.
    for (std::size_t g = 0; g < multiAxesList.size(); ++g) {
        for (std::size_t a = 0; a < multiAxesList[g].axes.size(); ++a) {
            if (g >= multiAxesList.size() || a >= multiAxesList[g].axes.size()) break;
            Axes& entry = multiAxesList[g].axes[a];
            // Whether the group is active is deliberately not part of this test's conditions: a
            // group switched off while its key was down still gets the release, so what the press
            // began can end.
            if (entry.buttonPressType != inputManager::buttonType::getKeyUp || !entry.actionEnabled)
                continue;
            if (!holds(held, {multiAxesList[g].multiAxesStringIndex, entry.axesStringIndex}))
                continue;
            if (showDebugActions) Debug::log(entry.Name + " (let go)", this);
            entry.buttonEvent.invoke();
        }
    }
    // The stick, the movement keys and the touch movement buttons let go too.
    movementAxis = Vector2::zero();
    rawMovementAxis = Vector2::zero();
    mouseAxis = Vector2::zero();
    auxMovementAxis = Vector2::zero();
    auxRawMovementAxis = Vector2::zero();
    pressingTouchHorizontalRightInput = pressingTouchHorizontalLeftInput = false;
    pressingTouchVerticalUpInput = pressingTouchVerticalDownInput = false;
}

// Names are compared with this router's own lists, and each match gets the listener. If a press
// and a release entry share the name, both will call the method. False means that nothing matched
// and nothing was bound.
bool playerInputManager::bindInputHandler(const std::string& groupName,
                                          const std::string& entryName, Component& target,
                                          const std::string& methodName,
                                          engine::MessageArgument constant) {
    bool bound = false;
    for (multiAxes& group : multiAxesList) {
        if (group.axesName != groupName) continue;
        for (Axes& entry : group.axes) {
            if (entry.Name != entryName) continue;
            entry.buttonEvent.addPersistentListener(target, methodName, constant);
            bound = true;
        }
    }
    return bound;
}

// ---- groups and entries ----

void playerInputManager::setPlayerInputMultiAxesState(bool state, const std::string& groupName) {
    // The first group of this name is switched and later ones of the same name keep their state.
    // An unknown name changes nothing. setPlayerInputActionState differs: it goes through all
    // matches.
    for (multiAxes& group : multiAxesList) {
        if (group.axesName != groupName) continue;
        group.currentlyActive = state;
        return;
    }
}

// Lets a caller switch a group and later hand the result back to restore it. False is also the
// answer for an unknown name, so it does not prove that the group exists.
bool playerInputManager::setPlayerInputMultiAxesStateAndGetPreviousState(
    bool state, const std::string& groupName) {
    for (multiAxes& group : multiAxesList) {
        if (group.axesName != groupName) continue;
        const bool previous = group.currentlyActive;
        group.currentlyActive = state;
        return previous;
    }
    return false;
}

bool playerInputManager::getPlayerInputMultiAxesState(const std::string& groupName) const {
    for (const multiAxes& group : multiAxesList)
        if (group.axesName == groupName) return group.currentlyActive;
    return false;
}

void playerInputManager::enablePlayerInputMultiAxes(const std::string& groupName) {
    // The flag blocks switching on through this method alone; disabling and
    // setPlayerInputMultiAxesState take no notice of it.
    if (ignoreEnablePlayerInputMultiAxesActive) return;
    setPlayerInputMultiAxesState(true, groupName);
}

void playerInputManager::disablePlayerInputMultiAxes(const std::string& groupName) {
    setPlayerInputMultiAxesState(false, groupName);
}

void playerInputManager::setIgnoreCheckInputActiveStateOnList(
    bool value, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        for (multiAxes& group : multiAxesList) {
            // Each name affects the first group that bears it; the break leaves the inner loop and
            // the next name is looked up from the start.
            if (group.axesName != name) continue;
            group.ignoreCheckInputActive = value;
            break;
        }
    }
}

void playerInputManager::setPlayerInputActionState(bool playerInputActionState,
                                                   const std::string& multiAxesInputName,
                                                   const std::string& axesInputName) {
    for (multiAxes& group : multiAxesList) {
        if (group.axesName != multiAxesInputName) continue;
        for (Axes& entry : group.axes)
            if (entry.Name == axesInputName) entry.actionEnabled = playerInputActionState;
    }
}

void playerInputManager::updateCurrentActiveInputList() {
    // Nothing is recorded while the player is dead, so the snapshot from before stays available to
    // setCurrentActiveInputList.
    if (playerControllerManager && playerControllerManager->isDead) return;
    // One snapshot per group, those of groups added since the last call among them, so that
    // restoring the states gives each later group its own state back too.
    for (std::size_t i = inputCurrentlyActiveInfoList.size(); i < multiAxesList.size(); ++i)
        inputCurrentlyActiveInfoList.push_back(
            {multiAxesList[i].axesName, multiAxesList[i].currentlyActive});
    for (std::size_t i = 0; i < multiAxesList.size() && i < inputCurrentlyActiveInfoList.size();
         ++i)
        inputCurrentlyActiveInfoList[i].currentState = multiAxesList[i].currentlyActive;
}

void playerInputManager::setCurrentActiveInputList() {
    // Snapshots are matched by position, not by the stored name, so the groups must keep their
    // order between snapshot and restore. With 3 snapshots and 5 groups, the first 3 are restored
    // and the last 2 keep their present state.
    for (std::size_t i = 0; i < multiAxesList.size() && i < inputCurrentlyActiveInfoList.size();
         ++i)
        multiAxesList[i].currentlyActive = inputCurrentlyActiveInfoList[i].currentState;
}

void playerInputManager::updateMultiAxesList() {
    findInputManager();
    inputManager* table = input.get();
    if (!table) return;
    actionGroupBinding::matchGroupsByName(multiAxesList, *table, this);
    // update() reads no further than axesCount, so the count has to follow whenever the number of
    // entries may have changed; otherwise new entries at the end would stay silent.
    for (multiAxes& group : multiAxesList) group.axesCount = static_cast<int>(group.axes.size());
}

void playerInputManager::updateAxesList(int groupIndex) {
    findInputManager();
    inputManager* table = input.get();
    // A missing table or an index outside the list leaves the group as it was.
    if (!table || groupIndex < 0 || static_cast<std::size_t>(groupIndex) >= multiAxesList.size())
        return;
    multiAxes& group = multiAxesList[static_cast<std::size_t>(groupIndex)];
    actionGroupBinding::matchEntriesByName(group, *table, this,
                                           [](Axes&, const inputManager::Axes&) {});
    group.axesCount = static_cast<int>(group.axes.size());
}

void playerInputManager::setAllAxesList(int groupIndex) {
    findInputManager();
    inputManager* table = input.get();
    if (!table || groupIndex < 0 || static_cast<std::size_t>(groupIndex) >= multiAxesList.size())
        return;
    multiAxes& group = multiAxesList[static_cast<std::size_t>(groupIndex)];
    actionGroupBinding::fillWithAllActions(group, *table);
    group.axesCount = static_cast<int>(group.axes.size());
}

void playerInputManager::updateCurrentInputValues() {
    Debug::log("Player Input Manager settings updated", this);
    for (multiAxes& group : multiAxesList) group.axesCount = static_cast<int>(group.axes.size());
}

void playerInputManager::setMultiAxesEnabledState(bool state) {
    for (multiAxes& group : multiAxesList) group.currentlyActive = state;
}

void playerInputManager::setAllActionsEnabledState(int groupIndex, bool state) {
    if (groupIndex < 0 || static_cast<std::size_t>(groupIndex) >= multiAxesList.size()) return;
    for (Axes& entry : multiAxesList[static_cast<std::size_t>(groupIndex)].axes)
        entry.actionEnabled = state;
}

// ---- switches and queries ----

void playerInputManager::setPlayerInputEnabledStateWithDelay(bool state) {
    if (!state) {
        inputEnabled = false;
        return;
    }
    // A request that is still waiting is replaced, so the delay counts from the last one: two
    // requests 0.2 s apart switch input on 0.5 s after the first.
    stopTask(enablePlayerInputCoroutine);
    enablePlayerInputCoroutine = startTask(enableInputAfterDelay());
}

engine::Task playerInputManager::enableInputAfterDelay() {
    co_await engine::waitForSeconds(0.3f);
    inputEnabled = true;
}

// Asks about one action by the table's indexes, not by positions in multiAxesList. It tests the
// switches of the whole router but not currentlyActive or actionEnabled, so it can say yes for an
// action whose group is off. Unlike the router loop it refuses a dead player, and it records
// nothing as held.
bool playerInputManager::checkPlayerInputButtonFromMultiAxesList(int globalGroupIndex,
                                                                 int globalActionIndex,
                                                                 inputManager::buttonType type,
                                                                 bool canBeUsedOnPausedGame) {
    if (!inputEnabled || inputPaused || ignoreAllActionsInput || playerIsDead) return false;
    inputManager* table = input.get();
    if (!table) return false;
    return table->checkPlayerInputButtonFromMultiAxesList(globalGroupIndex, globalActionIndex, type,
                                                          playerID, canBeUsedOnPausedGame,
                                                          useOnlyKeyboard);
}

bool playerInputManager::checkPlayerInputButtonWithoutEvents(int globalGroupIndex,
                                                             int globalActionIndex,
                                                             inputManager::buttonType type) {
    return checkPlayerInputButtonFromMultiAxesList(globalGroupIndex, globalActionIndex, type,
                                                   false);
}

void playerInputManager::getInputSignalExternally(int groupIndex, int entryIndex) {
    if (!inputEnabled || inputPaused || ignoreAllActionsInput || playerIsDead) return;
    // These are positions in this router's own lists, unlike the table indexes of the query above,
    // and anything out of range is ignored.
    if (groupIndex < 0 || static_cast<std::size_t>(groupIndex) >= multiAxesList.size()) return;
    multiAxes& group = multiAxesList[static_cast<std::size_t>(groupIndex)];
    if (entryIndex < 0 || static_cast<std::size_t>(entryIndex) >= group.axes.size()) return;
    const Event<> handlers = group.axes[static_cast<std::size_t>(entryIndex)].buttonEvent;
    handlers.invoke();
}

void playerInputManager::getAxisInputSignalExternally(Vector2 movement, Vector2 rawMovement,
                                                      Vector2 camera) {
    // The values stay until something else writes the axes. In a normal frame updateDeviceAxes
    // does that, so a caller who wants a lasting movement has to repeat the call or use an
    // override.
    movementAxis = movement;
    rawMovementAxis = rawMovement;
    mouseAxis = camera;
}

int playerInputManager::checkNumberInput(int numberAmount) {
    // The test for any key spares the single key tests on most frames. The result is a zero-based
    // position in the key list, or -1. With numberAmount 4, positions 0 to 3 are tested and a key
    // further on gives -1; an amount of 12 is cut to 10.
    if (!Input::anyKeyDown() || numberAmount <= 0) return -1;
    const int count = std::min(numberAmount, 10);
    for (int i = 0; i < count; ++i)
        if (Input::getKeyDown(keyNumberListString[static_cast<std::size_t>(i)])) return i;
    return -1;
}

bool playerInputManager::isKeyboardButtonPressed(const std::string& groupName,
                                                 const std::string& actionName) {
    inputManager* table = input.get();
    return table && table->isKeyboardButtonPressed(playerID, groupName, actionName);
}

std::string playerInputManager::getButtonKey(const std::string& actionName) {
    inputManager* table = input.get();
    return table ? table->getButtonKey(actionName) : std::string();
}

bool playerInputManager::isUsingTouchControls() const {
    // The table's live value comes first. The copy kept here is a fallback for a missing table and
    // can be old, since it is refreshed by start() and, while input is enabled, by update(). The
    // two queries below follow the same pattern with their own copies.
    const inputManager* table = input.get();
    return table ? table->usingTouchControls : usingTouchControls;
}

bool playerInputManager::isUsingGamepad() const {
    const inputManager* table = input.get();
    return table ? table->usingGamepad : usingGamepad;
}

bool playerInputManager::isGameManagerPaused() const {
    const inputManager* table = input.get();
    return table ? table->gameManagerPaused : gameManagerPaused;
}

bool playerInputManager::isUsingTouchControlsOnGameManager() const {
    const inputManager* table = input.get();
    return table && table->isUsingTouchControlsOnGameManager();
}

bool playerInputManager::isAnyMenuActive() const {
    const playerController* controller = playerControllerManager.get();
    // Without a controller, the pause flag alone decides.
    return gameManagerPaused ||
           (controller && (controller->playerMenuActive || controller->usingSubMenu));
}

// ---- rebind menu pass-through ----

void playerInputManager::openInputMenu() {
    // Searches again if the last search found no table, which covers a call made before awake() or
    // before the table exists. The other menu calls do the same.
    if (!inputManagerLocated) findInputManager();
    if (inputManager* table = input.get()) table->openInputMenu();
}

void playerInputManager::cancelEditingInput() {
    if (!inputManagerLocated) findInputManager();
    if (inputManager* table = input.get()) table->cancelEditingInput();
}

void playerInputManager::setNextInputPanel() {
    if (!inputManagerLocated) findInputManager();
    if (inputManager* table = input.get()) table->setNextInputPanel();
}

void playerInputManager::setPreviousInputPanel() {
    if (!inputManagerLocated) findInputManager();
    if (inputManager* table = input.get()) table->setPreviousInputPanel();
}

void playerInputManager::setEditInputMenuOpenedState(bool state) {
    if (!inputManagerLocated) findInputManager();
    if (inputManager* table = input.get()) table->editInputMenuOpened = state;
}

void playerInputManager::checkIfSaveInputAfterRebind() {
    if (!inputManagerLocated) findInputManager();
    inputManager* table = input.get();
    // Saves just when a key was really assigned, and clears the flag afterwards, so a second call
    // does not save again.
    if (!table || !table->newKeyAssigned) return;
    table->saveButtonsInput();
    table->newKeyAssigned = false;
}

// ---- axes ----

void playerInputManager::switchPlayerID(int newID) {
    // The gamepad axis names carry the player's number and are built here once instead of on each
    // read. For ID 2, "2" is appended to each of the four base names. Changing playerID without
    // this method would leave the router reading the old player's stick.
    playerID = newID;
    playerIDString = std::to_string(newID);
    horizontalXPlayerIDString = horizontalXString + playerIDString;
    vertircalYPlayerIDString = verticalYString + playerIDString;
    mouseXPlayerIDString = mouseXString + playerIDString;
    mouseYPlayerIDString = mouseYString + playerIDString;
}

// Called when the keyboard takes over from another device. The caller tests
// lastKeyPressedOnKeyboard first, so the event goes out on the change and not on each frame of
// movement. The two flags flip as a pair, here and in the table, and notifyGamepadUsed is the
// mirror image.
void playerInputManager::notifyKeyboardUsed() {
    QRN_Utils::eventOnPressingKeyboardInput(playerID);
    lastButtonPressedOnGamepad = false;
    lastKeyPressedOnKeyboard = true;
    if (inputManager* table = input.get()) {
        table->lastButtonPressedOnGamepad = false;
        table->lastKeyPressedOnKeyboard = true;
    }
}

void playerInputManager::notifyGamepadUsed() {
    QRN_Utils::eventOnPressingGamepadInput(playerID);
    lastButtonPressedOnGamepad = true;
    lastKeyPressedOnKeyboard = false;
    if (inputManager* table = input.get()) {
        table->lastButtonPressedOnGamepad = true;
        table->lastKeyPressedOnKeyboard = false;
    }
}

// Builds the axes in layers. The table's device flags are copied first, then one base source is
// chosen: none, touch, or keyboard with mouse. A gamepad in use is added on top, then inversion
// and frame time compensation change the result. The order matters: keyboardActive, set by the
// base step, tells the gamepad step whether the axes hold keyboard values of this frame.
void playerInputManager::updateDeviceAxes() {
    const inputManager* table = input.get();
    if (!table) return;
    usingKeyBoard = table->usingKeyBoard;
    usingTouchControls = table->usingTouchControls;
    allowKeyboardAndGamepad = table->allowKeyboardAndGamepad;
    allowGamepadInTouchDevice = table->allowGamepadInTouchDevice;
    usingGamepad = table->usingGamepad;

    // Neither keyboard nor a mix of devices is wanted, so no base is read; the gamepad step starts
    // from zero.
    if (!usingKeyBoard && !allowKeyboardAndGamepad && !useOnlyKeyboard) {
        keyboardActive = false;
    } else if (usingTouchControls && !(allowGamepadInTouchDevice && usingGamepad)) {
        // Touch is the base unless a gamepad is in use and allowed beside it; that case takes the
        // keyboard branch below.
        const touchJoystick* movementStick = touchMovementControl.get();
        if (usingTouchMovementJoystick) {
            movementAxis = (movementStick ? movementStick->currentAxisValue : Vector2::zero()) *
                           leftTouchSensitivity;
        } else {
            // Opposite buttons cancel out: right alone gives 1, left alone -1, both or neither 0.
            const float horizontal =
                pressingTouchHorizontalRightInput && !pressingTouchHorizontalLeftInput   ? 1.0f
                : pressingTouchHorizontalLeftInput && !pressingTouchHorizontalRightInput ? -1.0f
                                                                                         : 0.0f;
            const float vertical =
                pressingTouchVerticalUpInput && !pressingTouchVerticalDownInput   ? 1.0f
                : pressingTouchVerticalDownInput && !pressingTouchVerticalUpInput ? -1.0f
                                                                                  : 0.0f;
            const Vector2 target = Vector2(horizontal, vertical) * leftTouchSensitivity;
            // The buttons are either on or off, so the axis moves towards its target by a limited
            // step to act like a stick. With a speed of 5 and a frame of 0.02 s the step is 0.1,
            // and going from 0 to 1 takes about ten frames.
            movementAxis = Vector2::moveTowards(
                movementAxis, target,
                inputLerpSpeedTouchMovementButtons * engine::Time::deltaTime());
        }
        const touchJoystick* cameraStick = touchCameraControl.get();
        mouseAxis =
            (cameraStick ? cameraStick->currentAxisValue : Vector2::zero()) * rightTouchSensitivity;
        // The joystick supplies its own raw axis. With buttons it is derived from the eased axis,
        // so it follows the easing and not the bare button state.
        if (usingTouchMovementJoystick)
            rawMovementAxis = movementStick ? movementStick->getRawAxis() : Vector2::zero();
        else
            rawMovementAxis = signs(movementAxis);
        keyboardActive = false;
    } else {
        movementAxis = {Input::getAxis(horizontalString), Input::getAxis(verticalString)};
        mouseAxis = {Input::getAxis(mouseXString), Input::getAxis(mouseYString)};
        rawMovementAxis = {Input::getAxisRaw(horizontalString), Input::getAxisRaw(verticalString)};
        keyboardActive = true;
        mouseAxis = mouseAxis * mouseSensitivity;
        // The raw axis is used because smoothing can leave the other one moving after the key is
        // up.
        if (!lastKeyPressedOnKeyboard && notZero(rawMovementAxis)) notifyKeyboardUsed();
    }

    if ((!usingKeyBoard || allowKeyboardAndGamepad) && !useOnlyKeyboard && usingGamepad) {
        // The gamepad is added to the axes below. Without a keyboard base they hold touch values
        // or those of the last frame, which would pile up: a stick held at 0.5 with sensitivity 1
        // would give 0.5, then 1, then 1.5.
        if (!keyboardActive) {
            movementAxis = Vector2::zero();
            mouseAxis = Vector2::zero();
            rawMovementAxis = Vector2::zero();
        }
        movementAxis = (movementAxis + Vector2(Input::getAxis(horizontalXPlayerIDString),
                                               Input::getAxis(vertircalYPlayerIDString))) *
                       leftGamepadJoystickSensitivity;
        mouseAxis = (mouseAxis + Vector2(Input::getAxis(mouseXPlayerIDString),
                                         Input::getAxis(mouseYPlayerIDString))) *
                    rightGamepadJoystickSensitivity;
        const bool bothDevices = allowKeyboardAndGamepad && usingKeyBoard;
        // The keyboard direction is set aside so that the gamepad test below sees the stick alone;
        // a pressed key must not count as gamepad use.
        if (bothDevices) temporalRawMovementAxis = rawMovementAxis;
        rawMovementAxis = {Input::getAxisRaw(horizontalXPlayerIDString),
                           Input::getAxisRaw(vertircalYPlayerIDString)};
        if (!lastButtonPressedOnGamepad && notZero(rawMovementAxis)) notifyGamepadUsed();
        // A keyboard direction wins over the stick's.
        if (bothDevices && notZero(temporalRawMovementAxis))
            rawMovementAxis = temporalRawMovementAxis;
    }

    const playerController* controller = playerControllerManager.get();
    // Inversion is meant for play: with the game paused or a menu open the axes keep their real
    // directions.
    const bool menusClosed =
        !gameManagerPaused &&
        !(controller && (controller->playerMenuActive || controller->usingSubMenu));
    if (useMovementOrientation && menusClosed) {
        // Just -1 inverts; any other value leaves the axis alone. The raw axis must turn with the
        // smooth one, or the two would point in opposite directions. With vertical orientation -1,
        // (0.5, 1) becomes (0.5, -1).
        if (horizontalMovementOrientation == -1) {
            movementAxis.x = -movementAxis.x;
            rawMovementAxis.x = -rawMovementAxis.x;
        }
        if (verticalMovementOrientation == -1) {
            movementAxis.y = -movementAxis.y;
            rawMovementAxis.y = -rawMovementAxis.y;
        }
    }
    if (useCameraOrientation && menusClosed) {
        if (horizontalCameraOrientation == -1) mouseAxis.x = -mouseAxis.x;
        if (verticalCameraOrientation == -1) mouseAxis.y = -mouseAxis.y;
    }
    if (compensateCameraInputByFps && cameraInputReferenceFps > 0)
        mouseAxis = mouseAxis * getCameraInputCompensationMultiplier();
}

// Scales camera input by the square root of the frame time over the reference frame time, blended
// in by the strength. With a reference of 60 and a frame of 1/30 s the ratio is 2 and the root
// 1.414; strength 0.5 gives 1.207, strength 0 gives 1. At 1/120 s and full strength it is 0.707.
// The limits apply last.
float playerInputManager::getCameraInputCompensationMultiplier() const {
    const float dt = engine::Time::unscaledDeltaTime();
    // A zero frame time or no reference gives the neutral factor, which also avoids dividing by
    // zero.
    if (dt <= 0 || cameraInputReferenceFps <= 0) return 1;
    const float r = 1.0f / static_cast<float>(cameraInputReferenceFps);
    if (r <= 0) return 1;
    const float m =
        1.0f + (std::sqrt(dt / r) - 1.0f) * std::clamp(cameraInputCompensationStrength, 0.0f, 1.0f);
    // std::clamp requires that the minimum is not above the maximum, so the two settings must keep
    // that order.
    return std::clamp(m, cameraInputCompensationMin, cameraInputCompensationMax);
}

// Three layers, of which the later wins: override values, then manual control, then the pause that
// zeroes everything. The override replaces movement and leaves the camera to the devices; manual
// control replaces both. With both active, the aux fields end up holding the override's values,
// because the second save comes after the first write.
void playerInputManager::updateOverrideAxes() {
    if (overrideInputValuesActive) {
        auxMovementAxis = movementAxis;
        auxRawMovementAxis = rawMovementAxis;
        movementAxis = overrideInputAxisValue;
        rawMovementAxis = signs(overrideInputAxisValue);
    }
    if (manualControlActive) {
        auxMovementAxis = movementAxis;
        auxRawMovementAxis = rawMovementAxis;
        movementAxis = {manualMovementHorizontalInput, manualMovementVerticalInput};
        rawMovementAxis = signs(movementAxis);
        mouseAxis = {manualMouseHorizontalInput, manualMouseVerticalInput};
    }
    if (axisInputPaused) {
        movementAxis = Vector2::zero();
        mouseAxis = Vector2::zero();
        rawMovementAxis = Vector2::zero();
    }
}

Vector2 playerInputManager::getPlayerMovementAxis() const {
    // The switches are applied on reading and the stored axis is left alone, so movement resumes
    // with the current value once they are lifted.
    if (!inputEnabled || inputPaused || ignoreAllAxisInput || playerIsDead) return Vector2::zero();
    return movementAxis;
}

Vector2 playerInputManager::getPlayerMouseAxis() const {
    // The camera alone has an exception for a dead player, so that he can still look around when
    // the flag allows it.
    if (!inputEnabled || inputPaused || ignoreAllAxisInput ||
        (playerIsDead && !ignorePlayerIsDeadOnCameraAxis))
        return Vector2::zero();
    return mouseAxis;
}

Vector2 playerInputManager::getPlayerRawMovementAxis() const {
    if (!inputEnabled || inputPaused || ignoreAllAxisInput || playerIsDead) return Vector2::zero();
    return rawMovementAxis;
}

Vector2 playerInputManager::getPlayerRawMovementAxisWithoutCheckingEnabled() const {
    // Leaves out the inputEnabled test, so a scripted override can be read while the player's own
    // input is off. Pause and death still give zero.
    if (inputPaused || ignoreAllAxisInput || playerIsDead) return Vector2::zero();
    return rawMovementAxis;
}

Vector2 playerInputManager::getPlayerMovementAxisWithoutCheckingEnabled() const {
    if (inputPaused || playerIsDead) return Vector2::zero();
    return movementAxis;
}

Vector2 playerInputManager::getRealMovementAxisInput() const {
    // The getReal methods ask the devices directly: switches, sensitivity, inversion and overrides
    // have no effect on them.
    return {Input::getAxis(horizontalString), Input::getAxis(verticalString)};
}

Vector2 playerInputManager::getRealMouseAxisInput() const {
    return {Input::getAxis(mouseXString), Input::getAxis(mouseYString)};
}

Vector2 playerInputManager::getRealMouseRawAxisInput() const {
    return {Input::getAxisRaw(mouseXString), Input::getAxisRaw(mouseYString)};
}

Vector2 playerInputManager::getRealMovementGamepadAxisInput() const {
    return {Input::getAxis(horizontalXPlayerIDString), Input::getAxis(vertircalYPlayerIDString)};
}

Vector2 playerInputManager::getRealMouseGamepadAxisInput() const {
    return {Input::getAxis(mouseXPlayerIDString), Input::getAxis(mouseYPlayerIDString)};
}

Vector2 playerInputManager::getRealMovementAxisInputAnyType() const {
    // Touch comes first, then the gamepad, then the keyboard. The touch value is taken before
    // sensitivity. With both devices allowed the sum is not limited: a key at 1 and a stick at 0.5
    // give 1.5.
    if (isUsingTouchControls()) {
        const touchJoystick* stick = touchMovementControl.get();
        return stick ? stick->currentAxisValue : Vector2::zero();
    }
    if (isUsingGamepad()) {
        Vector2 value = getRealMovementGamepadAxisInput();
        if (allowKeyboardAndGamepad) value = value + getRealMovementAxisInput();
        return value;
    }
    return getRealMovementAxisInput();
}

void playerInputManager::overrideInputValues(Vector2 newInputValues, bool overrideState) {
    // Ending an override clears the movement it wrote: a router that reads no device this frame
    // (input off, no action table) would otherwise keep walking on the last override value.
    if (overrideInputValuesActive && !overrideState) {
        movementAxis = Vector2::zero();
        rawMovementAxis = Vector2::zero();
    }
    // Stored even when the override ends, but read just while it is active. The axes take the
    // value at the next updateOverrideAxes, not at once.
    overrideInputAxisValue = newInputValues;
    overrideInputValuesActive = overrideState;
}

void playerInputManager::setManuaInputValues(Vector2 newMovementInputValues,
                                             Vector2 newMouseInputValues) {
    manualMovementHorizontalInput = newMovementInputValues.x;
    manualMovementVerticalInput = newMovementInputValues.y;
    manualMouseHorizontalInput = newMouseInputValues.x;
    manualMouseVerticalInput = newMouseInputValues.y;
    // Setting the values also turns manual control on. From the next updateOverrideAxes they
    // replace movement and camera, ahead of an active override, and they keep acting until they
    // are changed or the mode is switched off.
    manualControlActive = true;
}
