#include "content/player/playerTurnCombat.h"

#include "content/scenes/levelActions.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "src/ai/navigation/AIAroundManager.h"
#include "src/ai/turnBasedCombat/turnBasedCombatActionsSystem.h"
#include "src/ai/turnBasedCombat/turnBasedCombatSystem.h"
#include "src/ai/turnBasedCombat/turnBasedCombatTeamInfo.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/health/health.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"

namespace content {
namespace {

using engine::KeyCode;
using engine::SceneObject;

constexpr const char* kCombatKeys = "Turn Based Combat System";

// The input group the combat switches on while it runs.
void bindCombatKeys(SceneObject& player, turnBasedCombatActionsSystem& actions) {
    auto* router = player.getComponent<playerInputManager>();
    if (!router) return;
    router->input = &levelActionTable();
    inputManager::multiAxes group;
    group.axesName = kCombatKeys;
    const auto action = [](const char* name, KeyCode key) {
        inputManager::Axes a;
        a.Name = name;
        a.key = key;
        a.joystickButton = inputManager::joystickButtons::None;
        return a;
    };
    // The previous target and the way back from picking one, on keys the fight has to itself
    // (the arrows are otherwise read only by a hack panel, which is never worked in a fight).
    group.axes = {action("Next Target", KeyCode::RightAlt),
                  action("Confirm Command", KeyCode::Return),
                  action("Previous Target", KeyCode::LeftArrow),
                  action("Cancel Command", KeyCode::DownArrow)};
    const int groupIndex = addLevelActionGroup(group);
    playerInputManager::multiAxes entries;
    entries.axesName = kCombatKeys;
    entries.multiAxesStringIndex = groupIndex;
    entries.currentlyActive = false;
    // The combat HUD is a menu of the player's: its keys work it while it is open.
    entries.canUseInputOnPlayerPaused = entries.usableInPlayerMenus = true;
    const auto entry = [](const char* name, int index) {
        playerInputManager::Axes e;
        e.Name = e.actionName = name;
        e.axesStringIndex = index;
        e.buttonPressType = inputManager::buttonType::getKeyDown;
        return e;
    };
    entries.axes = {entry("Next Target", 0), entry("Confirm Command", 1),
                    entry("Previous Target", 2), entry("Cancel Command", 3)};
    entries.axesCount = static_cast<int>(entries.axes.size());
    router->multiAxesList.push_back(entries);
    router->bindInputHandler(kCombatKeys, "Next Target", actions, "inputSelectNextTarget");
    router->bindInputHandler(kCombatKeys, "Confirm Command", actions, "inputConfirmCommand");
    router->bindInputHandler(kCombatKeys, "Previous Target", actions, "inputSelectPreviousTarget");
    router->bindInputHandler(kCombatKeys, "Cancel Command", actions, "inputCancelCommand");
}

}  // namespace

turnBasedCombatActionsSystem& addPlayerTurnCombat(SceneObject& player) {
    auto* registry = player.getComponent<playerComponentsManager>();
    auto& actions = player.addComponent<turnBasedCombatActionsSystem>();
    actions.mainTransform = &player.transform();
    actions.movementSpeed = 4;
    if (playerCamera* camera = registry ? registry->getPlayerCamera() : nullptr)
        actions.playerCameraTrnsform = &camera->transform();
    // A hit during the fight refreshes the stat bars and plays the combat's hit effect.
    if (health* life = player.getComponent<health>())
        life->eventOnDamage.addListener(
            [own = engine::Ref<turnBasedCombatActionsSystem>(&actions)] {
                if (turnBasedCombatActionsSystem* a = own.get())
                    a->checkTurnBasedCombatOnDamageReceived();
            });

    auto& team = player.addComponent<turnBasedCombatTeamInfo>();
    team.addCharacterToTeamList(&player);
    team.useTeamPositionDataName = true;
    team.teamPositionDataName = kPlayerTeamSpot;

    // The tracker tells the level's combat manager, when the level has one, that enemies close
    // in; a level without one keeps its fights in real time.
    auto& around = player.addComponent<AIAroundManager>();
    around.sendInfoToTurnBasedCombatSystemEnabled =
        engine::findObjectOfType<turnBasedCombatSystem>(true) != nullptr;

    bindCombatKeys(player, actions);
    if (registry) {
        registry->mainTurnBasedCombatActionsSystem = &actions;
        registry->mainTurnBasedCombatTeamInfo = &team;
        registry->mainAIAroundManager = &around;
    }
    return actions;
}

}  // namespace content
