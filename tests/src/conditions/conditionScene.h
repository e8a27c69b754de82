// Building blocks for the condition tests: characters with the parts conditions ask about, and
// a trigger volume at the origin carrying one condition. Characters wait away from the volume
// and walk in and out by moving their kinematic body.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/events/QRNConditionInfo.h"
#include "src/core/events/QRNConditionSystem.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/vendors/currencySystem.h"
#include "tests/support/sceneFixture.h"

// A melee system whose answers the test sets.
struct scriptedMelee : grabbedObjectMeleeAttackSystem {
    std::string weaponName;
    bool secondaryAbilityActive = false;
    std::string getCurrentMeleeWeaponName() override { return weaponName; }
    bool isSecondaryAbilityActiveOnCurrentWeapon() override { return secondaryAbilityActive; }
};

struct conditionCharacter {
    SceneObject* object = nullptr;
    playerComponentsManager* registry = nullptr;
    QRNConditionSystem* conditions = nullptr;
    currencySystem* money = nullptr;
    inventoryManager* inventory = nullptr;
    playerWeaponsManager* weapons = nullptr;
    scriptedMelee* melee = nullptr;
};

class ConditionScene : public testing_support::SceneFixture {
  protected:
    static constexpr int playerLayer = 0;
    const Vector3 outside = Vector3(0, 0, 20);

    // A character with every part a condition asks about, waiting outside the volume.
    conditionCharacter character(const std::string& name, int money = 0) {
        conditionCharacter c;
        c.object = &object(name);
        c.object->transform().setPosition(outside);
        c.object->addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
        c.object->addComponent<engine::Rigidbody>().setIsKinematic(true);
        c.registry = &c.object->addComponent<playerComponentsManager>();
        c.conditions = &c.object->addComponent<QRNConditionSystem>();
        c.money = &c.object->addComponent<currencySystem>();
        c.money->currentMoneyAmount = money;
        c.inventory = &c.object->addComponent<inventoryManager>();
        c.weapons = &c.object->addComponent<playerWeaponsManager>();
        c.melee = &c.object->addComponent<scriptedMelee>();
        c.registry->mainQRNConditionSystem = c.conditions;
        c.registry->mainCurrencySystem = c.money;
        c.registry->mainInventoryManager = c.inventory;
        c.registry->mainPlayerWeaponsManager = c.weapons;
        c.registry->mainGrabbedObjectMeleeAttackSystem = c.melee;
        return c;
    }

    // A trigger volume at the origin with condition T, its volume on and counting the
    // characters' layer. Results and volume events are written into the journal.
    template <typename T>
    T& volume(const std::string& name = "Volume", Vector3 at = Vector3::zero()) {
        SceneObject& o = object(name);
        o.transform().setPosition(at);
        o.addComponent<engine::BoxCollider>(Vector3(2, 2, 2)).setIsTrigger(true);
        T& condition = o.addComponent<T>();
        condition.conditionCheckEnabled = true;
        condition.layermaskToCheck = 1 << playerLayer;
        condition.useEventOnTriggerEnter = true;
        condition.useEventOnTriggerExit = true;
        condition.eventOnConditionComplete.addListener([this] { journal.add("complete"); });
        condition.eventOnConditionNotComplete.addListener([this] { journal.add("not complete"); });
        condition.eventOnTriggerEnter.addListener([this] { journal.add("enter"); });
        condition.eventOnTriggerExit.addListener([this] { journal.add("exit"); });
        return condition;
    }

    void walkIn(const conditionCharacter& c, Vector3 at = Vector3::zero()) {
        c.object->transform().setPosition(at);
        step(2);
    }
    void walkOut(const conditionCharacter& c) {
        c.object->transform().setPosition(outside);
        step(2);
    }

    std::vector<std::string>& lines() { return journal.lines; }
};
