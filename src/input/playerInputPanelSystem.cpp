/*
 * Shows and hides the player's touch panels and action screens by name, and links the player to
 * the canvas that holds those screens. Calls such as enableActionScreen first ask
 * canUseActionPanel, then run checkInputPanelUISystem, and only then look the name up. That order
 * matters because the canvas check can replace the whole screen list, which would leave an earlier
 * index or reference stale. Touch schemes and action screens each keep a current and a previous
 * index, which the "previous" methods use to go back. An unknown screen name ends the call without
 * moving those indexes.
 */
#include "src/input/playerInputPanelSystem.h"

#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/input/inputPanelUISystem.h"
#include "src/input/playerInputManager.h"
#include "src/ui/pause/menuPause.h"

namespace {

// Empty references are ignored, so optional parts of a screen can be left unassigned without a
// check at each call.
void setShown(const Ref<SceneObject>& object, bool state) {
    if (SceneObject* o = object.get(); o && o->activeSelf() != state) o->setActive(state);
}

// An empty reference counts as hidden.
bool isShown(const Ref<SceneObject>& object) {
    const SceneObject* o = object.get();
    return o && o->activeSelf();
}

}  // namespace

const engine::MessageTable* playerInputPanelSystem::messageTable() const {
    using P = playerInputPanelSystem;
    // Built on the first call and then shared by all instances, which works because the entries
    // are member pointers and hold no object. It starts from the base class table, so messages
    // handled there stay available.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("enableTouchPanelSchemeByName", &P::enableTouchPanelSchemeByName)
            .add("enablePreviousTouchPanelScheme", &P::enablePreviousTouchPanelScheme)
            .add("enableActionScreen", &P::enableActionScreen)
            .add("disableActionScreen", &P::disableActionScreen)
            .add("enableSingleActionScreen", &P::enableSingleActionScreen)
            .add("enablePreviousActionScreen", &P::enablePreviousActionScreen);
    return &table;
}

bool playerInputPanelSystem::usingGamepad() const {
    const playerInputManager* router = playerInput.get();
    return router && router->isUsingGamepad();
}

// Action screens need both flags on and touch controls off. A missing router counts as not using
// touch, so the screens still work without one.
bool playerInputPanelSystem::canUseActionPanel() const {
    const playerInputManager* router = playerInput.get();
    return screenActionPanelsEnabled && screenActionPanelsActive &&
           !(router && router->isUsingTouchControls());
}

// There is no early exit, so panels that share a name are switched together.
void playerInputPanelSystem::enableOrDisableTouchPanelByName(const std::string& name, bool state) {
    for (touchPanelsInfo& panel : touchPanelsInfoList)
        if (panel.Name == name) setShown(panel.touchPanel, state);
}

// Applying a scheme sets every panel in touchPanelsInfoList, not just the ones the scheme names.
// With panels A, B and C and a scheme listing A and C, B is hidden. A panel that only the scheme
// lists is left as it was.
void playerInputPanelSystem::enableTouchPanelSchemeByName(const std::string& name) {
    int enabledMain = -1;
    for (std::size_t i = 0; i < touchPanelsSchemesInfoList.size(); ++i) {
        touchPanelsSchemesInfo& scheme = touchPanelsSchemesInfoList[i];
        if (scheme.Name != name) {
            scheme.currentTouchPanelScheme = false;
            continue;
        }
        // The old index must be saved before it is overwritten, or enablePreviousTouchPanelScheme
        // would have nothing to return to.
        previousTouchPanelsSchemesInfo = currentTouchPanelsSchemesInfo;
        currentTouchPanelsSchemesInfo = static_cast<int>(i);
        scheme.currentTouchPanelScheme = true;
        for (touchPanelsInfo& panel : touchPanelsInfoList) {
            bool inScheme = false;
            // The check on enabled keeps an empty scheme entry from matching a panel whose own
            // reference is empty.
            for (const Ref<SceneObject>& enabled : scheme.enabledPanels)
                inScheme = inScheme || (enabled && enabled.get() == panel.touchPanel.get());
            setShown(panel.touchPanel, inScheme);
        }
        if (scheme.isMainGameTouchPanel) {
            scheme.mainGameTouchPanelActive = true;
            enabledMain = static_cast<int>(i);
        }
    }
    // A scheme that is not a main one stops here and leaves the main flags alone. The last main
    // scheme therefore stays marked, and enableCurrentMainTouchPanelScheme can bring it back
    // later.
    if (enabledMain < 0) return;
    const std::string mainName =
        touchPanelsSchemesInfoList[static_cast<std::size_t>(enabledMain)].Name;
    // Enabling a main scheme clears the mark on main schemes with other names, so only one name is
    // remembered.
    for (touchPanelsSchemesInfo& scheme : touchPanelsSchemesInfoList)
        if (scheme.isMainGameTouchPanel && scheme.Name != mainName)
            scheme.mainGameTouchPanelActive = false;
}

// Going back goes through the normal enable call, which swaps the indexes. With previous 0 and
// current 2, the call leaves previous 2 and current 0, so calling it again returns to scheme 2.
// Before a second scheme has been applied, previous is -1 and nothing happens.
void playerInputPanelSystem::enablePreviousTouchPanelScheme() {
    if (previousTouchPanelsSchemesInfo < 0 ||
        static_cast<std::size_t>(previousTouchPanelsSchemesInfo) >=
            touchPanelsSchemesInfoList.size())
        return;
    const std::string name =
        touchPanelsSchemesInfoList[static_cast<std::size_t>(previousTouchPanelsSchemesInfo)].Name;
    enableTouchPanelSchemeByName(name);
}

// Uses the first main scheme still marked active, and does nothing if there is none.
void playerInputPanelSystem::enableCurrentMainTouchPanelScheme() {
    for (const touchPanelsSchemesInfo& scheme : touchPanelsSchemesInfoList) {
        if (!scheme.isMainGameTouchPanel || !scheme.mainGameTouchPanelActive) continue;
        const std::string name = scheme.Name;
        enableTouchPanelSchemeByName(name);
        return;
    }
}

// ---- action screens ----

void playerInputPanelSystem::instantiateInputPanelUI() {
    SceneObject* prefab = inputPanelPrefab.get();
    // An already linked canvas prevents a second copy. The same message is logged when no prefab
    // is assigned.
    if (mainInputPanelUISystem || !prefab) {
        Debug::log("Player Input Panel is already on the scene", this);
        return;
    }
    SceneObject& canvas =
        engine::instantiate(*prefab, Vector3::zero(), Quaternion::identity(), nullptr);
    canvas.setName(prefab->name());
    if (inputPanelUISystem* system = canvas.getComponentInChildren<inputPanelUISystem>(true)) {
        mainInputPanelUISystem = system;
        // This calls back into setInputPanelUISystem, so the canvas and the player hold each other
        // before the canvas values are updated.
        system->searchPlayerInputPanelSystem(this);
        SceneObject* pauseObject = pauseManager ? &pauseManager->sceneObject() : nullptr;
        QRN_Utils::updateCanvasValuesByPlayer(nullptr, pauseObject, &canvas);
    }
}

// Runs its search until a canvas is found, then costs one flag test. setInputPanelUISystem does
// not set that flag, so a canvas linked from outside still passes through here once to have its
// screens copied.
void playerInputPanelSystem::checkInputPanelUISystem() {
    if (mainInputPanelUISystemFound) return;
    if (instantiateInputPanelUIIfNotFound) {
        instantiateInputPanelUI();
        inputPanelUISystem* system = mainInputPanelUISystem.get();
        // Covers a canvas that already sits in the scene but has not been linked, when
        // instantiating gave none.
        if (!system) system = engine::findObjectOfType<inputPanelUISystem>();
        if (system) {
            mainInputPanelUISystem = system;
            mainInputPanelUISystemFound = true;
            // Replaces the whole list with a copy, so callers must look up indexes and take
            // references after this method, not before. Later edits to the canvas's own list do
            // not reach this copy.
            screenActionInfoList = system->screenActionInfoList;
            // A parent already assigned here is kept when the canvas has none of its own.
            if (system->screenActionParent) screenActionParent = system->screenActionParent;
            return;
        }
    }
    Debug::logWarning("WARNING: No Input Panel UI system found, make sure to drop it on the scene",
                      this);
}

void playerInputPanelSystem::setInputPanelUISystem(inputPanelUISystem* system) {
    mainInputPanelUISystem = system;
    if (system) screenActionParent = system->screenActionParent;
}

// Returns the first match, so a later screen with the same name cannot be reached through this
// lookup, and -1 when no name matches.
int playerInputPanelSystem::findScreen(const std::string& name) const {
    for (std::size_t i = 0; i < screenActionInfoList.size(); ++i)
        if (screenActionInfoList[i].screenActionName == name) return static_cast<int>(i);
    return -1;
}

// Only one step of history is kept. With previous 0 and current 1, makeCurrent(3) gives previous 1
// and current 3. Passing the current index again makes both equal, which
// enablePreviousActionScreen treats as nothing to go back to.
void playerInputPanelSystem::makeCurrent(int index) {
    previousScreenActionInfo = currentScreenActionInfo;
    currentScreenActionInfo = index;
}

// Shows one device version and hides the other, so the two are not left visible together after the
// device changes.
void playerInputPanelSystem::showDeviceContent(screenActionInfo& screen) {
    if (usingGamepad()) {
        setShown(screen.screenActionsGamepadGameObject, true);
        setShown(screen.mainScreenActionGameObject, false);
    } else {
        setShown(screen.mainScreenActionGameObject, true);
        setShown(screen.screenActionsGamepadGameObject, false);
    }
}

// The toggle itself is done by the call at the end. This method adds only the history step, so
// code that must not disturb current and previous can call enableOrDisableActionScreenTemporally
// directly.
void playerInputPanelSystem::enableOrDisableActionScreen(const std::string& name) {
    if (!canUseActionPanel()) return;
    checkInputPanelUISystem();
    const int index = findScreen(name);
    if (index < 0) return;
    makeCurrent(index);
    enableOrDisableActionScreenTemporally(name);
}

void playerInputPanelSystem::enableOrDisableActionScreenTemporally(const std::string& name) {
    if (!canUseActionPanel()) return;
    checkInputPanelUISystem();
    const int index = findScreen(name);
    if (index < 0) return;
    screenActionInfo& screen = screenActionInfoList[static_cast<std::size_t>(index)];
    setShown(screen.screenActionsGameObject, !isShown(screen.screenActionsGameObject));
    const bool gamepad = usingGamepad();
    // The references pick the version for the device in use. That one is flipped and the other is
    // always hidden.
    Ref<SceneObject>& device =
        gamepad ? screen.screenActionsGamepadGameObject : screen.mainScreenActionGameObject;
    Ref<SceneObject>& other =
        gamepad ? screen.mainScreenActionGameObject : screen.screenActionsGamepadGameObject;
    setShown(device, !isShown(device));
    setShown(other, false);
}

void playerInputPanelSystem::enableOrDisableActionScreen(const std::string& name, bool state) {
    if (!canUseActionPanel()) return;
    checkInputPanelUISystem();
    const int index = findScreen(name);
    if (index < 0) return;
    makeCurrent(index);
    screenActionInfo& screen = screenActionInfoList[static_cast<std::size_t>(index)];
    setShown(screen.screenActionsGameObject, state);
    const bool gamepad = usingGamepad();
    setShown(gamepad ? screen.screenActionsGamepadGameObject : screen.mainScreenActionGameObject,
             state);
    // Hidden whatever the state is, so closing a screen also removes a version left over from the
    // other device.
    setShown(gamepad ? screen.mainScreenActionGameObject : screen.screenActionsGamepadGameObject,
             false);
    if (!state) {
        // Closing a screen brings back the main game screen if one is still marked active. That
        // goes through enableSingleActionScreen, which also hides the other screens.
        checkEnableMainGameScreenActionPanel();
    } else {
        // The parent may have been hidden separately, and the screen needs it shown as well.
        if (screenActionPanelsActive && screenActionParent && !isShown(screenActionParent))
            setShown(screenActionParent, true);
        checkDisableMainGameScreenActionPanel();
    }
}

void playerInputPanelSystem::enableActionScreen(const std::string& name) {
    if (!canUseActionPanel()) return;
    checkInputPanelUISystem();
    const int index = findScreen(name);
    if (index < 0) return;
    makeCurrent(index);
    screenActionInfo& screen = screenActionInfoList[static_cast<std::size_t>(index)];
    setShown(screen.screenActionsGameObject, true);
    showDeviceContent(screen);
}

void playerInputPanelSystem::disableActionScreen(const std::string& name) {
    if (!canUseActionPanel()) return;
    checkInputPanelUISystem();
    const int index = findScreen(name);
    if (index < 0) return;
    makeCurrent(index);
    screenActionInfo& screen = screenActionInfoList[static_cast<std::size_t>(index)];
    setShown(screen.screenActionsGameObject, false);
    setShown(screen.mainScreenActionGameObject, false);
    setShown(screen.screenActionsGamepadGameObject, false);
    // Clearing the mark makes an explicit disable last: checkEnableMainGameScreenActionPanel will
    // no longer bring this screen back.
    if (screen.isMainGameScreenActionPanel) screen.mainGameScreenActionPanelActive = false;
}

// Walks the whole list instead of using findScreen, because the screens with other names have to
// be hidden. An unknown name therefore hides them all and leaves the indexes unchanged.
void playerInputPanelSystem::enableSingleActionScreen(const std::string& name) {
    if (!canUseActionPanel()) return;
    checkInputPanelUISystem();
    for (std::size_t i = 0; i < screenActionInfoList.size(); ++i) {
        screenActionInfo& screen = screenActionInfoList[i];
        if (screen.screenActionName != name) {
            setShown(screen.screenActionsGameObject, false);
            setShown(screen.mainScreenActionGameObject, false);
            setShown(screen.screenActionsGamepadGameObject, false);
            continue;
        }
        makeCurrent(static_cast<int>(i));
        setShown(screen.screenActionsGameObject, true);
        showDeviceContent(screen);
        // This mark is what later lets checkEnableMainGameScreenActionPanel restore the screen.
        if (screen.isMainGameScreenActionPanel) screen.mainGameScreenActionPanelActive = true;
    }
}

// With a valid previous screen, it swaps: previous 0 and current 2 become previous 2 and current
// 0, so a second call goes back again. With only a current screen, that screen is disabled and the
// history is cleared.
void playerInputPanelSystem::enablePreviousActionScreen() {
    if (!canUseActionPanel()) return;
    checkInputPanelUISystem();
    const int count = static_cast<int>(screenActionInfoList.size());
    const bool hasPrevious = previousScreenActionInfo >= 0 && previousScreenActionInfo < count;
    const bool hasCurrent = currentScreenActionInfo >= 0 && currentScreenActionInfo < count;
    if (hasPrevious && hasCurrent) {
        if (previousScreenActionInfo == currentScreenActionInfo) return;
        // Copied because enableSingleActionScreen can replace the list through the canvas check,
        // which would leave a reference to the stored name dangling.
        const std::string name =
            screenActionInfoList[static_cast<std::size_t>(previousScreenActionInfo)]
                .screenActionName;
        enableSingleActionScreen(name);
        return;
    }
    if (hasCurrent) {
        const std::string name =
            screenActionInfoList[static_cast<std::size_t>(currentScreenActionInfo)]
                .screenActionName;
        disableActionScreen(name);
    }
    // Has to come after disableActionScreen, which itself calls makeCurrent and would fill the
    // indexes again.
    previousScreenActionInfo = -1;
    currentScreenActionInfo = -1;
}

void playerInputPanelSystem::checkEnableMainGameScreenActionPanel() {
    if (!screenActionPanelsEnabled) return;
    for (const screenActionInfo& screen : screenActionInfoList) {
        if (!screen.isMainGameScreenActionPanel || !screen.mainGameScreenActionPanelActive)
            continue;
        const std::string name = screen.screenActionName;
        enableSingleActionScreen(name);
        // Returning at once is required as well as sufficient: the call above may have replaced
        // the list this loop is walking.
        return;
    }
}

// Hides the main screen but keeps its active mark, unlike disableActionScreen. That mark is how
// the screen is found again when the one on top of it closes.
void playerInputPanelSystem::checkDisableMainGameScreenActionPanel() {
    if (!screenActionPanelsEnabled) return;
    for (screenActionInfo& screen : screenActionInfoList) {
        if (!screen.isMainGameScreenActionPanel || !screen.mainGameScreenActionPanelActive)
            continue;
        setShown(screen.screenActionsGameObject, false);
        setShown(screen.mainScreenActionGameObject, false);
        setShown(screen.screenActionsGamepadGameObject, false);
        return;
    }
}

// Works on top of a screen without making it current, so opening a secondary panel does not affect
// what enablePreviousActionScreen returns to.
void playerInputPanelSystem::enableOrDisableSecondaryActionPanel(const std::string& name,
                                                                 bool state) {
    const int index = findScreen(name);
    if (index < 0) return;
    screenActionInfo& screen = screenActionInfoList[static_cast<std::size_t>(index)];
    if (usingGamepad()) {
        setShown(screen.secondaryActionPanelGamepadGameObject, state);
        setShown(screen.secondaryActionPanelGameObject, false);
    } else {
        setShown(screen.secondaryActionPanelGameObject, state);
        setShown(screen.secondaryActionPanelGamepadGameObject, false);
    }
}

// Swaps device versions only on screens whose container is visible, so a device change does not
// open closed screens. A secondary panel is shown only where hasSecondaryActionPanel is set, while
// hiding needs no such test.
void playerInputPanelSystem::checkPanelsActiveOnGamepadOrKeyboard(bool keyboard) {
    if (!screenActionPanelsEnabled) return;
    for (screenActionInfo& screen : screenActionInfoList) {
        if (!isShown(screen.screenActionsGameObject)) continue;
        if (keyboard) {
            setShown(screen.mainScreenActionGameObject, true);
            if (screen.hasSecondaryActionPanel)
                setShown(screen.secondaryActionPanelGameObject, true);
            setShown(screen.screenActionsGamepadGameObject, false);
            setShown(screen.secondaryActionPanelGamepadGameObject, false);
        } else {
            setShown(screen.secondaryActionPanelGameObject, false);
            setShown(screen.mainScreenActionGameObject, false);
            setShown(screen.screenActionsGamepadGameObject, true);
            if (screen.hasSecondaryActionPanel)
                setShown(screen.secondaryActionPanelGamepadGameObject, true);
        }
    }
}

void playerInputPanelSystem::enableOrDisableScreenActionParent(bool state) {
    const playerInputManager* router = playerInput.get();
    if (!screenActionPanelsActive) return;
    // Hiding is always allowed once the panels are active. Showing is refused while the router
    // reports touch controls on the game manager.
    if (!state || !(router && router->isUsingTouchControlsOnGameManager()))
        setShown(screenActionParent, state);
}

void playerInputPanelSystem::setScreenActionPanelsActiveState(bool state) {
    if (!screenActionParent) return;
    // Visibility is saved only while the panels are active. If the parent is shown and this is
    // called with false twice, the second call skips the save, so the stored true survives and a
    // later true shows the parent again.
    if (screenActionPanelsActive) panelParentActivePreviously = isShown(screenActionParent);
    screenActionPanelsActive = state;
    const playerInputManager* router = playerInput.get();
    if (!state)
        setShown(screenActionParent, false);
    else if (panelParentActivePreviously &&
             !(router && router->isUsingTouchControlsOnGameManager()))
        setShown(screenActionParent, true);
}

void playerInputPanelSystem::setInputPanelGameObjectActiveState(bool state) {
    if (inputPanelUISystem* system = mainInputPanelUISystem.get())
        system->setInputPanelGameObjectActiveState(state);
}

// ---- the canvas ----

void inputPanelUISystem::setInputPanelGameObjectActiveState(bool state) {
    if (SceneObject* o = inputPanelGameObject.get(); o && o->activeSelf() != state)
        o->setActive(state);
}

void inputPanelUISystem::searchPlayerInputPanelSystem(playerInputPanelSystem* candidate) {
    playerInputPanelSystem* system = candidate;
    // Passing null falls back to a search of the scene. If that finds nothing, the stored link
    // becomes empty.
    if (!system) system = engine::findObjectOfType<playerInputPanelSystem>();
    mainPlayerInputPanelSystem = system;
    if (system) system->setInputPanelUISystem(this);
}
