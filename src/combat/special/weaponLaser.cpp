/*
 * Drives a weapon's beam once per frame: update() checks ammunition, plays the sound on its
 * interval, then draws and applies either a single straight beam or a chain of reflected ones.
 * Both variants cast from the camera but draw from this object, and both send their hits through
 * damageTarget(), which decides whether damage is due. `reloading` locks the laser after the
 * magazine runs out; when it clears, the beam stays off until it is enabled again.
 * setWeaponLaserState() is the switch that also keeps the light, line and hit effects in step with
 * the flag.
 */
#include "src/combat/special/weaponLaser.h"

#include <algorithm>
#include <limits>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/lineRenderer.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/audio/AudioPlayer.h"

namespace {
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
}

void weaponLaser::start() {
    if (laserEffect) laserEffectAudioElement.clip = laserEffect;
    if (mainAudioSource) laserEffectAudioElement.audioSource = mainAudioSource;
    startTask(laserAnimation());
    // The limit counts casts, not bounces: a setting of 10 becomes 11, the direct beam plus ten
    // reflections.
    reflactionLimit++;
    if (engine::LineRenderer* line = lRenderer.get()) line->setPositionCount(0);
}

void weaponLaser::initializeComponents() {
    if (componentsInitialized) return;
    // Set before the lookup, so the search is made once. The weapon and its manager must be linked
    // by the first call, or the character and camera are not filled in here.
    componentsInitialized = true;
    playerWeaponSystem* weapon = weaponManager.get();
    playerWeaponsManager* manager = weapon ? weapon->weaponsManager.get() : nullptr;
    auto* registry =
        manager ? manager->sceneObject().getComponent<playerComponentsManager>() : nullptr;
    if (!registry) return;
    if (playerController* controller = registry->getPlayerController())
        playerControllerGameObject = &controller->sceneObject();
    if (playerCamera* camera = registry->getPlayerCamera())
        mainCameraTransform = camera->getCameraTransform();
}

void weaponLaser::setWeaponLaserState(bool state) {
    // While locked, even a request to switch on ends as off. The visuals need no work here,
    // because update() turns the laser off before it sets the lock.
    if (reloading) {
        weaponLaserEnabled = false;
        return;
    }
    initializeComponents();
    weaponLaserEnabled = state;
    // Only a change from off to on restarts the warm-up. Repeated enabling would otherwise keep
    // pushing back the first damage.
    if (state && !laserActivePreviously) lastTimeLaserActive = Time::time();
    laserActivePreviously = state;
    if (SceneObject* light = laserLight.get()) light->setActive(state);
    if (state) {
        // Detached while the beam is on so that the smoke does not follow this object as it turns;
        // it is attached again on switching off.
        if (SceneObject* smoke = hitSmoke.get()) smoke->transform().setParent(nullptr);
    } else {
        if (engine::LineRenderer* line = lRenderer.get()) line->setPositionCount(0);
        hideHitEffects();
        if (SceneObject* smoke = hitSmoke.get()) smoke->transform().setParent(&transform());
    }
}

void weaponLaser::setLaserInfo(int type, SceneObject* device, Vector3 position) {
    // The number is cast unchecked, so it has to be a value of laserDevice::laserType.
    takeDeviceBeam(static_cast<laserDevice::laserType>(type), device, position);
}

bool weaponLaser::isOwnCharacter(SceneObject* object) const {
    SceneObject* character = playerControllerGameObject.get();
    // Only the character's own scene object matches; a collider on a child object does not. Before
    // the character is resolved the answer is false.
    return character && object == character;
}

void weaponLaser::update() {
    playerWeaponSystem* weapon = weaponManager.get();
    if (reloading) {
        // The lock opens once the weapon has ammunition, is carried and is no longer reloading.
        // Without a weapon it stays closed.
        if (weapon && weapon->remainAmmoInClip() && weapon->carryingWeapon() && !weapon->reloading)
            reloading = false;
        else
            return;
    }
    if (!weaponLaserEnabled) return;
    // With a rate of 0.5 and energy last spent at 10.0, the next use comes after 10.5; a rate of 0
    // spends on every frame. Without a weapon the beam costs nothing.
    if (weapon && Time::time() > lastTimeUsed + useEnergyRate) {
        if (weapon->remainAmmoInClip() && !weapon->reloading) {
            weapon->useAmmo(std::min(amountEnergyUsed, weapon->getWeaponClipSize()));
            lastTimeUsed = Time::time();
            // The inventory shows the weapon's ammunition: it follows the energy used.
            if (playerWeaponsManager* manager = weapon->weaponsManager.get())
                manager->checkToUpdateInventoryWeaponAmmoText();
        }
        // Tested again after spending, so the beam goes out in the same frame that empties the
        // magazine.
        if (!weapon->remainAmmoInClip() || weapon->reloading) {
            // Has to precede the lock: with `reloading` already true the call would return early
            // and leave the light, line and hit effects on.
            setWeaponLaserState(false);
            reloading = true;
            return;
        }
    }
    if (Time::time() > lastTimeSoundPlayed + playSoundRate) {
        lastTimeSoundPlayed = Time::time();
        if (laserEffectAudioElement.clip)
            Trelvik::Audio::AudioPlayer::PlayOneShot(&laserEffectAudioElement, &sceneObject(), 1);
    }
    if (lasertype == laserDevice::laserType::refraction)
        refractionBeam();
    else
        simpleBeam();
}

void weaponLaser::refractionBeam() {
    engine::LineRenderer* line = lRenderer.get();
    Transform* view = mainCameraTransform.get();
    if (!line || !view) return;
    // Keeps at least one cast when the limit was set to zero or less.
    reflactionLimit = std::max(reflactionLimit, 1);
    const int limit = reflactionLimit;
    rayOrigin = view->position();
    rayDirection = view->forward().normalized();
    nPoints = limit;
    line->useWorldSpace = true;
    line->setPositionCount(nPoints);
    line->setPosition(0, transform().position());
    engine::RaycastHit hit;
    for (int i = 0; i < limit; ++i) {
        const bool found =
            engine::Physics::raycast(rayOrigin, rayDirection, hit, kUnlimited, layer.value);
        SceneObject* object = found && hit.collider ? &hit.collider->sceneObject() : nullptr;
        if (i == 0) {
            if (found) {
                // The next cast starts at the hit point and follows the mirrored direction. A ray
                // going (1, -1, 0) onto a floor with normal (0, 1, 0) leaves along (1, 1, 0), then
                // normalized.
                inDirection = Vector3::reflect(rayDirection, hit.normal);
                rayOrigin = hit.point;
                rayDirection = inDirection.normalized();
                if (limit == 1) {
                    line->setPositionCount(nPoints);
                    nPoints++;
                }
                if (line->positionCount() > 1) line->setPosition(1, hit.point);
                laserDistance = hit.distance;
                if (!isOwnCharacter(object)) damageTarget(object, -rayDirection, hit.point);
            } else {
                laserDistance = 1000;
                // With nothing hit, this object takes the camera's rotation, the line falls back
                // to two points and no reflections are tried.
                if (view) transform().setRotation(view->rotation());
                hideHitEffects();
                line->setPositionCount(2);
                line->setPosition(0, transform().position());
                line->setPosition(1, transform().forward() * 1000);
                return;
            }
            continue;
        }
        if (!found) continue;
        inDirection = Vector3::reflect(rayDirection, hit.normal);
        rayOrigin = hit.point;
        rayDirection = inDirection.normalized();
        // The line grows with each later hit, always far enough to hold this hit's point.
        line->setPositionCount(std::max(nPoints, i + 2));
        nPoints++;
        line->setPosition(i + 1, hit.point);
        // The effects belong to the end of the chain: with 11 casts they appear when i is 10, not
        // at the bounces before it.
        if (i + 1 == limit) showHitEffects(hit.point, hit.normal);
        connectIfTarget(object);
        if (!isOwnCharacter(object)) damageTarget(object, -rayDirection, hit.point);
        laserDistance = hit.distance;
    }
}

void weaponLaser::simpleBeam() {
    animateLaser();
    engine::LineRenderer* line = lRenderer.get();
    Transform* view = mainCameraTransform.get();
    if (!view) return;
    // The camera's forward is the direction simple-mode hits report.
    rayDirection = view->forward().normalized();
    engine::RaycastHit hit;
    if (engine::Physics::raycast(view->position(), view->forward(), hit, kUnlimited, layer.value)) {
        SceneObject* object = hit.collider ? &hit.collider->sceneObject() : nullptr;
        // The cast uses the camera, so this object must be turned toward the hit before its
        // forward is used below.
        transform().lookAt(hit.point);
        connectIfTarget(object);
        if (!isOwnCharacter(object)) damageTarget(object, -rayDirection, hit.point);
        laserDistance = hit.distance;
        // Pulled back slightly along the beam to stay in front of the surface: a hit at z = 5 on a
        // beam along +z puts the effects at z = 4.98.
        showHitEffects(hit.point - transform().forward() * 0.02f, hit.normal);
        if (line) {
            line->useWorldSpace = true;
            line->setPositionCount(2);
            line->setPosition(0, transform().position());
            line->setPosition(1, hit.point);
        }
    } else {
        transform().setRotation(Quaternion::lookRotation(view->forward(), Vector3::up()));
        hideHitEffects();
        laserDistance = 1000;
        if (line) {
            line->useWorldSpace = true;
            line->setPositionCount(2);
            line->setPosition(0, transform().position());
            line->setPosition(1, transform().forward() * 1000);
        }
    }
}

// Applies damage to one hit object when it is due; a null target is ignored. laserDirection points
// back against the beam and is negated again for checkHealth().
void weaponLaser::damageTarget(SceneObject* target, Vector3 laserDirection, Vector3 hitPoint) {
    if (!target) return;
    canDamage = false;
    if (useMinTimeToUseLaserDamageRate) {
        // Both waits must be over. Switched on at 10 with a minimum of 2 and a rate of 0.5, damage
        // starts after 12 and repeats after 12.5 at the earliest. The timer is shared by the
        // targets, so in a reflected beam the first one damaged uses up that frame's turn.
        if (Time::time() > lastTimeLaserActive + minTimeToUseLaserDamageRate &&
            Time::time() > lastTimeLaserDamage + laserDamageRate) {
            lastTimeLaserDamage = Time::time();
            canDamage = true;
        }
    } else {
        // Without the rate, laserDamage applies per call: 0.3 at 60 frames per second is about 18
        // per second on one target.
        canDamage = true;
    }
    if (!canDamage) return;
    const playerWeaponSystem* weapon = weaponManager.get();
    // With no weapon linked, shields count, the damage can be blocked and the type is -1.
    const bool ignoreShield = weapon && weapon->weaponSettings.ignoreShield;
    const bool canBeBlocked = !weapon || weapon->weaponSettings.damageCanBeBlocked;
    const int typeID = weapon ? weapon->weaponSettings.damageTypeID : -1;
    applyDamage::checkHealth(&sceneObject(), target, laserDamage, -laserDirection, hitPoint,
                             playerControllerGameObject.get(), true, true, ignoreShield, false,
                             canBeBlocked, false, -1, typeID);
}

const engine::MessageTable* weaponLaser::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("enableWeaponLaser", &weaponLaser::enableWeaponLaser)
            .add("disableWeaponLaser", &weaponLaser::disableWeaponLaser)
            .add("setWeaponLaserState", &weaponLaser::setWeaponLaserState)
            .add("removeLaserInfo", &weaponLaser::removeLaserInfo);
    return &table;
}
