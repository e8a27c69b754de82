// Firing powers: the shot gates (fire rate, aim, energy), bursts, ray shots resolved at once and
// projectiles flown by the projectile system, taken from the pool like the firearms' shots.
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/physics/rigidbody.h"
#include "src/character/controller/playerController.h"
#include "src/character/gravity/artificialObjectGravity.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/projectiles/projectileSystem.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/core/pooling/QRN_PoolingSystem.h"
#include "src/powers/energyPowers/otherPowers.h"

using engine::Time;

void otherPowers::setLastTimeFired() {
    lastTimeFired = Time::time();
    if (playerController* motor = playerControllerManager.get()) motor->setLastTimeFiring();
}

Vector3 otherPowers::setProjectileSpread() const {
    const Powers* power = const_cast<otherPowers*>(this)->getCurrentPower();
    const float a = power ? power->spreadAmount : 0;
    return Vector3(engine::Random::range(-a, a), engine::Random::range(-a, a),
                   engine::Random::range(-a, a));
}

void otherPowers::playShotSound(Powers& power) {
    Trelvik::Audio::AudioElement& sound = power.shootAudioElement;
    if (!sound.clip) sound.clip = power.shootSoundEffect;
    Trelvik::Audio::AudioPlayer::PlayOneShot(&sound, &sceneObject(), 1);
}

bool otherPowers::holdingNonMeleeObject() {
    grabObjects* grab = grabObjectsManager.get();
    return grab && grab->isGrabbedObject() && !grab->isCarryingMeleeWeapon();
}

void otherPowers::powerShoot(bool shootAtKeyDown) {
    Powers* power = getCurrentPower();
    if (!power) return;
    // The fire-rate clock moves on every call that passes it, whatever stops the shot later. The
    // release of a held ability always passes: dropped, it would leave the ability on after a
    // quick tap.
    const float now = Time::time();
    const float rate = power->useFireRate || power->automatic ? power->fireRate : minimumFireRate;
    const bool abilityRelease = !shootAtKeyDown && power->powerWithAbility && power->useUpButton;
    if (now < lastShoot + rate && !abilityRelease) return;
    lastShoot = now;
    if (!(isAimingPower() || firstPersonActive) || !settings.shootEnabled || !canMove) return;
    // A press with a held object (not a melee weapon) acts on that object instead of firing.
    if (holdingNonMeleeObject()) {
        grabObjectsManager->checkGrabbedObjectAction();
        return;
    }
    if (shootsettings.powerAmount < power->amountPowerNeeded || amountPowersEnabled <= 0) return;
    shootPaidPower(*power, shootAtKeyDown);
}

// The shot itself, once the character may pay for it.
void otherPowers::shootPaidPower(Powers& currentPower, bool shootAtKeyDown) {
    Powers* power = &currentPower;
    checkPowerAbility(shootAtKeyDown);
    // A homing power's press starts locating targets; its release with targets located fires
    // the volley (from the release handler, which spends the volley's cost once).
    if (power->isHommingProjectile && shootAtKeyDown) {
        homingProjectiles = true;
        return;
    }
    if (!shootAtKeyDown) {
        if (!power->isHommingProjectile || locatedEnemies.empty()) homingProjectiles = false;
        return;
    }
    if (power->automatic && power->useBurst && !shootingBurst && power->burstAmount >= 1) {
        currentBurstAmount = power->burstAmount;
        shootingBurst = true;
    }
    playShotSound(*power);
    usePowerBar(power->amountPowerNeeded);
    if (!usedByAI) checkPowerShake();
    if (power->useEventToCall) {
        power->eventToCall.invoke();
        return;
    }
    if (!power->powerWithAbility) fireProjectile(*power);
    activatePowerHandRecoil();
}

void otherPowers::fireProjectile(Powers& power) {
    engine::Transform* shootPoint = shootsettings.shootZone.get();
    engine::Transform* camera = mainCameraTransform.get();
    SceneObject* prefab = power.projectile.get();
    if (!shootPoint || !camera) return;
    // A power that fires projectiles needs a template carrying the projectile system.
    if (!prefab || !prefab->getComponent<projectileSystem>()) {
        Debug::logWarning("WARNING: power " + power.Name +
                          " has no projectile with a projectile system, the shot is skipped");
        return;
    }
    ++lastAmountOfFiredProjectiles;
    createShootParticles();
    SceneObject* projectile =
        projectilesPoolEnabled
            ? QRN_PoolingSystem::Spawn(prefab, shootPoint->position(), camera->rotation(),
                                       maxAmountOfPoolElementsOnWeapon)
            : &engine::instantiate(*prefab, shootPoint->position(), camera->rotation());
    if (!projectile) return;
    currentProjectile = projectile;
    Vector3 direction = camera->forward();

    engine::RaycastHit hit;
    // In first person a wall between the camera's aim and the hand stops the shot at the wall:
    // the camera and the shoot point see different things along the aim.
    bool blocked = false;
    if (aimingInFirstPerson) {
        engine::RaycastHit fromCamera, fromHand;
        const int mask = layerToDamage.value;
        const auto ignore = engine::QueryTriggerInteraction::Ignore;
        if (engine::Physics::raycast(camera->position(), direction, fromCamera,
                                     engine::Physics::infinity, mask, ignore) &&
            engine::Physics::raycast(shootPoint->position(), direction, fromHand,
                                     engine::Physics::infinity, mask, ignore))
            blocked = fromCamera.collider.get() != fromHand.collider.get();
    }
    if (power.launchProjectile) {
        // Thrown: the body waits kinematic until launched, falling along the character's
        // gravity when that is not the world's.
        Rigidbody* body = projectile->getComponent<Rigidbody>();
        if (body) body->setIsKinematic(true);
        if (playerController* motor = playerControllerManager.get())
            if (motor->currentNormal != Vector3::up()) {
                auto* gravity = projectile->getComponent<artificialObjectGravity>();
                if (!gravity) gravity = &projectile->addComponent<artificialObjectGravity>();
                gravity->setCurrentGravity(-motor->currentNormal);
            }
        if (power.useParableSpeed) {
            objectiveFound = aimRay(camera->position(), direction, hit);
            if (objectiveFound) aimedZone = hit.point;
        }
        if (body) launchCurrentProjectile(body, direction);
    } else if (!blocked && aimRay(camera->position(), direction, hit)) {
        // The projectile turns onto what the player aims at.
        projectile->transform().setRotation(
            Quaternion::lookRotation(hit.point - shootPoint->position()));
    }

    Vector3 spread = Vector3::zero();
    if (power.useProjectileSpread) {
        spread = setProjectileSpread();
        projectile->transform().rotate(spread, engine::Space::Self);
    }
    projectileSystem* shot = projectile->getComponent<projectileSystem>();
    shot->checkToResetProjectile();
    setProjectileInfo();
    shot->setProjectileInfo(power.newProjectileInfo);
    bool resolved = false;
    if (blocked || power.useRayCastShoot) {
        if (spread.sqrMagnitude() > 0)
            direction = Quaternion::euler(spread.x, spread.y, spread.z) * direction;
        if (aimRay(camera->position(), direction, hit))
            shot->rayCastShoot(hit.collider.get(), hit.point, direction);
        else
            shot->destroyProjectile();
        resolved = true;
    }
    if (power.isSeeker) {
        closestEnemy = setSeekerProjectileInfo();
        // A shot resolved along its ray has nothing left to steer.
        if (closestEnemy && !resolved) shot->setEnemy(closestEnemy.get());
    }
    if (!resolved) shot->initializeProjectile();
    if (power.applyForceAtShoot) {
        const Vector3& f = power.forceDirection;
        forceDirection = (camera->right() * f.x + camera->up() * f.y + camera->forward() * f.z) *
                         power.forceAmount;
        if (playerController* motor = playerControllerManager.get())
            motor->externalForce(forceDirection);
    }
}

void otherPowers::shootPower(bool state) {
    if (state) {
        if (shootingBurst) return;
        shooting = shootsettings.powerAmount > 0;
        powerShoot(true);
        setLastTimeFired();
    } else {
        shooting = false;
        powerShoot(false);
    }
}

void otherPowers::continueBurst() {
    const Powers* power = getCurrentPower();
    if (!power || Time::time() <= lastShoot + power->fireRate) return;
    if (--currentBurstAmount <= 0) {
        shootingBurst = false;
        powerShoot(false);
        return;
    }
    powerShoot(true);
}

void otherPowers::setBurstModeState(bool state) {
    if (Powers* power = getCurrentPower()) power->useBurst = state;
}

void otherPowers::setBurstAmount(int newAmount) {
    if (Powers* power = getCurrentPower()) power->burstAmount = newAmount;
}

bool otherPowers::fireInputAllowed() const {
    const playerController* motor = playerControllerManager.get();
    return !otherPowersInputPaused && !(motor && motor->closeCombatAttackInProcess) &&
           !playerCurrentlyBusy && powersModeActive && !playerIsDead && canMove;
}

void otherPowers::inputHoldOrReleaseShootPower(bool holdingButton) {
    if (!fireInputAllowed()) return;
    const Powers* power = getCurrentPower();
    if (!power) return;
    if (holdingButton) {
        checkFreeFireAimOnFire();
        if (!power->automatic || power->useBurst) shootPower(true);
        return;
    }
    shooting = false;
    powerShoot(false);
    if (homingProjectiles) fireHomingProjectiles();
    checkFreeFireAimOnFireRelease();
}

void otherPowers::inputHoldShootPower() {
    if (!fireInputAllowed()) return;
    const Powers* power = getCurrentPower();
    if (!power) return;
    checkFreeFireAimOnFire();
    if (power->automatic && !power->useBurst) shootPower(true);
}

void otherPowers::shootPowerExternally() {
    const bool wasAiming = aimingInThirdPerson;
    aimingInThirdPerson = true;
    shootPower(true);
    shooting = false;
    powerShoot(false);
    aimingInThirdPerson = wasAiming;
}

void otherPowers::shootPowerExternally(const std::string& powerName) {
    setCurrentPowerByName(powerName);
    shootPowerExternally();
}

void otherPowers::setOtherPowersInputPausedState(bool state) {
    otherPowersInputPaused = state;
    if (state && shooting) {
        shooting = false;
        powerShoot(false);
    }
}
