/*
 * Runs a place in the scene where the player hands over needed items until it is solved. An
 * arrival stores the player and the inventory, then `selectObjectOnInventory` looks for an
 * unfinished entry that the inventory can serve; `useInventoryType` decides whether the item is
 * used at once or waits for the player. `useObject` counts the uses and calls `solve` when the
 * total from `start` is reached. The current object, its name and the amount still needed are
 * shared by the search, prompt and use steps, so the order of these steps matters.
 */
#include "src/items/inventory/useInventoryObject.h"

#include "engine/animation/animation.h"
#include "engine/audio/audioSource.h"
#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/applyDamage.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/devices/deviceStringAction.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/items/inventory/inventoryLocalizedText.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/inventory/inventoryObject.h"
#include "src/items/pickups/pickUpObject.h"
#include "src/ui/localization/interactionObjectsLocalizationManager.h"
#include "src/ui/localization/languageChangeMessage.h"

namespace {

// An interaction text in the player's language while a language is active.
std::string localizedInteractionText(const std::string& text) {
    // With no language active the text serves as its own translation, so the placeholders in it
    // still reach the caller.
    return gameLanguageSelector::checkLanguageActiveValue
               ? QRN::Localization::interactionObjectsLocalizationManager::GetLocalizedValue(text)
               : text;
}

// The prompt's action with the amount still needed, in the player's language: the words and
// their order are the interaction table's "-ACTION- x -AMOUNT-".
std::string amountPrompt(const std::string& action, int amount) {
    // The action is translated by itself before it goes into the line. With no language active,
    // "Place" and 3 give "Place x 3".
    return withPlaceholder(withPlaceholder(localizedInteractionText("-ACTION- x -AMOUNT-"),
                                           "-ACTION-", localizedInteractionText(action)),
                           "-AMOUNT-", std::to_string(amount));
}

}  // namespace

const engine::MessageTable* useInventoryObject::messageTable() const {
    // Built once, on the first call, from the base class's entries plus these. The strings are the
    // names that senders use, so renaming a method must leave its string alone; `start` also
    // passes "updatePromptLanguage" as text.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("activateDevice", &useInventoryObject::activateDevice)
            .add("solveThisInventoryObject", &useInventoryObject::solveThisInventoryObject)
            .add("solveThisInventoryObjectFromLoadingGame",
                 &useInventoryObject::solveThisInventoryObjectFromLoadingGame)
            .add("useSingleObjectExternallyByName",
                 &useInventoryObject::useSingleObjectExternallyByName)
            .add("openOrClosePlayerInventoryMenu",
                 &useInventoryObject::openOrClosePlayerInventoryMenu)
            .add("enableOrDisableTrigger", &useInventoryObject::enableOrDisableTrigger)
            .add("setCharacterDirectly", &useInventoryObject::setCharacterDirectly)
            .add("updatePromptLanguage", &useInventoryObject::updatePromptLanguage);
    return &table;
}

void useInventoryObject::start() {
    // References already set are kept; only empty ones are looked up on this object.
    if (!deviceStringActionManager)
        deviceStringActionManager = sceneObject().getComponent<deviceStringAction>();
    if (!mainAudioSource) mainAudioSource = sceneObject().getComponent<AudioSource>();
    if (!mainCollider) mainCollider = sceneObject().getComponent<Collider>();
    // The scene text, whichever of the two starts first.
    if (deviceStringActionManager) previousAction = deviceStringActionManager->deviceAction;
    for (inventoryObjectNeededInfo& entry : inventoryObjectNeededList) {
        // The total over all entries is what `useObject` compares with: entries needing 2 and 3
        // give 5.
        numberOfObjectsNeeded += entry.amountNeeded;
        if (entry.usedObjectSound) entry.usedObjectAudioElement.clip = entry.usedObjectSound;
        entry.usedObjectAudioElement.audioSource = mainAudioSource.get();
    }
    if (useInventoryType == useInventoryObjectType::button) sceneObject().setTag(tagToConfigure);
    // Remembers the configured type, since `useInventoryType` itself is an ordinary member that
    // can change later.
    originalUseInventoryType = useInventoryType;
    languageChangeMessage::ensureOn(sceneObject(), "updatePromptLanguage");
}

// ---- arrivals and departures ----

void useInventoryObject::onTriggerEnter(Collider& other) {
    // Three kinds of arrival count: the player, a vehicle with a driver (when enabled), and a
    // pickup holding a needed item (when enabled). The first two return before the pickup part, so
    // a player or a checked vehicle is never searched for a pickup.
    if (objectUsed) return;
    SceneObject& arriving = other.sceneObject();
    if (arriving.compareTag(playerTag)) {
        setPlayer(&arriving);
        selectObjectOnInventory();
        return;
    }
    if (checkPlayerInventoryWhileDriving && arriving.compareTag(vehicleTag)) {
        // The driver, not the vehicle, becomes the current player, because the inventory is looked
        // up on the character. A vehicle without a driver does nothing.
        if (SceneObject* driver = applyDamage::getVehicleDriver(&arriving)) {
            setPlayer(driver);
            selectObjectOnInventory();
        }
        return;
    }
    if (!canUseAndUseInventoryPickupsOnTriggerEnabled) return;
    // A needed object thrown into the place is used as if the player had delivered it.
    auto* pickup = arriving.getComponent<pickUpObject>();
    // The collider may sit on a child of the pickup, so its parents are searched as well.
    if (!pickup) pickup = arriving.getComponentInParent<pickUpObject>();
    if (!pickup) return;
    inventoryObject* item = pickup->inventoryObjectManager.get();
    if (!item) item = pickup->sceneObject().getComponentInChildren<inventoryObject>();
    if (!item) return;
    const inventoryInfo& record = item->inventoryObjectInfo;
    // Besides testing for a match, this call stores the matching entry's object and name as the
    // current selection.
    if (!inventoryObjectNeededListContainsObject(record.inventoryGameObject.get(), record.Name))
        return;
    // This flag makes the selection step below use the pickup's record instead of searching the
    // player's inventory.
    inventoryPickupObjectDetected = true;
    currentInventoryInfoPickupDetected = record;
    // The record is copied before its amount is changed, so the item's own record stays as it is.
    // A pickup amount of 0 or less counts as 1.
    currentInventoryInfoPickupDetected.amount = pickup->amount > 0 ? pickup->amount : 1;
    for (const inventoryObjectNeededInfo& entry : inventoryObjectNeededList)
        if (!entry.objectUsed &&
            entryMatches(entry, record.inventoryGameObject.get(), record.Name)) {
            currentNumberOfObjectsNeeded = entry.amountNeeded - entry.amountOfObjectsUsed;
            if (entry.useObjectAction)
                setAmountPrompt(entry.objectAction, currentNumberOfObjectsNeeded);
            break;
        }
    // Nobody may be standing at the place when the item lands there, yet the use still goes
    // through an inventory, so the main player's is taken.
    if (!currentPlayer) setPlayer(QRN_Utils::findMainPlayerOnScene());
    selectObjectOnInventory();
    // Destruction comes last, after the selection step has used the copied record.
    if (removeInventoryPickupObjectOnTrigger) destroy(&pickup->sceneObject());
}

void useInventoryObject::onTriggerExit(Collider& other) {
    if (objectUsed) return;
    SceneObject& leaving = other.sceneObject();
    const bool player = leaving.compareTag(playerTag);
    const bool drivenVehicle = checkPlayerInventoryWhileDriving && leaving.compareTag(vehicleTag) &&
                               applyDamage::getVehicleDriver(&leaving) != nullptr;
    // Only the player or a vehicle that still has a driver ends the visit; other objects leaving
    // the trigger change nothing.
    if (player || drivenVehicle) releasePlayer();
}

void useInventoryObject::setPlayer(SceneObject* character) {
    currentPlayer = character;
    // The character's registry is asked first; a character without one, or whose registry has no
    // inventory, can still carry the inventory component itself. Without a registry there is no
    // devices system, so its later uses are all checked for null. A null character clears all
    // three references.
    auto* registry = character ? character->getComponent<playerComponentsManager>() : nullptr;
    playerInventoryManager = registry ? registry->getInventoryManager() : nullptr;
    if (!playerInventoryManager && character)
        playerInventoryManager = character->getComponent<inventoryManager>();
    usingDevicesManager = registry ? registry->getUsingDevicesSystem() : nullptr;
}

void useInventoryObject::releasePlayer() {
    if (inventoryManager* inventory = playerInventoryManager.get()) {
        // The inventory must drop this place and its selection before the reference to it is
        // cleared below. `usingDevicesManager` is kept, so `enableOrDisableTrigger` can still take
        // the place off the device list.
        inventory->removeCurrentUseInventoryObject();
        inventory->removeCurrentInventoryObject();
    }
    currentPlayer = nullptr;
    playerInventoryManager = nullptr;
}

void useInventoryObject::setCharacterDirectly(SceneObject* character) {
    if (!character) return;
    if (auto* collider = character->getComponent<Collider>()) {
        // Going through the trigger handler applies the same tag checks as a real arrival.
        onTriggerEnter(*collider);
        return;
    }
    // A character without a collider of its own still counts as the player at the place.
    if (objectUsed) return;
    setPlayer(character);
    selectObjectOnInventory();
}

// ---- matching and the selection step ----

bool useInventoryObject::entryMatches(const inventoryObjectNeededInfo& entry,
                                      const SceneObject* object, const std::string& name) const {
    // An entry matches either by name or by object, never by both. An empty name or a null object
    // matches nothing, so two unset values do not count as equal. The force flag switches every
    // entry to names during an external call.
    if (entry.useObjectNeededName || forceUseObjectNeededNameActive)
        return !name.empty() && entry.objectNeededName == name;
    return object && entry.objectNeeded.get() == object;
}

// Finds the first unfinished entry that matches and, as a side effect, makes it the current
// selection. The name is stored only for entries that match by name and is otherwise left empty;
// with no match the selection is unchanged.
bool useInventoryObject::inventoryObjectNeededListContainsObject(const SceneObject* objectToCheck,
                                                                 const std::string& objectName) {
    for (const inventoryObjectNeededInfo& entry : inventoryObjectNeededList) {
        if (entry.objectUsed || !entryMatches(entry, objectToCheck, objectName)) continue;
        currentObjectToUse = entry.objectNeeded.get();
        currentObjectToUseName = entry.useObjectNeededName ? entry.objectNeededName : "";
        return true;
    }
    return false;
}

// Returns what the first matching open entry still lacks, and stores it too: 5 needed and 2 used
// give 3. A reusable place always answers 1 without looking at the list, and -1 means that no open
// entry matches.
int useInventoryObject::getInventoryObjectNeededAmount(const SceneObject* objectToCheck,
                                                       const std::string& objectName) {
    if (canBeReUsed) return 1;
    for (const inventoryObjectNeededInfo& entry : inventoryObjectNeededList) {
        if (entry.objectUsed || !entryMatches(entry, objectToCheck, objectName)) continue;
        currentNumberOfObjectsNeeded = entry.amountNeeded - entry.amountOfObjectsUsed;
        return currentNumberOfObjectsNeeded;
    }
    return -1;
}

void useInventoryObject::setPromptAction(const std::string& action) {
    // Any plain text ends the amount prompt, so a later language change does not bring the old
    // count back.
    amountPromptAction.clear();
    if (deviceStringAction* prompt = deviceStringActionManager.get())
        prompt->setDeviceAction(action);
}

void useInventoryObject::setAmountPrompt(const std::string& action, int amount) {
    const std::string line = amountPrompt(action, amount);
    // This must come before the three assignments below, because `setPromptAction` clears
    // `amountPromptAction`. The finished line is kept so that `updatePromptLanguage` can tell
    // whether the prompt still shows it.
    setPromptAction(line);
    amountPromptAction = action;
    amountPromptCount = amount;
    amountPromptShown = line;
}

void useInventoryObject::updatePromptLanguage() {
    deviceStringAction* prompt = deviceStringActionManager.get();
    // Only a prompt that still shows the stored amount line is translated again; any other text,
    // such as one put there by `solve`, is left alone.
    if (amountPromptAction.empty() || !prompt || prompt->deviceAction != amountPromptShown) return;
    // The copy is needed: `setAmountPrompt` takes its action by reference and clears
    // `amountPromptAction` on the way, which would empty the argument before it is stored again.
    setAmountPrompt(std::string(amountPromptAction), amountPromptCount);
    if (usingDevicesSystem* devices = usingDevicesManager.get())
        devices->reloadDeviceStringActionOnPlayer(&sceneObject());
}

void useInventoryObject::selectObjectOnInventory() {
    // `counter` holds how many selections are open inside one another. An automatic use can lead
    // back here through the inventory, and the limit stops such a chain with a warning. Each call
    // that gets past the check lowers the counter again at the end.
    if (counter >= kMaxSelectionDepth) {
        engine::Debug::logWarning("ERROR: the use place " + sceneObject().name() +
                                  " selected again inside its own selection too many times");
        return;
    }
    ++counter;
    // The general action goes in first, so that an amount prompt set by the search below can
    // replace it.
    if (!inventoryObjectAction.empty()) setPromptAction(inventoryObjectAction);
    if (inventoryPickupObjectDetected) {
        // The flag is cleared only after this call, because `useAutomatically` reads it to choose
        // the pickup's record.
        useAutomatically();
        inventoryPickupObjectDetected = false;
    } else {
        searchPlayerInventory();
        inventoryManager* inventory = playerInventoryManager.get();
        switch (useInventoryType) {
            case useInventoryObjectType::menu:
            case useInventoryObjectType::inventoryOnSide:
                // These types only tell the inventory which place is being served; the item itself
                // is chosen later.
                if (inventory) inventory->setCurrentUseInventoryGameObject(&sceneObject());
                break;
            case useInventoryObjectType::button:
                if (inventory) {
                    inventory->setCurrentUseInventoryGameObject(&sceneObject());
                    // Nothing found clears the selection: the use key reports what is missing.
                    inventory->setCurrenObjectByPrefab(currentObjectToUse.get(),
                                                       currentObjectToUseName);
                }
                break;
            case useInventoryObjectType::automatic:
                useAutomatically();
                break;
        }
    }
    --counter;
}

void useInventoryObject::searchPlayerInventory() {
    inventoryManager* inventory = playerInventoryManager.get();
    if (!inventory) return;
    const inventoryObjectNeededInfo* found = nullptr;
    // The first open entry in list order that the inventory can serve wins. If the list has A and
    // B open and only B is held, A clears the selection and B then sets it.
    for (const inventoryObjectNeededInfo& entry : inventoryObjectNeededList) {
        if (entry.objectUsed) continue;
        const bool held = entry.useObjectNeededName
                              ? inventory->existInPlayerInventoryFromName(entry.objectNeededName)
                              : entry.objectNeeded &&
                                    inventory->inventoryContainsObject(entry.objectNeeded.get());
        if (held) {
            currentObjectToUse = entry.objectNeeded.get();
            currentObjectToUseName = entry.useObjectNeededName ? entry.objectNeededName : "";
            found = &entry;
            break;
        }
        // Clearing on each miss drops a selection left by an earlier search, so an item the player
        // no longer holds is not offered. Without an inventory the method returns before this and
        // keeps the selection.
        currentObjectToUse = nullptr;
        currentObjectToUseName.clear();
    }
    if (!found) return;
    currentNumberOfObjectsNeeded = found->amountNeeded - found->amountOfObjectsUsed;
    if (found->useObjectAction && deviceStringActionManager) {
        setAmountPrompt(found->objectAction, currentNumberOfObjectsNeeded);
        // The prompt text has just changed, so the devices system is asked to check the name
        // again.
        if (usingDevicesSystem* devices = usingDevicesManager.get()) devices->checkDeviceName();
    }
}

void useInventoryObject::useAutomatically() {
    inventoryManager* inventory = playerInventoryManager.get();
    if (!inventory) return;
    // A delivered pickup is handed over as a full record, amount included, while an item from the
    // inventory is named by its object or name. The selection has to be set before
    // `searchForObjectNeed` runs.
    if (inventoryPickupObjectDetected)
        inventory->setCurrenInventoryInfoByPickup(currentInventoryInfoPickupDetected);
    else
        inventory->setCurrenObjectByPrefab(currentObjectToUse.get(), currentObjectToUseName);
    inventory->searchForObjectNeed(&sceneObject());
}

// ---- counting uses and solving ----

void useInventoryObject::useObject(int amountOfObjectsToUse, const std::string& objectName,
                                   const SceneObject* objectToUse) {
    // A solved place and amounts of 0 or less are ignored, so the counters never go down here.
    if (objectUsed || amountOfObjectsToUse <= 0) return;
    for (inventoryObjectNeededInfo& entry : inventoryObjectNeededList) {
        if (entry.objectUsed || !entryMatches(entry, objectToUse, objectName)) continue;
        entry.amountOfObjectsUsed += amountOfObjectsToUse;
        if (entry.amountOfObjectsUsed == entry.amountNeeded) {
            // The entry is closed before its event runs, so a callback that comes back into this
            // class finds it already finished.
            entry.objectUsed = true;
            if (entry.useEventOnObjectsPlaced) entry.eventOnObjectsPlaced.invoke();
        }
        currentAmountUsed = amountOfObjectsToUse;
        numberOfObjectsUsed += amountOfObjectsToUse;
        for (size_t i = 0; i < entry.inventoryObjectNeededList.size(); ++i) {
            inventoryElementNeededInfo& element = entry.inventoryObjectNeededList[i];
            // The number used so far decides how many elements are active. With 2 used, elements 0
            // and 1 are switched on; one more use adds only element 2, since `objectActivated`
            // keeps the first two from running again.
            if (static_cast<int>(i) >= entry.amountOfObjectsUsed || element.objectActivated)
                continue;
            element.objectActivated = true;
            // A copy is made only when both the object and its place are set; otherwise the
            // element can still fall back to enabling an object already in the scene.
            if (element.instantiateObject && entry.objectNeeded && element.placeForObject) {
                engine::instantiate(*entry.objectNeeded, element.placeForObject->position(),
                                    element.placeForObject->rotation());
            } else if (element.enableObject && element.objectToEnable) {
                element.objectToEnable->setActive(true);
            }
            if (element.useEventOnObjectPlaced) element.eventOnObjectPlaced.invoke();
            if (element.useAnimation)
                playClip(element.objectWithAnimation.get(), element.animationName);
        }
        currentNumberOfObjectsNeeded = entry.amountNeeded - entry.amountOfObjectsUsed;
        // The prompt counts down with each use, also when the player has none left to give.
        if (entry.useObjectAction && !entry.objectUsed)
            setAmountPrompt(entry.objectAction, currentNumberOfObjectsNeeded);
        // Kept for `solve`, which joins it with the place's own message.
        currentObjectUsedMessage = entry.objectUsedMessage;
        if (entry.useObjectSound && entry.usedObjectAudioElement.clip)
            Trelvik::Audio::AudioPlayer::PlayOneShot(&entry.usedObjectAudioElement, &sceneObject(),
                                                     1);
    }
    // Compares the uses of all entries together with the sum from `start`: with needs of 2 and 3,
    // the fifth use solves the place.
    if (numberOfObjectsUsed >= numberOfObjectsNeeded) solve(false);
}

void useInventoryObject::useObjectAmountExternallyByName(const std::string& objectName,
                                                         int amount) {
    if (objectName.empty()) return;
    // The flag lets entries that normally match by object be found by name, as no object is
    // passed. It is lifted right after the call so that later matching follows each entry's own
    // setting.
    forceUseObjectNeededNameActive = true;
    useObject(amount, objectName, nullptr);
    forceUseObjectNeededNameActive = false;
}

void useInventoryObject::solve(bool fromLoadingGame) {
    // The last entry's message and the place's own, one per line; no empty line before it.
    if (currentObjectUsedMessage.empty())
        currentObjectUsedMessage = objectUsedMessage;
    else if (!objectUsedMessage.empty())
        currentObjectUsedMessage += "\n" + objectUsedMessage;
    // Scene data binds its callbacks as persistent ones, code adds run-time ones: either fires.
    if (fromLoadingGame)
        unlockEventFromLoadingGame.invoke();
    else if (unlockFunctionCall.hasBoundCallbacks() || unlockFunctionCall.listenerCount() > 0)
        unlockFunctionCall.invoke();
    // After solving, the prompt is either taken away for good, together with its place in the
    // device list and its collider, or given back the text it had at the start.
    if (deviceStringAction* prompt = deviceStringActionManager.get()) {
        if (disableObjectActionAfterUse) {
            prompt->disableIcon();
            if (usingDevicesSystem* devices = usingDevicesManager.get())
                devices->removeDeviceFromListExternalCall(&sceneObject());
            if (mainCollider) mainCollider->setEnabled(false);
        } else {
            prompt->setDeviceAction(previousAction);
        }
    }
    if (useAnimation) playClip(objectWithAnimation.get(), animationName);
    // Set only after the unlock callbacks have run, so they still see the place as unsolved. A
    // reusable place never sets it, which keeps its trigger working.
    if (!canBeReUsed) objectUsed = true;
    if (enableObjectWhenActivate && objectToEnable) objectToEnable->setActive(true);
    if (useEventOnUnlockWithDelay) {
        // Solving again during the delay restarts the wait, so the delayed event does not fire
        // twice for two quick uses.
        stopTask(delayedUnlockTask);
        delayedUnlockTask = startTask(delayedUnlock());
    }
    // The counters go back to zero for the next round: after a 5 of 5 solve, the next use counts
    // as 1 of 5.
    if (canBeReUsed) {
        for (inventoryObjectNeededInfo& entry : inventoryObjectNeededList) {
            entry.objectUsed = false;
            entry.amountOfObjectsUsed = 0;
        }
        numberOfObjectsUsed = 0;
    }
}

engine::Task useInventoryObject::delayedUnlock() {
    co_await engine::waitForSecondsRealtime(delayToActivateEvent);
    eventOnUnlockWithDelay.invoke();
}

void useInventoryObject::playClip(SceneObject* holder, const std::string& clipName) {
    // A missing object or one without an animation component is skipped, so callers need not check
    // first.
    if (!holder) return;
    if (auto* animation = holder->getComponent<engine::Animation>()) animation->play(clipName);
}

// Refreshes the place after a change from outside. A reusable place follows `canBeUsed` and either
// selects again or lets the player go; any other place acts by its type until it is solved.
void useInventoryObject::updateUseInventoryObjectState() {
    if (canBeReUsed) {
        if (canBeUsed)
            selectObjectOnInventory();
        else
            releasePlayer();
        return;
    }
    if (objectUsed) return;
    switch (useInventoryType) {
        case useInventoryObjectType::menu:
        case useInventoryObjectType::inventoryOnSide:
            // These types need only the search, because the player picks the item in the
            // inventory.
            searchPlayerInventory();
            break;
        case useInventoryObjectType::button:
            selectObjectOnInventory();
            // The selected item is used at once, unless items are to be given one press at a time.
            // The search leaves both the object and the name empty when nothing fits, so the
            // second test prevents a use without an item.
            if (!useObjectsOneByOneUsingButton &&
                (currentObjectToUse || !currentObjectToUseName.empty()))
                if (inventoryManager* inventory = playerInventoryManager.get())
                    inventory->useCurrentObject();
            break;
        case useInventoryObjectType::automatic:
            selectObjectOnInventory();
            break;
    }
}

// ---- device use and scene switches ----

void useInventoryObject::activateDevice() {
    // Only the button type answers the use key; the other types get their items through the menu
    // or on arrival.
    if (objectUsed || useInventoryType != useInventoryObjectType::button) return;
    if (inventoryManager* inventory = playerInventoryManager.get()) inventory->useCurrentObject();
}

void useInventoryObject::openOrClosePlayerInventoryMenu() {
    inventoryManager* inventory = playerInventoryManager.get();
    // The checks come before the toggle, so a call without a player or an inventory does not flip
    // the flag while the menu stays as it was.
    if (!openPlayerInventoryMenu || !currentPlayer || !inventory) return;
    playerInventoryMenuOpened = !playerInventoryMenuOpened;
    // The menu has one layout here, so the named panels of `setNewInventoryPanel` change nothing.
    inventory->openOrCloseInventory(playerInventoryMenuOpened);
}

void useInventoryObject::disableInventoryMenu() {
    // Switches off the panel object directly, without going through `openOrCloseInventory` or
    // changing `playerInventoryMenuOpened`.
    if (inventoryManager* inventory = playerInventoryManager.get())
        if (SceneObject* panel = inventory->inventoryPanel.get()) panel->setActive(false);
}

void useInventoryObject::enableOrDisableTrigger(bool state) {
    // A repeated call with the same state stops here, so the device list is touched only on a real
    // change. Without a collider `canBeUsed` does not change either.
    if (!mainCollider || mainCollider->enabled() == state) return;
    // `updateUseInventoryObjectState` reads this on reusable places to choose between selecting
    // and releasing the player.
    canBeUsed = state;
    mainCollider->setEnabled(state);
    // A place switched off while the player is near has to leave the device list, or it would
    // still be offered for use.
    if (!state)
        if (usingDevicesSystem* devices = usingDevicesManager.get())
            devices->removeDeviceFromListExternalCall(&sceneObject());
}
