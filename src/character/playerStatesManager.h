// The character's player modes (weapons, powers ...) and control modes.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class playerController;
class playerWeaponsManager;
class grabObjects;
class gravitySystem;

class playerStatesManager : public engine::Behaviour {
  public:
    struct playerMode {
        std::string nameMode;
        bool modeEnabled = true;
        bool isCurrentState = false;
        Event<> activatePlayerModeEvent;
        Event<> deactivatePlayerModeEvent;
    };

    struct playerControl {
        std::string Name;
        bool modeEnabled = true;
        bool isCurrentState = false;
        Event<> activateControlModeEvent;
        Event<> deactivateControlModeEvent;
        bool avoidToSetRegularModeWhenActive = false;
    };

    std::vector<playerMode> playersMode;
    std::vector<playerControl> playerControlList;
    std::string defaultControlStateName = "Regular Mode";
    std::string currentControlStateName;
    int currentControlIndex = -1;
    bool canSetRegularModeActive = true;
    bool useDefaultPlayersMode = true;
    bool changeModeEnabled = true;
    bool changePlayerControlEnabled = true;
    std::string defaultPlayersModeName = "Weapons";
    std::string currentPlayersModeName;
    bool useRandomPlayerModeOnStart = false;
    bool useRandomPlayerModeOnStartFromCustomList = false;
    std::vector<std::string> randomPlayerModeOnStartCustomList;
    // While set, modes cannot be chosen by name.
    bool ignoreSetPlayerModeByNameActive = false;
    int currentStateIndex = -1;

    void checkUseRandomPlayerModeOnStart();
    void setDefaultPlayersModeAsCurrentOne();
    // Selects the first enabled mode of that exact name; an unknown name changes nothing.
    virtual void setPlayerModeByName(const std::string& modeName);
    void setIgnoreSetPlayerModeByNameActiveState(bool state) {
        ignoreSetPlayerModeByNameActive = state;
    }
    const std::string& getCurrentPlayersModeName() const { return currentPlayersModeName; }

    void start() override;
    // Applies the mode at `currentStateIndex`: the other modes' deactivate lists fire first, then
    // the selected mode's activate list (also when it was current already).
    void setNextPlayerMode();
    // Cycles to the next enabled mode (wrapping) and applies it.
    void setModeIndex();
    void setCurrentControlMode(const std::string& controlModeNameToCheck);
    void toogleCurrentControlMode(const std::string& controlModeNameToCheck);
    void setDefaultControlState();
    void setNextPlayerControl();

    // ---- Clearing the character before a takeover (playerStatesManagerChecks.cpp) ----
    Ref<::playerController> playerManager;
    Ref<::playerWeaponsManager> weaponsManager;
    Ref<::grabObjects> grabManager;
    Ref<::gravitySystem> gravityManager;
    // Runs the chosen steps in their fixed order: weapons, aim mode, grabbing, scanner,
    // animator, gravity power, powers, and last the regular control mode.
    void checkPlayerStates(bool disableWeaponsValue, bool disableAimModeValue,
                           bool disableGrabModeValue, bool disableScannerModeValue,
                           bool resetAnimatorStateValue, bool disableGravityPowerValue,
                           bool disablePowersValue, bool disablePlayerModesValue);
    void checkPlayerStates() { checkPlayerStates(true, true, true, true, true, true, true, true); }
    void disableWeapons();
    void disableAimMode();
    void disableGrabMode();
    void resetAnimatorState();
    void disableGravityPower();
    void disablePowers();
    void disablePlayerModes();
};
