// Dual pairs: two weapons drawn at once, one in each hand. A pair is formed by name, drawn and
// holstered one side at a time, changed to another pair or back to a single weapon through the
// change sequence, and fired per hand.
#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "src/character/body/IKSystem.h"
#include "src/character/controller/playerController.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponHUD/weaponListManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/items/inventory/inventoryManager.h"

namespace {

// Runs a pair as two sides that go through one shared draw routine. changeDualWeapons orders the
// holster of what is carried, points the right and left references at the new weapons, links them
// by name and raises the change flags. updateDualChangeSequence is then called until nothing
// moves, and draws the new sides. drawCurrentDualWeaponSelected serves one side at a time and
// turns the pair back into a single weapon once neither firearm is carried. The fire inputs keep a
// separate hold state per hand and meet in shootDualWeapon, which combines both hands into
// shootingActive.
bool ownedWithName(IKWeaponSystem* w, const std::string& name) {
    return w && w->weaponEnabled && w->getWeaponName() == name;
}

bool firearmCarried(const playerWeaponSystem* firearm) {
    return firearm && firearm->carryingWeapon();
}

}  // namespace

// Picks the right weapon as the one that remains after the pair is split. A pair change under way
// refuses the input, because splitting would overwrite the change flags that
// updateDualChangeSequence still depends on.
void playerWeaponsManager::inputDrawRightWeapon() {
    if (!generalWeaponsInputActive || !usingDualWeapon) return;
    if (!canMove || !weaponsModeActive || playerCurrentlyBusy || !anyWeaponAvailable) return;
    if (currentWeaponIsMoving() || changingDualWeapon) return;
    keepDualWeaponAndDrawSingle(true);
}

void playerWeaponsManager::inputDrawLeftWeapon() {
    if (!generalWeaponsInputActive || !usingDualWeapon) return;
    if (!canMove || !weaponsModeActive || playerCurrentlyBusy || !anyWeaponAvailable) return;
    if (currentWeaponIsMoving() || changingDualWeapon) return;
    keepDualWeaponAndDrawSingle(false);
}

// Takes the same path as the right-hand input, so putting the pair away leaves the right weapon as
// the selected single one.
void playerWeaponsManager::inputKeepDualWeapons() {
    if (!generalWeaponsInputActive || !usingDualWeapon) return;
    if (!canMove || !weaponsModeActive || playerCurrentlyBusy || !anyWeaponAvailable) return;
    if (currentWeaponIsMoving()) return;
    keepDualWeaponAndDrawSingle(true);
}

// Rebuilds a whole pair from either of its halves. The hand flag stored on the half decides the
// argument order: a left half "B" linked to "A" gives changeDualWeapons("A", "B"), so both weapons
// return to their former hands.
void playerWeaponsManager::changeToPairOf(IKWeaponSystem& half) {
    if (half.usingRightHandDualWeapon)
        changeDualWeapons(half.getWeaponName(), half.getLinkedDualWeaponName());
    else
        changeDualWeapons(half.getLinkedDualWeaponName(), half.getWeaponName());
}

// Points the right side at an enabled weapon of this name and takes the current flag from the
// weapon it replaces. Without a match the old references stay, so a caller must compare the name
// afterwards, as changeDualWeapons does. The loop runs to the end of the list, so among enabled
// weapons sharing the name the last one wins.
void playerWeaponsManager::setCurrentRightIkWeaponByName(const std::string& weaponName) {
    for (const Ref<IKWeaponSystem>& w : weaponsList) {
        if (!ownedWithName(w.get(), weaponName)) continue;
        if (currentRightIKWeapon && currentRightIKWeapon != w)
            currentRightIKWeapon->setCurrentWeaponState(false);
        currentRightIKWeapon = w;
        currentRightWeaponSystem = w->weaponSystemManager;
    }
}

void playerWeaponsManager::setCurrentLeftIKWeaponByName(const std::string& weaponName) {
    for (const Ref<IKWeaponSystem>& w : weaponsList) {
        if (!ownedWithName(w.get(), weaponName)) continue;
        if (currentLeftIkWeapon && currentLeftIkWeapon != w)
            currentLeftIkWeapon->setCurrentWeaponState(false);
        currentLeftIkWeapon = w;
        currentLeftWeaponSystem = w->weaponSystemManager;
    }
}

// Forms a new pair and starts the change; the drawing itself is left to updateDualChangeSequence.
// The order matters: the holster works through the current right and left references, so it has to
// come before the name setters replace them.
void playerWeaponsManager::changeDualWeapons(const std::string& rightWeaponName,
                                             const std::string& lefWeaponName) {
    // Cleared first so that the sequence waits for previousSingleIKWeapon just when this call
    // holsters a single weapon.
    carryingSingleWeaponPreviously = false;
    if (isPlayerCarringWeapon()) {
        if (usingDualWeapon) {
            // A side that stays in the new pair gives up its old pairing.
            if (IKWeaponSystem* right = currentRightIKWeapon.get();
                right && right->getWeaponName() == rightWeaponName)
                right->setWeaponConfiguredAsDualWeaponState(false, "");
            if (IKWeaponSystem* left = currentLeftIkWeapon.get();
                left && left->getWeaponName() == lefWeaponName)
                left->setWeaponConfiguredAsDualWeaponState(false, "");
            // Saved while the references still name the old pair. The sequence waits on these two,
            // since by then the current references belong to the new weapons.
            previousRightIKWeapon = currentRightIKWeapon;
            previousLeftIKWeapon = currentLeftIkWeapon;
            carryingDualWeaponsPreviously = true;
            keepDualWeapons();
        } else {
            // Remembered for two later uses: the sequence waits until it stops moving, and
            // drawCurrentDualWeaponSelected takes its current flag away if it is not part of the
            // new pair.
            previousSingleIKWeapon = currentIKWeapon;
            carryingSingleWeaponPreviously = true;
            drawOrKeepWeapon(false);
            usingDualWeapon = true;
        }
    } else if (!equippingDualWeaponsFromInventoryMenu) {
        previousSingleIKWeapon = currentIKWeapon;
    }
    currentRighWeaponName = rightWeaponName;
    currentLeftWeaponName = lefWeaponName;
    setCurrentRightIkWeaponByName(rightWeaponName);
    setCurrentLeftIKWeaponByName(lefWeaponName);

    IKWeaponSystem* right = currentRightIKWeapon.get();
    IKWeaponSystem* left = currentLeftIkWeapon.get();
    // A reference that is set proves nothing here, because the setters leave the former weapon in
    // place when the name is not found. Comparing the names tells a new side from a leftover one.
    const bool rightFound = right && right->getWeaponName() == rightWeaponName;
    const bool leftFound = left && left->getWeaponName() == lefWeaponName;
    if (!rightFound)
        Debug::logWarning("Warning: dual weapon selected not located for right weapon");
    if (!leftFound) Debug::logWarning("Warning: dual weapon selected not located for left weapon");
    if (rightFound && leftFound) {
        // Both weapons carry the partner's name and their own hand, so the pair can be rebuilt
        // from either one. For right "A" and left "B", A links to "B" with the right-hand flag
        // true, and B links to "A" with it false.
        right->setWeaponConfiguredAsDualWeaponState(true, lefWeaponName);
        right->usingRightHandDualWeapon = true;
        left->setWeaponConfiguredAsDualWeaponState(true, rightWeaponName);
        left->usingRightHandDualWeapon = false;
    } else {
        // Half a pair is no pair: nothing is drawn in two hands and no side keeps a stale link.
        if (!rightFound) {
            currentRightIKWeapon = nullptr;
            currentRightWeaponSystem = nullptr;
        }
        if (!leftFound) {
            currentLeftIkWeapon = nullptr;
            currentLeftWeaponSystem = nullptr;
        }
        usingDualWeapon = false;
    }
    // keepingWeapon starts out true because whatever was carried already has its holster order;
    // the sequence then skips its own holster step and goes straight to waiting. The same flags
    // make fireInputCanReachWeapon refuse until the change ends.
    changingDualWeapon = changingWeapon = keepingWeapon = true;
}

void playerWeaponsManager::changeSingleWeapon(const std::string& singleWeaponName) {
    // The name is taken from singleWeaponNameToChangeFromNumberkeys once the pair is put away.
    (void)singleWeaponName;
    // The pair is holstered before usingDualWeapon is cleared and the sides lose their dual state,
    // as the holster still has to treat them as two hands.
    if (isPlayerCarringWeapon() && usingDualWeapon) {
        carryingDualWeaponsPreviously = true;
        keepDualWeapons();
    }
    usingDualWeapon = false;
    disableDualWeaponStateOnWeapons();
    changingWeapon = keepingWeapon = changingSingleWeapon = true;
    changingDualWeapon = false;
}

// Splits the pair for good: the weapons are put away and the links between them removed. The links
// go last, after changeSingleWeapon has dealt with the two sides as a pair.
void playerWeaponsManager::separateDualWeapons() {
    changeSingleWeapon("");
    if (currentRightIKWeapon) currentRightIKWeapon->setWeaponConfiguredAsDualWeaponState(false, "");
    if (currentLeftIkWeapon) currentLeftIkWeapon->setWeaponConfiguredAsDualWeaponState(false, "");
    updateSingleWeaponSlotInfo();
}

// Splits the pair and names the weapon to select afterwards. The flag and the name must be stored
// before separateDualWeapons: holstering a carried pair can reach the end of
// drawCurrentDualWeaponSelected within that call, and the selection is read there.
void playerWeaponsManager::keepDualWeaponAndDrawSingle(bool drawRightWeaponActive) {
    IKWeaponSystem* kept =
        drawRightWeaponActive ? currentRightIKWeapon.get() : currentLeftIkWeapon.get();
    if (!kept) return;
    settingSingleWeaponFromNumberKeys = true;
    chooseDualWeaponIndex = getWeaponSystemKeyNumber(*kept);
    singleWeaponNameToChangeFromNumberkeys = kept->getWeaponName();
    separateDualWeapons();
}

// Makes a pair with the selected weapon in the right hand and a partner in the left. A single
// weapon already drawn does not prevent it, since changeDualWeapons holsters that first. With "A"
// selected and a list of A, B (already paired) and C, the list search settles on C; if no partner
// turns up, nothing changes.
void playerWeaponsManager::drawDualWeaponsIfNotCarryingWeapons() {
    if (!activateDualWeaponsEnabled || !canMove || !weaponsModeActive || playerCurrentlyBusy ||
        !anyWeaponAvailable || usingDualWeapon)
        return;
    IKWeaponSystem* selected = currentIKWeapon.get();
    if (!selected || !selected->weaponEnabled) return;
    // The partner: the inventory's first single-weapon slot other than the selected weapon, or
    // else the first owned weapon in the list outside any pair with another name.
    std::string partner;
    if (storePickedWeaponsOnInventory && mainInventoryManager) {
        partner = mainInventoryManager->getFirstSingleWeaponSlot(selected->getWeaponName());
    } else {
        for (const Ref<IKWeaponSystem>& w : weaponsList)
            if (w && w->weaponEnabled && !w->weaponConfiguredAsDualWeapon &&
                w->getWeaponName() != selected->getWeaponName()) {
                partner = w->getWeaponName();
                break;
            }
    }
    if (partner.empty()) return;
    changeDualWeapons(selected->getWeaponName(), partner);
    updateWeaponSlotInfo();
}

// Holsters both sides through the draw functions, which order the opposite of the carry state they
// find. Forcing that state to true first therefore makes both calls a holster, even for a side
// that was not reported as carried.
void playerWeaponsManager::keepDualWeapons() {
    if (currentRightWeaponSystem) currentRightWeaponSystem->setWeaponCarryStateAtOnce(true);
    if (currentLeftWeaponSystem) currentLeftWeaponSystem->setWeaponCarryStateAtOnce(true);
    drawRightWeapon();
    drawLeftWeapon();
}

// Counterpart of keepDualWeapons: the carry state is forced to false so that the shared routine
// draws both sides. For a dead player the states are still reset, but nothing is drawn.
void playerWeaponsManager::drawDualWeapons() {
    if (currentRightWeaponSystem) currentRightWeaponSystem->setWeaponCarryStateAtOnce(false);
    if (currentLeftWeaponSystem) currentLeftWeaponSystem->setWeaponCarryStateAtOnce(false);
    if (playerIsDead) return;
    if (equippingDualWeaponsFromInventoryMenu) {
        drawRightWeapon();
        drawLeftWeapon();
        // Cleared after one use, so that later draws go through the movement and busy checks
        // again.
        equippingDualWeaponsFromInventoryMenu = false;
        return;
    }
    // The manager's own copy of canMove is refreshed here because the check below decides whether
    // this draw happens at all.
    if (const playerController* motor = playerControllerManager.get()) canMove = motor->canMove;
    if (!canMove || !weaponsModeActive || playerCurrentlyBusy || !anyWeaponAvailable) return;
    drawRightWeapon();
    drawLeftWeapon();
}

// Both sides must exist even though one is served. After a failed pairing has emptied a side,
// neither hand draws anything.
void playerWeaponsManager::drawRightWeapon() {
    if (currentRightIKWeapon && currentLeftIkWeapon) drawCurrentDualWeaponSelected(true);
}

void playerWeaponsManager::drawLeftWeapon() {
    if (currentRightIKWeapon && currentLeftIkWeapon) drawCurrentDualWeaponSelected(false);
}

// Toggles one side of the pair: a carried side is holstered, any other is drawn. Holstering a full
// pair runs it twice. The right side goes first and finds the left one still carried, so the pair
// remains; after the left side neither is carried and the pair dissolves.
void playerWeaponsManager::drawCurrentDualWeaponSelected(bool isRightWeapon) {
    // A single weapon from before the pair must not stay flagged as current beside the two sides.
    // If it is itself one of them it keeps the flag.
    if (IKWeaponSystem* previous = previousSingleIKWeapon.get();
        previous && previous->currentWeapon && previous != currentRightIKWeapon.get() &&
        previous != currentLeftIkWeapon.get()) {
        previous->setCurrentWeaponState(false);
        previousSingleIKWeapon = nullptr;
    }
    const Ref<IKWeaponSystem> side = isRightWeapon ? currentRightIKWeapon : currentLeftIkWeapon;
    IKWeaponSystem* weapon = side.get();
    if (!weapon) return;
    // drawOrKeepWeapon takes no weapon, so the side to serve is made the current weapon first.
    // Serving right and then left leaves the left one current.
    currentIKWeapon = side;
    currentWeaponSystem = weapon->weaponSystemManager;
    currentIKWeaponLocated = true;
    weapon->setCurrentWeaponState(true);
    // A moving weapon is not turned around midway. The current weapon has been switched to this
    // side by now, although no draw or holster follows.
    if (!weapon->currentWeapon || weapon->moving) return;
    for (IKWeaponSystem::IKWeaponInfo* info :
         {&weapon->thirdPersonWeaponInfo, &weapon->firstPersonWeaponInfo}) {
        info->dualWeaponActive = true;
        info->usedOnRightHand = isRightWeapon;
    }
    // Read before drawOrKeepWeapon, which changes what is carried; the value decides the direction
    // of that call further down.
    const bool carried = firearmCarried(currentWeaponSystem.get());
    if (!carried) {
        // Raised again on a draw because holstering the former pair may have dissolved it and
        // cleared the flag in the meantime.
        usingDualWeapon = true;
        if (weaponListManager* wheel = mainWeaponListManager.get())
            wheel->setSelectingWeaponState(true);
        if (IKWeaponSystem* right = currentRightIKWeapon.get()) getCurrentWeaponRotation(right);
    }
    // The hand IK takes this side's hands; in third person it holds a pair.
    if (IKSystem* ik = sceneObject().getComponent<IKSystem>()) {
        if (isRightWeapon)
            ik->setIKWeaponsRightHandSettings(&weapon->thirdPersonWeaponInfo);
        else
            ik->setIKWeaponsLeftHandSettings(&weapon->thirdPersonWeaponInfo);
        if (isThirdPersonView) ik->setUsingDualWeaponState(true);
    }
    weapon->setUsingRightHandDualWeaponState(isRightWeapon);
    weapon->setUsingDualWeaponState(true);
    drawOrKeepWeapon(!carried);

    // Asked afresh after the order above, of both hands, because one carried side is enough to
    // keep the pair and its HUD.
    if (firearmCarried(currentRightWeaponSystem.get()) ||
        firearmCarried(currentLeftWeaponSystem.get())) {
        if (isThirdPersonView)
            setCarryingWeaponInThirdPersonState(true);
        else
            setCarryingWeaponInFirstPersonState(true);
        enableOrDisableWeaponsHUD(true);
    } else {
        // Both sides are away: the pair dissolves into a single selected weapon.
        usingDualWeapon = false;
        disableDualWeaponStateOnWeapons();
        IKWeaponSystem* right = currentRightIKWeapon.get();
        IKWeaponSystem* left = currentLeftIkWeapon.get();
        if (settingSingleWeaponFromNumberKeys) {
            // Both sides give up the current flag before the requested weapon is chosen by name,
            // since that weapon is normally one of the two.
            if (right) right->setCurrentWeaponState(false);
            if (left) left->setCurrentWeaponState(false);
            setWeaponByName(singleWeaponNameToChangeFromNumberkeys);
            settingSingleWeaponFromNumberKeys = false;
        } else if (setRightWeaponAsCurrentSingleWeapon && right && right->weaponEnabled) {
            setWeaponByName(right->getWeaponName());
        } else if (left && left->weaponEnabled) {
            if (right) {
                // The last side served may have left the left weapon current, so the right one is
                // put back first and setWeaponByName then changes from right to left.
                currentIKWeapon = currentRightIKWeapon;
                currentWeaponSystem = currentRightWeaponSystem;
            }
            setWeaponByName(left->getWeaponName());
        }
        // Choosing the left weapon lasts for one dissolve; the default of preferring the right one
        // returns here.
        setRightWeaponAsCurrentSingleWeapon = true;
        weaponChanged();
    }
    disableFreeFireModeState();
}

// Takes the dual state off the two current sides and off the character's IK. It works through the
// current right and left references, so it must run before they are pointed at other weapons.
void playerWeaponsManager::disableDualWeaponStateOnWeapons() {
    if (weaponListManager* wheel = mainWeaponListManager.get()) wheel->setSelectingWeaponState(false);
    if (IKSystem* ik = sceneObject().getComponent<IKSystem>()) ik->setUsingDualWeaponState(false);
    for (IKWeaponSystem* w : {currentRightIKWeapon.get(), currentLeftIkWeapon.get()}) {
        if (!w) continue;
        // The hand IK stops holding the pair here, so its hands let go here too: left at full
        // weight they would pin the hands to the grips the next time the pair is drawn.
        IKWeaponSystem::dualWeaponInfo& side =
            w->usingRightHandDualWeapon ? w->thirdPersonWeaponInfo.rightHandDualWeaopnInfo
                                        : w->thirdPersonWeaponInfo.leftHandDualWeaponInfo;
        // A weapon may have no hand entries, and then element 0 does not exist. Weight and target
        // are zeroed together, so no old target remains for the weight to return to.
        if (!side.handsInfo.empty()) {
            IKWeaponSystem::IKWeaponsPosition& hand = side.handsInfo[0];
            hand.HandIKWeight = hand.targetValue = 0;
            hand.elbowInfo.elbowIKWeight = hand.elbowInfo.targetValue = 0;
        }
        w->setUsingDualWeaponState(false);
        w->disableUsingDualWeaponState();
        for (IKWeaponSystem::IKWeaponInfo* info :
             {&w->thirdPersonWeaponInfo, &w->firstPersonWeaponInfo})
            info->dualWeaponActive = false;
    }
}

void playerWeaponsManager::updateCurrentChoosedDualWeaponIndex() {
    // Drawn in either view (a draw under way counts: its carry flag is set at once).
    if (!carryingWeaponInThirdPerson && !carryingWeaponInFirstPerson) return;
    // The right weapon's number key stands for the whole pair, because currentWeaponSystem may be
    // either side, depending on which was served last.
    const playerWeaponSystem* firearm =
        usingDualWeapon ? currentRightWeaponSystem.get() : currentWeaponSystem.get();
    if (firearm) chooseDualWeaponIndex = firearm->weaponSettings.numberKey;
}

// True once the side is carried and has come to rest, so a draw still in motion does not count
// here.
bool playerWeaponsManager::dualSideDrawn(bool isRightWeapon) const {
    const IKWeaponSystem* w =
        isRightWeapon ? currentRightIKWeapon.get() : currentLeftIkWeapon.get();
    return w && w->carryingWeapon && !w->moving;
}

// The pair branch of the change sequence: holster what was drawn, wait until every weapon
// involved has stopped moving, then draw the new pair.
void playerWeaponsManager::updateDualChangeSequence() {
    // Reached when a change was requested without a holster order. The return leaves the waiting
    // to later calls, after the weapons have been told to move.
    if (!keepingWeapon) {
        keepDualWeapons();
        keepingWeapon = true;
        return;
    }
    auto moving = [](const Ref<IKWeaponSystem>& w) { return w && w->moving; };
    // These are the new sides, which may also be weapons just put away when a weapon stays in the
    // pair or swaps hands. The old weapons are checked through the previous references below.
    if (moving(currentRightIKWeapon) || moving(currentLeftIkWeapon)) return;
    if (carryingSingleWeaponPreviously && moving(previousSingleIKWeapon)) return;
    if (isThirdPersonView && handIKStillHoldsWeapons()) return;
    // The previous pair counts just when this change holstered one; otherwise the references may
    // date from an earlier change.
    if (carryingDualWeaponsPreviously &&
        (moving(previousRightIKWeapon) || moving(previousLeftIKWeapon)))
        return;
    for (IKWeaponSystem* w : {currentRightIKWeapon.get(), currentLeftIkWeapon.get(),
                              currentIKWeapon.get(), previousRightIKWeapon.get()})
        if (w) w->setDisablingDualWeaponState(false);
    weaponChanged();
    drawDualWeapons();
    // The flags fall even if drawDualWeapons stopped at one of its checks, such as a busy player.
    // The change then counts as finished and the draw is not tried again from here.
    changingDualWeapon = changingWeapon = keepingWeapon = false;
    carryingSingleWeaponPreviously = carryingDualWeaponsPreviously = false;
}

void playerWeaponsManager::inputHoldOrReleaseShootRightWeapon(bool holdingButton) {
    if (!generalWeaponsInputActive) return;
    // Aiming takes precedence: with this option on, the right input does not fire, whatever the
    // single-input option says.
    if (aimDualWeaponsWithRightShootInputEnabled) {
        inputStartOrStopAimWeapon(holdingButton);
        return;
    }
    if (!shootDualWeaponsWithSingleInputEnabled)
        holdOrReleaseShootRightOrLeftDualWeapon(holdingButton, true);
}

void playerWeaponsManager::inputHoldOrReleaseShootLeftWeapon(bool holdingButton) {
    if (!generalWeaponsInputActive) return;
    holdOrReleaseShootRightOrLeftDualWeapon(holdingButton, false);
    // With a single fire input the left button serves both hands, the left one first. Press and
    // release both pass through here, so both triggers are also let go together.
    if (shootDualWeaponsWithSingleInputEnabled)
        holdOrReleaseShootRightOrLeftDualWeapon(holdingButton, true);
}

// Tells whether a third-person shot may leave this hand. A missing weapon counts as not ready,
// while a weapon without hand entries counts as ready, as there is no hand to wait for.
bool playerWeaponsManager::dualFireHandsInPosition(bool isRightWeapon) const {
    // Without the character's IK nothing places the hands: there is nothing to wait for.
    if (!getIKSystem()) return true;
    const IKWeaponSystem* weapon =
        isRightWeapon ? currentRightIKWeapon.get() : currentLeftIkWeapon.get();
    if (!weapon) return false;
    const IKWeaponSystem::IKWeaponInfo& third = weapon->thirdPersonWeaponInfo;
    const auto& hands = isRightWeapon ? third.rightHandDualWeaopnInfo.handsInfo
                                      : third.leftHandDualWeaponInfo.handsInfo;
    return hands.empty() || currentDualWeaponWithHandsInPosition(isRightWeapon);
}

// Handles press and release of one hand's trigger. A press raises the hold and may fire at once; a
// release ends the shot, settles free fire and stops the hold.
void playerWeaponsManager::holdOrReleaseShootRightOrLeftDualWeapon(bool holdingButton,
                                                                   bool isRightWeapon) {
    if (!fireWeaponsInputActive || !shootWeaponEnabled || !usingDualWeapon) return;
    bool& holding = isRightWeapon ? holdRightShootActive : holdLeftShootActive;
    auto releaseOnly = [&] {
        if (holdingButton) return;
        (isRightWeapon ? stopUpdateHoldRightShootWeaponCoroutine()
                       : stopUpdateHoldLeftShootWeaponCoroutine());
        holding = false;
    };
    if (!canUseWeaponsInput()) return releaseOnly();
    // Raised before the reach test on purpose of order: the hold step skips quietly while a change
    // is under way, so an automatic weapon whose trigger is held through the change starts firing
    // once the input reaches it.
    if (holdingButton)
        (isRightWeapon ? setHoldRightShootWeaponState(true) : setHoldLeftShootWeaponState(true));
    if (!fireInputCanReachWeapon()) return releaseOnly();
    if (!holdingButton) {
        shootDualWeapon(false, isRightWeapon, false);
        const playerController* motor = playerControllerManager.get();
        // The two outcomes depend on whether free fire got as far as aiming. With a draw at 10.0
        // s, a tap released unaimed at 10.1 s ends free fire at once, as 10.1 is below 10.2; a
        // release at 10.3 s does not.
        if ((!motor || motor->isPlayerMovingOn3dWorld()) && canFireWeaponsWithoutAiming) {
            // Only the manager marks the timeout here; the controller's free-fire flags stay
            // until free-fire mode is left.
            if (aimingInThirdPerson && aimingWeaponFromShooting && isThirdPersonView)
                checkToKeepWeaponAfterAimingWeaponFromShooting = true;
            else if (aimingWeaponFromShooting && isThirdPersonView &&
                     engine::Time::time() < lastTimeDrawWeapon + 0.2f)
                disableFreeFireModeState();
        }
        // Cleared after the test above, which still needs to know that the aim came from firing.
        aimingWeaponFromShooting = false;
        usingFreeFireMode = false;
        (isRightWeapon ? stopUpdateHoldRightShootWeaponCoroutine()
                       : stopUpdateHoldLeftShootWeaponCoroutine());
        holding = false;
        return;
    }
    // True means the press was spent on drawing. False may still have started a free-fire aim,
    // which is why the aiming state is tested after this call and not before.
    if (freeFireEntryOrDrawOnFire(true)) return;
    if (!(carryingWeaponInFirstPerson || aimingInThirdPerson)) return;
    if (isThirdPersonView && !dualFireHandsInPosition(isRightWeapon)) return;
    const playerWeaponSystem* firearm =
        isRightWeapon ? currentRightWeaponSystem.get() : currentLeftWeaponSystem.get();
    // A plain automatic weapon fires from the hold step instead.
    if (firearm && (!firearm->weaponSettings.automatic || firearm->weaponSettings.useBurst))
        shootDualWeapon(true, isRightWeapon, false);
}

// One physics step of a held trigger. Conditions that end the hold stop the tasks; passing ones,
// such as a weapon change or hands not yet in position, merely skip the step and leave the hold
// running.
void playerWeaponsManager::holdShootRightOrLeftDualWeapon(bool isRightWeapon) {
    if (!fireWeaponsInputActive || !shootWeaponEnabled || !generalWeaponsInputActive ||
        !usingDualWeapon) {
        stopDualHoldTasks();
        return;
    }
    // A side that starts reloading lets go of its trigger: the player presses again after it.
    auto reloading = [](const playerWeaponSystem* f) { return f && f->isWeaponReloading(); };
    // Either hand's step checks both hands, the right one first, and then ends. If the right
    // weapon reloads during the left hand's step, the right hold stops and the left hand is served
    // again on its next step.
    if (holdShootRightWeaponCoroutine.running() && reloading(currentRightWeaponSystem.get())) {
        stopUpdateHoldRightShootWeaponCoroutine();
        return;
    }
    if (holdShootLeftWeaponCoroutine.running() && reloading(currentLeftWeaponSystem.get())) {
        stopUpdateHoldLeftShootWeaponCoroutine();
        return;
    }
    if (!canUseWeaponsInput()) {
        stopDualHoldTasks();
        return;
    }
    if (!fireInputCanReachWeapon()) return;
    if (freeFireEntryOrDrawOnFire(true)) return;
    if (!(carryingWeaponInFirstPerson || aimingInThirdPerson)) return;
    if (isThirdPersonView && !dualFireHandsInPosition(isRightWeapon)) return;
    playerWeaponSystem* firearm =
        isRightWeapon ? currentRightWeaponSystem.get() : currentLeftWeaponSystem.get();
    if (!firearm) return;
    const weaponInfo& w = firearm->weaponSettings;
    if (w.automatic && !w.useBurst)
        shootDualWeapon(true, isRightWeapon, false);
    else if (!w.automatic && isRightWeapon)
        firearm->checkWeaponAbilityHoldButton();
}

void playerWeaponsManager::stopDualHoldTasks() {
    // Each only when it runs.
    if (holdShootRightWeaponCoroutine.running()) stopUpdateHoldRightShootWeaponCoroutine();
    if (holdShootLeftWeaponCoroutine.running()) stopUpdateHoldLeftShootWeaponCoroutine();
}

// Has no end of its own and runs until it is stopped, which can happen from inside the step it
// calls. Waiting comes first, so the press is handled by the input method and the repeats begin
// with the next physics step.
engine::Task playerWeaponsManager::holdShootDualWeaponTask(bool isRightWeapon) {
    for (;;) {
        co_await engine::waitForFixedUpdate();
        holdShootRightOrLeftDualWeapon(isRightWeapon);
    }
}

// Starts or ends fire for one hand, or for both when shootBothWeapons is set, in which case
// rightWeapon has no effect.
void playerWeaponsManager::shootDualWeapon(bool state, bool rightWeapon, bool shootBothWeapons) {
    if (playerCurrentlyBusy) return;
    auto serve = [&](IKWeaponSystem* held, playerWeaponSystem* firearm, bool& shooting) {
        if (!state) {
            shooting = false;
            if (firearm) firearm->shootWeapon(isThirdPersonView, false, fullBodyAwarenessActive);
            return;
        }
        // A burst under way runs to its end; another request does not restart it.
        if (!firearm || firearm->isShootingBurst()) return;
        // As with one weapon: a hidden cursor shows again and the shot ends a run.
        if (held && held->isCursorHidden()) {
            enableOrDisableGeneralWeaponCursor(true);
            held->setCursorHiddenState(false);
        }
        disablePlayerRunningState();
        // Judged before the shot uses up ammunition: with one round left the flag is true for that
        // last shot, and with an empty clip it is false although shootWeapon is still called.
        shooting = !firearm->isWeaponReloading() && firearm->getWeaponClipSize() >= 1;
        firearm->shootWeapon(isThirdPersonView, true, fullBodyAwarenessActive);
        setLastTimeFired();
        lastTimeWeaponUsed = engine::Time::time();
        firearm->checkWeaponAbilityHoldButton();
    };
    if (rightWeapon || shootBothWeapons)
        serve(currentRightIKWeapon.get(), currentRightWeaponSystem.get(), shootingRightWeapon);
    if (!rightWeapon || shootBothWeapons)
        serve(currentLeftIkWeapon.get(), currentLeftWeaponSystem.get(), shootingLeftWeapon);
    // Recomputed from both hands, so releasing the right trigger while the left weapon fires
    // leaves shootingActive true.
    shootingActive = shootingRightWeapon || shootingLeftWeapon;
}
