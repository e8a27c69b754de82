// The attachment-mounted weapon: its gate through the weapons manager, its shot, its magazine
// (its own or the main firearm's) and the view states it follows.
#include "src/combat/firearm/weaponSystem.h"
#include "src/combat/firearm/roundCount.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "engine/animation/animation.h"
#include "engine/animation/animationState.h"
#include "engine/audio/audioSource.h"
#include "engine/core/instantiate.h"
#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "src/ai/noiseMeshSystem.h"
#include "src/camera/playerCamera.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/firearm/droppedShells.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/firearm/projectileLaunch.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/projectiles/copyShotSettings.h"
#include "src/combat/projectiles/launchTrayectory.h"
#include "src/combat/projectiles/projectileSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/core/managers/mainManagerLookup.h"
#include "src/core/pooling/QRN_PoolingSystem.h"
#include "src/core/utils/QRN_Utils.h"

// The table is built once, on the first call, and shared by all weapons of this type. It starts
// from a copy of the Behaviour table, so messages handled there keep working. The strings are the
// names senders use, so renaming a method here does not rename its message.
const engine::MessageTable* weaponSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("inputShootWeaponOnPressDown", &weaponSystem::inputShootWeaponOnPressDown)
            .add("inputShootWeaponOnPress", &weaponSystem::inputShootWeaponOnPress)
            .add("inputShootWeaponOnPressUp", &weaponSystem::inputShootWeaponOnPressUp)
            .add("setUsingWeaponState", &weaponSystem::setUsingWeaponState)
            .add("manualReload", &weaponSystem::manualReload);
    return &table;
}

// The order matters here. Main-ammo mode is dropped before the magazine is read, because the ammo
// getters dereference mainPlayerWeaponSystem in that mode. The loaded clip size is then kept as
// the capacity in ammoPerClip, and only afterwards may startWithEmptyClip zero the clip. The other
// way round the capacity would be 0 and no reload would load a round.
void weaponSystem::start() {
    weaponInfo& w = weaponSettings;
    if (w.shootSoundEffect) w.shootAudioElement.clip = w.shootSoundEffect;
    if (w.reloadSoundEffect) w.reloadAudioElement.clip = w.reloadSoundEffect;
    if (w.cockSound) w.cockSoundAudioElement.clip = w.cockSound;
    if (outOfAmmo) outOfAmmoAudioElement.clip = outOfAmmo;
    if (!mainPlayerWeaponSystem) useAmmoFromMainPlayerWeaponSystem = false;
    ammoPerClip = getWeaponClipSize();
    if (w.startWithEmptyClip) w.clipSize = 0;
    if (!w.animation.empty() && weaponAnimation) {
        weaponHasAnimation = true;
        if (engine::AnimationState* s = weaponAnimation->state(w.animation))
            s->speed = w.animationSpeed;
    } else {
        // With no fire animation set up, the shells count as already dropped, so update() ejects
        // none before the first shot.
        shellCreated = true;
    }
    originalWeaponSpeed = weaponSpeed;
    auxRemainAmmo = getRemainAmmo();
}

// Takes the player side of the weapon from the manager. A null manager changes nothing. The
// effects source, animation and parable are looked up only when still unset, so references
// assigned beforehand win over the search.
void weaponSystem::getWeaponComponents(playerWeaponsManager* newPlayerWeaponsManager) {
    if (!newPlayerWeaponsManager) return;
    weaponsManager = newPlayerWeaponsManager;
    playerControllerGameObject = newPlayerWeaponsManager->playerGameObject;
    if (!playerControllerGameObject)
        playerControllerGameObject = &newPlayerWeaponsManager->sceneObject();
    playerCamera* camera = newPlayerWeaponsManager->getPlayerCamera();
    playerCameraGameObject = camera ? &camera->sceneObject() : nullptr;
    mainCamera = newPlayerWeaponsManager->getMainCamera();
    mainCameraTransform = newPlayerWeaponsManager->getMainCameraTransform();
    // Camera and camera transform fill in for each other: if the manager supplies just one of
    // them, the other is derived from it. The transform is what the aim rays, the push and the
    // homing lock read.
    if (!mainCameraTransform && mainCamera) mainCameraTransform = &mainCamera->transform();
    if (!mainCamera)
        if (Transform* view = mainCameraTransform.get())
            mainCamera = view->sceneObject().getComponent<Camera>();
    playerCollider = newPlayerWeaponsManager->mainCollider;
    if (!weaponsEffectsSource) weaponsEffectsSource = sceneObject().getComponent<AudioSource>();
    if (!weaponAnimation) weaponAnimation = sceneObject().getComponent<engine::Animation>();
    if (!parable) parable = sceneObject().getComponentInChildren<launchTrayectory>(true);
}

// Every magazine check goes through this getter, so a weapon fed by the main firearm sees that
// firearm's count and not its own clipSize.
int weaponSystem::getWeaponClipSize() const {
    return usingMainAmmo() ? mainPlayerWeaponSystem->getWeaponClipSize() : weaponSettings.clipSize;
}

int weaponSystem::getRemainAmmo() const {
    return usingMainAmmo() ? mainPlayerWeaponSystem->getRegularRemainAmmo()
                           : weaponSettings.remainAmmo;
}

std::string weaponSystem::getCurrentAmmoText() const {
    if (weaponSettings.infiniteAmmo) return std::to_string(getWeaponClipSize()) + "/Inf";
    return std::to_string(getWeaponClipSize()) + "/" + std::to_string(getRemainAmmo());
}

// A sound without a clip is silently skipped. The shared effects source is filled in only where
// the element has none of its own, and the pitch follows weaponSpeed, so a faster weapon also
// sounds higher.
void weaponSystem::playSound(Trelvik::Audio::AudioElement& sound) {
    if (!sound.clip) return;
    if (weaponsEffectsSource && !sound.audioSource) sound.audioSource = weaponsEffectsSource;
    if (AudioSource* source = sound.audioSource.get()) source->setPitch(weaponSpeed);
    Trelvik::Audio::AudioPlayer::PlayOneShot(&sound, &sceneObject(), 1);
}

// ---- handlers and view states ----

bool weaponSystem::handlersAllowed() {
    // The carry and aim states are synced before active() is asked, so a weapon drawn or put away
    // since the last call is judged by the manager's present flags. The sync is not a pure query:
    // it can invoke draw and aim events and start a reload.
    playerWeaponsManager* manager = weaponsManager.get();
    if (!manager || !manager->canUseWeaponsInput()) return false;
    checkCarryAndAimStates();
    return active() && manager->isCursorLocked();
}

void weaponSystem::inputShootWeaponOnPressDown() {
    if (!handlersAllowed()) return;
    // Splits the work with the held-button handler so that one press is not fired by both.
    // Automatic without burst fires from inputShootWeaponOnPress for as long as the button is
    // held; single shot and burst fire from here, once per press.
    if (weaponSettings.automatic && !weaponSettings.useBurst) return;
    shootWeapon(true);
}

void weaponSystem::inputShootWeaponOnPress() {
    if (!handlersAllowed()) return;
    if (weaponSettings.automatic && !weaponSettings.useBurst) shootWeapon(true);
}

void weaponSystem::inputShootWeaponOnPressUp() {
    // The release matters for homing weapons, which fire on it, and for the up-button action of
    // ability weapons. For others it mainly clears the manager's shooting state.
    if (handlersAllowed()) shootWeapon(false);
}

bool weaponSystem::mainWeaponInHands() const {
    // The weapon in use, or one of a pair in the hands: the manager's carry and aim are its.
    const IKWeaponSystem* main = IKWeaponManager.get();
    // A weapon with no IKWeaponManager is not mounted on anything that could be put away, so it
    // counts as in the hands.
    return !main || main->currentWeapon || main->carrying;
}

void weaponSystem::checkCarryAndAimStates() {
    playerWeaponsManager* manager = weaponsManager.get();
    if (!manager) return;
    // The manager's flags are those of the weapon in the hands: they are this weapon's only
    // while that is the weapon it is mounted on. Another weapon drawn or aimed leaves it put away.
    const bool inHands = mainWeaponInHands();
    const bool carryThird = inHands && manager->carryingWeaponInThirdPerson;
    const bool carryFirst = inHands && manager->carryingWeaponInFirstPerson;
    const bool aimThird = inHands && manager->aimingInThirdPerson;
    const bool aimFirst = inHands && manager->aimingInFirstPerson;
    // The setters run only on a change, since they invoke events that would otherwise repeat on
    // each call. Carry goes before aim because setWeaponAimState() reads the carry flags to decide
    // whether the parable is shown.
    if (carryThird != carryingWeaponInThirdPerson || carryFirst != carryingWeaponInFirstPerson)
        setWeaponCarryState(carryThird, carryFirst);
    if (aimThird != aimingInThirdPerson || aimFirst != aimingInFirstPerson)
        setWeaponAimState(aimThird, aimFirst);
}

void weaponSystem::showParable(bool state) {
    launchTrayectory* arc = parable.get();
    if (!arc) return;
    // The arc starts at the first muzzle, even for a weapon with several. With no muzzle listed it
    // keeps the shoot position it had.
    arc->changeParableState(state);
    if (state && !weaponSettings.projectilePosition.empty())
        arc->shootPosition = weaponSettings.projectilePosition[0];
}

void weaponSystem::setWeaponCarryState(bool thirdPersonCarry, bool firstPersonCarry) {
    weaponInfo& w = weaponSettings;
    // The flags are stored before any event is invoked, so a callback that asks this weapon for
    // its state gets the new one.
    carryingWeaponInThirdPerson = thirdPersonCarry;
    carryingWeaponInFirstPerson = firstPersonCarry;
    showParable(firstPersonCarry && w.activateLaunchParableFirstPerson && w.launchProjectile);
    // The up-button action runs on each carry change, drawing as well as putting away, so an
    // ability held down does not stay on across the change.
    if (w.useUpButton && w.upButtonAction.hasBoundCallbacks()) w.upButtonAction.invoke();
    const bool carried = thirdPersonCarry || firstPersonCarry;
    if (carried && w.useStartDrawAction && w.startDrawAction.hasBoundCallbacks())
        w.startDrawAction.invoke();
    if (!carried && w.useStopDrawAction && w.stopDrawAction.hasBoundCallbacks())
        w.stopDrawAction.invoke();
    // The list of the current view, by that view's carry flag.
    const bool firstPersonView = weaponsManager && weaponsManager->isFirstPersonActive();
    // Only one list runs per change. Going from third to first person while carrying gives
    // firstPersonCarry true in the first-person view, so the first-person start list runs and the
    // third-person stop list does not.
    runViewList(firstPersonView ? firstPersonCarry : thirdPersonCarry, firstPersonView,
                w.useStartDrawActionThirdPerson, w.startDrawActionThirdPerson,
                w.useStopDrawActionThirdPerson, w.stopDrawActionThirdPerson,
                w.useStartDrawActionFirstPerson, w.startDrawActionFirstPerson,
                w.useStopDrawActionFirstPerson, w.stopDrawActionFirstPerson);
}

void weaponSystem::runViewList(bool state, bool firstPersonView, bool useStartThird,
                               Event<>& startThird, bool useStopThird, Event<>& stopThird,
                               bool useStartFirst, Event<>& startFirst, bool useStopFirst,
                               Event<>& stopFirst) {
    // The view picks the pair and the state picks the half: first-person view with state false
    // gives stopFirst. The use flag below is chosen by the same two tests and must stay in step
    // with this choice, or one list would be gated by another's flag.
    Event<>& list =
        firstPersonView ? (state ? startFirst : stopFirst) : (state ? startThird : stopThird);
    const bool use = firstPersonView ? (state ? useStartFirst : useStopFirst)
                                     : (state ? useStartThird : useStopThird);
    if (use && list.hasBoundCallbacks()) list.invoke();
}

void weaponSystem::setWeaponAimState(bool thirdPersonAim, bool firstPersonAim) {
    weaponInfo& w = weaponSettings;
    aimingInThirdPerson = thirdPersonAim;
    aimingInFirstPerson = firstPersonAim;
    // Raising an empty weapon starts its reload at once; manualReload() itself refuses if one is
    // already running on the weapon's own magazine.
    if ((thirdPersonAim || firstPersonAim) && getWeaponClipSize() == 0 && w.autoReloadWhenClipEmpty)
        manualReload();
    // In first person the arc shows while the weapon is carried and hides when aiming; in third
    // person it shows only when aiming. With neither carry flag set the arc is left as it is.
    if (carryingWeaponInFirstPerson)
        showParable(!firstPersonAim && w.activateLaunchParableFirstPerson && w.launchProjectile);
    else if (carryingWeaponInThirdPerson)
        showParable(thirdPersonAim && w.activateLaunchParableThirdPerson && w.launchProjectile);
    // Lowering the weapon gives up the homing lock. The list is emptied along with the icons, so a
    // later release of the fire button finds no target and shoots nothing.
    if (!thirdPersonAim && !firstPersonAim && !locatedEnemies.empty()) {
        aimingHommingProjectile = false;
        removeLocatedEnemiesIcons();
    }
    const bool firstPersonView = weaponsManager && weaponsManager->isFirstPersonActive();
    runViewList(firstPersonView ? firstPersonAim : thirdPersonAim, firstPersonView,
                w.useStartAimActionThirdPerson, w.startAimActionThirdPerson,
                w.useStopAimActionThirdPerson, w.stopAimActionThirdPerson,
                w.useStartAimActionFirstPerson, w.startAimActionFirstPerson,
                w.useStopAimActionFirstPerson, w.stopAimActionFirstPerson);
}

// ---- firing ----

void weaponSystem::shootWeapon(bool state) {
    // Entry from the input handlers. A busy player blocks the release as well as the press.
    playerWeaponsManager* manager = weaponsManager.get();
    if (!manager || manager->playerCurrentlyBusy) return;
    const bool thirdPerson = !manager->isFirstPersonActive();
    if (!state) {
        manager->setShootingState(false);
        shoot(thirdPerson, false);
        return;
    }
    // A press during a burst is ignored, as update() is already firing it.
    if (shootingBurst) return;
    if (IKWeaponSystem* held = IKWeaponManager.get(); held && held->cursorHidden) {
        manager->enableOrDisableGeneralWeaponCursor(true);
        held->setCursorHiddenState(false);
    }
    manager->disablePlayerRunningState();
    // The manager is told the player is shooting only if a round can leave: a press on an empty
    // magazine or during a reload still goes on to shoot(), which may click, but does not count as
    // shooting.
    manager->setShootingState(!reloading && getWeaponClipSize() > 0);
    shoot(thirdPerson, true);
    manager->setLastTimeFired();
}

// Draws new random angles, in degrees, on each call, so pellets of one shot scatter separately.
// Only first-person aiming narrows the spread. With spreadAmount 4 and lowerSpreadAmount 1, hip
// fire turns each axis by -4 to 4; aiming gives -1 to 1 with useSpreadAming and
// useLowerSpreadAiming, -4 to 4 with the first alone, and 0 without it.
Vector3 weaponSystem::setProjectileSpread() const {
    const weaponInfo& w = weaponSettings;
    float m = 0;
    if (carryingWeaponInFirstPerson) m = w.spreadAmount;
    if (carryingWeaponInThirdPerson)
        m = w.sameSpreadInThirdPerson ? w.spreadAmount : w.thirdPersonSpreadAmount;
    if (aimingInFirstPerson) {
        if (!w.useSpreadAming)
            m = 0;
        else if (w.useLowerSpreadAiming)
            m = w.lowerSpreadAmount;
    }
    if (m <= 0) return Vector3::zero();
    return Vector3(engine::Random::range(-m, m), engine::Random::range(-m, m),
                   engine::Random::range(-m, m));
}

// One press or release, passed through a row of gates: the held weapon, the reload, the
// ammunition, the fire rate, the homing phase and the fire animation. Only then come the effects,
// the projectiles and the spent rounds. An early return leaves the magazine untouched.
void weaponSystem::shoot(bool isThirdPersonView, bool press) {
    weaponInfo& w = weaponSettings;
    IKWeaponSystem* held = IKWeaponManager.get();
    playerWeaponsManager* manager = weaponsManager.get();
    if (held && (!held->weaponCanFire() || held->moving)) return;
    if (reloading) return;
    // The ability actions sit above the ammunition and fire-rate gates, so they also run with an
    // empty magazine and on presses that come too soon to fire.
    if (w.weaponWithAbility) {
        if (press && w.useDownButton && w.downButtonAction.hasBoundCallbacks())
            w.downButtonAction.invoke();
        if (!press && w.useUpButton && w.upButtonAction.hasBoundCallbacks())
            w.upButtonAction.invoke();
    }
    const float now = engine::Time::time();
    if (getWeaponClipSize() <= 0) {
        // With reserve left the update reloads; an empty reserve clicks once per fire rate.
        if (getRemainAmmo() <= 0 && !w.infiniteAmmo && now > lastShoot + w.fireRate) {
            playSound(outOfAmmoAudioElement);
            lastShoot = now;
        }
        return;
    }
    // The comparison is strict: with lastShoot 10 and fireRate 0.25, time 10.25 is still refused.
    // The empty-magazine click above uses the same clock.
    if (!(now > lastShoot + w.fireRate)) return;
    if ((w.shootAProjectile || w.launchProjectile) && manager) manager->setVisibleToAIState(true);
    // A homing weapon works in two phases. The press only arms it, and update() then collects
    // targets in locatedEnemies; the release fires at them, or cancels if none was locked.
    const bool homingRelease = w.isHommingProjectile && !press;
    if (w.isHommingProjectile && press) {
        aimingHommingProjectile = true;
        return;
    }
    if (homingRelease && locatedEnemies.empty()) {
        aimingHommingProjectile = false;
        return;
    }
    // From here on a plain weapon is being pressed and a homing weapon is being released with at
    // least one target.
    if (!w.isHommingProjectile && !press) return;
    if (w.automatic && w.useBurst && !shootingBurst && w.burstAmount >= 1) {
        currentBurstAmount = w.burstAmount;
        shootingBurst = true;
    }
    // The fire animation limits the rate too: update() clears animationForwardPlayed once it has
    // stopped playing, so an animation longer than fireRate sets the pace.
    if (weaponHasAnimation && (animationForwardPlayed || animationBackPlayed)) return;
    // The main held weapon's head-bob shot shake stands in for a camera shake of its own.
    if (held && manager) {
        // With sameValueBothViews the third-person shake serves both views, and the per-view use
        // flags are not consulted.
        if (held->sameValueBothViews)
            manager->setHeadBobShotShakeState(held->thirdPersonshotShakeInfo);
        else if (manager->carryingWeaponInFirstPerson && held->useShotShakeInFirstPerson)
            manager->setHeadBobShotShakeState(held->firstPersonshotShakeInfo);
        else if (manager->carryingWeaponInThirdPerson && held->useShotShakeInThirdPerson)
            manager->setHeadBobShotShakeState(held->thirdPersonshotShakeInfo);
        held->startRecoil(isThirdPersonView);
        held->setLastTimeMoved();
    }
    // The upper body shakes as for a single weapon, never as one of a pair.
    if (manager && w.shakeUpperBodyWhileShooting)
        manager->checkShakeUpperBodyRotationCoroutine(w.shakeAmount, w.shakeSpeed);
    if (held) held->setShotCameraNoise();
    shotNoise();
    playSound(w.shootAudioElement);
    if (w.useMuzzleFlash)
        if (engine::Light* light = w.muzzleFlahsLight.get()) {
            // Switched off by time in update(), not here. With a flash of 0.1, a shot at time 5
            // sets the off time to 5.1, and a shot at 5.05 moves it to 5.15, so rapid fire keeps
            // the light on without a gap.
            light->sceneObject().setActive(true);
            muzzleLightOn = true;
            muzzleLightOffTime = now + w.muzzleFlahsDuration;
        }
    Transform* camera = mainCameraTransform.get();
    // Without a camera the weapon aims along its own forward direction from its own position.
    const Vector3 aimPosition = camera ? camera->position() : transform().position();
    const Vector3 aimDirection = camera ? camera->forward() : transform().forward();
    bool crossing = false;
    if (!isThirdPersonView && w.checkCrossingSurfacesOnCameraDirection &&
        !w.projectilePosition.empty() && w.projectilePosition[0]) {
        // Sends one ray from the camera and a parallel one from the first muzzle. If both hit but
        // on different colliders, something stands before one and not the other, as at the edge of
        // a wall, and fireMuzzle() then resolves the shot along the camera ray. The first muzzle's
        // answer holds for all muzzles.
        engine::RaycastHit a, b;
        if (engine::Physics::raycast(aimPosition, aimDirection, a, engine::Physics::infinity,
                                     layer.value) &&
            engine::Physics::raycast(w.projectilePosition[0]->position(), aimDirection, b,
                                     engine::Physics::infinity, layer.value) &&
            a.collider.get() != b.collider.get())
            crossing = true;
    }
    if (weaponHasAnimation) {
        weaponAnimation->play(w.animation);
        animationForwardPlayed = true;
    }
    playSound(w.cockSoundAudioElement);
    // Hands the shell drop to update(), which waits for the animation started above to end, or
    // drops them at its next active run if there is none.
    shellCreated = false;
    // Ammunition is used per muzzle, not per projectile: two muzzles with projectilesPerShoot 5
    // send out ten projectiles for two useAmmo() calls. The magazine is checked again before each
    // muzzle, so if the first one empties it the second stays silent. A projectilesPerShoot of 0
    // still fires one.
    for (size_t i = 0; i < w.projectilePosition.size(); ++i) {
        Transform* muzzle = w.projectilePosition[i].get();
        if (!muzzle) continue;
        if (getWeaponClipSize() <= 0 && !w.infiniteAmmo) break;
        for (int n = 0; n < std::max(1, w.projectilesPerShoot); ++n)
            fireMuzzle(*muzzle, i, aimPosition, aimDirection, crossing);
        useAmmo();
        lastShoot = engine::Time::time();
        destroyShellsTimer = 0;
    }
    // An ability weapon may have no muzzle at all, so the fire rate is started here too; the loop
    // above would never set it.
    if (w.weaponWithAbility) {
        lastShoot = engine::Time::time();
        destroyShellsTimer = 0;
    }
    // The push scales all three camera axes by the amount.
    if (w.applyForceAtShoot && camera && manager) {
        // Turns the configured direction from camera axes (right, up, forward) into world axes. A
        // direction of (0, 0, -1) with an amount of 5 pushes the player 5 against the view, as a
        // recoil.
        forceDirection = (camera->right() * w.forceDirection.x + camera->up() * w.forceDirection.y +
                          camera->forward() * w.forceDirection.z) *
                         w.forceAmount;
        manager->externalForce(forceDirection);
    }
    // The lock is dropped only after the muzzle loop, because fireMuzzle() reads both the flag and
    // the list to give each projectile its target.
    if (homingRelease && aimingHommingProjectile) {
        removeLocatedEnemiesIcons();
        aimingHommingProjectile = false;
    }
}

// Looks along the ray with the player's own collider passed in for the helper to take into
// account. The ownOnly answer is not needed here and is discarded.
bool weaponSystem::aimRay(Vector3 origin, Vector3 direction, engine::RaycastHit& hit) const {
    bool ownOnly = false;
    return projectileLaunch::aimRay(origin, direction, engine::Physics::infinity, layer,
                                    playerCollider.get(), hit, ownOnly);
}

// Spawns one projectile and sets it up in a fixed order: reset, direction, launch, spread,
// settings, target, and initializeProjectile() last, once everything is in place. A missing prefab
// or a prefab without projectileSystem ends it early.
void weaponSystem::fireMuzzle(Transform& muzzle, size_t muzzleIndex, Vector3 aimPosition,
                              Vector3 aimDirection, bool crossing) {
    weaponInfo& w = weaponSettings;
    SceneObject* prefab = weaponProjectile.get();
    if (!prefab) return;
    const Quaternion aimRotation = Quaternion::lookRotation(aimDirection);
    SceneObject* projectile = projectilesPoolEnabled
                                  ? QRN_PoolingSystem::Spawn(prefab, muzzle.position(), aimRotation,
                                                             maxAmountOfPoolElementsOnWeapon)
                                  : &engine::instantiate(*prefab, muzzle.position(), aimRotation);
    projectileSystem* shot = projectile ? projectile->getComponent<projectileSystem>() : nullptr;
    if (!shot) return;
    // Comes before any setting below, since a pooled projectile may have been used by an earlier
    // shot.
    shot->checkToResetProjectile();
    engine::RaycastHit hit;
    // The muzzle sits beside the camera, so the projectile is turned toward the point the camera
    // looks at. With the muzzle at (0.2, 1.4, 0) and a hit at (0, 1.6, 10) it faces (-0.2, 0.2,
    // 10). With no hit it keeps the plain aim direction, parallel to the view.
    if (!w.launchProjectile && !crossing && aimRay(aimPosition, aimDirection, hit))
        projectile->transform().setRotation(
            Quaternion::lookRotation(hit.point - muzzle.position()));
    if (Rigidbody* body = shot->getProjectileRigibody(); body && w.launchProjectile)
        launchProjectile(*projectile, *body, aimPosition, aimDirection);
    Vector3 spread = Vector3::zero();
    if (w.useProjectileSpread) {
        spread = setProjectileSpread();
        if (spread != Vector3::zero()) projectile->transform().rotate(spread, engine::Space::Self);
    }
    fillProjectileInfo(aimDirection);
    shot->setProjectileInfo(newProjectileInfo);
    // Targets are paired with muzzles by index, in the order they were locked. With two locks and
    // three muzzles the third projectile flies without a target, and so does one whose target has
    // since gone.
    if (aimingHommingProjectile && muzzleIndex < locatedEnemies.size())
        if (SceneObject* locked = locatedEnemies[muzzleIndex].get()) shot->setEnemy(locked);
    // The ray starts at the camera, not at the muzzle, and carries the same spread as the
    // projectile. A hit is handed over at once; a miss initializes the projectile and removes it
    // again. The return keeps the shared initialization below from running a second time.
    if (w.useRayCastShoot || crossing) {
        Vector3 direction = aimDirection;
        if (spread != Vector3::zero())
            direction = Quaternion::euler(spread.x, spread.y, spread.z) * direction;
        // Any hit resolves on what it hits, the owner's own collider included.
        if (engine::Physics::raycast(aimPosition, direction, hit, engine::Physics::infinity,
                                     layer.value))
            shot->rayCastShoot(hit.collider.get(), hit.point, direction);
        else {
            shot->initializeProjectile();
            shot->destroyProjectile();
        }
        return;
    }
    shot->initializeProjectile();
}

void weaponSystem::fillProjectileInfo(Vector3 forward) {
    // Only the direction is refreshed for each projectile. The rest is filled once and reused
    // while projectileInfoAssigned is set, so a change of settings or damage stats shows only
    // after that flag is cleared.
    newProjectileInfo.forwardDirection = forward;
    if (projectileInfoAssigned) return;
    const weaponInfo& w = weaponSettings;
    projectileInfo& p = newProjectileInfo;
    // The reset wipes the direction stored above, which is why it is set again on the next line.
    p = projectileInfo{};
    p.forwardDirection = forward;
    copyShotSettings(w, p);
    const playerWeaponsManager* manager = weaponsManager.get();
    // The extra damage is added before the multiplier: a projectile damage of 10 with 5 extra and
    // a multiplier of 2 gives 30, not 25. Without a manager the weapon's own value stands.
    p.projectileDamage =
        manager ? (w.projectileDamage + manager->extraDamageStat) * manager->damageMultiplierStat
                : w.projectileDamage;
    if (manager) {
        p.targetToDamageLayer = manager->targetToDamageLayer;
        p.targetForScorchLayer = manager->targetForScorchLayer;
    }
    p.owner = playerControllerGameObject;
    p.impactDecalIndex = impactDecalIndex;
    p.projectilesPoolEnabled = projectilesPoolEnabled;
    p.maxAmountOfPoolElementsOnWeapon = maxAmountOfPoolElementsOnWeapon;
    p.useRemoteEventOnObjectsFound = useRemoteEventOnObjectsFound;
    // Holds its own copy of the names, so later edits to remoteEventNameList do not reach
    // projectile info that is already filled.
    p.remoteEventNameList = std::make_shared<std::vector<std::string>>(remoteEventNameList);
    p.useRemoteEventOnObjectsFoundOnExplosion = useRemoteEventOnObjectsFoundOnExplosion;
    p.remoteEventNameOnExplosion = remoteEventNameOnExplosion;
    projectileInfoAssigned = true;
}

// ---- ammunition ----

void weaponSystem::useAmmo(int amount) {
    // Infinite ammunition waives only the use of a single round; a larger amount is still taken
    // from the magazine.
    if (weaponSettings.infiniteAmmo && amount == 1) return;
    if (usingMainAmmo()) {
        mainPlayerWeaponSystem->useAmmo(amount);
        return;
    }
    // Both limits keep the count sane: 3 rounds less 5 gives 0, and a negative amount takes
    // nothing and so cannot add rounds.
    weaponSettings.clipSize = std::max(0, weaponSettings.clipSize - std::max(0, amount));
}

void weaponSystem::manualReload() {
    // With the main firearm's ammunition its own reload moves the rounds: one magazine, one
    // reserve, nothing lost between two counters.
    if (usingMainAmmo()) {
        mainPlayerWeaponSystem->manualReload();
        return;
    }
    // A running reload is not restarted and a full magazine is left alone. update() relies on
    // this, as it asks on each frame while the magazine is empty.
    if (!reloading && weaponSettings.clipSize < ammoPerClip)
        reloadWeapon(weaponSettings.reloadTime);
}

void weaponSystem::reloadWeapon(float waitTimeAmount) {
    // A stopped coroutine never reaches its own last line, so reloading is cleared here by hand.
    // Otherwise, if the new one ends early for lack of reserve, the flag would stay set and block
    // both firing and reloading.
    stopTask(reloadTask);
    reloading = false;
    shootingBurst = false;
    reloadTask = startTask(reloadCoroutine(waitTimeAmount));
}

// The rounds move only after the wait, so a reload stopped halfway costs nothing. While reloading
// is set, shoot() refuses to fire.
engine::Task weaponSystem::reloadCoroutine(float waitTimeAmount) {
    weaponInfo& w = weaponSettings;
    if (w.remainAmmo <= 0 && !w.infiniteAmmo) {
        playSound(outOfAmmoAudioElement);
        co_return;
    }
    reloading = true;
    playSound(w.reloadAudioElement);
    co_await engine::waitForSeconds(waitTimeAmount);
    if (w.infiniteAmmo) {
        w.clipSize = ammoPerClip;
    } else {
        // With a capacity of 30, 12 rounds loaded and 50 in reserve, topping up loads 18 and
        // leaves 30 and 32. With removePreviousAmmoOnClip it loads 30 and leaves 30 and 20, the
        // old 12 being lost. A clip above capacity would give a negative number, which the outer
        // limit turns into 0.
        const int loaded = std::max(
            0, std::min(w.remainAmmo,
                        w.removePreviousAmmoOnClip ? ammoPerClip : ammoPerClip - w.clipSize));
        w.clipSize = w.removePreviousAmmoOnClip ? loaded : w.clipSize + loaded;
        w.remainAmmo -= loaded;
    }
    auxRemainAmmo = w.remainAmmo;
    reloading = false;
}

void weaponSystem::getAmmo(int amount) {
    weaponInfo& w = weaponSettings;
    // Remembered before the reserve changes, because the automatic reload below is only for a
    // weapon that had run completely dry. The reserve must already hold the new rounds when that
    // reload starts, or the coroutine would just click and end.
    const bool wasEmpty = w.remainAmmo == 0;
    w.remainAmmo = wasEmpty ? amount : roundCount::add(w.remainAmmo, amount);
    if (wasEmpty && w.clipSize == 0 && active() && w.autoReloadWhenClipEmpty) manualReload();
    auxRemainAmmo = w.remainAmmo;
}

// ---- per frame ----

void weaponSystem::update() {
    // The shell clean-up and the muzzle light come before the active() check, so shells still
    // vanish and the light still goes out after the weapon is put away.
    removeShells(false);
    if (muzzleLightOn &&
        (engine::Time::time() >= muzzleLightOffTime || weaponSettings.muzzleFlahsDuration <= 0)) {
        if (engine::Light* light = weaponSettings.muzzleFlahsLight.get())
            light->sceneObject().setActive(false);
        muzzleLightOn = false;
    }
    // The weapon it is mounted on put away or changed: nothing of this one runs on.
    if (active() && !mainWeaponInHands()) checkCarryAndAimStates();
    if (!active()) return;
    weaponInfo& w = weaponSettings;
    // Each shot drops its shells once, after its fire animation.
    if (!shellCreated && (!weaponHasAnimation || !weaponAnimation->isPlaying())) createShells();
    // Two separate jobs: with rounds loaded, a finished fire animation frees the weapon for its
    // next shot; with none, a reload is requested if there is anything to load.
    if (!reloading) {
        if (weaponHasAnimation && getWeaponClipSize() > 0) {
            if (animationForwardPlayed && !weaponAnimation->isPlaying()) {
                animationForwardPlayed = false;
                animationBackPlayed = false;
            }
        } else if (getWeaponClipSize() <= 0) {
            // A reload of the main firearm takes time, and its magazine reads empty until it is
            // done. Without this test manualReload() would be sent to it again on each frame.
            const bool mainReloading =
                usingMainAmmo() && (mainPlayerWeaponSystem->isWeaponReloading() ||
                                    mainPlayerWeaponSystem->isReloadingWithAnimationActive());
            if (!mainReloading && (getRemainAmmo() > 0 || w.infiniteAmmo) &&
                w.autoReloadWhenClipEmpty)
                manualReload();
        }
    }
    // Homing: while fire is held, the tagged character under the camera ray is locked, up to
    // one per muzzle.
    if (aimingHommingProjectile && mainCameraTransform && weaponsManager &&
        locatedEnemies.size() < w.projectilePosition.size()) {
        // The ray uses the manager's damage layers, not the weapon's own layer used for aiming. A
        // hit part is traced to its character or vehicle, which must carry one of the listed tags
        // and must not be the player.
        engine::RaycastHit hit;
        Transform* camera = mainCameraTransform.get();
        if (engine::Physics::raycast(camera->position(), camera->forward(), hit,
                                     engine::Physics::infinity,
                                     weaponsManager->targetToDamageLayer.value) &&
            hit.collider) {
            SceneObject* target = applyDamage::getCharacterOrVehicle(&hit.collider->sceneObject());
            const std::vector<std::string>& tags = w.tagToLocate;
            if (target && target != playerControllerGameObject.get() &&
                std::find(tags.begin(), tags.end(), target->tag()) != tags.end()) {
                // What is locked is the place to shoot at on the target, or the target itself if
                // it has none.
                SceneObject* aim = applyDamage::getPlaceToShootGameObject(target);
                if (!aim) aim = target;
                // Compared by the aim object. Without this check a target kept in view would be
                // added again each frame and take up the slots of all muzzles.
                const bool known =
                    std::any_of(locatedEnemies.begin(), locatedEnemies.end(),
                                [aim](const Ref<SceneObject>& e) { return e.get() == aim; });
                if (!known) {
                    locatedEnemies.emplace_back(aim);
                    // The icon is registered under the same object as the lock, which is what
                    // removeLocatedEnemiesIcons() later passes back to take it away.
                    weaponsManager->addElementToPlayerList(aim, false, false, 0, true, false, false,
                                                           false, w.locatedEnemyIconName, false,
                                                           Color(1, 1, 1, 1), true, -1, 0, false);
                }
            }
        }
    }
    // Burst continuation at the plain fire rate.
    if (shootingBurst && engine::Time::time() > lastShoot + w.fireRate) {
        if (currentBurstAmount > 0) {
            shootingBurst = false;
            shoot(weaponsManager ? !weaponsManager->isFirstPersonActive() : true, true);
            shootingBurst = true;
            --currentBurstAmount;
        }
        if (currentBurstAmount <= 0) shootingBurst = false;
    }
}

// ---- shells ----

void weaponSystem::createShells() {
    // Stays set until shoot() clears it, which is what limits a shot to one ejection.
    shellCreated = true;
    droppedShells::eject(weaponSettings, playerCollider.get(), shells, shellsActive);
}

void weaponSystem::removeShells(bool all) {
    // The delay runs on destroyShellsTimer, which shoot() sets back to 0, so steady fire keeps the
    // dropped shells on the ground until the shooting pauses.
    droppedShells::removeAfterDelay(shells, shellsActive, destroyShellsTimer, all);
}

// ---- noise and launched projectiles ----

void weaponSystem::shotNoise() {
    const weaponInfo& w = weaponSettings;
    if (!w.useNoise) return;
    // The noise comes from the player, or from the weapon itself when no player is known. The
    // signal to listeners and the visible rings are independent: either can be on without the
    // other. The rings are placed one unit above that position.
    SceneObject* owner = playerControllerGameObject.get();
    const Vector3 at = owner ? owner->transform().position() : transform().position();
    if (w.useNoiseDetection)
        applyDamage::sendNoiseSignal(w.noiseRadius, at, w.noiseDetectionLayer, w.noiseDecibels,
                                     w.forceNoiseDetection, w.showNoiseDetectionGizmo, w.noiseID);
    if (w.useNoiseMesh)
        if (noiseMeshSystem* rings = getNoiseMeshManager())
            rings->addNoiseMesh(w.noiseRadius, at + Vector3::up(), w.noiseExpandSpeed);
}

noiseMeshSystem* weaponSystem::getNoiseMeshManager() {
    // Looked up on the first noise that needs it and kept from then on. The caller still checks
    // for null.
    if (noiseMeshManager) return noiseMeshManager.get();
    noiseMeshSystem* manager = findOrCreateMainManager<noiseMeshSystem>(mainNoiseMeshManagerName);
    noiseMeshManager = manager;
    return manager;
}

void weaponSystem::launchProjectile(SceneObject& projectile, Rigidbody& body, Vector3 aimPosition,
                                    Vector3 aimDirection) {
    const weaponInfo& w = weaponSettings;
    // The body is made kinematic first, so physics does not move it while the launch is worked
    // out; push() acts on it last.
    body.setIsKinematic(true);
    projectileLaunch::fallWithCharacterGravity(projectile, weaponsManager.get());
    // The attachment's aim ray reaches without limit.
    if (w.useParableSpeed)
        projectileLaunch::findLandingPoint(aimPosition, aimDirection, engine::Physics::infinity,
                                           layer, playerCollider.get(), aimedZone, objectiveFound);
    // parableSpeed() reads aimedZone and objectiveFound, which findLandingPoint() has just
    // written, so the search must stay ahead of this call.
    projectileLaunch::push(body, w, aimDirection, objectiveFound,
                           parableSpeed(body.transform().position(), aimDirection));
}

Vector3 weaponSystem::parableSpeed(Vector3 origin, Vector3 aimDirection) const {
    return projectileLaunch::parableSpeed(origin, aimDirection, objectiveFound, aimedZone,
                                          weaponSettings.maxDistanceWhenNoSurfaceFound,
                                          playerCameraGameObject.get());
}

void weaponSystem::removeLocatedEnemiesIcons() {
    // Icons need the manager and a target that still exists, but the list is cleared in any case.
    // Entries left behind would guide the next homing shot and use up its lock slots.
    if (playerWeaponsManager* manager = weaponsManager.get())
        for (const Ref<SceneObject>& locked : locatedEnemies)
            if (locked) manager->removeLocatedEnemiesIcons(locked.get());
    locatedEnemies.clear();
}
