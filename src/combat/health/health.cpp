#include "src/combat/health/health.h"

#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/particleSystem.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/damage/characterDamageReceiver.h"
#include "src/combat/health/damageInScreen.h"
#include "src/combat/health/shieldSystem.h"

health::health(const health&) = default;

void health::awake() {
    originalUseShieldState = useShield;
    originalUseWeakSpots = advancedSettings.useWeakSpots;
    shieldSystemLocated = mainShieldSystem.get() != nullptr;
    if (!damageInScreenManager) damageInScreenManager = getComponent<damageInScreen>();
    damageInScreeLocated = static_cast<bool>(damageInScreenManager);
}

void health::start() {
    // Stored or authored amounts out of range are clamped, with one warning, rather than kept:
    // a health below 0 would never die, a NaN one would never change again.
    if (!std::isfinite(maxHealthAmount) || maxHealthAmount < 0) {
        Debug::logWarning(
            sceneObject().name() + " had an invalid maximum health; it takes its health", this);
        maxHealthAmount = 0;
    }
    if (!std::isfinite(healthAmount) || healthAmount < 0) {
        Debug::logWarning(
            sceneObject().name() + " had a health below zero or not a number; it starts at 0",
            this);
        healthAmount = 0;
    }
    if (maxHealthAmount == 0) maxHealthAmount = healthAmount;
    if (healthAmount > maxHealthAmount) healthAmount = maxHealthAmount;
    auxHealthAmount = healthAmount;
    originalTag = sceneObject().tag();
    if (!ragdollManager) ragdollManager = sceneObject().getComponent<ragdollActivator>();
    // The hit effect lives under the object and plays where each hit lands.
    if (damagePrefab) {
        SceneObject& effect = engine::instantiate(*damagePrefab, &transform(), false);
        effect.transform().setLocalPosition(Vector3::zero());
        damageEffect = effect.getComponentInChildren<engine::ParticleSystem>(true);
        damageEffectLocated = static_cast<bool>(damageEffect);
    }
    if (SceneObject* mark = scorchMarkPrefab.get()) mark->setActive(false);
    setShieldState(useShield);
    // Body parts on the weak spots' transforms forward to this health.
    updateDamageReceivers();
    initializeOwnSlider();
    initializeHealthBar();
    bindBodyPartsAtStart();
    // Attackers aim at this point; a character without one gets it at its origin.
    if (placeToShootActive) {
        if (!placeToShoot) {
            SceneObject& point = SceneObject::create("Place To Shoot", &transform());
            point.transform().setLocalPosition(Vector3::zero());
            placeToShoot = &point.transform();
        }
        originalPlaceToShootPosition = placeToShoot->localPosition();
    }
    hasPlayerStatsManager = playerStatsManager.get() != nullptr;
    originalGeneralDamageMultiplier = generalDamageMultiplier;
    updateSlider(healthAmount);
    originalInvincibleValue = invincible;
    originalUseEventOnHealthValueList = useEventOnHealthValueList;
    originalActivateRagdollOnDamageReceivedState = advancedSettings.activateRagdollOnDamageReceived;
}

void health::update() {
    const float now = engine::Time::time();
    if (!initialized) {
        checkEventOnHealthValueList(true);
        initialized = true;
    }
    // The one-hit-per-projectile memory lasts 0.3 s after the last accepted hit.
    if (damageFromAttackersReceived && !damageFromAttackersReceivedList.empty() &&
        now > lastDamageTime + 0.3f) {
        damageFromAttackersReceivedList.clear();
        damageFromAttackersReceivedShotList.clear();
        damageFromAttackersReceived = false;
    }
    if (dead) {
        // The scene's resurrection sequence starts once per death, not every frame.
        if (resurrectAfterDelayEnabled && !pauseResurrectAfterDelay &&
            !resurrectAfterDelayEventSent && now > lastTimeDead + resurrectDelay) {
            resurrectAfterDelayEventSent = true;
            eventToResurrectAfterDelay.invoke();
        }
        return;
    }
    if (regenerateHealth && healthAmount < maxHealthAmount &&
        now > lastDamageTime + regenerateTime) {
        if (constantRegenerate) {
            if (regenerateSpeed > 0) getHealth(regenerateSpeed * engine::Time::deltaTime());
        } else {
            getHealth(regenerateAmount);
            lastDamageTime = now;
        }
    }
    shieldSystem* shield = mainShieldSystem.get();
    if (useShield && shield) {
        lastShieldAmountForSlider = shield->shieldAmount;
        // The shield's regeneration step runs every frame: run only on frames where the amount
        // changed, a shield waiting out its delay would never start to regenerate.
        shield->updateSliderState();
    }
}

void health::onDestroy() {
    // Only while the game runs: at shutdown or a scene's unloading the bars go with their
    // manager. Paused time does not count as stopped, so a bar never outlives its owner.
    const engine::Engine* running = engine::Engine::current();
    if (!running || running->isTearingDown() || running->quitRequested()) return;
    removeHealthSlider();
}

void health::changePlaceToShootPosition(bool state) {
    Transform* point = placeToShoot.get();
    if (!point) return;
    point->setLocalPosition(state ? originalPlaceToShootPosition - point->up()
                                  : originalPlaceToShootPosition);
}

void health::setPlaceToShootPositionOffset(float newValue) {
    if (Transform* point = placeToShoot.get())
        point->setLocalPosition(originalPlaceToShootPosition - point->up() * newValue);
}

void health::setPlaceToShootLocalPosition(Vector3 newValue) {
    if (Transform* point = placeToShoot.get()) point->setLocalPosition(newValue);
}

SceneObject* health::getPlaceToShootGameObjectWithHealthManagement() {
    Transform* point = placeToShoot.get();
    return point ? &point->sceneObject() : nullptr;
}

bool health::isCharacterInRagdollState() {
    ragdollActivator* ragdoll = ragdollManager.get();
    return ragdoll && advancedSettings.haveRagdoll &&
           ragdoll->playerState != ragdollActivator::healthState::alive;
}

Transform* health::getCharacterRootMotionTransform() {
    ragdollActivator* ragdoll = ragdollManager.get();
    return ragdoll ? ragdoll->currentRootMotion.get() : nullptr;
}

void health::killCharacterIfCurrentlyDrivingVehicle() {
    applyDamage::killCharacterIfCurrentlyDrivingVehicle(&sceneObject());
}

void health::explodeVehicleIfCharacterCurrentlyDriving() {
    applyDamage::explodeVehicleIfCharacterCurrentlyDriving(&sceneObject());
}
