/*
 * Runs a firearm's life between shots: set-up, the per-step update, and the carry, aim and
 * dual-wield changes. Set-up links the weapon to the held weapon on its parent and to that
 * weapon's manager, and records the configured values that the setOriginal calls restore. While
 * weaponUpdateActive is set, fixedUpdate drives updateWeaponState, which handles shells, automatic
 * reloads, the fire clip, homing locks and bursts. The carry and aim setters store their flags
 * first and run the callback lists afterwards, because the lists are chosen from those flags.
 */
#include "src/combat/firearm/playerWeaponSystem.h"

#include <limits>
#include <utility>

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/audio/audioSource.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/projectiles/launchTrayectory.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/utils/QRN_Utils.h"

void playerWeaponSystem::awake() {
    // Taken here rather than with the other originals in initializeComponents, so a change made
    // between awake and start is not mistaken for the configured value.
    originalUseRayCastShootValue = weaponSettings.useRayCastShoot;
}

void playerWeaponSystem::start() {
    InitializeAudioElements();
    initializeComponents();
}

void playerWeaponSystem::InitializeAudioElements() {
    weaponSettings.InitializeAudioElements();
    // An unset clip leaves the element as it was configured.
    if (outOfAmmo) outOfAmmoAudioElement.clip = outOfAmmo;
    if (weaponSettings.markTargetSound)
        weaponSettings.markTargetAudioElement.clip = weaponSettings.markTargetSound;
}

void playerWeaponSystem::onEnable() {
    // Enabling only permits updates again. onDisable also cleared weaponUpdateActive, so
    // activateWeaponUpdate has to be called anew after the object comes back.
    weaponObjectActive = true;
}

void playerWeaponSystem::onDisable() {
    weaponObjectActive = false;
    weaponUpdateActive = false;
}

void playerWeaponSystem::initializeComponents() {
    // The set-up must happen once: a second pass would append the weapon name again, create
    // another keep-position holder and record modified settings as the originals.
    if (componentsInitialized) return;
    // The held weapon lives on the parent object.
    if (!IKWeaponManager)
        if (Transform* parent = transform().parent())
            IKWeaponManager = parent->sceneObject().getComponent<IKWeaponSystem>();
    // Depends on the held weapon found just above; without one the manager stays as it was
    // assigned, possibly empty.
    if (!weaponsManager && IKWeaponManager) weaponsManager = IKWeaponManager->weaponsManager;
    sceneObject().setName(sceneObject().name() + " (" + weaponSettings.Name + ") ");
    if (!weaponEffectsSource) weaponEffectsSource = getComponent<AudioSource>();
    weaponEffectsSourceAssigned = static_cast<bool>(weaponEffectsSource);
    currentWeaponEffectsSource = weaponEffectsSource;
    currentWeaponEffectsSourceLocated = static_cast<bool>(currentWeaponEffectsSource);
    weaponSettingsHUDLocated = static_cast<bool>(weaponSettings.HUD);
    setAmmoValues();
    // Comes after the links are resolved, since it asks the manager for the view and moves the
    // held weapon's transform.
    placeInWeaponParent();
    // The per-weapon HUD shows only while the weapon is aimed.
    enableHUD(false);
    // A fire clip needs its name; without one the shell counts as ejected until the first shot.
    if (!weaponAnimation) weaponAnimation = sceneObject().getComponent<engine::Animation>();
    // The launch preview is searched for among the children, with true passed for the search, and
    // an assigned one is kept.
    if (!parable) parable = sceneObject().getComponentInChildren<launchTrayectory>(true);
    if (weaponSettings.useFireAnimation && !weaponSettings.animation.empty() && weaponAnimation) {
        weaponHasAnimation = true;
        if (engine::AnimationState* clip = weaponAnimation->state(weaponSettings.animation))
            clip->speed = weaponSettings.animationSpeed;
    } else {
        shellCreated = true;
    }
    // A reload clip alone also sets weaponHasAnimation, which is why updateWeaponState tests
    // useFireAnimation and the clip name as well before it waits for a fire clip.
    if (weaponSettings.useReloadAnimation && weaponAnimation) weaponHasAnimation = true;
    // Snapshot of the configured values. Modifiers applied later change weaponSettings only, so
    // each setOriginal call can return to these; a modifier applied before this point would become
    // the original.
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
    if (weaponsManager) usingScreenSpaceCamera = weaponsManager->isUsingScreenSpaceCamera();
    // Infinity removes the distance limit from the aim rays; otherwise the configured maximum is
    // used.
    currentRaycastDistance = weaponSettings.useInfiniteRaycastDistance
                                 ? std::numeric_limits<float>::infinity()
                                 : weaponSettings.maxRaycastDistance;
    // The weapon's own layer is the default, and a manager with useCustomLayerToCheck replaces it
    // for this weapon.
    currentLayerToCheck = layer;
    if (playerWeaponsManager* manager = weaponsManager.get();
        manager && manager->useCustomLayerToCheck)
        currentLayerToCheck = manager->customLayerToCheck;
    projectilePositionCount = static_cast<int>(weaponSettings.projectilePosition.size());
    // Set last, so the guard at the top reports a finished set-up.
    componentsInitialized = true;
}

// Needs weaponParent, which setWeaponParent fills in; without it only the original parent is
// remembered. In first person the weapon itself stays where it is, but the keep positions are
// still gathered on the bone.
void playerWeaponSystem::placeInWeaponParent() {
    // Read before any reparenting below, which could change the answer.
    originalParent = transform().parent();
    weaponInfo& w = weaponSettings;
    Transform* weaponParent = w.weaponParent.get();
    if (!weaponParent) return;
    IKWeaponSystem* held = IKWeaponManager.get();
    // Outside first person the weapon rests on the bone it hangs from: the object the held
    // weapon moves (this firearm's own, or the one it rides on) goes there.
    const bool firstPerson = weaponsManager && weaponsManager->isFirstPersonActive();
    if (!firstPerson && held) {
        Transform& weapon = held->weaponTransformRef();
        // Skipped when the bone already lies under the weapon, because parenting an object beneath
        // its own descendant would make a loop in the hierarchy.
        if (!weaponParent->isChildOf(weapon)) weapon.setParent(weaponParent);
    }
    if (!held) return;
    // The keep positions of the held weapon gather under one holder on that bone.
    SceneObject& holder = SceneObject::create(w.Name + " Keep Positions Parent", weaponParent);
    Transform& keepParent = holder.transform();
    // An identity local pose makes the holder coincide with the bone, so the keep positions are
    // measured from the bone itself.
    keepParent.setLocalScale(Vector3::one());
    keepParent.setLocalPosition(Vector3::zero());
    keepParent.setLocalRotation(Quaternion::identity());
    IKWeaponSystem::IKWeaponInfo& third = held->thirdPersonWeaponInfo;
    const std::pair<Transform*, const char*> keeps[] = {
        {third.keepPosition.get(), "Keep Position Single Weapon"},
        {third.rightHandDualWeaopnInfo.keepPosition.get(), "Keep Position Right Dual Weapon"},
        {third.leftHandDualWeaponInfo.keepPosition.get(), "Keep Position Left Dual Weapon"}};
    for (const auto& [keep, name] : keeps) {
        // A weapon may lack some of the three positions, for example the dual-wield ones; the
        // missing ones are skipped.
        if (!keep) continue;
        keep->setParent(&keepParent);
        keep->sceneObject().setName(name);
    }
}

void playerWeaponSystem::activateWeaponUpdate() {
    // Refused while the object is disabled, so a late request cannot start updates on an inactive
    // weapon.
    if (!weaponObjectActive) return;
    weaponUpdateActive = true;
}

// The update task: one step after each physics step while running; it ends itself 5 s of game
// time after the weapon stops being the selected one.
void playerWeaponSystem::fixedUpdate() {
    if (!weaponUpdateActive) return;
    updateWeaponState();
    // Deselected at 12 s, the weapon keeps stepping until the time passes 17 s. The step clears
    // dropped shells even when the weapon is not in use, so the extra seconds let that go on after
    // a weapon change.
    if (!currentWeapon && engine::Time::time() > lastTimeWeaponActive + 5)
        weaponUpdateActive = false;
}

// False also when there is no clip player or no clip name, so callers need no checks of their own.
bool playerWeaponSystem::fireClipPlaying() const {
    return weaponAnimation && !weaponSettings.animation.empty() &&
           weaponAnimation->isPlaying(weaponSettings.animation);
}

// One step of the weapon's work. The order matters: shells are cleared before the early return,
// and the shell of the last shot is judged on the clip flags left by the previous step, before the
// code below changes them.
void playerWeaponSystem::updateWeaponState() {
    // Dropped shells are cleared whether or not the weapon is in use.
    checkDroppedShellsRemoval();
    // A third-person weapon needs to be aimed for the rest to run, while a first-person one only
    // needs to be carried.
    if (!aimingInThirdPerson && !carryingWeaponInFirstPerson) return;
    weaponInfo& w = weaponSettings;
    const float now = engine::Time::time();
    const bool fireClip = weaponHasAnimation && w.useFireAnimation && !w.animation.empty();
    // The last shot's shell drops once its fire clip has played forward.
    if (!shellCreated && !w.createShellsOnReload &&
        (!fireClip || !(animationForwardPlayed && fireClipPlaying())))
        createShells();
    if (!reloading) {
        // A weapon with a fire clip and rounds left goes to the else branch to handle its clip.
        // One without a fire clip, or with an empty magazine, is checked for a reload instead.
        if (!fireClip || (w.weaponUsesAmmo && w.clipSize < 1)) {
            // Auto reload once the magazine is empty, the weapon has something to load and is
            // not moving or changing its aim; in third person only after the aim has settled.
            checkReloadWeaponState = true;
            const bool haveAmmo = w.remainAmmo > 0 || w.infiniteAmmo;
            // An aim taken at 10.0 s allows the automatic reload after 10.3 s. A zero
            // lastTimeAimWeapon means never aimed, which does not count as settled.
            const bool settled = carryingWeaponInFirstPerson ||
                                 (lastTimeAimWeapon > 0 && now > lastTimeAimWeapon + 0.3f);
            const bool aimChanging = IKWeaponManager && IKWeaponManager->aimingWeaponInProcess;
            if (w.clipSize == 0 && w.weaponUsesAmmo && w.autoReloadWhenClipEmpty && haveAmmo &&
                !weaponIsMoving() && !aimChanging && settled)
                reloadWeapon();
        } else {
            // The fire clip plays back to its start after each shot.
            if (w.playAnimationBackward) {
                // Two flags carry the cycle: when the forward run has stopped, the clip is started
                // in reverse and animationBackPlayed takes over; when that run stops too, its flag
                // is cleared.
                engine::AnimationState* clip = weaponAnimation->state(w.animation);
                if (animationForwardPlayed && !fireClipPlaying() && clip) {
                    animationForwardPlayed = false;
                    animationBackPlayed = true;
                    clip->speed = -w.animationSpeed;
                    // Reverse playback has to begin at the end of the clip; from time 0 it would
                    // have nothing left to play.
                    clip->time = clip->length();
                    weaponAnimation->play(w.animation);
                } else if (animationBackPlayed && !fireClipPlaying()) {
                    animationBackPlayed = false;
                }
            } else {
                // Clearing the forward flag also means the shell test above stops waiting for the
                // clip from the next step on.
                animationForwardPlayed = false;
                animationBackPlayed = false;
            }
            checkReloadWeaponState = false;
        }
    }
    if (aimingHommingProjectile) lockHomingTarget();
    // Burst continuation: the press fired the first shot, the steps fire the rest.
    if (shootingBurst && now > lastShoot + getFireRate()) {
        // Without a manager the view counts as third person.
        const bool thirdPerson = !(weaponsManager && weaponsManager->firstPersonActive);
        // With 2 shots left, one step lowers the count to 1 and fires with the key reported as
        // down; a later step reaches 0, fires with it reported as up and ends the burst. Each
        // waits for the fire rate to pass since lastShoot.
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

bool playerWeaponSystem::weaponIsMoving() const {
    return IKWeaponManager && IKWeaponManager->moving;
}

void playerWeaponSystem::setCurrentWeaponState(bool state) {
    currentWeapon = state;
    // Starts the 5 s that fixedUpdate waits before it stops. It is stored ahead of the character
    // check, so a weapon without a character also times out.
    if (!state) lastTimeWeaponActive = engine::Time::time();
    SceneObject* character = playerControllerGameObject.get();
    if (!character) return;
    // The two lists are independent: abilities switched on with the weapon stay on afterwards
    // unless the disable list names them too.
    if (state && useAbilitiesListToEnableOnWeapon)
        QRN_Utils::enableOrDisableAbilityGroupByName(&character->transform(), true,
                                                     abilitiesListToEnableOnWeapon);
    else if (!state && useAbilitiesListToDisableOnWeapon)
        QRN_Utils::enableOrDisableAbilityGroupByName(&character->transform(), false,
                                                     abilitiesListToDisableOnWeapon);
}

void playerWeaponSystem::setWeaponCarryState(bool thirdPersonCarry, bool firstPersonCarry) {
    // Read before the new flags are stored; the put-away sound and the idle reset below depend on
    // whether the weapon was carried until now.
    carryingWeaponPreviously = carryingWeapon();
    carryingWeaponInThirdPerson = thirdPersonCarry;
    carryingWeaponInFirstPerson = firstPersonCarry;
    weaponInfo& w = weaponSettings;
    // The launch preview shows for a first-person carry only; a weapon with an ability runs its
    // release callbacks on every carry change.
    checkParableTrayectory(false, firstPersonCarry);
    checkWeaponAbility(false);
    // These callbacks follow the new state alone: a call with both flags false runs the stop list
    // even if the weapon was not carried before, unlike the put-away sound.
    if (carryingWeapon()) {
        if (w.useStartDrawAction) w.startDrawAction.invoke();
    } else if (w.useStopDrawAction) {
        w.stopDrawAction.invoke();
    }
    checkWeaponDrawEvents();
    // A view change or a quick draw moves the weapon without a draw or put-away sound.
    if (!pauseDrawKeepWeaponSounds && w.useSoundOnDrawKeepWeapon) {
        if (carryingWeapon())
            playSound(w.drawWeaponAudioElement);
        else if (carryingWeaponPreviously)
            playSound(w.keepWeaponAudioElement);
    }
    // The pause covers a single carry change and is used up here, even when the weapon has no draw
    // sounds.
    pauseDrawKeepWeaponSounds = false;
    // The character's idle pose follows a weapon that brings its own.
    if (IKWeaponSystem* held = IKWeaponManager.get();
        held && held->thirdPersonWeaponInfo.useNewIdleID)
        if (playerWeaponsManager* manager = weaponsManager.get()) {
            if (carryingWeapon())
                manager->setPlayerControllerCurrentIdleIDValue(
                    held->thirdPersonWeaponInfo.newIdleID);
            else if (carryingWeaponPreviously)
                manager->setPlayerControllerCurrentIdleIDValue(0);
        }
}

// The humanoid bone wins when the weapon asks for one and the animator has it; a missing animator
// or bone falls back to `parent`. Call it before set-up, where placeInWeaponParent reads the
// result.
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

// Changes the flags only: no callbacks, sounds, preview or idle pose, and carryingWeaponPreviously
// keeps its value.
void playerWeaponSystem::setWeaponCarryStateAtOnce(bool state) {
    carryingWeaponInThirdPerson = state;
    carryingWeaponInFirstPerson = state;
}

// Full-body awareness decides first, then the manager's view. Without a manager the carry flags
// must name first person alone, so both flags set, as setWeaponCarryStateAtOnce(true) leaves them,
// reads as third person.
bool playerWeaponSystem::inFirstPersonView() const {
    if (fullBodyAwarenessActive) return true;
    if (const playerWeaponsManager* manager = weaponsManager.get())
        return manager->firstPersonActive;
    return carryingWeaponInFirstPerson && !carryingWeaponInThirdPerson;
}

// Runs one list at most, picked by view and carry flag, so the flags have to be up to date before
// the call.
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
    if (carryingWeaponInThirdPerson) {
        if (w.useStartDrawActionThirdPerson) w.startDrawActionThirdPerson.invoke();
    } else if (w.useStopDrawActionThirdPerson) {
        w.stopDrawActionThirdPerson.invoke();
    }
}

// The lists of the view being left run before those of the view being entered, so what the stop
// list turns off can be turned on again by the start list.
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

void playerWeaponSystem::checkParableTrayectory(bool thirdPersonPreview, bool firstPersonPreview) {
    launchTrayectory* arc = parable.get();
    if (!arc) return;
    const weaponInfo& w = weaponSettings;
    // A preview needs a weapon that launches its projectile and a view whose own switch is on. The
    // result is passed on even when false, which is how the preview gets hidden.
    const bool on =
        w.launchProjectile && ((thirdPersonPreview && w.activateLaunchParableThirdPerson) ||
                               (firstPersonPreview && w.activateLaunchParableFirstPerson));
    arc->changeParableState(on);
    // The arc starts from the first muzzle, even on a weapon with several.
    if (on && !w.projectilePosition.empty()) arc->shootPosition = w.projectilePosition[0];
}

// Stores the aim flags, then handles the reload, the launch preview, the ability release and the
// homing locks, and finally the callbacks and sniper sight, which read the new flags.
void playerWeaponSystem::setWeaponAimState(bool thirdPersonAim, bool firstPersonAim) {
    aimingInThirdPerson = thirdPersonAim;
    aimingInFirstPerson = firstPersonAim;
    const weaponInfo& w = weaponSettings;
    const float now = engine::Time::time();
    // Aiming an empty weapon reloads it, unless the previous aim change was a moment ago.
    if (isAimingWeapon() && w.clipSize == 0 && w.weaponUsesAmmo && w.autoReloadWhenClipEmpty &&
        lastTimeAimWeapon > 0 && now > lastTimeAimWeapon + 0.3f)
        manualReload();
    if (carryingWeaponInFirstPerson) {
        // The first-person preview shows while carrying without aiming.
        checkParableTrayectory(false, !firstPersonAim);
    } else if (carryingWeaponInThirdPerson) {
        checkParableTrayectory(thirdPersonAim, false);
        // In full-body awareness a weapon may ignore the release unless the manager reports the
        // aim input as pressed. Otherwise the release callbacks run on every third-person aim
        // call, whether the aim starts or ends.
        const bool ignoreRelease = fullBodyAwarenessActive && w.ignoreUpButtonActionOnFBA &&
                                   !(weaponsManager && weaponsManager->aimModeInputPressed);
        if (!ignoreRelease) checkWeaponAbility(false);
    }
    if (!isAimingWeapon()) {
        // Homing locks end with the aim.
        aimingHommingProjectile = false;
        // Removes the markers together with the locks, so no marker outlives the aim.
        removeLocatedEnemiesIcons();
    } else {
        lastTimeAimWeapon = now;
    }
    checkWeaponAimEvents();
    checkSniperSightUsedOnWeapon();
}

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
    // The check must run before the flag is stored, because it returns at once while the flag is
    // set. If the sight was already ignored, a second true changes nothing.
    if (state) checkSniperSightUsedOnWeapon();
    ignoreSniperSightActive = state;
}

// Chooses like checkWeaponDrawEvents, with the aim flags; full-body awareness aims with the
// third-person flag. The stop list runs on each call that finds no aim, not only when an aim has
// just ended.
void playerWeaponSystem::checkWeaponAimEvents() {
    weaponInfo& w = weaponSettings;
    if (inFirstPersonView()) {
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

void playerWeaponSystem::setUsingDualWeaponState(bool state) {
    usingDualWeapon = state;
    // Runs on each call with false, even if the weapon was already single.
    if (!state && useEventOnSetSingleWeapon) eventOnSetSingleWeapon.invoke();
}

void playerWeaponSystem::setUsingRightHandDualWeaponState(bool state) {
    usingRightHandDualWeapon = state;
    // The hand is recorded even without the callbacks. False means the left hand, so it runs the
    // left list.
    if (!useEventOnSetDualWeapon) return;
    if (state)
        eventOnSetRightWeapon.invoke();
    else
        eventOnSetLeftWeapon.invoke();
}

void playerWeaponSystem::setCharacter(SceneObject* character, SceneObject* cameraRig) {
    playerControllerGameObject = character;
    playerCameraGameObject = cameraRig;
}

void playerWeaponSystem::enableOrDisableWeaponMesh(bool state) {
    // Touches the object only when its state differs, so repeated calls do no work.
    if (SceneObject* mesh = weaponSettings.weaponMesh.get(); mesh && mesh->activeSelf() != state)
        mesh->setActive(state);
}

void playerWeaponSystem::setBurstModeState(bool state) {
    weaponSettings.useBurst = state;
    // Burst mode needs automatic fire. Leaving it restores the set-up mode, so a mode given
    // through setAutomaticFireMode in the meantime is lost.
    weaponSettings.automatic = state ? true : originalAutomaticMode;
}

void playerWeaponSystem::setNumberKey(int value) {
    // -1 means no key has been replaced yet, so only the first change records the old key: from 3
    // to 5 and then to 7, the original stays 3.
    if (originalNumberKey == -1) originalNumberKey = weaponSettings.numberKey;
    weaponSettings.numberKey = value;
}

int playerWeaponSystem::getOriginalWeaponNumberKey() const {
    // Until setNumberKey is first called, the current key is the original one.
    return originalNumberKey == -1 ? weaponSettings.numberKey : originalNumberKey;
}

void playerWeaponSystem::setNewWeaponProjectile(SceneObject* newProjectile) {
    weaponProjectile = newProjectile;
}

void playerWeaponSystem::setOriginalWeaponProjectile() {
    // The original is recorded in initializeComponents; restoring before that would leave the
    // weapon with an empty projectile reference.
    weaponProjectile = originalWeaponProjectile;
}
