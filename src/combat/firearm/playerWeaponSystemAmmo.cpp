// Ammunition: the magazine and reserve counters, the ammunition text and the timed reload.
#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/firearm/roundCount.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/physics/ignoreCollisionSystem.h"

// Keeps two counters, clipSize for the magazine and remainAmmo for the reserve, and moves rounds
// between them on a reload. A reload normally runs from manualReload through reloadWeapon to the
// waitToReload task, which waits out its delays and then calls checkRemainAmmo to do the transfer.
// Capacity is ammoPerClip plus the manager's extra size stat, so it can change while the weapon is
// in use. auxRemainAmmo shadows the reserve and is copied back from it after most changes.
// Cancelling stops the task before it clears the reload state.
int playerWeaponSystem::getEffectiveMagazineCapacity() const {
    return roundCount::add(weaponSettings.ammoPerClip,
                           weaponsManager ? weaponsManager->magazineExtraSizeStat : 0);
}

int playerWeaponSystem::getMostRoundsCarried() const {
    const weaponInfo& w = weaponSettings;
    if (!w.useAmmoLimit) return maxRoundsCarried;
    // The limit covers the reserve alone, so one full magazine is added to it: a limit of 90 with
    // a capacity of 30 gives 120, unless maxRoundsCarried is lower. Negative settings count as
    // zero.
    const int most =
        roundCount::add(std::max(w.ammoLimit, 0), std::max(getEffectiveMagazineCapacity(), 0));
    return std::min(most, maxRoundsCarried);
}

void playerWeaponSystem::updateAmmoDisplays() {
    updateAmmoInfo();
    if (weaponsManager) weaponsManager->updateAmmo();
}

void playerWeaponSystem::setAmmoValues() {
    weaponInfo& w = weaponSettings;
    // Zero means the capacity has not been set yet, so the starting clipSize becomes the capacity.
    // This must come before the next step, which may overwrite clipSize with a stored count: 30
    // with a stored 12 leaves a capacity of 30 and 12 rounds loaded.
    if (w.ammoPerClip == 0) {
        w.ammoPerClip = w.clipSize;
        originalClipSize = w.clipSize;
    }
    // -1 marks that no count was stored; 0 is a real count and empties the magazine.
    if (projectilesInMagazine != -1) w.clipSize = projectilesInMagazine;
    if (w.startWithEmptyClip)
        w.clipSize = 0;
    else if (weaponsManager)
        w.clipSize += weaponsManager->magazineExtraSizeStat;
    w.auxRemainAmmo = w.remainAmmo;
}

void playerWeaponSystem::setInitialProjectilesInMagazine(int newProjectilesInMagazine) {
    // Stored first because setAmmoValues reads it to fill the magazine.
    projectilesInMagazine = newProjectilesInMagazine;
    setAmmoValues();
}

void playerWeaponSystem::useAmmo() {
    if (!ignoreUseAmmoActive) --weaponSettings.clipSize;
    updateAmmoDisplays();
}

void playerWeaponSystem::useAmmo(int amount) {
    // Takes no more than the magazine holds: asking for 10 with 8 loaded leaves 0, not -2.
    weaponSettings.clipSize -= std::min(weaponSettings.clipSize, amount);
    updateAmmoDisplays();
}

void playerWeaponSystem::useRemainAmmo(int amount) {
    weaponSettings.remainAmmo = std::max(weaponSettings.remainAmmo - amount, 0);
    weaponSettings.auxRemainAmmo = weaponSettings.remainAmmo;
    updateAmmoInfo();
}

void playerWeaponSystem::getAmmo(int amount) {
    weaponInfo& w = weaponSettings;
    // Read before the counters change, since afterwards the weapon would no longer look empty and
    // the automatic reload below would not start.
    const bool wasEmpty = w.remainAmmo == 0 && w.clipSize == 0;
    // With inventory ammunition the amount moves from reserve to magazine, so 40 and 10 become 35
    // and 15 for an amount of 5. Otherwise it only raises the reserve.
    if (isUseRemainAmmoFromInventoryActive()) {
        w.remainAmmo = roundCount::take(w.remainAmmo, amount);
        w.clipSize = roundCount::add(w.clipSize, amount);
    } else {
        w.remainAmmo = roundCount::add(w.remainAmmo, amount);
    }
    if (wasEmpty && (carryingWeaponInFirstPerson || aimingInThirdPerson) &&
        w.autoReloadWhenClipEmpty)
        manualReload();
    w.remainAmmo = std::max(w.remainAmmo, 0);
    w.auxRemainAmmo = w.remainAmmo;
    updateAmmoInfo();
}

void playerWeaponSystem::addAuxRemainAmmo(int amount) {
    // Raises the shadow count alone, leaving the real reserve as it is, so canIncreaseRemainAmmo
    // and ammoAmountToMaximumLimit can allow for rounds not yet added. With a limit of 90, a
    // reserve of 80 and 6 added here, the room left is 4. The next method that copies remainAmmo
    // over it drops the difference.
    weaponSettings.auxRemainAmmo = roundCount::add(weaponSettings.auxRemainAmmo, amount);
}

void playerWeaponSystem::getAndUpdateAmmo(int amount) {
    getAmmo(amount);
    if (weaponsManager) weaponsManager->updateAmmo();
}

void playerWeaponSystem::setRemainAmmoAmount(int newRemainAmmoAmount) {
    if (newRemainAmmoAmount == weaponSettings.remainAmmo) return;
    weaponSettings.remainAmmo = newRemainAmmoAmount;
    updateAmmoDisplays();
    weaponSettings.auxRemainAmmo = weaponSettings.remainAmmo;
}

void playerWeaponSystem::setMagazineSize(int magazineSize) {
    weaponSettings.ammoPerClip = magazineSize;
    if (weaponsManager) weaponsManager->updateWeaponHUDInfo();
    updateAmmoInfo();
}

void playerWeaponSystem::setOriginalMagazineSize() {
    weaponInfo& w = weaponSettings;
    // Rounds above the original size go back to the reserve before the capacity shrinks, so none
    // are lost: 45 loaded with an original size of 30 and a reserve of 60 become 30 and 75.
    if (w.clipSize > originalClipSize) {
        w.remainAmmo += w.clipSize - originalClipSize;
        w.auxRemainAmmo = w.remainAmmo;
        w.clipSize = originalClipSize;
    }
    setMagazineSize(originalClipSize);
}

void playerWeaponSystem::setCurrentProjectilesInMagazine(int newAmount) {
    weaponSettings.clipSize = newAmount;
    if (weaponsManager) weaponsManager->updateWeaponHUDInfo();
    updateAmmoInfo();
}

int playerWeaponSystem::getAmmoAmountToRefillMagazine() const {
    return weaponSettings.ammoPerClip - weaponSettings.clipSize;
}

bool playerWeaponSystem::hasAnyAmmo() const {
    const weaponInfo& w = weaponSettings;
    // Infinite ammunition, or a weapon that uses none, counts as having some even with both
    // counters at zero.
    return w.remainAmmo > 0 || w.clipSize > 0 || w.infiniteAmmo || !w.weaponUsesAmmo;
}

bool playerWeaponSystem::hasMaximumAmmoAmount() const {
    // Without an ammunition limit this is false however large the reserve is; rounds in the
    // magazine do not count.
    return weaponSettings.useAmmoLimit && weaponSettings.remainAmmo >= weaponSettings.ammoLimit;
}

bool playerWeaponSystem::canIncreaseRemainAmmo() const {
    return weaponSettings.auxRemainAmmo < weaponSettings.ammoLimit;
}

int playerWeaponSystem::ammoAmountToMaximumLimit() const {
    return weaponSettings.ammoLimit - weaponSettings.auxRemainAmmo;
}

int playerWeaponSystem::getAllRemainAmmoOnWeapon() const {
    // An infinite reserve adds nothing, so only the loaded rounds are returned; otherwise 12
    // loaded and 50 in reserve give 62.
    return weaponSettings.clipSize + (weaponSettings.infiniteAmmo ? 0 : weaponSettings.remainAmmo);
}

bool playerWeaponSystem::isUseRemainAmmoFromInventoryActive() const {
    return weaponSettings.useRemainAmmoFromInventory ||
           (weaponsManager && weaponsManager->useAmmoFromInventoryInAllWeapons);
}

std::string playerWeaponSystem::getCurrentAmmoText() const {
    const weaponInfo& w = weaponSettings;
    return std::to_string(w.clipSize) + "/" +
           (w.infiniteAmmo ? std::string("Inf") : std::to_string(w.remainAmmo));
}

void playerWeaponSystem::checkToUpdateInventoryWeaponAmmoTextFromWeaponSystem() {
    if (weaponsManager) weaponsManager->checkToUpdateInventoryWeaponAmmoText();
}

void playerWeaponSystem::checkToUpdateInventoryWeaponAmmoTextByWeaponNumberKey() {
    if (weaponsManager)
        weaponsManager->checkToUpdateInventoryWeaponAmmoTextByWeaponNumberKey(
            weaponSettings.numberKey);
}

bool playerWeaponSystem::canUseReloadAnimation() const {
    // The manager's current view decides when there is a manager; the weapon's own carrying flag
    // is the fallback.
    const bool firstPerson =
        weaponsManager ? weaponsManager->firstPersonActive : carryingWeaponInFirstPerson;
    return firstPerson ? weaponSettings.useReloadOnFirstPerson
                       : weaponSettings.useReloadOnThirdPerson;
}

void playerWeaponSystem::manualReload() {
    // A second request during a reload is dropped here. reloadWeapon has no such guard and would
    // restart the task from its first delay.
    if (reloading) return;
    if (weaponSettings.weaponUsesAmmo && weaponSettings.clipSize < getEffectiveMagazineCapacity())
        reloadWeapon();
}

void playerWeaponSystem::checkRemainAmmo() {
    weaponInfo& w = weaponSettings;
    if (!w.weaponUsesAmmo) return;
    const int capacity = getEffectiveMagazineCapacity();
    int taken = 0;
    if (w.infiniteAmmo) {
        w.clipSize = capacity;
    } else if (w.clipSize != 0) {
        // With a capacity of 30, 12 loaded and 50 in reserve, 18 rounds move, leaving 30 and 32.
        // If the old magazine is discarded, its 12 rounds are lost and 30 move, leaving 30 and 20.
        int space = capacity - w.clipSize;
        if (w.removePreviousAmmoOnClip) {
            w.clipSize = 0;
            space = capacity;
        }
        // The reserve caps the transfer, so 5 left only lifts 12 to 17. The outer max stops a
        // magazine already above capacity, as after the size stat drops, from sending rounds back.
        taken = std::max(0, std::min(w.remainAmmo, space));
        w.remainAmmo -= taken;
        w.clipSize += taken;
    } else {
        taken = std::max(0, std::min(w.remainAmmo, capacity));
        w.clipSize = taken;
        if (w.remainAmmo > 0) w.remainAmmo -= taken;
    }
    // taken stays 0 on the infinite path and when nothing moved, so the inventory is charged only
    // for rounds that really left the reserve.
    if (weaponsManager && taken > 0) {
        if (isUseRemainAmmoFromInventoryActive())
            weaponsManager->useAmmoFromInventory(w.ammoName, taken);
        weaponsManager->checkToUpdateInventoryWeaponAmmoTextByWeaponNumberKey(w.numberKey);
    }
    updateAmmoDisplays();
    w.auxRemainAmmo = w.remainAmmo;
}

void playerWeaponSystem::reloadSingleProjectile() {
    weaponInfo& w = weaponSettings;
    if (!w.weaponUsesAmmo) return;
    const int capacity = getEffectiveMagazineCapacity();
    if (w.infiniteAmmo) {
        // Infinite ammunition adds one round per call and stops at capacity, leaving reserve and
        // inventory untouched.
        w.clipSize = std::clamp(w.clipSize + 1, 0, capacity);
    } else {
        if (w.clipSize != 0) {
            w.clipSize = w.removePreviousAmmoOnClip ? 1 : w.clipSize + 1;
            --w.remainAmmo;
        } else {
            w.clipSize = 1;
            if (w.remainAmmo > 0) --w.remainAmmo;
        }
        if (weaponsManager && isUseRemainAmmoFromInventoryActive())
            weaponsManager->useAmmoFromInventory(w.ammoName, 1);
        if (weaponsManager)
            weaponsManager->checkToUpdateInventoryWeaponAmmoTextByWeaponNumberKey(w.numberKey);
    }
    updateAmmoDisplays();
    w.auxRemainAmmo = w.remainAmmo;
}

void playerWeaponSystem::reloadWeapon() {
    if (weaponsManager && weaponsManager->pauseWeaponReloadActive) return;
    // Fills the magazine within this call: no task starts, and no reload event, sound or animation
    // plays.
    if (ignoreReloadAnimationAndDelayActive) {
        checkRemainAmmo();
        return;
    }
    // An earlier task must end first, or both would finish their waits and each would transfer
    // rounds.
    stopReloadCoroutine();
    reloadCoroutine = startTask(waitToReload());
}

// Runs the reload as one sequence whose enabled waits add up: a pre-delay of 0.2, a drop delay of
// 0.3, a reload delay of 0.5 and a reload time of 2 seconds take about 3 seconds. The burst state
// is cleared first, so a burst ends even when there is nothing to load.
engine::Task playerWeaponSystem::waitToReload() {
    weaponInfo& w = weaponSettings;
    shootingBurst = false;
    currentBurstAmount = 0;
    // An empty reserve ends here with a sound, before reloading is set, so a later manualReload is
    // not blocked.
    if (!(w.remainAmmo > 0) && !w.infiniteAmmo) {
        playWeaponSoundEffect(false);
        co_await engine::nextFrame();
        co_return;
    }
    // Set before the first delay so that manualReload ignores repeated requests and
    // cancelReloadIfActive can see the reload while it waits.
    reloading = true;
    if (w.ignoreAnyWaitTimeOnReload) {
        checkRemainAmmo();
        reloading = false;
        co_await engine::nextFrame();
        co_return;
    }
    // The view is taken once: a reload keeps its timings when the camera changes meanwhile.
    const bool firstPerson = weaponsManager && weaponsManager->firstPersonActive;
    if (firstPerson ? w.usePreReloadDelayFirstPerson : w.usePreReloadDelayThirdPerson)
        co_await engine::waitForSeconds(firstPerson ? w.preReloadDelayFirstPerson
                                                    : w.preReloadDelayThirdPerson);
    // In first person the held weapon shows the reload.
    if (firstPerson)
        if (IKWeaponSystem* held = IKWeaponManager.get()) held->reloadWeaponFirstPerson();
    if (w.useReloadEvent) {
        // Full body awareness uses the first-person events unless told otherwise, even when the
        // camera is not in first person. If that branch is chosen and its own flag is off, no
        // event fires; the third-person one does not step in.
        if (firstPerson || (fullBodyAwarenessActive && !w.useThirdPersonEventOnReloadOnFBAView)) {
            if (w.useReloadEventFirstPerson)
                (usingDualWeapon ? w.reloadDualWeaponFirstPersonEvent
                                 : w.reloadSingleWeaponFirstPersonEvent)
                    .invoke();
        } else if (w.useReloadEventThirdPerson) {
            (usingDualWeapon ? w.reloadDualWeaponThirdPersonEvent
                             : w.reloadSingleWeaponThirdPersonEvent)
                .invoke();
        }
    }
    // The spent magazine falls at its drop point and stays there; then the shells of a reload.
    if (w.dropClipWhenReload &&
        (firstPerson ? w.dropClipWhenReloadFirstPerson : w.dropClipWhenReloadThirdPerson)) {
        co_await engine::waitForSeconds(firstPerson ? w.delayDropClipWhenReloadFirstPerson
                                                    : w.delayDropClipWhenReloadThirdPerson);
        dropClip();
    }
    if (w.createShellsOnReload) {
        co_await engine::waitForSeconds(firstPerson ? w.createShellsOnReloadDelayFirstPerson
                                                    : w.createShellsOnReloadDelayThirdPerson);
        createShellsAtOnce();
    }
    if (firstPerson ? w.useReloadDelayFirstPerson : w.useReloadDelayThirdPerson)
        co_await engine::waitForSeconds(firstPerson ? w.reloadDelayFirstPerson
                                                    : w.reloadDelayThirdPerson);
    // The reload clip, where this view may use it.
    if (w.useReloadAnimation && weaponHasAnimation && weaponAnimation &&
        (firstPerson ? w.useReloadOnFirstPerson : w.useReloadOnThirdPerson)) {
        // The speed goes on the state before play starts. A missing state skips only the speed.
        if (engine::AnimationState* clip = weaponAnimation->state(w.reloadAnimationName))
            clip->speed = w.reloadAnimationSpeed;
        weaponAnimation->play(w.reloadAnimationName);
    }
    if (w.reloadAudioElement.clip) playSound(w.reloadAudioElement);
    co_await engine::waitForSeconds(getReloadTime(firstPerson));
    // Rounds move only after all the waits, while reloading is still true, so the counters keep
    // their old values for the length of the reload.
    checkRemainAmmo();
    reloading = false;
    co_await engine::nextFrame();
}

float playerWeaponSystem::getReloadTime(bool firstPerson) const {
    const float time =
        firstPerson ? weaponSettings.reloadTimeFirstPerson : weaponSettings.reloadTimeThirdPerson;
    // The reload speed stat (1 by default) shortens the reload as it grows; a stat of zero or
    // below would stop reloads for good, so it leaves the time as authored.
    const float speed = weaponsManager ? weaponsManager->getExtraReloadSpeedStat() : 1.0f;
    // A time of 3 seconds with a stat of 1.5 becomes 2 seconds. This scales the final wait only,
    // not the delays before it.
    return speed > 0 ? time / speed : time;
}

void playerWeaponSystem::dropClip() {
    const weaponInfo& w = weaponSettings;
    SceneObject* model = w.clipModel.get();
    engine::Transform* place = w.positionToDropClip.get();
    if (!model || !place) return;
    SceneObject& copy = engine::instantiate(*model, place->position(), place->rotation());
    newClipToDrop = &copy;
    // The component is optional on the magazine model; when present, it is told to ignore the
    // player's collider so that the two do not collide.
    newClipIgnoreCollisionSystem = copy.getComponent<ignoreCollisionSystem>();
    if (ignoreCollisionSystem* ignore = newClipIgnoreCollisionSystem.get())
        ignore->activateIgnoreCollision(playerCollider.get());
}

void playerWeaponSystem::placeMagazineInPlayerHand(bool state) {
    const weaponInfo& w = weaponSettings;
    SceneObject* model = w.clipModel.get();
    if (!model) return;
    // One copy is made on first use and then kept, shown or hidden by state. Its starting position
    // hardly matters, because the held weapon places it when it is shown.
    if (!currentMagazine)
        currentMagazine = &engine::instantiate(*model, Vector3::zero(), Quaternion::identity());
    SceneObject* magazine = currentMagazine.get();
    if (magazine->activeSelf() != state) magazine->setActive(state);
    if (!state) return;
    IKWeaponSystem* held = IKWeaponManager.get();
    Transform* inHand = w.magazineInHandTransform.get();
    if (held && inHand) held->placeMagazineInPlayerHand(magazine->transform(), *inHand);
}

void playerWeaponSystem::cancelReloadIfActive() {
    // Either flag counts as a reload in progress; with neither set, the cancel event does not
    // fire.
    if (!reloading && !reloadingWithAnimationActive) return;
    // The task goes first so that it cannot wake later and carry on with a reload that has been
    // ended.
    stopReloadCoroutine();
    stopReloadAction();
    if (weaponSettings.useEventOnCancelReload) weaponSettings.eventOnCancelReload.invoke();
}

void playerWeaponSystem::stopReloadAction() {
    checkRemainAmmo();
    reloading = false;
    // The reload clip goes back to its start.
    const weaponInfo& w = weaponSettings;
    // canUseReloadAnimation checks the view at this moment, whereas the task keeps the view it
    // started with.
    if (w.useReloadAnimation && weaponHasAnimation && weaponAnimation && canUseReloadAnimation())
        weaponAnimation->rewind(w.reloadAnimationName);
}

void playerWeaponSystem::stopReloadCoroutine() {
    stopTask(reloadCoroutine);
}
