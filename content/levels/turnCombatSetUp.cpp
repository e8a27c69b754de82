/*
 * Puts a fight in turns together in three steps: the manager, then a menu bound to it, then the
 * strike added to that menu. The manager is given the caller's two formations by address, so they
 * must outlive the fight. When a command is used, the menu's event runs the listener added here,
 * which reads the menu's current target and deals the damage.
 */
#include "content/levels/turnCombatSetUp.h"

#include <string>
#include <utility>

#include "content/player/playerTurnCombat.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "src/ai/turnBasedCombat/turnBasedCombatSystem.h"
#include "src/ai/turnBasedCombat/turnBasedCombatTeamPositionsInfoData.h"
#include "src/ai/turnBasedCombat/turnBasedCombatUISystem.h"
#include "src/combat/health/health.h"

namespace content {

using engine::SceneObject;
using engine::Vector3;

turnBasedCombatSystem& addTurnCombatManager(turnBasedCombatTeamPositionsInfoData& enemyLine,
                                            turnBasedCombatTeamPositionsInfoData& playerSpot,
                                            const char* viewName, Vector3 viewAt) {
    auto& manager = SceneObject::create(turnBasedCombatSystem::mainManagerName)
                        .addComponent<turnBasedCombatSystem>();
    playerSpot.Name = kPlayerTeamSpot;
    playerSpot.usedForPlayerTeam = true;
    // Replaces any places the spot had with a single one at its origin.
    playerSpot.turnBasedCombatCharacterPositionsInfoList = {{Vector3(0, 0, 0), Vector3(0, 0, 0)}};
    manager.turnBasedCombatTeamPositionsInfoDataList = {&enemyLine, &playerSpot};
    SceneObject& pivot = SceneObject::create(viewName, &manager.transform());
    pivot.transform().setLocalPosition(viewAt);
    // Both points are in the manager's space: from (1, 2, -3) the view looks along (-1, -1.5, 6).
    // viewAt must differ from (0, 0.5, 3), or there is no direction to look in.
    pivot.transform().setLocalRotation(
        engine::Quaternion::lookRotation(Vector3(0, 0.5f, 3) - viewAt, Vector3::up()));
    turnBasedCombatSystem::turnBasedCombatCameraInfo view;
    // The names are copied from the manager now, so changing its two default names later would
    // leave these entries under the old ones.
    view.Name = manager.defaultCameraStateNameOnTurnBasedCombatActive;
    view.cameraPosition = &pivot.transform();
    turnBasedCombatSystem::turnBasedCombatCameraInfo home;
    home.Name = manager.defaultCameraStateNameOnReturnCameraToPlayer;
    home.setCameraBackToPlayer = true;
    manager.turnBasedCombatCameraInfoList = {view, home};
    manager.minDistanceToPlayerToStartCombat = 12;
    return manager;
}

turnBasedCombatUISystem& addTurnCombatMenu(const char* name, turnBasedCombatSystem& manager) {
    auto& menu = SceneObject::create(name).addComponent<turnBasedCombatUISystem>();
    menu.mainTurnBasedCombatSystem = &manager;
    menu.minWaitTimeToStartCombat = 1.5f;
    return menu;
}

// Call it once per menu: each call adds a category and a listener, so calls with 10 and 15 would
// both strike on one "Strike".
void addStrikeCommand(turnBasedCombatUISystem& menu, const engine::Ref<SceneObject>& button,
                      float damage, std::function<void(health&)> beforeStrike) {
    turnBasedCombatUISystem::commandCategoryInfo attacks;
    attacks.Name = "Attacks";
    turnBasedCombatUISystem::commandInfo strike;
    strike.Name = "Strike";
    strike.commandName = "Strike";
    strike.selectTargetForCommand = true;
    strike.commandDuration = 1.2f;
    strike.commandButton = button;
    attacks.commandInfoList.push_back(strike);
    menu.commandCategoryInfoList.push_back(attacks);
    menu.useEventOnCommandUsed = true;
    menu.eventOnCommandUsed.addListener(
        [&menu, damage, before = std::move(beforeStrike)](std::string command) {
            if (command != "Strike") return;
            // Read when the command is used, so it is the target current at that moment. With no
            // target or no player, neither beforeStrike nor the blow takes place.
            health* target = menu.currentCharacterTargetInfo.mainHealth.get();
            SceneObject* player = menu.mainPlayer.get();
            if (!target || !player) return;
            if (before) before(*target);
            target->setDamage(damage, Vector3(0, 0, 1), target->transform().position(), player,
                              nullptr, true, false, true, true, false, false, -1, -1);
        });
}

}  // namespace content
