/*
 * Fills one catalog category with seven item records, each with a template for its pickup in the
 * world. A shared helper sets the common fields and builds the template, then hands it to a small
 * lambda that adds the pickup kind and, for all but the sight, the behaviour the item is used
 * through. The caller sets the flags for use, equipping and stacking on the returned record and
 * moves it into the category. The finished category enters the level's catalog in one step, which
 * has to happen before pickups are placed from that catalog by item name.
 */
#include "content/levels/proving/bankGround/provingPickupItems.h"

#include <functional>
#include <string>
#include <utility>

#include "content/items/demoItemCatalog.h"
#include "engine/core/sceneObject.h"
#include "engine/physics/sphereCollider.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/items/inventory/inventoryObject.h"
#include "src/items/itemBehaviours/generalItemOnInventory.h"
#include "src/items/itemBehaviours/meleeShieldOnInventory.h"
#include "src/items/itemBehaviours/meleeWeaponConsumableOnInventory.h"
#include "src/items/itemBehaviours/meleeWeaponOnInventory.h"
#include "src/items/itemBehaviours/oxygenOnInventory.h"
#include "src/items/itemBehaviours/shieldOnInventory.h"
#include "src/items/itemBehaviours/weaponAttachmentOnInventory.h"
#include "src/items/pickupKinds/generalPickup.h"
#include "src/items/pickupKinds/meleeShieldPickup.h"
#include "src/items/pickupKinds/meleeWeaponConsumablePickup.h"
#include "src/items/pickupKinds/meleeWeaponPickup.h"
#include "src/items/pickupKinds/oxygenPickup.h"
#include "src/items/pickupKinds/shieldPickup.h"
#include "src/items/pickupKinds/weaponAttachmentPickup.h"
#include "src/items/pickups/pickUpObject.h"

namespace content {
namespace {

using engine::SceneObject;

// An item's record with its world template: the pickup and its kind on the root, the item
// component holding the record on a child; `addKind` adds the kind and the item's behaviour.
inventoryInfo fieldItem(const std::string& name, const std::string& description, float weight,
                        const std::function<void(SceneObject&, inventoryObject&)>& addKind) {
    // Only what all the items share is set here; the flags for use, equipping and slot limits keep
    // their defaults until the caller sets them.
    inventoryInfo info;
    info.Name = name;
    info.objectInfo = description;
    info.weight = weight;
    info.canBeDropped = true;
    info.canBeDiscarded = true;
    info.inventoryGameObject = SceneObject::createTemplate(name + " Mesh");
    SceneObject& root = SceneObject::createTemplate(name + " Pickup");
    root.addComponent<engine::SphereCollider>(0.8f).setIsTrigger(true);
    root.addComponent<pickUpObject>().staticPickUp = true;
    SceneObject& itemChild = SceneObject::createTemplate(name + " Item", &root.transform());
    // Called at once, before the record is returned, so a lambda may take the root and the item by
    // reference but has no record to change.
    addKind(root, itemChild.addComponent<inventoryObject>());
    info.inventoryObjectPrefab = &root;
    return info;
}

// The behaviour an item is used through, linked both ways with the item component.
template <typename Behaviour>
Behaviour& usedThrough(SceneObject& root, inventoryObject& item) {
    // The behaviour goes on the root while the item component is on the child, so each is given a
    // pointer to the other. The caller gets the behaviour back to set the fields of its own type.
    auto& behaviour = root.addComponent<Behaviour>();
    behaviour.mainInventoryObject = &item;
    item.mainObjectOnInventory = &behaviour;
    return behaviour;
}

// A kind that stores its item, with the HUD's built-in line.
template <typename Kind>
Kind& storing(SceneObject& root) {
    // Serves the canister, the cell, the bar and the sight. The two knives and the buckler add
    // their kinds directly and leave storePickupOnInventory as it is.
    auto& kind = root.addComponent<Kind>();
    kind.storePickupOnInventory = true;
    kind.useCustomPickupMessage = false;
    return kind;
}

}  // namespace

void addPickupKindsItems() {
    inventoryListManager& catalog = levelItemCatalog();
    // The canister stands for the whole category: if the catalog already knows it, nothing is
    // added, so a second call makes no duplicates. Renaming or dropping this item means choosing
    // another one to test for.
    if (catalog.getInventoryInfoFromName(kOxygenCanister)) return;
    inventoryCategoryInfo kit;
    kit.Name = "Field Kit";

    inventoryInfo oxygen =
        fieldItem(kOxygenCanister, "A pocket canister of 10 breaths of air.", 0.6f,
                  [](SceneObject& root, inventoryObject& item) {
                      storing<oxygenPickup>(root);
                      // Opened only for the air it can give.
                      usedThrough<oxygenOnInventory>(root, item).useOnlyAmountNeeded = true;
                  });
    oxygen.canBeUsed = true;
    // The same 10 is written out in the item's description, so change both together.
    oxygen.amountPerUnit = 10;
    oxygen.useNewBehaviorOnUse = true;
    oxygen.newBehaviorOnUseMessage = "Oxygen Canister used: -AMOUNT- oxygen";
    oxygen.newBehaviorOnUnableToUseMessage = "Oxygen is already full";
    kit.inventoryList.push_back(std::move(oxygen));

    inventoryInfo cell = fieldItem(kShieldCell, "A charge for a personal shield.", 0.4f,
                                   [](SceneObject& root, inventoryObject& item) {
                                       storing<shieldPickup>(root);
                                       // The behaviour keeps its defaults; the canister's
                                       // useOnlyAmountNeeded is not set for the cell.
                                       usedThrough<shieldOnInventory>(root, item);
                                   });
    cell.canBeUsed = true;
    cell.amountPerUnit = 25;
    cell.useNewBehaviorOnUse = true;
    cell.newBehaviorOnUseMessage = "Shield Cell used";
    cell.newBehaviorOnUnableToUseMessage = "No shield to charge";
    kit.inventoryList.push_back(std::move(cell));

    inventoryInfo bar =
        fieldItem(kEnergyBar, "Oats and honey. Raises the energy pool by 10.", 0.2f,
                  [](SceneObject& root, inventoryObject& item) {
                      storing<generalPickup>(root).pickupName = kEnergyBar;
                      auto& behaviour = usedThrough<generalItemOnInventory>(root, item);
                      // The 10 sits in the behaviour, not in amountPerUnit as for the canister and
                      // the cell. It reaches the energy pool through the player's stat of this
                      // same name, whose add event raises the pool's ceiling: 100 would become
                      // 110. The description and the constant must stay in step with it.
                      behaviour.statInfoList.push_back({kMaxEnergyStat, 10, false, {}});
                  });
    bar.canBeUsed = true;
    bar.useNewBehaviorOnUse = true;
    bar.newBehaviorOnUseMessage = "Energy Bar eaten: the energy pool grows";
    kit.inventoryList.push_back(std::move(bar));

    inventoryInfo sight = fieldItem(kRedDotSight, "A reflex sight for the pistol.", 0.3f,
                                    [](SceneObject& root, inventoryObject&) {
                                        // The one item with no behaviour linked, and with neither
                                        // canBeUsed nor canBeEquiped set below. Its kind carries
                                        // the names of the weapon and of the attachment instead.
                                        auto& kind = storing<weaponAttachmentPickup>(root);
                                        kind.weaponName = kPistol;
                                        kind.attachmentName = kRedDotSight;
                                    });
    // One to a slot: two sights take two slots. The hunting knife and the buckler are limited the
    // same way.
    sight.setMaximumAmountPerSlot = true;
    sight.maximumAmountPerSlot = 1;
    kit.inventoryList.push_back(std::move(sight));

    inventoryInfo knife =
        fieldItem(kHuntingKnife, "A short blade for close work.", 0.7f,
                  [](SceneObject& root, inventoryObject& item) {
                      auto& kind = root.addComponent<meleeWeaponPickup>();
                      // Must match the name under which the player's melee manager lists the
                      // knife's prefab; the second row's set-up adds that entry with the same
                      // constant.
                      kind.weaponName = kHuntingKnife;
                      kind.useCustomPickupMessage = false;
                      // The kind is added first because the behaviour is handed its address here.
                      usedThrough<meleeWeaponOnInventory>(root, item).mainMeleeWeaponPickup = &kind;
                  });
    // Both flags are set, the general one and the melee one, and the knife is equipped, not used:
    // canBeUsed stays at its default.
    knife.isWeapon = true;
    knife.isMeleeWeapon = true;
    knife.canBeEquiped = true;
    knife.setMaximumAmountPerSlot = true;
    knife.maximumAmountPerSlot = 1;
    kit.inventoryList.push_back(std::move(knife));

    inventoryInfo throwing = fieldItem(kThrowingKnife, "Balanced knives, thrown from the hand.",
                                       0.2f, [](SceneObject& root, inventoryObject& item) {
                                           auto& kind =
                                               root.addComponent<meleeWeaponConsumablePickup>();
                                           kind.weaponConsumableName = kThrowingKnife;
                                           kind.useCustomPickupMessage = false;
                                           usedThrough<meleeWeaponConsumableOnInventory>(root, item)
                                               .mainMeleeWeaponConsumablePickup = &kind;
                                       });
    // Used, not equipped, and given no slot limit here, unlike the hunting knife: the row's post
    // holds three of them in one pickup.
    throwing.canBeUsed = true;
    kit.inventoryList.push_back(std::move(throwing));

    inventoryInfo buckler =
        fieldItem(kBucklerShield, "A small round shield.", 1.0f,
                  [](SceneObject& root, inventoryObject& item) {
                      auto& kind = root.addComponent<meleeShieldPickup>();
                      // The same constant names the shield prefab that the row's set-up gives the
                      // player's melee manager; the two must agree.
                      kind.shieldName = kBucklerShield;
                      kind.useCustomPickupMessage = false;
                      usedThrough<meleeShieldOnInventory>(root, item).mainMeleeShieldPickup = &kind;
                  });
    // Marked as a shield only; isWeapon and isMeleeWeapon are left alone.
    buckler.isMeleeShield = true;
    buckler.canBeEquiped = true;
    buckler.setMaximumAmountPerSlot = true;
    buckler.maximumAmountPerSlot = 1;
    kit.inventoryList.push_back(std::move(buckler));

    catalog.inventoryCategoryInfoList.push_back(std::move(kit));
    // Comes after the push so that it works on a list that already holds the new category.
    catalog.updateInventoryList();
}

}  // namespace content
