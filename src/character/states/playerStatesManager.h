// The character's player modes (weapons, powers ...) and control modes.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/core/behaviours/sound/audioSourceInfo.h"
#include "src/prelude.h"

class AINavMesh;
class IKSystem;
class closeCombatSystem;
class findObjectivesSystem;
class menuPause;
class otherPowers;
class overrideElementControlSystem;
class playerAbilitiesSystem;
class playerCamera;
class ragdollActivator;
class upperBodyRotationSystem;
class usingDevicesSystem;
class playerController;
class playerWeaponsManager;
class grabObjects;
class scannerSystem;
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

    // ---- Input, the control-mode menu and services (playerStatesManagerServices.cpp) ----
    struct playerStateInfo {
        std::string Name;
        bool stateEnabled = true;
        bool stateActive = false;
        Event<> eventOnState;
    };
    bool changeModeByInputEnabled = true;
    bool openPlayerModeMenuEnabled = true;
    bool closeMenuWhenModeSelected = true;
    bool switchBetweenPlayerControlsEnabled = false;
    bool useBlurUIPanel = true;
    bool menuOpened = false;
    std::vector<playerStateInfo> playerStateInfoList;
    std::string menuPanelName = "Player States Manager";
    std::vector<audioSourceInfo> audioSourceList;
    Ref<SceneObject> playerControlModeMenu;
    Ref<::menuPause> pauseManager;
    Ref<::otherPowers> powersManager;
    Ref<::playerCamera> playerCameraManager;
    Ref<::closeCombatSystem> combatManager;
    Ref<::IKSystem> IKSystemManager;
    Ref<::usingDevicesSystem> usingDevicesManager;
    // The character's remote control of other things, when it has one: ending a remote drive
    // also ends a control of another character or object.
    Ref<::overrideElementControlSystem> overrideElementManager;
    Ref<::ragdollActivator> mainRagdollActivator;
    Ref<::upperBodyRotationSystem> mainUpperBodyRotationSystem;
    Ref<::findObjectivesSystem> mainFindObjectivesSystem;
    Ref<::AINavMesh> mainAINavMesh;
    Event<> eventToEnableComponents;
    Event<> eventToDisableComponents;
    bool useEventIfSystemDisabled = false;
    Event<> eventIfSystemDisabled;
    bool originalChangeModeByInputEnabledValue = true;

    void updateCurrentPlayerMode() { setNextPlayerMode(); }
    void updateCurrentPlayerModeByName(const std::string& playerModeToCheck) {
        if (playerModeToCheck == currentPlayersModeName) setNextPlayerMode();
    }
    void setInitialPlayersModeOnStart(const std::string& newModeName) {
        defaultPlayersModeName = newModeName;
        useDefaultPlayersMode = true;
    }
    bool isUseRandomPlayerModeOnStartActive() const { return useRandomPlayerModeOnStart; }
    void openOrCloseControlMode(bool state);
    void openOrCLoseControlModeMenuFromTouch() { openOrCloseControlMode(!menuOpened); }
    const engine::MessageTable* messageTable() const override;
    void inputChangeMode();
    void inputChangePlayerControlMode();
    void inputSetNextPlayerControl();
    bool canUseInput() const;
    void setOpenPlayerModeMenuEnabledState(bool state) { openPlayerModeMenuEnabled = state; }
    void setChangeModeByInputEnabledState(bool state) { changeModeByInputEnabled = state; }
    void setOriginalChangeModeByInputEnabledState() {
        changeModeByInputEnabled = originalChangeModeByInputEnabledValue;
    }
    void setAllControllerComponentsState(bool state);
    void setPlayerStateByName(const std::string& stateName);
    AudioSource* getAudioSourceElement(const std::string& name) const;
    // Ends what the character drives or controls from afar: a vehicle through its device use,
    // then another character or object through the remote control.
    void disableVehicleDrivenRemotely();
    void checkEventOnSystemDisabled() {
        if (useEventIfSystemDisabled) eventIfSystemDisabled.invoke();
    }

    // ---- Clearing the character before a takeover (playerStatesManagerChecks.cpp) ----
    Ref<::playerController> playerManager;
    Ref<::playerWeaponsManager> weaponsManager;
    Ref<::grabObjects> grabManager;
    Ref<::scannerSystem> scannerManager;
    Ref<::gravitySystem> gravityManager;
    Ref<::playerAbilitiesSystem> mainPlayerAbilitiesSystem;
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
    void disableScannerMode();
    void resetAnimatorState();
    void disableGravityPower();
    void disablePowers();
    void disablePlayerModes();
};
