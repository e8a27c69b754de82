// Drawing, holstering and changing weapons: by toggle, by number key, next and previous, and by
// name. A change holsters the current weapon, waits until it has stopped moving, selects the new
// one and draws it.
#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "src/character/body/IKSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/input/playerInputManager.h"

namespace {

// Whether the character's hand IK will call back when the drawing hand reaches `weapon`: it
// must know this manager, and have a drawing hand to send (or a draw by character animation,
// which it hands on at once). A weapon no hand travels to starts its draw without waiting.
bool handIKCallsBackOnDraw(const IKSystem* ik, const playerWeaponsManager& manager,
                           IKWeaponSystem& weapon) {
    if (!ik || ik->weaponsManager.get() != &manager) return false;
    IKWeaponSystem::IKWeaponInfo& info = weapon.thirdPersonWeaponInfo;
    // The hub answers an animated draw at once, asking the manager as here.
    if (manager.isUseDrawKeepWeaponAnimationActiveOnCurrentWeapon() &&
        !manager.ignoreUseDrawKeepWeaponAnimation && !manager.usingDualWeapon)
        return true;
    if (ik->usingDualWeapon) {
        const auto& hands = info.usedOnRightHand ? info.rightHandDualWeaopnInfo.handsInfo
                                                 : info.leftHandDualWeaponInfo.handsInfo;
        return !hands.empty() && hands.front().usedToDrawWeapon;
    }
    for (const IKWeaponSystem::IKWeaponsPosition& hand : info.handsInfo)
        if (hand.usedToDrawWeapon) return true;
    return false;
}

// Whether `weapon` is one of the two halves of the pair in the hands.
bool halfOfDrawnPair(const playerWeaponsManager& manager, const IKWeaponSystem* weapon) {
    return manager.usingDualWeapon && weapon &&
           (weapon == manager.currentRightIKWeapon.get() ||
            weapon == manager.currentLeftIkWeapon.get());
}

}  // namespace

bool playerWeaponsManager::handIKStillHoldsWeapons() const {
    // Only a hand IK that runs its pass (on the animated body) ever lets the weapon hands go.
    const IKSystem* ik = sceneObject().getComponent<IKSystem>();
    if (!ik || !ik->isUsingWeapons()) return false;
    const engine::Animator* body = ik->animator.get();
    return body && body->controller() && &body->sceneObject() == &ik->sceneObject() &&
           body->isActiveAndEnabled() && ik->isActiveAndEnabled();
}

void playerWeaponsManager::inputDrawWeapon() {
    if (!generalWeaponsInputActive) return;
    if (!canMove || !weaponsModeActive || playerCurrentlyBusy || !anyWeaponAvailable) return;
    if (!currentIKWeapon || !currentIKWeapon->currentWeapon || usingDualWeapon) return;
    if (currentWeaponIsDrawingOrHolstering()) return;
    if (IKWeaponSystem* half = currentIKWeapon.get(); half->isWeaponConfiguredAsDualWeapon()) {
        // Half of a pair draws the pair, each weapon on its own side.
        chooseDualWeaponIndex = getWeaponSystemKeyNumber(*half);
        changeToPairOf(*half);
    } else
        drawOrKeepWeapon(
            !(isThirdPersonView ? carryingWeaponInThirdPerson : carryingWeaponInFirstPerson));
    disableFreeFireModeState();
    drawWeaponRequested = false;
    keepWeaponRequested = false;
}

void playerWeaponsManager::drawOrKeepWeaponInput() {
    if (usingDualWeapon && currentRightIKWeapon && currentLeftIkWeapon) {
        // A pair goes away as a pair: holstering one side alone would leave the other in its
        // hand with the pair half given up.
        keepDualWeapons();
        return;
    }
    if (!currentIKWeaponLocated || !currentIKWeapon) {
        // With no weapon object the mirrored state alone is cleared.
        carryingWeapon = false;
        usingWeapons = false;
        return;
    }
    drawOrKeepWeapon(!drawnInCurrentView());
}

void playerWeaponsManager::drawOrKeepWeapon(bool state) {
    // A weapon put away takes the player's held inputs with it: its trigger and its aim are
    // let go before it leaves the hands.
    if (!state) releasePlayerHeldInputs();
    if (isThirdPersonView) {
        drawOrKeepWeaponThirdPerson(state);
    } else {
        drawOrKeepWeaponFirstPerson(state);
        if (currentWeaponSystem) currentWeaponSystem->setWeaponCarryState(false, state);
    }
    if (state) {
        checkIfWeaponUseAmmoFromInventory();
        // The bar shows the slot of the weapon in the hands, with its ammunition.
        const playerWeaponSystem* firearm = usingDualWeapon && currentRightWeaponSystem
                                                ? currentRightWeaponSystem.get()
                                                : currentWeaponSystem.get();
        if (firearm)
            checkShowWeaponSlotsParentWhenWeaponSelected(firearm->weaponSettings.numberKey);
        updateCurrentChoosedDualWeaponIndex();
        checkToUpdateInventoryWeaponAmmoText();
    }
    // The character's controller hears of it too (its idle and aim timers read it).
    setLastTimeFired();
    lastTimeWeaponUsed = lastTimeDrawWeapon = engine::Time::time();
}

void playerWeaponsManager::drawOrKeepWeaponThirdPerson(bool state) {
    IKWeaponSystem* weapon = currentIKWeapon.get();
    playerWeaponSystem* firearm = currentWeaponSystem.get();
    if (state && !weaponsModeActive) {
        if (firearm) firearm->setWeaponCarryState(false, false);
        return;
    }
    lockCursorAgain();
    // Where crouching and weapons do not go together the character stands up to draw, and does
    // not draw when it cannot. A holster is never refused.
    if (playerController* motor = playerControllerManager.get();
        state && motor && !motor->canCrouchWhenUsingWeaponsOnThirdPerson && motor->isCrouching()) {
        activateCrouch();
        if (motor->isCrouching()) return;
    }
    if (!weapon || !firearm) return;
    if (useQuickDrawWeapon || (usingDualWeapon && weapon->isQuickDrawKeepDualWeaponActive())) {
        // At once: the quick actions put the weapon in the hands or away.
        if (state) {
            quickDrawWeaponThirdPersonAction();
            enableOrDisableWeaponCursor(true);
        } else {
            quickKeepWeaponThirdPersonAction();
            enableOrDisableWeaponCursor(false);
        }
        return;
    }
    firearm->setWeaponCarryState(state, false);
    setCarryingWeaponInThirdPersonState(state);
    enableOrDisableWeaponsHUD(carryingWeaponInThirdPerson);
    if (!usingDualWeapon) getCurrentWeapon();
    if (!state) {
        firearm->enableHUD(false);
        if (aimingInThirdPerson) {
            activateOrDeactivateAimMode(false);
            aimingInThirdPerson = false;
            checkPlayerCanJumpWhenAimingState();
            enableOrDisableGrabObjectsManager(false);
        }
        firearm->setWeaponAimState(false, false);
        if (IKSystem* ik = sceneObject().getComponent<IKSystem>())
            ik->setIKWeaponState(false, &weapon->thirdPersonWeaponInfo, false,
                                 weapon->getWeaponName());
        if (weapon->carrying) {
            // Straight from the hand where the weapon asks for it, else back along its path.
            if (weapon->thirdPersonWeaponInfo.useQuickDrawKeepWeapon &&
                !weapon->isUseDrawKeepWeaponAnimationActiveOnThisWeapon())
                weapon->placeWeaponDirectlyOnDrawHand(false);
            else
                weapon->drawOrKeepWeaponThirdPerson(false);
        }
        enableOrDisableWeaponCursor(false);
        setAimAssistInThirdPersonState();
        return;
    }
    updateWeaponHUDInfo();
    weapon->checkWeaponSidePosition();
    // The drawing hand goes to the weapon; the hand IK starts the weapon's movement when it
    // arrives (`weaponReadyToMove`).
    IKSystem* ik = sceneObject().getComponent<IKSystem>();
    const bool handTravels = handIKCallsBackOnDraw(ik, *this, *weapon);
    if (ik)
        ik->setIKWeaponState(true, &weapon->thirdPersonWeaponInfo, true, weapon->getWeaponName());
    if (!handTravels) weaponReadyToMove();
    enableOrDisableWeaponCursor(true);
}

void playerWeaponsManager::drawOrKeepWeaponFirstPerson(bool state) {
    if (state && !weaponsModeActive) return;
    // The weapons camera starts again with the draw or holster.
    enableOrDisableWeaponsCamera(false);
    enableOrDisableWeaponsCamera(true);
    lockCursorAgain();
    setCarryingWeaponInFirstPersonState(state);
    enableOrDisableWeaponsHUD(carryingWeaponInFirstPerson);
    if (!usingDualWeapon) getCurrentWeapon();
    IKWeaponSystem* weapon = currentIKWeapon.get();
    playerWeaponSystem* firearm = currentWeaponSystem.get();
    if (carryingWeaponInFirstPerson) {
        updateWeaponHUDInfo();
    } else {
        if (aimingInFirstPerson) {
            aimingInFirstPerson = false;
            if (firearm) firearm->setWeaponAimState(false, false);
            changeCameraFov(false);
        }
        if (IKSystem* ik = sceneObject().getComponent<IKSystem>()) ik->usingWeapons = false;
    }
    if (weapon) weapon->drawOrKeepWeaponFirstPerson(carryingWeaponInFirstPerson);
    enableOrDisableWeaponCursor(state);
    if (firearm) firearm->enableHUD(carryingWeaponInFirstPerson);
}

void playerWeaponsManager::releasePlayerHeldInputs() {
    if (playerInputManager* router = playerInput.get()) router->releaseHeldInputs();
}

void playerWeaponsManager::unmarkSelectedWeapon() {
    if (currentIKWeapon) currentIKWeapon->setCurrentWeaponState(false);
}

void playerWeaponsManager::inputNextOrPreviousWeaponByButton(bool setNextWeapon) {
    if (!generalWeaponsInputActive || !changeWeaponsWithKeysActive) return;
    if (playerController* motor = playerControllerManager.get(); motor && motor->isActionActive())
        return;
    setNextOrPreviousWeapon(setNextWeapon);
}

void playerWeaponsManager::setNextOrPreviousWeapon(bool setNextWeapon) {
    if (!canMove || !weaponsModeActive || playerCurrentlyBusy || !anyWeaponAvailable) return;
    if (!currentIKWeapon || !currentIKWeapon->currentWeapon || currentWeaponIsMoving()) return;
    if (isReloadingWithAnimationActive()) return;
    if (const playerController* motor = playerControllerManager.get();
        motor && motor->isGamePaused())
        return;
    if (currentWeaponSystem && currentWeaponSystem->isWeaponReloading()) return;
    if (changingWeapon || keepingWeapon) return;
    if (engine::Time::time() <= lastTimeReload + 0.5f && lastTimeReload > 0) return;
    // With a pair drawn the search passes over the pair's own halves, whose key would do
    // nothing while a weapon is drawn: it only unmarked the left half and left the pair in the
    // hands with no weapon of it selected, the keys dead. A pair and nothing else: nothing to
    // change to.
    if (usingDualWeapon) {
        const bool other =
            std::any_of(weaponsList.begin(), weaponsList.end(), [this](const auto& w) {
                return w && w->weaponEnabled && !halfOfDrawnPair(*this, w.get());
            });
        if (!other) return;
    }
    if (setNextWeapon)
        chooseNextWeapon(false, true);
    else
        choosePreviousWeapon(false, true);
}

// Searches by number key wrap from the highest slot to 1 and give up after 100 keys.
void playerWeaponsManager::chooseNextWeapon(bool isDroppingWeapon,
                                            bool checkIfMoreThanOneWeaponAvailable) {
    if (checkIfMoreThanOneWeaponAvailable && getNumberOfWeaponsAvailable() < 2) return;
    lockCursorAgain();
    const int startKey = currentIKWeapon ? getWeaponSystemKeyNumber(*currentIKWeapon) : 0;
    unmarkSelectedWeapon();
    const int slots = weaponsSlotsAmount > 0 ? weaponsSlotsAmount : 1;
    int key = startKey;
    for (int tries = 0; tries <= 100; ++tries) {
        key = key + 1 > slots ? 1 : key + 1;
        int found = -1;
        for (size_t i = 0; i < weaponsList.size(); ++i)
            if (IKWeaponSystem* w = weaponsList[i].get(); w && w->weaponEnabled &&
                                                          getWeaponSystemKeyNumber(*w) == key &&
                                                          !halfOfDrawnPair(*this, w))
                found = static_cast<int>(i);
        if (found >= 0) {
            choosedWeapon = found;
            checkIfChangeWeapon(isDroppingWeapon);
            return;
        }
    }
    // No owned weapon on any key: none stays marked selected.
}

void playerWeaponsManager::choosePreviousWeapon(bool isDroppingWeapon,
                                                bool checkIfMoreThanOneWeaponAvailable) {
    if (checkIfMoreThanOneWeaponAvailable && getNumberOfWeaponsAvailable() < 2) return;
    lockCursorAgain();
    const int startKey = currentIKWeapon ? getWeaponSystemKeyNumber(*currentIKWeapon) : 0;
    unmarkSelectedWeapon();
    const int slots = weaponsSlotsAmount > 0 ? weaponsSlotsAmount : 1;
    int key = startKey;
    for (int tries = 0; tries <= 100; ++tries) {
        key = key >= 2 ? key - 1 : slots;
        int found = -1;
        for (size_t i = weaponsList.size(); i-- > 0;)
            if (IKWeaponSystem* w = weaponsList[i].get(); w && w->weaponEnabled &&
                                                          getWeaponSystemKeyNumber(*w) == key &&
                                                          !halfOfDrawnPair(*this, w))
                found = static_cast<int>(i);
        if (found >= 0) {
            choosedWeapon = found;
            checkIfChangeWeapon(isDroppingWeapon);
            return;
        }
    }
    // No owned weapon on any key: none stays marked selected.
}

void playerWeaponsManager::checkIfChangeWeapon(bool isDroppingWeapon) {
    usingQuickDrawWeapon = false;
    const bool drawn =
        isPlayerCarringWeapon() && (carryingWeaponInThirdPerson || carryingWeaponInFirstPerson);
    IKWeaponSystem* chosen =
        choosedWeapon >= 0 && static_cast<size_t>(choosedWeapon) < weaponsList.size()
            ? weaponsList[static_cast<size_t>(choosedWeapon)].get()
            : nullptr;
    const int chosenKey = chosen ? getWeaponSystemKeyNumber(*chosen) : 0;
    // Nothing drawn, the drawn one being dropped (the drop draws the next itself), or a
    // character that cannot move: select only.
    if (!drawn || isDroppingWeapon || !canMove) {
        if (chosen) checkShowWeaponSlotsParentWhenWeaponSelected(chosenKey);
        weaponChanged();
        return;
    }
    if (chosen && (chosen->isWeaponConfiguredAsDualWeapon() || usingDualWeapon)) {
        // Into a pair, or out of the drawn pair into a single weapon: the number-key decision
        // holsters what is drawn and draws the new weapons in their hands.
        const int key = getWeaponSystemKeyNumber(*chosen);
        checkWeaponToChangeByIndex(*chosen, key, key, choosedWeapon);
        return;
    }
    checkShowWeaponSlotsParentWhenWeaponSelected(chosenKey);
    if (useQuickDrawWeapon && isThirdPersonView) {
        usingQuickDrawWeapon = true;
        quicChangeWeaponThirdPersonAction();
        return;
    }
    changingWeapon = true;
}

void playerWeaponsManager::updateChangeSequence() {
    if (usingDualWeapon || changingDualWeapon) {
        updateDualChangeSequence();
        return;
    }
    if (!keepingWeapon) {
        // The weapon being put away is still the current one until it has stopped moving.
        if (IKWeaponSystem* previous = currentIKWeapon.get()) {
            previous->setCurrentWeaponState(true);
            drawOrKeepWeapon(false);
        }
        keepingWeapon = true;
        return;
    }
    if (currentWeaponIsMoving()) return;
    auto moving = [](const Ref<IKWeaponSystem>& w) { return w && w->moving; };
    if (carryingDualWeaponsPreviously &&
        (moving(currentRightIKWeapon) || moving(currentLeftIkWeapon)))
        return;
    if (isThirdPersonView && handIKStillHoldsWeapons()) return;
    for (IKWeaponSystem* w : {currentRightIKWeapon.get(), currentLeftIkWeapon.get()})
        if (w) w->setDisablingDualWeaponState(false);
    if (currentIKWeapon) currentIKWeapon->setDisablingDualWeaponState(false);
    if (!changingSingleWeapon && currentIKWeapon) currentIKWeapon->setCurrentWeaponState(false);
    weaponChanged();
    if (!playerIsDead) drawOrKeepWeapon(true);
    changingWeapon = false;
    keepingWeapon = false;
    if (changingSingleWeapon) {
        // Back to one weapon: the pair is forgotten.
        currentRightIKWeapon = currentLeftIkWeapon = nullptr;
        currentRightWeaponSystem = currentLeftWeaponSystem = nullptr;
        changingSingleWeapon = carryingDualWeaponsPreviously = false;
    }
}

void playerWeaponsManager::weaponChanged() {
    if (choosedWeapon < 0 || static_cast<size_t>(choosedWeapon) >= weaponsList.size()) return;
    releasePlayerHeldInputs();
    for (const Ref<IKWeaponSystem>& w : weaponsList)
        if (w && w.get() != weaponsList[static_cast<size_t>(choosedWeapon)].get() &&
            w->currentWeapon)
            w->setCurrentWeaponState(false);
    if (IKWeaponSystem* chosen = weaponsList[static_cast<size_t>(choosedWeapon)].get())
        chosen->setCurrentWeaponState(true);
    currentIKWeapon = nullptr;
    getCurrentWeapon();
}

void playerWeaponsManager::setWeaponByName(const std::string& weaponName) {
    unmarkSelectedWeapon();
    for (size_t i = 0; i < weaponsList.size(); ++i) {
        IKWeaponSystem* w = weaponsList[i].get();
        if (!w || w->getWeaponName() != weaponName) continue;
        w->setCurrentWeaponState(true);
        anyWeaponAvailable = true;
        choosedWeapon = static_cast<int>(i);
        currentIKWeapon = w;
        currentWeaponSystem = w->weaponSystemManager;
        currentWeaponName = weaponName;
    }
    currentIKWeaponLocated = static_cast<bool>(currentIKWeapon);
}

bool playerWeaponsManager::selectWeaponByNumberKey(int numberKey) {
    for (size_t i = 0; i < weaponsList.size(); ++i) {
        IKWeaponSystem* w = weaponsList[i].get();
        if (!w || !w->weaponEnabled || getWeaponSystemKeyNumber(*w) != numberKey) continue;
        checkWeaponToChangeByIndex(*w, numberKey, numberKey, static_cast<int>(i));
        return true;
    }
    return false;
}

bool playerWeaponsManager::checkWeaponToChangeByIndex(IKWeaponSystem& currentWeaponToCheck,
                                                      int keyNumberToCheck, int weaponSlotIndex,
                                                      int weaponIndex) {
    checkShowWeaponSlotsParentWhenWeaponSelected(weaponSlotIndex);
    // A weapon key lets go of a carried box or barrel; a carried melee weapon stays.
    SceneObject* player = playerGameObject ? playerGameObject.get() : &sceneObject();
    if (auto* registry = player->getComponent<playerComponentsManager>())
        if (grabObjects* grab = registry->getGrabObjects())
            grab->checkToDropObjectIfCarryingRegularPhysicalObject();
    IKWeaponSystem* w = &currentWeaponToCheck;
    if (w->isWeaponConfiguredAsDualWeapon()) {
        // The key of half a pair: a first press marks it, the next forms and draws the pair;
        // with a weapon drawn the first press changes to the pair at once.
        const bool marked = chooseDualWeaponIndex == keyNumberToCheck;
        chooseDualWeaponIndex = keyNumberToCheck;
        if (marked != isPlayerCarringWeapon()) changeToPairOf(*w);
        return !marked;
    }
    if (usingDualWeapon) {
        // A single weapon's key while a pair is drawn: the pair goes away, that one comes.
        chooseDualWeaponIndex = keyNumberToCheck;
        settingSingleWeaponFromNumberKeys = true;
        singleWeaponNameToChangeFromNumberkeys = w->getWeaponName();
        changeSingleWeapon(w->getWeaponName());
        return true;
    }
    if (weaponIndex == choosedWeapon && currentIKWeapon == w) {
        // The selected weapon's key: a first press (the key not yet marked, as after next or
        // previous) only marks it, the second draws it; a quick-access slot draws at once.
        if (chooseDualWeaponIndex != keyNumberToCheck) {
            chooseDualWeaponIndex = keyNumberToCheck;
            if (!changeToWeaponWithoutDoubleSelectionActive || isPlayerCarringWeapon())
                return false;
        } else if (isPlayerCarringWeapon() || carryingWeaponInThirdPerson) {
            return false;
        }
        drawOrKeepWeapon(
            !(isThirdPersonView ? carryingWeaponInThirdPerson : carryingWeaponInFirstPerson));
        return false;
    }
    // Another weapon's key: it becomes the chosen one; drawn in third person with quick draw the
    // change is immediate, with nothing drawn a first press only selects it (a quick-access slot
    // draws it), else the change sequence holsters and draws.
    chooseDualWeaponIndex = keyNumberToCheck;
    choosedWeapon = weaponIndex;
    unmarkSelectedWeapon();
    if (carryingWeaponInThirdPerson && useQuickDrawWeapon)
        quicChangeWeaponThirdPersonAction();
    else if (!isPlayerCarringWeapon() && !changeToWeaponWithoutDoubleSelectionActive)
        weaponChanged();
    else
        changingWeapon = true;
    return true;
}

void playerWeaponsManager::inputSetCurrentWeaponAsOneOrTwoHandsWield() {
    // Like every weapon input: not while weapon input is off, dead, busy or in a close-combat
    // attack.
    if (!generalWeaponsInputActive || !canUseCarriedWeaponsInput()) return;
    IKWeaponSystem* weapon = currentIKWeapon.get();
    playerWeaponSystem* firearm = currentWeaponSystem.get();
    if (!weapon || !firearm || !isThirdPersonView || usingDualWeapon) return;
    if (!carryingWeaponInThirdPerson || firearm->isWeaponReloading() || weapon->moving) return;
    if (aimingInThirdPerson) return;
    if (weapon->usingWeaponAsOneHandWield)
        setCurrentWeaponAsTwoHandsWield();
    else
        setCurrentWeaponAsOneHandWield();
}

void playerWeaponsManager::setCurrentWeaponAsOneHandWield() {
    IKWeaponSystem* weapon = currentIKWeapon.get();
    if (!weapon) return;
    weapon->setUsingDualWeaponState(true);
    weapon->setCurrentWeaponAsOneHandWield();
    // A one-hand grip turns the body without the weapon's extra yaw.
    getCurrentWeaponRotation(weapon);
}

void playerWeaponsManager::setCurrentWeaponAsTwoHandsWield() {
    IKWeaponSystem* weapon = currentIKWeapon.get();
    if (!weapon) return;
    weapon->setUsingDualWeaponState(false);
    weapon->setCurrentWeaponAsTwoHandsWield();
    getCurrentWeaponRotation(weapon);
}
