#include "content/weapons/meleeSword.h"

#include "content/scenes/levelLook.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/combat/damage/hitCombat.h"
#include "src/combat/grab/grabPhysicalObjectSystem.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"

namespace content {

namespace {

using Weapon = grabPhysicalObjectMeleeAttackSystem;

// A swing of `damage` played as the animator state `state` for `duration` seconds; its window
// opens at `open` and closes at `close` (fractions of the swing).
Weapon::attackInfo swing(const char* name, const char* state, float damage, float duration,
                         float open, float close) {
    Weapon::attackInfo a;
    a.Name = name;
    a.attackType = "Regular";
    a.attackDamage = damage;
    a.attackDuration = duration;
    a.useCustomAction = true;
    a.customActionName = state;
    Weapon::damageTriggerActiveInfo on;
    on.delayToActiveTrigger = open;
    Weapon::damageTriggerActiveInfo off;
    off.delayToActiveTrigger = close;
    off.activateDamageTrigger = false;
    a.damageTriggerActiveInfoList = {on, off};
    return a;
}

}  // namespace

engine::SceneObject& createTrainingSwordTemplate(int triggerLayer) {
    engine::SceneObject& sword = engine::SceneObject::createTemplate("Training Sword");
    auto& body = sword.addComponent<engine::Rigidbody>();
    body.setMass(1.5f);
    body.setIsKinematic(true);
    // The grip and the flat blade, drawn as two boxes.
    sword.addComponent<engine::BoxCollider>(engine::Vector3(0.06f, 0.06f, 0.25f));
    engine::SceneObject& bladeMesh =
        engine::SceneObject::createTemplate("Blade Mesh", &sword.transform());
    bladeMesh.transform().setLocalPosition({0, 0, 0.55f});
    giveBoxLook(bladeMesh, {0.06f, 0.02f, 0.8f});
    giveBoxLook(sword, {0.06f, 0.06f, 0.25f});

    // The damage trigger covers the blade and a hand's width around it.
    engine::SceneObject& edge =
        engine::SceneObject::createTemplate("Blade Trigger", &sword.transform());
    edge.setLayer(triggerLayer);
    edge.transform().setLocalPosition({0, 0, 0.6f});
    auto& box = edge.addComponent<engine::BoxCollider>(engine::Vector3(0.5f, 0.8f, 1.0f));
    box.setIsTrigger(true);
    auto& trigger = edge.addComponent<hitCombat>();
    trigger.mainBoxCollider = &box;
    trigger.storeDetectedObjectOnList = true;

    auto& weapon = sword.addComponent<Weapon>();
    weapon.weaponName = "Training Sword";
    weapon.mainHitCombat = &trigger;
    weapon.useAnimationPercentageDuration = true;
    weapon.minDelayBetweenAttacks = 0.45f;
    weapon.resetIndexIfNotAttackAfterDelay = true;
    weapon.delayToResetIndexAfterAttack = 1.0f;
    weapon.attackInfoList = {swing("Right Slash", "Melee Slash Right", 15, 0.5f, 0.3f, 0.8f),
                             swing("Left Slash", "Melee Slash Left", 15, 0.5f, 0.3f, 0.8f),
                             swing("Overhead Chop", "Melee Chop", 25, 0.7f, 0.4f, 0.8f)};
    // Slashes cost 10 stamina, the chop 20 and a longer rest before the meter refills.
    weapon.attackInfoList[0].staminaUsedOnAttack = 10;
    weapon.attackInfoList[1].staminaUsedOnAttack = 10;
    weapon.attackInfoList[2].staminaUsedOnAttack = 20;
    weapon.attackInfoList[2].customRefillStaminaDelayAfterUse = 1.5f;
    // Held with the "Sword" profile; the flat of the blade stops 80 % of a blockable hit
    // coming from the front half.
    weapon.weaponInfoName = "Sword";
    weapon.canUseBlock = true;
    weapon.blockDamageProtectionAmount = 0.8f;
    weapon.useMaxBlockRangeAngle = true;
    weapon.maxBlockRangeAngle = 180;
    weapon.blockID = 1;
    auto& physical = sword.addComponent<grabPhysicalObjectSystem>();
    physical.isMeleeWeapon = true;
    // The sword hangs from the right hand by its grip; the hands need no IK on it.
    physical.IKSystemEnabled = false;
    physical.rightHandPosition =
        &engine::SceneObject::createTemplate("Right Hand Grip", &sword.transform()).transform();
    physical.mainGrabPhysicalObjectMeleeAttackSystem = &weapon;
    return sword;
}

engine::SceneObject& createNamedSwordTemplate(int triggerLayer, const char* name) {
    engine::SceneObject& sword = createTrainingSwordTemplate(triggerLayer);
    sword.setName(name);
    auto* weapon = sword.getComponent<Weapon>();
    weapon->weaponName = name;
    weapon->weaponInfoName = name;
    return sword;
}

void makeThrowAndReturn(Weapon& weapon, float throwSpeed) {
    weapon.canThrowObject = true;
    weapon.canReturnObject = true;
    weapon.throwSpeed = throwSpeed;
    weapon.delayToThrowObject = 0.1f;
    weapon.maxTimeOnAirIfNoSurfaceFound = 2;
    weapon.returnSpeed = 15;
    weapon.resetObjectRotationSpeed = 15;
    weapon.useSplineForReturn = false;
    weapon.applyDamageOnObjectReturnPath = false;
    weapon.capsuleCastRadius = 0.15f;
}

}  // namespace content
