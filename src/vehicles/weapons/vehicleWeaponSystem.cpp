// The weapons' lifecycle, their selection and their ammunition.
#include "src/vehicles/weapons/vehicleWeaponSystem.h"

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/projectiles/launchTrayectory.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/core/pooling/QRN_PoolingSystem.h"
#include "src/input/inputActionManager.h"
#include "src/input/playerInputManager.h"
#include "src/input/touch/touchJoystick.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"

using Trelvik::Audio::AudioPlayer;

namespace {
// Next and previous give up after this many slot scans without an enabled weapon.
constexpr int kMaxSlotScans = 101;
}  // namespace

// Copies the configured clips into the audio elements that are played later. Unset clips leave
// their element as it was. Weapons that start disabled skip the set-up, which then happens in
// setWeaponsEnabledState.
void vehicleWeaponSystem::start() {
    for (vehicleWeapons& w : weapons) {
        if (w.reloadSoundEffect) w.reloadAudioElement.clip = w.reloadSoundEffect;
        if (w.shootSoundEffect) w.shootAudioElement.clip = w.shootSoundEffect;
        if (w.impactSoundEffect) w.impactAudioElement.clip = w.impactSoundEffect;
        if (w.outOfAmmo) w.outOfAmmoAudioElement.clip = w.outOfAmmo;
        for (const Ref<AudioClip>& clip : w.shellDropSoundList) {
            AudioElement element;
            element.clip = clip;
            w.shellDropAudioElements.push_back(element);
        }
    }
    if (outOfAmmo) outOfAmmoAudioElement.clip = outOfAmmo;
    if (weaponsEnabled) initializeComponents();
}

void vehicleWeaponSystem::initializeComponents() {
    // The set-up must run once: the slot count below is raised in place and would grow with each
    // further call.
    if (componentsInitialized) return;
    if (launchTrayectory* preview = parable.get()) parableGameObject = &preview->sceneObject();
    touchPlatform = touchJoystick::checkTouchPlatform();
    if (weaponIndexToStart >= static_cast<int>(weapons.size()))
        Debug::logWarning(
            "WARNING: The weapon index configured is higher than the current amount of weapons "
            "in the vehicle, check that the index is lower than the current amount of weapons.");
    // An index past the list falls back to the last weapon; an empty list has none.
    if (!weapons.empty()) {
        // With three weapons an index of 5 becomes 2 and an index of -1 becomes 0.
        choosedWeapon = std::clamp(weaponIndexToStart, 0, static_cast<int>(weapons.size()) - 1);
        currentWeaponLocated = true;
        currentWeaponName = weapons[static_cast<std::size_t>(choosedWeapon)].Name;
    }
    if (!vehicle) vehicle = &sceneObject();
    // Nine slots become ten, while a setting of ten or more stays. The selection methods treat
    // this number as the highest key, inclusive.
    if (weaponsSlotsAmount <= 9) ++weaponsSlotsAmount;
    if (vehicleCameraController* camera = vehicleCameraManager.get())
        vehicleCameraManagerTransform = &camera->transform();
    componentsInitialized = true;
}

// Returns null when no weapon is selected or the index is outside the list, so callers must check.
// The pointer leads into the weapons vector and does not survive a change of its size.
vehicleWeaponSystem::vehicleWeapons* vehicleWeaponSystem::getCurrentWeapon() {
    if (!currentWeaponLocated || choosedWeapon < 0 ||
        choosedWeapon >= static_cast<int>(weapons.size()))
        return nullptr;
    return &weapons[static_cast<std::size_t>(choosedWeapon)];
}

// Weapon changes come before the firing direction, laser and launch steps, so these work with the
// weapon selected in this frame.
void vehicleWeaponSystem::update() {
    if (!weaponsEnabled) return;
    const float dt = Time::deltaTime();
    if (weaponsActivate && getCurrentWeapon()) {
        aimStep();
        weaponChangeByKeyStep();
        weaponChangeBySwipeStep();
        firingDirectionStep();
        checkAutoShootOnTag();
        homingMarkStep();
        laserStep();
        launchStep();
        checkIfDisableWeaponCursor();
        if (autoShootOnTagActive) shootWeapon(true);
    }
    // Stands outside the active check, so shells already dropped are still cleared after the
    // driver has left.
    shellRemovalStep(dt);
}

void vehicleWeaponSystem::fixedUpdate() {
    if (weaponsEnabled && weaponsActivate && hasBaseRotation) baseTurnStep(Time::deltaTime());
}

// All shells go together once more than three seconds have been counted. The timer starts again
// from zero for the next batch.
void vehicleWeaponSystem::shellRemovalStep(float dt) {
    if (!shellsOnSceneToRemove || shells.empty()) return;
    destroyShellsTimer += dt;
    if (destroyShellsTimer <= 3) return;
    for (Ref<SceneObject>& shell : shells) despawn(shell.get());
    shells.clear();
    destroyShellsTimer = 0;
    shellsOnSceneToRemove = false;
}

// The pool setting must match the way the object was created, so it should not change while
// spawned objects are still in the scene.
void vehicleWeaponSystem::despawn(SceneObject* object) {
    if (!object) return;
    if (projectilesPoolEnabled)
        QRN_PoolingSystem::Despawn(object);
    else
        engine::Object::destroy(object);
}

void vehicleWeaponSystem::playOnSelf(AudioElement& element) {
    if (!element.clip) return;
    // A shared source, when one is set, replaces the element's own, so these sounds all come from
    // the same place.
    if (weaponsEffectsSource) element.audioSource = weaponsEffectsSource;
    AudioPlayer::PlayOneShot(&element, &sceneObject(), 1);
}

// ---- lifecycle ----

void vehicleWeaponSystem::changeWeaponState(bool state) {
    if (!weaponsEnabled) return;
    weaponsActivate = state;
    vehicleHUDManager* hub = hudManager.get();
    if (state) {
        if (hub) vehicleHUDInfoManager = hub->currentVehicleHUDInfo;
        touchEnabled = false;
        if (inputActionManager* input = actionManager.get())
            touchEnabled = input->isUsingTouchControls;
        // Shows the weapon's name and ammunition as soon as the weapons come on, before the driver
        // is looked up.
        weaponChanged();
        currentDriver = hub ? hub->getCurrentDriver() : nullptr;
        if (SceneObject* driver = currentDriver.get())
            if (auto* registry = driver->getComponent<playerComponentsManager>()) {
                // The driver's camera and input router come from the character's registry. A
                // driver without one leaves the earlier references in place.
                playerCameraManager = registry->getPlayerCamera();
                if (playerCamera* rig = playerCameraManager.get()) {
                    mainCamera = rig->getMainCamera();
                    usingScreenSpaceCamera = rig->isUsingScreenSpaceCamera();
                    playerMovingOn3dWorld = !rig->is2_5ViewActive();
                }
                playerInput = registry->getPlayerInputManager();
            }
        // Until the vehicle camera hands over its state, the weapons aim along its current one.
        if (!mainCameraTransform)
            if (vehicleCameraController* camera = vehicleCameraManager.get())
                getCameraInfo(camera->getCurrentCameraTransform(),
                              camera->currentState.useRotationInput);
        // weaponChanged has already checked the reticle and cursor, but before the driver's camera
        // was known, so both checks are repeated once the cursor elements have been fetched.
        getWeaponCursorElements();
        checkCurrentWeaponCustomReticle();
        weaponCursorDisabled = hasBaseRotation;
        checkIfEnableWeaponCursor();
    } else {
        // The angles are zeroed before rotateWeapon runs, so it works from the rest pose and not
        // from the last aim.
        rotationX = 0;
        rotationY = 0;
        const IKDrivingSystem* rider = hub ? hub->IKDrivingManager.get() : nullptr;
        const bool forcingOff =
            rider && rider->isForcingPassengersToGetOffOnVehicleDestroyedActive();
        // Skipped while the passengers are being forced off a destroyed vehicle.
        if (hasBaseRotation && !forcingOff) rotateWeapon();
        changeWeaponLaserState(false);
    }
    checkParableTrayectory(weaponsActivate);
    // Marked targets are dropped with the driver, so no icons stay behind and no homing aim
    // carries over to the next use.
    if (!state && !locatedEnemies.empty()) {
        aimingHomingProjectile = false;
        removeLocatedEnemiesIcons();
    }
}

// Enabling late does the set-up that start skipped. Repeated calls cost nothing, as
// initializeComponents returns once it has run.
void vehicleWeaponSystem::setWeaponsEnabledState(bool state) {
    weaponsEnabled = state;
    if (state) initializeComponents();
}

void vehicleWeaponSystem::setWeaponsEnabedStateAndWeaponMeshes(bool state) {
    setWeaponsEnabledState(state);
    if (SceneObject* meshes = mainVehicleWeaponsGameObject.get()) meshes->setActive(state);
}

void vehicleWeaponSystem::setMainVehicleWeaponsGameObjectParent(Transform* newParent) {
    if (SceneObject* meshes = mainVehicleWeaponsGameObject.get())
        meshes->transform().setParent(newParent, true);
}

// ---- input ----

void vehicleWeaponSystem::inputShootWeapon() {
    if (!weaponsEnabled || !weaponsActivate) return;
    // A weapon that is not automatic ignores this input; its shots come through
    // inputHoldOrReleaseShootWeapon.
    if (const vehicleWeapons* w = getCurrentWeapon(); w && w->automatic) shootWeapon(true);
}

void vehicleWeaponSystem::inputHoldOrReleaseShootWeapon(bool holdingButton) {
    if (!weaponsEnabled || !weaponsActivate) return;
    if (holdingButton) {
        shootWeapon(true);
        return;
    }
    // The release is passed on as well, so that shootWeapon can end what the press began.
    shootWeapon(false);
    // A release lets the next press fire at once, whatever the fire rate.
    lastShoot = 0;
    // The beam ends with the button while the clip still holds ammunition. autoReload also
    // switches it off when a reload is asked for.
    if (const vehicleWeapons* w = getCurrentWeapon(); usingLaser && w && w->clipSize > 0)
        changeWeaponLaserState(false);
}

void vehicleWeaponSystem::inputNextOrPreviousWeapon(bool setNextWeapon) {
    if (!weaponsEnabled || !weaponsActivate) return;
    if (setNextWeapon)
        chooseNextWeapon();
    else
        choosePreviousWeapon();
}

// ---- selection ----

void vehicleWeaponSystem::chooseNextWeapon() {
    if (!weaponsActivate) return;
    const vehicleWeapons* current = getCurrentWeapon();
    // Starts one key above the current weapon, or at key 1 when none is selected.
    int key = (current ? current->numberKey : 0) + 1;
    // Keys run from 0 to weaponsSlotsAmount and wrap. With weapons on keys 1 and 3 and ten slots,
    // next from 3 tries 4 to 10, then 0, and finds key 1 on the ninth scan.
    if (key > weaponsSlotsAmount) key = 0;
    // The bound ends the search when no enabled weapon has a matching key. A lone enabled weapon
    // is found again at its own key once the scan has gone round.
    for (int scan = 0; scan < kMaxSlotScans; ++scan) {
        bool matched = false;
        // The last enabled record on the key wins.
        for (std::size_t i = 0; i < weapons.size(); ++i)
            if (weapons[i].enabled && weapons[i].numberKey == key) {
                choosedWeapon = static_cast<int>(i);
                matched = true;
            }
        if (matched) {
            weaponChanged();
            return;
        }
        if (++key > weaponsSlotsAmount) key = 0;
    }
}

void vehicleWeaponSystem::choosePreviousWeapon() {
    if (!weaponsActivate) return;
    const vehicleWeapons* current = getCurrentWeapon();
    int key = (current ? current->numberKey : 0) - 1;
    // Going below 0 wraps to the highest key. With weapons on keys 1 and 3 and ten slots, previous
    // from 1 tries 0, then 10 down to 3. With no weapon selected the search starts at the highest
    // key.
    if (key < 0) key = weaponsSlotsAmount;
    for (int scan = 0; scan < kMaxSlotScans; ++scan) {
        bool matched = false;
        // Scanned from the end: the first enabled record on the key in list order wins.
        for (std::size_t i = weapons.size(); i-- > 0;)
            if (weapons[i].enabled && weapons[i].numberKey == key) {
                // The loop runs on after a match, so each later match overwrites the index and the
                // lowest one remains.
                choosedWeapon = static_cast<int>(i);
                matched = true;
            }
        if (matched) {
            weaponChanged();
            return;
        }
        if (--key < 0) key = weaponsSlotsAmount;
    }
}

// Brings everything that depends on the selection in line with choosedWeapon, so it must follow
// each change of that index. It is also called with the index unchanged to refresh the display. An
// index outside the list leaves all as it was.
void vehicleWeaponSystem::weaponChanged() {
    if (choosedWeapon < 0 || choosedWeapon >= static_cast<int>(weapons.size())) return;
    vehicleWeapons& w = weapons[static_cast<std::size_t>(choosedWeapon)];
    currentWeaponLocated = true;
    currentWeaponName = w.Name;
    if (vehicleHUDManager* hub = hudManager.get()) {
        hub->setWeaponName(w.Name, w.ammoPerClip, w.clipSize);
        // A reserve of -1 stands for endless ammunition, which the display shows as "/Inf".
        hub->useAmmo(w.clipSize, w.infiniteAmmo ? -1 : w.remainAmmo);
    }
    checkParableTrayectory(true);
    // Targets marked with the previous weapon do not carry over to the new one.
    removeLocatedEnemiesIcons();
    checkCurrentWeaponCustomReticle();
    checkIfEnableWeaponCursor();
}

void vehicleWeaponSystem::weaponChangeByKeyStep() {
    if (touchEnabled) return;
    // The driver's input router reports which number key went down this frame.
    playerInputManager* router = playerInput.get();
    // At most ten number keys are asked for, whatever the slot count. Without a router the answer
    // is -1, the same as no key pressed.
    const int pressed = router ? router->checkNumberInput(std::min(weaponsSlotsAmount, 10)) : -1;
    if (pressed < 0) return;
    // The selected weapon is passed over, so pressing its key does not set it up again unless
    // another enabled weapon shares that key.
    for (std::size_t i = 0; i < weapons.size(); ++i)
        if (weapons[i].enabled && static_cast<int>(i) != choosedWeapon &&
            weapons[i].numberKey == pressed) {
            choosedWeapon = static_cast<int>(i);
            weaponChanged();
        }
}

// ---- ammunition ----

void vehicleWeaponSystem::useAmmo() {
    vehicleWeapons* w = getCurrentWeapon();
    if (!w) return;
    // The count has no floor here, so the caller must know that the clip holds a round.
    --w->clipSize;
    updateAmmo();
}

void vehicleWeaponSystem::updateAmmo() {
    const vehicleWeapons* w = getCurrentWeapon();
    if (!w) return;
    if (vehicleHUDManager* hub = hudManager.get())
        hub->useAmmo(w->clipSize, w->infiniteAmmo ? -1 : w->remainAmmo);
}

// Switches the beam off even if no reload follows. A reload already under way is left to finish.
void vehicleWeaponSystem::autoReload() {
    changeWeaponLaserState(false);
    const vehicleWeapons* w = getCurrentWeapon();
    if (!w || reloading) return;
    // Any earlier task is stopped before its handle is replaced, so two reloads never run side by
    // side.
    stopTask(reloadCoroutine_);
    reloadCoroutine_ = startTask(reloadTask(w->reloadTime));
}

// The refill comes after the wait, not before it, so a reload that is stopped midway adds no
// rounds. With an empty reserve there is no wait, and the reloading flag stays down.
engine::Task vehicleWeaponSystem::reloadTask(float reloadTime) {
    vehicleWeapons* w = getCurrentWeapon();
    if (!w) co_return;
    if (w->remainAmmo > 0 || w->infiniteAmmo) {
        // Raised before the wait, because autoReload reads this flag to refuse a second reload
        // during it.
        reloading = true;
        playOnSelf(w->reloadAudioElement);
        co_await engine::waitForSeconds(reloadTime);
        checkRemainAmmo();
        reloading = false;
        // The display is refreshed after the refill, so it shows the new counts.
        updateAmmo();
    } else {
        playWeaponSoundEffect(false);
    }
}

// Moves rounds from the reserve into the clip. What leaves the reserve is exactly what the clip
// gains, except with endless ammunition, where the reserve is not touched.
void vehicleWeaponSystem::checkRemainAmmo() {
    vehicleWeapons* w = getCurrentWeapon();
    if (!w) return;
    if (w->infiniteAmmo) {
        w->clipSize = w->ammoPerClip;
    } else if (w->clipSize > 0) {
        // With 30 per clip, 10 loaded and 15 in reserve, 20 are needed and 15 taken, leaving 25
        // loaded and none in reserve.
        int need = w->ammoPerClip - w->clipSize;
        // Here the loaded rounds are thrown away and not returned to the reserve. The same 10
        // loaded and 15 in reserve then end as 15 loaded and none left.
        if (w->removePreviousAmmoOnClip) {
            w->clipSize = 0;
            need = w->ammoPerClip;
        }
        // The lower bound covers a clip holding more than its normal size: 35 of 30 gives a need
        // of -5, and nothing is taken instead of rounds flowing back.
        const int taken = std::max(0, std::min(w->remainAmmo, need));
        w->clipSize += taken;
        w->remainAmmo -= taken;
    } else {
        const int taken = std::max(0, std::min(w->remainAmmo, w->ammoPerClip));
        w->clipSize = taken;
        if (w->remainAmmo > 0) w->remainAmmo -= taken;
    }
    // The auxiliary count is brought level again after each refill.
    w->auxRemainAmmo = w->remainAmmo;
}

// Adds to the first weapon with this name, enabled or not. An unknown name changes nothing.
void vehicleWeaponSystem::getAmmo(const std::string& ammoName, int amount) {
    auto found = std::find_if(weapons.begin(), weapons.end(),
                              [&](const vehicleWeapons& w) { return w.Name == ammoName; });
    if (found == weapons.end()) return;
    // Must be read before the amount is added, since afterwards the reserve would no longer look
    // empty.
    const bool wasEmpty = found->remainAmmo == 0 && found->clipSize == 0;
    found->remainAmmo += amount;
    // The selection stays as it is; this call refreshes the shown ammunition.
    weaponChanged();
    if (wasEmpty && found->autoReloadWhenClipEmpty) autoReload();
    found->auxRemainAmmo = found->remainAmmo;
}

// A disabled weapon counts as missing even if it is in the list.
bool vehicleWeaponSystem::checkIfWeaponIsAvailable(const std::string& weaponName) {
    return std::any_of(weapons.begin(), weapons.end(),
                       [&](const vehicleWeapons& w) { return w.enabled && w.Name == weaponName; });
}

bool vehicleWeaponSystem::hasAmmoLimit(const std::string& weaponName) {
    return std::any_of(weapons.begin(), weapons.end(), [&](const vehicleWeapons& w) {
        return w.enabled && w.Name == weaponName && w.useAmmoLimit;
    });
}

// One enabled weapon of this name at its limit is enough for true, and an unknown name gives
// false.
bool vehicleWeaponSystem::hasMaximumAmmoAmount(const std::string& weaponName) {
    for (const vehicleWeapons& w : weapons)
        if (w.enabled && w.Name == weaponName && hasMaximumAmmoAmount(w)) return true;
    return false;
}

bool vehicleWeaponSystem::hasMaximumAmmoAmount(const vehicleWeapons& weaponToCheck) {
    // A weapon without a limit is never full, whatever its reserve.
    if (!weaponToCheck.useAmmoLimit) return false;
    Debug::log(weaponToCheck.Name + " " + std::to_string(weaponToCheck.remainAmmo) + " " +
               std::to_string(weaponToCheck.ammoLimit));
    // The limit applies to the reserve alone. With a limit of 90, a reserve of 90 is full however
    // empty the clip is.
    return weaponToCheck.remainAmmo >= weaponToCheck.ammoLimit;
}

// Answers how much of an offered amount the weapon can take. The last enabled weapon with the name
// decides; 0 means that there is none or that it cannot take more.
int vehicleWeaponSystem::getVehicleWeaponAmmoAmountToPick(const std::string& weaponName,
                                                          int amount) {
    vehicleWeapons* last = nullptr;
    for (vehicleWeapons& w : weapons)
        if (w.enabled && w.Name == weaponName) last = &w;
    if (!last || !canIncreaseRemainAmmo(*last)) return 0;
    // The smaller of the room left and the offer: with room for 20, an offer of 50 gives 20 and an
    // offer of 5 gives 5.
    const int given = std::min(ammoAmountToMaximumLimit(*last), amount);
    // remainAmmo is not written in this method. getAmmo adds to it and then sets auxRemainAmmo
    // level with it.
    if (given > 0) addAuxRemainAmmo(*last, given);
    return given;
}

// A result of 0 can mean an empty clip or no selected weapon.
int vehicleWeaponSystem::getCurrentWeaponClipSize() {
    const vehicleWeapons* w = getCurrentWeapon();
    return w ? w->clipSize : 0;
}

int vehicleWeaponSystem::getCurrentWeaponRemainAmmo() {
    const vehicleWeapons* w = getCurrentWeapon();
    return w ? w->remainAmmo : 0;
}

void vehicleWeaponSystem::setVehicleWeaponsComponents() {
    for (vehicleWeapons& w : weapons) {
        // The configured clip size becomes the full size, so it must be read before
        // startWithEmptyClip sets the clip to 0: a clip of 30 then starts at 0 and reloads to 30.
        // Calling this again during play would take a half-used clip as the full size.
        w.ammoPerClip = w.clipSize;
        if (SceneObject* mesh = w.weapon.get())
            w.weaponAnimation = mesh->getComponent<engine::Animation>();
        if (w.startWithEmptyClip) w.clipSize = 0;
        w.auxRemainAmmo = w.remainAmmo;
    }
}

// The input handlers scene data binds by name.
const engine::MessageTable* vehicleWeaponSystem::messageTable() const {
    using T = vehicleWeaponSystem;
    // Built on the first call and shared by all instances. It starts from the base class's table,
    // so the inherited handlers stay reachable. The strings are what scene data refers to, so
    // renaming a method must leave its string unchanged.
    static const engine::MessageTable table =
        engine::MessageTable(engine::Behaviour::messageTable())
            .add("inputShootWeapon", &T::inputShootWeapon)
            .add("inputHoldOrReleaseShootWeapon", &T::inputHoldOrReleaseShootWeapon)
            .add("inputNextOrPreviousWeapon", &T::inputNextOrPreviousWeapon);
    return &table;
}
