// The combat menu's life: opening and closing a combat, building both teams, and putting every
// participant in combat state and out of it.
#include "src/ai/turnBasedCombat/turnBasedCombatUISystem.h"
#include "engine/render/camera.h"
#include "engine/ui/rectTransform.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/items/inventory/inventoryManager.h"

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/ui/canvasScaler.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/friendListManager.h"
#include "src/ai/navigation/AIAroundManager.h"
#include "src/ai/turnBasedCombat/turnBasedCombatActionsSystem.h"
#include "src/ai/turnBasedCombat/turnBasedCombatSystem.h"
#include "src/ai/turnBasedCombat/turnBasedCombatTeamInfo.h"
#include "src/ai/turnBasedCombat/turnBasedCombatTeamPositionsInfoData.h"
#include "src/camera/playerCamera.h"
#include "src/character/body/headTrack.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "src/character/states/playerStatesManager.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/health/health.h"
#include "src/combat/melee/closeCombat/matchPlayerToTargetSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/input/playerInputManager.h"
#include "src/input/touch/touchJoystick.h"
#include "src/progression/playerStatsSystem.h"
#include "src/ui/pause/menuPause.h"

void turnBasedCombatUISystem::log(const std::string& line) const {
    if (showDebugPrint) engine::Debug::log(line, this);
}

void turnBasedCombatUISystem::start() {
    initializeMenuPanel();
    if (mainTurnBasedCombatSystem) mainTurnBasedCombatSystemAssigned = true;
}

// Maps message names to methods. The static table is built on the first call, starting from the
// entries of ingameMenuPanel, and is then shared by all instances. The strings are the keys, so
// renaming a method does not change the message that reaches it.
const engine::MessageTable* turnBasedCombatUISystem::messageTable() const {
    using T = turnBasedCombatUISystem;
    static const engine::MessageTable table =
        engine::MessageTable(ingameMenuPanel::messageTable())
            .add("checkButtonPressed", &T::checkButtonPressed)
            .add("confirmCurrentCommand", &T::confirmCurrentCommand)
            .add("cancelCurrentCommand", &T::cancelCurrentCommand)
            .add("confirmPassTurn", &T::confirmPassTurn)
            .add("selectInventoryItem", &T::selectInventoryItem)
            .add("confirmToUseInventoryItem", &T::confirmToUseInventoryItem)
            .add("cancelUseInventoryItem", &T::cancelUseInventoryItem)
            .add("showInventoryItemListPanel", &T::showInventoryItemListPanel)
            .add("openPanelInfo", &T::openPanelInfo)
            .add("confirmCurrentCategoryCommnand", &T::confirmCurrentCategoryCommnand)
            .add("cancelCurrentCategoryCommnand", &T::cancelCurrentCategoryCommnand)
            .add("showCurrentCommandDescription", &T::showCurrentCommandDescription)
            .add("disableCurrentCommandDescription", &T::disableCurrentCommandDescription)
            .add("runFromCurrentCombat", &T::runFromCurrentCombat)
            .add("exitFromCombatAfterWinningOrLoosing", &T::exitFromCombatAfterWinningOrLoosing)
            .add("inputSelectNextOrPreviousCharacterTarget",
                 &turnBasedCombatUISystem::inputSelectNextOrPreviousCharacterTarget)
            .add("inputConfirmCommandOnCurrentCharacterTarget",
                 &turnBasedCombatUISystem::inputConfirmCommandOnCurrentCharacterTarget)
            .add("inputCancelCommand", &turnBasedCombatUISystem::inputCancelCommand)
            .add("inputConfirmCommand", &turnBasedCombatUISystem::inputConfirmCommand)
            .add("inputSelectNextTarget", &turnBasedCombatUISystem::inputSelectNextTarget)
            .add("inputSelectPreviousTarget", &turnBasedCombatUISystem::inputSelectPreviousTarget)
            .add("inputToggleCombatMode", &turnBasedCombatUISystem::inputToggleCombatMode);
    return &table;
}

// Tries three sources in turn: the existing instance, a manager instantiated into the scene, and
// finally a search of the scene by type. The result can still be null, which is why the callers
// test the manager before using it.
void turnBasedCombatUISystem::findCombatManager() {
    if (mainTurnBasedCombatSystem) return;
    mainTurnBasedCombatSystem = turnBasedCombatSystem::Instance();
    if (!mainTurnBasedCombatSystem) {
        QRN_Utils::instantiateMainManagerOnSceneWithTypeOnApplicationPlaying(
            turnBasedCombatSystem::getMainManagerName(),
            componentClass::of<turnBasedCombatSystem>(), true);
        mainTurnBasedCombatSystem = turnBasedCombatSystem::Instance();
    }
    if (!mainTurnBasedCombatSystem)
        mainTurnBasedCombatSystem = engine::findObjectOfType<turnBasedCombatSystem>();
}

void turnBasedCombatUISystem::initializeMenuPanel() {
    // An assigned manager ends this early, before checkCharacterComponents. The player is still
    // found later, because openOrCloseMenuPanel and checkMainPlayerStateBeforeActivateCombat call
    // that method themselves.
    if (mainTurnBasedCombatSystem) return;
    findCombatManager();
    checkCharacterComponents();
}

// Caches the player's components once. While the pause menu or its controller is missing,
// componentsAssigned stays false, so each later call tries again.
void turnBasedCombatUISystem::checkCharacterComponents() {
    if (componentsAssigned) return;
    menuPause* hub = pauseManager.get();
    playerController* controller = hub ? hub->playerControllerManager.get() : nullptr;
    if (!controller) return;
    // Set before the components lookup: a player without a playerComponentsManager is not looked
    // up again, and only its object and controller are stored.
    componentsAssigned = true;
    mainPlayer = &controller->sceneObject();
    auto* components = mainPlayer->getComponent<playerComponentsManager>();
    mainPlayerComponentsManager = components;
    mainPlayerController = controller;
    if (!components) return;
    mainPlayerCamera = components->getPlayerCamera();
    mainUsingDevicesSystem = components->getUsingDevicesSystem();
    mainPlayerInputManager = components->getPlayerInputManager();
    mainFriendListManager = components->getFriendListManager();
    mainInventoryManager = components->getInventoryManager();
    if (playerCamera* rig = mainPlayerCamera.get()) {
        mainCamera = rig->getMainCamera();
        mainCanvasSizeDelta = rig->getMainCanvasSizeDelta();
        halfMainCanvasSizeDelta = mainCanvasSizeDelta * 0.5f;
        usingScreenSpaceCamera = rig->isUsingScreenSpaceCamera();
    }
}

void turnBasedCombatUISystem::checkMainPlayerStateBeforeActivateCombat() {
    checkCharacterComponents();
    playerController* controller = mainPlayerController.get();
    if (!controller) return;
    // The vehicle is moved before the player gets off, so the player leaves it at the respawn
    // position. If the manager offers no position, the vehicle stays where it is and the player
    // still gets off.
    if (SceneObject* vehicle = controller->getCurrentVehicle()) {
        if (turnBasedCombatSystem* manager = mainTurnBasedCombatSystem.get())
            if (auto respawn = manager->getClosestRespawnPosition(vehicle->transform().position()))
                vehicle->transform().setPosition(*respawn);
        applyDamage::activateGetOffFromVehicleIfDriving(mainPlayer.get());
    }
    if (playerCamera* rig = mainPlayerCamera.get())
        if (rig->isFirstPersonActive() || rig->isFullBodyAwarenessActive())
            rig->changeCameraToThirdOrFirstView(false);
}

// ---- opening and closing ----

void turnBasedCombatUISystem::openOrCloseMenuPanel(bool state) {
    ingameMenuPanel::openOrCloseMenuPanel(state);
    // Set before the teams are handled, because setCharacterTeamsInfo reads menuOpened to choose
    // between building the teams and releasing them.
    menuOpened = combatActive = state;
    initialPositionMainActionButtonsPanelAdjusted = false;
    lastTimeCombatActived = Time::time();
    currentAmountOfExtraTurns = -1;
    checkCharacterComponents();
    // Stops a menu task left from an earlier opening, so that the one started below is the only
    // one running.
    stopTask(menuCoroutine);

    touchPlatform = touchJoystick::checkTouchPlatform();
    const bool touchControls = pauseManager && pauseManager->isUsingTouchControls();
    if (SceneObject* button = toggleCombatModeTouchButton.get()) button->setActive(touchControls);
    if (SceneObject* hints = inputActionsPanel.get()) hints->setActive(!touchControls);

    // On opening this saves and pauses the listed inputs; on closing it restores them. The restore
    // has to come before resetInputListToPauseDuringAction below, which wipes the saved states it
    // depends on.
    checkInputListToPauseDuringAction(customInputToPauseOnActionInfoList, state);
    if (playerInputManager* input = mainPlayerInputManager.get()) {
        if (turnCombatActive)
            input->setPlayerInputMultiAxesState(state, mainTurnBasedCombatInputName);
        input->setIgnoreEnablePlayerInputMultiAxesActiveState(state);
    }
    if (menuPause* hub = pauseManager.get()) {
        hub->setIgnoreDeathStateOnMenuPauseState(state);
        hub->ignoreCheckCloseIngameMenusIfOpened = state;
    }

    if (state) {
        const CanvasScaler* scaler = mainCanvasScaler.get();
        // A canvas that scales with the screen is laid out in its reference units, so its
        // reference width is used. With a reference of 1920 the value is 1920 on a screen 2560
        // wide; in the other scale modes it would be 2560.
        if (scaler && scaler->uiScaleMode == CanvasScaler::ScaleMode::ScaleWithScreenSize) {
            horizontaResolution = scaler->referenceResolution.x;
        } else {
            currentResolution = QRN_Utils::getScreenResolution();
            horizontaResolution = currentResolution.x;
        }
        // Clears the previous combat's result, which would otherwise still stand when the new one
        // begins.
        allPlayerTeamDead = allEnemyTeamDead = combatFinished = combatWinned = false;
        enableOrDisabeExitCombatAfterResultPanel(false);
        resetPanelsOnCombatOpen();
        enableOrDisableMainActionButtonsPanel(false);
        enableOrDisableCurrentCharacterIcon(false);
        enableOrDisableCurrentCharacterTargetIcon(false);
        menuCoroutine = startTask(menuCoroutineUpdate());
        if (turnBasedCombatSystem* manager = mainTurnBasedCombatSystem.get()) {
            // The combat area is moved to the player before the teams are built, because the
            // members are then parented to the manager and placed by local positions under it.
            manager->adjustTurnBasedCombatPositionToPlayer();
            manager->updateLastTimeCombatRunActive(-1);
        }
        if (turnCombatActive) setCharacterTeamsInfo();
    } else {
        // The combat's HUD leaves the screen with it: the exit panel (also one still waiting to
        // be shown), the action buttons and the icons would otherwise stay over the game and
        // take the clicks meant for the menus under them.
        stopTask(exitPanelCoroutine);
        enableOrDisabeExitCombatAfterResultPanel(false);
        enableOrDisableMainActionButtonsPanel(false);
        enableOrDisableCurrentCharacterIcon(false);
        enableOrDisableCurrentCharacterTargetIcon(false);
        closeAllPanelInfo();
        resetInputListToPauseDuringAction();
        // Both branches release the teams: menuOpened is already false here, so
        // setCharacterTeamsInfo goes straight to releaseBothTeams.
        if (turnCombatActive)
            setCharacterTeamsInfo();
        else
            releaseBothTeams();
    }

    if (turnBasedCombatSystem* manager = mainTurnBasedCombatSystem.get()) {
        // The camera settings come from the enemy leader and are filled in by
        // setCharacterTeamsInfo, so they are passed on only after the teams exist.
        if (state) manager->setUseCustomCameraState(useCustomCameraState, customCameraState);
        // The larger team decides the amount: 3 on the player's side against 5 enemies gives 5.
        manager->setMinTeamAmountToCheck(
            std::max(numberOfCharactersOnPlayerTeam, numberOfCharactersOnEnemyTeam));
        manager->setTurnBasedCombatActiveState(state);
    }
    // Needs the participant list that setCharacterTeamsInfo has just rebuilt. Releasing the teams
    // does not clear that list, so the resume on closing gets the same exceptions as the pause
    // did.
    if (pauseRestOfAIOnSceneDuringCombat)
        QRN_Utils::pauseOrResumeAIOnSceneWithExceptionList(state, 0, fullCharacterOnCombatList);
    disableCurrentCommandDescription();
    inventoryItemSelected = false;
}

// Takes both teams out of combat state. The formation name is empty because positions are set only
// when entering. The lists keep their members, and the next build clears them.
void turnBasedCombatUISystem::releaseBothTeams() {
    setCharactersTeamState(false, playerTeamCharacterList, "", true);
    setCharactersTeamState(false, enemyTeamCharacterList, "", false);
}

// Collects the references needed to put a member into combat and take it out again. The member
// must not be null. Components it lacks stay null in the record, and setSingleCharacterTeamState
// tests each one before use.
turnBasedCombatUISystem::characterInfo turnBasedCombatUISystem::makeCharacterInfo(
    SceneObject* member, bool withPauseManager) {
    characterInfo info;
    info.mainGameObject = member;
    info.mainTransform = &member->transform();
    info.isPlayer = member == mainPlayer.get();
    // Has to be read before the member enters combat, when its parent becomes the combat manager.
    // This saved value is what the member gets back at the end.
    info.previousCharacterParent = member->transform().parent();
    if (auto* c = member->getComponent<playerComponentsManager>()) {
        info.mainHealth = c->getHealth();
        info.mainTurnBasedCombatActionsSystem = c->getTurnBasedCombatActionsSystem();
        info.mainPlayerController = c->getPlayerController();
        info.mainPlayerWeaponsManager = c->getPlayerWeaponsManager();
        info.mainPlayerCamera = c->getPlayerCamera();
        // Requested for the player's team only; setSingleCharacterTeamState reads it for the
        // player alone.
        if (withPauseManager) info.mainMenuPause = c->getPauseManager();
        info.mainRagdollActivator = c->getRagdollActivator();
        info.mainHeadTrack = c->getHeadTrack();
        info.statesManager = c->getPlayerStatesManager();
        info.mainFindObjectivesSystem = c->getFindObjectivesSystem();
        // The navigation driver is reached through the objectives finder, so a member without a
        // finder has no driver here either.
        if (findObjectivesSystem* finder = info.mainFindObjectivesSystem.get())
            info.mainAINavMesh = finder->getAINavMesh();
        info.mainPlayerStatsSystem = c->getPlayerStatsSystem();
        info.mainMatchPlayerToTargetSystem = c->getMatchPlayerToTargetSystem();
        info.mainPlayerActionSystem = c->getPlayerActionSystem();
    }
    return info;
}

// ---- teams ----

void turnBasedCombatUISystem::setCharacterTeamsInfo() {
    if (!menuOpened) {
        releaseBothTeams();
        return;
    }
    playerTeamCharacterList.clear();
    enemyTeamCharacterList.clear();
    // The bars are hidden but stay in the list, so those of an earlier, larger combat do not show
    // up in this one.
    for (characterUIInfo& bar : turnBasedCombatChararcterUIInfoList)
        if (SceneObject* barObject = bar.characterUIGameObject.get()) barObject->setActive(false);
    // These are set below only when a team asks for them. Without the reset, a formation or camera
    // from the previous combat would carry over to teams that name none.
    playerTeamPositionDataName.clear();
    enemyTeamPositionDataName.clear();
    useCustomCameraState = false;
    customCameraState.clear();

    // The player's team: the player's own record, or the player and the companions.
    playerComponentsManager* playerComponents = mainPlayerComponentsManager.get();
    turnBasedCombatTeamInfo* playerTeam =
        playerComponents ? playerComponents->getTurnBasedCombatTeamInfo() : nullptr;
    playerTurnBasedCombatTeamInfo = playerTeam;
    if (playerTeam) {
        playerTeam->removeDeadCharactersFromTeam();
        // A copy, so that bringing in the companions below does not change the list shared by the
        // team's records.
        std::vector<Ref<SceneObject>> members = playerTeam->getCharacterTeamList();
        friendListManager* friends = mainFriendListManager.get();
        // Companions join only when the team has exactly one member. The player goes in front of
        // them: with two friends the order is player, friend, friend, at indexes 0, 1 and 2. A
        // team with more members of its own is used as it stands.
        if (members.size() == 1 && friends && friends->anyFriendOnList()) {
            members = friends->getAllFriendList().value_or(std::vector<Ref<SceneObject>>{});
            members.insert(members.begin(), mainPlayer);
        }
        for (const Ref<SceneObject>& member : members) {
            if (!member) continue;
            characterInfo info = makeCharacterInfo(member.get(), true);
            health* life = info.mainHealth.get();
            // The bar's index is the list size before the member is added, so the first member
            // gets 0. The record is moved into the list only after this call, which still needs
            // it.
            addNewTurnBasedCombatChararcterUIInfo(
                member.get(), playerTeamStatsUIPrefab.get(), life ? life->getCharacterName() : "",
                static_cast<int>(playerTeamCharacterList.size()),
                playerTeamHealthSliderParent ? &playerTeamHealthSliderParent->transform() : nullptr,
                info);
            playerTeamCharacterList.push_back(std::move(info));
        }
        // The player's team starts by default; the enemy leader's settings below can change that.
        currentTurnForPlayerTeam = true;
        if (playerTeam->useTeamPositionDataName)
            playerTeamPositionDataName = playerTeam->teamPositionDataName;
    }

    // The enemy team: the first leader reached from the characters around the player.
    enemyTurnBasedCombatTeamInfo = nullptr;
    turnBasedCombatTeamInfo* leader = nullptr;
    turnBasedCombatSystem* manager = mainTurnBasedCombatSystem.get();
    AIAroundManager* around = manager ? manager->mainAIAroundManager.get() : nullptr;
    if (around) {
        // A character nearby need not be the leader itself: its team list is searched for the
        // member whose record has isTeamLeader. A guard standing close thus brings in its whole
        // team, even if the leader is not among the characters around.
        for (const Ref<Transform>& candidate : around->getCharactersAround()) {
            if (leader) break;
            if (!candidate) continue;
            auto* c = candidate->sceneObject().getComponent<playerComponentsManager>();
            turnBasedCombatTeamInfo* current = c ? c->getTurnBasedCombatTeamInfo() : nullptr;
            if (!current) continue;
            // Dead members go before the search, so a dead leader is not found and the loop moves
            // on to the next character.
            current->removeDeadCharactersFromTeam();
            const std::vector<Ref<SceneObject>> list = current->getCharacterTeamList();
            for (const Ref<SceneObject>& member : list) {
                if (!member) continue;
                auto* mc = member->getComponent<playerComponentsManager>();
                turnBasedCombatTeamInfo* record = mc ? mc->getTurnBasedCombatTeamInfo() : nullptr;
                if (!record) continue;
                if (record->isTeamLeader) {
                    leader = record;
                    break;
                }
            }
        }
    }
    if (!leader) {
        // Setup goes on without a leader: the enemy list stays empty and the camera settings stay
        // at their reset values. The line is written only when showDebugPrint is on.
        log("WARNING: no enemy team leader found among the characters around the player");
    } else {
        enemyTurnBasedCombatTeamInfo = leader;
        leader->removeDeadCharactersFromTeam();
        for (const Ref<SceneObject>& member : leader->getCharacterTeamList()) {
            if (!member) continue;
            characterInfo info = makeCharacterInfo(member.get(), false);
            health* life = info.mainHealth.get();
            // Enemy bars are numbered after the player's team: with 3 members on that side, the
            // first enemy gets index 3 and the second gets 4.
            addNewTurnBasedCombatChararcterUIInfo(
                member.get(), enemyTeamStatsUIPrefab.get(), life ? life->getCharacterName() : "",
                static_cast<int>(playerTeamCharacterList.size() + enemyTeamCharacterList.size()),
                eneyTeamHealthSliderParent ? &eneyTeamHealthSliderParent->transform() : nullptr,
                info);
            enemyTeamCharacterList.push_back(std::move(info));
        }
        // The leader's own flag decides first, with no draw. Otherwise, if the random option is
        // on, the enemies start in about half of the combats. In the remaining cases the turn
        // stays as set above.
        if (leader->thisTeamAlwaysSelectFirst)
            currentTurnForPlayerTeam = false;
        else if (selectFirstTurnRandomlyIfNoTurnForEnemy && engine::Random::range(0, 100) <= 49)
            currentTurnForPlayerTeam = false;
        if (leader->useTeamPositionDataName)
            enemyTeamPositionDataName = leader->teamPositionDataName;
        useCustomCameraState = leader->useCustomCameraState;
        customCameraState = leader->customCameraState;
    }

    numberOfCharactersOnPlayerTeam = static_cast<int>(playerTeamCharacterList.size());
    numberOfCharactersOnEnemyTeam = static_cast<int>(enemyTeamCharacterList.size());
    // Back to the first member before setCurrentCharacterInfo runs, so that the index of an
    // earlier combat cannot point past the end of a smaller team.
    currentTurnCharacterIndex = 0;
    setCharactersTeamState(true, playerTeamCharacterList, playerTeamPositionDataName, true);
    setCharactersTeamState(true, enemyTeamCharacterList, enemyTeamPositionDataName, false);
    setCurrentCharacterInfo();

    // Exempt from the scene-wide pause: this combat's participants only (bars left from an
    // earlier, larger combat keep their old owners, who are no longer fighting).
    fullCharacterOnCombatList.clear();
    for (const characterInfo& info : playerTeamCharacterList)
        fullCharacterOnCombatList.push_back(info.mainGameObject);
    for (const characterInfo& info : enemyTeamCharacterList)
        fullCharacterOnCombatList.push_back(info.mainGameObject);
}

// Applies the combat state to a whole team, then handles what depends on a member's place in it:
// member i takes slot i of the formation. Entering also sets positions; leaving only resets states
// and stat bonuses.
void turnBasedCombatUISystem::setCharactersTeamState(bool state,
                                                     std::vector<characterInfo>& characterList,
                                                     const std::string& teamPositionDataName,
                                                     bool isPlayerTeam) {
    turnBasedCombatSystem* manager = mainTurnBasedCombatSystem.get();
    // Looked up by team size, name and side. It may be null, and then each member keeps its own
    // position.
    turnBasedCombatTeamPositionsInfoData* formation =
        manager ? manager->getTurnBasedCombatTeamPositionsInfoData(
                      static_cast<int>(characterList.size()), teamPositionDataName, isPlayerTeam)
                : nullptr;
    for (size_t i = 0; i < characterList.size(); ++i) {
        characterInfo& member = characterList[i];
        // A missing member is passed over but still uses up its index, so those after it keep
        // their slots.
        if (!member.mainGameObject) continue;
        // Comes before the positions, because it makes the combat manager the member's parent. The
        // local position and angles used below are meant relative to that parent.
        setSingleCharacterTeamState(state, member, isPlayerTeam, false);
        turnBasedCombatActionsSystem* actions = member.mainTurnBasedCombatActionsSystem.get();
        // Also covers a formation that is too short: with 3 slots and 4 members, the member at
        // index 3 stays where it stands.
        if (state && actions &&
            (!formation || i >= formation->turnBasedCombatCharacterPositionsInfoList.size())) {
            // Without a slot the member's combat position is where it stands, so that the walks
            // back after each turn keep it there instead of taking it to the area's origin.
            Transform& body =
                member.mainTransform ? *member.mainTransform : member.mainGameObject->transform();
            actions->setCurrentCombatPositionAndRotationValues(body.localPosition(),
                                                               body.localEulerAngles());
        } else if (state && actions) {
            const auto& slot = formation->turnBasedCombatCharacterPositionsInfoList[i];
            // The slot is stored as the combat position in both cases below; the option only
            // chooses between walking there and being placed at once.
            actions->setCurrentCombatPositionAndRotationValues(slot.positionValue,
                                                               slot.rotationValue);
            if (resetCharacterPositionsSmoothlyOnCombatStart)
                actions->activateCharacterMovement(slot.positionValue, slot.rotationValue, true);
            else
                actions->setCharacterPositionAtonce(slot.positionValue, slot.rotationValue, true);
        }
        // The bonus is added on entering and subtracted on leaving: 10 on entering becomes -10 at
        // the end. The stat comes out even only if each entry is matched by one release.
        if (actions && actions->addAmountToCharacterStatsOnCombat)
            if (playerStatsSystem* stats = member.mainPlayerStatsSystem.get())
                for (const auto& bonus : actions->simpleStatInfoList)
                    stats->increasePlayerStat(
                        bonus.statName, state ? bonus.statAmountToAdd : -bonus.statAmountToAdd);
    }
}

// Switches one character into or out of combat state. Nearly every step runs in both directions
// with state or its opposite, so a setting changed on entering needs its counterpart on leaving.
// Components may be missing, and their steps are then left out.
void turnBasedCombatUISystem::setSingleCharacterTeamState(bool state, characterInfo& info,
                                                          bool isPlayerTeam,
                                                          bool characterHasResurrected) {
    playerController* controller = info.mainPlayerController.get();
    playerCamera* rig = info.mainPlayerCamera.get();
    findObjectivesSystem* finder = info.mainFindObjectivesSystem.get();
    matchPlayerToTargetSystem* matcher = info.mainMatchPlayerToTargetSystem.get();
    health* life = info.mainHealth.get();
    turnBasedCombatActionsSystem* actions = info.mainTurnBasedCombatActionsSystem.get();

    // 1. Combat flags.
    if (controller) controller->setTurnBasedCombatActionActiveState(state);
    if (rig) rig->setTurnBasedCombatActionActiveState(state);
    if (playerWeaponsManager* weapons = info.mainPlayerWeaponsManager.get())
        weapons->setTurnBasedCombatActionActiveState(state);
    // The finder gets the flag only on characters run by the AI; the player may own one too, and
    // it is left alone here.
    if (controller && controller->usedByAI && finder)
        finder->setTurnBasedCombatActionActiveState(state);
    if (actions) actions->setTurnBasedCombatActionActiveState(state);

    // 2. Navigation, matcher, partner removal; the player's menu hub.
    if (!info.isPlayer) {
        if (AINavMesh* driver = info.mainAINavMesh.get()) {
            // The two orders mirror each other: paused before the flag is set, and resumed after
            // it is cleared. The driver is therefore paused for as long as its combat flag is on.
            if (state) {
                driver->pauseAI(true);
                driver->setTurnBasedCombatActionActiveState(true);
            } else {
                driver->setTurnBasedCombatActionActiveState(false);
                driver->pauseAI(false);
            }
        }
        if (matcher) {
            matcher->setMatchSystemEnabledstate(state);
            // Concerns companions only: while they fight beside the player, the matcher must not
            // add the player to their list.
            if (isPlayerTeam) matcher->setAddMainPlayerOnListForAIState(!state);
        }
        if (finder) finder->setRemovePartnerPausedState(state);
    } else if (menuPause* hub = info.mainMenuPause.get()) {
        hub->changeBetweenIngameMenuPaused = state;
    }

    // 3. Matcher choice.
    if (matcher) {
        matcher->getClosestTargetWithoutConditionsActive = state;
        matcher->useFrontPositionAsPositionToMatch = state;
    }

    // 4. Actions, after-combat events.
    if (state) {
        if (controller) controller->stopAllActionsOnActionSystem();
    } else if (actions) {
        // A character without a health component counts as dead here, since the argument is true
        // only when health exists and reports alive.
        actions->checkEventsForAliveOrDeadAfterCombat(life && !life->isDead());
    }

    // 5. Movement, camera rotation, head tracking, inputs and player states.
    if (controller) {
        // Movement input is paused first and then cleared, so that a direction held at this moment
        // does not keep the character moving.
        controller->setMoveInputPausedState(state);
        controller->setHeadTrackCanBeUsedState(!state);
        controller->resetPlayerControllerInput();
        controller->resetOtherInputFields();
        controller->resetAnimatorState();
    }
    if (rig) rig->changeCameraRotationState(!state);
    if (headTrack* head = info.mainHeadTrack.get()) head->setSmoothHeadTrackDisableState(state);
    if (playerStatesManager* states = info.statesManager.get())
        states->checkPlayerStates(false, true, false, true, false, false, true, true);
    if (playerActionSystem* runner = info.mainPlayerActionSystem.get())
        runner->setIgnoreInputChangeActiveState(state);

    // 6. Health rules for the fight.
    if (life) {
        if (state) {
            // The shield is switched off before further shield changes are ignored; in the other
            // order this call would itself be ignored.
            life->setShieldStateAndCheckEventsForShieldState(false);
            life->setIgnoreSetShieldStateActive(true);
            life->setUseEventOnHealthValueListState(false);
            life->setUseWeakSpotsActiveState(false);
            life->setActivateRagdollOnDamageReceivedState(false);
        } else {
            // The ignore flag is lifted first, or restoring the original shield state would have
            // no effect. The shield events are checked only after that state is back.
            life->setIgnoreSetShieldStateActive(false);
            life->setOriginalUseShieldState();
            life->checkEventsForShieldState();
            life->setOriginalUseEventOnHealthValueListState();
            life->setOriginalUseWeakSpotsActiveState();
            life->setOriginalActivateRagdollOnDamageReceivedState();
        }
    }

    // 7. Computer-run characters forget their targets and stop a running attack.
    if (!info.isPlayer && finder) {
        // Done on entering and on leaving, so targets from before the fight do not steer the
        // character in it, nor those of the fight afterwards.
        forgetTargets(info);
        finder->stopCurrentAttackInProcess();
    }

    // 8. Side, camera pause, parent.
    if (finder) finder->setAIOnPlayerTeamState(isPlayerTeam);
    if (rig) rig->pauseOrPlayCamera(!state);
    if (controller) {
        turnBasedCombatSystem* manager = mainTurnBasedCombatSystem.get();
        // On leaving, the parent saved by makeCharacterInfo is put back, which is null for a
        // character that had none. On entering without a manager, null is passed as well.
        controller->setPlayerAndCameraParent(state ? (manager ? &manager->transform() : nullptr)
                                                   : info.previousCharacterParent.get());
    }

    // 9. Free mode, and inputs after a resurrection.
    if (!info.isPlayer) {
        if (freeCombatActive && finder) finder->resetAITargets();
    } else if (state && characterHasResurrected) {
        resetInputListToPauseDuringAction();
        checkInputListToPauseDuringAction(customInputToPauseOnActionInfoList, true);
    }
}

// Puts a resurrected participant back into combat state; a transform found in neither team is
// ignored. It calls setSingleCharacterTeamState directly instead of going through the team method,
// so the stat bonuses are not added a second time.
void turnBasedCombatUISystem::checkCharacterStateAfterResurrect(Transform* characterTransform) {
    if (!combatActive || !turnCombatActive || !characterTransform) return;
    for (characterInfo& info : enemyTeamCharacterList)
        if (info.mainTransform.get() == characterTransform) {
            setSingleCharacterTeamState(true, info, false, true);
            // The character is not moved here: the flag leaves the repositioning of both teams to
            // the next turn.
            adjustBothTeamsPositionOnNextTurnActive = true;
            return;
        }
    for (characterInfo& info : playerTeamCharacterList)
        if (info.mainTransform.get() == characterTransform) {
            setSingleCharacterTeamState(true, info, true, true);
            adjustBothTeamsPositionOnNextTurnActive = true;
            return;
        }
}

// Pauses the listed inputs or gives them back. Each entry remembers whether its input was active,
// so only those are switched on again: with one input active and another already off, the resume
// enables the first and leaves the second off.
void turnBasedCombatUISystem::checkInputListToPauseDuringAction(
    std::vector<playerActionSystem::inputToPauseOnActionIfo>& inputList, bool state) {
    playerInputManager* input = mainPlayerInputManager.get();
    if (!input) return;
    for (auto& entry : inputList) {
        if (state)
            entry.previousActiveState =
                input->setPlayerInputMultiAxesStateAndGetPreviousState(false, entry.inputName);
        else if (entry.previousActiveState)
            input->setPlayerInputMultiAxesState(true, entry.inputName);
    }
}

// Forgets the saved states without touching the inputs themselves. A resume after this enables
// nothing until a new pause has recorded the states again.
void turnBasedCombatUISystem::resetInputListToPauseDuringAction() {
    for (auto& entry : customInputToPauseOnActionInfoList) entry.previousActiveState = false;
}
