/*
 * Decides when a fight switches into turns, and relays between single characters and the combat
 * menu that runs it. Arming starts a task that tests the waits, the detection and the distance in
 * each fixed step, then disarms itself and opens the menu. setTurnBasedCombatActiveState marks the
 * combat as running and moves the camera; many of the character requests are dropped without that
 * mark. The menu is looked up when a combat is first opened or closed, and no request reaches it
 * before then. The camera, the characters around and the friend list are taken from the player, so
 * setCurrentPlayer has to come first.
 */
#include "src/ai/turnBasedCombat/turnBasedCombatSystem.h"
#include "engine/render/camera.h"

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "src/ai/friendListManager.h"
#include "src/ai/navigation/AIAroundManager.h"
#include "src/ai/turnBasedCombat/turnBasedCombatTeamPositionsInfoData.h"
#include "src/ai/turnBasedCombat/turnBasedCombatUISystem.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/managers/sceneManagerRegistration.h"
#include "src/core/utils/QRN_Utils.h"

engine::Ref<turnBasedCombatSystem> turnBasedCombatSystem::_turnBasedCombatSystemInstance;

turnBasedCombatSystem* turnBasedCombatSystem::Instance() {
    return _turnBasedCombatSystemInstance.get();
}

void turnBasedCombatSystem::getComponentInstance() {
    registerSceneManagerInstance(*this, _turnBasedCombatSystemInstance, instanceInitialized);
}

void turnBasedCombatSystem::awake() {
    getComponentInstance();
}

void turnBasedCombatSystem::start() {
    if (!mainPlayer) findMainPlayer();
}

// The table is a function static, built on the first call and shared by all instances. Handlers
// are found by these strings, so renaming a method here without its senders would break the link
// with no compile error.
const engine::MessageTable* turnBasedCombatSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable()
            .add("getComponentInstance", &turnBasedCombatSystem::getComponentInstance)
            .add("inputCancelCommand", &turnBasedCombatSystem::inputCancelCommand)
            .add("inputConfirmCommand", &turnBasedCombatSystem::inputConfirmCommand)
            .add("inputSelectNextTarget", &turnBasedCombatSystem::inputSelectNextTarget)
            .add("inputSelectPreviousTarget", &turnBasedCombatSystem::inputSelectPreviousTarget)
            .add("inputToggleCombatMode", &turnBasedCombatSystem::inputToggleCombatMode);
    return &table;
}

void turnBasedCombatSystem::log(const std::string& line) const {
    if (showDebugPrint) engine::Debug::log(line, this);
}

void turnBasedCombatSystem::findMainPlayer() {
    if (mainPlayer) return;
    if (SceneObject* player = QRN_Utils::findMainPlayerOnScene()) setCurrentPlayer(player);
}

// Reads the player's component references once; they are not refreshed until the next call. A null
// player clears mainPlayer alone, and a player without a components manager leaves the camera,
// around and friend references as they were.
void turnBasedCombatSystem::setCurrentPlayer(SceneObject* player) {
    mainPlayer = player;
    if (!player) return;
    auto* components = player->getComponent<playerComponentsManager>();
    mainPlayerComponentsManager = components;
    if (!components) return;
    playerCameraManager = components->getPlayerCamera();
    if (playerCamera* rig = playerCameraManager.get()) mainCamera = rig->getMainCamera();
    mainAIAroundManager = components->getAIAroundManager();
    mainFriendListManager = components->getFriendListManager();
}

// ---- starting and ending ----

void turnBasedCombatSystem::takeFriendSnapshot() {
    // Cleared first, so that a player without a friend manager ends up with no list instead of the
    // one from an earlier fight. The list is held by value: companions who join later are not
    // considered until the next snapshot.
    currentPlayerFriendList.reset();
    if (friendListManager* friends = mainFriendListManager.get())
        currentPlayerFriendList = friends->getAllFriendList();
}

// Arms the start check. A repeated call while armed returns at the guard, so it does not push the
// start time back; only disarming and arming again restarts the wait.
void turnBasedCombatSystem::enableWaitTimeToActivateTurnBasedCombat() {
    if (!turnBasedCombatEnabled || freeCombatActive || checkingMinWaitTimeToActiveCombatOnSpotted)
        return;
    checkingMinWaitTimeToActiveCombatOnSpotted = true;
    lastTimeCheckingMinWaitTimeToActiveCombatOnSpotted = Time::time();
    takeFriendSnapshot();
    stopUpdateCoroutine();
    updateCoroutine = startTask(updateSystemCoroutine());
}

// Acts only while armed, so a late call cannot stop the update task that
// setTurnBasedCombatActiveState starts for a running combat.
void turnBasedCombatSystem::disableWaitTimeToActivateTurnBasedCombat() {
    if (!turnBasedCombatEnabled || freeCombatActive || !checkingMinWaitTimeToActiveCombatOnSpotted)
        return;
    checkingMinWaitTimeToActiveCombatOnSpotted = false;
    stopUpdateCoroutine();
}

void turnBasedCombatSystem::stopUpdateCoroutine() {
    stopTask(updateCoroutine);
}

engine::Task turnBasedCombatSystem::updateSystemCoroutine() {
    for (;;) {
        // Waiting comes first, so arming never opens a combat within the caller's own call. The
        // loop has no exit and ends only through stopUpdateCoroutine.
        co_await engine::waitForFixedUpdate();
        updateSystem();
    }
}

void turnBasedCombatSystem::updateSystem() {
    if (!checkingMinWaitTimeToActiveCombatOnSpotted) return;
    const float now = Time::time();
    // -1 means that no run from a combat was recorded. Both waits must pass: armed at 10 s with a
    // wait of 2, the second test holds until just after 12; a run recorded at 11 with an extra
    // wait of 3 holds the start until 14.
    if (lastTimeCombatRunActive != -1 &&
        now < lastTimeCombatRunActive + minExtraWaitToReactivateCombatAfterRun)
        return;
    if (now <=
        lastTimeCheckingMinWaitTimeToActiveCombatOnSpotted + minWaitTimeToActiveCombatOnSpotted)
        return;
    AIAroundManager* around = mainAIAroundManager.get();
    SceneObject* player = mainPlayer.get();
    if (!around || !player) return;
    bool startCombat = false;
    if (around->checkIfPlayerDetectedByAIAround(player)) {
        // -1 (no spotting character attacks the player) passes as well.
        startCombat = around->getMinDistanceToPlayer(&player->transform(), false) <
                      minDistanceToPlayerToStartCombat;
    } else if (currentPlayerFriendList && !currentPlayerFriendList->empty()) {
        // Reached only when the player is not detected. A detected companion opens the way to the
        // test, but the distance is still measured to the player, so a companion spotted far from
        // the player does not start a combat by itself.
        for (const Ref<SceneObject>& companion : *currentPlayerFriendList) {
            if (!companion || !around->checkIfPlayerDetectedByAIAround(companion.get())) continue;
            if (around->getMinDistanceToPlayer(&player->transform(), true) <
                minDistanceToPlayerToStartCombat) {
                startCombat = true;
                break;
            }
        }
    }
    if (!startCombat) return;
    log("turn based combat starts");
    // Disarmed and stopped before the menu opens. If setTurnBasedCombatActiveState runs during the
    // opening it starts a new update task, which a stop placed after the call would cancel.
    checkingMinWaitTimeToActiveCombatOnSpotted = false;
    stopUpdateCoroutine();
    activateOrDeactivateTurnBasedCombat(true);
}

// Looks the menu up again whenever the cached reference is empty, and refreshes the located flag
// each time. locatedMenu trusts that flag, so setting the reference alone does not let requests
// through.
turnBasedCombatUISystem* turnBasedCombatSystem::findCombatMenu() {
    if (!mainTurnBasedCombatUISystem)
        mainTurnBasedCombatUISystem = engine::findObjectOfType<turnBasedCombatUISystem>();
    mainTurnBasedCombatUISystemLocated = mainTurnBasedCombatUISystem.get() != nullptr;
    return mainTurnBasedCombatUISystem.get();
}

// Does nothing without a menu in the scene. It does not touch turnBasedCombatActive itself; that
// is left to setTurnBasedCombatActiveState. The player check has to run while the menu is still
// closed.
void turnBasedCombatSystem::activateOrDeactivateTurnBasedCombat(bool state) {
    turnBasedCombatUISystem* menu = findCombatMenu();
    if (!menu) return;
    if (state) menu->checkMainPlayerStateBeforeActivateCombat();
    menu->openOrCloseMenuPanel(state);
}

void turnBasedCombatSystem::setTurnBasedCombatActiveState(bool state) {
    if (!turnBasedCombatEnabled) return;
    turnBasedCombatActive = state;
    if (state) {
        // Must come before setCameraState: setCurrentPlayer fills mainCamera, and without a camera
        // the state is only selected and nothing moves.
        findMainPlayer();
        if (!mainPlayer) {
            engine::Debug::log("WARNING: Main Player not found on scene", this);
            return;
        }
        setCameraState(useCustomCameraState ? customCameraState
                                            : defaultCameraStateNameOnTurnBasedCombatActive);
        takeFriendSnapshot();
        stopUpdateCoroutine();
        updateCoroutine = startTask(updateSystemCoroutine());
    } else {
        // The return state is found by name like any other, so the list needs an entry with this
        // name and setCameraBackToPlayer set for the camera to go back to its rig.
        setCameraState(defaultCameraStateNameOnReturnCameraToPlayer);
        stopUpdateCoroutine();
    }
}

void turnBasedCombatSystem::clearCharactersAround() {
    if (AIAroundManager* around = mainAIAroundManager.get()) around->clearCharactersAround();
}

// ---- services to the combat menu ----

void turnBasedCombatSystem::adjustTurnBasedCombatPositionToPlayer() {
    findMainPlayer();
    // Casts down up to 200 units from a point already raised by 3, so that a start slightly below
    // the ground surface still finds it. With an upright player at height 5 the ray runs from 8 to
    // -192. With no hit the raised point itself is returned.
    const auto groundPoint = [this](Vector3 raised) {
        engine::RaycastHit hit;
        if (engine::Physics::raycast(raised, -Vector3::up(), hit, 200, layerToAdjustToGround.value))
            return hit.point;
        return raised;
    };
    for (Ref<Transform>& point : positionToRespawnList) {
        Transform* p = point.get();
        if (!p) continue;
        // Detached before this object moves below; a respawn point left as its child would be
        // carried along and lose the ground position just found.
        p->setParent(nullptr);
        p->setPosition(groundPoint(p->position() + p->up() * 3));
    }
    if (SceneObject* player = mainPlayer.get()) {
        Transform& t = player->transform();
        transform().setPosition(groundPoint(t.position() + t.up() * 3));
    }
    // The combat area faces the way the camera rig does, not the player, and formation slots are
    // local to this area, so they turn with it.
    if (playerCamera* rig = playerCameraManager.get())
        transform().setRotation(rig->transform().rotation());
}

// Picks a formation in three steps: the named one if it has enough slots, then one of exactly this
// size for this side, then the named one even though it is too small. For a team of 3, a named
// formation with 5 slots is used at once; one with 2 is used only if no 3-slot formation fits.
// Callers must therefore cope with too few slots, and with null. The named one is not checked for
// its side.
turnBasedCombatTeamPositionsInfoData*
turnBasedCombatSystem::getTurnBasedCombatTeamPositionsInfoData(
    int teamSize, const std::string& teamPositionInfoName, bool isPlayerTeam) {
    turnBasedCombatTeamPositionsInfoData* named = nullptr;
    if (!teamPositionInfoName.empty()) {
        for (const auto& data : turnBasedCombatTeamPositionsInfoDataList)
            if (data && data->Name == teamPositionInfoName) {
                named = data.get();
                break;
            }
        if (named &&
            static_cast<int>(named->turnBasedCombatCharacterPositionsInfoList.size()) >= teamSize)
            return named;
    }
    turnBasedCombatTeamPositionsInfoData* candidate = nullptr;
    // No break here: among several formations that fit, the last in the list wins.
    for (const auto& data : turnBasedCombatTeamPositionsInfoDataList)
        if (data &&
            static_cast<int>(data->turnBasedCombatCharacterPositionsInfoList.size()) == teamSize &&
            data->usedForPlayerTeam == isPlayerTeam)
            candidate = data.get();
    return candidate ? candidate : named;
}

std::optional<Vector3> turnBasedCombatSystem::getClosestRespawnPosition(
    Vector3 currentPosition) const {
    std::optional<Vector3> best;
    float bestDistance = 0;
    for (const Ref<Transform>& point : positionToRespawnList) {
        if (!point) continue;
        const float d = Vector3::distance(point->position(), currentPosition);
        // An empty best stands for no candidate yet, so the initial 0 in bestDistance is never
        // compared.
        if (!best || d < bestDistance) {
            best = point->position();
            bestDistance = d;
        }
    }
    return best;
}

void turnBasedCombatSystem::activateEffect(const std::string& effectName) {
    if (!turnBasedCombatActive) return;
    const std::string& name = effectName.empty() ? defaultEffectName : effectName;
    // The first entry with the name decides. If it is disabled the search still ends, and a later
    // entry with the same name is not tried.
    for (turnBasedCombatEffectInfo& effect : turnBasedCombatEffectInfoList)
        if (effect.Name == name) {
            if (effect.effectEnabled) effect.eventOnEffect.invoke();
            return;
        }
}

// The flag is kept even when no menu is located, because it also blocks arming and lets
// inputToggleCombatMode through outside a turn-based combat.
void turnBasedCombatSystem::setFreeCombatActiveState(bool state) {
    freeCombatActive = state;
    if (mainTurnBasedCombatUISystemLocated)
        if (turnBasedCombatUISystem* menu = mainTurnBasedCombatUISystem.get())
            menu->setFreeCombatActiveStateOnAllCharacters(state);
}

// ---- requests from characters ----

bool turnBasedCombatSystem::menuPlayerTurn() const {
    // Keeps confirm, cancel and target input from acting during the enemy team's turn or while the
    // menu is closed.
    const turnBasedCombatUISystem* menu = mainTurnBasedCombatUISystem.get();
    return menu && menu->menuOpened && menu->currentTurnForPlayerTeam;
}

turnBasedCombatUISystem* turnBasedCombatSystem::locatedMenu() const {
    return mainTurnBasedCombatUISystemLocated ? mainTurnBasedCombatUISystem.get() : nullptr;
}

void turnBasedCombatSystem::updateAllCharacterStatsUIValue() {
    turnBasedCombatUISystem* menu = locatedMenu();
    if (turnBasedCombatActive && menu) menu->updateAllCharacterStatsUIValue();
}
void turnBasedCombatSystem::setNextTurn() {
    turnBasedCombatUISystem* menu = locatedMenu();
    if (turnBasedCombatActive && menu) menu->setNextTurn();
}
void turnBasedCombatSystem::setCurrentCommandNameUsed(const std::string& commandName) {
    turnBasedCombatUISystem* menu = locatedMenu();
    if (turnBasedCombatActive && menu) menu->setCurrentCommandNameUsed(commandName);
}
// Passed on without testing turnBasedCombatActive, as is the resurrection below, so that the menu
// also hears of deaths outside the turn-based mode, such as in free combat.
void turnBasedCombatSystem::checkTeamsDeadStateAfterCharacterDeath(Transform* characterTransform) {
    turnBasedCombatUISystem* menu = locatedMenu();
    if (menu) menu->checkTeamsDeadStateAfterCharacterDeath(characterTransform);
}
void turnBasedCombatSystem::checkCharacterStateAfterResurrect(Transform* characterTransform) {
    turnBasedCombatUISystem* menu = locatedMenu();
    if (menu) menu->checkCharacterStateAfterResurrect(characterTransform);
}
void turnBasedCombatSystem::inputConfirmCommand() {
    turnBasedCombatUISystem* menu = locatedMenu();
    if (turnBasedCombatActive && menu && menuPlayerTurn()) menu->confirmCurrentCommand();
}
void turnBasedCombatSystem::inputCancelCommand() {
    turnBasedCombatUISystem* menu = locatedMenu();
    if (turnBasedCombatActive && menu && menuPlayerTurn()) menu->cancelCurrentCommand();
}
void turnBasedCombatSystem::inputSelectNextTarget() {
    turnBasedCombatUISystem* menu = locatedMenu();
    if (turnBasedCombatActive && menu && menuPlayerTurn())
        menu->selectNextOrPreviousCharacterTarget(true);
}
void turnBasedCombatSystem::inputSelectPreviousTarget() {
    turnBasedCombatUISystem* menu = locatedMenu();
    if (turnBasedCombatActive && menu && menuPlayerTurn())
        menu->selectNextOrPreviousCharacterTarget(false);
}
void turnBasedCombatSystem::inputToggleCombatMode() {
    turnBasedCombatUISystem* menu = locatedMenu();
    // Accepts either mode, since the toggle has to work in both directions, and does not wait for
    // the player's turn.
    if ((turnBasedCombatActive || freeCombatActive) && menu) menu->inputToggleCombatMode();
}
