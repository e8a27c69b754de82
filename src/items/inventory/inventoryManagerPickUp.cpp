// Picking up: every way of putting items into the inventory ends in `tryToPickUpObject`.
#include <algorithm>
#include <limits>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/inventory/inventoryWeightManager.h"
#include "src/items/pickups/pickUpObject.h"
#include "src/items/quickAccess/inventoryQuickAccessSlotsSystem.h"

namespace {

// At most this many capacity-sized chunks are stored by one pick-up.
constexpr int kMaxChunks = 101;

}  // namespace

// Limits the offer by weight, stores it by one of four paths, tidies the slots and then updates
// menu, weapons, bar and listeners. Returns the units stored. inventoryAmountNotTaken collects
// what was turned away at each stage, and the result is the offered amount minus that count, so
// each path that leaves units out has to add them there.
int inventoryManager::tryToPickUpObject(const inventoryInfo& objectToPick) {
    lastInventoryObjectPickedName.clear();
    inventoryAmountNotTaken = 0;
    currentPickUpObjectInfo = inventoryInfo(&objectToPick);
    // Work goes on with a copy, so the caller's record keeps its amount and later changes to the
    // slots do not alter what is compared here.
    inventoryInfo copy(&objectToPick);
    int amountToPlace = copy.amount;

    // Zero or negative amounts are a caller's mistake: nothing is stored and nothing is lost.
    if (amountToPlace <= 0) {
        engine::Debug::logWarning("WARNING: cannot pick up " + std::to_string(amountToPlace) +
                                  " units of " + copy.Name);
        currentPickUpObjectInfo = inventoryInfo();
        return 0;
    }

    bool refused = false;
    if (checkWeightLimitToPickObjects && mainInventoryWeightManager) {
        // A negative answer means that weight sets no limit, which is why both tests ask for zero
        // or more first. With 10 offered and 4 carriable, 4 are placed and 6 are noted as not
        // taken.
        const int carriable = mainInventoryWeightManager->checkIfCanCarryObjectWeight(copy);
        std::string refusal;
        if (carriable >= 0 && carriable < 1) {
            refusal = weightLimitReachedMessage;
            refused = true;
        } else {
            if (carriable >= 0 && carriable < amountToPlace) {
                amountToPlace = carriable;
                inventoryAmountNotTaken = copy.amount - amountToPlace;
            }
            if (!mainInventoryWeightManager->checkIfCanCarrySingleObjectWeight(copy)) {
                refusal = objectTooMuchHeavyToCarryMessage;
                refused = true;
            }
        }
        if (refused) {
            // A refusal turns down the whole offer, so this replaces any partial count from the
            // weight limit instead of adding to it.
            inventoryAmountNotTaken = copy.amount;
            showObjectMessage(refusal);
        }
    }

    if (!refused) {
        const int freeSpace = freeSpaceInSlot(copy.inventoryGameObject.get());
        if (infiniteAmountPerSlot) {
            // With unlimited slots the amount in the slot is not compared, so the -1 is just a
            // filler.
            addAmountToInventorySlot(copy, -1, amountToPlace);
        } else if (freeSpace >= 0) {
            // The whole amount goes into the last slot of the item; the tidy pass splits it.
            addAmountToInventorySlot(copy, copy.capacity(amountPerSlot) - freeSpace, amountToPlace);
        } else if (getNumberOfFreeSlots() < 1) {
            // The item is not held yet and no slot is free, so the full offer counts as not taken.
            inventoryAmountNotTaken = copy.amount;
        } else if (copy.setMaximumAmountPerSlot && copy.maximumAmountPerSlot > 0) {
            // The item's own limit splits the amount into several slots. If 10 are offered, 7 are
            // carriable, the limit is 3 and two slots are free, then 3 and 3 are stored, the rest
            // of 1 joins the 3 refused for weight, and the result is 6.
            int rest = amountToPlace;
            for (int chunk = 0; rest > 0 && chunk < kMaxChunks; ++chunk) {
                if (getRealAmountOfFreeSlots() < 1 && !infiniteSlots) break;
                const int part = std::min(rest, copy.maximumAmountPerSlot);
                addObjectToInventory(copy, part, -1);
                rest -= part;
            }
            inventoryAmountNotTaken += rest;
        } else {
            addObjectToInventory(copy, amountToPlace, -1);
        }
    }

    checkInventoryAmountPerSpace();
    checkRemainigEmptyInventorySlots();
    // Computed after the tidy calls and held at zero or above, so callers never see a negative
    // number of stored units.
    const int result = std::max(0, copy.amount - inventoryAmountNotTaken);
    if (result > 0) lastInventoryObjectPickedName = copy.Name;
    currentPickUpObjectInfo = inventoryInfo();
    if (infiniteSlots) {
        // The new slots at the end get their widgets while the menu shows them.
        if (inventoryOpened && menuIconElementList.size() < inventoryList.size())
            for (size_t i = menuIconElementList.size(); i < inventoryList.size(); ++i)
                createInventoryIcon(inventoryList[i], static_cast<int>(i));
        checkEmptySlots();
    }
    if (showDebugPrint)
        engine::Debug::log("picked " + std::to_string(result) + " of " +
                           std::to_string(copy.amount) + " " + copy.Name);
    updateAmountsInventoryPanel();
    checkCurrentUseInventoryObject();

    // A picked weapon may be equipped at once, unless asked to leave a weapon of its kind that
    // is already in the hands.
    if (equipWeaponsWhenPicked && !equipWeaponsWhenPickedPaused) {
        // A weapon in hand blocks the automatic equipping only if it is of the same kind: melee
        // against melee, other weapons against other weapons.
        bool counterpartInHand = false;
        if (equipPickedWeaponOnlyItNotPreviousWeaponEquipped) {
            if (copy.isMeleeWeapon) {
                meleeWeaponsGrabbedManager* melee = mainMeleeWeaponsGrabbedManager.get();
                if (!melee) melee = sceneObject().getComponent<meleeWeaponsGrabbedManager>();
                counterpartInHand = melee && melee->characterIsCarryingWeapon();
            } else if (copy.isWeapon) {
                playerWeaponsManager* weapons = weaponsManager.get();
                counterpartInHand = weapons && weapons->isUsingWeapons();
            }
        }
        if (!counterpartInHand && result > 0 && copy.isWeapon && copy.canBeEquiped) {
            setCurrentInventoryObject(copy);
            playerWeaponsManager* weapons = copy.isMeleeWeapon ? nullptr : weaponsManager.get();
            const bool drawing = weapons && weapons->drawWeaponWhenPicked;
            // The flag covers just the equip call, so the weapons manager can tell a weapon drawn
            // on pick-up from one chosen by the player. It has to be cleared again right after.
            if (drawing) weapons->setEquippingPickedWeaponActiveState(true);
            equipCurrentObject();
            if (drawing) weapons->setEquippingPickedWeaponActiveState(false);
        }
    }
    if (examiningObject) examineCurrentObject(false);
    eventOnClickInventoryChange.invoke();
    checkIfWeaponUseAmmoFromInventory();
    if (inventoryQuickAccessSlotsSystem* bar = mainInventoryQuickAccessSlotsSystem.get())
        if (bar->showQuickAccessSlotsAlways) bar->updateAllQuickAccessSlotsAmount();
    // This also runs when nothing was stored, so listeners cannot take the event as proof that the
    // list gained units.
    eventOnInventoryListChange.invoke();
    if (mainInventoryWeightManager) mainInventoryWeightManager->updateInventoryWeight();
    return result;
}

// Takes its amount from setCustomAmountToUse. That amount serves one call: it returns to 1 on
// success and on failure, so it cannot leak into the next pick-up.
void inventoryManager::tryToPickUpObjectByName(const std::string& objectName) {
    inventoryListManager* list = catalog();
    inventoryInfo* record = list ? list->getInventoryInfoFromName(objectName) : nullptr;
    if (!record) {
        engine::Debug::logWarning("WARNING: Inventory object called " + objectName +
                                  " not found in the inventory list manager");
        customAmountToUse = 1;
        return;
    }
    inventoryInfo copy(record);
    copy.amount = customAmountToUse;
    tryToPickUpObject(copy);
    customAmountToUse = 1;
}

// Returns -1 for a name the catalog does not know, which callers can tell from 0, a known item of
// which nothing was stored.
int inventoryManager::tryToPickUpObjectByName(const std::string& objectName, int amount) {
    inventoryListManager* list = catalog();
    inventoryInfo* record = list ? list->getInventoryInfoFromName(objectName) : nullptr;
    if (!record) {
        engine::Debug::logWarning("WARNING: Inventory object called " + objectName +
                                  " not found in the inventory list manager");
        return -1;
    }
    // The amount is set on a copy, because the record belongs to the catalog and serves later
    // look-ups.
    inventoryInfo copy(record);
    copy.amount = amount;
    return tryToPickUpObject(copy);
}

void inventoryManager::addObjectAmountToInventoryByName(const std::string& objectName, int amount) {
    tryToPickUpObjectByName(objectName, amount);
}

void inventoryManager::setCustomAmountToUse(float value) {
    // The fraction is cut off: 2.9 gives 2, and 0.5 gives 0, which tryToPickUpObject then rejects
    // with a warning.
    customAmountToUse = static_cast<int>(value);
}

// Fills one slot and overwrites what it held. An index inside the list is taken as given, empty or
// not; any other value, such as -1, asks for the first empty slot.
void inventoryManager::addObjectToInventory(const inventoryInfo& objectToStore, int amountToTake,
                                            int index) {
    if (infiniteSlots) addNewInventorySlot();
    int target = index;
    if (target < 0 || target >= static_cast<int>(inventoryList.size())) {
        target = -1;
        for (size_t i = 0; i < inventoryList.size(); ++i)
            if (inventoryList[i].amount == 0) {
                target = static_cast<int>(i);
                break;
            }
    }
    if (target < 0) {
        // No empty slot: the caller's units are not stored (it keeps them).
        inventoryAmountNotTaken += amountToTake;
        return;
    }
    // The reference is taken after addNewInventorySlot, as growing the list could move its
    // records.
    inventoryInfo& slot = inventoryList[static_cast<size_t>(target)];
    const inventoryListManager* list = mainInventoryListManager.get();
    const inventoryInfo* catalogRecord =
        list ? const_cast<inventoryListManager*>(list)->getInventoryInfoFromInventoryGameObject(
                   objectToStore.inventoryGameObject.get())
             : nullptr;
    // General data comes from the catalog when it knows the item. Name, units, amount and
    // durability are then written from the picked record, since they belong to this one item; they
    // must follow the copy or it would overwrite them.
    inventoryInfo::copyInventoryObject(slot, catalogRecord ? *catalogRecord : objectToStore);
    // The record's own name wins: the catalog may hold one display object under a single name.
    slot.Name = objectToStore.Name;
    slot.amountPerUnit = objectToStore.amountPerUnit;
    if (slot.amountPerUnit > 0 && slot.storeTotalAmountPerUnit) slot.amountPerUnit = 0;
    slot.amount = amountToTake;
    slot.durabilityAmount = objectToStore.durabilityAmount;
}

// Adds to the slot that holds the same display object and exactly currentSlotAmount units. For
// capacity 10 and 3 free, the caller passes 7. The search runs from the front, so of several slots
// with that amount the first one receives the units. If none matches, a new slot is filled.
void inventoryManager::addAmountToInventorySlot(const inventoryInfo& objectToStore,
                                                int currentSlotAmount, int extraAmount) {
    for (inventoryInfo& slot : inventoryList) {
        if (slot.amount == 0 || !slot.inventoryGameObject ||
            slot.inventoryGameObject != objectToStore.inventoryGameObject)
            continue;
        if (!infiniteAmountPerSlot && slot.amount != currentSlotAmount) continue;
        // Amounts stay within int: what would pass the largest int is not taken.
        const long long sum = static_cast<long long>(slot.amount) + extraAmount;
        if (sum > std::numeric_limits<int>::max()) {
            const int fits = std::numeric_limits<int>::max() - slot.amount;
            inventoryAmountNotTaken += extraAmount - fits;
            slot.amount += fits;
        } else {
            slot.amount = static_cast<int>(sum);
        }
        slot.amountPerUnit = objectToStore.amountPerUnit;
        if (slot.amountPerUnit > 0 && slot.storeTotalAmountPerUnit) slot.amountPerUnit = 0;
        return;
    }
    addObjectToInventory(objectToStore, extraAmount, -1);
}

// Looks from the end of the list, so the slot last in order decides. A full slot gives 0, which
// still tells the caller that the item is held; -1 stands for an item in no slot or a null object.
int inventoryManager::freeSpaceInSlot(const SceneObject* inventoryGameObject) const {
    if (!inventoryGameObject) return -1;
    for (int i = static_cast<int>(inventoryList.size()) - 1; i >= 0; --i) {
        const inventoryInfo& slot = inventoryList[static_cast<size_t>(i)];
        if (slot.amount > 0 && slot.inventoryGameObject.get() == inventoryGameObject)
            return slot.capacity(amountPerSlot) - slot.amount;
    }
    return -1;
}

// Answers in advance and changes nothing; weight is not part of the answer.
bool inventoryManager::checkIfObjectCanBeStored(const SceneObject* inventoryGameObject,
                                                int amountToStore) const {
    if (infiniteSlots) return true;
    const int empty = getRealAmountOfFreeSlots();
    const int free = freeSpaceInSlot(inventoryGameObject);
    const int capacity = getAmountPerSlotFromInventoryObject(inventoryGameObject);
    // With no empty slot the last slot of the item must take everything: with 3 free, an offer of
    // 3 passes and an offer of 4 does not.
    if (empty == 0 && !(free >= amountToStore && free >= 1 && capacity >= amountToStore))
        return false;
    if (infiniteAmountPerSlot) return free >= 1 || empty >= 1;
    // An exact fit is room: the pick-up would store it all.
    return static_cast<long long>(free) + static_cast<long long>(empty) * capacity >= amountToStore;
}

void inventoryManager::setCurrentPickupObject(pickUpObject* pickup) {
    currentPickupObject = pickup;
}
