#include "content/characters/fists.h"

#include <string>

#include "content/scenes/playerTemplate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"
#include "src/character/controller/playerController.h"
#include "src/combat/damage/hitCombat.h"
#include "src/combat/health/health.h"
#include "src/combat/melee/closeCombat/closeCombatSystem.h"

namespace content {

using engine::SceneObject;
using engine::Vector3;
using P = closeCombatSystem::colliderPlace;

namespace {

// A fist: a sphere trigger with a hit trigger on a kinematic body of its own, in front of the
// chest, listed on the fighter's close combat component.
void addFist(SceneObject& fighter, closeCombatSystem& combat, const char* name, P type, Vector3 at,
             float damage) {
    SceneObject& fist = SceneObject::create(name, &fighter.transform());
    fist.transform().setLocalPosition(at);
    fist.addComponent<engine::Rigidbody>().setIsKinematic(true);
    auto& sphere = fist.addComponent<engine::SphereCollider>(0.3f);
    sphere.setIsTrigger(true);
    fist.setLayer(kTriggerVolumeLayer);
    auto& trigger = fist.addComponent<hitCombat>();
    trigger.mainSphereCollider = &sphere;
    combat.addCombatPlace(name, damage, &fist, type);
    combat.combatLimbList.back().originalTriggerRadius = 0.3f;
}

// One combo of one punch, its damage window open from 30 % to 70 % of the punch.
closeCombatSystem::combatTypeInfo punch(const std::string& name, P place, float duration, int id) {
    closeCombatSystem::combatTypeInfo c;
    c.Name = name;
    closeCombatSystem::combatAttackInfo a;
    a.Name = name;
    a.limbForAttack = place;
    a.attackDuration = duration;
    a.minTimeToPlayNextAttack = duration;
    a.canMoveWhileAttackActive = true;
    // The body's controller has no punch states: the attack id parameter carries the punch.
    a.useAttackID = true;
    a.attackID = id;
    a.useEventOnDamage = true;
    a.useDamageTriggerActiveInfo = true;
    closeCombatSystem::damageTriggerActiveInfo open, close;
    open.delayToActiveTrigger = 0.3f;
    open.useCastAllDamageDetection = true;
    close.delayToActiveTrigger = 0.7f;
    close.activateDamageTrigger = false;
    a.damageTriggerActiveInfoList = {open, close};
    c.combatAttackInfoList.push_back(a);
    return c;
}

}  // namespace

closeCombatSystem& giveFists(SceneObject& fighter, float damage, float blockProtection) {
    auto& combat = fighter.addComponent<closeCombatSystem>();
    combat.combatSystemEnabled = true;
    combat.playerControllerManager = fighter.getComponent<playerController>();
    combat.mainHealth = fighter.getComponent<health>();
    combat.layerMaskToDamage = ~(1 << kTriggerVolumeLayer);
    combat.blockEnabled = true;
    combat.blockDamageProtectionAmount = blockProtection;
    combat.blockActionName.clear();
    addFist(fighter, combat, "Right Fist", P::right_arm, Vector3(0.15f, 1.25f, 0.55f), damage);
    addFist(fighter, combat, "Left Fist", P::left_arm, Vector3(-0.15f, 1.25f, 0.55f), damage);
    combat.combatTypeInfoList = {punch("Jab", P::left_arm, 0.5f, 1),
                                 punch("Cross", P::right_arm, 0.6f, 2)};
    combat.udpateHitCombatInfo();
    // The fists touch nothing until the mode puts them up.
    combat.enableOrDisableCloseCombatTriggers(false);
    return combat;
}

}  // namespace content
