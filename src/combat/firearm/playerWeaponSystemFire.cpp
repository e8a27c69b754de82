// Firing: the fire gate, the camera ray, spread, ray shots and pooled projectiles.
#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/animation/animation.h"
#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "src/character/gravity/artificialObjectGravity.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/projectiles/copyShotSettings.h"
#include "src/combat/projectiles/projectileSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/pooling/QRN_PoolingSystem.h"
#include "src/core/utils/QRN_Utils.h"

// A press runs the down callback and returns, so the rules for the release below do not apply to
// it. shootWeapon calls this ahead of its ammo and fire-rate tests, so the callbacks run even when
// no shot follows.
void playerWeaponSystem::checkWeaponAbility(bool keyDown) {
    weaponInfo& w = weaponSettings;
    if (!w.weaponWithAbility) return;
    if (keyDown) {
        if (w.useDownButton) w.downButtonAction.invoke();
        return;
    }
    if (!w.useUpButton) return;
    // In full-body awareness the release may count only in free-fire mode.
    if (fullBodyAwarenessActive && w.ignoreUpButtonActionOnFBA &&
        !(weaponsManager && weaponsManager->isUsingFreeFireMode()))
        return;
    w.upButtonAction.invoke();
}

void playerWeaponSystem::checkWeaponAbilityHoldButton() {
    weaponInfo& w = weaponSettings;
    if (w.weaponWithAbility && w.useHoldButton) w.holdButtonAction.invoke();
}

// The result is the time between shots, so a smaller multiplier fires faster: 0.1 s with 0.5 gives
// 0.05 s, twice as many shots. Without a manager the interval is used as it is.
float playerWeaponSystem::getFireRate() const {
    const float multiplier = weaponsManager ? weaponsManager->fireRateMultiplierStat : 1.0f;
    return weaponSettings.fireRate * multiplier;
}

// Returns three angles in degrees, drawn separately from -m to m: with m = 2 each axis gets
// something between -2 and 2. A weapon carried in neither view keeps m at 0 and does not spread.
Vector3 playerWeaponSystem::setProjectileSpread() const {
    const weaponInfo& w = weaponSettings;
    float m = 0;
    if (carryingWeaponInThirdPerson) {
        // In third person aiming means not being in free-fire mode, so a weapon without a manager
        // counts as aiming.
        const bool aiming = !(weaponsManager && weaponsManager->isUsingFreeFireMode());
        // Full-body awareness is carried as third person but takes the first-person amounts, so
        // this test must come before the third-person choice.
        if (fullBodyAwarenessActive)
            m = aiming ? w.firstPersonSpreadAmountAiming : w.firstPersonSpreadAmountNoAiming;
        else
            m = aiming ? w.thirdPersonSpreadAmountAiming : w.thirdPersonSpreadAmountNoAiming;
    } else if (carryingWeaponInFirstPerson) {
        m = aimingInFirstPerson ? w.firstPersonSpreadAmountAiming
                                : w.firstPersonSpreadAmountNoAiming;
    }
    if (m <= 0) return Vector3::zero();
    return Vector3(engine::Random::range(-m, m), engine::Random::range(-m, m),
                   engine::Random::range(-m, m));
}

// Fills the record that is handed to the projectiles. The forward direction is refreshed on each
// call; the rest is built once and kept while projectileInfoAssigned is set. A change to damage,
// layers, tags or owner reaches new projectiles only after that flag has been cleared.
void playerWeaponSystem::setProjectileInfo() {
    newProjectileInfoCreated = true;
    Transform* camera = weaponsManager ? weaponsManager->getMainCameraTransform() : nullptr;
    const Vector3 forward = camera ? camera->forward() : transform().forward();
    newProjectileInfo.forwardDirection = forward;
    if (projectileInfoAssigned) return;
    const weaponInfo& w = weaponSettings;
    const playerWeaponsManager* manager = weaponsManager.get();
    projectileInfo& p = newProjectileInfo;
    // Back to defaults, so nothing of an earlier build remains; this also wipes the direction,
    // which is why it is written again.
    p = projectileInfo{};
    p.forwardDirection = forward;

    copyShotSettings(w, p);
    p.useRaycastShootDelay = w.useRaycastShootDelay;
    p.raycastShootDelay = w.raycastShootDelay;
    p.getDelayWithDistance = w.getDelayWithDistance;
    p.delayWithDistanceSpeed = w.delayWithDistanceSpeed;
    p.maxDelayWithDistance = w.maxDelayWithDistance;
    p.useFakeProjectileTrails = w.useFakeProjectileTrails;
    p.setProjectileMeshRotationToFireRotation = w.setProjectileMeshRotationToFireRotation;
    p.allowDamageForProjectileOwner = w.allowDamageForProjectileOwner;
    // forceMassMultiplier stays the projectile's own.

    const float extra = manager ? manager->extraDamageStat : 0.0f;
    const float multiplier = manager ? manager->damageMultiplierStat : 1.0f;
    // The extra damage is added before multiplying, so it is scaled too: (50 + 10) * 1.5 = 90.
    p.projectileDamage = (w.projectileDamage + extra) * multiplier;
    p.owner = playerControllerGameObject;
    if (manager) {
        p.targetToDamageLayer = manager->targetToDamageLayer;
        p.targetForScorchLayer = manager->targetForScorchLayer;
        p.useCustomIgnoreTags = manager->useCustomIgnoreTags;
        // The list is copied once into shared storage. Copies of the info then share that one
        // list, and later changes to the manager's list do not reach it until the info is rebuilt.
        p.customTagsToIgnoreList =
            std::make_shared<std::vector<std::string>>(manager->customTagsToIgnoreList);
    }
    p.impactDecalIndex = impactDecalIndex;
    p.projectilesPoolEnabled = projectilesPoolEnabled;
    p.maxAmountOfPoolElementsOnWeapon = maxAmountOfPoolElementsOnWeapon;

    // The names are filled in only along with their flag; otherwise the defaults from the reset
    // stand.
    if (useRemoteEventOnObjectsFound) {
        p.useRemoteEventOnObjectsFound = true;
        p.remoteEventNameList = std::make_shared<std::vector<std::string>>(remoteEventNameList);
    }
    if (useRemoteEventOnObjectsFoundOnExplosion) {
        p.useRemoteEventOnObjectsFoundOnExplosion = true;
        p.remoteEventNameOnExplosion = remoteEventNameOnExplosion;
    }
    projectileInfoAssigned = true;
}

// A ray against the aim layers; trigger hits count as none while the weapon ignores them, and a
// hit on the character's own collider is replaced by a ray from 0.2 m beyond it.
bool playerWeaponSystem::castAimRay(Vector3 origin, Vector3 direction,
                                    engine::RaycastHit& hit) const {
    const auto triggers = ignoreTriggerOnRaycastEnabled ? engine::QueryTriggerInteraction::Ignore
                                                        : engine::QueryTriggerInteraction::Collide;
    if (!engine::Physics::raycast(origin, direction, hit, currentRaycastDistance,
                                  currentLayerToCheck.value, triggers))
        return false;
    // A hit counts as the character's own if it is the main collider or lies anywhere under the
    // character's object, which covers body parts and carried items. Without a collider or an
    // owner that half of the test is skipped.
    Collider* own = playerCollider.get();
    SceneObject* owner = playerControllerGameObject.get();
    const bool ownHit =
        hit.collider && ((own && hit.collider.get() == own) ||
                         (owner && hit.collider->transform().isChildOf(owner->transform())));
    if (!ownHit) return true;
    // With an own hit at 1.0 m the second ray starts at 1.2 m. It has the full range again, and
    // its hit overwrites the first, so the distance in it counts from the new start. Its result is
    // returned without a further own-hit test.
    const Vector3 beyond = hit.point + direction * 0.2f;
    return engine::Physics::raycast(beyond, direction, hit, currentRaycastDistance,
                                    currentLayerToCheck.value, triggers);
}

// Runs as a row of gates followed by the shot. The early returns all lie in steps 1 to 7; from the
// burst on nothing leaves the method, so recoil, noise, sound, projectiles and wear go together. A
// new condition that can refuse a shot belongs before the burst step, or it would leave a shot
// half done.
void playerWeaponSystem::shootWeapon(bool isThirdPersonView, bool shootAtKeyDown,
                                     bool fullbodyAwarenessActive) {
    weaponInfo& w = weaponSettings;
    IKWeaponSystem* held = IKWeaponManager.get();
    playerWeaponsManager* manager = weaponsManager.get();
    // 1. A blocked, moving or reloading weapon does not fire.
    if (held && (!held->weaponCanFire() || held->moving)) return;
    if (reloading || reloadingWithAnimationActive) return;
    // 2. A weapon with an ability runs its press or release callbacks.
    checkWeaponAbility(shootAtKeyDown);
    // 3. Empty magazine.
    if (w.weaponUsesAmmo && w.clipSize < 1) {
        // There are rounds outside the magazine, so the weapon is waiting for a reload: no click
        // and no change of weapon.
        if (w.remainAmmo != 0 || w.infiniteAmmo) return;
        // Letting go of the trigger does not click.
        if (!shootAtKeyDown) return;
        // The inventory is asked once more before the weapon is declared empty. If it supplies
        // rounds, the next test leaves quietly and no dry-fire sound is played.
        if (manager) manager->setWeaponRemainAmmoFromInventory(*this);
        if (w.remainAmmo != 0) return;
        playWeaponSoundEffect(false);
        if (manager && !manager->pauseWeaponReloadActive) {
            if (manager->changeToNextWeaponIfAmmoEmpty)
                manager->changeToNextWeaponWithAmmo();
            else
                manager->checkWeaponStateOnEmptyAmmo();
        }
        return;
    }
    // 4. Fire rate (strictly after the last shot plus the rate).
    const float now = engine::Time::time();
    // lastShoot is also written by a dry-fire click. With an interval of 0.1 s and the last shot
    // at 5.0, a call at 5.05 is refused and one at 5.12 goes on. A homing weapon passes this gate
    // on the press and again on the release.
    if (!(now > lastShoot + getFireRate())) return;
    // 5. Firing projectiles makes the character visible to computer-run characters.
    if ((w.shootAProjectile || w.launchProjectile) && manager) manager->setVisibleToAIState(true);
    // 6. A homing weapon collects targets while fire is held and fires at them on the release,
    // only when it has locked one; the others fire on the press only.
    const bool homingRelease = w.isHommingProjectile && !shootAtKeyDown;
    // The press only raises the flag. It must still be up on the release, as fireMuzzles hands out
    // the locked targets only while it is set.
    if (w.isHommingProjectile && shootAtKeyDown) {
        aimingHommingProjectile = true;
        return;
    }
    // A release without a lock ends the aiming and costs no ammo, sound or fire interval.
    if (homingRelease && locatedEnemies.empty()) {
        aimingHommingProjectile = false;
        return;
    }
    if (!w.isHommingProjectile && !shootAtKeyDown) {
        aimingHommingProjectile = false;
        return;
    }
    // 7. A fire clip still playing forward or back holds the next shot.
    if (weaponHasAnimation && w.useFireAnimation &&
        (animationForwardPlayed || animationBackPlayed) && fireClipPlaying())
        return;
    // 8. Burst.
    if (w.automatic && w.useBurst && !shootingBurst && w.burstAmount >= 1) {
        // Loaded on the first round only: later rounds find shootingBurst set and leave the count
        // alone. With a burst amount of 3, reloading it each time would start again from 3 at
        // every round.
        currentBurstAmount = w.burstAmount;
        shootingBurst = true;
    }
    // 10. Camera shake, then recoil.
    if (manager && manager->useCameraShakeOnShootEnabled) checkWeaponCameraShake();
    if (held) {
        held->startRecoil(isThirdPersonView);
        held->setLastTimeMoved();
    }
    // 11. The upper body shakes with the shot: one of a pair shakes toward its own hand.
    if (manager) {
        if (held && held->usingDualWeapon) {
            // A dual weapon with its own shake turned off gets none; it does not fall back to the
            // single-weapon shake.
            if (w.shakeUpperBodyShootingDualWeapons)
                manager->checkDualWeaponShakeUpperBodyRotationCoroutine(
                    w.dualWeaponShakeAmount, w.dualWeaponShakeSpeed, usingRightHandDualWeapon);
        } else if (w.shakeUpperBodyWhileShooting) {
            manager->checkShakeUpperBodyRotationCoroutine(w.shakeAmount, w.shakeSpeed);
        }
    }
    // 12. Camera noise and the shot's noise.
    if (held) held->setShotCameraNoise();
    // 13. Count and sound.
    checkWeaponShootNoise();
    // Counts shots, not projectiles: eight pellets from two muzzles still add one.
    ++lastAmountOfFiredProjectiles;
    playWeaponSoundEffect(true);
    enableMuzzleFlashLight();
    Transform* camera = manager ? manager->getMainCameraTransform() : nullptr;
    // The camera's position and direction are read once and passed on, so all muzzles and pellets
    // of this shot share one aim. Without a camera the weapon's own transform stands in.
    const Vector3 cameraPosition = camera ? camera->position() : transform().position();
    const Vector3 cameraDirection = camera ? camera->forward() : transform().forward();
    createMuzzleFlash();
    // 15. Crossing test, first person and full-body awareness.
    weaponCrossingSurface = false;
    // Compares what the camera sees with what the barrel points at. If the camera ray meets a far
    // wall but the parallel ray from the muzzle meets a crate beside it, the colliders differ and
    // the weapon counts as crossing a surface. fireMuzzles then fires a ray from the camera, even
    // for a weapon that does not normally shoot rays. Both rays must hit something for this to be
    // decided.
    if ((!isThirdPersonView || fullbodyAwarenessActive) &&
        w.checkCrossingSurfacesOnCameraDirection && projectilePositionCount > 0) {
        // With an aim range of 100 both rays reach 102, or 103 in full-body awareness.
        const float length = currentRaycastDistance + 2 + (fullbodyAwarenessActive ? 1 : 0);
        engine::RaycastHit cameraHit, weaponHit;
        // The first muzzle speaks for the whole weapon; if it is null the test is skipped.
        Transform* muzzle = w.projectilePosition[0].get();
        if (muzzle &&
            engine::Physics::raycast(cameraPosition, cameraDirection, cameraHit, length,
                                     currentLayerToCheck.value) &&
            engine::Physics::raycast(muzzle->position(), cameraDirection, weaponHit, length,
                                     currentLayerToCheck.value) &&
            cameraHit.collider.get() != weaponHit.collider.get())
            weaponCrossingSurface = true;
    }
    // 16. The fire clip plays forward, with the cock sound.
    if (weaponHasAnimation && w.useFireAnimation && !w.animation.empty()) {
        if (engine::AnimationState* clip = weaponAnimation->state(w.animation)) {
            clip->speed = w.animationSpeed;
            // Rewinds the clip, so a shot fired after it has stopped partway or at its end plays
            // it from the beginning.
            clip->time = 0;
        }
        weaponAnimation->play(w.animation);
        // Arms the gate of step 7: while this is set and the clip is still playing, the next shot
        // is held back.
        animationForwardPlayed = true;
        if (w.cockSoundAudioElement.clip) playSound(w.cockSoundAudioElement);
    }
    // The update step ejects this shot's shells.
    if (!w.createShellsOnReload) shellCreated = false;
    // 18. Every muzzle.
    fireMuzzles(cameraPosition, cameraDirection, fullbodyAwarenessActive);
    // 19. A weapon with an ability counts the shot as fired and runs its fire callbacks.
    if (w.weaponWithAbility) {
        // fireMuzzles writes this time only for muzzles that exist, so a weapon that has an
        // ability but no muzzle gets its fire interval from here.
        lastShoot = engine::Time::time();
        destroyShellsTimer = 0;
        if (w.useEventOnFireWeapon) w.eventOnFireWeapon.invoke();
    }
    // 20. Push at shot, in camera space; the amount scales the forward part only.
    if (w.applyForceAtShoot && camera) {
        // With a force direction of (1, 0, -1) and an amount of 5, the push is 1 to the right and
        // 5 backward.
        forceDirection = camera->right() * w.forceDirection.x +
                         camera->up() * w.forceDirection.y +
                         camera->forward() * (w.forceDirection.z * w.forceAmount);
        if (manager) manager->externalForce(forceDirection);
    }
    // 21. The homing shot is away: its locks are spent.
    if (homingRelease && aimingHommingProjectile) {
        // This empties the list as well as taking the markers off, so it has to come after
        // fireMuzzles, which reads the targets from that list.
        if (!locatedEnemies.empty()) removeLocatedEnemiesIcons();
        aimingHommingProjectile = false;
    }
    // 22. Each shot wears a weapon that keeps durability.
    checkDurabilityOnAttack();
}

// Places and starts the projectiles for each muzzle and pellet, then spends ammo per muzzle: 2
// muzzles with 8 pellets make 16 projectiles and use ammo twice. Within a pellet the order is aim
// ray, placing, turning, gravity and launch, spread, shot info, target, and finally the start.
void playerWeaponSystem::fireMuzzles(Vector3 cameraPosition, Vector3 cameraDirection,
                                     bool fullbodyAwareness) {
    weaponInfo& w = weaponSettings;
    playerWeaponsManager* manager = weaponsManager.get();
    // The index into the list is not checked, so projectilePositionCount must never exceed the
    // number of entries. A null entry is allowed; it fires nothing and costs no round.
    for (int i = 0; i < projectilePositionCount; ++i) {
        Transform* muzzle = w.projectilePosition[static_cast<size_t>(i)].get();
        if (!muzzle) continue;
        for (int n = 0; n < w.projectilesPerShoot; ++n) {
            surfaceFound = false;
            // The camera ray runs before the projectile is placed: queries made after a
            // transform write bring the physics world up to date first, so one write between
            // two queries of the same shot would cost a second update.
            engine::RaycastHit hit;
            // Launched shots, crossing shots and weapons that fire straight ahead are not turned
            // toward the camera's target, so the ray is saved for them.
            const bool cameraRayCast =
                !w.launchProjectile && !weaponCrossingSurface && !w.fireWeaponForward;
            const bool cameraRayHit =
                cameraRayCast && castAimRay(cameraPosition, cameraDirection, hit);
            const Quaternion cameraRotation = Quaternion::lookRotation(cameraDirection);
            SceneObject* projectile = nullptr;
            // Without a projectile prefab the steps that need one are skipped, but the muzzle
            // still uses ammo and restarts the fire interval.
            if (SceneObject* prefab = weaponProjectile.get()) {
                projectile =
                    projectilesPoolEnabled
                        ? QRN_PoolingSystem::Spawn(prefab, muzzle->position(), cameraRotation,
                                                   maxAmountOfPoolElementsOnWeapon)
                        : &engine::instantiate(*prefab, muzzle->position(), cameraRotation);
            }
            projectileSystem* shot =
                projectile ? projectile->getComponent<projectileSystem>() : nullptr;
            // A pooled projectile may have flown before. The reset precedes the settings below so
            // that it cannot undo them.
            if (shot) shot->checkToResetProjectile();
            if (shot && projectileSpecialActionActive)
                shot->setProjectileSpecialActionActiveState(projectileSpecialActionValue);

            // The camera ray turns the projectile toward what the player aims at.
            if (cameraRayHit) {
                surfaceFound = true;
                surfaceFoundHit = hit;
                // The muzzle sits beside the camera, so the camera's direction would miss by that
                // offset. From 0.3 m to the side with a target 10 m away, this turns the
                // projectile inward by about 1.7 degrees.
                if (projectile)
                    projectile->transform().setRotation(
                        Quaternion::lookRotation(hit.point - muzzle->position()));
            }
            // A launched projectile is a body thrown by the weapon: held still, then launched
            // toward the aim point (or along the launch direction).
            Rigidbody* body = shot ? shot->getProjectileRigibody() : nullptr;
            if (body && w.launchProjectile) body->setIsKinematic(true);
            if (projectile) applyCharacterGravity(*projectile);
            if (body && w.launchProjectile) {
                // The camera ray above is not cast for launched weapons, so an arc looks for its
                // own aim point here. On a miss the flag stays false and getParableSpeed chooses
                // the fallback.
                objectiveFound = false;
                if (w.useParableSpeed) {
                    engine::RaycastHit aimHit;
                    objectiveFound = castAimRay(cameraPosition, cameraDirection, aimHit);
                    if (objectiveFound) aimedZone = aimHit.point;
                }
                launchCurrentProjectile(*body, cameraDirection);
            }
            // Kept for the whole pellet: the same angles turn the projectile here and bend the ray
            // further down, so the two agree.
            Vector3 spread = Vector3::zero();
            if (w.useProjectileSpread) {
                spread = setProjectileSpread();
                float s = manager ? manager->spreadMultiplierStat : 1.0f;
                float e = manager ? manager->externalSpreadMultiplier : 1.0f;
                // A multiplier of zero counts as 1 and so does not cancel the spread; for the
                // first one that holds for negative values too. An angle of 2 with factors 0.5 and
                // 3 becomes 3.
                spread = spread * (s > 0 ? s : 1.0f) * (e != 0 ? e : 1.0f);
                if (spread.sqrMagnitude() >= 1e-10f && projectile)
                    projectile->transform().rotate(spread, engine::Space::Self);
            }
            if (w.setProjectileMeshRotationToFireRotation && shot)
                shot->setProjectileLocalRotation(muzzle->localEulerAngles());
            // The info is handed over before the projectile is started below, so damage, owner and
            // layers are in place when it acts. Only the first call after the flag is cleared does
            // the full build; later pellets just refresh the direction.
            setProjectileInfo();
            if (shot) shot->setProjectileInfo(newProjectileInfo);
            if (w.isSeeker) {
                closestEnemy = setSeekerProjectileInfo(muzzle->position());
                if (shot && closestEnemy) shot->setEnemy(closestEnemy.get());
            }
            // The projectiles of muzzle i go for the i-th locked target.
            if (aimingHommingProjectile && shot && static_cast<size_t>(i) < locatedEnemies.size())
                if (SceneObject* locked = locatedEnemies[static_cast<size_t>(i)].get())
                    shot->setEnemy(locked);

            if (w.useRayCastShoot || weaponCrossingSurface) {
                Vector3 origin = cameraPosition, direction = cameraDirection;
                // A crossing shot overrides forward fire: it keeps the camera's origin and
                // direction.
                if (w.fireWeaponForward && !weaponCrossingSurface) {
                    origin = muzzle->position();
                    direction = transform().forward();
                }
                // In third person a surface right in front of the muzzle takes the shot.
                if (w.checkIfSurfacesCloseToWeapon && carryingWeaponInThirdPerson && manager &&
                    !manager->usedByAI) {
                    // The check starts behind the muzzle, so a surface the barrel touches or has
                    // entered still lies ahead of the ray. The distance counts from that start:
                    // with 1.0 m to check and 0.4 m back, it reaches about 0.6 m past the muzzle.
                    const float back = fullbodyAwareness ? 1.0f : 0.4f;
                    const Vector3 start = muzzle->position() - muzzle->forward() * back;
                    if (engine::Physics::raycast(start, cameraDirection, w.minDistanceToCheck,
                                                 currentLayerToCheck.value)) {
                        // The shot leaves the camera's line and goes along the weapon's own
                        // forward axis. In full-body awareness it also starts from the point
                        // behind the muzzle.
                        direction = transform().forward();
                        origin = fullbodyAwareness ? start : muzzle->position();
                    }
                }
                // Below this size the turn is negligible, and skipping it leaves the direction
                // exactly equal to the camera's, which the comparison below needs.
                if (spread.sqrMagnitude() >= 1e-10f)
                    direction = Quaternion::euler(spread.x, spread.y, spread.z) * direction;
                // A ray shot along the camera ray itself has its answer already.
                const bool sameRay =
                    cameraRayCast && origin == cameraPosition && direction == cameraDirection;
                // Begins as a copy of the camera ray's hit, which is the answer when the rays are
                // the same; otherwise castAimRay overwrites it. A crossing shot had no camera ray,
                // so it is always cast here.
                engine::RaycastHit rayHit = hit;
                const bool rayHitFound =
                    sameRay ? cameraRayHit : castAimRay(origin, direction, rayHit);
                if (rayHitFound) {
                    if (shot) {
                        if (w.useFakeProjectileTrails) shot->creatFakeProjectileTrail(rayHit.point);
                        shot->rayCastShoot(rayHit.collider.get(), rayHit.point, direction);
                    }
                } else if (shot) {
                    // A miss still starts the projectile, so it can show a trail before it is
                    // ended a few lines below.
                    shot->initializeProjectile();
                    if (w.useFakeProjectileTrails) {
                        // There is no hit point to draw to, so the trail is aimed at a point 50 m
                        // along the shot.
                        shot->creatFakeProjectileTrail(origin + direction * 50);
                        shot->setFakeProjectileTrailSpeedMultiplier(0.3f);
                        shot->setDestroyTrailAfterTimeState(true);
                    }
                    shot->destroyProjectile();
                }
            } else if (shot) {
                // Neither a ray shot nor a crossing one: the projectile is started and left to fly
                // and find its own hit.
                shot->initializeProjectile();
            }
        }
        // One round per muzzle, whatever the number of pellets.
        useAmmo();
        destroyShellsTimer = 0;
        // Written inside the loop, so it is also set for weapons without an ability; step 19 of
        // shootWeapon covers the others once more.
        lastShoot = engine::Time::time();
    }
}

void playerWeaponSystem::applyCharacterGravity(SceneObject& projectile) {
    playerWeaponsManager* manager = weaponsManager.get();
    if (!weaponSettings.checkGravitySystemOnProjectile || !manager) return;
    const Vector3 up = manager->getCurrentNormal();
    // With the character standing upright in the world the projectile is left as it is.
    if (up == Vector3::up()) return;
    // Fired on a custom-gravity surface, the projectile falls toward that surface.
    auto* fall = projectile.getComponent<artificialObjectGravity>();
    // An existing component is used again, so a pooled projectile does not collect a new one on
    // each shot.
    if (!fall) fall = &projectile.addComponent<artificialObjectGravity>();
    // The character's normal points away from the surface, so its opposite pulls toward it.
    fall->setCurrentGravity(-up);
    // Zero gravity takes precedence: the circumnavigation values are not applied then.
    if (manager->isPlayerOnZeroGravityMode()) {
        fall->setZeroGravityActiveState(true);
    } else if (weaponSettings.checkCircumnavigationValuesOnProjectile) {
        QRN_Utils::setGravityValueOnObjectFromPlayerValues(
            fall, playerControllerGameObject.get(),
            weaponSettings.gravityForceForCircumnavigationOnProjectile);
    }
}

void playerWeaponSystem::launchCurrentProjectile(Rigidbody& body, Vector3 cameraDirection) {
    const weaponInfo& w = weaponSettings;
    // Must come before the force, as a kinematic body does not react to forces.
    body.setIsKinematic(false);
    if (w.useParableSpeed) {
        const Vector3 velocity =
            getParableSpeed(body.transform().position(), aimedZone, cameraDirection);
        // This exact vector is the mark getParableSpeed returns when it has no arc to offer. The
        // body then leaves straight along its own forward axis at 100 m/s.
        if (velocity == Vector3(-1, -1, -1))
            body.addForce(body.transform().forward() * 100, engine::ForceMode::VelocityChange);
        else
            body.addForce(velocity, engine::ForceMode::VelocityChange);
        return;
    }
    const Transform* launch = w.parableDirectionTransform.get();
    const Vector3 direction = launch ? launch->forward() : cameraDirection;
    // An impulse is divided by the mass, unlike the velocity changes above: a projectileSpeed of
    // 20 gives a 2 kg body 10 m/s.
    body.addForce(direction * w.projectileSpeed, engine::ForceMode::Impulse);
}

// Finds the starting velocity that carries a body from origin to target under gravity. For a level
// target 20 m away the flight lasts 1 s, so it needs 20 m/s across and about 4.9 m/s up. At 40 m
// it lasts 2 s, with 20 m/s across and about 9.8 m/s up.
Vector3 playerWeaponSystem::getParableSpeed(Vector3 origin, Vector3 target,
                                            Vector3 cameraDirection) const {
    const weaponInfo& w = weaponSettings;
    const Vector3 none(-1, -1, -1);
    // Without an aimed surface the result is either the "no arc" mark or an arc to a point
    // straight ahead at the set distance.
    if (!objectiveFound) {
        if (!w.useMaxDistanceWhenNoSurfaceFound) return none;
        target = origin + cameraDirection * w.maxDistanceWhenNoSurfaceFound;
    }
    // Heights are measured along the up axis of the character's camera rig (its gravity may not
    // be the world's); without a rig, along the character's own.
    const SceneObject* frame = playerCameraGameObject ? playerCameraGameObject.get()
                                                      : playerControllerGameObject.get();
    const Vector3 up = frame ? frame->transform().up() : Vector3::up();
    const Vector3 d = target - origin;
    // Splits the way to the target into a height along the up axis and a remainder square to it,
    // which are solved separately.
    const float dy = Vector3::dot(d, up);
    const Vector3 h = d - up * dy;
    const float horizontalLength = h.magnitude();
    // For a target straight above or below there is no sideways direction; dividing by a length
    // near zero is avoided and the body goes purely up or down.
    const Vector3 horizontalDirection =
        horizontalLength > 1e-5f ? h / horizontalLength : Vector3::zero();
    // The flight lasts one second per 20 m of straight distance.
    const float t = Vector3::distance(origin, target) / 20;
    if (t <= 1e-5f) return none;  // the aim point is the muzzle: nothing to fly to
    Vector3 horizontal = horizontalDirection * (horizontalLength / t);
    horizontal = horizontal - up * Vector3::dot(horizontal, up);
    // Comes from height = v * t - g * t * t / 2, solved for v: dy / t makes up the height and g *
    // t / 2 offsets the fall.
    const float vertical = dy / t + t * 0.5f * engine::Physics::gravity().magnitude();
    return horizontal + up * vertical;
}

SceneObject* playerWeaponSystem::setSeekerProjectileInfo(Vector3 shootPosition) {
    // The camera is looked up only while none is held: first the one on the manager's camera
    // transform, then the engine's main camera.
    if (!mainCamera) {
        Transform* view = weaponsManager ? weaponsManager->getMainCameraTransform() : nullptr;
        Camera* camera = view ? view->sceneObject().getComponent<Camera>() : nullptr;
        mainCamera = camera ? camera : Camera::main();
    }
    // Without a manager the weapon's own layer mask decides what can be sought.
    const LayerMask targets = weaponsManager ? weaponsManager->targetToDamageLayer : layer;
    return applyDamage::setSeekerProjectileInfo(
        shootPosition, weaponSettings.tagToLocate, usingScreenSpaceCamera,
        weaponSettings.targetOnScreenForSeeker, mainCamera.get(), targets, transform().position(),
        false, nullptr);
}

// Adds at most one target per call. The list stops at one target per muzzle, because fireMuzzles
// gives the projectiles of muzzle i the i-th entry: with 2 muzzles a third target is not taken.
void playerWeaponSystem::lockHomingTarget() {
    if (static_cast<int>(locatedEnemies.size()) >= projectilePositionCount) return;
    Transform* camera = weaponsManager ? weaponsManager->getMainCameraTransform() : nullptr;
    if (!camera) return;
    // The manager needs no test from here on: a camera was found, and it can only have come from
    // the manager.
    const LayerMask targets = weaponsManager->targetToDamageLayer;
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(camera->position(), camera->forward(), hit,
                                  currentRaycastDistance, targets.value) ||
        !hit.collider)
        return;
    // The ray may strike a limb or another part, so the hit is traced to the character or vehicle
    // it belongs to, and the tag is tested on that.
    SceneObject* owner = applyDamage::getCharacterOrVehicle(&hit.collider->sceneObject());
    if (!owner || owner == playerControllerGameObject.get()) return;
    const std::vector<std::string>& tags = weaponSettings.tagToLocate;
    // An empty tag list therefore locks nothing.
    if (std::find(tags.begin(), tags.end(), owner->tag()) == tags.end()) return;
    SceneObject* aimPoint = applyDamage::getPlaceToShootGameObject(owner);
    if (!aimPoint) aimPoint = owner;
    // Compares aim points, which is what the list stores, so sweeping over a target again does not
    // take a second place or add a second marker.
    for (const Ref<SceneObject>& locked : locatedEnemies)
        if (locked.get() == aimPoint) return;
    locatedEnemies.emplace_back(aimPoint);
    // The lock shows as a screen marker, kept at the screen's edge when off screen.
    weaponsManager->addElementToPlayerList(aimPoint, false, false, 0, true, false, false, false,
                                           weaponSettings.locatedEnemyIconName, false,
                                           Color(1, 1, 1, 1), true, -1, 0, false);
}

void playerWeaponSystem::removeLocatedEnemiesIcons() {
    // Targets that have become null are skipped, and the list is cleared even without a manager,
    // so no old lock is carried into the next shot.
    if (playerWeaponsManager* manager = weaponsManager.get())
        for (const Ref<SceneObject>& locked : locatedEnemies)
            if (locked) manager->removeLocatedEnemiesIcons(locked.get());
    locatedEnemies.clear();
}
