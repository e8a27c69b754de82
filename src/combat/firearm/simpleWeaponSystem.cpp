// The standalone shooter: its shot, its magazine and reload, its shells and muzzle light.
#include "src/combat/firearm/simpleWeaponSystem.h"
#include "src/combat/firearm/roundCount.h"

#include <algorithm>
#include <limits>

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
#include "engine/render/light.h"
#include "src/ai/noiseMeshSystem.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/firearm/droppedShells.h"
#include "src/combat/firearm/projectileLaunch.h"
#include "src/combat/projectiles/copyShotSettings.h"
#include "src/combat/projectiles/projectileSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/core/managers/mainManagerLookup.h"
#include "src/core/pooling/QRN_PoolingSystem.h"
#include "src/core/utils/QRN_Utils.h"

const engine::MessageTable* simpleWeaponSystem::messageTable() const {
    // Built once, on the first call, and shared by every instance; it starts from Behaviour's
    // entries so that the inherited messages still work.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("shootWeapon", &simpleWeaponSystem::shootWeapon)
            .add("shootWeaponExternally", &simpleWeaponSystem::shootWeaponExternally)
            .add("inputShootWeaponOnPressDown", &simpleWeaponSystem::inputShootWeaponOnPressDown)
            .add("inputShootWeaponOnPressUp", &simpleWeaponSystem::inputShootWeaponOnPressUp)
            .add("inputShootWeaponOnPress", &simpleWeaponSystem::inputShootWeaponOnPress)
            .add("inputHoldOrReleaseShootWeapon",
                 &simpleWeaponSystem::inputHoldOrReleaseShootWeapon)
            .add("manualReload", &simpleWeaponSystem::manualReload);
    return &table;
}

void simpleWeaponSystem::start() {
    weaponInfo& w = weaponSettings;
    // An assigned effect replaces the clip set on the element; without one the element keeps its
    // own clip.
    if (w.shootSoundEffect) w.shootAudioElement.clip = w.shootSoundEffect;
    if (w.reloadSoundEffect) w.reloadAudioElement.clip = w.reloadSoundEffect;
    if (w.cockSound) w.cockSoundAudioElement.clip = w.cockSound;
    if (outOfAmmo) outOfAmmoAudioElement.clip = outOfAmmo;
    // The shared source fills in only where an element has none, so a source set in scene data
    // wins.
    for (Trelvik::Audio::AudioElement* e : {&w.shootAudioElement, &w.reloadAudioElement,
                                            &w.cockSoundAudioElement, &outOfAmmoAudioElement})
        if (weaponsEffectsSource && !e->audioSource) e->audioSource = weaponsEffectsSource;
    // The clip size from scene data doubles as the capacity, so it must be saved before the
    // magazine is emptied: 12 with startWithEmptyClip gives a capacity of 12 and 0 loaded.
    w.ammoPerClip = w.clipSize;
    if (w.startWithEmptyClip) w.clipSize = 0;
    if (!w.animation.empty() && weaponAnimation) {
        // Stays unset when the name or the animation component is missing; later code tests this
        // flag before it touches weaponAnimation.
        weaponHasAnimation = true;
        if (engine::AnimationState* s = weaponAnimation->state(w.animation))
            s->speed = w.animationSpeed;
    } else {
        // Nothing drops before the first shot.
        shellCreated = true;
    }
    originalWeaponSpeed = weaponSpeed;
    w.auxRemainAmmo = w.remainAmmo;
    if (playerWeaponsManager* manager = mainPlayerWeaponsManager.get()) {
        (void)manager;
        mainPlayerWeaponsManagerLocated = true;
    }
    // Aim rays have no length limit until something sets a shorter distance.
    currentRaycastDistance = std::numeric_limits<float>::infinity();
}

// The custom transform counts only while its flag is set and the object still exists; otherwise
// the main camera serves. The result can be null, so callers fall back to another transform or
// direction.
Transform* simpleWeaponSystem::aimOrigin() const {
    if (useCustomMainCameraTransformActive && customMainCameraTransform)
        return customMainCameraTransform.get();
    return mainCameraTransform.get();
}

void simpleWeaponSystem::playSound(Trelvik::Audio::AudioElement& sound) {
    if (!sound.clip) return;
    // The pitch follows weaponSpeed, so a slowed weapon also sounds slowed.
    if (AudioSource* source = sound.audioSource.get()) source->setPitch(weaponSpeed);
    Trelvik::Audio::AudioPlayer::PlayOneShot(&sound, &sceneObject(), 1);
}

// ---- firing ----

void simpleWeaponSystem::shootWeapon(bool state) {
    // Without a weapons manager the shot counts as third person, which skips the crossing test and
    // the first-person layer for muzzle effects.
    const playerWeaponsManager* manager = mainPlayerWeaponsManager.get();
    const bool thirdPerson = !(manager && manager->isFirstPersonActive());
    shoot(thirdPerson, state);
}

// Runs one trigger call through its gates, then the effects, then the muzzles. The press flag
// matters to the ability callbacks alone: a call with false still goes on to fire if the magazine,
// fire rate and animation allow it.
void simpleWeaponSystem::shoot(bool isThirdPersonView, bool press) {
    weaponInfo& w = weaponSettings;
    // 1. Ability callbacks, only when scene data bound one.
    if (w.weaponWithAbility) {
        if (press && w.useDownButton && w.downButtonAction.hasBoundCallbacks())
            w.downButtonAction.invoke();
        if (!press && w.useUpButton && w.upButtonAction.hasBoundCallbacks())
            w.upButtonAction.invoke();
    }
    // The comparisons with this time are strict: a second call at the same time stamp is refused
    // even with a fireRate of 0.
    const float now = engine::Time::time();
    // 2. An empty magazine only clicks, and only once the reserve is gone too.
    if (w.clipSize <= 0) {
        // The click shares lastShoot with real shots, so a held trigger clicks at the fire rate
        // and not on every call.
        if (w.remainAmmo <= 0 && !w.infiniteAmmo && now > lastShoot + w.fireRate) {
            playSound(outOfAmmoAudioElement);
            lastShoot = now;
        }
        return;
    }
    // 3. Fire rate and the fire animation.
    if (!(now > lastShoot + w.fireRate)) return;
    // Both flags are cleared in update, so the weapon stays blocked until the forward play, and
    // the backward one if used, has ended.
    if (weaponHasAnimation && (animationForwardPlayed || animationBackPlayed)) return;
    // 4. Noise, sound and the muzzle light.
    if (w.useNoise) {
        // The noise comes from the character if one is assigned, otherwise from the weapon itself.
        SceneObject* owner = playerControllerGameObject.get();
        const Vector3 at = owner ? owner->transform().position() : transform().position();
        if (w.useNoiseDetection)
            applyDamage::sendNoiseSignal(w.noiseRadius, at, w.noiseDetectionLayer, w.noiseDecibels,
                                         w.forceNoiseDetection, w.showNoiseDetectionGizmo,
                                         w.noiseID);
        if (w.useNoiseMesh)
            if (noiseMeshSystem* rings = getNoiseMeshManager())
                rings->addNoiseMesh(w.noiseRadius, at + Vector3::up(), w.noiseExpandSpeed);
    }
    playSound(w.shootAudioElement);
    if (w.useMuzzleFlash)
        if (engine::Light* light = w.muzzleFlahsLight.get()) {
            light->sceneObject().setActive(true);
            muzzleLightOn = true;
            // The light is put out by update once this time has come; another shot before then
            // moves the time on, so rapid fire keeps it lit.
            muzzleLightOffTime = now + w.muzzleFlahsDuration;
        }
    // 5. The aim origin.
    Transform* origin = aimOrigin();
    // Position and direction are taken once here, so all muzzles and projectiles of the shot share
    // the same aim line.
    const Vector3 aimPosition = origin ? origin->position() : transform().position();
    const Vector3 aimDirection = origin ? origin->forward() : transform().forward();
    // Muzzle effects at every muzzle, set for the first-person view only when a weapons manager
    // is assigned and in first person.
    if (SceneObject* particles = w.shootParticles.get())
        for (const Ref<Transform>& port : w.projectilePosition) {
            Transform* muzzle = port.get();
            if (!muzzle) continue;
            // The pool may hand back nothing, hence the null test below.
            SceneObject* flash =
                projectilesPoolEnabled
                    ? QRN_PoolingSystem::Spawn(particles, muzzle->position(), muzzle->rotation(),
                                               maxAmountOfPoolElementsOnWeapon)
                    : &engine::instantiate(*particles, muzzle->position(), muzzle->rotation());
            if (!flash) continue;
            // An instantiated effect is removed after one second; a pooled one must not be
            // destroyed, because the pool reuses it.
            if (!projectilesPoolEnabled) SceneObject::destroy(flash, 1.0f);
            // Parented to the muzzle so that the effect follows the weapon while it plays.
            flash->transform().setParent(muzzle);
            if (!isThirdPersonView && mainPlayerWeaponsManager)
                mainPlayerWeaponsManager->setWeaponPartLayerFromCameraView(*flash, true);
        }
    // 6. Crossing test, first person only.
    bool crossing = false;
    if (!isThirdPersonView && w.checkCrossingSurfacesOnCameraDirection &&
        !w.projectilePosition.empty() && w.projectilePosition[0]) {
        // Two parallel rays, one from the camera and one from the first muzzle. If both hit but on
        // different colliders, the muzzle does not face what the player aims at, as when the
        // barrel pokes through a wall, and the shot is then resolved as a ray from the camera.
        engine::RaycastHit a, b;
        if (engine::Physics::raycast(aimPosition, aimDirection, a, currentRaycastDistance,
                                     layer.value) &&
            engine::Physics::raycast(w.projectilePosition[0]->position(), aimDirection, b,
                                     currentRaycastDistance, layer.value) &&
            a.collider.get() != b.collider.get())
            crossing = true;
    }
    // 7. Animation and cock sound; this shot's shells are still to drop.
    if (weaponHasAnimation) {
        if (engine::AnimationState* s = weaponAnimation->state(w.animation)) {
            // A backward play leaves the speed negative and the time elsewhere, so both are set
            // again before the animation starts.
            s->speed = w.animationSpeed;
            s->time = 0;
        }
        weaponAnimation->play(w.animation);
        animationForwardPlayed = true;
        playSound(w.cockSoundAudioElement);
    }
    // Tells update to eject: at its next run for a weapon without animation, otherwise once the
    // forward play has ended.
    shellCreated = false;
    // The list covers one trigger pull, so the systems of the previous shot go before the new ones
    // are added.
    lastProjectilesSystemListFired.clear();
    // 8. Every muzzle, `projectilesPerShoot` times; one round per muzzle.
    for (const Ref<Transform>& muzzleRef : w.projectilePosition) {
        Transform* muzzle = muzzleRef.get();
        // An unassigned muzzle fires nothing and costs no round.
        if (!muzzle) continue;
        // No round left for this muzzle: the magazine never goes below zero.
        if (!w.infiniteAmmo && w.clipSize <= 0) break;
        // A projectilesPerShoot of 0 or less still fires one. With 8 per shot, two muzzles and 5
        // rounds, 16 projectiles leave and 3 rounds remain.
        for (int n = 0; n < std::max(1, w.projectilesPerShoot); ++n)
            fireProjectile(*muzzle, aimPosition, aimDirection, crossing);
        if (!w.infiniteAmmo) w.clipSize = std::max(0, w.clipSize - 1);
        // Starts the shell removal delay anew, so it counts from the latest shot.
        destroyShellsTimer = 0;
        lastShoot = engine::Time::time();
        // Raised once per muzzle, after its whole group, so it carries the last projectile set and
        // not each one.
        if (sendProjectileEventOnFire) projectileEventOnFire.invoke(currentProjectile.get());
    }
    // An ability weapon may have no muzzle at all; the loop then never touches lastShoot, so the
    // fire rate is armed here.
    if (w.weaponWithAbility) {
        lastShoot = engine::Time::time();
        destroyShellsTimer = 0;
    }
}

// Ties the shared aim ray to this weapon's distance, layer and owner collider.
bool simpleWeaponSystem::aimRay(Vector3 origin, Vector3 direction, engine::RaycastHit& hit,
                                bool& ownOnly) const {
    return projectileLaunch::aimRay(origin, direction, currentRaycastDistance, layer,
                                    playerCollider.get(), hit, ownOnly);
}

// Prepares and releases one projectile. The order matters: the object is turned and launched
// first, then given its spread, its info and its target, and only then started, either by a ray
// that settles the hit at once or as a flying projectile.
void simpleWeaponSystem::fireProjectile(Transform& muzzle, Vector3 aimPosition,
                                        Vector3 aimDirection, bool crossing) {
    weaponInfo& w = weaponSettings;
    // Asked for again because the full rotation is needed here, roll included; the direction alone
    // would lose the roll.
    Transform* origin = aimOrigin();
    const Quaternion aimRotation =
        origin ? origin->rotation() : Quaternion::lookRotation(aimDirection);
    // The external projectile takes the first slot; a destroyed one only clears itself.
    SceneObject* projectile = nullptr;
    if (externalProjectileToFireAssigned) {
        // Cleared before the first use, so when several projectiles are fired in one shot the rest
        // come from the prefab.
        externalProjectileToFireAssigned = false;
        if (SceneObject* external = externalProjectileToFire.get()) {
            projectile = external;
            projectile->transform().setPosition(muzzle.position());
            projectile->transform().setRotation(muzzle.rotation());
            if (auto* shot = projectile->getComponent<projectileSystem>())
                shot->checkEventOnProjectileFiredExternally();
        }
        externalProjectileToFire = nullptr;
    }
    // Reached with no external projectile or a destroyed one, so a lost external object is
    // replaced by an ordinary one in the same shot.
    if (!projectile)
        if (SceneObject* prefab = weaponProjectile.get())
            projectile = projectilesPoolEnabled
                             ? QRN_PoolingSystem::Spawn(prefab, muzzle.position(), aimRotation,
                                                        maxAmountOfPoolElementsOnWeapon)
                             : &engine::instantiate(*prefab, muzzle.position(), aimRotation);
    if (!projectile) return;
    projectileSystem* shot = projectile->getComponent<projectileSystem>();
    currentProjectile = projectile;
    currentProjectileSystem = shot;
    if (shot) {
        // A pooled or external object may have been used before, so it is reset ahead of all the
        // set-up below.
        shot->checkToResetProjectile();
        lastProjectilesSystemListFired.emplace_back(shot);
    }
    // A crossing shot is settled by a ray even on a weapon that normally fires flying projectiles.
    const bool rayShot = w.useRayCastShoot || crossing;
    // Aiming: the muzzle's own direction, or toward what the aim ray finds.
    if (!w.launchProjectile && !crossing) {
        if (w.fireWeaponForward) {
            projectile->transform().setRotation(muzzle.rotation());
        } else {
            engine::RaycastHit hit;
            bool ownOnly = false;
            // The muzzle sits beside the aim line, so a shot parallel to the camera would miss by
            // that offset; turning from the muzzle to the hit point closes it. With no hit the
            // projectile keeps the rotation it was placed with.
            if (aimRay(aimPosition, aimDirection, hit, ownOnly))
                projectile->transform().setRotation(
                    Quaternion::lookRotation(hit.point - muzzle.position()));
        }
    }
    Rigidbody* body = shot ? shot->getProjectileRigibody() : nullptr;
    if (w.launchProjectile && body) {
        // Holds the body still while gravity and landing point are worked out; push frees it
        // again.
        body->setIsKinematic(true);
        projectileLaunch::fallWithCharacterGravity(*projectile, mainPlayerWeaponsManager.get());
        // Must come before launch, which reads aimedZone and objectiveFound to build the arc. If
        // the ray finds only the owner, the values of the last shot stay in use.
        if (w.useParableSpeed)
            projectileLaunch::findLandingPoint(aimPosition, aimDirection, currentRaycastDistance,
                                               layer, playerCollider.get(), aimedZone,
                                               objectiveFound);
        launch(*body, aimDirection);
    }
    Vector3 spread = Vector3::zero();
    // The one amount serves in every view, despite its name.
    if (w.useProjectileSpread && w.thirdPersonSpreadAmountAiming > 0) {
        const float m = w.thirdPersonSpreadAmountAiming;
        // Each axis gets its own angle: an amount of 2 turns the projectile by -2 to 2 degrees
        // about each. The angles are kept because the ray shot below needs them too.
        spread = Vector3(engine::Random::range(-m, m), engine::Random::range(-m, m),
                         engine::Random::range(-m, m));
        projectile->transform().rotate(spread, engine::Space::Self);
    }
    // Filled and handed over before the projectile starts, so that it has its damage, layers and
    // owner from the outset.
    fillProjectileInfo(origin ? origin->forward() : aimDirection);
    if (shot) shot->setProjectileInfo(newProjectileInfo);
    if (w.isSeeker && shot) {
        // The manager's layers win over the weapon's own, so a seeker looks for what the character
        // may damage.
        const LayerMask targets = mainPlayerWeaponsManager
                                      ? mainPlayerWeaponsManager->targetToDamageLayer
                                      : targetToDamageLayer;
        if (SceneObject* target = applyDamage::setSeekerProjectileInfo(
                muzzle.position(), w.tagToLocate, usingScreenSpaceCamera, w.targetOnScreenForSeeker,
                mainCamera.get(), targets, transform().position(), false, nullptr))
            shot->setEnemy(target);
    }
    // An object without a projectileSystem is only placed and turned; there is nothing to start on
    // it.
    if (!shot) return;
    if (rayShot) {
        Vector3 from = aimPosition, direction = aimDirection;
        // A forward-firing weapon casts from its muzzle along its own forward. A crossing shot
        // keeps the camera's ray, since its muzzle may already be past the surface.
        if (w.fireWeaponForward && !crossing) {
            from = muzzle.position();
            direction = transform().forward();
        }
        // The ray does not read the projectile's rotation, so the spread angles have to be applied
        // to its direction as well.
        if (spread != Vector3::zero())
            direction = Quaternion::euler(spread.x, spread.y, spread.z) * direction;
        engine::RaycastHit hit;
        bool ownOnly = false;
        if (aimRay(from, direction, hit, ownOnly)) {
            // The trail is made before the hit is handled, while the projectile has not yet dealt
            // with its impact.
            if (w.useFakeProjectileTrails) shot->creatFakeProjectileTrail(hit.point);
            shot->rayCastShoot(hit.collider.get(), hit.point, direction);
        } else if (ownOnly) {
            // Only the owner was in the way: the shot flies on as a projectile.
            shot->initializeProjectile();
        } else {
            // Nothing lies in reach, so the projectile is started and removed within the same
            // call.
            shot->initializeProjectile();
            shot->destroyProjectile();
        }
        return;
    }
    shot->initializeProjectile();
}

// Builds the info on the first shot and then reuses it. While projectileInfoAssigned is set only
// the direction is refreshed, so a setting changed later reaches the projectiles only if it is
// also written to newProjectileInfo or the flag is cleared.
void simpleWeaponSystem::fillProjectileInfo(Vector3 forward) {
    newProjectileInfo.forwardDirection = forward;
    if (projectileInfoAssigned) return;
    const weaponInfo& w = weaponSettings;
    projectileInfo& p = newProjectileInfo;
    // Wipes values from an earlier fill, the direction set above included, which is why it is
    // written again.
    p = projectileInfo{};
    p.forwardDirection = forward;
    copyShotSettings(w, p);
    p.useFakeProjectileTrails = w.useFakeProjectileTrails;
    const playerWeaponsManager* manager = mainPlayerWeaponsManager.get();
    // The extra damage is added before the multiplier: 10 with 5 extra and a multiplier of 2 gives
    // 30. Without a manager the weapon's own 10 stands.
    p.projectileDamage =
        manager ? (w.projectileDamage + manager->extraDamageStat) * manager->damageMultiplierStat
                : w.projectileDamage;
    p.targetToDamageLayer = targetToDamageLayer;
    p.targetForScorchLayer = manager ? manager->targetForScorchLayer : targetForScorchLayer;
    p.useCustomIgnoreTags = useCustomIgnoreTags;
    // A copy in its own shared vector, so later edits to the weapon's list do not alter info
    // already built.
    p.customTagsToIgnoreList = std::make_shared<std::vector<std::string>>(customTagsToIgnoreList);
    p.owner = playerControllerGameObject;
    p.impactDecalIndex = impactDecalIndex;
    p.projectilesPoolEnabled = projectilesPoolEnabled;
    p.maxAmountOfPoolElementsOnWeapon = maxAmountOfPoolElementsOnWeapon;
    p.useRemoteEventOnObjectsFound = useRemoteEventOnObjectsFound;
    p.remoteEventNameList = std::make_shared<std::vector<std::string>>(remoteEventNameList);
    p.useRemoteEventOnObjectsFoundOnExplosion = useRemoteEventOnObjectsFoundOnExplosion;
    p.remoteEventNameOnExplosion = remoteEventNameOnExplosion;
    projectileInfoAssigned = true;
}

// The arc is computed on each launch, but push uses it only for a weapon with useParableSpeed.
void simpleWeaponSystem::launch(Rigidbody& body, Vector3 aimDirection) {
    projectileLaunch::push(body, weaponSettings, aimDirection, objectiveFound,
                           parableSpeed(body.transform().position(), aimDirection));
}

// Up is measured in the camera object's frame, or the world's if none is assigned. The result
// depends on aimedZone and objectiveFound, so findLandingPoint has to run first.
Vector3 simpleWeaponSystem::parableSpeed(Vector3 origin, Vector3 aimDirection) const {
    return projectileLaunch::parableSpeed(origin, aimDirection, objectiveFound, aimedZone,
                                          weaponSettings.maxDistanceWhenNoSurfaceFound,
                                          playerCameraGameObject.get());
}

void simpleWeaponSystem::inputHoldOrReleaseShootWeapon(bool holdingButton) {
    // A new hold first ends a running one (with its release shot).
    if (holdTask.running() || holdShootActive) {
        // The task is stopped before the release shot, so the loop cannot fire again after it.
        stopTask(holdTask);
        if (holdShootActive) shootWeapon(false);
        holdShootActive = false;
    }
    // A release ends here; only a press goes on to start a new loop.
    if (!holdingButton) return;
    holdShootActive = true;
    holdTask = startTask(holdCoroutine());
}

// Has no end of its own and runs until its task is stopped. It waits first, so the first shot
// comes on the next physics step and not within the press itself; after that shoot's own fire rate
// decides which steps fire.
engine::Task simpleWeaponSystem::holdCoroutine() {
    while (true) {
        co_await engine::waitForFixedUpdate();
        shootWeapon(true);
    }
}

void simpleWeaponSystem::addExternalProjectileToFire(SceneObject* newProjectile) {
    externalProjectileToFire = newProjectile;
    // The flag is kept apart from the reference so that fireProjectile can tell an object
    // destroyed while waiting from an empty slot. Passing null empties the slot.
    externalProjectileToFireAssigned = newProjectile != nullptr;
}

void simpleWeaponSystem::removeExternalProjectileToFire(SceneObject* newProjectile) {
    // Only the projectile now in the slot can be taken out, so a late call for an older one does
    // not drop its successor.
    if (externalProjectileToFire.get() != newProjectile) return;
    externalProjectileToFire = nullptr;
    externalProjectileToFireAssigned = false;
}

void simpleWeaponSystem::sendRemoteEventToExternalProjectile(const std::string& remoteEventName) {
    // Does nothing if the slot is empty, the object is gone or it has no remoteEventSystem.
    SceneObject* external = externalProjectileToFire.get();
    if (auto* events = external ? external->getComponent<remoteEventSystem>() : nullptr)
        events->callRemoteEvent(remoteEventName);
}

void simpleWeaponSystem::setTargetToDamageLayer(LayerMask newLayer) {
    targetToDamageLayer = newLayer;
    // The info is not rebuilt on each shot, so the new layer is written into it directly.
    newProjectileInfo.targetToDamageLayer = newLayer;
}

void simpleWeaponSystem::setCustomTagsToIgnore(const std::vector<std::string>* newTagList) {
    // Null switches the custom tags off, while an empty list leaves them on with nothing in it.
    // The list is copied, so the caller may discard its own.
    if (newTagList) {
        useCustomIgnoreTags = true;
        customTagsToIgnoreList = *newTagList;
    } else {
        useCustomIgnoreTags = false;
        customTagsToIgnoreList.clear();
    }
}

void simpleWeaponSystem::setCustommainCameraTransform(Transform* newTransform) {
    customMainCameraTransform = newTransform;
    // Null hands the aim back to the main camera.
    useCustomMainCameraTransformActive = newTransform != nullptr;
}

// ---- ammunition ----

std::string simpleWeaponSystem::getCurrentAmmoText() const {
    const weaponInfo& w = weaponSettings;
    // Gives "7/Inf" for an endless reserve and "7/30" for one of 30.
    if (w.infiniteAmmo) return std::to_string(w.clipSize) + "/Inf";
    return std::to_string(w.clipSize) + "/" + std::to_string(w.remainAmmo);
}

// Takes a single round, stopping at zero; an endless weapon keeps its count.
void simpleWeaponSystem::useAmmo() {
    weaponInfo& w = weaponSettings;
    if (!w.infiniteAmmo) w.clipSize = std::max(0, w.clipSize - 1);
}

void simpleWeaponSystem::useAmmo(int amount) {
    weaponInfo& w = weaponSettings;
    // A negative amount counts as zero, so this cannot add rounds: from 5, an amount of 8 leaves 0
    // and an amount of -3 leaves 5.
    w.clipSize = std::max(0, w.clipSize - std::max(0, amount));
}

void simpleWeaponSystem::manualReload() {
    // Refused during a reload, so repeated presses do not restart the wait, and refused with a
    // full magazine.
    if (!reloading && weaponSettings.clipSize < weaponSettings.ammoPerClip)
        reloadWeapon(weaponSettings.reloadDelayThirdPerson);
}

void simpleWeaponSystem::reloadWeapon(float waitTimeAmount) {
    stopTask(reloadTask);
    // Stopping the task in mid-wait skips the end of the coroutine, so the flag must be cleared by
    // hand. Otherwise a new reload that finds no reserve would leave it set, and update would
    // never reload again.
    reloading = false;
    reloadTask = startTask(reloadCoroutine(waitTimeAmount));
}

engine::Task simpleWeaponSystem::reloadCoroutine(float waitTimeAmount) {
    weaponInfo& w = weaponSettings;
    // With nothing to load it clicks and ends before the flag is set, so the weapon does not count
    // as reloading.
    if (w.remainAmmo <= 0 && !w.infiniteAmmo) {
        playSound(outOfAmmoAudioElement);
        co_return;
    }
    // While this is set, update leaves the weapon alone and manualReload refuses, so one reload
    // runs at a time.
    reloading = true;
    playSound(w.reloadAudioElement);
    if (w.dropClipWhenReload && w.clipModel && w.positionToDropClip) {
        SceneObject& clip = engine::instantiate(*w.clipModel, w.positionToDropClip->position(),
                                                w.positionToDropClip->rotation());
        Collider* clipCollider = clip.getComponent<Collider>();
        // The dropped clip starts close to the character, so the two are kept from pushing each
        // other.
        if (clipCollider && playerCollider)
            engine::Physics::ignoreCollision(*clipCollider, *playerCollider, true);
    }
    // The rounds move only after the wait; a reload stopped before then leaves both counts as they
    // were.
    co_await engine::waitForSeconds(waitTimeAmount);
    refill();
    reloading = false;
}

// Moves rounds from reserve to magazine. With 4 of 12 loaded and 30 in reserve,
// removePreviousAmmoOnClip throws the 4 away and ends at 12 and 18; without it 8 are added, ending
// at 12 and 22.
void simpleWeaponSystem::refill() {
    weaponInfo& w = weaponSettings;
    if (w.infiniteAmmo) {
        w.clipSize = w.ammoPerClip;
    } else if (w.clipSize > 0) {
        int loaded;
        if (w.removePreviousAmmoOnClip) {
            loaded = std::min(w.remainAmmo, w.ammoPerClip);
            w.clipSize = loaded;
        } else {
            // The lower bound matters when the magazine holds more than its capacity: 15 of 12
            // loads 0 and does not hand 3 back.
            loaded = std::max(0, std::min(w.remainAmmo, w.ammoPerClip - w.clipSize));
            w.clipSize += loaded;
        }
        w.remainAmmo -= loaded;
    } else {
        // An empty magazine takes what there is: 5 in reserve with a capacity of 12 ends at 5 and
        // 0.
        const int loaded = std::min(w.remainAmmo, w.ammoPerClip);
        w.clipSize = std::max(0, loaded);
        if (w.remainAmmo > 0) w.remainAmmo -= loaded;
    }
    // The second count mirrors the reserve and is brought level after each change here and in
    // getAmmo.
    w.auxRemainAmmo = w.remainAmmo;
}

void simpleWeaponSystem::getAmmo(int amount) {
    weaponInfo& w = weaponSettings;
    // Noted before the amount is added, since the reload below depends on what the reserve was.
    const bool wasEmpty = w.remainAmmo == 0;
    if (wasEmpty)
        w.remainAmmo = amount;
    else
        w.remainAmmo = roundCount::add(w.remainAmmo, amount);
    // Loads at once only when the weapon was out of rounds altogether; a weapon that still had a
    // reserve is left to update or to the player.
    if (wasEmpty && w.clipSize == 0 && w.autoReloadWhenClipEmpty) manualReload();
    w.auxRemainAmmo = w.remainAmmo;
}

// ---- per frame: shells, animation, automatic reload, muzzle light ----

void simpleWeaponSystem::update() {
    // Runs in a fixed order: light, shells, animation or reload, then shell removal. The shells
    // come before the animation step because that step clears the flag they wait for.
    weaponInfo& w = weaponSettings;
    const float now = engine::Time::time();
    // A duration of zero or less puts the light out at the next update.
    if (muzzleLightOn && (now >= muzzleLightOffTime || w.muzzleFlahsDuration <= 0)) {
        if (engine::Light* light = w.muzzleFlahsLight.get()) light->sceneObject().setActive(false);
        muzzleLightOn = false;
    }
    const bool forwardDone =
        weaponHasAnimation && animationForwardPlayed && !weaponAnimation->isPlaying();
    if (!shellCreated && (!weaponHasAnimation || forwardDone)) createShells();
    if (!reloading) {
        // The animation flags move on only while rounds are left. After the last round the other
        // branch reloads first, and the flags are settled once the magazine is filled.
        if (weaponHasAnimation && w.clipSize > 0) {
            if (animationForwardPlayed && !weaponAnimation->isPlaying()) {
                if (w.playAnimationBackward) {
                    if (engine::AnimationState* s = weaponAnimation->state(w.animation)) {
                        s->speed = -w.animationSpeed;
                        // Backward play starts at the end of the clip with a negative speed; from
                        // time zero it would have nothing left to play.
                        s->time = s->length();
                    }
                    weaponAnimation->play(w.animation);
                    animationBackPlayed = true;
                }
                // Cleared in both cases: without a backward play the weapon may fire again now,
                // with one it waits for animationBackPlayed to clear.
                animationForwardPlayed = false;
            } else if (animationBackPlayed && !weaponAnimation->isPlaying()) {
                animationBackPlayed = false;
            }
        } else if (w.clipSize <= 0 && (w.remainAmmo > 0 || w.infiniteAmmo) &&
                   w.autoReloadWhenClipEmpty) {
            // Not repeated on each frame, because the running reload sets the flag tested above.
            reloadWeapon(w.reloadDelayThirdPerson);
        }
    }
    removeShells(false);
}

void simpleWeaponSystem::createShells() {
    // Set first, so one shot ejects its shells once however many updates follow.
    shellCreated = true;
    droppedShells::eject(weaponSettings, playerCollider.get(), shells, shellsActive);
}

// Passes the list, its active state and the timer that each shot resets; update calls it each
// frame without asking for all shells to go.
void simpleWeaponSystem::removeShells(bool all) {
    droppedShells::removeAfterDelay(shells, shellsActive, destroyShellsTimer, all);
}

noiseMeshSystem* simpleWeaponSystem::getNoiseMeshManager() {
    // The manager is looked up, or created, on first need and then kept; if the kept one is
    // destroyed, the next call looks again.
    if (noiseMeshManager) return noiseMeshManager.get();
    noiseMeshSystem* manager = findOrCreateMainManager<noiseMeshSystem>(mainNoiseMeshManagerName);
    noiseMeshManager = manager;
    return manager;
}
