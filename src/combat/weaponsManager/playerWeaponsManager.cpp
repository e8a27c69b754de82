// Set-up, the start-up weapon choice, the frame and physics-step updates and the state queries.
#include "src/combat/weaponsManager/playerWeaponsManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "src/camera/headBob.h"
#include "src/camera/playerCamera.h"
#include "src/character/body/headTrack.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/input/playerInputManager.h"
#include "src/items/inventory/inventoryInfo.h"
#include "src/items/inventory/inventoryManager.h"

// Links a character's weapons to their manager, settles which one is current, and passes the drawn
// state on to the controller, head tracking and inventory. `awake()` makes the links, and
// `start()` then turns the owned weapons into one current choice, whose references
// `getCurrentWeapon()` caches for the state queries. `checkInitialWeapon()` decides whether a
// weapon is also drawn at the start. Both start steps read `currentWeaponLoadedFromSave`:
// `start()` leaves it set and `checkInitialWeapon()` clears it, so `start()` has to run first for
// a saved choice to survive. In this code `weaponEnabled` means owned and `currentWeapon` means
// selected, and null entries in `weaponsList` are skipped.
playerWeaponsManager::playerWeaponsManager(const playerWeaponsManager&) = default;

// Null entries stay in the list and still count towards `weaponListCount`, because `choosedWeapon`
// is an index into this same list and removing an entry would shift it.
void playerWeaponsManager::awake() {
    weaponListCount = static_cast<int>(weaponsList.size());
    // The manager's own object stands in for an unassigned character. This has to come before the
    // loop, which hands `playerGameObject` to each weapon.
    if (!playerGameObject) playerGameObject = &sceneObject();
    playerCamera* camera = getPlayerCamera();
    // Stays null for a character without a player camera, and `setCharacter()` below then receives
    // that null.
    SceneObject* cameraRig = camera ? &camera->sceneObject() : nullptr;
    // Every weapon knows its manager, its character and its camera rig before its own first
    // frame.
    for (const Ref<IKWeaponSystem>& weapon : weaponsList) {
        if (!weapon) continue;
        weapon->weaponsManager = this;
        weapon->player = playerGameObject;
        // A weapon without a firearm component gets only the manager and character links above.
        if (playerWeaponSystem* firearm = weapon->weaponSystemManager.get()) {
            firearm->weaponsManager = this;
            firearm->IKWeaponManager = weapon.get();
            firearm->setCharacter(playerGameObject.get(), cameraRig);
        }
    }
}

// The order matters: ownership is settled first, then the `currentWeapon` flags, then the
// references cached from those flags, and only then are the weapons handed to the inventory.
void playerWeaponsManager::start() {
    // The player's owned set and weapon parents come from its weapons save section, which sets
    // them up (loaded or defaults) before this first frame; a computer-run character has none
    // and sets them up here.
    if (usedByAI) initializePlayerWeaponsValues();
    // With nothing owned, the other branch can still succeed when
    // `loadCurrentPlayerWeaponsFromSaveFile` is set, since it then accepts a weapon that is
    // flagged current though not enabled.
    if (checkIfWeaponsAvailable()) {
        anyWeaponAvailable = true;
        // A saved choice wins over the key order. Without one, owned weapons on keys 3, 1 and 2
        // give index 1, the weapon on key 1.
        if (!keepLoadedCurrentWeapon()) setFirstWeaponWithLowerKeyNumber();
    } else {
        anyWeaponAvailable = checkAndSetWeaponsAvailable();
    }
    // Reads the `currentWeapon` flags, so it must follow the choice above; run earlier, it would
    // cache the previous selection or none.
    if (anyWeaponAvailable) getCurrentWeapon();
    // A transform assigned beforehand is kept; the main camera only fills an empty reference.
    if (!mainCameraTransform)
        if (engine::Camera* lens = getMainCamera()) mainCameraTransform = &lens->transform();
    getPlayerWeaponsManagerComponents(!isThirdPersonView);
    // Changes the field in place: 8 becomes 9, 9 becomes 10, and 10 stays. A second run of this
    // method would add one more to a value that is still 9 or less.
    if (weaponsSlotsAmount <= 9) ++weaponsSlotsAmount;
    recordOriginalDrawPathSwitches();
    // Comes after the selection because picking up an item can itself equip a weapon and change
    // the list. With `notActivateWeaponsAtStart` set, the inventory is not given the owned weapons
    // here.
    if (storePickedWeaponsOnInventory && !notActivateWeaponsAtStart) storeOwnedWeaponsOnInventory();
    if (!weaponCursorActive) enableOrDisableGeneralWeaponCursor(false);
}

void playerWeaponsManager::storeOwnedWeaponsOnInventory() {
    inventoryManager* inventory = mainInventoryManager.get();
    if (!inventory) return;
    // Each weapon the character starts with becomes one unit of its inventory item, in list
    // order; from then on the inventory decides which weapons are owned. The names are taken
    // first: an equip on pick-up may change the list.
    std::vector<std::string> owned;
    for (const Ref<IKWeaponSystem>& w : weaponsList)
        if (w && w->weaponEnabled) owned.push_back(w->getWeaponName());
    for (const std::string& name : owned) {
        // The weapon name doubles as the key of the inventory record. A weapon without a record is
        // reported and skipped, and the remaining ones are still stored.
        const inventoryInfo* record = QRN_Utils::getInventoryInfoFromName(name);
        if (!record) {
            Debug::logWarning("WARNING: Inventory object called " + name +
                                  " not found in the inventory list manager",
                              this);
            continue;
        }
        // The amount is set on a local item built from the shared record, so each list entry adds
        // exactly one unit whatever amount the record holds.
        inventoryInfo item(record);
        item.amount = 1;
        inventory->tryToPickUpObject(item);
    }
}

// The camera is looked up on first use and cached. A failed lookup is not remembered, so the next
// call tries again, and callers must handle null.
playerCamera* playerWeaponsManager::getPlayerCamera() {
    // The save section may set the weapons up before this manager's own creation step named
    // the character: the manager's object is the character then.
    if (!playerCameraManager) {
        SceneObject* character = playerGameObject ? playerGameObject.get() : &sceneObject();
        if (auto* registry = character->getComponent<playerComponentsManager>())
            playerCameraManager = registry->getPlayerCamera();
    }
    return playerCameraManager.get();
}

// Cached like the camera, but without falling back to the manager's own object: until
// `playerGameObject` is set this returns null.
headBob* playerWeaponsManager::getHeadBob() {
    if (!mainHeadBob && playerGameObject)
        if (auto* registry = playerGameObject->getComponent<playerComponentsManager>())
            mainHeadBob = registry->getHeadBob();
    return mainHeadBob.get();
}

// True as soon as one owned weapon is found; an empty list gives false.
bool playerWeaponsManager::checkIfWeaponsAvailable() const {
    return std::any_of(weaponsList.begin(), weaponsList.end(),
                       [](const Ref<IKWeaponSystem>& w) { return w && w->weaponEnabled; });
}

// A weapon without a firearm component reports key 0, which sorts below key 1 in the search for
// the lowest key.
int playerWeaponsManager::getWeaponSystemKeyNumber(const IKWeaponSystem& weapon) const {
    return weapon.weaponSystemManager ? weapon.weaponSystemManager->weaponSettings.numberKey : 0;
}

// Works in two passes: the first finds the lowest key among owned weapons, the second flags the
// weapon that has it. If two owned weapons share that key, both are flagged and `choosedWeapon`
// ends on the later one.
void playerWeaponsManager::setFirstWeaponWithLowerKeyNumber() {
    int lowest = -1;
    for (const Ref<IKWeaponSystem>& w : weaponsList)
        if (w && w->weaponEnabled) {
            const int key = getWeaponSystemKeyNumber(*w);
            if (lowest == -1 || key < lowest) lowest = key;
        }
    // With nothing owned, the existing flags and `choosedWeapon` stay as they were.
    if (lowest == -1) return;
    for (size_t i = 0; i < weaponsList.size(); ++i) {
        IKWeaponSystem* w = weaponsList[i].get();
        if (!w) continue;
        const bool chosen = w->weaponEnabled && getWeaponSystemKeyNumber(*w) == lowest;
        // Called for the weapons that were not chosen too, so that a flag left from an earlier
        // selection is cleared.
        w->setCurrentWeaponState(chosen);
        if (chosen) choosedWeapon = static_cast<int>(i);
    }
}

// The weapon must be both owned and flagged current, so a saved selection that is no longer owned
// is ignored. The load flag is only read here, never cleared.
IKWeaponSystem* playerWeaponsManager::loadedCurrentWeapon() const {
    if (!currentWeaponLoadedFromSave) return nullptr;
    for (const Ref<IKWeaponSystem>& w : weaponsList)
        if (w && w->weaponEnabled && w->currentWeapon) return w.get();
    return nullptr;
}

// Converts the loaded weapon into its list index. A false result tells `start()` to choose by key
// number instead.
bool playerWeaponsManager::keepLoadedCurrentWeapon() {
    IKWeaponSystem* loaded = loadedCurrentWeapon();
    if (!loaded) return false;
    for (size_t i = 0; i < weaponsList.size(); ++i)
        if (weaponsList[i].get() == loaded) choosedWeapon = static_cast<int>(i);
    return true;
}

// Stops at the first match in list order, not at the lowest key, and sets only the index; the
// weapon's `currentWeapon` flag is left alone.
bool playerWeaponsManager::checkAndSetWeaponsAvailable() {
    for (size_t i = 0; i < weaponsList.size(); ++i) {
        IKWeaponSystem* w = weaponsList[i].get();
        if (!w) continue;
        const bool found =
            loadCurrentPlayerWeaponsFromSaveFile ? w->currentWeapon : w->weaponEnabled;
        if (found) {
            choosedWeapon = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

// Refreshes the cached references from names for a pair, or from the `currentWeapon` flags for a
// single weapon. When nothing matches, the earlier references remain, so a caller cannot take a
// non-null reference as proof of a fresh match.
void playerWeaponsManager::getCurrentWeapon() {
    if (usingDualWeapon || changingDualWeapon) {
        // The pair is found by its names; a weapon without an attachment HUD hides its side's
        // attachment panel.
        for (const Ref<IKWeaponSystem>& w : weaponsList) {
            if (!w) continue;
            const std::string name = w->getWeaponName();
            if (name == currentRighWeaponName) {
                currentRightIKWeapon = w;
                currentRightWeaponSystem = w->weaponSystemManager;
                if (!w->checkAttachmentsHUD()) setRightWeaponAttachmentPanelState(false);
            }
            if (name == currentLeftWeaponName) {
                currentLeftIkWeapon = w;
                currentLeftWeaponSystem = w->weaponSystemManager;
                if (!w->checkAttachmentsHUD()) setLeftWeaponAttachmentPanelState(false);
            }
        }
    } else {
        // The loop runs to the end, so if several weapons are flagged current the last one in the
        // list is cached.
        for (const Ref<IKWeaponSystem>& w : weaponsList)
            if (w && w->currentWeapon) {
                currentIKWeapon = w;
                currentWeaponSystem = w->weaponSystemManager;
                currentWeaponName = w->getWeaponName();
                if (!w->checkAttachmentsHUD()) setAttachmentPanelState(false);
            }
    }
    // Updated in both modes. With a pair in use it describes the single-weapon reference, not the
    // two hands.
    currentIKWeaponLocated = static_cast<bool>(currentIKWeapon);
    // The selected weapon's upper-body turn and abilities.
    if (currentIKWeapon) getCurrentWeaponRotation(currentIKWeapon.get());
}

// The index is refreshed first because the inventory icon is chosen by it; in the other order the
// icon would follow the previous selection.
void playerWeaponsManager::markStartWeaponSelected() {
    updateCurrentChoosedDualWeaponIndex();
    if (inventoryManager* inventory = mainInventoryManager.get())
        inventory->updateWeaponCurrentlySelectedIcon(chooseDualWeaponIndex, true);
}

// Has three outcomes: select without drawing, start with a pair, or start with a single weapon
// that is drawn if the settings allow it.
void playerWeaponsManager::checkInitialWeapon() {
    weaponListCount = static_cast<int>(weaponsList.size());
    if (!startGameWithCurrentWeapon) {
        if (initialWeaponChecked) return;
        // A loaded game keeps the weapon that was current at the save; nothing is drawn. A
        // later start (a respawn) chooses as a new game does.
        IKWeaponSystem* loaded = loadedCurrentWeapon();
        // Must come after `loadedCurrentWeapon()`, which returns null once this flag is false.
        // Clearing it makes the saved choice count only once.
        currentWeaponLoadedFromSave = false;
        if (loaded) {
            setWeaponByName(loaded->getWeaponName());
            getCurrentWeaponRotation(loaded);
            markStartWeaponSelected();
            return;
        }
        // Every owned weapon on key 1 is selected; nothing is drawn.
        for (const Ref<IKWeaponSystem>& w : weaponsList)
            if (w && w->weaponEnabled && getWeaponSystemKeyNumber(*w) == 1) {
                setWeaponByName(w->getWeaponName());
                getCurrentWeaponRotation(w.get());
            }
        markStartWeaponSelected();
        return;
    }
    if (startGameWithDualWeapons) {
        // All the conditions for a pair must hold, and a failure ends the start-up choice without
        // falling back to a single weapon. With one available weapon, 1 < 2 returns here.
        if (startWithFirstWeaponAvailable || avaliableWeaponList.size() < 2 ||
            !drawInitialWeaponSelected || !weaponsModeActive)
            return;
        // Comes before the rotation step so that `currentRightIKWeapon` is read after the change
        // of pair.
        changeDualWeapons(rightWeaponToStartName, leftWeaponToStartName);
        if (currentRightIKWeapon) getCurrentWeaponRotation(currentRightIKWeapon.get());
        updateWeaponSlotInfo();
        return;
    }
    // No name is looked up in this mode: the weapon cached by `start()` is used as it stands,
    // provided something is owned and drawing is wanted.
    if (startWithFirstWeaponAvailable) {
        if (!checkIfWeaponsAvailable() || !drawInitialWeaponSelected) return;
    } else {
        if (avaliableWeaponList.empty()) return;
        // The result is used directly as an index, which relies on the upper bound being excluded:
        // with three names it may be 0, 1 or 2. The pick overwrites `weaponToStartName`.
        if (startWithRandomWeapon)
            weaponToStartName = avaliableWeaponList[static_cast<size_t>(
                engine::Random::range(0, static_cast<int>(avaliableWeaponList.size())))];
        // When the inventory decides ownership, the configured start weapon may not be owned, and
        // then nothing is selected here.
        if (storePickedWeaponsOnInventory && !checkIfWeaponEnabledByName(weaponToStartName)) return;
        setWeaponByName(weaponToStartName);
    }
    if (currentIKWeapon) getCurrentWeaponRotation(currentIKWeapon.get());
    // Both switches are needed to draw. Otherwise the weapon is only marked as selected in the
    // inventory.
    if (drawInitialWeaponSelected && weaponsModeActive) {
        drawOrKeepWeapon(true);
        if (currentWeaponSystem)
            checkShowWeaponSlotsParentWhenWeaponSelected(currentWeaponSystem->getWeaponNumberKey());
    } else {
        markStartWeaponSelected();
    }
}

// Also checks the two view flags from which the setters derive `usingWeapons`, so it still answers
// true if one of them was set directly.
bool playerWeaponsManager::isUsingWeapons() {
    return usingWeapons || carryingWeaponInThirdPerson || carryingWeaponInFirstPerson;
}

// A pair counts as carried only when both hands carry. If either hand's reference is missing, the
// answer falls through to the single weapon and finally to the manager's own flag.
bool playerWeaponsManager::isPlayerCarringWeapon() {
    if (usingDualWeapon && currentRightIKWeapon && currentLeftIkWeapon)
        return currentRightIKWeapon->carryingWeapon && currentLeftIkWeapon->carryingWeapon;
    if (currentIKWeaponLocated && currentIKWeapon) return currentIKWeapon->carryingWeapon;
    return carryingWeapon;
}

// Here one moving hand is enough, unlike the carrying query, and the single-weapon reference is
// consulted even while a pair is in use.
bool playerWeaponsManager::currentWeaponIsMoving() const {
    if (usingDualWeapon && ((currentRightIKWeapon && currentRightIKWeapon->moving) ||
                            (currentLeftIkWeapon && currentLeftIkWeapon->moving)))
        return true;
    return currentIKWeapon && currentIKWeapon->moving;
}

bool playerWeaponsManager::checkIfWeaponEnabledByName(const std::string& weaponName) const {
    return std::any_of(weaponsList.begin(), weaponsList.end(), [&](const Ref<IKWeaponSystem>& w) {
        return w && w->weaponEnabled && w->getWeaponName() == weaponName;
    });
}

// Differs from `weaponListCount`, which counts entries: a list of five with one null and two owned
// weapons gives 2 here and 5 there.
int playerWeaponsManager::getNumberOfWeaponsAvailable() const {
    return static_cast<int>(
        std::count_if(weaponsList.begin(), weaponsList.end(),
                      [](const Ref<IKWeaponSystem>& w) { return w && w->weaponEnabled; }));
}

bool playerWeaponsManager::isShootingBurst() const {
    // A pair answers for its right hand, whichever hand was drawn last.
    const playerWeaponSystem* firearm =
        usingDualWeapon ? currentRightWeaponSystem.get() : currentWeaponSystem.get();
    return firearm && firearm->isShootingBurst();
}

bool playerWeaponsManager::canUseWeaponsInput() const {
    if (!canMove || !weaponsModeActive || playerCurrentlyBusy || !anyWeaponAvailable) return false;
    // A pair passes without any weapon being flagged current, because its weapons are tracked by
    // hand and not through `currentIKWeapon`.
    if (!((currentIKWeapon && currentIKWeapon->currentWeapon) || usingDualWeapon)) return false;
    // Not while the character wears its generic model or is in a close-combat attack.
    const playerController* motor = playerControllerManager.get();
    // A character without a controller is not held back by these two checks.
    return !motor || (!motor->isUsingGenericModelActive() && !motor->iscloseCombatAttackInProcess());
}

bool playerWeaponsManager::canUseCarriedWeaponsInput() const {
    return canUseWeaponsInput() && (carryingWeaponInThirdPerson || carryingWeaponInFirstPerson);
}

namespace {

// With weapons kept in the inventory, it remembers the weapon last drawn into the hands.
void rememberWeaponCarriedOnHands(playerWeaponsManager& manager, bool state) {
    // Acts only on drawing. Putting the weapon away leaves the remembered name in place, so the
    // inventory still knows what was last in the hands.
    if (state && manager.storePickedWeaponsOnInventory)
        if (inventoryManager* inventory = manager.mainInventoryManager.get())
            inventory->setLastWeaponCarriedOnHandsName(manager.currentWeaponName);
}

}  // namespace

// The view flag is stored first because `usingWeapons` is computed from it, and the controller is
// then told the combined result. Clearing third person while the first-person flag is still set
// therefore reports true.
void playerWeaponsManager::setCarryingWeaponInThirdPersonState(bool state) {
    carryingWeaponInThirdPerson = state;
    if (fullBodyAwarenessActive || useExtraColliderOnFireWeaponsOnThirdPerson)
        checkExtraColliderOnFireWeaponOnFBA(state);
    usingWeapons = carryingWeaponInThirdPerson || carryingWeaponInFirstPerson;
    if (playerController* motor = playerControllerManager.get())
        motor->setPlayerUsingWeaponsState(usingWeapons);
    // In full-body awareness the body turns fully with the camera while a weapon is drawn.
    if (fullBodyAwarenessActive) {
        SceneObject* player = playerGameObject ? playerGameObject.get() : &sceneObject();
        auto* registry = player->getComponent<playerComponentsManager>();
        if (headTrack* head = registry ? registry->getHeadTrack() : nullptr) {
            // Drawing forces the weight to 1 and putting away restores the original, so the two
            // calls must stay paired or the body would keep turning fully with the camera.
            if (state)
                head->setCameraBodyWeightValue(1);
            else
                head->setOriginalCameraBodyWeightValue();
        }
    }
    rememberWeaponCarriedOnHands(*this, state);
}

// The first-person counterpart shares the combined flag and the inventory memory, but leaves the
// extra collider and the head tracking untouched.
void playerWeaponsManager::setCarryingWeaponInFirstPersonState(bool state) {
    carryingWeaponInFirstPerson = state;
    usingWeapons = carryingWeaponInThirdPerson || carryingWeaponInFirstPerson;
    if (playerController* motor = playerControllerManager.get())
        motor->setPlayerUsingWeaponsState(usingWeapons);
    rememberWeaponCarriedOnHands(*this, state);
}



// The state is stored even when no weapon is in use, but only weapons in use at this moment are
// told about it.
void playerWeaponsManager::enableOrDisableIKOnWeaponsDuringAction(bool state) {
    IKOnWeaponsDuringActionEnabled = state;
    for (IKWeaponSystem* w : weaponsInUse()) w->enableOrDisableIKOnWeaponsDuringAction(state);
}

void playerWeaponsManager::enableOrDisableCurrentWeaponsMesh(bool state) {
    // With no weapon in use the request is dropped entirely, and `currentWeaponsMeshActive` keeps
    // its previous value.
    if (!isUsingWeapons()) return;
    currentWeaponsMeshActive = state;
    // Both weapons of a pair are in the hands: hiding one alone would leave the other shown.
    if (usingDualWeapon) {
        // Each hand is checked separately, so a pair with one missing firearm still updates the
        // other.
        for (playerWeaponSystem* firearm :
             {currentRightWeaponSystem.get(), currentLeftWeaponSystem.get()})
            if (firearm) firearm->enableOrDisableWeaponMesh(state);
        return;
    }
    if (currentWeaponSystem) currentWeaponSystem->enableOrDisableWeaponMesh(state);
}

const engine::MessageTable* playerWeaponsManager::messageTable() const {
    // Built once, on the first call, and shared by all managers. It starts from a copy of the base
    // table so that the messages of `Behaviour` stay reachable. The strings are the lookup names:
    // the compiler checks the method pointers but not the text, so renaming a method does not
    // rename its message.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("inputPressShootWeapon", &playerWeaponsManager::inputPressShootWeapon)
            .add("inputReleaseShootWeapon", &playerWeaponsManager::inputReleaseShootWeapon)
            .add("inputHoldOrReleaseShootWeapon",
                 &playerWeaponsManager::inputHoldOrReleaseShootWeapon)
            .add("inputReloadWeapon", &playerWeaponsManager::inputReloadWeapon)
            .add("inputWeaponMeleeAttack", &playerWeaponsManager::inputWeaponMeleeAttack)
            .add("inputAimWeapon", &playerWeaponsManager::inputAimWeapon)
            .add("inputStartAimWeapon", &playerWeaponsManager::inputStartAimWeapon)
            .add("inputStopAimWeapon", &playerWeaponsManager::inputStopAimWeapon)
            .add("inputDrawWeapon", &playerWeaponsManager::inputDrawWeapon)
            .add("inputNextWeapon", &playerWeaponsManager::inputNextWeapon)
            .add("inputPreviousWeapon", &playerWeaponsManager::inputPreviousWeapon)
            .add("inputDrawRightWeapon", &playerWeaponsManager::inputDrawRightWeapon)
            .add("inputDrawLeftWeapon", &playerWeaponsManager::inputDrawLeftWeapon)
            .add("inputKeepDualWeapons", &playerWeaponsManager::inputKeepDualWeapons)
            .add("inputPressShootRightWeapon", &playerWeaponsManager::inputPressShootRightWeapon)
            .add("inputReleaseShootRightWeapon",
                 &playerWeaponsManager::inputReleaseShootRightWeapon)
            .add("inputPressShootLeftWeapon", &playerWeaponsManager::inputPressShootLeftWeapon)
            .add("inputReleaseShootLeftWeapon", &playerWeaponsManager::inputReleaseShootLeftWeapon)
            .add("inputPressDownOrReleaseDropWeapon",
                 &playerWeaponsManager::inputPressDownOrReleaseDropWeapon)
            .add("inputHoldDropWeapon", &playerWeaponsManager::inputHoldDropWeapon)
            .add("dropWeaponByBebugButton", &playerWeaponsManager::dropWeaponByBebugButton)
            .add("dropCurrentWeaponExternally", &playerWeaponsManager::dropCurrentWeaponExternally)
            .add("inputEditWeaponAttachments", &playerWeaponsManager::inputEditWeaponAttachments)
            .add("inputNextOrPreviousWeapnByMouse",
                 &playerWeaponsManager::inputNextOrPreviousWeapnByMouse)
            .add("enableAllAttachmentsInCurrentWeapon",
                 &playerWeaponsManager::enableAllAttachmentsInCurrentWeapon)
            .add("drawWeaponAIInput", &playerWeaponsManager::drawWeaponAIInput)
            .add("keepWeaponAIInput", &playerWeaponsManager::keepWeaponAIInput)
            .add("inputHoldShootRightWeapon", &playerWeaponsManager::inputHoldShootRightWeapon)
            .add("inputHoldShootLeftWeapon", &playerWeaponsManager::inputHoldShootLeftWeapon)
            .add("inputActivateSecondaryAction",
                 &playerWeaponsManager::inputActivateSecondaryAction)
            .add("inputActivateSecondaryActionOnPressDown",
                 &playerWeaponsManager::inputActivateSecondaryActionOnPressDown)
            .add("inputActivateSecondaryActionOnPressUp",
                 &playerWeaponsManager::inputActivateSecondaryActionOnPressUp)
            .add("inputActivateSecondaryActionOnPressHold",
                 &playerWeaponsManager::inputActivateSecondaryActionOnPressHold)
            .add("inputLockOrUnLockCursor", &playerWeaponsManager::inputLockOrUnLockCursor)
            .add("inputHoldShootWeapon", &playerWeaponsManager::inputHoldShootWeapon)
            .add("inputStartOrStopAimWeapon", &playerWeaponsManager::inputStartOrStopAimWeapon)
            .add("inputSetCurrentWeaponAsOneOrTwoHandsWield",
                 &playerWeaponsManager::inputSetCurrentWeaponAsOneOrTwoHandsWield)
            .add("inputNextOrPreviousWeaponByButton",
                 &playerWeaponsManager::inputNextOrPreviousWeaponByButton)
            .add("inputHoldOrReleaseShootRightWeapon",
                 &playerWeaponsManager::inputHoldOrReleaseShootRightWeapon)
            .add("inputHoldOrReleaseShootLeftWeapon",
                 &playerWeaponsManager::inputHoldOrReleaseShootLeftWeapon);
    return &table;
}
