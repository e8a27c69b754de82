// The firing half of the vehicle weapons: the shot itself (fire rate, clip, projectiles at every
// muzzle, ray-cast hits), launchers with their held projectile, homing marks, the laser's
// upkeep, automatic fire at tagged targets, muzzle effects, shells, recoil and the shot shake.
#include <algorithm>
#include <memory>

#include "engine/animation/animation.h"
#include "engine/animation/animationState.h"
#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "src/character/gravity/artificialObjectGravity.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/projectiles/copyShotSettings.h"
#include "src/combat/projectiles/launchTrayectory.h"
#include "src/combat/projectiles/projectileSystem.h"
#include "src/combat/projectiles/weaponShellSystem.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/core/pooling/QRN_PoolingSystem.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/items/containers/explosiveBarrel.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/controllers/vehicleGravityControl.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/weapons/vehicleLaser.h"
#include "src/vehicles/weapons/vehicleWeaponSystem.h"

using Trelvik::Audio::AudioPlayer;

namespace {
// World distance by which a ray-cast impact point is lifted off the surface along its normal: a
// hit at height 0 on level ground is passed on as height 0.02.
constexpr float kSurfaceOffset = 0.02f;
// Shells on the ground beyond this count lose the oldest.
constexpr std::size_t kMaxShells = 15;
}  // namespace

// Answers false for a null collider or a missing HUD manager, so callers then treat the hit as a
// foreign surface.
bool vehicleWeaponSystem::belongsToVehicle(Collider* collider) const {
    const vehicleHUDManager* hub = hudManager.get();
    return hub && collider && hub->checkIfDetectSurfaceBelongToVehicle(collider);
}

// Fills the weapon's shot description once and keeps it. Later calls refresh just the direction,
// so a change to the weapon's settings, the layers or the ignore tags reaches the projectiles only
// after newProjectileInfoCreated is cleared.
void vehicleWeaponSystem::setProjectileInfo() {
    vehicleWeapons* current = getCurrentWeapon();
    if (!current) return;
    vehicleWeapons& w = *current;
    projectileInfo& p = w.newProjectileInfo;
    if (w.newProjectileInfoCreated) {
        p.forwardDirection = projectileDirectionToLook;
        return;
    }
    p = projectileInfo{};
    // The shot settings shared with hand-held weapons and powers, then what only a vehicle
    // weapon carries.
    copyShotSettings(w, p);
    p.forwardDirection = projectileDirectionToLook;
    p.useRaycastShootDelay = w.useRaycastShootDelay;
    p.raycastShootDelay = w.raycastShootDelay;
    p.getDelayWithDistance = w.getDelayWithDistance;
    p.delayWithDistanceSpeed = w.delayWithDistanceSpeed;
    p.maxDelayWithDistance = w.maxDelayWithDistance;
    p.useFakeProjectileTrails = w.useFakeProjectileTrails;
    p.projectileDamage = w.projectileDamage;
    p.impactDecalIndex = w.impactDecalIndex;

    p.owner = vehicle;
    p.targetToDamageLayer = layer;
    p.targetForScorchLayer = targetForScorchLayer;
    p.useCustomIgnoreTags = useCustomIgnoreTags;
    // A snapshot of the list behind a shared pointer: copying the info copies the pointer and not
    // the strings, and later edits to the member list do not show up in it.
    p.customTagsToIgnoreList = std::make_shared<std::vector<std::string>>(customTagsToIgnoreList);
    p.projectilesPoolEnabled = projectilesPoolEnabled;
    p.maxAmountOfPoolElementsOnWeapon = maxAmountOfPoolElementsOnWeapon;
    if (w.useRemoteEventOnObjectsFound) {
        p.useRemoteEventOnObjectsFound = true;
        p.remoteEventNameList = std::make_shared<std::vector<std::string>>(w.remoteEventNameList);
    }
    if (w.useRemoteEventOnObjectsFoundOnExplosion) {
        p.useRemoteEventOnObjectsFoundOnExplosion = true;
        p.remoteEventNameOnExplosion = w.remoteEventNameOnExplosion;
    }
    // Set last, once the whole structure is filled, because the early return above relies on it
    // being complete.
    w.newProjectileInfoCreated = true;
}

// Draws an independent angle for each axis. A spreadAmount of 2 gives three values between -2 and
// 2 degrees; zero or less gives the zero vector, which callers read as no spread.
Vector3 vehicleWeaponSystem::setProjectileSpread() {
    const vehicleWeapons* w = getCurrentWeapon();
    const float a = w ? w->spreadAmount : 0;
    if (a <= 0) return Vector3();
    return Vector3(engine::Random::range(-a, a), engine::Random::range(-a, a),
                   engine::Random::range(-a, a));
}

SceneObject* vehicleWeaponSystem::setSeekerProjectileInfo(Vector3 shootPosition) {
    const vehicleWeapons* w = getCurrentWeapon();
    if (!w) return nullptr;
    return applyDamage::setSeekerProjectileInfo(
        shootPosition, w->tagToLocate, usingScreenSpaceCamera, w->targetOnScreenForSeeker,
        mainCamera.get(), layer, transform().position(), false, nullptr);
}

// Takes true for the trigger being held or pressed and false for its release. A release matters
// only while a homing weapon is marking targets. The checks run from cheap refusals to the shot
// itself: weapon state, ammunition, fire rate, homing, laser, and finally each muzzle in turn
// through fireMuzzle.
void vehicleWeaponSystem::shootWeapon(bool shootAtKeyDown) {
    vehicleWeapons* current = getCurrentWeapon();
    if (!current) return;
    vehicleWeapons& w = *current;
    if (!shootAtKeyDown && !aimingHomingProjectile) return;
    if (!weaponsActivate || weaponsPaused) return;
    if (w.clipSize < 1) {
        if (w.autoReloadWhenClipEmpty) autoReload();
        return;
    }
    const float now = Time::time();
    // The fire rate is a pause in seconds, not shots per second. With lastShoot at 10 and fireRate
    // 0.25, calls up to and including 10.25 are refused.
    if (now <= lastShoot + w.fireRate) return;
    shootingPreviously = true;
    // Pressing the trigger of a homing weapon fires nothing. It switches on the marking done by
    // homingMarkStep, and the later release spends the marks.
    if (w.isHommingProjectile && shootAtKeyDown) {
        aimingHomingProjectile = true;
        return;
    }
    const bool homingRelease = w.isHommingProjectile && !shootAtKeyDown;
    // A homing release without marks ends up as no shot: the aiming flag is cleared and no
    // ammunition is used, though the shake is still requested.
    const bool fires =
        (!w.isHommingProjectile && shootAtKeyDown) || (homingRelease && !locatedEnemies.empty());
    if (!fires) {
        aimingHomingProjectile = false;
        checkShotShake();
        return;
    }
    checkShotShake();
    // A laser has no projectiles. This just switches it on; laserStep then handles its ammunition,
    // sound and shake while it burns.
    if (w.isLaser) {
        changeWeaponLaserState(true);
        return;
    }
    playWeaponSoundEffect(true);
    createMuzzleFlash();
    if (w.weapon && !w.animation.empty())
        if (engine::Animation* clip = w.weaponAnimation.get()) {
            // launchStep leaves the clip at speed -1 after playing it backwards, so it must be set
            // forward again before each shot. The model is hidden because the spawned projectile
            // takes its place; launchStep shows it again at the end.
            if (w.launchProjectile) {
                if (engine::AnimationState* s = clip->state(w.animation)) s->speed = 1;
                if (SceneObject* model = w.projectileModel.get()) model->setActive(false);
            }
            clip->play(w.animation);
        }
    Vector3 gravityUp = Vector3::up();
    if (vehicleGravityControl* gravity = gravityControlManager.get())
        gravityUp = gravity->getCurrentNormal();
    for (std::size_t i = 0; i < w.projectilePosition.size(); ++i) fireMuzzle(w, i, gravityUp);
    createShells();
    // The marks are cleared after the muzzle loop, as fireMuzzle looks up its target in
    // locatedEnemies by muzzle index.
    if (homingRelease && aimingHomingProjectile) {
        if (!locatedEnemies.empty()) removeLocatedEnemiesIcons();
        aimingHomingProjectile = false;
    }
}

// Fires one muzzle: spawns each projectile, points it, applies spread, hands over the settings and
// target, then starts it or resolves it by ray cast. Ammunition, the shot time and the recoil
// follow once after the loop. A null muzzle is skipped without using ammunition.
void vehicleWeaponSystem::fireMuzzle(vehicleWeapons& w, std::size_t index, Vector3 gravityUp) {
    Transform* muzzle = w.projectilePosition[index].get();
    if (!muzzle) return;
    const bool homingRelease = aimingHomingProjectile && !locatedEnemies.empty();
    // The rays in this method are unlimited in length, except the search past the hull, which uses
    // the weapon's own distance.
    const auto unlimited = engine::Physics::infinity;
    for (int n = 0; n < w.projectilesPerShoot; ++n) {
        SceneObject* projectile = nullptr;
        if (SceneObject* prefab = w.projectileToShoot.get())
            projectile =
                projectilesPoolEnabled
                    ? QRN_PoolingSystem::Spawn(prefab, muzzle->position(), muzzle->rotation(),
                                               maxAmountOfPoolElementsOnWeapon)
                    : &engine::instantiate(*prefab, muzzle->position(), muzzle->rotation());
        currentProjectile = projectile;
        projectileSystem* shot =
            projectile ? projectile->getComponent<projectileSystem>() : nullptr;
        currentProjectileSystem = shot;
        if (shot) {
            // Comes before any direction or settings are applied, because an instance from the
            // pool may have been fired before.
            shot->checkToResetProjectile();
            currentProjectileRigidbody = shot->getProjectileRigibody();
        }

        // Pointing: at the surface under the aim, or a launcher's held projectile prepared.
        if (!w.launchProjectile) {
            engine::RaycastHit hit;
            // The projectile turns toward the aimed surface only for a solid hit with a correct
            // aim and a weapon that does not fire forward. Otherwise it keeps the muzzle's
            // rotation from the spawn. The length check skips the ray while there is no look
            // direction.
            if (projectile && projectileDirectionToLook.sqrMagnitude() > 1e-10f &&
                engine::Physics::raycast(currentMainCameraPosition, projectileDirectionToLook, hit,
                                         unlimited, layer.value) &&
                aimingCorrectly && !w.fireWeaponForward && hit.collider &&
                !hit.collider->isTrigger())
                projectile->transform().lookAt(hit.point);
        } else if (!launchingProjectile && projectile) {
            // The launcher's projectile is attached to the muzzle so that it moves with the weapon
            // until launchStep lets it go.
            if (w.projectileModel) {
                projectile->transform().setParent(muzzle, true);
                projectile->transform().setLocalRotation(Quaternion::euler(0, 0, -90));
            }
            // The component lookup covers projectiles whose projectile system supplied no body.
            // Kinematic mode then holds the projectile still until launchCurrentProjectile turns
            // it off.
            if (!currentProjectileRigidbody)
                currentProjectileRigidbody = projectile->getComponent<Rigidbody>();
            if (Rigidbody* body = currentProjectileRigidbody.get()) body->setIsKinematic(true);
            // Fired on a custom-gravity surface, the projectile falls toward that surface.
            if (gravityUp != Vector3::up()) {
                // An existing gravity component is reused, so an instance that comes back from the
                // pool does not gain a second one.
                auto* fall = projectile->getComponent<artificialObjectGravity>();
                if (!fall) fall = &projectile->addComponent<artificialObjectGravity>();
                fall->setCurrentGravity(-gravityUp);
            }
            if (auto* barrel = projectile->getComponent<explosiveBarrel>()) {
                barrel->canExplodeState(true);
                barrel->setExplosiveBarrelOwner(vehicle.get());
                barrel->setExplosionValues(w.explosionForce, w.explosionRadius);
            }
            // The landing point is fixed at the moment of the shot. getParableSpeed reads
            // objectiveFound and aimedZone later, when the launch animation has finished.
            if (w.useParableSpeed) {
                engine::RaycastHit hit;
                objectiveFound =
                    engine::Physics::raycast(currentMainCameraPosition, projectileDirectionToLook,
                                             hit, unlimited, layer.value);
                if (objectiveFound) aimedZone = hit.point;
            }
            // Hands the projectile over to launchStep. While the flag is set, the preparation
            // branch above is not entered again.
            launchingProjectile = true;
        }

        // Kept outside the branch because the ray cast below reuses the same angles. Zero means no
        // spread.
        Vector3 spread;
        if (w.useProjectileSpread) {
            spread = setProjectileSpread();
            // Has to follow the lookAt above, which would overwrite the rotation and cancel the
            // spread.
            if (projectile) projectile->transform().rotate(spread, engine::Space::Self);
        }
        if (shot) {
            // Refreshes the direction in the shared info just before it is passed on, so each
            // projectile receives the current aim.
            setProjectileInfo();
            shot->setProjectileInfo(w.newProjectileInfo);
        }
        if (w.isSeeker && shot)
            if (SceneObject* target = setSeekerProjectileInfo(muzzle->position())) {
                closestEnemy = target;
                shot->setEnemy(target);
            }

        if (w.useRayCastShoot && shot) {
            // The default ray runs along the aim. The cases below replace its start or direction,
            // and later ones override earlier ones, so their order matters.
            Vector3 origin = currentMainCameraPosition, direction = projectileDirectionToLook;
            Transform* mesh = w.weapon ? &w.weapon->transform() : nullptr;
            // A weapon that is not yet turned to its aim, or that fires forward, shoots where its
            // mesh points and not where the player looks.
            if (!aimingCorrectly || w.fireWeaponForward) {
                origin = muzzle->position();
                if (mesh) direction = mesh->forward();
            }
            // With a camera that takes no rotation input, the ray starts at weaponLookDirection. A
            // weapon without a base rotation cannot follow the aim there, so its mesh direction is
            // used instead.
            if (!currentCameraUseRotationInput) {
                if (!w.fireWeaponForward && weaponLookDirection) {
                    origin = weaponLookDirection->position();
                    direction = projectileDirectionToLook;
                }
                if (!hasBaseRotation && mesh) direction = mesh->forward();
            }
            if (spread != Vector3()) direction = Quaternion::euler(spread) * direction;
            // No aim yet (no camera handed over): the muzzle's own axis.
            if (direction.sqrMagnitude() < 1e-10f) direction = muzzle->forward();
            engine::RaycastHit hit;
            bool found = false;
            Collider* surface = nullptr;
            Vector3 at;
            // Three outcomes are possible: a foreign surface is accepted at once, a hit on the
            // vehicle leads to one of two second attempts, and a ray without any hit counts as a
            // miss.
            if (engine::Physics::raycast(origin, direction, hit, unlimited, layer.value)) {
                if (!belongsToVehicle(hit.collider.get())) {
                    found = true;
                    surface = hit.collider.get();
                    at = hit.point + hit.normal * kSurfaceOffset;
                } else if (!w.useRaycastAllToCheckSurfaceFound || w.fireWeaponForward) {
                    // The hull took the first ray: try again from the muzzle.
                    engine::RaycastHit again;
                    if (engine::Physics::raycast(muzzle->position(), direction, again, unlimited,
                                                 layer.value) &&
                        !belongsToVehicle(again.collider.get())) {
                        found = true;
                        surface = again.collider.get();
                        at = again.point + again.normal * kSurfaceOffset;
                    }
                } else {
                    // Look past the hull along the aim for the first surface not the vehicle's.
                    Vector3 start = origin, along = direction;
                    // Chooses the start and direction again for the longer search, by camera type
                    // and aim state. The spread is added afterwards, because these values come
                    // from the unspread aim.
                    if (currentCameraUseRotationInput && aimingCorrectly) {
                        start = currentMainCameraPosition;
                        along = projectileDirectionToLook;
                    } else if (currentCameraUseRotationInput) {
                        start = muzzle->position();
                        if (mesh) along = mesh->forward();
                    } else {
                        if (weaponLookDirection) start = weaponLookDirection->position();
                        along = projectileDirectionToLook;
                        if (!hasBaseRotation && mainCameraTransform)
                            along = mainCameraTransform->forward();
                    }
                    // Normalized first so that the length test can recognise a missing direction;
                    // the muzzle's forward axis then takes over.
                    along = along.normalized();
                    if (along.sqrMagnitude() < 1e-10f) along = muzzle->forward();
                    if (spread != Vector3()) along = Quaternion::euler(spread) * along;
                    std::vector<engine::RaycastHit> hits = engine::Physics::raycastAll(
                        start, along, w.maxDistanceToRaycastAll, layer.value);
                    // The loop accepts the first surface that is not the vehicle's, so without
                    // this order a farther object could be chosen over a nearer one.
                    std::sort(hits.begin(), hits.end(),
                              [](const engine::RaycastHit& a, const engine::RaycastHit& b) {
                                  return a.distance < b.distance;
                              });
                    for (const engine::RaycastHit& h : hits)
                        if (!belongsToVehicle(h.collider.get())) {
                            found = true;
                            surface = h.collider.get();
                            at = h.point + h.normal * kSurfaceOffset;
                            direction = projectileDirectionToLook;
                            break;
                        }
                }
            }
            // A hit is settled immediately at the point found. A miss ends the projectile in the
            // same call, leaving at most a trail.
            if (found) {
                if (w.useFakeProjectileTrails) shot->creatFakeProjectileTrail(at);
                shot->rayCastShoot(surface, at, direction);
            } else {
                shot->initializeProjectile();
                if (w.useFakeProjectileTrails) {
                    // There is no impact point, so the trail ends 50 units along the ray: from the
                    // origin along +z it ends at z = 50. Its speed is then cut to 0.3 and it is
                    // told to remove itself after a time.
                    shot->creatFakeProjectileTrail(origin + direction * 50);
                    shot->setFakeProjectileTrailSpeedMultiplier(0.3f);
                    shot->setDestroyTrailAfterTimeState(true);
                }
                shot->destroyProjectile();
            }
        } else if (shot) {
            // Starts the projectile last, once its rotation, settings and seeker target are in
            // place.
            shot->initializeProjectile();
        }

        // A homing release: muzzle i chases marked target i; muzzles beyond the marks are idle.
        if (homingRelease && projectile) {
            // With three muzzles and two marks, muzzles 0 and 1 take targets 0 and 1, and the
            // projectile of muzzle 2 is destroyed. Several projectiles from one muzzle share the
            // same target.
            if (index < locatedEnemies.size() && shot) {
                setProjectileInfo();
                shot->setProjectileInfo(w.newProjectileInfo);
                shot->setEnemy(locatedEnemies[index].get());
                shot->initializeProjectile();
            } else {
                engine::Object::destroy(projectile);
            }
        }
    }
    // One unit of ammunition per muzzle, whatever the number of projectiles.
    useAmmo();
    // Written for each muzzle, yet it does not hold back the others, as shootWeapon compares the
    // fire rate once before its loop.
    lastShoot = Time::time();
    checkIfEnableWeaponCursor();
    if (w.applyForceAtShoot)
        if (Rigidbody* body = mainRigidbody.get()) {
            // The recoil direction is read in the axes of this frame, either the weapon's own
            // transform or the current camera. Without a frame there is no recoil.
            const Transform* frame =
                w.useCustomTransformToForceShoot
                    ? w.customTransformToForceShoot.get()
                    : (vehicleCameraManager ? vehicleCameraManager->getCurrentCameraTransform()
                                            : nullptr);
            if (frame) {
                const Vector3 d = w.forceDirection;
                // Multiplying by the mass makes the change in speed independent of it. A
                // forceAmount of 2, a unit direction and a mass of 1500 give an impulse of 3000,
                // which is 2 units per second. It applies per muzzle, so two muzzles push twice.
                const Vector3 push =
                    (frame->right() * d.x + frame->up() * d.y + frame->forward() * d.z) *
                    (w.forceAmount * body->mass());
                body->addForce(push, engine::ForceMode::Impulse);
            }
        }
}

// Releases the projectile held since fireMuzzle, either on a computed arc or along
// parableDirectionTransform. It needs a body, a weapon and a projectile, and does nothing if one
// is missing.
void vehicleWeaponSystem::launchCurrentProjectile(Vector3 cameraDirection) {
    Rigidbody* body = currentProjectileRigidbody.get();
    const vehicleWeapons* w = getCurrentWeapon();
    SceneObject* projectile = currentProjectile.get();
    if (!body || !w || !projectile) return;
    // Must come before the forces, as a kinematic body does not respond to them.
    body->setIsKinematic(false);
    if (w->useParableSpeed) {
        const Vector3 v =
            getParableSpeed(projectile->transform().position(), aimedZone, cameraDirection);
        // This vector is the marker from getParableSpeed for having no target. The projectile then
        // flies straight ahead at 100 units per second.
        if (v == Vector3(-1, -1, -1))
            body->addForce(projectile->transform().forward() * 100,
                           engine::ForceMode::VelocityChange);
        else
            body->addForce(v, engine::ForceMode::VelocityChange);
    } else if (const Transform* along = w->parableDirectionTransform.get()) {
        // An impulse is divided by the mass, so here a heavier projectile starts slower, unlike
        // the VelocityChange cases above.
        body->addForce(along->forward() * w->projectileSpeed, engine::ForceMode::Impulse);
    }
}

// Splits the way to the target into a part along the camera's up axis and a part across it, picks
// a flight time from the distance, and returns the start velocity that covers both parts in that
// time under gravity.
Vector3 vehicleWeaponSystem::getParableSpeed(Vector3 origin, Vector3 target,
                                             Vector3 cameraDirection) {
    const vehicleWeapons* w = getCurrentWeapon();
    if (!objectiveFound) {
        // No surface was hit and the weapon sets no substitute distance, so the marker tells
        // launchCurrentProjectile to shoot straight.
        if (!w || !w->useMaxDistanceWhenNoSurfaceFound) return Vector3(-1, -1, -1);
        target = origin + cameraDirection * w->maxDistanceWhenNoSurfaceFound;
    }
    const Transform* cameraFrame =
        vehicleCameraManager ? vehicleCameraManager->getCurrentCameraTransform() : nullptr;
    const Vector3 up = cameraFrame ? cameraFrame->up() : Vector3::up();
    const Vector3 toTarget = target - origin;
    const float h = Vector3::dot(toTarget, up);
    const float d = toTarget.magnitude();
    const Vector3 horizontal = toTarget - up * h;
    const float length = horizontal.magnitude();
    // A target straight above or below has almost no sideways part; the zero vector avoids
    // dividing by a length near zero.
    const Vector3 n = length > 0.00001f ? horizontal / length : Vector3();
    // The flight time assumes 20 units per second along the straight line. For a level target 40
    // units away and gravity 9.81, t is 2, the sideways speed is 40 / 2 = 20 and the upward speed
    // is 0 / 2 + 2 * 0.5 * 9.81 = 9.81.
    const float t = d / 20;
    // A target at the origin itself would otherwise cause divisions by zero below.
    if (t <= 0) return Vector3();
    Vector3 v = n * (length / t);
    // Removes any remainder along the up axis, so that the next line alone sets the vertical
    // speed.
    v = v - up * Vector3::dot(v, up);
    // The first term covers the height difference, the second makes up for what gravity takes away
    // during the flight.
    return v + up * (h / t + t * 0.5f * engine::Physics::gravity().magnitude());
}

// Shows the launch preview just for a launcher with its parable enabled. Any other combination,
// including a true state with an unsuitable weapon, hides it.
void vehicleWeaponSystem::checkParableTrayectory(bool parableState) {
    launchTrayectory* preview = parable.get();
    const vehicleWeapons* w = getCurrentWeapon();
    if (parableState && w && w->activateLaunchParable && w->launchProjectile && preview) {
        if (const Transform* at = w->parableTrayectoryPosition.get())
            if (SceneObject* holder = parableGameObject.get())
                holder->transform().setPositionAndRotation(at->position(), at->rotation());
        // The preview is drawn from the first muzzle, also for launchers that have several.
        if (!w->projectilePosition.empty()) preview->shootPosition = w->projectilePosition[0];
        if (vehicleCameraManager)
            preview->setMainCameraTransform(vehicleCameraManager->getCurrentCameraTransform());
        preview->changeParableState(true);
    } else if (preview) {
        preview->changeParableState(false);
    }
}

void vehicleWeaponSystem::changeWeaponLaserState(bool state) {
    const vehicleWeapons* w = getCurrentWeapon();
    SceneObject* mesh = w ? w->weapon.get() : nullptr;
    if (!mesh) return;
    // The component is searched for only while the field is empty. The field must therefore be
    // cleared on a weapon change, or the previous weapon's laser would be switched.
    if (!currentVehicleLaser) currentVehicleLaser = mesh->getComponentInChildren<vehicleLaser>();
    if (vehicleLaser* laser = currentVehicleLaser.get()) {
        laser->changeLaserState(state);
        // Follows the state only when a laser was found, so laserStep does not use ammunition for
        // a weapon without one.
        usingLaser = state;
    }
}

// Casts a ray from the camera and raises autoShootOnTagActive when it meets a wanted target. It
// does not fire by itself; losing the target goes through resetAutoShootValues, which also
// releases the trigger.
void vehicleWeaponSystem::checkAutoShootOnTag() {
    const vehicleWeapons* w = getCurrentWeapon();
    const Transform* camera = mainCameraTransform.get();
    if (!w || !w->autoShootOnTag || !camera) {
        resetAutoShootValues();
        return;
    }
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(camera->position(), camera->forward(), hit,
                                  w->maxDistanceToRaycast, w->layerToAutoShoot.value) ||
        !hit.collider) {
        resetAutoShootValues();
        return;
    }
    SceneObject* found = &hit.collider->sceneObject();
    currentTargetDetectedOnAutoShootOnTag = found;
    // The same object as before keeps the earlier decision, so the tag and layer tests run once
    // per new object.
    if (found == previousTargetDetectedOnAutoShootOnTag.get()) return;
    previousTargetDetectedOnAutoShootOnTag = found;
    // The collider may be one part of a larger body, so the tag is read from the character or
    // vehicle it belongs to, or from the object itself if there is none.
    SceneObject* target = applyDamage::getCharacterOrVehicle(found);
    if (!target) target = found;
    const bool tagged = std::find(w->autoShootTagList.begin(), w->autoShootTagList.end(),
                                  target->tag()) != w->autoShootTagList.end();
    // Tests the bit for the target's layer. For a mask of 9 (bits 0 and 3), layer 3 gives 9 >> 3 =
    // 1 and passes, while layer 2 gives 2, whose lowest bit is 0, and fails.
    const bool layered = w->shootAtLayerToo && ((w->layerToAutoShoot.value >> target->layer()) & 1);
    if (tagged || layered)
        autoShootOnTagActive = true;
    else
        resetAutoShootValues();
}

// Returns at once when automatic fire is off, so it can be called on each step. Otherwise it acts
// as a trigger release and forgets the target, so that meeting the same object again starts a new
// decision.
void vehicleWeaponSystem::resetAutoShootValues() {
    if (!autoShootOnTagActive) return;
    shootWeapon(false);
    previousTargetDetectedOnAutoShootOnTag = nullptr;
    currentTargetDetectedOnAutoShootOnTag = nullptr;
    autoShootOnTagActive = false;
}

// Adds at most one mark per call while the trigger of a homing weapon is held. The number of marks
// stops at the number of muzzles, since each muzzle can chase just one.
void vehicleWeaponSystem::homingMarkStep() {
    const vehicleWeapons* w = getCurrentWeapon();
    if (!w || !aimingHomingProjectile || locatedEnemies.size() >= w->projectilePosition.size())
        return;
    const Transform* camera = mainCameraTransform.get();
    Vector3 origin = camera ? camera->position() : transform().position();
    // With a camera that takes no input, the view centre is not where the weapon aims, so the ray
    // starts at the weapon's look transform.
    if (usingCameraWithNoInput && weaponLookDirection) origin = weaponLookDirection->position();
    engine::RaycastHit hit;
    if (projectileDirectionToLook.sqrMagnitude() < 1e-10f ||
        !engine::Physics::raycast(origin, projectileDirectionToLook, hit, engine::Physics::infinity,
                                  layer.value) ||
        !hit.collider)
        return;
    SceneObject* owner = applyDamage::getCharacterOrVehicle(&hit.collider->sceneObject());
    // The player's own vehicle is excluded even if its tag is on the list.
    if (!owner || owner == vehicle.get()) return;
    if (std::find(w->tagToLocate.begin(), w->tagToLocate.end(), owner->tag()) ==
        w->tagToLocate.end())
        return;
    SceneObject* place = applyDamage::getPlaceToShootGameObject(owner);
    if (!place) return;
    // Marks store the place to shoot, not its owner, so the duplicate check has to compare places.
    for (const Ref<SceneObject>& marked : locatedEnemies)
        if (marked.get() == place) return;
    // The mark and its screen icon are added together; removeLocatedEnemiesIcons relies on this
    // list to find the icons again.
    locatedEnemies.push_back(place);
    QRN_Utils::addElementToPlayerScreenObjectivesManager(currentDriver.get(), place,
                                                         w->locatedEnemyIconName);
}

void vehicleWeaponSystem::removeLocatedEnemiesIcons() {
    for (const Ref<SceneObject>& marked : locatedEnemies)
        if (SceneObject* place = marked.get())
            QRN_Utils::removeElementToPlayerScreenObjectivesManager(currentDriver.get(), place);
    // Cleared after the icons are gone, as the list is what the loop uses to find them. Entries
    // that no longer resolve to an object are skipped.
    locatedEnemies.clear();
}

// Keeps a burning laser supplied. Ammunition and sound follow the fire rate, while the shake is
// requested on each step. An empty clip leads to a reload if the weapon allows it.
void vehicleWeaponSystem::laserStep() {
    if (!usingLaser) return;
    vehicleWeapons* w = getCurrentWeapon();
    if (!w) return;
    if (w->clipSize > 0) {
        if (engine::Animation* clip = w->weaponAnimation.get(); clip && !w->animation.empty())
            if (!clip->isPlaying(w->animation)) clip->play(w->animation);
        // With a fireRate of 0.5 the laser spends at most two units of ammunition per second,
        // however often this step runs.
        if (Time::time() > lastShoot + w->fireRate) {
            lastShoot = Time::time();
            checkIfEnableWeaponCursor();
            playWeaponSoundEffect(true);
            useAmmo();
        }
        checkShotShake();
    } else if (w->autoReloadWhenClipEmpty) {
        autoReload();
    }
}

// Finishes a shot begun in fireMuzzle. Without an animation the projectile leaves at once. With
// one, the clip plays forward, the projectile leaves, the clip plays backward, and then the
// launcher is ready again. The sign of the clip's speed records which half is running.
void vehicleWeaponSystem::launchStep() {
    if (!launchingProjectile) return;
    vehicleWeapons* w = getCurrentWeapon();
    if (!w) return;
    const Transform* camera = mainCameraTransform.get();
    const Vector3 forward = camera ? camera->forward() : transform().forward();
    if (!w->weapon || w->animation.empty()) {
        launchCurrentProjectile(forward);
        launchingProjectile = false;
        return;
    }
    engine::Animation* clip = w->weaponAnimation.get();
    // Without a clip player the launch stays pending.
    if (!clip || clip->isPlaying(w->animation)) return;
    engine::AnimationState* s = clip->state(w->animation);
    if (!s) return;
    if (s->speed > 0) {
        s->speed = -1;
        // Backward playback has to begin at the end of the clip; from time 0 there would be
        // nothing left to play.
        s->time = s->length();
        clip->play(w->animation);
        // Detached with its world pose kept, before the force is applied, so that the moving
        // weapon no longer carries it along.
        if (SceneObject* projectile = currentProjectile.get())
            projectile->transform().setParent(nullptr, true);
        launchCurrentProjectile(forward);
    } else {
        // The backward run is over: the flag is cleared so the next shot can prepare a projectile,
        // and the resting model becomes visible again.
        launchingProjectile = false;
        if (SceneObject* model = w->projectileModel.get()) model->setActive(true);
    }
}

// Spawns one effect per muzzle in a single call, which is why shootWeapon calls it before its own
// muzzle loop and not inside it.
void vehicleWeaponSystem::createMuzzleFlash() {
    const vehicleWeapons* w = getCurrentWeapon();
    if (!w || !w->muzzleParticles) return;
    for (const Ref<Transform>& muzzle : w->projectilePosition) {
        Transform* at = muzzle.get();
        if (!at) continue;
        SceneObject* effect =
            projectilesPoolEnabled
                ? QRN_PoolingSystem::Spawn(w->muzzleParticles.get(), at->position(), at->rotation(),
                                           maxAmountOfPoolElementsOnWeapon)
                : &engine::instantiate(*w->muzzleParticles, at->position(), at->rotation());
        if (!effect) continue;
        // Without the pool the effect is removed after one second. Pooled effects are not
        // destroyed here.
        if (!projectilesPoolEnabled) engine::Object::destroy(effect, 1);
        // Attached to the muzzle so that the flash moves with the vehicle.
        effect->transform().setParent(at, true);
    }
}

void vehicleWeaponSystem::createShells() {
    vehicleWeapons* w = getCurrentWeapon();
    if (!w || !w->ejectShellOnShot) return;
    for (const Ref<Transform>& port : w->shellPosition) {
        Transform* at = port.get();
        if (!at || !w->shell) continue;
        SceneObject* shell =
            projectilesPoolEnabled
                ? QRN_PoolingSystem::Spawn(w->shell.get(), at->position(), at->rotation(),
                                           maxAmountOfPoolElementsOnWeapon)
                : &engine::instantiate(*w->shell, at->position(), at->rotation());
        if (!shell) continue;
        const int sounds = static_cast<int>(w->shellDropAudioElements.size());
        // The integer range excludes its upper end, so four sounds give an index from 0 to 3.
        if (sounds > 0) lastShellDropIndex_ = engine::Random::range(0, sounds);
        // The index is a member that outlives the call and may come from a weapon with more
        // sounds, so it is checked against this weapon's list. An empty list gives an empty audio
        // element.
        const AudioElement drop =
            lastShellDropIndex_ >= 0 && lastShellDropIndex_ < sounds
                ? w->shellDropAudioElements[static_cast<std::size_t>(lastShellDropIndex_)]
                : AudioElement();
        if (auto* falling = shell->getComponent<weaponShellSystem>())
            falling->setShellValues(
                at->right() * (w->shellEjectionForce * QRN_Utils::getCurrentScaleTime()), nullptr,
                drop);
        shells.push_back(shell);
        // New shells go to the back, so the front one is the oldest. The 16th shell removes the
        // first and the count returns to 15.
        if (shells.size() > kMaxShells) {
            despawn(shells.front().get());
            shells.erase(shells.begin());
        }
        shellsOnSceneToRemove = true;
    }
    // Each call restarts the clean-up timer, so continued firing postpones the removal of the
    // shells.
    destroyShellsTimer = 0;
}

void vehicleWeaponSystem::checkShotShake() {
    const vehicleWeapons* w = getCurrentWeapon();
    vehicleCameraController* camera = vehicleCameraManager.get();
    if (!w || !camera || !w->shootShakeInfo.useDamageShake) return;
    const auto& s = w->shootShakeInfo;
    // One shared value uses the third-person shake in both views and ignores the two per-view
    // switches.
    if (s.sameValueBothViews)
        camera->setCameraExternalShake(s.thirdPersonDamageShake);
    else if (camera->isFirstPerson) {
        if (s.useDamageShakeInFirstPerson) camera->setCameraExternalShake(s.firstPersonDamageShake);
    } else if (s.useDamageShakeInThirdPerson) {
        camera->setCameraExternalShake(s.thirdPersonDamageShake);
    }
}

void vehicleWeaponSystem::playWeaponSoundEffect(bool hasAmmo) {
    vehicleWeapons* w = getCurrentWeapon();
    if (!w) return;
    if (hasAmmo) {
        // The vehicle's common effects source, when present, replaces the one stored in the
        // weapon's audio element.
        if (weaponsEffectsSource) w->shootAudioElement.audioSource = weaponsEffectsSource;
        if (w->shootAudioElement.clip) AudioPlayer::Play(&w->shootAudioElement, &sceneObject());
        return;
    }
    // The out-of-ammo click, at most once per fire rate.
    if (Time::time() <= lastShoot + w->fireRate) return;
    playOnSelf(outOfAmmoAudioElement);
    // The click shares lastShoot with real shots. That limits its repetition and also delays the
    // next real shot by one fire rate.
    lastShoot = Time::time();
    checkIfEnableWeaponCursor();
}

void vehicleWeaponSystem::enableMuzzleFlashLight() {
    const vehicleWeapons* w = getCurrentWeapon();
    if (!w || !w->useMuzzleFlash) return;
    // Stops the earlier flash first, otherwise its pending switch-off would cut the new flash
    // short.
    stopTask(muzzleFlashCoroutine_);
    muzzleFlashCoroutine_ = startTask(muzzleFlashTask(w->muzzleFlahsLight, w->muzzleFlahsDuration));
}

// Holds its own reference to the light, so changing weapon during the wait still turns off the
// light that was turned on. The reference is resolved again after the wait because the light may
// be gone by then.
engine::Task vehicleWeaponSystem::muzzleFlashTask(Ref<engine::Light> light, float duration) {
    if (engine::Light* l = light.get()) l->sceneObject().setActive(true);
    co_await engine::waitForSeconds(duration);
    if (engine::Light* l = light.get()) l->sceneObject().setActive(false);
}

// Swaps the selected weapon for the length of one checkShotShake call and then puts both fields
// back, so the weapon in use is unchanged. An index outside the list, such as 3 with three
// weapons, does nothing.
void vehicleWeaponSystem::testWeaponShake(int weaponIndex) {
    if (weaponIndex < 0 || weaponIndex >= static_cast<int>(weapons.size())) return;
    const int previous = choosedWeapon;
    const bool located = currentWeaponLocated;
    choosedWeapon = weaponIndex;
    currentWeaponLocated = true;
    checkShotShake();
    choosedWeapon = previous;
    currentWeaponLocated = located;
}
