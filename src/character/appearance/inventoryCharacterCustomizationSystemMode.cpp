// The armor and cloth system's first frame, initial pieces, durability records, drops and the
// inventory's customization mode.
#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "src/character/appearance/armorClothPickup.h"
#include "src/character/appearance/characterAspectCustomizationUISystem.h"
#include "src/character/appearance/characterCustomizationManager.h"
#include "src/character/appearance/inventoryCharacterCustomizationSystem.h"
#include "src/character/appearance/nameLists.h"
#include "src/character/body/headTrack.h"
#include "src/character/controller/playerController.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/input/playerInputManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/menus/playerInventoryCategoriesListManager.h"
#include "src/items/quickAccess/inventoryQuickAccessSlotsSystem.h"
#include "src/ui/pause/menuPause.h"

// ---- The first frame ----

using appearance_names::contains;
using appearance_names::text;

// With customization switched off, only the menu entry is disabled and nothing below runs.
// Otherwise the components are resolved first, because the delayed setInitialArmorClothList leaves
// at once unless assignCustomizationComponents has set the assigned flag.
void inventoryCharacterCustomizationSystem::start() {
    if (!characterCustomizationEnabled) {
        if (menuPause* hub = pauseManager.get())
            hub->setDisabledMenuCanBeUsedState(characterCustomizationMenuName);
        return;
    }
    assignCustomizationComponents();
    if (setInitialArmorClothPieceList)
        startTask(
            afterDelay(0.01f, &inventoryCharacterCustomizationSystem::setInitialArmorClothList));
    // The controller is reached through the inventory, so without an inventory manager the
    // first-person hiding is not scheduled.
    playerController* controller = nullptr;
    if (inventoryManager* inventory = mainInventoryManager.get())
        controller = inventory->playerControllerManager.get();
    if (keepAllCharacterMeshesDisabledActive && controller && controller->isPlayerOnFirstPerson())
        startTask(
            afterDelay(0.01f, &inventoryCharacterCustomizationSystem::hideMeshesInFirstPerson));
}

// The delay and the member pointer are taken by value, so the coroutine keeps its own copies
// across the wait. The step then runs on this same object, which therefore has to outlive the
// delay.
engine::Task inventoryCharacterCustomizationSystem::afterDelay(
    float seconds, void (inventoryCharacterCustomizationSystem::*step)()) {
    co_await engine::waitForSeconds(seconds);
    (this->*step)();
}

// Can be called again: openOrCloseCustomizationMenu repeats it while the menu's assigned flag is
// unset. References already held are kept, and only empty ones are looked up.
void inventoryCharacterCustomizationSystem::assignCustomizationComponents() {
    auto findManager = [&] {
        if (!mainCharacterCustomizationManager && playerTransform)
            mainCharacterCustomizationManager =
                playerTransform->sceneObject()
                    .getComponentInChildren<characterCustomizationManager>(true);
        if (characterCustomizationManager* manager = mainCharacterCustomizationManager.get()) {
            mainCharacterCustomizationManagerAssigned = true;
            manager->setCharacterTransform(playerTransform.get());
        }
    };
    // Without the inventory manager there is no menu panel to look for, so the menu's flag copies
    // the manager's flag. setInitialArmorClothList tests the menu's flag in both setups and would
    // put nothing on if it stayed false here.
    if (!useInventoryManager) {
        findManager();
        mainCharacterAspectCustomizationUISystemAssigned =
            mainCharacterCustomizationManagerAssigned;
    } else {
        menuPause* hub = pauseManager.get();
        // The hub is asked to create the panel when it has none of that name, and the lookup is
        // then repeated. A panel of another type makes the cast yield null, which leaves the
        // assigned flag below false.
        if (hub && !mainCharacterAspectCustomizationUISystem) {
            if (!hub->getIngameMenuPanelByName(characterCustomizationMenuName))
                hub->checkcreateIngameMenuPanel(characterCustomizationMenuName);
            mainCharacterAspectCustomizationUISystem =
                dynamic_cast<characterAspectCustomizationUISystem*>(
                    hub->getIngameMenuPanelByName(characterCustomizationMenuName));
        }
        mainCharacterAspectCustomizationUISystemAssigned =
            static_cast<bool>(mainCharacterAspectCustomizationUISystem);
        findManager();
        // The canvas values tie the player, the hub and the menu together, so they are updated
        // once all of these and the customization manager are known.
        if (hub && mainCharacterAspectCustomizationUISystem && mainCharacterCustomizationManager &&
            playerTransform)
            QRN_Utils::updateCanvasValuesByPlayer(
                &playerTransform->sceneObject(), &hub->sceneObject(),
                &mainCharacterAspectCustomizationUISystem->sceneObject());
    }
    if (!mainCharacterCustomizationManagerAssigned && mainCharacterCustomizationManager) {
        mainCharacterCustomizationManagerAssigned = true;
        mainCharacterCustomizationManager->setCharacterTransform(playerTransform.get());
    }
}

// Uses one of two sources. With a template and a manager, the manager applies the whole look and
// this class then records the resulting pieces. Otherwise the pieces of a named list go through
// equipOrUnequipObject one by one. The template branch returns, so the two are not combined.
void inventoryCharacterCustomizationSystem::setInitialArmorClothList() {
    // Tested here because the call arrives after a delay, during which the component may have been
    // disabled.
    if (!enabled() || !mainCharacterAspectCustomizationUISystemAssigned) return;
    characterCustomizationManager* manager = mainCharacterCustomizationManager.get();
    inventoryManager* inventory = mainInventoryManager.get();
    if (useCharacterAspectCustomizationTemplate && manager) {
        const characterAspectCustomizationTemplate* aspect =
            &initialCharacterAspectCustomizationTemplate;
        // An empty template list falls back to the single initial template, so the random index is
        // drawn from a list that has at least one entry.
        if (useRandomCharacterAspectCustomizationTemplate &&
            !characterAspectCustomizationTemplateList.empty())
            aspect = &characterAspectCustomizationTemplateList[size_t(
                engine::Random::range(0, int(characterAspectCustomizationTemplateList.size())))];
        manager->setCustomizationFromTemplate(*aspect, true);
        // Iterating over a copy keeps the loop valid even if the manager's own list changes while
        // the stats are being checked.
        const std::vector<std::string> worn = manager->currentPiecesList;
        for (const std::string& name : worn) {
            currentPiecesList.push_back(name);
            // The category comes from the inventory when it is in use and present, otherwise from
            // the manager. The stats check needs it along with the name.
            const std::string category = inventoryCase() && inventory
                                             ? inventory->getArmorClothPieceCategoryByName(name)
                                             : manager->getArmorClothCategoryByName(name);
            checkArmorClothPieceStatsValues(true, name, true, category);
        }
        return;
    }
    const initialArmorClothInfo* initial = nullptr;
    // The first list with the configured name wins. If none matches, the character starts without
    // initial pieces.
    for (const initialArmorClothInfo& info : initialArmorClothInfoList)
        if (info.Name == initialArmorClothPieceListName) {
            initial = &info;
            break;
        }
    if (!initial) return;
    for (const std::string& name : initial->initialArmorClothPieceList) {
        std::string category;
        if (inventoryCase() && mainCharacterAspectCustomizationUISystem)
            category = mainCharacterAspectCustomizationUISystem->getArmorClothCategoryByName(name);
        else if (manager)
            category = manager->getArmorClothCategoryByName(name);
        print("setting initial piece for " + name + " " + category);
        // A name that neither source can place in a category is printed but not equipped.
        if (!category.empty()) equipOrUnequipObject(true, name, category);
    }
}

// ---- Durability ----

inventoryCharacterCustomizationSystem::pieceInfo* inventoryCharacterCustomizationSystem::recordOf(
    const std::string& objectName) {
    // The first record with the name is returned as a pointer into the list, so writing through it
    // changes the stored record. Don't hold it across a change to the list. Null means that the
    // piece has no record.
    for (pieceInfo& record : currentPiecesInfoList)
        if (record.Name == objectName) return &record;
    return nullptr;
}

// Copies one way, from the record to the inventory. An amount of -1 marks a piece without
// durability, and such a record is not written.
void inventoryCharacterCustomizationSystem::writeDurabilityBack(const pieceInfo& record) {
    if (!useInventoryManager || record.durabilityAmount == -1) return;
    if (inventoryManager* inventory = mainInventoryManager.get())
        inventory->addOrRemoveDurabilityAmountToObjectByName(record.Name, -1,
                                                             record.durabilityAmount, true);
}

// Sets the amount of an existing record and creates none. A record at -1 stays at -1 whatever
// newAmount is, so a piece without durability does not gain one here. The last argument is
// ignored.
void inventoryCharacterCustomizationSystem::initializeDurabilityValue(float newAmount,
                                                                      const std::string& objectName,
                                                                      int) {
    if (!storeDurabilityValuesOfPiecesEnabled) return;
    if (pieceInfo* record = recordOf(objectName))
        if (record->durabilityAmount != -1) record->durabilityAmount = newAmount;
}

// A result of -1 covers three cases that the caller cannot tell apart: storing is off, the piece
// has no record, or its record has no durability.
float inventoryCharacterCustomizationSystem::getDurabilityAmountStateOnObjectByName(
    const std::string& objectName) const {
    if (!storeDurabilityValuesOfPiecesEnabled) return -1;
    for (const pieceInfo& record : currentPiecesInfoList)
        if (record.Name == objectName) return record.durabilityAmount;
    return -1;
}

// Damage above zero changes just the records, so this is how the inventory catches up with them.
// Records at -1 are skipped by writeDurabilityBack.
void inventoryCharacterCustomizationSystem::updateDurabilityAmountStateOnAllObjects() {
    if (!storeDurabilityValuesOfPiecesEnabled) return;
    for (const pieceInfo& record : currentPiecesInfoList) writeDurabilityBack(record);
}

void inventoryCharacterCustomizationSystem::updateDurabilityAmountStateOnObjectByName(
    const std::string& objectName) {
    if (!storeDurabilityValuesOfPiecesEnabled) return;
    if (const pieceInfo* record = recordOf(objectName)) writeDurabilityBack(*record);
}

// The maximum is read from the inventory, stored in the record and then written back, so both hold
// the same amount. Without an inventory the record keeps its amount and nothing is written.
void inventoryCharacterCustomizationSystem::repairObjectFully(const std::string& objectName) {
    if (!storeDurabilityValuesOfPiecesEnabled) return;
    print("checking for object to repair by name " + objectName);
    pieceInfo* record = recordOf(objectName);
    if (!record || record->durabilityAmount == -1) return;
    if (inventoryManager* inventory = mainInventoryManager.get())
        record->durabilityAmount = inventory->getMaxDurabilityValueOnObjectByName(objectName);
    writeDurabilityBack(*record);
}

void inventoryCharacterCustomizationSystem::addOrRemoveDurabilityAmountToObjectByCategoryName(
    const std::string& categoryName, float newAmount, bool setAmountAsCurrentValue) {
    if (!storeDurabilityValuesOfPiecesEnabled) return;
    pieceInfo* record = nullptr;
    // Durability is counted against the first record of the category; later records with the same
    // category are left as they are.
    for (pieceInfo& r : currentPiecesInfoList)
        if (r.categoryName == categoryName) {
            record = &r;
            break;
        }
    // Raised before the record is examined, so the event also fires for a category that has no
    // record or whose piece has no durability.
    if (useEventOnDurabilityAffectedEnabled)
        if (characterCustomizationManager* manager = mainCharacterCustomizationManager.get())
            manager->checkEventOnDurabilityAffected(categoryName);
    if (!record || record->durabilityAmount == -1) return;
    // As a change, 30 with a newAmount of -10 gives 20. With setAmountAsCurrentValue the amount
    // becomes newAmount itself.
    record->durabilityAmount =
        setAmountAsCurrentValue ? newAmount : record->durabilityAmount + newAmount;
    // While some durability is left, the inventory is not told; the update methods above pass the
    // amount on later.
    if (record->durabilityAmount > 0) return;
    // Stopping at 0 also protects the -1 mark: 4 with a change of -5 would give -1, and the piece
    // would from then on count as having no durability.
    record->durabilityAmount = 0;
    if (useInventoryManager)
        if (inventoryManager* inventory = mainInventoryManager.get())
            inventory->addOrRemoveDurabilityAmountToObjectByName(record->Name, -1, 0, true);
}

// ---- Drops ----

void inventoryCharacterCustomizationSystem::dropArmorClothPieceByCategoryName(
    const std::string& categoryName) {
    // Stays empty when no source is available, and dropArmorClothPieceByName ignores an empty
    // name.
    std::string piece;
    if (inventoryCase()) {
        if (characterAspectCustomizationUISystem* menu =
                mainCharacterAspectCustomizationUISystem.get())
            piece = menu->getArmorClothPieceByName(categoryName);
    } else if (characterCustomizationManager* manager = mainCharacterCustomizationManager.get()) {
        piece = manager->getArmorClothPieceByName(categoryName);
    }
    print("piece name to drop " + piece);
    dropArmorClothPieceByName(piece);
}

void inventoryCharacterCustomizationSystem::dropArmorClothPieceByName(
    const std::string& pieceName) {
    // Only a piece that is listed as worn can be dropped this way.
    if (pieceName.empty() || !dropArmorClothPiecesExternallyEnabled ||
        !contains(currentPiecesList, pieceName))
        return;
    if (inventoryCase()) {
        inventoryManager* inventory = mainInventoryManager.get();
        if (!inventory) return;
        if (instantiatePiecesDroppedExternallyEnabled) {
            inventory->dropEquipByName(pieceName, 1);
        } else {
            // The category is read and the piece taken off before its entry leaves the inventory,
            // so the lookup by name does not depend on an entry that has just been removed.
            const std::string category = inventory->getArmorClothPieceCategoryByName(pieceName);
            if (!category.empty()) equipOrUnequipObject(false, pieceName, category);
            inventory->removeObjectAmountFromInventoryByName(pieceName, 1);
        }
        if (SceneObject* dropped = inventory->getLastObjectDropped())
            setForceToDroppedObject(dropped);
        return;
    }
    // Without the inventory the prefab supplies everything: its pickup component names the
    // category to take off, and the prefab itself is what gets copied into the world.
    SceneObject* itemTemplate = QRN_Utils::getInventoryPrefabByName(pieceName);
    if (!itemTemplate) {
        engine::Debug::log("WARNING: the object called " + pieceName + " wasn't found", this);
        return;
    }
    auto* pickup = itemTemplate->getComponentInChildren<armorClothPickup>(true);
    // A prefab without a pickup gives no category, so nothing is spawned and the piece stays on.
    // With instantiation switched off the piece is still taken off below, but no copy appears.
    if (pickup && instantiatePiecesDroppedExternallyEnabled && playerTransform) {
        Transform& root = *playerTransform;
        // The copy appears one forward vector and one up vector away from the player's position,
        // turned as the player is, so it does not start at the player's own origin.
        SceneObject& copy = engine::instantiate(
            *itemTemplate, root.position() + root.forward() + root.up(), root.rotation());
        setForceToDroppedObject(&copy);
    }
    if (pickup) equipOrUnequipObject(false, pieceName, pickup->categoryName);
}

// The explosion is centred on the object's own position. An object without a rigidbody of its own
// gets no push, and null is accepted.
void inventoryCharacterCustomizationSystem::setForceToDroppedObject(SceneObject* droppedObject) {
    if (!addForceToDroppedObject || !droppedObject) return;
    if (auto* body = droppedObject->getComponent<engine::Rigidbody>())
        body->addExplosionForce(forceAmountToDroppedObject, droppedObject->transform().position(),
                                3, 1, static_cast<engine::ForceMode>(forceModeForDroppedObject));
}

// ---- Customization mode ----

void inventoryCharacterCustomizationSystem::openOrCloseCustomizationMenu(bool state) {
    // Asking for the current state again does nothing. This keeps a second opening from starting
    // another menu task and a second closing from resetting the camera.
    if (state == menuOpened) return;
    menuOpened = state;
    // When updateMenu closes the mode, this call comes from inside the very task it stops. Opening
    // clears any earlier task before a new one is started.
    stopMenuCoroutineUpdate();
    Transform* camera = mainCameraTransform.get();
    Transform* root = playerTransform.get();
    if (state) {
        // Remembered once per opening and cleared on closing, so the customization parent cannot
        // replace the camera's real one.
        if (camera && !originalCameraParent) originalCameraParent = camera->parent();
        if (!mainCharacterAspectCustomizationUISystemAssigned) assignCustomizationComponents();
        if (camera && root) {
            // The camera sits under the player while the offsets are set, so they are measured in
            // the player's space. It moves to mainCameraParent only afterwards.
            camera->setParent(root);
            camera->setLocalEulerAngles(cameraEulerOffset);
            camera->setLocalPosition(cameraPositionOffset);
            camera->setParent(mainCameraParent.get());
        }
        menuCoroutine = startTask(menuTask());
    } else if (camera) {
        // The parent is restored before the local position and rotation are cleared, so that they
        // are zero relative to the original parent and not to the customization one.
        if (originalCameraParent && camera->parent() != originalCameraParent.get())
            camera->setParent(originalCameraParent.get());
        originalCameraParent = nullptr;
        camera->setLocalPosition(Vector3::zero());
        camera->setLocalRotation(engine::Quaternion::identity());
    }
    if (state)
        eventOnOpenMenu.invoke();
    else
        eventOnCloseMenu.invoke();
    if (headTrack* head = mainHeadTrack.get()) head->externalHeadTrackPauseActive = state;

    // The quick slots show the customization slots while the mode is open, filtered to its
    // categories; the inventory's selection follows.
    inventoryManager* inventory = mainInventoryManager.get();
    if (inventoryQuickAccessSlotsSystem* bar =
            inventory ? inventory->mainInventoryQuickAccessSlotsSystem.get() : nullptr) {
        bar->setCustomizingCharacterActiveState(state);
        bar->setCurrentCategoryListToUseActive(currentCategoryListToUseActive);
        bar->setCheckObjectCategoriesToUseActiveState(state);
    }
    if (state && inventory)
        inventory->selectFirstObjectAvailableOfCategoryType(currentCategoryListToUseActive);
    if (playerInventoryCategoriesListManager* categories =
            mainPlayerInventoryCategoriesListManager.get()) {
        if (state)
            categories->selectInventoryCategoryList(currentCategoryListToUseActive);
        else
            categories->disableCategoryListPanel();
    }

    // A held rotation input must not carry over. inputSetRotationInputActive ignores calls while
    // the mode is closed, so a release that comes after closing would otherwise go unnoticed and
    // the character would turn at the next opening.
    rotationInputActive = false;
    axisValues = Vector2::zero();
    playerController* controller = inventory ? inventory->playerControllerManager.get() : nullptr;
    // The menu hub runs the player's animator on unscaled time, so the mode animates while a
    // menu's custom time scale holds the world.
    if (setUnscaledTimeOnAnimator)
        if (menuPause* hub = pauseManager.get()) hub->setAnimatorUnscaledTimeState(state);
    // A controller can only have come from the inventory, so the inventory is used below without
    // another null test.
    if (controller) {
        if (state && setNewAnimatorIdle) {
            // -1 means that no idle is saved. With a current idle of 2, opening stores 2 and
            // applies animatorIdle; closing puts 2 back and returns the field to -1. Closing tests
            // the saved value and not setNewAnimatorIdle, so the idle is restored even if that
            // setting changed meanwhile.
            if (previousIdleID == -1) previousIdleID = controller->currentIdleID;
            controller->setCurrentIdleIDValue(animatorIdle);
            controller->updateIdleIDOnAnimator();
        } else if (!state && previousIdleID != -1) {
            controller->setCurrentIdleIDValue(static_cast<int>(previousIdleID));
            controller->updateIdleIDOnAnimator();
            previousIdleID = -1;
        }
        if (controller->isPlayerOnFirstPerson()) {
            characterAspectCustomizationUISystem* menu =
                mainCharacterAspectCustomizationUISystem.get();
            if (state) {
                // Read before the view is changed, because the menu keeps the state passed to it.
                // The saved value tells the closing branch whether the meshes had been hidden and
                // must be hidden again.
                previousKeepAllCharacterMeshesDisabledActiveValue =
                    menu && menu->keepAllCharacterMeshesDisabledActive;
                if (previousKeepAllCharacterMeshesDisabledActiveValue) {
                    checkCameraViewToFirstOrThirdPerson(false);
                    inventory->setPausePlayerRotateToCameraDirectionOnFirstPersonActiveState(true);
                }
            } else if (previousKeepAllCharacterMeshesDisabledActiveValue) {
                checkCameraViewToFirstOrThirdPerson(true);
                inventory->setPausePlayerRotateToCameraDirectionOnFirstPersonActiveState(false);
                previousKeepAllCharacterMeshesDisabledActiveValue = false;
            }
            inventory->setAnimatorState(state);
            // Clears the turn that updateMenu may have given the player, so the first-person view
            // starts and ends facing along its parent.
            if (root) root->setLocalRotation(engine::Quaternion::identity());
        } else {
            // In third person there is nothing to hide again, so a value saved earlier must not
            // survive into a later closing in first person.
            previousKeepAllCharacterMeshesDisabledActiveValue = false;
        }
    }
}

void inventoryCharacterCustomizationSystem::inputSetRotationInputActive(bool state) {
    if (menuOpened) rotationInputActive = state;
}

void inventoryCharacterCustomizationSystem::stopMenuCoroutineUpdate() {
    stopTask(menuCoroutine);
}

void inventoryCharacterCustomizationSystem::checkCameraViewToFirstOrThirdPerson(bool state) {
    if (!enabled()) return;
    if (characterAspectCustomizationUISystem* menu = mainCharacterAspectCustomizationUISystem.get())
        menu->checkCameraViewToFirstOrThirdPerson(state);
}

// One pass of the open mode: turn the character while the rotation input is held, then check
// whether the inventory is still open.
void inventoryCharacterCustomizationSystem::updateMenu() {
    inventoryManager* inventory = mainInventoryManager.get();
    if (rotateCharacterEnabled && rotationInputActive && inventory) {
        if (playerInputManager* input = inventory->playerInput.get())
            axisValues = input->getPlayerMouseAxis();
        // The minus sign turns the character against the horizontal axis. A speed of 10 and an
        // axis value of 2 pass about -0.35 to rotate, around the character's own up so that it
        // also works when the character is tilted.
        if (Transform* root = playerTransform.get())
            root->rotate(root->up(), characterRotationSpeed * -0.017453292f * axisValues.x,
                         engine::Space::World);
    }
    // Closing the inventory ends the mode from here, without a separate call. It comes last in the
    // pass because closing resets the rotation input and stops the task.
    if (inventory && !inventory->inventoryOpened) openOrCloseCustomizationMenu(false);
}

// The loop has no exit of its own and runs until stopMenuCoroutineUpdate stops it. The wait uses
// real time, so rotation and the closing check go on while a menu's time scale holds the world.
engine::Task inventoryCharacterCustomizationSystem::menuTask() {
    while (true) {
        updateMenu();
        co_await engine::waitForSecondsRealtime(0.0001f);
    }
}
