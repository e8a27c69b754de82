/*
 * Sets up the list of carried melee weapons, runs the start-up draw, switches the melee mode on
 * and off, and answers questions about the list and the hand. Weapons become entries in the
 * carried list, each with a parked object made from a template. start() fills in references and
 * may build the first list; update() then reads number keys and retries the start-up steps until
 * they are done. The stored-component list and the cached weapon count are derived from the
 * carried list, so code that changes the entries must refresh both. What is really in the hand is
 * read from the attack runner.
 */
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"

#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "src/character/body/IKSystem.h"
#include "src/character/body/handsOnMeleeWeaponIKSystem.h"
#include "src/character/controller/playerController.h"
#include "src/combat/firearm/weaponObjectInfo.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/grab/grabPhysicalObjectSystem.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/input/playerInputManager.h"
#include "src/items/inventory/inventoryManager.h"

using engine::Debug;

// Maps message names to methods on top of the base class's table, so base messages keep working.
// The table is static: it is built on the first call and shared by every instance, and the
// returned pointer stays valid. A method that should be reachable by name needs an entry here.
const engine::MessageTable* meleeWeaponsGrabbedManager::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("inputDrawOrKeepMeleeWeapon",
                 &meleeWeaponsGrabbedManager::inputDrawOrKeepMeleeWeapon)
            .add("checkToKeepWeapon", &meleeWeaponsGrabbedManager::checkToKeepWeapon)
            .add("enableOrDisableMeleeWeaponsGrabbedManager",
                 &meleeWeaponsGrabbedManager::enableOrDisableMeleeWeaponsGrabbedManager)
            .add("inputSetWeaponByIndex", &meleeWeaponsGrabbedManager::inputSetWeaponByIndex)
            .add("drawNextWeaponAvailable", &meleeWeaponsGrabbedManager::drawNextWeaponAvailable)
            .add("selectAndDrawFirstBowMeleeWeaponTypeAvailable",
                 &meleeWeaponsGrabbedManager::selectAndDrawFirstBowMeleeWeaponTypeAvailable)
            .add("checkEventOnWeaponStolen", &meleeWeaponsGrabbedManager::checkEventOnWeaponStolen);
    return &table;
}

// References that are already set are kept, and only empty ones are looked up on this object. The
// order matters: the grab component is found first because the player object is taken from it,
// with this object as the fallback.
void meleeWeaponsGrabbedManager::start() {
    if (!mainGrabObjects) mainGrabObjects = sceneObject().getComponent<grabObjects>();
    if (!mainGrabbedObjectMeleeAttackSystem)
        mainGrabbedObjectMeleeAttackSystem =
            sceneObject().getComponent<grabbedObjectMeleeAttackSystem>();
    if (!playerGameObject)
        playerGameObject = mainGrabObjects ? &mainGrabObjects->sceneObject() : &sceneObject();
    if (!mainPlayerController)
        mainPlayerController = sceneObject().getComponent<playerController>();
    // A disabled manager starts inactive and stays so, because
    // enableOrDisableMeleeWeaponsGrabbedManager() returns early while the enabled flag is off.
    if (!meleeWeaponsGrabbedManagerEnabled) meleeWeaponsGrabbedManagerActive = false;
    // A start-up list given as settings is set up at once (a loaded game has set up its own).
    if (startGameWithListOfWeapons && !startGameWithWeapon && !isLoadingGame)
        setInitialWeaponsList();
    // Called for its side effect: it fills the cached count that update() uses for the number
    // keys.
    getCurrentNumberOfWeaponsAvailable();
}

void meleeWeaponsGrabbedManager::update() {
    // Set before the active check, so it is recorded even while the mode is off. Activation draws
    // nothing until this is true, which leaves the time before the first frame to the start-up
    // steps.
    startInitialized = true;
    // This also holds back the start-up steps, so a start-up weapon or shield waits until the mode
    // is active.
    if (!meleeWeaponsGrabbedManagerActive) return;
    // Number keys, in list mode.
    if (!storePickedWeaponsOnInventory && numberKeysToChangeBetweenMeleeWeaponsEnabled &&
        playerInput) {
        const grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
        const bool travelling = runner && runner->isObjectThrownTravellingToTarget();
        if (!travelling && canUseInput()) {
            const int key = playerInput->checkNumberInput(currentNumberOfWeaponsAvailable + 1);
            // A negative key means there is nothing to select this frame.
            if (key >= 0) inputSetWeaponByIndex(key);
        }
    }
    checkStartUpSteps();
}

// Without a player controller there is nothing that could be busy, so input is allowed.
bool meleeWeaponsGrabbedManager::canUseInput() const {
    const playerController* controller = mainPlayerController.get();
    if (!controller) return true;
    // A running action (a draw, a keep, a roll) is busy, as for the draw task.
    return !controller->iscloseCombatAttackInProcess() && !controller->isActionActive();
}

// Runs every active frame, because grabbing may only become possible some time after the start.
// Each step has its own flag and is skipped once that is set. With neither weapon option on, the
// weapon flag stays false, so an option switched on later still takes effect.
void meleeWeaponsGrabbedManager::checkStartUpSteps() {
    const bool grabbing = isGrabObjectsEnabled();
    if (!startWithShieldChecked && startGameWithShield && grabbing) {
        setShieldActiveState(true, shieldNameToStartGame);
        // Marked done whatever the call returned, so the shield is tried once and an unknown name
        // is not retried every frame.
        startWithShieldChecked = true;
    }
    if (startWithWeaponChecked) return;
    if (startGameWithWeapon) {
        // Leaves without setting the flag, so the draw is tried again next frame until grabbing is
        // enabled.
        if (!grabbing) return;
        if (!isCarryingWeaponInHand()) {
            // start() leaves the list alone when a start weapon is also requested, so it is built
            // here. It has to come before the random choice below, which may pick from it.
            if (startGameWithListOfWeapons && !isLoadingGame) setInitialWeaponsList();
            // A random choice overwrites the configured name. It picks from the carried list when
            // both list options are on, otherwise from all templates. If the list it should pick
            // from is empty, the configured name stays in place.
            if (startWithRandomWeapon) {
                if (startWithRandomWeaponFromListOfWeaponsToStart && startGameWithListOfWeapons) {
                    if (!meleeWeaponGrabbedInfoList.empty())
                        weaponNameToStartGame =
                            meleeWeaponGrabbedInfoList
                                [static_cast<std::size_t>(engine::Random::range(
                                     0, static_cast<int>(meleeWeaponGrabbedInfoList.size())))]
                                    .Name;
                } else if (!meleeWeaponPrefabInfoList.empty()) {
                    weaponNameToStartGame =
                        meleeWeaponPrefabInfoList[static_cast<std::size_t>(engine::Random::range(
                                                      0, static_cast<int>(
                                                             meleeWeaponPrefabInfoList.size())))]
                            .Name;
                }
            }
            if (!weaponNameToStartGame.empty() && drawWeaponOnStartEnabled)
                checkMeleeWeaponToUse(weaponNameToStartGame, startWithWeaponOnlyIfAlreadyAvailable);
        }
        // Also reached when a weapon was already in hand or drawing is switched off, so the
        // start-up draw is not attempted later in the game.
        startWithWeaponChecked = true;
    } else if (drawWeaponAtStartIfConfiguredExternally) {
        if (grabbing && isCarryingWeaponInHand()) {
            const std::string name = getCurrentWeaponName();
            if (!name.empty()) {
                if (showDebugPrint) Debug::log("weapon already carried " + name, this);
                updateQuickAccesSlotOnInventory(name);
            }
        } else if (grabbing && !meleeWeaponGrabbedInfoList.empty()) {
            // The first entry of the list is the one drawn. Passing false lets a new weapon be
            // made from the template if the carried one cannot be found.
            checkMeleeWeaponToUse(meleeWeaponGrabbedInfoList.front().Name, false);
            if (showDebugPrint)
                Debug::log(
                    "checking to draw weapon when starting game and checking for grabbed "
                    "object list",
                    this);
        }
        startWithWeaponChecked = true;
    }
}

// Works in two passes: first it adds an entry for each configured name that has a template and is
// not listed yet, then it gives the entries their objects. For example, with "axe" already carried
// and a start list of "axe", "sword", "sword", only one "sword" is added, because the second finds
// the first. The object pass covers the whole list, including entries that were there before.
void meleeWeaponsGrabbedManager::setInitialWeaponsList() {
    for (const std::string& name : listOfWeaponsToStart) {
        const meleeWeaponPrefabInfo* prefab = getWeaponPrefabByName(name);
        if (!prefab) continue;
        if (indexOfWeapon(name) >= 0) {
            if (showDebugPrint) Debug::log("melee weapon was already on the initial list", this);
            continue;
        }
        meleeWeaponGrabbedInfo entry;
        entry.Name = name;
        entry.weaponPrefabIndex = prefab->weaponPrefabIndex;
        entry.weaponInstantiated = false;
        meleeWeaponGrabbedInfoList.push_back(entry);
    }
    // Without grabbing the new entries stay listed but have no objects, and neither the stored
    // list nor the count is refreshed here.
    if (!isGrabObjectsEnabled()) return;
    for (meleeWeaponGrabbedInfo& entry : meleeWeaponGrabbedInfoList) {
        entry.weaponInstantiated = true;
        entry.carryingWeapon = true;
        if (!getWeaponPrefabByName(entry.Name)) continue;
        // An object the entry had already is replaced by a fresh one.
        if (SceneObject* old = entry.weaponStored.get()) {
            // Only an inactive, parked object is destroyed. An active one is out in the world, so
            // the entry just lets go of it.
            if (!old->activeSelf()) engine::Object::destroy(*old);
            entry.weaponStored = nullptr;
        }
        SceneObject* weapon = instantiateWeapon(entry);
        // Must follow instantiateWeapon(), which copies the hide flag from the new weapon's
        // component into the entry. Asked earlier, the test would use the entry's old flag and
        // could show or hide the body mesh wrongly.
        checkObjectMeshToEnableOrDisable(
            !checkIfHideWeaponMeshWhenNotUsed(entry.hideWeaponMeshWhenNotUsed), entry);
        if (weapon) weapon->setActive(false);
    }
    refreshStoredWeaponList();
    getCurrentNumberOfWeaponsAvailable();
}

void meleeWeaponsGrabbedManager::enableOrDisableMeleeWeaponsGrabbedManager(bool state) {
    // Asking for the state already in force does nothing, so the events below fire on real changes
    // only.
    if (!meleeWeaponsGrabbedManagerEnabled || state == meleeWeaponsGrabbedManagerActive) return;
    meleeWeaponsGrabbedManagerActive = state;
    grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    if (!state) {
        if (runner && runner->isCurrentWeaponThrown()) {
            // The thrown weapon is dropped where it is.
            for (meleeWeaponGrabbedInfo& entry : meleeWeaponGrabbedInfoList)
                entry.isCurrentWeapon = false;
            // Dropping with the reports on would make the runner treat this as a loss from another
            // cause and report it to the manager.
            pauseRunnerReports();
            if (grabObjects* grab = mainGrabObjects.get()) grab->dropObject();
            resumeRunnerReports();
        } else {
            for (std::size_t i = 0; i < meleeWeaponGrabbedInfoList.size(); ++i)
                if (meleeWeaponGrabbedInfoList[i].isCurrentWeapon) {
                    // The entry is still flagged as current during this call; the flag is cleared
                    // afterwards.
                    keepWeapon(static_cast<int>(i));
                    meleeWeaponGrabbedInfoList[i].isCurrentWeapon = false;
                }
        }
    } else if (!drawMeleeWeaponsPaused && (!startGameWithWeapon || startWithWeaponChecked) &&
               !isCarryingWeaponInHand() && startInitialized) {
        // Reached only if the draw is not paused, the hand is empty, a first frame has run and any
        // start-up weapon has been dealt with. Without that last condition, activation and
        // checkStartUpSteps() could both try to draw.
        checkWeaponByNumber(currentWeaponIndex);
        // Checked again after the draw request: the slot is selected only if a weapon is in the
        // hand by the time that call returns.
        if (isCarryingWeaponInHand() && currentEntry())
            updateQuickAccesSlotOnInventory(currentEntry()->Name);
    }
    if (useEventsOnStateChange) {
        if (state)
            eventOnStateActive.invoke();
        else
            eventOnStateDeactivate.invoke();
    }
    // In inventory mode the quick-access bar follows the melee mode.
    if (storePickedWeaponsOnInventory)
        if (inventoryManager* inventory = mainInventoryManager.get())
            inventory->checkToEnableOrDisableQuickAccessSlotsParentOutOfInventoryFromMeleeWeaponsMode(
                state);
    // The pause is used up by a state change in either direction. Set before a deactivation, it is
    // cleared by that deactivation and the next activation draws, so it has to be set while the
    // mode is off to hold back a draw.
    drawMeleeWeaponsPaused = false;
    if (!state) currentMeleeWeaponSheathedOrCarried = false;
}

// ---- the runner's reports around the manager's own grabs and drops ----

void meleeWeaponsGrabbedManager::pauseRunnerReports() {
    if (grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get())
        runner->setRemoveWeaponsFromManagerState(false);
}

// Switches the reports on outright instead of restoring an earlier value, so pause and resume
// pairs do not nest: an inner resume would also end an outer pause.
void meleeWeaponsGrabbedManager::resumeRunnerReports() {
    if (grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get())
        runner->setRemoveWeaponsFromManagerState(true);
}

// Takes the grab component's transform, then the player object's, then this object's own. For a
// position of (2, 0, 5), up (0, 1, 0) and forward (0, 0, 1) the result is (2, 1, 6).
Vector3 meleeWeaponsGrabbedManager::frontOfCharacter() const {
    const Transform& body = mainGrabObjects    ? mainGrabObjects->transform()
                            : playerGameObject ? playerGameObject->transform()
                                               : transform();
    return body.position() + body.up() + body.forward();
}

void meleeWeaponsGrabbedManager::releaseWeaponObject(meleeWeaponGrabbedInfo& entry) {
    SceneObject* weapon = entry.weaponStored.get();
    if (!weapon) return;
    // The body mesh only needs switching off when the weapon shows one while sheathed. Otherwise
    // the weapon would be seen both on the body and on the ground.
    if (!checkIfHideWeaponMeshWhenNotUsed(entry.hideWeaponMeshWhenNotUsed))
        checkObjectMeshToEnableOrDisable(false, entry);
    // Moved before it is activated, so the object does not come alive at its parking place high
    // above the scene.
    weapon->transform().setPosition(frontOfCharacter());
    weapon->setActive(true);
}

// ---- the list ----

bool meleeWeaponsGrabbedManager::addWeaponToListByName(const std::string& weaponName) {
    const meleeWeaponPrefabInfo* prefab = getWeaponPrefabByName(weaponName);
    if (!prefab) {
        Debug::logWarning("WARNING: melee weapon prefab with the name " + weaponName +
                              " not found, make sure to configure a weapon with that info.",
                          this);
        return false;
    }
    meleeWeaponGrabbedInfo entry;
    entry.Name = weaponName;
    entry.weaponPrefabIndex = prefab->weaponPrefabIndex;
    meleeWeaponGrabbedInfoList.push_back(entry);
    // Works on the element inside the list, because the local entry is a separate copy after
    // push_back and the object reference must be stored in the list.
    instantiateWeapon(meleeWeaponGrabbedInfoList.back());
    meleeWeaponGrabbedInfoList.back().weaponInstantiated = true;
    refreshStoredWeaponList();
    getCurrentNumberOfWeaponsAvailable();
    return true;
}

// Needs an entry with its name set, and returns null, leaving the entry untouched, when no usable
// template has that name. The copy is created at the parking height and deactivated at once.
// Callers must refresh the stored list afterwards, since this function does not.
SceneObject* meleeWeaponsGrabbedManager::instantiateWeapon(meleeWeaponGrabbedInfo& entry) {
    const meleeWeaponPrefabInfo* prefab = getWeaponPrefabByName(entry.Name);
    if (!prefab) return nullptr;
    SceneObject& copy = engine::instantiate(*prefab->weaponPrefab, Vector3::up() * kParkingHeight,
                                            engine::Quaternion::identity());
    copy.setActive(false);
    entry.weaponStored = &copy;
    entry.weaponInstantiated = true;
    entry.weaponPrefabIndex = prefab->weaponPrefabIndex;
    if (auto* weapon = copy.getComponent<grabPhysicalObjectMeleeAttackSystem>())
        entry.hideWeaponMeshWhenNotUsed = weapon->hideWeaponMeshWhenNotUsed;
    return &copy;
}

void meleeWeaponsGrabbedManager::initializeMeleeManagerValues() {
    refreshStoredWeaponList();
    getCurrentNumberOfWeaponsAvailable();
}

// Rebuilds the list from nothing. Entries without an object or without a weaponObjectInfo
// component are left out, so positions here need not match the carried list: if the second of
// three entries has no object, the third weapon sits at index 1.
void meleeWeaponsGrabbedManager::refreshStoredWeaponList() {
    storedWeaponList.clear();
    for (const meleeWeaponGrabbedInfo& entry : meleeWeaponGrabbedInfoList)
        if (entry.weaponStored)
            if (auto* weapon = entry.weaponStored->getComponent<weaponObjectInfo>())
                storedWeaponList.emplace_back(weapon);
}

// Null when the index is out of range, including the default index 0 on an empty list. The pointer
// refers into the vector, so adding or removing entries can invalidate it.
meleeWeaponsGrabbedManager::meleeWeaponGrabbedInfo* meleeWeaponsGrabbedManager::currentEntry() {
    if (currentWeaponIndex < 0 ||
        currentWeaponIndex >= static_cast<int>(meleeWeaponGrabbedInfoList.size()))
        return nullptr;
    return &meleeWeaponGrabbedInfoList[static_cast<std::size_t>(currentWeaponIndex)];
}

int meleeWeaponsGrabbedManager::indexOfWeapon(const std::string& weaponName) const {
    for (std::size_t i = 0; i < meleeWeaponGrabbedInfoList.size(); ++i)
        if (meleeWeaponGrabbedInfoList[i].Name == weaponName) return static_cast<int>(i);
    return -1;
}

// ---- hand state ----

void meleeWeaponsGrabbedManager::setIsCarryingObjectState(bool state) {
    carryingObject = state;
    if (state) {
        if (const playerController* controller = mainPlayerController.get())
            fullBodyAwarenessActive = controller->isFullBodyAwarenessActive();
        checkIKHandsOnGrabWeaponStateChange(true);
        if (useEventOnGrabDropWeapon) eventOnGrabWeapon.invoke();
        // The inventory remembers the weapon last carried in the hands.
        if (storePickedWeaponsOnInventory)
            if (inventoryManager* inventory = mainInventoryManager.get())
                inventory->setLastWeaponCarriedOnHandsName(getCurrentWeaponName());
    } else {
        checkIKHandsOnGrabWeaponStateChange(false);
        if (useEventOnGrabDropWeapon) eventOnDropWeapon.invoke();
    }
}

void meleeWeaponsGrabbedManager::setFullBodyAwarenessActiveState(bool state) {
    fullBodyAwarenessActive = state;
    // Passing true means "decide again", not "switch on": if IK is limited to the full-body view
    // and that view was just left, the call takes the hands off.
    if (carryingObject) checkIKHandsOnGrabWeaponStateChange(true);
}

// Three things take the hands off: a false state, a weapon that opts out, and the wrong view. With
// useIKOnHandsOnlyOnFba set and the full-body view off, even a true state ends in removal.
void meleeWeaponsGrabbedManager::checkIKHandsOnGrabWeaponStateChange(bool state) {
    if (!useIKOnHands) return;
    IKSystem* ik = mainIKSystem.get();
    ::handsOnMeleeWeaponIKSystem* hands = handsOnMeleeWeaponIKSystem.get();
    if (!ik || !hands) return;
    const grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    const bool ignoredByWeapon = runner && runner->checkIfCurrentWeaponignoreUseIKOnHands();
    if ((useIKOnHandsOnlyOnFba && !fullBodyAwarenessActive) || !state || ignoredByWeapon) {
        ik->removeThisTemporalOnAnimatorIKComponentIfIsCurrent(hands);
        return;
    }
    // The carrying hand is chosen before the component is handed to the IK system. The left hand
    // is also used when there is no runner to ask.
    if (runner && runner->isCurrentWeaponIsCarriedOnRightHand())
        hands->enableOnlyRightHand();
    else
        hands->enableOnlyLeftHand();
    ik->setTemporalOnAnimatorIKComponentActiveIfNotInUse(hands);
}

void meleeWeaponsGrabbedManager::updateQuickAccesSlotOnInventory(
    const std::string& weaponNameToSearch) {
    // Inventory mode: the weapon slot bar shows, with this weapon's slot selected.
    if (!storePickedWeaponsOnInventory) return;
    if (inventoryManager* inventory = mainInventoryManager.get())
        inventory->showWeaponSlotsParentWhenWeaponSelectedByName(weaponNameToSearch);
}

// ---- queries ----

bool meleeWeaponsGrabbedManager::isGrabObjectsEnabled() const {
    const grabObjects* grab = mainGrabObjects.get();
    return grab && grab->grabObjectsEnabled;
}

// Reads the runner's own flag, not this class's carryingObject, which only changes when
// setIsCarryingObjectState() is called.
bool meleeWeaponsGrabbedManager::isCarryingWeaponInHand() const {
    return mainGrabbedObjectMeleeAttackSystem && mainGrabbedObjectMeleeAttackSystem->carryingObject;
}

float meleeWeaponsGrabbedManager::getLastTimeDrawMeleeWeapon() const {
    return mainGrabbedObjectMeleeAttackSystem
               ? mainGrabbedObjectMeleeAttackSystem->lastTimeDrawMeleeWeapon
               : -1.0f;
}

// Goes by the isCurrentWeapon flag and gives an empty name when no entry has it, as after the mode
// is switched off.
std::string meleeWeaponsGrabbedManager::getCurrentWeaponName() const {
    for (const meleeWeaponGrabbedInfo& entry : meleeWeaponGrabbedInfoList)
        if (entry.isCurrentWeapon) return entry.Name;
    return "";
}

// Goes by the index and not by the flag, so it can still name a weapon while
// getCurrentWeaponName() returns an empty string.
std::string meleeWeaponsGrabbedManager::getCurrentWeaponActiveName() const {
    if (currentWeaponIndex < 0 ||
        currentWeaponIndex >= static_cast<int>(meleeWeaponGrabbedInfoList.size()))
        return "";
    return meleeWeaponGrabbedInfoList[static_cast<std::size_t>(currentWeaponIndex)].Name;
}

// Const, yet it updates the mutable cached count that update() reads, so it has to be called after
// the list or a carryingWeapon flag changes. Four entries with one no longer carried give 3, and
// update() then passes 4 to the number key check.
int meleeWeaponsGrabbedManager::getCurrentNumberOfWeaponsAvailable() const {
    int n = 0;
    for (const meleeWeaponGrabbedInfo& entry : meleeWeaponGrabbedInfoList)
        if (entry.carryingWeapon) ++n;
    currentNumberOfWeaponsAvailable = n;
    return n;
}

// Templates with an empty object reference are skipped, which is why instantiateWeapon() can
// dereference the result's prefab without a check. The pointer refers into the template list and
// lasts only as long as that list is unchanged.
const meleeWeaponsGrabbedManager::meleeWeaponPrefabInfo*
meleeWeaponsGrabbedManager::getWeaponPrefabByName(const std::string& weaponName) const {
    for (const meleeWeaponPrefabInfo& prefab : meleeWeaponPrefabInfoList)
        if (prefab.Name == weaponName && prefab.weaponPrefab) return &prefab;
    return nullptr;
}

// True for any listed entry, even one no longer carried; checkIfCarryingWeaponByName() also
// requires the carried flag.
bool meleeWeaponsGrabbedManager::isWeaponInGrabbedInfoList(const std::string& weaponName) const {
    return indexOfWeapon(weaponName) >= 0;
}

bool meleeWeaponsGrabbedManager::checkIfCarryingWeaponByName(const std::string& weaponName) const {
    for (const meleeWeaponGrabbedInfo& entry : meleeWeaponGrabbedInfoList)
        if (entry.Name == weaponName && entry.carryingWeapon) return true;
    return false;
}

// The order of the templates decides, not the order in which weapons were picked up. With
// templates "sword", "axe" and a carried list of "axe", "sword", the result is "sword".
std::string meleeWeaponsGrabbedManager::getFirstRegularMeleeWeaponTypeAvailableName() const {
    for (const meleeWeaponPrefabInfo& prefab : meleeWeaponPrefabInfoList)
        if (!prefab.useBowWeaponType && checkIfCarryingWeaponByName(prefab.Name))
            return prefab.Name;
    return "";
}

std::string meleeWeaponsGrabbedManager::getFirstBowMeleeWeaponTypeAvailableName() const {
    for (const meleeWeaponPrefabInfo& prefab : meleeWeaponPrefabInfoList)
        if (prefab.useBowWeaponType && checkIfCarryingWeaponByName(prefab.Name)) return prefab.Name;
    return "";
}

// Asks whether a bow-type weapon is listed, whatever its carried flag, whereas
// getFirstBowMeleeWeaponTypeAvailableName() wants one that is carried.
bool meleeWeaponsGrabbedManager::isThereAnyBowMeleeWeaponTypeAvailable() const {
    for (const meleeWeaponPrefabInfo& prefab : meleeWeaponPrefabInfoList)
        if (prefab.useBowWeaponType && isWeaponInGrabbedInfoList(prefab.Name)) return true;
    return false;
}

bool meleeWeaponsGrabbedManager::characterIsCarryingWeapon() const {
    return meleeWeaponsGrabbedManagerActive && isCarryingWeaponInHand();
}

bool meleeWeaponsGrabbedManager::isCurrentWeaponThrown() const {
    return mainGrabbedObjectMeleeAttackSystem &&
           mainGrabbedObjectMeleeAttackSystem->isCurrentWeaponThrown();
}

bool meleeWeaponsGrabbedManager::isCarryingRegularPhysicalObject() const {
    const grabObjects* grab = mainGrabObjects.get();
    if (!grab || !grab->objectHeld) return false;
    const auto* physical = grab->objectHeld->getComponent<grabPhysicalObjectSystem>();
    // A held object without a grabPhysicalObjectSystem component counts as a regular object too.
    return !(physical && physical->isMeleeWeapon);
}

Transform* meleeWeaponsGrabbedManager::getCurrentGrabbedObjectTransform() const {
    const grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    if (!meleeWeaponsGrabbedManagerActive || !runner || !runner->carryingObject) return nullptr;
    grabPhysicalObjectMeleeAttackSystem* weapon =
        runner->getCurrentGrabPhysicalObjectMeleeAttackSystem();
    return weapon ? &weapon->transform() : nullptr;
}

// Compares the component's own weapon name, not the entry's Name, and sees only what the last
// refreshStoredWeaponList() collected.
weaponObjectInfo* meleeWeaponsGrabbedManager::getWeaponGrabbedByName(
    const std::string& weaponName) {
    for (const Ref<weaponObjectInfo>& weapon : storedWeaponList)
        if (weapon && weapon->getWeaponName() == weaponName) return weapon.get();
    return nullptr;
}

void meleeWeaponsGrabbedManager::setIgnoreUseDrawKeepWeaponAnimationState(bool state) {
    if (grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get())
        runner->ignoreUseDrawKeepWeaponAnimation = state;
}

void meleeWeaponsGrabbedManager::setOriginalIgnoreUseDrawKeepWeaponAnimationState() {
    if (grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get())
        runner->setOriginalIgnoreUseDrawKeepWeaponAnimationState();
}

void meleeWeaponsGrabbedManager::setCheckDrawKeepWeaponAnimationPauseState(bool state) {
    if (grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get())
        runner->checkDrawKeepWeaponAnimationPauseState = state;
}

bool meleeWeaponsGrabbedManager::isCuttingModeActive() const {
    return mainGrabbedObjectMeleeAttackSystem &&
           mainGrabbedObjectMeleeAttackSystem->cuttingModeActive;
}

bool meleeWeaponsGrabbedManager::isBlockActive() const {
    return mainGrabbedObjectMeleeAttackSystem && mainGrabbedObjectMeleeAttackSystem->blockActive;
}

void meleeWeaponsGrabbedManager::resetCurrentAttackByIndex() {
    if (grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get())
        runner->resetCurrentAttackByIndex();
}

void meleeWeaponsGrabbedManager::activateGrabbedObjectMeleeAttackByIndex() {
    if (grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get())
        runner->activateGrabbedObjectMeleeAttackByIndex();
}

void meleeWeaponsGrabbedManager::activateOrDeactivateBlockGrabbedObjectMeleee(bool state) {
    grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    if (!runner) return;
    if (state)
        runner->inputActivateBlock();
    else
        runner->inputDeactivateBlock();
}

void meleeWeaponsGrabbedManager::activateOrDeactivateBlockGrabbedObjectMeleeeCheckingCurrentState(
    bool state) {
    const grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    // Sends the block input only when the runner's state differs, so repeated calls with the same
    // value do not start or end the block again.
    if (runner && runner->blockActive != state) activateOrDeactivateBlockGrabbedObjectMeleee(state);
}

bool meleeWeaponsGrabbedManager::isAimingBowActive() const {
    return mainGrabbedObjectMeleeAttackSystem &&
           mainGrabbedObjectMeleeAttackSystem->isAimingBowActive();
}
