/*
 * Holds two separate choices for a character, a player mode tracked by index and a control mode
 * tracked by name, and fires callback lists when either changes. On start the default mode is
 * settled first, turned into an index and applied, and then the default control mode is set. Later
 * mode changes store currentStateIndex and call setNextPlayerMode, which may still refuse because
 * of aiming or a carried weapon. Control mode changes all pass through setCurrentControlMode,
 * which also decides whether the regular control mode may be forced back later.
 */
#include "src/character/states/playerStatesManager.h"

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/math/random.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/powers/energyPowers/otherPowers.h"

// Modes and control modes are chosen here and their callback lists fired in their fixed order.

// A uniform draw over the custom list or the modes; an empty list keeps the old default.
void playerStatesManager::checkUseRandomPlayerModeOnStart() {
    if (!useRandomPlayerModeOnStart) return;
    // Works on a copy, because the names may be cleared and refilled below while the configured
    // list has to stay as it was set.
    std::vector<std::string> names = randomPlayerModeOnStartCustomList;
    if (!useRandomPlayerModeOnStartFromCustomList) {
        names.clear();
        // Disabled modes are in the draw too. If one is drawn, start() finds no enabled mode with
        // that name and falls back to the first enabled one.
        for (const playerMode& mode : playersMode) names.push_back(mode.nameMode);
    }
    if (names.empty()) return;
    // The result is used directly as an index, so the upper bound has to be exclusive: with three
    // names only 0, 1 and 2 are valid.
    const std::string& drawn =
        names[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(names.size())))];
    if (!drawn.empty()) defaultPlayersModeName = drawn;
}

// Goes through the choice by name, so it has no effect while ignoreSetPlayerModeByNameActive is
// set; cycling with setModeIndex is not held back by that flag.
void playerStatesManager::setDefaultPlayersModeAsCurrentOne() {
    if (!defaultPlayersModeName.empty()) setPlayerModeByName(defaultPlayersModeName);
}

void playerStatesManager::start() {
    // Has to come before the flags are written below, since it may replace the default name they
    // are compared with.
    checkUseRandomPlayerModeOnStart();
    // With this off, the isCurrentState flags already stored in the modes decide, and a randomly
    // drawn default has no influence on the starting mode.
    if (useDefaultPlayersMode)
        for (playerMode& mode : playersMode)
            mode.isCurrentState = mode.nameMode == defaultPlayersModeName;
    currentStateIndex = -1;
    // There is no break, so the last enabled mode with its flag set wins: flags on modes 0 and 2
    // give index 2.
    for (std::size_t i = 0; i < playersMode.size(); ++i)
        if (playersMode[i].isCurrentState && playersMode[i].modeEnabled)
            currentStateIndex = static_cast<int>(i);
    // Falls back to the first enabled mode. If none is enabled the index stays -1, and
    // setNextPlayerMode then fires no callbacks.
    if (currentStateIndex < 0)
        for (std::size_t i = 0; i < playersMode.size() && currentStateIndex < 0; ++i)
            if (playersMode[i].modeEnabled) currentStateIndex = static_cast<int>(i);
    if (SceneObject* menu = playerControlModeMenu.get()) menu->setActive(false);
    setNextPlayerMode();
    setCurrentControlMode(defaultControlStateName);
    if (!openPlayerModeMenuEnabled) checkEventOnSystemDisabled();
    // Read at the end, so the value that setOriginalChangeModeByInputEnabledState restores
    // includes any change made by the callbacks fired above.
    originalChangeModeByInputEnabledValue = changeModeByInputEnabled;
}

void playerStatesManager::setNextPlayerMode() {
    // No mode changes while a power aims or a weapon is carried, unless the weapons manager
    // draws and keeps its weapon on a mode change.
    if (const otherPowers* powers = powersManager.get(); powers && powers->aimingInThirdPerson)
        return;
    if (const playerWeaponsManager* weapons = weaponsManager.get())
        if ((weapons->carryingWeaponInThirdPerson || weapons->aimingInThirdPerson ||
             weapons->carryingWeaponInFirstPerson || weapons->aimingInFirstPerson) &&
            !weapons->drawKeepWeaponWhenModeChanged)
            return;
    // A carried box or barrel is let go; a carried melee weapon stays.
    if (grabObjects* grab = grabManager.get())
        grab->checkToDropObjectIfCarryingRegularPhysicalObject();
    // Tested after the drop above, so a carried regular object is let go even when there is no
    // valid mode to apply.
    if (currentStateIndex < 0 || currentStateIndex >= static_cast<int>(playersMode.size())) return;
    for (std::size_t i = 0; i < playersMode.size(); ++i) {
        playerMode& mode = playersMode[i];
        if (static_cast<int>(i) == currentStateIndex) {
            mode.isCurrentState = true;
            // The name changes when the loop reaches the chosen mode. Going from mode 2 to mode 0,
            // the deactivate list of mode 2 already sees the new name; going from 0 to 2, that of
            // mode 0 still sees the old one.
            currentPlayersModeName = mode.nameMode;
            continue;
        }
        // The list fires while the mode's own flag is still set, and only for modes that were
        // current, so idle modes stay silent.
        if (mode.isCurrentState) mode.deactivatePlayerModeEvent.invoke();
        mode.isCurrentState = false;
    }
    playersMode[static_cast<std::size_t>(currentStateIndex)].activatePlayerModeEvent.invoke();
}

void playerStatesManager::setPlayerModeByName(const std::string& modeName) {
    if (ignoreSetPlayerModeByNameActive) return;
    for (std::size_t i = 0; i < playersMode.size(); ++i) {
        if (!playersMode[i].modeEnabled || playersMode[i].nameMode != modeName) continue;
        // The index is stored before setNextPlayerMode makes its checks. If it refuses, the
        // current name stays the old one, and a later call to it applies the stored index.
        currentStateIndex = static_cast<int>(i);
        setNextPlayerMode();
        return;
    }
}

void playerStatesManager::setModeIndex() {
    if (!changeModeEnabled || playersMode.empty()) return;
    const int count = static_cast<int>(playersMode.size());
    int index = currentStateIndex;
    // The limit ends the search when no mode is enabled. With three modes, current index 2 and
    // mode 0 disabled, it tries 0, then picks 1. A single enabled mode is reached again and
    // applied again.
    for (int tries = 0; tries < 2 * count; ++tries) {
        index = (index + 1) % count;
        if (playersMode[static_cast<std::size_t>(index)].modeEnabled) {
            currentStateIndex = index;
            setNextPlayerMode();
            return;
        }
    }
}

// A name that matches no enabled control mode still becomes the current name, and every enabled
// control mode's deactivate list fires.
void playerStatesManager::setCurrentControlMode(const std::string& controlModeNameToCheck) {
    // Choosing the current name again does nothing at all, so it does not close the menu either.
    if (currentControlStateName == controlModeNameToCheck) return;
    // Stored before the lists fire, so a callback that asks for the same name again returns at the
    // check above instead of recursing.
    currentControlStateName = controlModeNameToCheck;
    for (std::size_t i = 0; i < playerControlList.size(); ++i) {
        playerControl& control = playerControlList[i];
        if (!control.modeEnabled) continue;
        if (control.Name == controlModeNameToCheck) {
            // Remembered for disablePlayerModes and openOrCloseControlMode: a control mode with
            // the avoid flag is not replaced by the default when the character is cleared.
            canSetRegularModeActive = !control.avoidToSetRegularModeWhenActive;
            control.activateControlModeEvent.invoke();
            control.isCurrentState = true;
            currentControlIndex = static_cast<int>(i);
        } else {
            // Unlike player modes, this fires for each other enabled control mode, active or not,
            // and in list order. Choosing entry 0 of three runs its activate list first and then
            // the deactivate lists of 1 and 2.
            control.deactivateControlModeEvent.invoke();
            control.isCurrentState = false;
        }
    }
    if (closeMenuWhenModeSelected && pauseManager && menuOpened) openOrCloseControlMode(false);
}

// Leaving a control mode this way goes to the default, not to the one used before. Toggling the
// default while it is current changes nothing.
void playerStatesManager::toogleCurrentControlMode(const std::string& controlModeNameToCheck) {
    setCurrentControlMode(currentControlStateName == controlModeNameToCheck
                              ? defaultControlStateName
                              : controlModeNameToCheck);
}

void playerStatesManager::setDefaultControlState() {
    if (currentControlStateName != defaultControlStateName)
        setCurrentControlMode(defaultControlStateName);
}

void playerStatesManager::setNextPlayerControl() {
    if (!changePlayerControlEnabled || playerControlList.empty()) return;
    const int count = static_cast<int>(playerControlList.size());
    int index = currentControlIndex;
    for (int tries = 0; tries < 2 * count; ++tries) {
        // An index of -1, before any control mode matched, gives 0 and so starts at the first
        // entry. If the search comes back to the current control mode, setCurrentControlMode
        // returns early and no list fires.
        index = (index + 1) % count;
        if (playerControlList[static_cast<std::size_t>(index)].modeEnabled) {
            setCurrentControlMode(playerControlList[static_cast<std::size_t>(index)].Name);
            return;
        }
    }
}

// The input handlers scene data binds by name.
const engine::MessageTable* playerStatesManager::messageTable() const {
    using T = playerStatesManager;
    // Built once, on the first call, and shared by all instances. It starts from the base class
    // table so that the messages handled there stay bound.
    static const engine::MessageTable table =
        engine::MessageTable(engine::Behaviour::messageTable())
            .add("inputChangeMode", &T::inputChangeMode)
            .add("inputChangePlayerControlMode", &T::inputChangePlayerControlMode)
            .add("inputSetNextPlayerControl", &T::inputSetNextPlayerControl);
    return &table;
}
