// Building blocks for the items tests: the demo game's catalog, a character carrying an
// inventory with health, and plain item records for the stacking tables.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/items/demoItemCatalog.h"
#include "engine/core/sceneObject.h"
#include "engine/physics/capsuleCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/health/health.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/inventory/inventoryObject.h"
#include "src/items/inventory/inventoryWeightManager.h"
#include "src/items/pickups/pickUpObject.h"
#include "src/items/pickups/pickUpsScreenInfo.h"
#include "tests/support/sceneFixture.h"

// Builds the pieces that items tests share: a catalog, a wired character and loose item records.
// The struct gathers pointers to one character's object and components, which the scene object
// holds and which are valid only while it exists. The fixture's character builder adds the
// components and registers them on the components manager, leaving start-up to the next step. Item
// records can be made without a catalog, and slot amounts are read back as a plain list for
// comparison with a table.
struct itemsCharacter {
    engine::SceneObject* object = nullptr;
    inventoryManager* inventory = nullptr;
    health* life = nullptr;
    pickUpsScreenInfo* texts = nullptr;
};

class ItemsScene : public testing_support::SceneFixture {
  protected:
    // Stays null until buildCatalog runs; a test that looks items up in it must call that first.
    inventoryListManager* catalog = nullptr;

    void buildCatalog() { catalog = &content::buildDemoItemCatalog(); }

    // A character with an inventory of `slots` slots of `perSlot` units each; its start-up runs
    // on the first step.
    itemsCharacter character(int slots = 6, int perSlot = 10) {
        itemsCharacter c;
        c.object = &object("Hero");
        c.object->setTag("Player");
        auto& body = c.object->addComponent<engine::Rigidbody>();
        body.setUseGravity(false);
        // Kinematic and without gravity, the body stays where it is while a test steps the scene.
        body.setIsKinematic(true);
        c.object->addComponent<engine::CapsuleCollider>(0.3f, 1.8f);
        auto& registry = c.object->addComponent<playerComponentsManager>();
        c.life = &c.object->addComponent<health>();
        registry.mainHealth = c.life;
        c.inventory = &c.object->addComponent<inventoryManager>();
        // These settings are made before the first step, because the inventory's start-up runs
        // there.
        c.inventory->inventoryEnabled = true;
        c.inventory->inventorySlotAmount = slots;
        c.inventory->amountPerSlot = perSlot;
        // Other code finds the inventory through this manager, so adding the component alone is
        // not enough; health and the text display are registered likewise.
        registry.mainInventoryManager = c.inventory;
        c.texts = &c.object->addComponent<pickUpsScreenInfo>();
        c.texts->pickUpScreenInfoEnabled = true;
        c.texts->durationTimerPerText = 1;
        c.texts->verticalDistance = 30;
        registry.mainPickUpsScreenInfo = c.texts;
        return c;
    }

    // A plain record of an item with its own display object.
    static inventoryInfo item(const std::string& name, int amount, int ownCapacity = 0,
                              float weight = 0) {
        inventoryInfo info;
        info.Name = name;
        info.amount = amount;
        info.weight = weight;
        // Each call creates a new template, so two records with the same name still have different
        // display objects.
        info.inventoryGameObject = engine::SceneObject::createTemplate(name + " Mesh");
        // A capacity of 0 sets no limit of the item's own. With item("Bolt", 10, 4) the record
        // carries a limit of 4 per slot, while its amount stays 10 and is not split here.
        if (ownCapacity > 0) {
            info.setMaximumAmountPerSlot = true;
            info.maximumAmountPerSlot = ownCapacity;
        }
        return info;
    }

    static std::vector<int> amounts(const inventoryManager& inventory) {
        std::vector<int> out;
        // Every slot adds an entry, empty ones included, so a six-slot inventory gives six numbers
        // and expected lists need their trailing zeros.
        for (const inventoryInfo& slot : inventory.inventoryList) out.push_back(slot.amount);
        return out;
    }
};
