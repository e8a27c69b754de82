/*
 * Builds a character's slot list when the scene starts and keeps it in order while it changes.
 * `start` turns the starting elements into copies of the catalog's records, splits and packs them,
 * re-equips saved weapons, ties weapon slots to the character's weapons and fills the quick bar,
 * with `initializingInventory` set throughout. The shared state is `inventoryList`, whose filled
 * slots come before the empty ones, and `menuIconElementList`, in which widget i shows slot i, so
 * code that moves or removes slots must keep the two in step. Each frame `update` serves the open
 * menu and the quick bar or number keys. The last part changes the number of slots and shows timed
 * messages.
 */
#include "src/items/inventory/inventoryManager.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/playerInputManager.h"
#include "src/items/inventory/initialinventoryListData.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/items/inventory/inventoryLocalizedText.h"
#include "src/items/menus/inventoryMenuIconElement.h"
#include "src/items/quickAccess/inventoryQuickAccessSlotsSystem.h"

namespace {

// At most this many extra copies are cut from one over-full starting element.
constexpr int kMaxSplitCopies = 101;

}  // namespace

// The search runs again for as long as no catalog is held, so a catalog that appears late is still
// found. The result can be null, and callers have to test it.
inventoryListManager* inventoryManager::catalog() {
    checkMainInventoryManager();
    return mainInventoryListManager.get();
}

void inventoryManager::initializeInventoryValues() {
    checkMainInventoryManager();
    if (!inventoryEnabled) {
        if (useEventIfSystemDisabled) eventIfSystemDisabled.invoke();
        return;
    }
    // Set only for an enabled inventory; `start` clears it again once the slots, weapons and quick
    // bar are ready.
    initializingInventory = true;
}

void inventoryManager::InitializeAudioElements() {
    inventoryManagerInfo::InitializeAudioElements();
    // Without a source the slots keep the audio settings they have. The source and its assigned
    // flag are set together.
    if (!mainAudioSource) return;
    for (inventoryInfo& slot : inventoryList) {
        slot.onUseObjectAudioElement.audioSource = mainAudioSource;
        slot.onUseObjectAudioElement.audioSourceAssigned = true;
    }
}

void inventoryManager::checkMainInventoryManager() {
    // Both the flag and the reference must hold, so a reference that has become empty starts a new
    // search even though the flag is still set.
    if (mainInventoryManagerFound && mainInventoryListManager) return;
    instantiateMainInventoryManagerPrefab();
    // The found flag is set in this call alone. It must run even when the call before it already
    // obtained the catalog, or the warning below would appear for a catalog that exists.
    getMainInventoryManager();
    if (!mainInventoryManagerFound)
        engine::Debug::logWarning(
            "WARNING: No Main Inventory Manager Prefab found, make sure to drop it on the scene");
}

// Tries the sources from cheapest to last resort and stops at the first hit, so that no second
// catalog is made while one is registered: the registered instance, creation by manager name, a
// search of the scene, then a copy of the assigned prefab.
void inventoryManager::instantiateMainInventoryManagerPrefab() {
    if (mainInventoryListManager) {
        engine::Debug::log("Main Inventory Manager is already on the scene");
        return;
    }
    if (inventoryListManager* found = inventoryListManager::Instance()) {
        mainInventoryListManager = found;
        return;
    }
    QRN_Utils::instantiateMainManagerOnSceneWithTypeOnApplicationPlaying(
        inventoryListManager::getMainManagerName(), componentClass::of<inventoryListManager>(),
        true);
    // Asked a second time because the creation call above reports nothing here; its success shows
    // only through the registered instance or the scene search that follows.
    if (inventoryListManager* found = inventoryListManager::Instance()) {
        mainInventoryListManager = found;
        return;
    }
    if (auto* found = engine::findObjectOfType<inventoryListManager>()) {
        mainInventoryListManager = found;
        return;
    }
    // With no prefab either, the reference stays empty and `checkMainInventoryManager` logs the
    // warning.
    if (!mainInventoryManagerPrefab) return;
    SceneObject& copy =
        engine::instantiate(*mainInventoryManagerPrefab, Vector3(), Quaternion::identity());
    copy.setName(mainInventoryManagerPrefab->name());
    mainInventoryListManager = copy.getComponentInChildren<inventoryListManager>();
}

void inventoryManager::getMainInventoryManager() {
    if (!mainInventoryListManager) mainInventoryListManager = inventoryListManager::Instance();
    if (!mainInventoryListManager)
        mainInventoryListManager = engine::findObjectOfType<inventoryListManager>();
    // Recomputed on each call, so the flag follows the reference in both directions.
    mainInventoryManagerFound = static_cast<bool>(mainInventoryListManager);
}

void inventoryManager::start() {
    InitializeAudioElements();
    // An AI character or a disabled inventory gets its audio set up but no slot list, no widgets
    // and no quick bar.
    if (!inventoryEnabled || usedByAI) return;
    if (SceneObject* icon = objectIcon.get(); icon && icon->activeSelf()) icon->setActive(false);
    // Copied before the equip loop below runs. `drawWeaponOnStart` reads this copy, so a change to
    // the original field during start does not alter which weapon is drawn.
    lastWeaponCarriedOnHandsNameResult = lastWeaponCarriedOnHandsName;
    initializingInventory = true;
    setInventoryFromInventoryListManager();
    setInventory(true);

    // The menu starts hidden with nothing selected; the object view's camera is off until the
    // menu opens, and its field of view now is the one every zoom returns to.
    if (SceneObject* panel = inventoryPanel.get(); panel && panel->activeSelf())
        panel->setActive(false);
    // Needs the slots made by `setInventory`, as do the equip, link and quick bar steps further
    // down.
    disableCurrentObjectInfo();
    if (engine::Camera* camera = inventoryCamera.get()) {
        originalFov = camera->fieldOfView;
        camera->setEnabled(false);
    }

    // Weapons kept in the inventory return equipped as they were saved.
    if (storePickedWeaponsOnInventory) {
        for (size_t i = 0; i < inventoryList.size(); ++i) {
            inventoryInfo& slot = inventoryList[i];
            if (!slot.isEquipped) continue;
            if (!slot.canBeEquiped) {
                // Only objects that can be equipped may carry the flag, so a stale one from the
                // starting data is dropped here.
                slot.isEquipped = false;
                continue;
            }
            // Cleared before the equip attempt, so that a true flag afterwards means the attempt
            // worked. Only then is the weapon counted, and the slot is read again by index because
            // the calls between may touch the list.
            slot.isEquipped = false;
            selectSlot(static_cast<int>(i));
            equipCurrentObject();
            if (inventoryList[i].isWeapon && inventoryList[i].isEquipped)
                ++currentNumberOfWeaponsEquipped;
        }
        // The loop works through the current selection, so the last equipped slot would otherwise
        // stay selected in a menu that should start with nothing selected.
        clearCurrentObject();
    }
    linkWeaponSlots();
    checkIfWeaponUseAmmoFromInventory();
    initializeQuickAccessSlots();
    initializingInventory = false;
    setInventoryOptionsOnSlotPanelActiveState(false);
    eventOnInventoryInitialized.invoke();
    if (storePickedWeaponsOnInventory) startTask(drawWeaponOnStart(isLoadingGame));
}

// Each weapon slot is tied to the character's weapon of its name: a fire weapon takes back the
// magazine it was saved with, and a fire weapon the character no longer has leaves an empty slot.
void inventoryManager::linkWeaponSlots() {
    playerWeaponsManager* weapons = weaponsManager.get();
    // The assigned reference wins; the character's component registry is only the fallback. The
    // melee manager below is found in the same way, on the character's own object.
    if (!weapons)
        if (auto* registry = sceneObject().getComponent<playerComponentsManager>())
            weapons = registry->getPlayerWeaponsManager();
    meleeWeaponsGrabbedManager* melee = mainMeleeWeaponsGrabbedManager.get();
    if (!melee) melee = sceneObject().getComponent<meleeWeaponsGrabbedManager>();
    bool anyReset = false;
    for (inventoryInfo& slot : inventoryList) {
        if (!slot.isWeapon || slot.amount <= 0) continue;
        if (slot.isMeleeWeapon) {
            // A melee weapon that is not found keeps its slot unchanged, unlike a fire weapon,
            // whose slot is reset below.
            if (melee)
                if (weaponObjectInfo* weapon = melee->getWeaponGrabbedByName(slot.Name))
                    slot.mainWeaponObjectInfo = weapon;
            continue;
        }
        // Without a weapons manager nothing can be checked, and nothing is thrown away.
        if (!weapons) continue;
        if (IKWeaponSystem* weapon = weapons->getIKWeaponSystem(slot.Name)) {
            slot.mainWeaponObjectInfo = weapon;
            // A negative count means that none was saved and leaves the weapon's own magazine
            // alone. Zero is a real value: the weapon comes back with an empty magazine.
            if (slot.projectilesInMagazine >= 0)
                weapon->setInitialProjectilesInMagazine(slot.projectilesInMagazine);
        } else {
            slot.resetInventoryInfo();
            anyReset = true;
        }
    }
    // Packing waits until the walk is over, since it moves slots and, without a slot limit, erases
    // them, which would break the loop above.
    if (anyReset) {
        checkEmptySlots();
        updateFullInventorySlots();
    }
}

// Shortly after start the weapon to carry is drawn through its quick slot: on a loaded game the
// one carried when the game was saved, on a new game the first weapon of the kind asked for.
engine::Task inventoryManager::drawWeaponOnStart(bool loaded) {
    std::string name;
    if (loaded) {
        if (!drawLastWeaponCarriedOnHandsOnLoadEnabled) co_return;
        name = lastWeaponCarriedOnHandsNameResult;
    } else if (!drawInitialWeaponEquippedOnStartEnabled) {
        co_return;
    }
    // A loaded game in which no weapon was carried ends here, before the wait.
    if (loaded && name.empty()) co_return;
    co_await engine::waitForSeconds(0.1f);
    // Read after the wait, so the task works with the bar that is assigned at that moment.
    inventoryQuickAccessSlotsSystem* bar = mainInventoryQuickAccessSlotsSystem.get();
    if (!bar) co_return;
    auto select = [bar](const std::string& weaponName) {
        if (weaponName.empty()) return;
        bar->changeToWeaponWithoutDoubleSelection = true;
        bar->checkQuickAccessSlotToSelectByName(weaponName);
    };
    if (loaded) {
        select(name);
        co_return;
    }
    // Kind 0 takes the first melee weapon, 1 the first fire weapon, 2 the first weapon of either
    // sort, in slot order. An empty name means there is none.
    auto first = [this](int kind) {
        for (const inventoryInfo& slot : inventoryList)
            if (slot.amount > 0 && slot.isWeapon &&
                (kind == 2 || slot.isMeleeWeapon == (kind == 0)))
                return slot.Name;
        return std::string();
    };
    const std::string melee = first(0), fire = first(1);
    // With a sword and a rifle and both options on, the sword is selected first and the rifle
    // after it. With only a rifle held and only the melee option on, both tests fail and the last
    // branch selects the rifle.
    if (drawFirstMeleeWeaponAvailable && !melee.empty()) {
        select(melee);
        // May pass an empty name when no fire weapon is held; `select` ignores it, so the melee
        // weapon stays the choice.
        if (drawFirstFireWeaponAvailable) select(fire);
    } else if (drawFirstFireWeaponAvailable && !fire.empty()) {
        select(fire);
    } else {
        select(first(2));
    }
}

void inventoryManager::update() {
    if (!inventoryEnabled || usedByAI) return;
    if (inventoryOpened) {
        updateObjectInCamera();
        followOptionsPanelAnchor();
        stepHeldAmountButtons();
    }
    inventoryQuickAccessSlotsSystem* bar = mainInventoryQuickAccessSlotsSystem.get();
    if (bar && bar->useInventoryQuickAccessSlots) {
        // Amounts are brought up to date before the keys are read, so a key press acts on a bar
        // that matches the slots of this frame.
        refreshQuickAccessSlots();
        bar->updateQuickAccessInputKeysState(inventoryOpened);
        if (inventoryOpened) bar->updateInventoryOpenedState();
    } else {
        // The plain number keys count only when there is no quick bar or its slots are turned off;
        // otherwise the bar handles the input alone.
        checkNumberKeys();
    }
}

void inventoryManager::initializeQuickAccessSlots() {
    inventoryQuickAccessSlotsSystem* bar = mainInventoryQuickAccessSlotsSystem.get();
    if (!bar) return;
    // Links already set on the bar are kept and only the gaps are filled. This comes before the
    // bar's own initialization so that it starts with the links in place.
    if (!bar->mainInventoryManager) bar->mainInventoryManager = this;
    if (!bar->playerInput) bar->playerInput = playerInput.get();
    if (!bar->mainPlayerWeaponsManager) bar->mainPlayerWeaponsManager = weaponsManager.get();
    bar->initializeQuickAccessSlots();
    // Copies: a slot write may touch the list's records.
    const std::vector<inventoryInfo> items = inventoryList;
    // An index of -1 means the item has no place on the bar. Slots without units are passed over
    // even if they still carry an index.
    for (const inventoryInfo& item : items)
        if (item.canBePlaceOnQuickAccessSlot && item.quickAccessSlotIndex != -1 && item.amount > 0)
            bar->updateQuickAccessSlotInfo(item.quickAccessSlotIndex, &item, nullptr, nullptr);
    bar->updateAllQuickAccessSlotsAmount();
}

void inventoryManager::refreshQuickAccessSlots() {
    inventoryQuickAccessSlotsSystem* bar = mainInventoryQuickAccessSlotsSystem.get();
    if (!bar) return;
    // The names are collected first, so the update calls do not run while the bar's own slot list
    // is being walked.
    std::vector<std::string> names;
    for (const auto& slot : bar->getCurrentQuickAccessList())
        if (slot.slotActive) names.push_back(slot.Name);
    for (const std::string& name : names) bar->updateQuickAccessSlotAmountByName(name);
}

// The starting list from the shared starting inventories: each entry whose name the catalog
// knows, with the catalog's name and indexes and the entry's amount and flags.
void inventoryManager::setInventoryListFromInitialData(inventoryListManager& list) {
    // Replaces the whole element list, which is why the caller does this only for a new game: on a
    // loaded game it would wipe out the saved elements.
    inventoryListManagerList.clear();
    std::vector<const initialinventoryListData*> assets;
    if (useMultipleScriptableObjectForInitialInventoryList)
        assets = mainMultipleInitialInventoryListData;
    else
        assets.push_back(mainInitialInventoryListData);
    for (const initialinventoryListData* asset : assets) {
        if (!asset) continue;
        for (const auto& entry : asset->initialInventoryObjectInfoList) {
            const inventoryInfo* record = list.getInventoryInfoFromCategoryListByName(entry.Name);
            // An unknown name is passed over silently. The indexes are taken from the found
            // record, so they fit the catalog's present order.
            if (!record) continue;
            inventoryListElement element;
            element.Name = record->Name;
            element.categoryIndex = record->categoryIndex;
            element.elementIndex = record->elementIndex;
            element.amount = entry.amount;
            element.isEquipped = entry.isEquipped;
            element.addInventoryObject = entry.addInventoryObject;
            inventoryListManagerList.push_back(element);
        }
    }
}

// Turns each starting element into one or more slots. They are appended to `inventoryList`, which
// is not cleared here; elements not marked to be added are removed from the element list at the
// end.
void inventoryManager::setInventoryFromInventoryListManager() {
    inventoryListManager* list = catalog();
    if (!list) return;
    ++inventoryRebuildCount;
    if (useScriptableObjectForInitialInventoryList && !isLoadingGame)
        setInventoryListFromInitialData(*list);
    const auto& categories = list->inventoryCategoryInfoList;
    for (const inventoryListElement& element : inventoryListManagerList) {
        if (!element.addInventoryObject) continue;
        // The order of the tests matters: the category index must be known to be in range before
        // it is used to reach that category's own list. An element that fails is logged and left
        // out, and the rest still load.
        if (element.categoryIndex < 0 ||
            element.categoryIndex >= static_cast<int>(categories.size()) ||
            element.elementIndex < 0 ||
            element.elementIndex >=
                static_cast<int>(
                    categories[static_cast<size_t>(element.categoryIndex)].inventoryList.size())) {
            engine::Debug::logWarning(
                "WARNING: The inventory system is trying to load an inventory object with an "
                "index higher than the count of the inventory list for the object called " +
                element.Name + ". Make sure to configure the initial inventory properly");
            continue;
        }
        const inventoryInfo& source = categories[static_cast<size_t>(element.categoryIndex)]
                                          .inventoryList[static_cast<size_t>(element.elementIndex)];
        // A copy, because the amount, equipped state and durability set below belong to this
        // character and must not reach the shared catalog record.
        inventoryInfo copy(&source);
        copy.Name = element.Name;
        if (copy.storeTotalAmountPerUnit && copy.amountPerUnit > 0) copy.amountPerUnit = 0;
        copy.isEquipped = element.isEquipped;
        // A negative starting amount holds nothing.
        copy.amount = std::max(0, element.amount);
        copy.quickAccessSlotIndex = element.quickAccessSlotIndex;
        copy.projectilesInMagazine = element.projectilesInMagazine;
        // Saved wear is taken over only on a loaded game. A new game keeps the durability values
        // that came with the catalog record.
        if (isLoadingGame) {
            copy.useDurability = element.useDurability;
            copy.durabilityAmount = element.durabilityAmount;
            copy.maxDurabilityAmount = element.maxDurabilityAmount;
            copy.objectIsBroken = element.objectIsBroken;
        }
        // An element past its own capacity is cut into further copies, appended first.
        if (copy.setMaximumAmountPerSlot && copy.maximumAmountPerSlot > 0 &&
            copy.amount > copy.maximumAmountPerSlot) {
            // With 25 units and a maximum of 10, the element's own slot keeps 10 and 15 remain.
            // The loop appends parts of 10 and 5, and the slot itself follows, so the list gains
            // 10, 5, 10.
            int rest = copy.amount - copy.maximumAmountPerSlot;
            copy.amount = copy.maximumAmountPerSlot;
            for (int made = 0; rest > 0 && made < kMaxSplitCopies; ++made) {
                inventoryInfo part(&copy);
                part.amount = std::min(rest, copy.maximumAmountPerSlot);
                // Only the slot that keeps the element's identity may be equipped, hold the quick
                // slot or carry the saved magazine. Parts that kept these values would claim the
                // same quick slot and equipped state again.
                part.isEquipped = false;
                part.quickAccessSlotIndex = -1;
                part.projectilesInMagazine = -1;
                rest -= part.amount;
                inventoryList.push_back(part);
            }
            if (rest > 0)
                engine::Debug::logWarning(
                    "WARNING: " + std::to_string(rest) + " units of " + copy.Name +
                    " did not fit in the starting inventory and were left out");
        }
        inventoryList.push_back(copy);
    }
    std::erase_if(inventoryListManagerList,
                  [](const inventoryListElement& e) { return !e.addInventoryObject; });
}

void inventoryManager::setInventory(bool creatingIcons) {
    // The order matters. Splitting comes first because it can insert new slots only while the list
    // is shorter than the slot count; filling up with empty slots then brings it to that count,
    // packing moves those to the end, and the widgets are made for the final order.
    checkInventoryAmountPerSpace();
    checkRemainigEmptyInventorySlots();
    checkEmptySlots();
    // The slots' widgets exist from the start, not only once the menu has been opened: a slot's
    // durability and broken state are read through its widget (a repair at a bench, a weapon
    // worn out), whether the menu was ever opened or not.
    if (creatingIcons) createInventoryIcons();
}

void inventoryManager::checkInventoryAmountPerSpace() {
    if (infiniteAmountPerSlot) return;
    loop = 0;
    const int count = static_cast<int>(inventoryList.size());
    for (int i = 0; i < count && i < static_cast<int>(inventoryList.size()); ++i) {
        // Stays with one stack until it fits. With a capacity of 10 and 25 units, slot 0 keeps 10
        // and 15 go to a new slot 1, which keeps 10 and passes 5 to slot 2, where the test ends
        // the loop.
        for (;;) {
            const int capacity = inventoryList[static_cast<size_t>(i)].capacity(amountPerSlot);
            if (inventoryList[static_cast<size_t>(i)].amount <= capacity) break;
            ++loop;
            // Limits the splits of one pass to the slot count. The return comes before the amount
            // is cut, so the stack at hand keeps its units.
            if (loop > inventorySlotAmount) return;
            const int overflow = inventoryList[static_cast<size_t>(i)].amount - capacity;
            inventoryList[static_cast<size_t>(i)].amount = capacity;
            // The result is the slot to test next: the new one if the overflow was inserted,
            // otherwise the same one, which now fits.
            i = reOrderInventoryList(i, overflow);
            if (i >= static_cast<int>(inventoryList.size())) return;
        }
    }
}

int inventoryManager::reOrderInventoryList(int position, int overflow) {
    // Held by value, since the insertion below can move the list's storage and would leave a
    // reference dangling.
    const inventoryInfo slot = inventoryList[static_cast<size_t>(position)];
    int limit = inventorySlotAmount;
    if (infiniteSlots) limit *= static_cast<int>(inventoryList.size());
    if (static_cast<int>(inventoryList.size()) < limit) {
        inventoryInfo copy(&slot);
        copy.amount = overflow;
        // The overflow is a plain stack: the equipped state and the quick slot stay with the slot
        // it came from.
        copy.isEquipped = false;
        copy.quickAccessSlotIndex = -1;
        inventoryList.insert(inventoryList.begin() + position + 1, copy);
        duplicateObject = copy;
        return position + 1;
    }
    const bool pickingThis =
        currentPickUpObjectInfo.inventoryGameObject &&
        currentPickUpObjectInfo.inventoryGameObject == slot.inventoryGameObject;
    // Both tests are needed: without a slot limit the first one always reports 1, so the second
    // checks that an empty slot really exists in the list.
    if (getNumberOfFreeSlots() > 0 && getRealAmountOfFreeSlots() > 0) {
        addObjectToInventory(slot, overflow, -1);
    } else if (pickingThis) {
        // The caller has already cut these units from the slot, so those of the object being
        // picked up are counted here as not taken.
        inventoryAmountNotTaken += overflow;
    } else {
        engine::Debug::logWarning("WARNING: " + std::to_string(overflow) + " units of " +
                                  slot.Name + " found no free slot");
    }
    return position;
}

void inventoryManager::checkRemainigEmptyInventorySlots() {
    if (infiniteSlots) return;
    // Zero or negative when the list is already long enough, as when filled slots outlast a
    // reduced slot count; then nothing is added.
    const int missing = inventorySlotAmount - static_cast<int>(inventoryList.size());
    for (int i = 0; i < missing; ++i) addNewInventorySlot();
    if (showDebugPrint && missing > 0)
        engine::Debug::log(std::to_string(missing) + " empty slots added");
}

void inventoryManager::addNewInventorySlot() {
    inventoryInfo empty;
    // `removeInventoryExtraSpace` compares this exact text to recognise a slot it may remove, so
    // the two must change together.
    empty.Name = "Empty Slot";
    empty.objectInfo = "It is an empty slot";
    inventoryList.push_back(empty);
}

void inventoryManager::checkEmptySlots() {
    // A stable partition keeps the order of the filled slots; the current object follows its
    // slot.
    const std::string currentName = currentSlotIndex >= 0 ? currentInventoryObject.Name : "";
    // Amounts of 3, 0, 5, 0 become 3, 5, 0, 0. Without a slot limit the two empty slots are then
    // erased as well.
    std::stable_partition(inventoryList.begin(), inventoryList.end(),
                          [](const inventoryInfo& s) { return s.amount != 0; });
    if (infiniteSlots)
        std::erase_if(inventoryList, [](const inventoryInfo& s) { return s.amount == 0; });
    // The old index may now point at another slot, so the selection is looked up again by the name
    // noted before the move.
    if (currentSlotIndex >= 0) currentSlotIndex = getInventoryObjectIndexByName(currentName);
    // The widgets follow the moved slots: widget i shows slot i again; without a slot limit the
    // widgets of removed slots go with them.
    updateFullInventorySlots();
    // The slots are packed by now, so the surplus widgets are at the end and can be taken off the
    // back without shifting the others. An entry whose widget is gone is dropped all the same.
    if (infiniteSlots)
        while (menuIconElementList.size() > inventoryList.size()) {
            if (inventoryMenuIconElement* widget = menuIconElementList.back().get())
                SceneObject::destroy(widget->sceneObject());
            menuIconElementList.pop_back();
        }
}

int inventoryManager::getNumberOfFreeSlots() const {
    // Without a slot limit the 1 only says that there is room; it is not a count.
    return infiniteSlots ? 1 : getRealAmountOfFreeSlots();
}

int inventoryManager::getRealAmountOfFreeSlots() const {
    return static_cast<int>(std::count_if(inventoryList.begin(), inventoryList.end(),
                                          [](const inventoryInfo& s) { return s.amount == 0; }));
}

// Full means that no slot can hold another unit of its own object. Slots at 10 of 10 and 4 of 10
// are not full, although neither is free. An inventory with no slots counts as full.
bool inventoryManager::isInventoryFull() const {
    if (infiniteSlots || infiniteAmountPerSlot) return false;
    if (inventoryList.empty()) return true;
    for (const inventoryInfo& slot : inventoryList)
        if (slot.amount < slot.capacity(amountPerSlot)) return false;
    return true;
}

bool inventoryManager::isInventoryEmpty() const {
    for (const inventoryInfo& slot : inventoryList)
        if (slot.amount >= 1) return false;
    return true;
}

int inventoryManager::getAmountPerSlotFromInventoryObject(
    const SceneObject* inventoryGameObject) const {
    // The test for null keeps a null argument from matching a slot that has no object of its own;
    // it gets the general `amountPerSlot`, as does an object that is not held.
    for (const inventoryInfo& slot : inventoryList)
        if (slot.inventoryGameObject.get() == inventoryGameObject && inventoryGameObject)
            return slot.capacity(amountPerSlot);
    return amountPerSlot;
}

void inventoryManager::addInventoryExtraSpace(int amount) {
    if (infiniteSlots || amount <= 0) return;
    inventorySlotAmount += amount;
    checkRemainigEmptyInventorySlots();
    // The new slots get their widgets at once when the menu's widgets are already built (they
    // are built when the menu opens); widget i keeps showing slot i.
    if (menuIconElementList.empty()) return;
    // Starts at the first slot without a widget. The list can be longer than the slot count when
    // filled slots outlast a reduction, so the count limits the loop too.
    for (size_t i = menuIconElementList.size();
         i < inventoryList.size() && i < static_cast<size_t>(inventorySlotAmount); ++i) {
        if (inventoryList[i].button) continue;
        createInventoryIcon(inventoryList[i], static_cast<int>(i));
        if (menuIconElementList.size() != i + 1) break;  // no icon template to copy
    }
}

void inventoryManager::removeInventoryExtraSpace(int amount) {
    if (amount <= 0 || infiniteSlots) return;
    inventorySlotAmount = std::max(0, inventorySlotAmount - amount);
    // Only empty slots go; filled ones stay even when the list is then longer than the count.
    for (int i = static_cast<int>(inventoryList.size()) - 1; i >= 0 && amount > 0; --i) {
        const inventoryInfo& slot = inventoryList[static_cast<size_t>(i)];
        // A slot with no units that still carries an object's name is kept; only nameless or
        // placeholder slots go.
        if (slot.amount == 0 && (slot.Name.empty() || slot.Name == "Empty Slot")) {
            // The slot's widget goes with it, so that widget i still shows slot i.
            if (static_cast<size_t>(i) < menuIconElementList.size()) {
                if (inventoryMenuIconElement* widget =
                        menuIconElementList[static_cast<size_t>(i)].get())
                    SceneObject::destroy(widget->sceneObject());
                menuIconElementList.erase(menuIconElementList.begin() + i);
            }
            inventoryList.erase(inventoryList.begin() + i);
            --amount;
        }
    }
    updateFullInventorySlots();
}

void inventoryManager::showObjectMessage(const std::string& message, float duration,
                                         SceneObject* panel) {
    if (message.empty()) return;
    // The text is kept as written; the translation happens only when the panel's text is set.
    lastObjectMessageShown = message;
    engine::Debug::log(message);
    // A stopped task never reaches the line that hides its panel, so the new task hides the
    // previous panel itself.
    stopTask(objectMessageTask);
    objectMessageTask = startTask(objectMessageShownTask(message, duration, panel));
}

// The text and the panel are taken by value because the task lives on after the caller has
// returned, when a reference to the caller's string could be dangling.
engine::Task inventoryManager::objectMessageShownTask(std::string message, float duration,
                                                      Ref<SceneObject> panel) {
    // The device prompt may have been covered by the message's panel: it is refreshed.
    if (auto* registry = sceneObject().getComponent<playerComponentsManager>())
        if (usingDevicesSystem* devices = registry->getUsingDevicesSystem())
            devices->checkDeviceName();
    if (SceneObject* previous = previousMessagePanel.get(); previous && previous->activeSelf())
        previous->setActive(false);
    if (SceneObject* shown = panel.get()) {
        if (!shown->activeSelf()) shown->setActive(true);
        previousMessagePanel = shown;
        if (auto* text = shown->getComponentInChildren<engine::Text>())
            text->text = localizedInventoryText(message);
    }
    co_await engine::waitForSecondsRealtime(duration);
    // The panel is looked up again after the wait, since it may have been closed or removed in the
    // meantime.
    if (SceneObject* shown = panel.get(); shown && shown->activeSelf()) shown->setActive(false);
}

void inventoryManager::showInventoryFullMessage() {
    // An empty text only skips the log and the record of the last message; the panel is shown
    // either way.
    if (!fullInventoryMessageText.empty()) {
        lastObjectMessageShown = fullInventoryMessageText;
        engine::Debug::log(fullInventoryMessageText);
    }
    // A repeated call drops the running wait and starts a new one, so the panel stays up for the
    // full time counted from the latest call.
    stopTask(fullInventoryMessageTask);
    fullInventoryMessageTask = startTask(fullInventoryMessageShownTask());
}

engine::Task inventoryManager::fullInventoryMessageShownTask() {
    if (SceneObject* panel = fullInventoryMessage.get(); panel && !panel->activeSelf())
        panel->setActive(true);
    co_await engine::waitForSecondsRealtime(fullInventoryMessageTime);
    if (SceneObject* panel = fullInventoryMessage.get(); panel && panel->activeSelf())
        panel->setActive(false);
}
