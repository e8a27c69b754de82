// The input handlers of playerStatesManager, the control-mode menu, the named player states and
// the services other parts call: the component switch, audio sources by name and the end of
// remote driving.
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/camera/playerCamera.h"
#include "src/character/body/IKSystem.h"
#include "src/character/body/upperBodyRotationSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "src/character/states/playerStatesManager.h"
#include "src/combat/health/health.h"
#include "src/combat/melee/closeCombat/closeCombatSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "src/powers/remoteControl/overrideElementControlSystem.h"
#include "src/ui/pause/menuPause.h"

// Shared by the handlers that cycle modes and control modes; opening the menu has its own tests. A
// missing controller or weapons manager blocks nothing, so a character without weapons can still
// switch.
bool playerStatesManager::canUseInput() const {
    if (const playerController* c = playerManager.get())
        if (c->driving || c->usingDevice || c->usingSubMenu || c->playerMenuActive ||
            c->actionActive || c->closeCombatAttackInProcess)
            return false;
    // Waits until a weapon has finished moving or changing, so that a mode change by input does
    // not land in the middle of it.
    if (const playerWeaponsManager* weapons = weaponsManager.get())
        if (weapons->currentWeaponIsMoving() || weapons->changingWeapon || weapons->keepingWeapon)
            return false;
    return true;
}

void playerStatesManager::inputChangeMode() {
    // The flag holds back this handler only; code can still change the mode through setModeIndex
    // or by name.
    if (changeModeByInputEnabled && canUseInput()) setModeIndex();
}

void playerStatesManager::inputChangePlayerControlMode() {
    if (!openPlayerModeMenuEnabled) return;
    // One input serves two setups: it either cycles the control modes directly or toggles their
    // menu. The check above switches off both, though inputSetNextPlayerControl is also bound
    // under its own name and does not look at that flag.
    if (switchBetweenPlayerControlsEnabled) {
        inputSetNextPlayerControl();
        return;
    }
    // This pause is tested here and not in openOrCloseControlMode, so the touch toggle and the
    // automatic close after a selection do not depend on it.
    if (const menuPause* pause = pauseManager.get();
        pause && pause->openOrClosePlayerOpenMenuByNamePaused)
        return;
    openOrCloseControlMode(!menuOpened);
}

void playerStatesManager::inputSetNextPlayerControl() {
    if (changePlayerControlEnabled && canUseInput()) setNextPlayerControl();
}

void playerStatesManager::openOrCloseControlMode(bool state) {
    menuPause* pause = pauseManager.get();
    playerController* c = playerManager.get();
    // Asked only when opening, so that a menu already open can be closed even if it could not be
    // opened now.
    if (state && pause && !pause->checkIfMenuCanBeUsedByName(menuPanelName)) return;
    if (c) {
        // A menu is active but it is not this one, so this one must not open over it or change the
        // shared menu state.
        if (c->playerMenuActive && !menuOpened) return;
        // This and the next three tests apply to closing as well. While driving, the menu responds
        // only if the current control mode has the avoid flag, which makes canSetRegularModeActive
        // false. When setCurrentControlMode closes the menu, the flag already belongs to the newly
        // chosen mode.
        if (c->driving && canSetRegularModeActive) return;
        if (!c->driving && canSetRegularModeActive && c->usingDevice) return;
        if (!c->checkWeaponsState()) return;
    }
    // Changed only after the tests have passed, so a refused request leaves menuOpened in step
    // with the panel and with what the pause menu was told.
    menuOpened = state;
    SceneObject* menu = playerControlModeMenu.get();
    if (menu) menu->setActive(state);
    if (pause) {
        // Without a menu panel a null transform is passed, and the pause menu is still told of the
        // change.
        pause->openOrClosePlayerMenu(menuOpened, menu ? &menu->transform() : nullptr,
                                     useBlurUIPanel);
        pause->setIngameMenuOpenedState(menuPanelName, menuOpened, true);
        pause->enableOrDisablePlayerMenu(menuOpened, false, false);
    }
}

void playerStatesManager::setPlayerStateByName(const std::string& stateName) {
    for (playerStateInfo& state : playerStateInfoList) {
        // Disabled states are passed over completely, so one that was active before being disabled
        // keeps its stateActive flag.
        if (!state.stateEnabled) continue;
        if (state.Name == stateName) {
            state.stateActive = true;
            // Fires again if the state was active already, and for each enabled entry that shares
            // the name. A name that matches nothing clears the flag of the enabled states and
            // fires nothing.
            state.eventOnState.invoke();
        } else {
            state.stateActive = false;
        }
    }
}

AudioSource* playerStatesManager::getAudioSourceElement(const std::string& name) const {
    // The first entry with the name wins. The result can be null both when no entry matches and
    // when the matching entry has no source assigned, so callers must test it.
    for (const audioSourceInfo& info : audioSourceList)
        if (info.audioSourceName == name) return info.audioSource.get();
    return nullptr;
}

void playerStatesManager::disableVehicleDrivenRemotely() {
    playerController* c = playerManager.get();
    if (!c) return;
    if (c->drivingRemotely)
        if (usingDevicesSystem* devices = usingDevicesManager.get()) devices->useDevice();
    // A separate test and not an else, so one call can end both a remote drive and a control of
    // another element, in that order.
    if (c->isOverridingElement())
        if (overrideElementControlSystem* remote = overrideElementManager.get())
            remote->stopOverride();
}

// Switches the character's components on or off together, skipping those it lacks. This manager
// does not switch itself off, so the same object can be asked to turn everything back on.
void playerStatesManager::setAllControllerComponentsState(bool state) {
    playerController* c = playerManager.get();
    if (c)
        if (Collider* collider = c->mainCollider.get()) collider->setEnabled(state);
    if (c) c->setEnabled(state);
    if (playerCamera* camera = playerCameraManager.get()) camera->setEnabled(state);
    if (gravitySystem* gravity = gravityManager.get()) gravity->setEnabled(state);
    if (otherPowers* powers = powersManager.get()) powers->setEnabled(state);
    playerComponentsManager* registry = sceneObject().getComponent<playerComponentsManager>();
    // Health is not switched directly; it is handed the wanted state and settles the change
    // itself.
    if (registry)
        if (health* h = registry->mainHealth.get()) h->checkIfEnabledStateCanChange(state);
    if (usingDevicesSystem* devices = usingDevicesManager.get()) devices->setEnabled(state);
    if (closeCombatSystem* combat = combatManager.get()) combat->setEnabled(state);
    // Filled on first need from the registry and then kept. The later lookups through getComponent
    // work the same way: a component that is not found is searched for again on the next call.
    if (!mainRagdollActivator && registry) mainRagdollActivator = registry->mainRagdollActivator;
    if (ragdollActivator* ragdoll = mainRagdollActivator.get()) {
        // Enabling is direct, but disabling is left to the ragdoll's own check.
        if (state)
            ragdoll->setEnabled(true);
        else
            ragdoll->checkIfDisableRagdollActivatorComponent();
    }
    if (IKSystem* ik = IKSystemManager.get()) {
        // Movements are stopped and states cleared in both directions and before the switch, so
        // that IK does not resume with a half-finished pose when enabled again.
        ik->stopAllMovementCoroutines();
        ik->disableAllIKStates();
        ik->setEnabled(state);
    }
    if (playerWeaponsManager* weapons = weaponsManager.get()) weapons->setEnabled(state);
    if (!mainUpperBodyRotationSystem)
        mainUpperBodyRotationSystem = sceneObject().getComponent<upperBodyRotationSystem>();
    if (upperBodyRotationSystem* upper = mainUpperBodyRotationSystem.get())
        upper->setEnabled(state);
    if (!mainFindObjectivesSystem)
        mainFindObjectivesSystem = sceneObject().getComponent<findObjectivesSystem>();
    if (findObjectivesSystem* finder = mainFindObjectivesSystem.get()) finder->setEnabled(state);
    if (!mainAINavMesh) mainAINavMesh = sceneObject().getComponent<AINavMesh>();
    if (AINavMesh* nav = mainAINavMesh.get()) nav->setEnabled(state);
    // Fired last, so listeners find the components above already switched.
    if (state)
        eventToEnableComponents.invoke();
    else
        eventToDisableComponents.invoke();
}
