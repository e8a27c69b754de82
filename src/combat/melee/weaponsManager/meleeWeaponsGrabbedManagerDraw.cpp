// The melee weapons manager's draw, keep and switch: selecting an entry sheathes the weapon in
// hand and grabs the new one, at once or, when the sheathed weapon plays a keep action, once
// that action has ended; keeping drops the weapon from the hand and parks it, inactive, with its
// sheathed copy shown on the body.
#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "src/character/controller/playerController.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/grab/grabPhysicalObjectSystem.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"

using engine::Debug;

namespace {
// The wait after a keep before the draw task looks at the keep action.
constexpr float kKeepActionExtraDelay = 0.3f;
// The wait of a delayed draw for a weapon with draw and keep actions.
constexpr float kAnimatedDrawDelay = 0.2f;
}  // namespace

// A press goes first to a thrown weapon: the runner's throw-or-return handles it and nothing is
// drawn or kept. Otherwise the press toggles the weapon, provided at least one is available, with
// the runner's input check switched on.
void meleeWeaponsGrabbedManager::inputDrawOrKeepMeleeWeapon() {
    grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    if (runner && runner->isCurrentWeaponThrown()) {
        runner->inputThrowOrReturnObject();
        return;
    }
    if (getCurrentNumberOfWeaponsAvailable() > 0) drawOrKeepMeleeWeapon(true);
}

// The same toggle for calls that do not come from a button, so canUseWeaponsInput is not asked.
void meleeWeaponsGrabbedManager::drawOrKeepCurrentWeapon() {
    drawOrKeepMeleeWeapon(false);
}

// Keeps when a weapon is in hand, draws the current entry when none is. Nothing happens while the
// manager is inactive, grabbing is disabled, an attack is in process or a thrown weapon still
// travels to its target. Without a runner the tests that depend on it are passed over.
void meleeWeaponsGrabbedManager::drawOrKeepMeleeWeapon(bool checkIfInputActive) {
    const grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    if (!meleeWeaponsGrabbedManagerActive || !isGrabObjectsEnabled()) return;
    if (runner && runner->attackInProcess) return;
    if (checkIfInputActive && runner && !runner->canUseWeaponsInput()) return;
    if (runner && runner->isObjectThrownTravellingToTarget()) return;
    // The hand decides here, not the entry's isCurrentWeapon, which can still be set after the
    // weapon has left the hand by itself.
    if (isCarryingWeaponInHand()) {
        keepWeapon(currentWeaponIndex);
        return;
    }
    // Only a weapon still carried is drawn. The invisible weapon that held a shield is no longer
    // carried once the shield comes off; drawn again (a vehicle's get-off draws the melee weapon
    // of the mode it was left in) it would put an empty grip in the hand, and a hand that holds
    // it draws no fire weapon.
    if (const meleeWeaponGrabbedInfo* entry = currentEntry(); !entry || !entry->carryingWeapon)
        return;
    checkIfDrawWeapon();
}

// Draws without toggling: a weapon already in hand counts as success and is not put away. The
// result is read from the hand after the call, so it is false when checkWeaponByNumber has merely
// started the wait for a keep action, although the draw may still follow.
bool meleeWeaponsGrabbedManager::drawCurrentWeapon() {
    if (isCarryingWeaponInHand()) return true;
    meleeWeaponGrabbedInfo* entry = currentEntry();
    if (!entry || !entry->carryingWeapon) return false;
    checkWeaponByNumber(currentWeaponIndex);
    return isCarryingWeaponInHand();
}

// A missing entry, object or component leaves weapon null, and the toggle then runs at once, as
// for a weapon without actions.
void meleeWeaponsGrabbedManager::drawMeleeWeaponGrabbedCheckingAnimationDelay() {
    const meleeWeaponGrabbedInfo* entry = currentEntry();
    const grabPhysicalObjectMeleeAttackSystem* weapon =
        entry && entry->weaponStored
            ? entry->weaponStored->getComponent<grabPhysicalObjectMeleeAttackSystem>()
            : nullptr;
    if (weapon && weapon->useDrawKeepWeaponAnimation)
        startTask(delayedDrawTask());
    else
        drawOrKeepMeleeWeapon(false);
}

engine::Task meleeWeaponsGrabbedManager::delayedDrawTask() {
    co_await engine::waitForSeconds(kAnimatedDrawDelay);
    drawOrKeepMeleeWeapon(false);
}

// The runner is told of a draw (false; keepWeapon sends true) as soon as the selection returns,
// even when the grab itself still waits in drawKeepWeaponTask.
void meleeWeaponsGrabbedManager::checkIfDrawWeapon() {
    if (!meleeWeaponsGrabbedManagerActive) return;
    checkWeaponByNumber(currentWeaponIndex);
    if (grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get())
        runner->checkEventWhenKeepingOrDrawingMeleeWeapon(false);
}

// Can put away but not draw: an empty hand ends the call. Unlike the toggle, it does not stop for
// an attack in process.
void meleeWeaponsGrabbedManager::keepWeaponExternally(bool checkIfInputActive) {
    const grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    if (!meleeWeaponsGrabbedManagerActive || !isGrabObjectsEnabled()) return;
    if (checkIfInputActive && runner && !runner->canUseWeaponsInput()) return;
    if (runner && runner->isObjectThrownTravellingToTarget()) return;
    if (!isCarryingWeaponInHand()) return;
    keepWeapon(currentWeaponIndex);
}

// A negative index means the name is not in the list. The result reads the entry's current flag,
// which checkWeaponByNumber sets before any waiting, so true can come back before the weapon is in
// the hand.
bool meleeWeaponsGrabbedManager::checkWeaponToSelectOnQuickAccessSlots(
    const std::string& weaponName) {
    const int index = indexOfWeapon(weaponName);
    if (index < 0) return false;
    checkWeaponByNumber(index);
    if (grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get())
        runner->checkEventWhenKeepingOrDrawingMeleeWeapon(false);
    return meleeWeaponGrabbedInfoList[static_cast<std::size_t>(index)].isCurrentWeapon;
}

// Selection runs in two halves. This one marks the chosen entry and sheathes the others;
// confirmToDrawNextWeapon does the grab, called directly or by the waiting task. An index outside
// the list is ignored.
void meleeWeaponsGrabbedManager::checkWeaponByNumber(int weaponIndex) {
    if (weaponIndex < 0 || weaponIndex >= static_cast<int>(meleeWeaponGrabbedInfoList.size()))
        return;
    grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    meleeWeaponGrabbedInfo& chosen =
        meleeWeaponGrabbedInfoList[static_cast<std::size_t>(weaponIndex)];
    // Current means in hand or thrown: an entry still marked current whose weapon has left the
    // hand by itself is drawn again.
    const grabPhysicalObjectMeleeAttackSystem* held =
        runner ? runner->getCurrentGrabPhysicalObjectMeleeAttackSystem() : nullptr;
    const bool inHand =
        held && chosen.weaponStored && &held->sceneObject() == chosen.weaponStored.get();
    // For a thrown weapon inHand can be false, and the thrown test then keeps a second selection
    // from grabbing it again. With entry 2 marked current but neither in hand nor thrown, the
    // result is false and the whole draw runs.
    const bool wasCurrent = chosen.isCurrentWeapon && (inHand || isCurrentWeaponThrown());
    if (!wasCurrent) {
        // The flags and currentWeaponIndex change before anything is put away. That is why the
        // loop passes its own i to keepWeapon: currentWeaponIndex already names the new weapon.
        chosen.isCurrentWeapon = true;
        chosen.carryingWeapon = true;
        currentMeleeWeaponSheathedOrCarried = true;
        currentWeaponIndex = weaponIndex;
        bool sheathed = false;
        bool sheathedUsesAnimation = false;
        // With weaponIndex 2 and entry 0 current, entry 0 is kept, entry 1 merely has its flag
        // cleared and entry 2 is skipped, which leaves one entry marked current.
        for (std::size_t i = 0; i < meleeWeaponGrabbedInfoList.size(); ++i) {
            if (static_cast<int>(i) == weaponIndex) continue;
            meleeWeaponGrabbedInfo& other = meleeWeaponGrabbedInfoList[i];
            if (other.isCurrentWeapon) {
                keepWeapon(static_cast<int>(i));
                // Set even when keepWeapon returned early on an empty hand, because the entry was
                // marked current. The action flag is then read from that entry's object.
                sheathed = true;
                if (SceneObject* object = meleeWeaponGrabbedInfoList[i].weaponStored.get())
                    if (auto* weapon = object->getComponent<grabPhysicalObjectMeleeAttackSystem>())
                        sheathedUsesAnimation = weapon->useDrawKeepWeaponAnimation;
            }
            meleeWeaponGrabbedInfoList[i].isCurrentWeapon = false;
        }
        // A weapon in hand that the list does not hold goes down first.
        if (!sheathed && !storeEachGrabbedWeapon && isCarryingWeaponInHand())
            if (grabObjects* grab = mainGrabObjects.get()) {
                // The pause and the resume belong together: a return placed between them would
                // leave the runner's reports paused.
                pauseRunnerReports();
                grab->dropObject();
                resumeRunnerReports();
                grab->clearPhysicalObjectToGrabFoundList();
            }
        // The grab is put off just when an entry was sheathed, its weapon has actions and the
        // runner does not ignore them. In the other cases control falls through to the direct
        // confirm below.
        if (sheathed && sheathedUsesAnimation && runner &&
            !runner->ignoreUseDrawKeepWeaponAnimation) {
            activateDrawkeepMeleeWeaponAnimation(weaponIndex, true);
            return;
        }
    }
    confirmToDrawNextWeapon(wasCurrent, weaponIndex);
}

// The range is tested again because the list may have shrunk while the task waited. For an entry
// that was already current the grab is skipped and the shield step alone remains.
void meleeWeaponsGrabbedManager::confirmToDrawNextWeapon(bool isCurrentWeapon, int weaponIndex) {
    if (weaponIndex < 0 || weaponIndex >= static_cast<int>(meleeWeaponGrabbedInfoList.size()))
        return;
    grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    if (!isCurrentWeapon) {
        meleeWeaponGrabbedInfo& entry =
            meleeWeaponGrabbedInfoList[static_cast<std::size_t>(weaponIndex)];
        // A copy, so that the log and the quick access slot can still use the name after the grab,
        // even if the entry has moved or gone by then.
        const std::string name = entry.Name;
        if (!entry.weaponStored) {
            // An entry whose object is missing (never made, or destroyed) gets a fresh one.
            entry.weaponInstantiated = true;
            // When no object can be made the draw ends here: nothing is grabbed and the shield is
            // left as it is.
            if (!instantiateWeapon(entry)) {
                Debug::logWarning("WARNING: melee weapon prefab with the name " + name +
                                      " not found, make sure to configure a weapon with that info.",
                                  this);
                return;
            }
            refreshStoredWeaponList();
        } else if (SceneObject* weapon = entry.weaponStored.get()) {
            if (!weapon->activeSelf()) weapon->setActive(true);
            // Mirrors keepWeapon: a sheathed copy that was shown there is hidden as the real
            // weapon goes to the hand. Weapons that hide their copy had none shown, so nothing is
            // undone.
            if (!checkIfHideWeaponMeshWhenNotUsed(entry.hideWeaponMeshWhenNotUsed))
                checkObjectMeshToEnableOrDisable(false, entry);
        }
        // Read again, since instantiateWeapon may have filled it just now. From here a new and a
        // parked weapon take the same path: active first, then the player, then the grab.
        SceneObject* weapon = entry.weaponStored.get();
        if (!weapon) return;
        weapon->setActive(true);
        if (auto* physical = weapon->getComponent<grabPhysicalObjectSystem>())
            physical->setCurrentPlayer(playerGameObject.get());
        pauseRunnerReports();
        if (grabObjects* grab = mainGrabObjects.get()) grab->grabPhysicalObjectExternally(weapon);
        resumeRunnerReports();
        if (runner) runner->activateStartDrawAnimation();
        if (showDebugPrint) Debug::log("draw " + name, this);
        // Asked after the grab, so the slot follows a weapon that really reached the hand.
        if (isCarryingWeaponInHand()) updateQuickAccesSlotOnInventory(name);
    }
    // Outside the branch on purpose of the flow: selecting the weapon already in use still brings
    // the shield out, as keepWeapon passes false to put it away.
    if (runner) runner->drawOrSheatheShield(true);
}

// With an empty hand this returns before touching the entry, so checkWeaponByNumber clears
// isCurrentWeapon itself. carryingWeapon stays set, which lets the toggle draw the weapon again
// later. An entry without an object just loses its current flag.
void meleeWeaponsGrabbedManager::keepWeapon(int weaponIndex) {
    if (!isCarryingWeaponInHand() || weaponIndex < 0 ||
        weaponIndex >= static_cast<int>(meleeWeaponGrabbedInfoList.size()))
        return;
    grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    meleeWeaponGrabbedInfo& entry =
        meleeWeaponGrabbedInfoList[static_cast<std::size_t>(weaponIndex)];
    if (SceneObject* weapon = entry.weaponStored.get()) {
        if (showDebugPrint) Debug::log("Keep current weapon " + entry.Name, this);
        pauseRunnerReports();
        // Told before the drop, while the weapon is still in the hand.
        if (runner) runner->checkEventWhenKeepingOrDrawingMeleeWeapon(true);
        if (grabObjects* grab = mainGrabObjects.get()) {
            // The flag is set before checkIfDropObject, the order unEquipMeleeWeapon and
            // disableCurrentMeleeWeapon use too. Taking the weapon off the found list afterwards
            // keeps a parked object from remaining there as something to grab.
            grab->grabbed = true;
            grab->checkIfDropObject(weapon);
            grab->removeCurrentPhysicalObjectToGrabFound(weapon);
        }
        // Parked out of the way until drawn again.
        weapon->transform().setPosition(Vector3::up() * kParkingHeight);
        weapon->setActive(false);
        resumeRunnerReports();
        if (!checkIfHideWeaponMeshWhenNotUsed(entry.hideWeaponMeshWhenNotUsed))
            checkObjectMeshToEnableOrDisable(true, entry);
        if (runner) {
            runner->drawOrSheatheShield(false);
            const playerController* controller = mainPlayerController.get();
            // Under a custom character controller, at the wheel or at a device no keep action is
            // started and its info is removed instead. Without a player controller the action
            // starts.
            if (controller && (controller->isCustomCharacterControllerActive() ||
                               controller->isPlayerDriving() || controller->isUsingDevice()))
                runner->removeDrawKeepWeaponAnimationInfo();
            else
                runner->activateStartKeepAnimation();
        }
    }
    entry.isCurrentWeapon = false;
}

// Stopping the old task first leaves one wait at a time: called for index 1 and then for index 2
// before the first has ended, it confirms index 2 alone.
void meleeWeaponsGrabbedManager::activateDrawkeepMeleeWeaponAnimation(int weaponIndex,
                                                                      bool useExtraDelay) {
    stopActivateDrawkeepMeleeWeaponAnimationCoroutine();
    drawKeepTask = startTask(drawKeepWeaponTask(weaponIndex, useExtraDelay));
}

void meleeWeaponsGrabbedManager::stopActivateDrawkeepMeleeWeaponAnimationCoroutine() {
    stopTask(drawKeepTask);
}

// The extra 0.3 seconds pass before isActionActive is first read, so that a keep action has time
// to begin and is not taken for one already over.
engine::Task meleeWeaponsGrabbedManager::drawKeepWeaponTask(int weaponIndex, bool useExtraDelay) {
    if (useExtraDelay) co_await engine::waitForSeconds(kKeepActionExtraDelay);
    // The keep action of the weapon put away plays to its end; the draw follows a frame later.
    bool actionEnded = false;
    // Looks once per frame. If the action is found ended in frame 10, the flag is set, one more
    // frame passes and the draw is confirmed in frame 11. A missing controller counts as ended, so
    // even then the draw comes a frame later.
    for (;;) {
        if (actionEnded) break;
        const playerController* controller = mainPlayerController.get();
        if (!controller || !controller->isActionActive()) actionEnded = true;
        co_await engine::nextFrame();
    }
    confirmToDrawNextWeapon(false, weaponIndex);
}

void meleeWeaponsGrabbedManager::inputSetWeaponByIndex(int keyDigit) {
    if (meleeWeaponGrabbedInfoList.empty()) return;
    // Key 1 gives index 0, key 9 gives 8 and key 0 stands for the tenth entry, 9. In a list of
    // three, key 4 gives index 3 and is ignored.
    const int index = keyDigit == 0 ? 9 : keyDigit - 1;
    if (index >= static_cast<int>(meleeWeaponGrabbedInfoList.size())) return;
    if (getCurrentNumberOfWeaponsAvailable() <= 0 || !isGrabObjectsEnabled()) return;
    checkWeaponByNumber(index);
}

// With checkIfWeaponNotFound set, a name outside the list ends in false; without it a weapon is
// made from its prefab. True says that a selection or a grab was started, not that the weapon is
// in the hand.
bool meleeWeaponsGrabbedManager::checkMeleeWeaponToUse(const std::string& weaponNameToSearch,
                                                       bool checkIfWeaponNotFound) {
    if (showDebugPrint) Debug::log(weaponNameToSearch, this);
    const int index = indexOfWeapon(weaponNameToSearch);
    if (index < 0 && checkIfWeaponNotFound) return false;
    // The flag is tested, not the object: an entry whose weapon was destroyed since still goes
    // this way, and confirmToDrawNextWeapon makes it a new one.
    if (index >= 0 &&
        meleeWeaponGrabbedInfoList[static_cast<std::size_t>(index)].weaponInstantiated) {
        if (showDebugPrint) Debug::log("check weapon by number", this);
        checkWeaponByNumber(index);
        return true;
    }
    if (showDebugPrint) Debug::log("instantiate new weapon", this);
    const meleeWeaponPrefabInfo* prefab = getWeaponPrefabByName(weaponNameToSearch);
    if (!prefab) return false;
    // Without recording each grabbed weapon the new one joins the list here, so that it can be
    // kept and drawn again like the others.
    if (!storeEachGrabbedWeapon) {
        // An entry that has no object yet (a start-up list set up while grabbing was off) is
        // drawn as it is, not recorded a second time.
        if (index >= 0) {
            checkWeaponByNumber(index);
            return true;
        }
        if (!addWeaponToListByName(weaponNameToSearch)) return false;
        // The new entry is expected at the end of the list, so with four entries after the call
        // index 3 is selected.
        checkWeaponByNumber(static_cast<int>(meleeWeaponGrabbedInfoList.size()) - 1);
        return true;
    }
    // A local entry that gives instantiateWeapon the name to work with. It does not join the list
    // itself.
    meleeWeaponGrabbedInfo scratch;
    scratch.Name = weaponNameToSearch;
    SceneObject* weapon = instantiateWeapon(scratch);
    if (!weapon) return false;
    weapon->setActive(true);
    if (auto* physical = weapon->getComponent<grabPhysicalObjectSystem>())
        physical->setCurrentPlayer(playerGameObject.get());
    // The runner's report records it (`checkWeaponToStore`).
    pauseRunnerReports();
    if (grabObjects* grab = mainGrabObjects.get()) grab->grabPhysicalObjectExternally(weapon);
    resumeRunnerReports();
    return true;
}

// The available count just opens the gate; the weapon chosen is the front entry of the list.
void meleeWeaponsGrabbedManager::drawNextWeaponAvailable() {
    if (getCurrentNumberOfWeaponsAvailable() <= 0 || meleeWeaponGrabbedInfoList.empty()) return;
    checkMeleeWeaponToUse(meleeWeaponGrabbedInfoList.front().Name,
                          startWithWeaponOnlyIfAlreadyAvailable);
}

// An empty name, or one that no prefab has, leaves previous at -1 and rules nothing out.
void meleeWeaponsGrabbedManager::drawRandomWeaponFromPrefabList(
    const std::string& previousWeaponName) {
    const int count = static_cast<int>(meleeWeaponPrefabInfoList.size());
    if (count == 0) return;
    int previous = -1;
    if (!previousWeaponName.empty())
        for (int i = 0; i < count; ++i)
            if (meleeWeaponPrefabInfoList[static_cast<std::size_t>(i)].Name == previousWeaponName) {
                previous = i;
                break;
            }
    int drawn = engine::Random::range(0, count);
    if (previous >= 0) {
        // The first pick counts as a try, so at most 99 more follow. If the list holds just the
        // previous weapon, each pick gives it again, the loop stops at 100 and nothing is drawn.
        int tries = 1;
        while (drawn == previous && tries < 100) {
            drawn = engine::Random::range(0, count);
            ++tries;
        }
        if (drawn == previous) return;
    }
    // Passing false lets a prefab that has no entry yet be instantiated.
    checkMeleeWeaponToUse(meleeWeaponPrefabInfoList[static_cast<std::size_t>(drawn)].Name, false);
}

void meleeWeaponsGrabbedManager::selectAndDrawFirstBowMeleeWeaponTypeAvailable() {
    if (!meleeWeaponsGrabbedManagerActive || !isGrabObjectsEnabled()) return;
    const std::string bow = getFirstBowMeleeWeaponTypeAvailableName();
    if (bow.empty()) return;
    checkWeaponToSelectOnQuickAccessSlots(bow);
}

// Clears the flags and nothing else: the hand, carryingWeapon and currentWeaponIndex stay as they
// are.
void meleeWeaponsGrabbedManager::disableIsCurrentWeaponStateOnAllWeapons() {
    for (meleeWeaponGrabbedInfo& entry : meleeWeaponGrabbedInfoList) entry.isCurrentWeapon = false;
}
