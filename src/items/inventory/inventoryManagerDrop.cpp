// Dropping and discarding units of the current object.
#include <algorithm>

#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/rectTransform.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/devices/deviceStringAction.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/inventory/inventoryObject.h"
#include "src/items/pickups/pickUpObject.h"
#include "src/items/quickAccess/inventoryQuickAccessSlotsSystem.h"

// Takes units out of the selected inventory slot and, when asked, spawns them in the world. The
// other drop and discard methods select a slot, put a count in numberOfObjectsToUse and end in
// dropCurrentObject, which reads both. It subtracts first, then stores a copy of the record in
// currentInventoryObject, because dropObject builds the spawned object from that member and not
// from a parameter. An emptied slot is unequipped before its button is removed, and a partly
// emptied one may be refilled from another slot of the same item. The menus, ammo and quick slots
// are refreshed last, once the list is settled.
void inventoryManager::dropCurrentObject(bool instantiateInventoryObjectPrefab) {
    inventoryInfo* slot = currentSlot();
    if (!slot || slot->amount < 1) return;
    // The requested count is held between 1 and what the slot has: asking for 8 of 5 drops 5, and
    // asking for 0 drops 1. The early return above keeps the upper bound at 1 or more, which
    // std::clamp needs.
    const int units = std::clamp(numberOfObjectsToUse, 1, slot->amount);
    slot->amount -= units;
    // An infinite slot emptied by this drop goes back to 1 unit, unless
    // dropSingleObjectOnInfiniteAmount leaves it at 0, in which case it is removed below like a
    // normal slot.
    if (slot->infiniteAmount && slot->amount < 1)
        slot->amount = dropSingleObjectOnInfiniteAmount ? 0 : 1;

    // Copied after the subtraction and before any unequipping, so the spawned object is described
    // by the slot as it was while still equipped.
    const inventoryInfo dropped = *slot;
    if (instantiateInventoryObjectPrefab) {
        SceneObject* objectTemplate = nullptr;
        // The mesh-only request wins over a custom object, and a custom object wins over the
        // catalogue's prefab.
        if (dropOnlyObjectMeshActive)
            objectTemplate = dropped.inventoryGameObject.get();
        else if (dropped.useCustomObjectToDrop && dropped.customObjectToDrop)
            objectTemplate = dropped.customObjectToDrop.get();
        else
            objectTemplate = getInventoryPrefab(dropped.inventoryGameObject.get());
        // Fallback for an item with no template of its own: the manager's empty prefab first, then
        // the one named by the record.
        if (!objectTemplate)
            objectTemplate = emptyInventoryPrefab ? emptyInventoryPrefab.get()
                                                  : dropped.emptyInventoryPrefab.get();
        const Transform& self = transform();
        Vector3 position = self.position() + self.forward() + self.up();
        // A non-zero offset replaces the default point instead of adding to it, and is measured
        // along the character's own axes. An offset of (0, 1, 2) gives one unit up and two forward
        // of the character.
        if (!(dropped.dropObjectOffset == Vector3(0, 0, 0)))
            position = self.position() + self.right() * dropped.dropObjectOffset.x +
                       self.up() * dropped.dropObjectOffset.y +
                       self.forward() * dropped.dropObjectOffset.z;
        currentInventoryObject = dropped;
        if (objectTemplate) {
            // Three units leave either as one object carrying 3 or as three objects carrying 1
            // each.
            if (setTotalAmountWhenDropObject)
                dropObject(objectTemplate, position, units);
            else
                for (int i = 0; i < units; ++i) dropObject(objectTemplate, position, 1);
        }
    }
    // The mesh-only request lasts for one drop. It is cleared after the spawning, because
    // dropObject still reads it, and also when nothing was spawned.
    dropOnlyObjectMeshActive = false;

    if (slot->amount < 1) {
        // The index is kept in a local because unequipping runs owner systems that may change the
        // list or the selection. The bounds are tested again afterwards for the same reason.
        const int index = currentSlotIndex;
        if (slot->isEquipped) unEquipSlotBeforeDrop(index);
        if (index >= 0 && static_cast<size_t>(index) < inventoryList.size())
            removeButton(inventoryList[static_cast<size_t>(index)]);
    } else if (combineElementsAtDrop && !infiniteAmountPerSlot) {
        refillFromSameItem(currentSlotIndex);
    }
    refreshAfterChange();
    resetAndDisableNumberOfObjectsToUseMenu();
    checkCurrentUseInventoryObject();
    eventOnClickInventoryChange.invoke();
    checkIfWeaponUseAmmoFromInventory();
    refreshQuickAccessSlots();
    refreshMenuAfterChange();
}

// Tells the item's owner to take it off the character, then clears the slot's equip marks. The
// marks are cleared even if the item's behaviour refuses, since the slot is about to be removed.
void inventoryManager::unEquipSlotBeforeDrop(int index) {
    if (index < 0 || static_cast<size_t>(index) >= inventoryList.size()) return;
    // A copy, not a reference: the name is still needed after calls that may change inventoryList.
    const inventoryInfo record = inventoryList[static_cast<size_t>(index)];
    const std::string& name = record.Name;
    inventoryListManager* list = catalog();
    inventoryObject* item = list ? list->getInventoryObjectComponentByInventoryGameObject(
                                       record.inventoryGameObject.get())
                                 : nullptr;
    if (record.isWeapon) {
        if (record.isMeleeWeapon) {
            unEquipMeleeWeaponOnMeleeManager(name);
            // For melee weapons this clears the quick slot and raises the unequip event, which the
            // lines at the end of this method do not do.
            unEquipObjectByName(name);
        } else {
            unEquipFireWeaponOnWeaponsManager(name);
        }
        if (item) item->setObjectEquippedStateOnInventoryOnNewBehavior(&sceneObject(), false);
    } else if (item &&
               item->setObjectEquippedStateOnInventoryOnNewBehavior(&sceneObject(), false)) {
        // The category has to be read first, as clearQuickSlotCarrying filters the bar by it. The
        // returned flag tells restoreCustomizingState whether there is a state to undo.
        const bool switched = readArmorClothCategory(record);
        clearQuickSlotCarrying(name);
        restoreCustomizingState(switched);
        if (useEventOnInventoryObjectUnEquipped) eventOnInventoryObjectUnEquipped.invoke(name);
    }
    // The owner systems may have changed the list; the slot is found again by its place.
    if (static_cast<size_t>(index) >= inventoryList.size()) return;
    inventoryInfo& slot = inventoryList[static_cast<size_t>(index)];
    showEquipMark(slot, false);
    slot.isEquipped = false;
    slot.quickAccessSlotIndex = -1;
}

void inventoryManager::dropCurrentObject(engine::RectTransform* button) {
    // Without a chooser to show, the press drops at once rather than doing nothing.
    const bool chooserOffered = activeNumberOfObjectsToUseMenu && numberOfObjectsToUseMenu.get();
    // With no object in currentInventoryObject the amount can't be judged, so the press goes on to
    // the chooser.
    const bool severalUnits =
        !currentInventoryObject.inventoryGameObject || currentInventoryObject.amount > 1;
    if (!chooserOffered || !severalUnits) {
        dropCurrentObject(true);
        return;
    }
    SceneObject* chooser = numberOfObjectsToUseMenu.get();
    engine::RectTransform* place = numberOfObjectsToUseMenuRectTransform.get();
    // A press on the button where the chooser already stands confirms the count and drops. A press
    // on another button falls through and moves the chooser there.
    if (chooser && chooser->activeSelf() && place && button) {
        const Vector2 d = place->anchoredPosition - button->anchoredPosition;
        // Squared distance against a squared tolerance: 1e-10 corresponds to positions less than
        // 0.00001 apart, which absorbs rounding without a square root.
        if (d.x * d.x + d.y * d.y < 1e-10f) {
            dropCurrentObject(true);
            disableNumberOfObjectsToUseMenu();
            return;
        }
    }
    enableNumberOfObjectsToUseMenu(button);
}

// Tops up a partly emptied slot from a later slot of the same item. Only later slots are searched,
// so index still names the refilled slot if the partner is taken out of the list.
void inventoryManager::refillFromSameItem(int index) {
    if (index < 0 || static_cast<size_t>(index) >= inventoryList.size()) return;
    inventoryInfo& slot = inventoryList[static_cast<size_t>(index)];
    const int capacity = slot.capacity(amountPerSlot);
    const int room = capacity - slot.amount;
    if (room <= 0) return;
    // The partner: the first later slot of the item below its capacity, else the full slot of
    // the item nearest the end of the list.
    int partner = -1;
    for (size_t i = static_cast<size_t>(index) + 1; i < inventoryList.size(); ++i)
        if (inventoryList[i].Name == slot.Name && inventoryList[i].amount > 0 &&
            inventoryList[i].amount < inventoryList[i].capacity(amountPerSlot)) {
            partner = static_cast<int>(i);
            break;
        }
    if (partner < 0)
        for (int i = static_cast<int>(inventoryList.size()) - 1; i > index; --i)
            if (inventoryList[static_cast<size_t>(i)].Name == slot.Name &&
                inventoryList[static_cast<size_t>(i)].amount > 0) {
                partner = i;
                break;
            }
    if (partner < 0) return;
    inventoryInfo& other = inventoryList[static_cast<size_t>(partner)];
    // With a capacity of 10 and 7 in the slot, room is 3. A partner holding 8 ends with 5 and the
    // slot with 10. A partner holding 2 is used up, the slot ends with 9 and the partner is
    // removed.
    if (other.amount > room) {
        other.amount -= room;
        slot.amount += room;
    } else {
        slot.amount += other.amount;
        other.amount = 0;
        removeButton(other);
        // The refilled slot is selected again, since removing the partner may have moved the
        // selection.
        selectSlot(index);
    }
    updateAmountsInventoryPanel();
}

void inventoryManager::dropAllUnitsObjectAtOnce() {
    inventoryInfo* slot = currentSlot();
    if (!slot) return;
    // The whole amount becomes the requested count. A slot with 0 units passes through here and is
    // turned away by dropCurrentObject.
    numberOfObjectsToUse = slot->amount;
    dropCurrentObject(true);
}

// Same path as dropping all units, but with false nothing is spawned and the units are simply
// gone.
void inventoryManager::discardCurrentObject() {
    inventoryInfo* slot = currentSlot();
    if (!slot) return;
    numberOfObjectsToUse = slot->amount;
    dropCurrentObject(false);
}

// Drops from the first slot in list order that has the name, may be dropped and holds units. One
// slot is used per call, so asking for 5 when that slot holds 3 drops 3.
void inventoryManager::dropObjectByName(const std::string& objectName, int amount, bool instantiate,
                                        bool dropOnlyObjectMesh, bool avoidDropIfEquipped) {
    for (size_t i = 0; i < inventoryList.size(); ++i) {
        const inventoryInfo& slot = inventoryList[i];
        if (slot.Name != objectName || !slot.canBeDropped || slot.amount < 1) continue;
        if (avoidDropIfEquipped && slot.isEquipped) continue;
        // dropCurrentObject works on the selection, so the slot must be selected before the count
        // is set and the drop is started.
        selectSlot(static_cast<int>(i));
        numberOfObjectsToUse = std::max(1, amount);
        if (dropOnlyObjectMesh) dropOnlyObjectMeshActive = true;
        dropCurrentObject(instantiate);
        return;
    }
}

// Spawns one object from the template and fills it from currentInventoryObject, which the caller
// must have set beforehand. Returns null without a template, else the spawned object.
SceneObject* inventoryManager::dropObject(SceneObject* objectTemplate, Vector3 position,
                                          int amount) {
    if (!objectTemplate) return nullptr;
    // When more than one unit was requested the given position is replaced by a random point
    // within maxRadiusToInstantiate of the default drop point, so that several objects do not
    // appear inside each other.
    if (numberOfObjectsToUse > 1)
        position = transform().position() + transform().forward() + transform().up() +
                   engine::Random::insideUnitSphere() * maxRadiusToInstantiate;
    SceneObject& spawned = engine::instantiate(*objectTemplate, position, engine::Quaternion());
    if (!spawned.activeSelf()) spawned.setActive(true);
    lastObjectDropped = &spawned;
    if (auto* item = spawned.getComponentInChildren<inventoryObject>()) {
        // The spawned item gets its own record, while the number of units dropped goes separately
        // to the pick-up through setPickUpAmount.
        item->inventoryObjectInfo = inventoryInfo(&currentInventoryObject);
        if (item->inventoryObjectInfo.storeTotalAmountPerUnit)
            item->inventoryObjectInfo.amountPerUnit = 1;
        if (auto* pickup = spawned.getComponentInChildren<pickUpObject>()) {
            pickup->amountPerUnit = currentInventoryObject.amountPerUnit;
            // The per-unit amount counts only when it is above 0 and the item does not store its
            // total. With amountPerUnit at 30, it is used if storeTotalAmountPerUnit is false and
            // not used if it is true.
            pickup->useAmountPerUnit = currentInventoryObject.amountPerUnit > 0 &&
                                       !currentInventoryObject.storeTotalAmountPerUnit;
            pickup->setPickUpAmount(amount);
            // Dropped at the player's feet: not taken straight back while he stands there.
            pickup->setDroppedBy(&sceneObject());
        }
        if (auto* pickup = spawned.getComponentInChildren<pickUpObject>();
            pickup && checkDurabilityOnObjectEnabled && currentInventoryObject.useDurability) {
            // A slot whose owner has not written its durability back yet holds a negative value:
            // the object leaves with what its owner holds now.
            float durability = currentInventoryObject.durabilityAmount;
            // The owner's answer can itself be -1 when no owner knows the item, and that value is
            // then passed on.
            if (durability < 0) durability = ownerDurabilityByName(currentInventoryObject);
            pickup->setDurabilityInfo(true, durability, currentInventoryObject.maxDurabilityAmount);
        }
        spawned.setName(currentInventoryObject.Name + " (inventory)");
        if (auto* label = spawned.getComponentInChildren<deviceStringAction>())
            label->setNewDeviceName(currentInventoryObject.Name);
        item->eventOnDropObjectNewBehaviour(&sceneObject());
        eventOnInventoryListChange.invoke();
    } else {
        // A template without an inventoryObject has no record to fill. It gets a Rigidbody if its
        // hierarchy has none, so that physics can move it.
        if (!spawned.getComponentInChildren<engine::Rigidbody>())
            spawned.addComponent<engine::Rigidbody>();
        // The display object was drawn for the first-person view: it goes back to the world's.
        if (dropOnlyObjectMeshActive && weaponsManager)
            weaponsManager->setWeaponPartLayerFromCameraView(spawned, false);
    }
    // Raised for both kinds of object, once for each one spawned.
    if (useEventToSendDroppedObjects) eventToSendDroppedObjects.invoke(&spawned);
    return &spawned;
}

void inventoryManager::dropAllInventory() {
    // Last slot first, each dropped whole.
    for (int i = static_cast<int>(inventoryList.size()) - 1; i >= 0; --i) {
        // Going backwards keeps the lower indices valid while slots disappear. The bound is tested
        // on every pass because one drop may shorten the list by more than one slot.
        if (i >= static_cast<int>(inventoryList.size()) ||
            inventoryList[static_cast<size_t>(i)].amount < 1)
            continue;
        selectSlot(i);
        numberOfObjectsToUse = inventoryList[static_cast<size_t>(i)].amount;
        dropCurrentObject(true);
    }
}

// Walks the list like dropAllInventory, with the same bound test, but nothing is spawned.
void inventoryManager::removeAllInventoryWithoutDrops() {
    for (int i = static_cast<int>(inventoryList.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(inventoryList.size()) ||
            inventoryList[static_cast<size_t>(i)].amount < 1)
            continue;
        selectSlot(i);
        numberOfObjectsToUse = inventoryList[static_cast<size_t>(i)].amount;
        dropCurrentObject(false);
    }
}

void inventoryManager::carryPhysicalObjectFromInventory() {
    if (!isCurrentObjectNotNull()) return;
    // The drop must come first, because it sets lastObjectDropped, which is read below. If the
    // units leave as separate objects, the last one spawned is the one carried.
    dropAllUnitsObjectAtOnce();
    openOrCloseInventory(false);
    if (SceneObject* dropped = lastObjectDropped.get())
        if (auto* item = dropped->getComponentInChildren<inventoryObject>())
            item->carryPhysicalObjectFromInventory(&sceneObject());
}

// Runs the item's drop event for an object that is already in the world, the same event dropObject
// runs after spawning one.
void inventoryManager::checkObjectDroppedEvent(SceneObject* thrownObject) {
    if (!thrownObject) return;
    if (auto* item = thrownObject->getComponentInChildren<inventoryObject>())
        item->eventOnDropObjectNewBehaviour(&sceneObject());
}
