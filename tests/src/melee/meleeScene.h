// A melee scene: a hero with a grab component and a melee attack runner, a sword whose blade is
// a box trigger with a damage trigger, and damageable targets. Frames are fixed (60 per second,
// physics every 0.02 s).
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/capsuleCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/combat/damage/hitCombat.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/grab/grabPhysicalObjectSystem.h"
#include "src/combat/health/health.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "tests/support/sceneFixture.h"

class MeleeScene : public testing_support::SceneFixture {
  protected:
    using attackInfo = grabPhysicalObjectMeleeAttackSystem::attackInfo;
    using stepInfo = grabPhysicalObjectMeleeAttackSystem::damageTriggerActiveInfo;

    engine::SceneObject* hero = nullptr;
    grabObjects* grab = nullptr;
    grabbedObjectMeleeAttackSystem* runner = nullptr;

    // The hero at the origin facing +Z, with a capsule body.
    void makeHero() {
        hero = &object("Hero");
        hero->addComponent<engine::Rigidbody>().setIsKinematic(true);
        hero->addComponent<engine::CapsuleCollider>(0.3f, 1.8f);
        hero->addComponent<engine::Animator>();
        grab = &hero->addComponent<grabObjects>();
        runner = &hero->addComponent<grabbedObjectMeleeAttackSystem>();
        grab->mainGrabbedObjectMeleeAttackSystem = runner;
        runner->mainGrabObjects = grab;
    }

    // A sword: a grabbable melee weapon whose blade (a 0.2 x 0.2 x 1 m box trigger, 0.6 m in
    // front of the grip) carries the damage trigger.
    grabPhysicalObjectMeleeAttackSystem& makeSword(std::vector<attackInfo> attacks) {
        engine::SceneObject& sword = object("Sword");
        sword.addComponent<engine::Rigidbody>().setIsKinematic(true);
        engine::SceneObject& blade = object("Blade", &sword.transform());
        blade.transform().setLocalPosition({0, 1.2f, 0.8f});
        blade.addComponent<engine::BoxCollider>(engine::Vector3(0.2f, 0.2f, 1.0f))
            .setIsTrigger(true);
        hitCombat& trigger = blade.addComponent<hitCombat>();
        trigger.mainBoxCollider = blade.getComponent<engine::BoxCollider>();
        auto& weapon = sword.addComponent<grabPhysicalObjectMeleeAttackSystem>();
        weapon.weaponName = "Sword";
        weapon.mainHitCombat = &trigger;
        weapon.attackInfoList = std::move(attacks);
        auto& physical = sword.addComponent<grabPhysicalObjectSystem>();
        physical.mainGrabPhysicalObjectMeleeAttackSystem = &weapon;
        physical.isMeleeWeapon = true;
        physical.IKSystemEnabled = false;
        return weapon;
    }

    // An attack of `type` lasting `duration` s whose window opens at `open` and closes at
    // `close` (seconds, or fractions with percentages).
    static attackInfo attack(const std::string& type, float damage, float duration, float open,
                             float close) {
        attackInfo a;
        a.Name = type + " swing";
        a.attackType = type;
        a.attackDamage = damage;
        a.attackDuration = duration;
        stepInfo on;
        on.delayToActiveTrigger = open;
        stepInfo off;
        off.delayToActiveTrigger = close;
        off.activateDamageTrigger = false;
        a.damageTriggerActiveInfoList = {on, off};
        return a;
    }

    // A damageable target with a 0.6 x 1.8 x 0.6 m box body at `position`.
    health& target(const std::string& name, engine::Vector3 position, float amount = 100) {
        engine::SceneObject& o = object(name);
        o.transform().setPosition(position);
        o.addComponent<engine::BoxCollider>(engine::Vector3(0.6f, 1.8f, 0.6f),
                                            engine::Vector3(0, 0.9f, 0));
        health& h = o.addComponent<health>();
        h.healthAmount = h.maxHealthAmount = amount;
        return h;
    }

    // The hero takes the sword into the hand and is armed with it.
    void arm(grabPhysicalObjectMeleeAttackSystem& weapon) {
        step(1);
        ASSERT_TRUE(grab->grabThisObject(&weapon.sceneObject()));
        ASSERT_TRUE(runner->carryingObject);
        step(1);
    }

    static float now() { return engine::Time::time(); }
};
