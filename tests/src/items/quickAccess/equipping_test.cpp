// Equipping and unequipping: items through their behaviour, weapons through their owner system
// and under the weapon limit, and the equip marks of the slots.
#include "engine/physics/boxCollider.h"
#include "src/character/appearance/armorClothPickup.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/grab/grabPhysicalObjectSystem.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/items/itemBehaviours/objectOnInventory.h"
#include "src/items/quickAccess/inventoryQuickAccessSlotElement.h"
#include "src/items/quickAccess/inventoryQuickAccessSlotsSystem.h"
#include "tests/src/items/itemsScene.h"

namespace {

// A wearable item whose behaviour takes every equip change, and counts them.
struct wearableBehaviour : objectOnInventory {
    // One entry per request in order of arrival, refused requests included, because the state is
    // recorded before the answer is given.
    std::vector<bool> changes;
    // Set to false to make the behaviour refuse; the request is still recorded.
    bool accept = true;
    bool setObjectEquippedStateOnInventory(SceneObject*, bool state) override {
        changes.push_back(state);
        return accept;
    }
};

// An inventory whose fire-weapon owner equips every weapon it is asked for.
struct armedInventory : inventoryManager {
    // Requests that reached the owner, in order. A weapon stopped earlier, for example by the
    // weapon limit, leaves no entry.
    std::vector<std::string> calls;
    bool equipFireWeaponOnWeaponsManager(const std::string& name) override {
        calls.push_back("equip " + name);
        return true;
    }
    bool unEquipFireWeaponOnWeaponsManager(const std::string& name) override {
        calls.push_back("unequip " + name);
        return true;
    }
};

// Fixture that can add a wearable helmet to the catalog. `buildCatalog` has to run before
// `addHelmet`, which writes into the catalog.
class Equipping : public ItemsScene {
  protected:
    // A catalog entry "Helmet" whose template carries `wearableBehaviour`.
    wearableBehaviour* addHelmet() {
        // With an own capacity of 1 each helmet needs a slot to itself, which the tests use to get
        // several slots of one item.
        inventoryInfo helmet = item("Helmet", 0, 1, 1.5f);
        helmet.canBeEquiped = true;
        engine::SceneObject& prefab = engine::SceneObject::createTemplate("Helmet Pickup");
        auto& behaviour = prefab.addComponent<wearableBehaviour>();
        auto& holder = prefab.addComponent<inventoryObject>();
        // Ties the inventory object to its behaviour; equip requests for the item arrive there.
        holder.mainObjectOnInventory = &behaviour;
        helmet.inventoryObjectPrefab = prefab;
        catalog->addNewInventoryObject(0, helmet);
        // This is the behaviour on the template, not on a spawned copy. The tests read its
        // `changes`, so the requests must reach this very object.
        return &behaviour;
    }
};

// Follows two helmets through equip, swap, unequip and refusal, checking the slot marks, the
// requests to the behaviour and the events side by side.
TEST_F(Equipping, anItemEquipsAndUnequipsThroughItsBehaviour) {
    buildCatalog();
    wearableBehaviour* behaviour = addHelmet();
    itemsCharacter hero = character();
    step(1);
    std::vector<std::string> events;
    hero.inventory->useEventOnInventoryObjectEquipped = true;
    hero.inventory->useEventOnInventoryObjectUnEquipped = true;
    hero.inventory->eventOnInventoryObjectEquipped.addListener(
        [&](std::string name) { events.push_back("equipped " + name); });
    hero.inventory->eventOnInventoryObjectUnEquipped.addListener(
        [&](std::string name) { events.push_back("unequipped " + name); });
    // Two helmets fill slots 0 and 1, one each.
    hero.inventory->tryToPickUpObjectByName("Helmet", 2);

    hero.inventory->equipObjectByName("Helmet");
    EXPECT_TRUE(hero.inventory->checkIfInventoryObjectEquipped("Helmet"));
    // Equipping by name takes the first slot of the item.
    EXPECT_TRUE(hero.inventory->inventoryList[0].isEquipped);
    // Own capacity 1: equipping the second helmet unmarks the first.
    hero.inventory->setCurrentInventoryObject(hero.inventory->inventoryList[1]);
    hero.inventory->equipCurrentObject();
    EXPECT_FALSE(hero.inventory->inventoryList[0].isEquipped);
    EXPECT_TRUE(hero.inventory->inventoryList[1].isEquipped);

    hero.inventory->unEquipCurrentObject();
    EXPECT_FALSE(hero.inventory->checkIfInventoryObjectEquipped("Helmet"));
    // Three requests, not four: moving the mark from the first helmet to the second sends no
    // unequip for the first. The events below show the same.
    EXPECT_EQ(behaviour->changes, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(events, (std::vector<std::string>{"equipped Helmet", "equipped Helmet",
                                                "unequipped Helmet"}));

    // A behaviour that refuses leaves the marks as they are.
    behaviour->accept = false;
    // The behaviour is asked and answers false, so neither a mark nor an equipped state may
    // follow.
    hero.inventory->equipObjectByName("Helmet");
    EXPECT_FALSE(hero.inventory->checkIfInventoryObjectEquipped("Helmet"));
}

TEST_F(Equipping, weaponsGoThroughTheirOwnerAndTheWeaponLimit) {
    buildCatalog();
    // Built by hand instead of with `character()`, because the inventory has to be the subclass
    // that answers for the fire weapons.
    engine::SceneObject& hero = object("Gunner");
    auto& inventory = hero.addComponent<armedInventory>();
    inventory.inventoryEnabled = true;
    inventory.inventorySlotAmount = 4;
    inventory.amountPerSlot = 10;
    inventory.useMaxNumberOfWeaponsToEquip = true;
    inventory.maxNumberOfWeaponsToEquip = 1;
    inventory.maxNumberOfWeaponsEquippedMessage = "You can't carry more weapons";
    step(1);
    inventory.tryToPickUpObjectByName(content::kPistol, 2);

    // Equipping a pick-up copy marks the slot of that name.
    inventoryInfo copy(catalog->getInventoryInfoFromName(content::kPistol));
    // The copy stands apart from the slots, as an item just picked up would; the mark has to land
    // on the slot, not on the copy.
    copy.amount = 1;
    inventory.setCurrentInventoryObject(copy);
    inventory.equipCurrentObject();
    EXPECT_TRUE(inventory.inventoryList[0].isEquipped);
    EXPECT_TRUE(inventory.isAnyInventoryWeaponEquipped());
    EXPECT_EQ(inventory.getNumberOfWeaponsEquipped(), 1);

    // One weapon is equipped and the limit is 1, so the second pistol is refused with the message
    // before the owner is asked.
    inventory.equipObjectByName(content::kPistol);
    EXPECT_EQ(inventory.lastObjectMessageShown, "You can't carry more weapons");
    EXPECT_FALSE(inventory.inventoryList[1].isEquipped);

    // With a null prefab the name alone selects the slot.
    inventory.setCurrenObjectByPrefab(nullptr, content::kPistol);
    inventory.unEquipCurrentObject();
    EXPECT_FALSE(inventory.isAnyInventoryWeaponEquipped());
    // Only one equip is recorded, which confirms that the refused pistol never reached the owner.
    EXPECT_EQ(inventory.calls, (std::vector<std::string>{"equip Pistol", "unequip Pistol"}));
}

// The last unit of an equipped item leaves through its owner: a fire weapon through the weapons
// manager, another item through its behaviour, which the unequip event reports; the slot ends
// empty and unmarked.
TEST_F(Equipping, droppingTheLastUnitOfAnEquippedItemUnequipsItThroughItsOwner) {
    buildCatalog();
    wearableBehaviour* behaviour = addHelmet();
    engine::SceneObject& hero = object("Gunner");
    auto& inventory = hero.addComponent<armedInventory>();
    inventory.inventoryEnabled = true;
    inventory.inventorySlotAmount = 4;
    inventory.amountPerSlot = 10;
    std::vector<std::string> events;
    inventory.useEventOnInventoryObjectUnEquipped = true;
    inventory.eventOnInventoryObjectUnEquipped.addListener(
        [&](std::string name) { events.push_back("unequipped " + name); });
    step(1);
    // The order matters: the pistol takes slot 0 and the helmet slot 1, and the indices below rely
    // on it.
    inventory.tryToPickUpObjectByName(content::kPistol, 1);
    inventory.tryToPickUpObjectByName("Helmet", 1);
    inventory.equipObjectByName(content::kPistol);
    inventory.equipObjectByName("Helmet");
    ASSERT_TRUE(inventory.inventoryList[0].isEquipped);
    ASSERT_TRUE(inventory.inventoryList[1].isEquipped);

    inventory.setCurrenObjectByPrefab(nullptr, content::kPistol);
    // Dropping the only pistol takes its amount from 1 to 0, so it has to be unequipped through
    // the weapons manager on the way out.
    inventory.discardCurrentObject();
    EXPECT_EQ(inventory.calls, (std::vector<std::string>{"equip Pistol", "unequip Pistol"}));
    EXPECT_FALSE(inventory.checkIfInventoryObjectEquipped(content::kPistol));
    EXPECT_EQ(inventory.getInventoryObjectAmountByName(content::kPistol), -1);

    inventory.dropEquipByName("Helmet", 1, false, false);
    EXPECT_EQ(behaviour->changes, (std::vector<bool>{true, false}));
    // The pistol is missing here although it was unequipped too: its path runs through the weapons
    // manager, and only the helmet's behaviour path raises the event in this test.
    EXPECT_EQ(events, (std::vector<std::string>{"unequipped Helmet"}));
    EXPECT_FALSE(inventory.inventoryList[1].isEquipped);
    // The emptied slot stays in the list with amount 0, so index 1 remains valid after both drops.
    EXPECT_EQ(inventory.inventoryList[1].amount, 0);
}

// By name, the last equipped slot of the item is the one dropped.
TEST_F(Equipping, dropEquipByNameTakesTheLastEquippedSlotOfTheItem) {
    buildCatalog();
    addHelmet();
    itemsCharacter hero = character(4, 10);
    step(1);
    hero.inventory->tryToPickUpObjectByName("Helmet", 3);
    // The marks are set directly. Equipping normally could not produce this state, since a second
    // helmet of capacity 1 unmarks the first.
    for (int i : {0, 2}) hero.inventory->inventoryList[static_cast<size_t>(i)].isEquipped = true;
    hero.inventory->dropEquipByName("Helmet", 1, false, false);
    EXPECT_EQ(hero.inventory->inventoryList[0].amount, 1);
    EXPECT_EQ(hero.inventory->inventoryList[1].amount, 1);
    // Slots 0 and 2 are marked, so the search ends at 2 and its amount goes from 1 to 0. Slot 1
    // holds a helmet too but is not marked, and slot 0 is marked but comes earlier.
    EXPECT_EQ(hero.inventory->inventoryList[2].amount, 0);
}

// Uses the plain inventory, whose character has no fire-weapon owner set up: the equip request has
// nobody to accept it, so no mark may appear.
TEST_F(Equipping, withoutAFireWeaponOwnerNoWeaponIsEquipped) {
    buildCatalog();
    itemsCharacter hero = character();
    step(1);
    hero.inventory->tryToPickUpObjectByName(content::kPistol, 1);
    hero.inventory->equipObjectByName(content::kPistol);
    EXPECT_FALSE(hero.inventory->isAnyInventoryWeaponEquipped());
    // An owner system that unequipped a weapon tells the inventory by name.
    hero.inventory->inventoryList[0].isEquipped = true;
    // The mark was forced on above, so this shows that the call by name clears it even without an
    // owner to ask.
    hero.inventory->unEquipObjectByName(content::kPistol);
    EXPECT_FALSE(hero.inventory->checkIfInventoryObjectEquipped(content::kPistol));
}

// A melee item goes through the melee weapons manager: the first equip records the weapon,
// parked and undrawn, and the inventory keeps its weapon object; a second one with the hands
// free draws it; unequipping hides it and leaves the manager's entry not carried.
TEST_F(Equipping, aMeleeItemEquipsThroughTheMeleeWeaponsManager) {
    buildCatalog();
    inventoryInfo machete = item("Machete", 0, 1, 1);
    machete.canBeEquiped = true;
    machete.isWeapon = true;
    machete.isMeleeWeapon = true;
    catalog->addNewInventoryObject(0, machete);
    itemsCharacter hero = character();
    // The grab system, the attack runner, the melee manager and the inventory refer to one
    // another. All links are set before the first step, so every system starts with its partners
    // in place.
    auto& grab = hero.object->addComponent<grabObjects>();
    auto& runner = hero.object->addComponent<grabbedObjectMeleeAttackSystem>();
    grab.mainGrabbedObjectMeleeAttackSystem = &runner;
    runner.mainGrabObjects = &grab;
    auto& melee = hero.object->addComponent<meleeWeaponsGrabbedManager>();
    melee.mainGrabObjects = &grab;
    melee.mainGrabbedObjectMeleeAttackSystem = &runner;
    melee.mainInventoryManager = hero.inventory;
    runner.mainMeleeWeaponsGrabbedManager = &melee;
    hero.inventory->mainMeleeWeaponsGrabbedManager = &melee;
    engine::SceneObject& prefab = engine::SceneObject::createTemplate("Machete Weapon");
    prefab.addComponent<engine::Rigidbody>().setIsKinematic(true);
    prefab.addComponent<engine::BoxCollider>(engine::Vector3(0.1f, 0.1f, 0.8f));
    auto& weapon = prefab.addComponent<grabPhysicalObjectMeleeAttackSystem>();
    // The same name appears in the catalog entry, on the weapon and in the manager's prefab list;
    // it is what leads from the inventory item to the weapon object.
    weapon.weaponName = "Machete";
    auto& physical = prefab.addComponent<grabPhysicalObjectSystem>();
    physical.mainGrabPhysicalObjectMeleeAttackSystem = &weapon;
    physical.isMeleeWeapon = true;
    physical.IKSystemEnabled = false;
    melee.meleeWeaponPrefabInfoList.push_back({"Machete", &prefab, 0});
    step(1);
    hero.inventory->tryToPickUpObjectByName("Machete", 1);

    hero.inventory->equipObjectByName("Machete");
    EXPECT_TRUE(hero.inventory->checkIfInventoryObjectEquipped("Machete"));
    ASSERT_EQ(melee.meleeWeaponGrabbedInfoList.size(), 1u);
    // Kept for the checks after drawing and unequipping, which must concern this same object.
    engine::SceneObject* object = melee.meleeWeaponGrabbedInfoList[0].weaponStored.get();
    ASSERT_NE(object, nullptr);
    EXPECT_FALSE(object->activeSelf()) << "recorded and parked, not drawn";
    EXPECT_FALSE(runner.carryingObject);
    // The slot points at the component on the recorded object, not at the one on the template.
    EXPECT_EQ(hero.inventory->inventoryList[0].mainWeaponObjectInfo.get(),
              object->getComponent<grabPhysicalObjectMeleeAttackSystem>());

    // Equipped again with the hands free: drawn.
    EXPECT_TRUE(melee.equipMeleeWeapon("Machete", true));
    EXPECT_TRUE(runner.carryingObject);
    EXPECT_EQ(runner.getCurrentMeleeWeaponName(), "Machete");
    EXPECT_EQ(melee.meleeWeaponGrabbedInfoList.size(), 1u) << "the draw is not recorded again";

    // Selects the slot by name first, because `unEquipCurrentObject` works on whatever is current.
    hero.inventory->setCurrenObjectByPrefab(nullptr, "Machete");
    hero.inventory->unEquipCurrentObject();
    EXPECT_FALSE(hero.inventory->checkIfInventoryObjectEquipped("Machete"));
    EXPECT_FALSE(runner.carryingObject);
    EXPECT_FALSE(object->activeSelf());
    ASSERT_EQ(melee.meleeWeaponGrabbedInfoList.size(), 1u) << "the manager's own drop keeps it";
    // Unequipping clears the carrying flag but keeps the entry, so the list still has one element.
    EXPECT_FALSE(melee.meleeWeaponGrabbedInfoList[0].carryingWeapon);
}

// Two torso pieces and a bar whose one customization slot takes torso pieces only.
TEST_F(Equipping, aClothPieceForAnOccupiedCategorySlotTakesThePieceInItOff) {
    buildCatalog();
    // Adds one torso piece to the catalog and returns its template's behaviour. Both pieces share
    // the category "Torso", so they compete for the same customization slot.
    const auto addPiece = [&](const std::string& name) {
        inventoryInfo piece = item(name, 0, 1);
        piece.canBeEquiped = true;
        piece.isArmorClothAccessory = true;
        piece.canBePlaceOnQuickAccessSlot = true;
        engine::SceneObject& prefab = engine::SceneObject::createTemplate(name + " Pickup");
        auto& kind = prefab.addComponent<armorClothPickup>();
        kind.objectName = name;
        kind.categoryName = "Torso";
        auto& behaviour = prefab.addComponent<wearableBehaviour>();
        prefab.addComponent<inventoryObject>().mainObjectOnInventory = &behaviour;
        piece.inventoryObjectPrefab = prefab;
        catalog->addNewInventoryObject(0, piece);
        return &behaviour;
    };
    wearableBehaviour* jacket = addPiece("Field Jacket");
    wearableBehaviour* vest = addPiece("Armor Vest");
    itemsCharacter hero = character();
    auto& bar = hero.object->addComponent<inventoryQuickAccessSlotsSystem>();
    // Two normal slots exist beside the customization slot, so a piece put in the wrong place
    // would show up below.
    bar.numberQuickAccessSlots = 2;
    engine::SceneObject& torsoSlot = object("Torso Slot");
    torsoSlot.addComponent<inventoryQuickAccessSlotElement>()
        .mainQuickAccessSlotInfo.slotCategoryName = "Torso";
    // Handed over before the first step; the assertion further down checks that one slot entry
    // came of it.
    bar.characterCustomizationSlotGameObjectList = {&torsoSlot};
    hero.inventory->mainInventoryQuickAccessSlotsSystem = &bar;
    step(1);
    hero.inventory->tryToPickUpObjectByName("Field Jacket", 1);
    hero.inventory->tryToPickUpObjectByName("Armor Vest", 1);

    hero.inventory->equipObjectByName("Field Jacket");
    ASSERT_EQ(bar.characterCustomizationSlotList.size(), 1u);
    EXPECT_EQ(bar.characterCustomizationSlotList[0].Name, "Field Jacket");
    // The pieces go to the customization slots only, and the bar is back on its normal slots.
    EXPECT_FALSE(bar.isCustomizingCharacterActive());
    // Although the pieces may be placed on quick access slots, the normal ones must stay unused.
    for (const auto& slot : bar.quickAccessSlotInfoList) EXPECT_FALSE(slot.slotActive);

    // The slot holds the jacket, so equipping the vest first sends the jacket an unequip: its
    // record becomes true, false, while the vest sees a single true.
    hero.inventory->equipObjectByName("Armor Vest");
    EXPECT_EQ(jacket->changes, (std::vector<bool>{true, false}));
    EXPECT_EQ(vest->changes, (std::vector<bool>{true}));
    EXPECT_FALSE(hero.inventory->checkIfInventoryObjectEquipped("Field Jacket"));
    EXPECT_TRUE(hero.inventory->checkIfInventoryObjectEquipped("Armor Vest"));
    EXPECT_EQ(bar.characterCustomizationSlotList[0].Name, "Armor Vest");
    // Taking the jacket off in the middle of the equip must not leave it as the current object.
    EXPECT_EQ(hero.inventory->currentInventoryObject.Name, "Armor Vest");

    // While the bar is switched to the customization slots, its operations work on them.
    bar.setCustomizingCharacterActiveState(true);
    // The same name gives index 0 among the customization slots and -1 among the normal ones, so
    // the switch decides which list is searched.
    EXPECT_EQ(bar.getSlotIndexByName("Armor Vest"), 0);
    bar.setCustomizingCharacterActiveState(false);
    EXPECT_EQ(bar.getSlotIndexByName("Armor Vest"), -1);
}

TEST_F(Equipping, removingTheLastUnitOfAnEquippedItemUnequipsItFirst) {
    buildCatalog();
    wearableBehaviour* behaviour = addHelmet();
    itemsCharacter hero = character();
    step(1);
    hero.inventory->tryToPickUpObjectByName("Helmet", 1);
    hero.inventory->equipObjectByName("Helmet");
    // Removes one unit from slot 0, which is the last one there. The behaviour must hear of the
    // unequip, and afterwards the item counts as not held, reported as -1.
    hero.inventory->removeObjectAmountFromInventory(0, 1);
    EXPECT_EQ(behaviour->changes, (std::vector<bool>{true, false}));
    EXPECT_EQ(hero.inventory->getInventoryObjectAmountByName("Helmet"), -1);
}

}  // namespace
