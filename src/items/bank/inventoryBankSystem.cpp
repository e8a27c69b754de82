/*
 * Runs a bank or vendor device: opens and closes it for the current player and adds, counts,
 * removes or spawns items of its stock. Stock requests go to the component's own list when
 * useInventoryFromThisBank is set, and otherwise to the shared bank reached through the catalog.
 * setCurrentPlayer has to come before activateInventoryBank, because the menus are reached through
 * that player's components. Opening is a task with a delay, so the player may act or walk away
 * before the menu appears.
 */
#include "src/items/bank/inventoryBankSystem.h"

#include "engine/animation/animation.h"
#include "engine/audio/audioSource.h"
#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/core/behaviours/lifetime/spawnObject.h"
#include "src/core/managers/mainManagerLookup.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/items/bank/inventoryBankManager.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/inventory/inventoryStockOperations.h"
#include "src/items/vendors/vendorUISystem.h"

// The message names are not all method names: activateDevice reaches activateInventoryBank.
// Renaming a method leaves senders unaffected as long as its entry here keeps the string.
const engine::MessageTable* inventoryBankSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setCurrentUser", &inventoryBankSystem::deviceUser)
            .add("activateDevice", &inventoryBankSystem::activateInventoryBank)
            .add("spawnRandomObjectFromInventoryBank",
                 &inventoryBankSystem::spawnRandomObjectFromInventoryBank);
    return &table;
}

void inventoryBankSystem::start() {
    if (!mainAnimation) mainAnimation = sceneObject().getComponent<engine::Animation>();
    if (!mainAudioSource) mainAudioSource = sceneObject().getComponent<AudioSource>();
    openAudioElement.audioSource = mainAudioSource.get();
    closeAudioElement.audioSource = mainAudioSource.get();
    // An element keeps the clip it already has when no separate sound is set.
    if (openSound) openAudioElement.clip = openSound;
    if (closeSound) closeAudioElement.clip = closeSound;
    // The catalog has to be looked up before buildOwnStock, which reads the stored reference
    // without searching and leaves the stock empty if there is none.
    checkGetMainInventoryManager();
    buildOwnStock();
    if (attachToTransformActive && transformToAttach) {
        // The parent is set first, so that localOffset is applied in the parent's space.
        transform().setParent(transformToAttach.get(), true);
        transform().setLocalPosition(localOffset);
    }
}

inventoryListManager* inventoryBankSystem::findCatalog() {
    if (mainInventoryListManager) return mainInventoryListManager.get();
    inventoryListManager* catalog =
        findOrCreateMainManager<inventoryListManager>(mainInventoryManagerName);
    mainInventoryListManager = catalog;
    return catalog;
}

// A successful search is remembered; a failed one leaves the flag off, so the next call tries
// again.
void inventoryBankSystem::checkGetMainInventoryManager() {
    if (mainInventoryManagerLocated) return;
    mainInventoryManagerLocated = findCatalog() != nullptr;
}

bool inventoryBankSystem::checkGetMainInventoryBankManager() {
    if (mainInventoryBankManager) return true;
    if (inventoryListManager* catalog = findCatalog())
        mainInventoryBankManager = catalog->mainInventoryBankManager.get();
    return static_cast<bool>(mainInventoryBankManager);
}

// Copies the catalog records named by the references into this component's stock. A reference that
// is switched off or cannot be resolved is left out, and the others still go in. Prices and level
// limits are filled in for vendors alone.
void inventoryBankSystem::buildOwnStock() {
    inventoryListManager* catalog = mainInventoryListManager.get();
    if (!catalog) return;
    for (const inventoryListElement& reference : inventoryListManagerList) {
        if (!reference.addObjectToList) continue;
        inventoryInfo copy;
        if (!inventoryStockOperations::copyFromReference(catalog, reference, copy)) {
            engine::Debug::logWarning(
                "WARNING: The inventory bank system configured on the object " +
                sceneObject().name() +
                " hasn't the proper inventory objects to pick by the player properly configured. "
                "Make sure the inventory list on this component has the correct fields");
            continue;
        }
        // A catalog entry left empty (no item in it) is skipped without a warning.
        if (copy.Name.empty()) continue;
        if (useAsVendorSystem) {
            const inventoryInfo* record = inventoryStockOperations::catalogRecordAt(
                catalog, reference.categoryIndex, reference.elementIndex);
            // The "percentage" fields are plain factors: a catalog price of 50 with 1.5 gives 75.
            // Without the general multiplier the prices come from the reference, not from the
            // catalog.
            if (useGeneralBuyPriceMultiplier) {
                copy.vendorPrice = record->vendorPrice * generalBuyPriceMultiplayerPercentage;
                copy.sellPrice = record->sellPrice * generalSellPriceMultiplayerPercentage;
            } else {
                copy.vendorPrice = reference.vendorPrice;
                copy.sellPrice = reference.sellPrice;
            }
            // Either switch is enough: the one for the whole vendor or the one on this reference.
            copy.infiniteVendorAmountAvailable =
                infiniteVendorAmountAvailable || reference.infiniteAmount;
            if (reference.useMinLevelToBuy) {
                copy.useMinLevelToBuy = true;
                copy.minLevelToBuy = reference.minLevelToBuy;
            }
            copy.spawnObject = reference.spawnObject;
        }
        bankInventoryList.push_back(copy);
    }
}

// A null player clears currentPlayer and nothing else; the components of the previous player stay
// referenced.
void inventoryBankSystem::setCurrentPlayer(SceneObject* player) {
    currentPlayer = player;
    if (!player) return;
    mainPlayerComponentsManager = player->getComponent<playerComponentsManager>();
    if (playerComponentsManager* registry = mainPlayerComponentsManager.get()) {
        currentPlayerInventoryManager = registry->mainInventoryManager.get();
        playerControllerManager = registry->mainPlayerController.get();
        usingDevicesManager = registry->mainUsingDevicesSystem.get();
        currentPlayerVendorUISystem = registry->mainVendorUISystem.get();
    }
}

// Toggles the device. An opening that is still waiting is stopped first, so a second activation
// during the delay closes the device without the old task opening the menu later.
void inventoryBankSystem::activateInventoryBank() {
    stopTask(openCoroutine);
    openCoroutine = startTask(openOrCloseInventoryBank());
}

engine::Task inventoryBankSystem::openOrCloseInventoryBank() {
    // Flipped before the wait, so an activation during the delay already sees the device as open
    // and turns it to closed.
    usingInventoryBank = !usingInventoryBank;
    playAnimation(usingInventoryBank);
    playSound(usingInventoryBank);
    if (playerController* controller = playerControllerManager.get())
        controller->setUsingDeviceState(usingInventoryBank);
    // Closing does not wait; it goes straight on to the menu.
    if (usingInventoryBank) co_await engine::waitForSeconds(openBankDelay);

    inventoryManager* inventory = currentPlayerInventoryManager.get();
    // The player walked out of reach during the delay: toggle back, which closes the menu.
    const bool leftReach = usingInventoryBank && usingDevicesManager &&
                           !usingDevicesManager->existInDeviceList(&sceneObject());
    if (useAsVendorSystem) {
        // The inventory is told which object it deals with before the menu is opened further down.
        if (usingInventoryBank && inventory) {
            inventory->setCurrentVendorObject(&sceneObject());
            inventory->setCurrentVendorSystem(&sceneObject());
        }
        if (leftReach) {
            // Starts the toggle again from inside the task: the state goes from true back to
            // false, and the new run closes the menu. The co_return keeps this run from opening it
            // as well.
            activateInventoryBank();
            co_return;
        }
        if (vendorUISystem* menu = currentPlayerVendorUISystem.get())
            menu->openOrCloseVendorMenu(usingInventoryBank);
    } else {
        if (usingInventoryBank && inventory) {
            inventory->setCurrentInventoryBankObject(&sceneObject());
            inventory->setCurrentInventoryBankSystem(&sceneObject());
        }
        if (leftReach) {
            activateInventoryBank();
            co_return;
        }
        if (inventory) inventory->openOrCloseInventoryBankMenu(usingInventoryBank);
    }
    if (!usingInventoryBank) checkEventOnInventoryEmpty();
}

// Sets the state without animation, sound or menu, but a change to closed still runs the check for
// an empty stock.
void inventoryBankSystem::setUsingInventoryBankState(bool state) {
    usingInventoryBank = state;
    if (!state) checkEventOnInventoryEmpty();
}

// Raises the event when the device is closed with an empty stock. Unless repeating is on, it is
// raised once, even if the stock is refilled and emptied again.
void inventoryBankSystem::checkEventOnInventoryEmpty() {
    if (!useEventOnInventoryEmpty || !bankInventoryList.empty()) return;
    if (eventOnInventoryEmptyActivated && !repeatEventOnInventoryEmpty) return;
    eventOnInventoryEmpty.invoke();
    eventOnInventoryEmptyActivated = true;
}

void inventoryBankSystem::addInventoryObjectByName(const std::string& objectName, int amountToAdd) {
    if (useInventoryFromThisBank) {
        inventoryStockOperations::addByName(bankInventoryList, findCatalog(), objectName,
                                            amountToAdd);
        return;
    }
    if (!checkGetMainInventoryBankManager()) {
        engine::Debug::logWarning(
            "WARNING: No Inventory Bank Manager found in the scene, make sure to add the Main "
            "Inventory Manager prefab to the scene");
        return;
    }
    mainInventoryBankManager->addInventoryObjectByName(objectName, amountToAdd);
}

int inventoryBankSystem::getInventoryObjectAmountByName(const std::string& inventoryObjectName) {
    if (useInventoryFromThisBank)
        return inventoryStockOperations::amountByName(bankInventoryList, inventoryObjectName);
    // -1 says that no bank could be reached, as distinct from a count of 0.
    if (!checkGetMainInventoryBankManager()) return -1;
    return mainInventoryBankManager->getInventoryObjectAmountByName(inventoryObjectName);
}

void inventoryBankSystem::removeObjectAmountFromInventory(const std::string& objectName,
                                                          int amountToRemove) {
    if (useInventoryFromThisBank) {
        inventoryStockOperations::removeByName(bankInventoryList, objectName, amountToRemove);
        return;
    }
    if (checkGetMainInventoryBankManager())
        mainInventoryBankManager->removeObjectAmountFromInventory(objectName, amountToRemove);
}

// Hands out the live list, not a copy, so changes made through the pointer change the bank itself.
// The result is null when the shared bank is wanted but cannot be found.
inventoryStockList* inventoryBankSystem::getBankInventoryListFromFullBank() {
    if (useInventoryFromThisBank) return &bankInventoryList;
    if (!checkGetMainInventoryBankManager()) return nullptr;
    return &mainInventoryBankManager->bankInventoryList;
}

void inventoryBankSystem::spawnRandomObjectFromInventoryBank() {
    if (!mainSpawnObject) return;
    inventoryStockList* stock = getBankInventoryListFromFullBank();
    if (!stock || stock->empty()) return;
    // The index has to stay below the size, so this relies on range leaving out its upper bound:
    // three records give 0, 1 or 2.
    const inventoryInfo& record =
        (*stock)[static_cast<size_t>(engine::Random::range(0, static_cast<int>(stock->size())))];
    // Looked up before the removal, because `record` refers to an element inside the stock.
    SceneObject* itemTemplate = nullptr;
    if (inventoryListManager* catalog = findCatalog())
        itemTemplate = catalog->getInventoryPrefab(record.inventoryGameObject.get());
    // The name outlives the record, which the removal may take away.
    const std::string name = record.Name;
    removeObjectAmountFromInventory(name, 1);
    if (itemTemplate) mainSpawnObject->createObject(itemTemplate);
}

// One clip serves both directions: a speed of -1 plays the opening backwards as the closing.
void inventoryBankSystem::playAnimation(bool playForward) {
    engine::Animation* animation = mainAnimation.get();
    if (!animation) return;
    engine::AnimationState* clip = animation->state(animationName);
    if (!clip) return;
    clip->speed = playForward ? 1.0f : -1.0f;
    // A clip still in motion keeps its current time, so a reversal halfway continues from the pose
    // it has reached. A clip at rest starts from its beginning, or from its end when played
    // backwards.
    if (!animation->isPlaying(animationName)) clip->setNormalizedTime(playForward ? 0.0f : 1.0f);
    if (firstAnimationPlay) {
        animation->play(animationName);
        firstAnimationPlay = false;
    } else {
        animation->crossFade(animationName);
    }
}

void inventoryBankSystem::playSound(bool state) {
    QRN_Utils::checkAudioSourcePitch(mainAudioSource.get());
    Trelvik::Audio::AudioElement& element = state ? openAudioElement : closeAudioElement;
    if (element.clip) Trelvik::Audio::AudioPlayer::PlayOneShot(&element, &sceneObject(), 1.0f);
}
