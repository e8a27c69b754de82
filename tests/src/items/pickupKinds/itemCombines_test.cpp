// Item behaviours that act on other systems: ammunition loaded into a weapon and an attachment
// fitted on one by combining them in the inventory, and a physical object taken out of the
// inventory into the hands.
#include <string>
#include <vector>

#include "content/weapons/fireWeapons.h"
#include "content/weapons/weaponAttachments.h"
#include "engine/physics/boxCollider.h"
#include "engine/ui/text.h"
#include "src/combat/attachments/weaponAttachmentSystem.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/grab/grabPhysicalObjectSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/items/inventory/carryPhysicallyObjectFromInventory.h"
#include "src/items/itemBehaviours/weaponAttachmentOnInventory.h"
#include "src/items/pickupKinds/ammoPickup.h"
#include "src/items/pickupKinds/weaponAttachmentPickup.h"
#include "tests/src/items/itemsScene.h"

namespace {

using engine::SceneObject;

// Replays what a player does in the inventory menu and checks the result on both sides: the
// amounts and message the inventory keeps, and the magazine, reserve and attachments of the
// weapon. The fixture links one character's inventory, component registry and weapons manager.
// holdWeapon() puts a weapon in a slot and ties that slot to the character's own weapon, and
// combine() then selects two slots with combine mode switched on in between. The crate test leaves
// combining aside and follows an item from its slot to a dropped copy in the hands.
class ItemCombines : public ItemsScene {
  protected:
    itemsCharacter hero;
    playerWeaponsManager* weapons = nullptr;
    playerWeaponSystem* pistol = nullptr;

    // The inventory, the registry and the weapons manager are linked to each other before the
    // first step, so the components have their partners when they first run. The pistol is looked
    // up after that step. If it is missing, the fatal assertion ends SetUp and GoogleTest does not
    // run the test body.
    void SetUp() override {
        buildCatalog();
        hero = character(6, 10);
        SceneObject& aim = object("Aim", &hero.object->transform());
        weapons = &content::addFireWeapons(*hero.object, aim.transform());
        weapons->mainInventoryManager = hero.inventory;
        hero.object->getComponent<playerComponentsManager>()->mainPlayerWeaponsManager = weapons;
        hero.inventory->unableToCombineMessage = "These do not fit together";
        step(1);
        pistol = weapons->getWeaponSystemByName(content::kPistol);
        ASSERT_NE(pistol, nullptr);
        // Gives the pistol the same ammunition name as the catalog's boxes. The table test below
        // overwrites this name in one row to get a refusal.
        pistol->weaponSettings.ammoName = content::kPistolAmmo;
    }

    // Puts one of `weaponName` in the inventory, linked to the character's weapon of that name
    // as the menu links it.
    int holdWeapon(const std::string& weaponName) {
        // A weapon the catalog does not list yet gets a record here first, because the pickup
        // further down finds it by name. The prefab is a root with a child that carries the
        // inventoryObject, the same shape as the scope kit and the crate below.
        if (!catalog->getInventoryInfoFromCategoryListByName(weaponName)) {
            inventoryInfo record = item(weaponName, 0);
            record.isWeapon = true;
            record.canBeCombined = true;
            SceneObject& root = SceneObject::createTemplate(weaponName + " Pickup");
            SceneObject::createTemplate(weaponName + " Item", &root.transform())
                .addComponent<inventoryObject>();
            record.inventoryObjectPrefab = &root;
            catalog->inventoryCategoryInfoList.front().inventoryList.push_back(record);
            // Runs after the record is in its category, so that the update sees the new entry.
            catalog->updateInventoryList();
        }
        hero.inventory->tryToPickUpObjectByName(weaponName, 1);
        // The slot is known only after the pickup. Linking it to the IK weapon of the same name
        // ties the item to the weapon the character carries, whose counters the tests read.
        const int slot = hero.inventory->getInventoryObjectIndexByName(weaponName);
        hero.inventory->inventoryList[static_cast<size_t>(slot)].mainWeaponObjectInfo =
            weapons->getIKWeaponSystem(weaponName);
        return slot;
    }

    // Selects slot `first`, starts combine mode and selects slot `second`.
    void combine(int first, int second) {
        // Clears the message of an earlier combine, so a test that expects a text cannot pass on
        // one left over from the previous row.
        hero.inventory->lastObjectMessageShown.clear();
        // The order carries the meaning: the first slot is selected while combine mode is off, and
        // the selection made after switching it on names the partner.
        hero.inventory->setObjectInfo(first);
        hero.inventory->setCombiningObjectsState(true);
        hero.inventory->setObjectInfo(second);
    }

    // An item that has run out gives -1 rather than 0, which is what the crate test expects once
    // its single crate has left.
    int held(const std::string& name) {
        return hero.inventory->getInventoryObjectAmountByName(name);
    }
};

// A box of 12 combined with the pistol: what the pistol takes decides the amount and the
// outcome; the inventory charges one box for any amount loaded and shows its messages.
TEST_F(ItemCombines, ammunitionLoadsWhatTheWeaponCanTake) {
    struct Case {
        const char* label;
        bool fromInventory;  // the pistol fills its magazine from the inventory's boxes
        int magazine;
        bool limit;
        int limitAmount;
        const char* weaponAmmoName;
        // A negative reserveAfter means the reserve is not checked in that row. The rows that load
        // from the inventory use -1.
        int reserveAfter, magazineAfter, boxesAfter;
        std::string message;
    };
    const std::string loaded = "A box of 12 cartridges goes into the Pistol";
    // Each row starts with 3 boxes and a reserve of 30. Without a limit the reserve becomes 30 +
    // 12 = 42. A limit of 36 leaves room for 6, so it stops at 36, yet a whole box is charged and
    // 2 remain. A limit of 30 leaves no room, so all 3 boxes stay. Loading from the inventory
    // fills a magazine of 5 up to 12 and also costs one box.
    const std::vector<Case> cases = {
        {"no limit: the whole box to the reserve", false, 12, false, 0, content::kPistolAmmo, 42,
         12, 2, loaded},
        {"a limit with room for 6", false, 12, true, 36, content::kPistolAmmo, 36, 12, 2, loaded},
        {"a limit already reached", false, 12, true, 30, content::kPistolAmmo, 30, 12, 3,
         "These do not fit together"},
        {"from the inventory, 7 free in the magazine", true, 5, false, 0, content::kPistolAmmo, -1,
         12, 2, loaded},
        {"from the inventory, a full magazine", true, 12, false, 0, content::kPistolAmmo, -1, 12, 3,
         "These objects can be combined, but Pistol is full"},
        {"a weapon that uses other ammunition", false, 12, false, 0, "Rifle Ammo", 30, 12, 3,
         "These do not fit together"},
    };
    // The pistol is picked up once and shared by all rows, so each row has to set again whatever
    // an earlier one may have changed.
    holdWeapon(content::kPistol);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Emptying and refilling brings the count back to 3 whatever the last row used. The slots
        // are looked up afterwards because the boxes have been added anew.
        hero.inventory->removeAllObjectAmountFromInventoryByName(content::kPistolAmmo);
        hero.inventory->tryToPickUpObjectByName(content::kPistolAmmo, 3);
        const int ammoSlot = hero.inventory->getInventoryObjectIndexByName(content::kPistolAmmo);
        const int gunSlot = hero.inventory->getInventoryObjectIndexByName(content::kPistol);
        // A reference, so the assignments below change the live pistol and the checks after the
        // combine read what the combine wrote.
        weaponInfo& w = pistol->weaponSettings;
        w.useRemainAmmoFromInventory = c.fromInventory;
        w.clipSize = c.magazine;
        // The reserve and its auxiliary counter start equal, so no row begins with a difference
        // left by the one before.
        w.remainAmmo = w.auxRemainAmmo = 30;
        w.useAmmoLimit = c.limit;
        w.ammoLimit = c.limitAmount;
        w.ammoName = c.weaponAmmoName;
        combine(ammoSlot, gunSlot);
        // Skips the reserve check for the rows marked with -1.
        if (c.reserveAfter >= 0) {
            EXPECT_EQ(w.remainAmmo, c.reserveAfter);
        }
        EXPECT_EQ(w.clipSize, c.magazineAfter);
        EXPECT_EQ(held(content::kPistolAmmo), c.boxesAfter);
        EXPECT_EQ(hero.inventory->lastObjectMessageShown, c.message);
        // The weapon is the target of the combine and must not be used up along with the box.
        EXPECT_EQ(held(content::kPistol), 1);
    }
}

// Ammunition whose weapon the character has not got at all is refused, and nothing is charged.
TEST_F(ItemCombines, ammunitionForAWeaponTheCharacterLacksIsRefused) {
    // Changes the name on the item's prefab and leaves the pistol's settings alone. The pistol
    // still names this ammunition, so the refusal comes from the prefab asking for a weapon the
    // character does not have.
    catalog->getInventoryInfoFromCategoryListByName(content::kPistolAmmo)
        ->inventoryObjectPrefab->getComponent<ammoPickup>()
        ->ammoName = "Revolver";
    hero.inventory->tryToPickUpObjectByName(content::kPistolAmmo, 2);
    const int gunSlot = holdWeapon(content::kPistol);
    // Slot 0 holds the ammunition because it is the first thing this test picks up; the pistol
    // comes after it.
    combine(0, gunSlot);
    EXPECT_EQ(held(content::kPistolAmmo), 2);
    // Nothing in this test sets the reserve, so 30 is the amount the pistol starts with,
    // unchanged.
    EXPECT_EQ(pistol->weaponSettings.remainAmmo, 30);
    EXPECT_EQ(hero.inventory->lastObjectMessageShown, "These do not fit together");
}

// Adds to the pistol setup a catalog item that fits a scope, and a message window in which the
// weapons manager can explain a refusal. Tests can then tell the inventory's own message from the
// one the weapons manager shows.
class AttachmentCombines : public ItemCombines {
  protected:
    SceneObject* weaponMessage = nullptr;
    void SetUp() override {
        ItemCombines::SetUp();
        // Needs the pistol that the base SetUp has just built, so the base call has to come first.
        content::addPistolAttachments(*weapons->getIKWeaponSystem(content::kPistol));
        weaponMessage = &object("Weapon Message");
        object("Text", &weaponMessage->transform()).addComponent<engine::Text>();
        // The window starts hidden, and weaponMessageText() reads a hidden window as no message.
        weaponMessage->setActive(false);
        weapons->weaponsMessageWindow = weaponMessage;
        weapons->weaponMessageDuration = 2;
        weapons->cantPickAttachmentMessage = "can't be fitted";
        // A scope kit that fits on a weapon when the two are combined.
        inventoryInfo kit = item("Scope Kit", 0);
        kit.canBeCombined = true;
        kit.useNewBehaviorOnCombine = true;
        // The -OBJECT- mark is replaced by the name of the weapon, giving "The scope is fitted on
        // the Pistol".
        kit.newBehaviorOnCombineMessage = "The scope is fitted on the -OBJECT-";
        SceneObject& root = SceneObject::createTemplate("Scope Kit Pickup");
        root.addComponent<pickUpObject>();
        auto& kind = root.addComponent<weaponAttachmentPickup>();
        kind.attachmentName = "Scope";
        auto& itemObject = SceneObject::createTemplate("Scope Kit Item", &root.transform())
                               .addComponent<inventoryObject>();
        auto& behaviour = root.addComponent<weaponAttachmentOnInventory>();
        // The links form a chain: the inventory item points to its behaviour, and the behaviour
        // points back to the item and on to the pickup kind that names the attachment.
        behaviour.mainInventoryObject = &itemObject;
        behaviour.mainWeaponAttachmentPickup = &kind;
        itemObject.mainObjectOnInventory = &behaviour;
        kit.inventoryObjectPrefab = &root;
        inventoryCategoryInfo parts;
        parts.Name = "Weapon Parts";
        // The kit is complete before it goes into the category, and the category before it goes
        // into the catalog, because each push stores a copy.
        parts.inventoryList.push_back(kit);
        catalog->inventoryCategoryInfoList.push_back(parts);
        catalog->updateInventoryList();
    }
    // Returns an empty text while the window is hidden, so a row can expect "" when the weapons
    // manager should stay silent.
    std::string weaponMessageText() {
        return weaponMessage->activeSelf()
                   ? weaponMessage->getComponentInChildren<engine::Text>()->text
                   : std::string();
    }
};

// The kit fits on the pistol once: the first combine charges the kit, the second is refused by
// the weapons manager with its message; a weapon without attachment places refuses the same way,
// and a pair with no weapon is refused without that message.
TEST_F(AttachmentCombines, anAttachmentFitsOnTheWeaponItIsCombinedWith) {
    struct Case {
        const char* label;
        const char* target;
        int kitsAfter;
        std::string inventoryMessage, weaponMessage;
    };
    // The order of the rows matters. Two kits are picked up; the first row uses one, and the
    // second is refused because the first has already fitted the scope. The three refusals charge
    // nothing, so one kit is left after each row.
    const std::vector<Case> cases = {
        {"the pistol takes the scope", content::kPistol, 1, "The scope is fitted on the Pistol",
         ""},
        {"the pistol has it already", content::kPistol, 1, "These do not fit together",
         "Scope can't be fitted"},
        {"the rifle has no attachment places", "Rifle", 1, "These do not fit together",
         "Scope can't be fitted"},
        {"no weapon in the pair", content::kCannedFood, 1, "These do not fit together", ""},
    };
    hero.inventory->tryToPickUpObjectByName("Scope Kit", 2);
    hero.inventory->tryToPickUpObjectByName(content::kCannedFood, 1);
    holdWeapon(content::kPistol);
    holdWeapon("Rifle");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The loop takes no step, so no time passes for a shown message to run out. Without this
        // the last row would still find the text of the row before it.
        weaponMessage->setActive(false);
        const int kitSlot = hero.inventory->getInventoryObjectIndexByName("Scope Kit");
        const int targetSlot = hero.inventory->getInventoryObjectIndexByName(c.target);
        ASSERT_GE(targetSlot, 0);
        combine(kitSlot, targetSlot);
        EXPECT_EQ(held("Scope Kit"), c.kitsAfter);
        EXPECT_EQ(hero.inventory->lastObjectMessageShown, c.inventoryMessage);
        EXPECT_EQ(weaponMessageText(), c.weaponMessage);
    }
    // The refused attempts must leave the scope fitted by the first row in place.
    EXPECT_TRUE(
        weapons->getIKWeaponSystem(content::kPistol)->isAttachmentAlreadyActiveOnWeapon("Scope"));
}

// Taking a crate out of the inventory into the hands: the whole stack is dropped, the menu
// closes, and the character grabs the dropped crate.
TEST_F(ItemCombines, aPhysicalItemTakenOutOfTheInventoryEndsInTheHands) {
    auto& registry = *hero.object->getComponent<playerComponentsManager>();
    auto& grab = hero.object->addComponent<grabObjects>();
    SceneObject& eye = object("Eye", &hero.object->transform());
    eye.transform().setLocalPosition({0, 1.6f, 0});
    grab.mainCameraTransform = &eye.transform();
    grab.mainCollider = hero.object->getComponent<engine::CapsuleCollider>();
    // Has to match the tag given to the crate's root below.
    grab.ableToGrabTags = {"box"};
    registry.mainGrabObjects = &grab;

    inventoryInfo crate = item("Supply Crate", 0);
    crate.canBeDropped = true;
    SceneObject& root = SceneObject::createTemplate("Supply Crate Pickup");
    root.setTag("box");
    root.addComponent<engine::BoxCollider>(engine::Vector3(0.4f, 0.4f, 0.4f));
    root.addComponent<engine::Rigidbody>().setUseGravity(false);
    root.addComponent<pickUpObject>();
    auto& physical = root.addComponent<grabPhysicalObjectSystem>();
    physical.IKSystemEnabled = false;
    auto& itemObject = SceneObject::createTemplate("Supply Crate Item", &root.transform())
                           .addComponent<inventoryObject>();
    auto& behaviour = root.addComponent<carryPhysicallyObjectFromInventory>();
    // Ties the inventory item to the grab component on the same prefab, so that carrying the item
    // can lead to a grab.
    behaviour.mainInventoryObject = &itemObject;
    behaviour.mainGrabPhysicalObjectSystem = &physical;
    itemObject.mainObjectOnInventory = &behaviour;
    crate.inventoryObjectPrefab = &root;
    catalog->inventoryCategoryInfoList.front().inventoryList.push_back(crate);
    catalog->updateInventoryList();
    hero.inventory->tryToPickUpObjectByName("Supply Crate", 1);
    step(1);

    // carryPhysicalObjectFromInventory() takes no argument and works on the selected slot, so the
    // selection has to come first.
    hero.inventory->setObjectInfo(hero.inventory->getInventoryObjectIndexByName("Supply Crate"));
    hero.inventory->carryPhysicalObjectFromInventory();
    // The dropped crate is a new object made from the prefab. The checks below compare it with
    // what the hands hold, and look for the grabbed state on the copy's own component.
    SceneObject* dropped = hero.inventory->lastObjectDropped.get();
    ASSERT_NE(dropped, nullptr);
    EXPECT_EQ(held("Supply Crate"), -1);
    EXPECT_EQ(grab.getGrabbedObject(), dropped);
    auto* droppedPhysical = dropped->getComponent<grabPhysicalObjectSystem>();
    ASSERT_NE(droppedPhysical, nullptr);
    EXPECT_TRUE(droppedPhysical->isObjectGrabbed());
    EXPECT_FALSE(physical.isObjectGrabbed()) << "the template itself is left alone";
}

}  // namespace
