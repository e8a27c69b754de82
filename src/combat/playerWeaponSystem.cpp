/*
 * Holds the state of one weapon: whether it is carried or aimed in either view, plus the events,
 * sounds and HUD that follow from that. initializeComponents links it to the holder on the parent
 * object and saves the configured settings, so that temporary modes can be undone later. The carry
 * and aim setters store their flags first and then send the events for the view chosen by
 * inFirstPersonView. Shells, homing, automatic reload and bursts advance in fixedUpdate, which
 * does nothing until activateWeaponUpdate has been called.
 */
#include "src/combat/playerWeaponSystem.h"

#include <limits>

#include "engine/animation/animator.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/combat/IKWeaponSystem.h"
#include "src/combat/playerWeaponsManager.h"

// This original is saved here, apart from the others, which initializeComponents records.
void playerWeaponSystem::awake() {
    originalUseRayCastShootValue = weaponSettings.useRayCastShoot;
}

void playerWeaponSystem::start() {
    initializeComponents();
}

// Enabling alone doesn't resume the update: onDisable cleared weaponUpdateActive, so
// activateWeaponUpdate has to be called again.
void playerWeaponSystem::onEnable() {
    weaponObjectActive = true;
}

void playerWeaponSystem::onDisable() {
    weaponObjectActive = false;
    weaponUpdateActive = false;
}

// Runs its body once. A second pass would append the name suffix again and record settings changed
// in the meantime as the originals.
void playerWeaponSystem::initializeComponents() {
    if (componentsInitialized) return;
    // The held weapon lives on the parent object.
    if (!IKWeaponManager)
        if (Transform* parent = transform().parent())
            IKWeaponManager = parent->sceneObject().getComponent<IKWeaponSystem>();
    // The manager is reached through the holder, so the holder must be looked up first. Both may
    // remain unset, and the methods below test for that.
    if (!weaponsManager && IKWeaponManager) weaponsManager = IKWeaponManager->weaponsManager;
    // An object called "gun" whose settings carry the name "Pistol" becomes "gun (Pistol) ", with
    // a trailing space.
    sceneObject().setName(sceneObject().name() + " (" + weaponSettings.Name + ") ");
    weaponSettings.InitializeAudioElements();
    weaponSettingsHUDLocated = static_cast<bool>(weaponSettings.HUD);
    setAmmoValues();
    // From here on the configured values are copied before any mode changes them.
    // setBurstModeState and setOriginalWeaponProjectile go back to such copies.
    originalFireRate = weaponSettings.fireRate;
    originalProjectileDamage = weaponSettings.projectileDamage;
    originalAutomaticMode = weaponSettings.automatic;
    orignalUseBurst = weaponSettings.useBurst;
    originalSpreadState = weaponSettings.useProjectileSpread;
    originalInfiniteAmmo = weaponSettings.infiniteAmmo;
    originalExplosiveAmmoState = weaponSettings.isExplosive;
    originalDamageOverTimeAmmoState = weaponSettings.damageTargetOverTime;
    originalRemoveDamageOverTimeAmmoState = weaponSettings.removeDamageOverTimeState;
    originalSedateAmmoState = weaponSettings.sedateCharacters;
    originalPushCharacterState = weaponSettings.pushCharacters;
    originalWeaponProjectile = weaponProjectile;
    originalProjectileWithAbilityValue = weaponSettings.projectileWithAbility;
    originalSliceObjectsDetected = weaponSettings.sliceObjectsDetected;
    originalWeaponSpeed = weaponSpeed;
    // Infinity removes the distance limit without a separate case wherever the value is compared.
    currentRaycastDistance = weaponSettings.useInfiniteRaycastDistance
                                 ? std::numeric_limits<float>::infinity()
                                 : weaponSettings.maxRaycastDistance;
    // The weapon's own layer applies unless the manager asks for a custom one.
    currentLayerToCheck = layer;
    if (playerWeaponsManager* manager = weaponsManager.get();
        manager && manager->useCustomLayerToCheck)
        currentLayerToCheck = manager->customLayerToCheck;
    // Counted once; positions added to the settings afterwards are not included.
    projectilePositionCount = static_cast<int>(weaponSettings.projectilePosition.size());
    componentsInitialized = true;
}

void playerWeaponSystem::activateWeaponUpdate() {
    if (!weaponObjectActive) return;
    weaponUpdateActive = true;
}

// The update task: one step after each physics step while running; it ends itself 5 s of game
// time after the weapon stops being the selected one.
void playerWeaponSystem::fixedUpdate() {
    if (!weaponUpdateActive) return;
    updateWeaponState();
    // The clock starts in setCurrentWeaponState(false). A weapon deselected at 12 s keeps stepping
    // until the first step later than 17 s, so shell creation and clean-up go on after it is put
    // away.
    if (!currentWeapon && engine::Time::time() > lastTimeWeaponActive + 5)
        weaponUpdateActive = false;
}

// One step of the weapon. The order matters: shells and homing come before the early return, so
// they advance even when the weapon is neither aimed nor in first person, whereas reload and
// bursts don't.
void playerWeaponSystem::updateWeaponState() {
    // The last shot's shells, then the clean-up of those on the ground.
    if (!shellCreated && !weaponSettings.createShellsOnReload) createShells();
    checkDroppedShellsRemoval();
    // setWeaponAimState clears this flag when aiming ends, which also stops the lock-on here.
    if (aimingHommingProjectile) lockHomingTarget();
    if (!aimingInThirdPerson && !carryingWeaponInFirstPerson) return;
    const weaponInfo& w = weaponSettings;
    const float now = engine::Time::time();
    if (!reloading) {
        // Auto reload once the magazine is empty, the weapon has something to load and is not
        // moving; in third person only after the aim has settled.
        checkReloadWeaponState = true;
        // Infinite ammo counts as having something to load even when remainAmmo is 0.
        const bool haveAmmo = w.remainAmmo > 0 || w.infiniteAmmo;
        // In first person there is no wait. In third person an aim begun at 10.0 s allows the
        // reload only after 10.3 s, and a lastTimeAimWeapon of 0 means the weapon has not been
        // aimed yet.
        const bool settled = carryingWeaponInFirstPerson ||
                             (lastTimeAimWeapon > 0 && now > lastTimeAimWeapon + 0.3f);
        if (w.clipSize == 0 && w.weaponUsesAmmo && w.autoReloadWhenClipEmpty && haveAmmo &&
            !weaponIsMoving() && settled)
            reloadWeapon();
    }
    // Burst continuation: the press fired the first shot, the steps fire the rest.
    if (shootingBurst && now > lastShoot + getFireRate()) {
        // Without a manager the shot counts as third person.
        const bool thirdPerson = !(weaponsManager && weaponsManager->firstPersonActive);
        // Lowered before the test. With 2 left, this step goes to 1 and calls shootWeapon with
        // true; the next due step reaches 0, passes false and ends the burst.
        --currentBurstAmount;
        if (currentBurstAmount <= 0) {
            shootWeapon(thirdPerson, false, fullBodyAwarenessActive);
            shootingBurst = false;
            currentBurstAmount = 0;
        } else {
            shootWeapon(thirdPerson, true, fullBodyAwarenessActive);
        }
    }
}

// A weapon without a holder counts as standing still.
bool playerWeaponSystem::weaponIsMoving() const {
    return IKWeaponManager && IKWeaponManager->moving;
}

// The time is stamped only on deselection; fixedUpdate measures its 5 s from it.
void playerWeaponSystem::setCurrentWeaponState(bool state) {
    currentWeapon = state;
    if (!state) lastTimeWeaponActive = engine::Time::time();
}

void playerWeaponSystem::setWeaponCarryState(bool thirdPersonCarry, bool firstPersonCarry) {
    // Must be read before the flags are overwritten: the put-away sound, the third-person stop
    // event and the idle reset below all compare the old state with the new one.
    carryingWeaponPreviously = carryingWeapon();
    carryingWeaponInThirdPerson = thirdPersonCarry;
    carryingWeaponInFirstPerson = firstPersonCarry;
    weaponInfo& w = weaponSettings;
    if (carryingWeapon()) {
        if (w.useStartDrawAction) w.startDrawAction.invoke();
    } else if (w.useStopDrawAction) {
        w.stopDrawAction.invoke();
    }
    checkWeaponDrawEvents();
    // A view change or a quick draw moves the weapon without a draw or put-away sound.
    if (!pauseDrawKeepWeaponSounds && w.useSoundOnDrawKeepWeapon) {
        // Setting both flags to false on a weapon that was not carried before plays nothing.
        if (carryingWeapon())
            playSound(w.drawWeaponAudioElement);
        else if (carryingWeaponPreviously)
            playSound(w.keepWeaponAudioElement);
    }
    // The pause covers a single carry change and is used up here, even if the weapon has no draw
    // sounds.
    pauseDrawKeepWeaponSounds = false;
    // The character's idle pose follows a weapon that brings its own.
    if (IKWeaponSystem* held = IKWeaponManager.get();
        held && held->thirdPersonWeaponInfo.useNewIdleID)
        if (playerWeaponsManager* manager = weaponsManager.get()) {
            // The ID goes back to 0 only when this weapon was really carried before, so a weapon
            // that was already stored doesn't overwrite the pose set for another one.
            if (carryingWeapon())
                manager->setPlayerControllerCurrentIdleIDValue(
                    held->thirdPersonWeaponInfo.newIdleID);
            else if (carryingWeaponPreviously)
                manager->setPlayerControllerCurrentIdleIDValue(0);
        }
    enableHUD(carryingWeapon());
}

// The character's bone takes precedence. The given parent is the fallback when the bone option is
// off, when there is no animator, or when the animator has no such bone.
void playerWeaponSystem::setWeaponParent(Transform* parent, Animator* animator) {
    if (weaponSettings.useHumanBodyBonesEnum && animator) {
        if (Transform* bone = animator->getBoneTransform(weaponSettings.weaponParentBone)) {
            weaponSettings.weaponParent = bone;
            return;
        }
    }
    weaponSettings.weaponParent = parent;
}

void playerWeaponSystem::checkEventsOnWeaponActivatedOrDeactivated(bool state) {
    weaponInfo& w = weaponSettings;
    if (state) {
        if (w.useEventOnWeaponActivated) w.eventOnWeaponActivated.invoke();
    } else if (w.useEventOnWeaponDeactivated) {
        w.eventOnWeaponDeactivated.invoke();
    }
}

// Sets only the two flags. Events, sounds, idle pose, HUD and carryingWeaponPreviously are left
// alone, unlike in setWeaponCarryState.
void playerWeaponSystem::setWeaponCarryStateAtOnce(bool state) {
    carryingWeaponInThirdPerson = state;
    carryingWeaponInFirstPerson = state;
}

// Sources are asked in order: full-body awareness always counts as first person, then the
// manager's view decides, and the weapon's own carry flags are used only when there is no manager.
bool playerWeaponSystem::inFirstPersonView() const {
    if (fullBodyAwarenessActive) return true;
    if (const playerWeaponsManager* manager = weaponsManager.get())
        return manager->firstPersonActive;
    return carryingWeaponInFirstPerson && !carryingWeaponInThirdPerson;
}

// Sends the draw or put-away event for the current view only. setWeaponCarryState must have
// updated the carry flags and carryingWeaponPreviously beforehand.
void playerWeaponSystem::checkWeaponDrawEvents() {
    weaponInfo& w = weaponSettings;
    if (inFirstPersonView()) {
        // Full-body awareness carries the weapon with the third-person flag.
        const bool carried =
            fullBodyAwarenessActive ? carryingWeaponInThirdPerson : carryingWeaponInFirstPerson;
        if (carried) {
            if (w.useStartDrawActionFirstPerson) w.startDrawActionFirstPerson.invoke();
        } else if (w.useStopDrawActionFirstPerson) {
            w.stopDrawActionFirstPerson.invoke();
        }
        return;
    }
    // The third-person stop event needs a weapon that was carried before and is now carried in
    // neither view, so it isn't sent for a weapon that was already stored.
    if (carryingWeaponInThirdPerson) {
        if (w.useStartDrawActionThirdPerson) w.startDrawActionThirdPerson.invoke();
    } else if (carryingWeaponPreviously && !carryingWeaponInFirstPerson &&
               w.useStopDrawActionThirdPerson) {
        w.stopDrawActionThirdPerson.invoke();
    }
}

// Switching full-body awareness swaps the view, not the weapon: the view being left gets its stop
// event first, then the new view gets its start event. The carry flags are not consulted.
void playerWeaponSystem::checkWeaponDrawEventsOnFullBodyAwarenessChangeState(bool entering) {
    weaponInfo& w = weaponSettings;
    if (entering) {
        if (w.useStopDrawActionThirdPerson) w.stopDrawActionThirdPerson.invoke();
        if (w.useStartDrawActionFirstPerson) w.startDrawActionFirstPerson.invoke();
    } else {
        if (w.useStopDrawActionFirstPerson) w.stopDrawActionFirstPerson.invoke();
        if (w.useStartDrawActionThirdPerson) w.startDrawActionThirdPerson.invoke();
    }
}

void playerWeaponSystem::setWeaponAimState(bool thirdPersonAim, bool firstPersonAim) {
    // Read before the flags change, so that the transition can be detected below.
    const bool wasAiming = isAimingWeapon();
    aimingInThirdPerson = thirdPersonAim;
    aimingInFirstPerson = firstPersonAim;
    // Every call with aim on restarts the 0.3 s settling time that updateWeaponState waits for
    // before an automatic reload in third person.
    if (isAimingWeapon()) lastTimeAimWeapon = engine::Time::time();
    // Repeated third-person aim calls send the start event again, while a repeated first-person
    // call does not: (false, true) twice gives one round of events, (true, false) twice gives two.
    if (wasAiming != isAimingWeapon() || thirdPersonAim) checkWeaponAimEvents();
    checkSniperSightUsedOnWeapon();
    if (!isAimingWeapon()) {
        aimingHommingProjectile = false;
        removeLocatedEnemiesIcons();
    }
    // A weapon that hides its own HUD while aimed in first person shows it again after.
    if (weaponSettings.disableHUDInFirstPersonAim && carryingWeaponInFirstPerson)
        enableHUD(!firstPersonAim);
}

// The sight follows the aim flag of the view in use, and each view has its own setting that
// permits it.
void playerWeaponSystem::checkSniperSightUsedOnWeapon() {
    IKWeaponSystem* held = IKWeaponManager.get();
    if (ignoreSniperSightActive || !held) return;
    const weaponInfo& w = weaponSettings;
    if (inFirstPersonView()) {
        if (w.sniperSightFirstPersonEnabled)
            held->checkSniperSightUsedOnWeapon(aimingInFirstPerson);
    } else if (w.sniperSightThirdPersonEnabled) {
        held->checkSniperSightUsedOnWeapon(aimingInThirdPerson);
    }
}

void playerWeaponSystem::setIgnoreSniperSightActiveState(bool state) {
    // Runs before the flag is set, because checkSniperSightUsedOnWeapon returns at once while the
    // sight is ignored. Clearing the flag doesn't refresh the sight; the next aim change does
    // that.
    if (state) checkSniperSightUsedOnWeapon();
    ignoreSniperSightActive = state;
}

// Looks only at the present aim state, not at a change. setWeaponAimState decides when a call is
// due.
void playerWeaponSystem::checkWeaponAimEvents() {
    weaponInfo& w = weaponSettings;
    if (inFirstPersonView()) {
        // Under full-body awareness the view is first person but the aim is kept in the
        // third-person flag.
        const bool aimed = fullBodyAwarenessActive ? aimingInThirdPerson : aimingInFirstPerson;
        if (aimed) {
            if (w.useStartAimActionFirstPerson) w.startAimActionFirstPerson.invoke();
        } else if (w.useStopAimActionFirstPerson) {
            w.stopAimActionFirstPerson.invoke();
        }
        return;
    }
    if (aimingInThirdPerson) {
        if (w.useStartAimActionThirdPerson) w.startAimActionThirdPerson.invoke();
    } else if (w.useStopAimActionThirdPerson) {
        w.stopAimActionThirdPerson.invoke();
    }
}

// The single-weapon event is sent on every call with false, even if the weapon was not in dual use
// before.
void playerWeaponSystem::setUsingDualWeaponState(bool state) {
    usingDualWeapon = state;
    if (!state && useEventOnSetSingleWeapon) eventOnSetSingleWeapon.invoke();
}

void playerWeaponSystem::setUsingRightHandDualWeaponState(bool state) {
    usingRightHandDualWeapon = state;
    if (!useEventOnSetDualWeapon) return;
    if (state)
        eventOnSetRightWeapon.invoke();
    else
        eventOnSetLeftWeapon.invoke();
}

void playerWeaponSystem::setCharacter(SceneObject* character, SceneObject* cameraRig) {
    (void)cameraRig;
    playerControllerGameObject = character;
}

void playerWeaponSystem::enableOrDisableWeaponMesh(bool state) {
    // Comparing with the present state avoids switching the mesh object needlessly.
    if (SceneObject* mesh = weaponSettings.weaponMesh.get(); mesh && mesh->activeSelf() != state)
        mesh->setActive(state);
}

// Burst mode forces automatic on. Leaving it restores the value saved by initializeComponents, so
// a weapon configured as semi-automatic becomes that again.
void playerWeaponSystem::setBurstModeState(bool state) {
    weaponSettings.useBurst = state;
    weaponSettings.automatic = state ? true : originalAutomaticMode;
}

void playerWeaponSystem::setNumberKey(int value) {
    // Only the first change saves the configured key, with -1 meaning nothing has been saved yet.
    // Starting from key 3, setting 5 and then 7 leaves numberKey at 7 and the original at 3.
    if (originalNumberKey == -1) originalNumberKey = weaponSettings.numberKey;
    weaponSettings.numberKey = value;
}

int playerWeaponSystem::getOriginalWeaponNumberKey() const {
    return originalNumberKey == -1 ? weaponSettings.numberKey : originalNumberKey;
}

void playerWeaponSystem::setNewWeaponProjectile(SceneObject* newProjectile) {
    weaponProjectile = newProjectile;
}

void playerWeaponSystem::setOriginalWeaponProjectile() {
    weaponProjectile = originalWeaponProjectile;
}
