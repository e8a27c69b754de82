/*
 * Passes damage numbers from damageable objects to the players' HUD drawers. Targets and drawers
 * may register in either order: a new target goes to the drawers already present, and a new drawer
 * receives the targets already listed. A hit comes in by target id, is translated to a list
 * position and goes to each live drawer by that position. This works only while the manager and
 * its drawers hold the same targets in the same order, so additions and removals must reach both
 * sides.
 */
#include "src/combat/health/damageOnScreenInfoSystem.h"

#include <algorithm>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/combat/health/playerDamageOnScreenInfoSystem.h"
#include "src/core/managers/sceneManagerRegistration.h"

// Shared by the whole class and empty until a manager registers itself, so Instance can return
// null before the first awake.
engine::Ref<damageOnScreenInfoSystem> damageOnScreenInfoSystem::_damageOnScreenInfoSystemInstance;

damageOnScreenInfoSystem* damageOnScreenInfoSystem::Instance() {
    return _damageOnScreenInfoSystemInstance.get();
}

void damageOnScreenInfoSystem::getComponentInstance() {
    registerSceneManagerInstance(*this, _damageOnScreenInfoSystemInstance, instanceInitialized);
}

void damageOnScreenInfoSystem::awake() {
    getComponentInstance();
}

const engine::MessageTable* damageOnScreenInfoSystem::messageTable() const {
    // Built once, on the first call, and shared by all instances, as it holds only the name and
    // the method pointer.
    static const engine::MessageTable table = engine::MessageTable().add(
        "getComponentInstance", &damageOnScreenInfoSystem::getComponentInstance);
    return &table;
}

int damageOnScreenInfoSystem::addNewTarget(Transform* newTarget,
                                           bool removeDamageInScreenOnDeathValue,
                                           Vector3 iconOffset) {
    // A null target also gives -1. Real ids count up from 0, so -1 finds nothing in setDamageInfo.
    if (!showDamageActive || !newTarget) return -1;
    targetInfo info;
    info.Name = newTarget->sceneObject().name();
    info.target = newTarget;
    info.iconOffset = iconOffset;
    info.useIconOffset = iconOffset != Vector3::zero();
    info.removeDamageInScreenOnDeath = removeDamageInScreenOnDeathValue;
    info.ID = currentID;
    // Appended at the end, here and then in the drawers, which keeps positions equal on both
    // sides.
    targetInfoList.push_back(info);
    for (const Ref<playerDamageOnScreenInfoSystem>& drawer : playerDamageOnScreenInfoSystemList)
        if (drawer) drawer->addNewTarget(info);
    // Returns the id just given out and moves the counter on, so an id is not used again after its
    // target is removed.
    return currentID++;
}

void damageOnScreenInfoSystem::addNewPlayer(playerDamageOnScreenInfoSystem& newPlayer) {
    if (!showDamageActive) return;
    // Drawers take ids from the same counter, which leaves gaps between targets: a target gets 0,
    // a drawer 1, the next target 2.
    newPlayer.damageOnScreenId = currentID++;
    playerDamageOnScreenInfoSystemList.emplace_back(&newPlayer);
    // Replayed in list order, so the late drawer ends up with the same positions as the manager.
    for (const targetInfo& info : targetInfoList) newPlayer.addNewTarget(info);
}

void damageOnScreenInfoSystem::setDamageInfo(int objectId, float amount, bool isDamage,
                                             Vector3 direction, float healhtAmount,
                                             float criticalDamageProbability) {
    if (!showDamageActive) return;
    // Drawers keep their targets in the manager's order: the position names the same target.
    const auto it = std::find_if(targetInfoList.begin(), targetInfoList.end(),
                                 [&](const targetInfo& t) { return t.ID == objectId; });
    // An unknown id is ignored, such as -1 or that of a target already removed.
    if (it == targetInfoList.end()) return;
    // Id and position differ as soon as ids have gaps: with targets 0, 2 and 3, id 2 is at
    // position 1.
    const int index = static_cast<int>(it - targetInfoList.begin());
    for (const Ref<playerDamageOnScreenInfoSystem>& drawer : playerDamageOnScreenInfoSystemList)
        if (drawer)
            drawer->setDamageInfo(index, amount, isDamage, direction, healhtAmount,
                                  criticalDamageProbability);
}

void damageOnScreenInfoSystem::removeElementFromList(int objectId) {
    if (!showDamageActive) return;
    // Removal is told by id, not by position, and goes to the drawers as well as the list below;
    // dropping it on one side only would shift the positions of later targets.
    for (const Ref<playerDamageOnScreenInfoSystem>& drawer : playerDamageOnScreenInfoSystemList)
        if (drawer) drawer->removeElementFromList(objectId);
    std::erase_if(targetInfoList, [&](const targetInfo& t) { return t.ID == objectId; });
}

void damageOnScreenInfoSystem::removeElementFromTargetListCalledByPlayer(
    int objectId, playerDamageOnScreenInfoSystem* currentPlayer) {
    if (!showDamageActive) return;
    std::erase_if(targetInfoList, [&](const targetInfo& t) { return t.ID == objectId; });
    // The drawer that made the call is left out, since it has already dropped the target; the
    // others still have to follow.
    for (const Ref<playerDamageOnScreenInfoSystem>& drawer : playerDamageOnScreenInfoSystemList)
        if (drawer && drawer.get() != currentPlayer) drawer->removeElementFromList(objectId);
}
