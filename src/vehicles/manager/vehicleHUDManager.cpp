/*
 * Holds the state of one vehicle (health, boost and fuel) and runs it from the first frame to the
 * removal of the wreck. Hits come in through setDamage, which lowers the health and, at 0, marks
 * the vehicle destroyed and blows it apart; update then fades the pieces and has the riders'
 * system remove the vehicle. Refills go through getHealth, getEnergy and getFuel, which do nothing
 * on a destroyed vehicle. Beside each amount runs an auxiliary one, which lets pickups reserve
 * room before their refill arrives. The destroyed flag ties these paths together, so it has to be
 * set or cleared before the steps that depend on it.
 */
#include "src/vehicles/manager/vehicleHUDManager.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/layerMask.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/particleSystem.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/ui/slider.h"
#include "src/character/controller/playerController.h"
#include "src/combat/health/damageInScreen.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/items/inventory/useInventoryObject.h"
#include "src/progression/map/mapObjectInformation.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/controllers/vehicleController.h"
#include "src/vehicles/riders/IKDrivingSystem.h"

using engine::Time;

void vehicleHUDManager::start() {
    // A sound or source set directly on the vehicle takes precedence over what the audio element
    // already holds; unset ones leave the element as it is.
    if (destroyedSound) destroyedAudioElement.clip = destroyedSound;
    if (destroyedSource) destroyedAudioElement.audioSource = destroyedSource;
    mainRigidbodyLocated = static_cast<bool>(mainRigidbody);
    // A maximum of 0 takes the starting amount; pickups reserve against full bars.
    if (maxHealthAmount == 0) maxHealthAmount = healthAmount;
    // Like the health, these have to be filled in before the auxiliary amounts below copy them,
    // and before the tank is emptied. Otherwise a tank that starts empty would also end up with a
    // maximum of 0.
    if (maxBoostAmount == 0) maxBoostAmount = boostAmount;
    if (maxFuelAmount == 0) maxFuelAmount = fuelAmount;
    auxHealthAmount = maxHealthAmount;
    auxPowerAmount = maxBoostAmount;
    auxFuelAmount = maxFuelAmount;
    // Vehicles assembled in code have no prepared lists: they are made once, here.
    if (damageParticles && fireParticles.empty()) setVehicleParticleSystemList();
    // Fires start switched off; changeDamageParticlesValue switches them on again when the health
    // is low enough, which is why the check for starting damage comes last in this method.
    if (useDamageParticles && damageParticles)
        for (const Ref<engine::ParticleSystem>& fire : fireParticles)
            if (fire && fire->sceneObject().activeSelf()) fire->sceneObject().setActive(false);
    if (startWithGasTankEmpty) fuelAmount = 0;
    // The tank's trigger is open only when the tank starts empty.
    if (gasTankGameObject) setGasTankState(startWithGasTankEmpty);
    mainVehicleControllerFound = static_cast<bool>(mainVehicleController);
    mainVehicleGravityControlFound = static_cast<bool>(vehicleGravitymanager);
    // A list that was filled beforehand is kept; only an empty one is built here.
    if (colliderParts.empty()) setColliderList();
    if (usedByAI && !isBeingDriven) activaAIVehicle();
    // A vehicle that starts damaged already burns.
    if (healthAmount < maxHealthAmount && useDamageParticles)
        changeDamageParticlesValue(true, healthAmount / 10);
}

// The vehicle controller is stepped from here only if it asks for it, and no longer once the
// vehicle is destroyed. The wreck is handled last, so it also advances when nobody is driving.
void vehicleHUDManager::update() {
    vehicleController* controller = mainVehicleController.get();
    if (controller && controller->callVehicleUpdateEachFrame && !destroyed && controller->enabled())
        controller->vehicleUpdate();
    // Refills and seat updates run only while the vehicle is driven. The amounts are passed by
    // value and the reference times by reference, so a refill changes an amount only through
    // getHealth, getEnergy or getFuel, which also update the bars.
    if (isBeingDriven) {
        if (healthAmount < maxHealthAmount)
            updateRegeneration(healthStatName, regenerateHealth, constantHealthRegenerate,
                               regenerateHealthSpeed, regenerateHealthTime, regenerateHealthAmount,
                               healthAmount, maxHealthAmount, lastDamageTime);
        if (boostAmount < maxBoostAmount)
            updateRegeneration(energyStatName, regenerateBoost, constantBoostRegenerate,
                               regenerateBoostSpeed, regenerateBoostTime, regenerateBoostAmount,
                               boostAmount, maxBoostAmount, lastBoostTime);
        if (fuelAmount < maxFuelAmount)
            updateRegeneration(fuelStatName, regenerateFuel, constantFuelRegenerate,
                               regenerateFuelSpeed, regenerateFuelTime, regenerateFuelAmount,
                               fuelAmount, maxFuelAmount, lastFuelTime);
        if (IKDrivingSystem* rider = IKDrivingManager.get()) rider->updateSeatsStates();
    }
    // The flag spares clearing an empty list every frame. After a last damage at 10.0 s the list
    // is kept until the clock is past 10.4 s.
    if (projectilesListContainsElements && Time::time() > lastDamageTime + 0.4f) {
        projectilesReceived.clear();
        projectilesListContainsElements = false;
    }
    updateWreck();
}

// One routine serves all three amounts and picks the one to refill by comparing statName with the
// three stat names. These must therefore differ: with two equal names, the first match in the
// order health, energy, fuel would take the refill.
void vehicleHUDManager::updateRegeneration(const std::string& statName, bool regenerate,
                                           bool constant, float speed, float delay,
                                           float stepAmount, float amount, float maximum,
                                           float& referenceTime) {
    if (!regenerate || destroyed) return;
    float toAdd = 0;
    // Constant mode adds a little every frame: at a speed of 10 and a frame of 0.02 s, 0.2. The
    // other mode adds stepAmount at once and restarts the wait, so a delay of 3 and a step of 10
    // give 10 about every 3 seconds.
    if (constant) {
        // The reference time stays: the refill runs every frame once the delay has passed.
        if (speed > 0 && amount < maximum && Time::time() > referenceTime + delay)
            toAdd = Time::deltaTime() * speed;
    } else if (amount < maximum && Time::time() > referenceTime + delay) {
        toAdd = stepAmount;
        referenceTime = Time::time();
    }
    if (toAdd <= 0) return;
    if (statName == healthStatName)
        getHealth(toAdd);
    else if (statName == energyStatName)
        getEnergy(toAdd);
    else if (statName == fuelStatName)
        getFuel(toAdd);
}

// The bars are optional: without one the amount still changes and only the display is skipped. The
// same holds for the energy and fuel bars.
void vehicleHUDManager::updateHealthSlider(float value) {
    if (engine::Slider* bar = vehicleHealth.get()) bar->setValue(value);
}

void vehicleHUDManager::updateEnergySlider(float value) {
    if (engine::Slider* bar = vehicleBoost.get()) bar->setValue(value);
}

void vehicleHUDManager::updateFuelSlider(float value) {
    if (engine::Slider* bar = vehicleFuel.get()) bar->setValue(value);
}

// Adds health up to the maximum: at 90 of 100, a heal of 25 ends at 100. The new health must be
// stored before the fires are updated, as they are judged by it.
void vehicleHUDManager::getHealth(float amount) {
    if (destroyed) return;
    healthAmount = std::min(healthAmount + amount, maxHealthAmount);
    updateHealthSlider(healthAmount);
    if (useDamageParticles) changeDamageParticlesValue(false, amount);
    if (damageInScreen* numbers = damageInScreenManager.get())
        numbers->showScreenInfo(amount, false, Vector3::zero(), healthAmount, 0);
    // The reservation is brought back to the real amount once health has arrived, so room that was
    // reserved but not used becomes free again.
    auxHealthAmount = healthAmount;
}

void vehicleHUDManager::getEnergy(float amount) {
    if (destroyed) return;
    boostAmount = std::min(boostAmount + amount, maxBoostAmount);
    updateEnergySlider(boostAmount);
    auxPowerAmount = boostAmount;
}

// Unlike getEnergy this also works on a destroyed vehicle. Taking 30 from 20 leaves 0, never a
// negative amount.
void vehicleHUDManager::removeEnergy(float amount) {
    boostAmount = std::max(boostAmount - amount, 0.0f);
    updateEnergySlider(boostAmount);
    auxPowerAmount = boostAmount;
}

// Adds fuel despite its name. When the sum goes past the maximum it is cut back and the tank's
// trigger is closed, so the tank can't be used again until fuel has been burnt or removed.
void vehicleHUDManager::getFuel(float amount) {
    if (destroyed) return;
    fuelAmount += amount;
    if (fuelAmount > maxFuelAmount) {
        fuelAmount = maxFuelAmount;
        setGasTankState(false);
    }
    updateFuelSlider(fuelAmount);
    auxFuelAmount = fuelAmount;
}

// Clearing first lets the list be rebuilt without listing a fire twice.
void vehicleHUDManager::setVehicleParticleSystemList() {
    fireParticles.clear();
    if (SceneObject* parent = damageParticles.get())
        for (engine::ParticleSystem* fire :
             parent->getComponentsInChildren<engine::ParticleSystem>(true))
            fireParticles.push_back(fire);
}

// Whether the fires burn depends on healthAmount, while amount only changes their size; callers
// must therefore store the new health before they call this. At a health of 0 or less the fires
// are switched off at once, since the explosion takes over.
void vehicleHUDManager::changeDamageParticlesValue(bool damage, float amount) {
    if (!damageParticles) return;
    if (healthAmount <= 0) {
        for (const Ref<engine::ParticleSystem>& fire : fireParticles)
            if (fire && fire->sceneObject().activeSelf()) fire->sceneObject().setActive(false);
        return;
    }
    // The percentage of the maximum (maximum / (100 / percentage), without dividing by 0).
    const float threshold = maxHealthAmount * healthPercentageDamageParticles / 100;
    // Damage makes the fires grow and healing makes them shrink: 20 points of damage add 1 to the
    // size multiplier, and 20 points healed take 1 away. With a maximum of 200 and a percentage of
    // 30 this applies from a health of 60 downwards.
    const float change = amount * 0.05f * (damage ? 1.0f : -1.0f);
    for (const Ref<engine::ParticleSystem>& ref : fireParticles) {
        engine::ParticleSystem* fire = ref.get();
        if (!fire) continue;
        if (healthAmount <= threshold) {
            if (!fire->sceneObject().activeSelf()) {
                fire->sceneObject().setActive(true);
                fire->main.loop = true;
            }
            if (!fire->isPlaying()) fire->play();
            fire->main.startSize.setMultiplier(fire->main.startSize.multiplier() + change);
        } else if (fire->isPlaying()) {
            // It dies out instead of stopping at once.
            fire->main.loop = false;
        }
    }
}

// Vehicles without a tank object pass through here unharmed, so the fuel methods needn't check for
// one.
void vehicleHUDManager::setGasTankState(bool state) {
    if (useInventoryObject* tank = gasTankManager.get()) tank->enableOrDisableTrigger(state);
}

// Adds as much fuel as the tank object reports as used; an amount of 0 or less is skipped.
void vehicleHUDManager::refillFuelTank() {
    if (useInventoryObject* tank = gasTankManager.get(); tank && tank->getCurrentAmountUsed() > 0)
        getFuel(static_cast<float>(tank->getCurrentAmountUsed()));
}

// Lets the driver refuel from the inventory without leaving the seat. It needs a driven vehicle, a
// tank and a known driver, otherwise nothing happens.
void vehicleHUDManager::refillFuelTankByInventoryObject() {
    useInventoryObject* tank = gasTankManager.get();
    SceneObject* driver = getCurrentDriver();
    if (!isBeingDriven || !tank || !driver) return;
    // The tank is made automatic only for this one use. The type must be switched before the
    // character is handed over and restored afterwards, or the tank would stay automatic for later
    // users.
    tank->setUseInventoryType(useInventoryObject::useInventoryObjectType::automatic);
    tank->setCharacterDirectly(driver);
    tank->setOriginalUseInventoryType();
}

// Takes a given amount at once, whereas useFuel burns by time. With infinite fuel the tank is
// filled up instead, and a vehicle that uses no fuel ignores the call.
void vehicleHUDManager::removeFuel(float amount) {
    if (!vehicleUseFuel) return;
    if (infiniteFuel) {
        fuelAmount = maxFuelAmount;
        updateFuelSlider(fuelAmount);
        return;
    }
    if (fuelAmount > 0) {
        fuelAmount -= amount;
        auxFuelAmount = fuelAmount;
        fuelAmount = std::max(fuelAmount, 0.0f);
        if (fuelAmount < maxFuelAmount) setGasTankState(true);
    }
    updateFuelSlider(fuelAmount);
}

// Burns boost for one frame and answers whether the boost works in it. With 0.1 left and 0.2 due
// this frame, the amount stops at 0 and the answer is still true; the next frame answers false.
bool vehicleHUDManager::useBoost(bool moving) {
    if (!moving) return false;
    if (infiniteBoost) {
        boostAmount = maxBoostAmount;
    } else if (boostAmount > 0) {
        boostAmount -= Time::deltaTime() * boostUseRate;
        auxPowerAmount = boostAmount;
        boostAmount = std::max(boostAmount, 0.0f);
    } else {
        return false;
    }
    updateEnergySlider(boostAmount);
    // Each frame of boosting moves the time that the refill waits from, so boost doesn't come back
    // while it is in use.
    lastBoostTime = Time::time();
    return true;
}

bool vehicleHUDManager::useFuel() {
    // True here means that the vehicle may run: one that needs no fuel, or whose use of fuel is
    // paused, is never held back by an empty tank.
    if (!vehicleUseFuel || pauseVehicleUseFuel) return true;
    if (infiniteFuel) {
        fuelAmount = maxFuelAmount;
    } else {
        // The frame in which the tank runs dry still answers true; the next one does not.
        if (fuelAmount <= 0) return false;
        fuelAmount -= Time::deltaTime() * fuelUseRate;
        auxFuelAmount = fuelAmount;
        fuelAmount = std::max(fuelAmount, 0.0f);
        if (fuelAmount < maxFuelAmount) setGasTankState(true);
    }
    updateFuelSlider(fuelAmount);
    lastFuelTime = Time::time();
    return true;
}

// Reserves health for a pickup without healing yet. With a maximum of 100 and 70 reserved, a
// request for 50 gets 30 and a second request gets 0, so two pickups can't both fill the same gap.
// getHealth later adds the real amount.
float vehicleHUDManager::getHealthAmountToPick(float amount) {
    const float room = maxHealthAmount - auxHealthAmount;
    if (room <= 0) return 0;
    const float taken = std::min(room, amount);
    auxHealthAmount += taken;
    return taken;
}

// Damage sent straight to the hub takes this way; hits on a part come through the part's receiver
// and arrive already scaled.
void vehicleHUDManager::setDamageWithHealthManagement(float damageAmount, Vector3 fromDirection,
                                                      Vector3 damagePos, SceneObject* attacker,
                                                      SceneObject* projectile, bool damageConstant,
                                                      bool searchClosestWeakSpot, bool, bool, bool,
                                                      bool, int, int) {
    setDamage(damageAmount, fromDirection, damagePos, attacker, projectile, damageConstant,
              searchClosestWeakSpot, false);
}

// Handles a hit in a fixed order: repeated projectiles are sorted out, weak spots may raise the
// amount, the health drops, the displays follow, and a health of 0 starts the destruction. The
// weak spot's own callback comes last, when it is known whether the hit was fatal.
void vehicleHUDManager::setDamage(float amount, Vector3 fromDirection, Vector3 damagePos,
                                  SceneObject* bulletOwner, SceneObject* projectile,
                                  bool damageConstant, bool searchClosestWeakSpot,
                                  bool damageCanBeBlocked) {
    // One projectile damages the vehicle once until it has gone 0.4 s without damage.
    if (!damageConstant) {
        for (const Ref<SceneObject>& seen : projectilesReceived)
            if (projectile && seen.get() == projectile) return;
        projectilesReceived.push_back(projectile);
        projectilesListContainsElements = true;
    }
    // Drops entries that no longer refer to an object, including the empty one just added for a
    // hit without a projectile. Such hits are therefore never taken for repeats.
    std::erase_if(projectilesReceived, [](const Ref<SceneObject>& r) { return !r; });
    if (projectilesReceived.empty()) projectilesListContainsElements = false;

    if (invincible || amount <= 0 || destroyed) return;

    // The driver feels the hit through the vehicle camera.
    if (isBeingDriven)
        if (IKDrivingSystem* rider = IKDrivingManager.get())
            if (vehicleCameraController* camera = rider->vehicleCameraManager.get();
                camera && camera->shakeSettings.useDamageShake)
                camera->setDamageCameraShake();

    if (searchClosestWeakSpot && useWeakSpots) {
        lastWeakSpotIndex = getClosesWeakSpotIndex(damagePos);
        // Spots matter only when the hit wouldn't empty the health anyway. An index of -1 means
        // that no usable spot was found.
        if (lastWeakSpotIndex >= 0 && amount < healthAmount) {
            damageReceiverInfo& spot = advancedSettings.damageReceiverList[lastWeakSpotIndex];
            // Raising the amount to the full remaining health makes the hit fatal. With a required
            // value of 25, a hit of 25 counts as an ordinary one and a hit of 26 kills.
            if (spot.killedWithOneShoot &&
                (!spot.needMinValueToBeKilled || amount > spot.minValueToBeKilled))
                amount = healthAmount;
            // The spot's own points fall by the amount as raised above. Once they are used up the
            // flag is set, so the event fires a single time and later hits skip this block.
            if (spot.useHealthAmountOnSpot && !spot.healthAmountOnSpotEmtpy) {
                spot.healhtAmountOnSpot -= amount;
                if (spot.healhtAmountOnSpot <= 0) {
                    spot.eventOnEmtpyHealthAmountOnSpot.invoke();
                    spot.healthAmountOnSpotEmtpy = true;
                    if (spot.killCharacterOnEmtpyHealthAmountOnSpot) amount = healthAmount;
                }
            }
        }
    }

    // Caps the hit at the health that is left: a hit of 30 at a health of 12 applies and displays
    // 12, and the health lands on 0.
    const float applied = std::min(amount, healthAmount);
    healthAmount -= applied;
    auxHealthAmount = healthAmount;
    if (isBeingDriven) updateHealthSlider(healthAmount);
    if (damageInScreen* numbers = damageInScreenManager.get())
        numbers->showScreenInfo(applied, true, fromDirection, healthAmount, 0);
    if (useDamageParticles) changeDamageParticlesValue(true, applied);
    lastDamageTime = Time::time();
    if (healthAmount <= 0) {
        healthAmount = 0;
        // Set before the destruction starts, so damage that its callbacks cause is turned away by
        // the check above instead of destroying the vehicle a second time.
        destroyed = true;
        destroyVehicle(damagePos);
    }
    if (searchClosestWeakSpot && useWeakSpots && lastWeakSpotIndex >= 0) {
        damageReceiverInfo& spot = advancedSettings.damageReceiverList[lastWeakSpotIndex];
        if ((spot.sendFunctionWhenDamage || (spot.sendFunctionWhenDie && destroyed)) &&
            spot.damageFunction.hasBoundCallbacks())
            spot.damageFunction.invoke();
        // Resets the index so that a later hit can't report to this spot by mistake.
        lastWeakSpotIndex = -1;
    }
}

// Damage with no outside source: the vehicle stands in as both attacker and projectile, and the
// hit point lies 1.5 units above its origin. Weak spots aren't searched, so the amount is applied
// as given.
void vehicleHUDManager::damageVehicle(float damageAmount) {
    setDamage(damageAmount, transform().forward(), transform().position() + transform().up() * 1.5f,
              &sceneObject(), &sceneObject(), false, false, false);
}

// Asks for damage equal to the remaining health, so the destruction follows the normal path
// through setDamage. A vehicle that is invincible or already destroyed is left as it is.
void vehicleHUDManager::destroyVehicle() {
    damageVehicle(healthAmount);
}

// Carries out the destruction after setDamage has set the flag; damagePosition is the centre of
// the explosion force. With the explosion switched off, only the event and the shutdown through
// the riders' system remain.
void vehicleHUDManager::destroyVehicle(Vector3 damagePosition) {
    callEventOnDestroyed();
    IKDrivingSystem* rider = IKDrivingManager.get();
    if (explodeVehicleWhenDestroyedEnabled) {
        if (SceneObject* effect = destroyedParticles.get(); effect && useDestroyedParticles)
            engine::instantiate(*effect, transform().position(), transform().rotation(),
                                &transform());
        if (destroyedAudioElement.clip || destroyedAudioElement.audioSource)
            Trelvik::Audio::AudioPlayer::Play(&destroyedAudioElement, &sceneObject());
        if (Transform* aim = placeToShoot.get()) aim->sceneObject().setActive(false);
        // Stops the main body and makes it kinematic, so the hull stays in place while the pieces
        // fly off with bodies of their own.
        if (Rigidbody* body = mainRigidbody.get()) {
            body->setVelocity(Vector3::zero());
            body->setIsKinematic(true);
        }
        // The pieces must not push the characters still aboard.
        std::vector<Collider*> passengerColliders;
        if (rider)
            for (const IKDrivingSystem::passengerComponents& record : rider->passengerComponentsList)
                if (const playerController* motor = record.playerControllerManager.get())
                    if (Collider* c = motor->mainCollider.get()) passengerColliders.push_back(c);
        // The intact vehicle's colliders are switched off, except those on the ignore list, before
        // the pieces get theirs; otherwise the pieces would start inside them.
        for (const Ref<Collider>& c : colliderWithoutMeshesParts) {
            if (!c) continue;
            const bool kept = std::any_of(
                colliderWithoutMeshesPartsToIgnore.begin(), colliderWithoutMeshesPartsToIgnore.end(),
                [&](const Ref<Collider>& k) { return k.get() == c.get(); });
            if (!kept) c->setEnabled(false);
        }
        const bool fading = fadeVehiclePiecesOnDestroyed && removePiecesWhenDestroyed;
        // The shader is looked up by name only when the pieces are going to fade and none has been
        // assigned.
        if (fading && !destroyedMeshShader)
            destroyedMeshShader = engine::Shader::find(defaultShaderName);
        const int ignoreRaycast = engine::LayerMask::nameToLayer("Ignore Raycast");
        for (vehiclePartInfo& part : vehiclePartInfoList) {
            engine::Renderer* renderer = part.mainRenderer.get();
            SceneObject* piece = part.vehiclePartGameObject.get();
            // Parts that are hidden, missing or particle effects are not turned into wreckage.
            if (!renderer || !renderer->enabled() || !piece ||
                piece->getComponent<engine::ParticleSystem>())
                continue;
            if (fading)
                for (Ref<engine::Material>& m : std::vector<Ref<engine::Material>>(renderer->materials()))
                    if (m) {
                        if (destroyedMeshShader) m->setShader(destroyedMeshShader.get());
                        // updateWreck fades exactly the materials gathered here, so a piece whose
                        // materials are left out would keep its full opacity.
                        rendererParts.push_back(m);
                    }
            if (ignoreRaycast >= 0) piece->setLayer(ignoreRaycast);
            // Without this setting a part gets neither a body nor a collider here, though its
            // materials are already listed for fading.
            if (!setCollidersOnAllVehicleMeshParts) continue;
            // When a custom list of pieces exists, the force is left to the loop below; the
            // ordinary parts still get their colliders.
            if (!useCustomVehiclePartsToDestroy) {
                Rigidbody* body = part.mainRigidbody.get();
                if (!body) body = &piece->addComponent<Rigidbody>();
                part.mainRigidbody = body;
                body->addExplosionForce(vehicleExplosionForce, damagePosition,
                                        vehicleExplosionRadius, 3, vehicleExplosionForceMode);
            }
            addPieceCollider(*piece, part.mainCollider.get(), passengerColliders);
        }
        if (useCustomVehiclePartsToDestroy) {
            if (useEventOnCustomVehicleParts) eventOnCustomVehicleParts.invoke();
            for (vehiclePartInfo& part : customVehiclePartsListToDestroy) {
                SceneObject* piece = part.vehiclePartGameObject.get();
                if (!piece) continue;
                Rigidbody* body = part.mainRigidbody.get();
                if (!body) body = &piece->addComponent<Rigidbody>();
                part.mainRigidbody = body;
                body->addExplosionForce(customVehiclePartsExplosionForce, damagePosition,
                                        customVehiclePartsExplosionRadius, 3,
                                        customVehiclePartsExplosionForceMode);
                if (part.addCollider)
                    addPieceCollider(*piece, part.mainCollider.get(), passengerColliders);
            }
        }
    }
    // The riders' system is told even when nothing explodes, and only after the passengers'
    // colliders have been read from its list.
    if (rider) rider->disableVehicle();
    if (explodeVehicleWhenDestroyedEnabled)
        if (auto* marker = sceneObject().getComponent<mapObjectInformation>())
            marker->removeMapObject();
}

// Finds a collider for a flying piece in three steps: the one given, one already on the piece, or
// a new box. One that already existed loses its physics material. The piece is then set to ignore
// each passenger's collider.
void vehicleHUDManager::addPieceCollider(SceneObject& piece, Collider* existing,
                                         const std::vector<Collider*>& passengerColliders) {
    Collider* collider = existing;
    if (!collider) collider = piece.getComponent<Collider>();
    if (!collider)
        collider = &piece.addComponent<engine::BoxCollider>();
    else
        collider->setMaterial(nullptr);
    colliderWithMeshesParts.push_back(collider);
    for (Collider* passenger : passengerColliders)
        if (passenger && passenger != collider) engine::Physics::ignoreCollision(*collider, *passenger);
}

// Called every frame, it does its work only between the destruction and the setting of
// vehicleDisabled. If the pieces are to stay, that flag is set at once and the wreck is left
// standing.
void vehicleHUDManager::updateWreck() {
    if (!destroyed || vehicleDisabled) return;
    if (!removePiecesWhenDestroyed) {
        vehicleDisabled = true;
        return;
    }
    // The wait runs down first; only when it is over do the pieces fade or, with fading off,
    // vanish together with the vehicle.
    if (timeToFadePieces > 0) timeToFadePieces -= Time::deltaTime();
    if (timeToFadePieces > 0) return;
    if (fadeVehiclePiecesOnDestroyed) {
        bool faded = true;
        for (Ref<engine::Material>& m : rendererParts) {
            engine::Material* material = m.get();
            if (!material) continue;
            engine::Color c = material->color();
            // Alpha falls by a fifth per second, so a fully opaque piece takes 5 seconds. One
            // material still above 0 keeps the wreck for another frame, while an empty list counts
            // as faded.
            c.a -= Time::deltaTime() / 5;
            material->setColor(c);
            if (c.a > 0) faded = false;
        }
        if (!faded) return;
    }
    vehicleDisabled = true;
    if (IKDrivingSystem* rider = IKDrivingManager.get()) rider->destroyVehicle();
}

// Fires only when state events are switched on and a callback is bound.
void vehicleHUDManager::callEventOnDestroyed() {
    if (useEventsOnStateChanged && eventOnDestroyed.hasBoundCallbacks()) eventOnDestroyed.invoke();
}

// Restores a destroyed vehicle; an intact one is left alone. The flag must be cleared first
// because getHealth, getFuel and getEnergy return early while it is set. The controller and the
// riders' system follow, and the event fires last, when everything is restored.
void vehicleHUDManager::fixDestroyedVehicle() {
    if (!destroyed) return;
    destroyed = false;
    getHealth(maxHealthAmount);
    getFuel(maxFuelAmount);
    getEnergy(maxBoostAmount);
    if (vehicleController* controller = mainVehicleController.get())
        controller->fixDestroyedVehicle();
    if (IKDrivingSystem* rider = IKDrivingManager.get()) rider->fixDestroyedVehicle();
    eventOnFixDestroyedVehicle.invoke();
}

// Measures from the hit to each spot and keeps the nearest. Distances of 2, 0.5 and 0.5 give index
// 1, since a later spot must be strictly closer to win. Spots without a transform are logged and
// skipped, and with none left the answer is -1.
int vehicleHUDManager::getClosesWeakSpotIndex(Vector3 collisionPosition) {
    int best = -1;
    float bestDistance = 0;
    const auto& spots = advancedSettings.damageReceiverList;
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const Transform* spot = spots[i].spotTransform.get();
        if (!spot) {
            engine::Debug::log(
                "WARNING: some damage spot is not configured properly in the vehicle " +
                    vehicleName,
                this);
            continue;
        }
        const float d = Vector3::distance(collisionPosition, spot->position());
        if (best < 0 || d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    if (best >= 0 && advancedSettings.showGizmo) engine::Debug::log(spots[best].name, this);
    return best;
}

// Removes the vehicle without an explosion or a wreck. Where a riders' system exists the removal
// is left to it, and the early return keeps this object from being destroyed here as well.
void vehicleHUDManager::destroyVehicleAtOnce() {
    // The passengers are put off first: seated, they would go with the vehicle.
    if (IKDrivingSystem* rider = IKDrivingManager.get()) {
        rider->forceAllPassengersToGetOffFromVehicle();
        rider->destroyVehicle();
        return;
    }
    engine::Object::destroy(&sceneObject());
}

// The table starts as a copy of the base class's, so the health messages keep working beside the
// vehicle's own. It is built on the first call and then shared by all vehicles. The texts are the
// names that senders use, so renaming one here cuts off its senders without a compile error.
const engine::MessageTable* vehicleHUDManager::messageTable() const {
    using H = vehicleHUDManager;
    static const engine::MessageTable table =
        engine::MessageTable(healthManagement::messageTable())
            .add("activateDevice", &H::activateDevice)
            // The devices user names itself before it uses the vehicle.
            .add("setCurrentUser", &H::setCurrentPassenger)
            .add("inputGetOffFromVehicle", &H::inputGetOffFromVehicle)
            .add("inputEject", &H::inputEject)
            .add("inputEjectWithFreeFloatingMode", &H::inputEjectWithFreeFloatingMode)
            .add("inputHoldOrReleaseSecondaryButton", &H::inputHoldOrReleaseSecondaryButton)
            .add("inputRefillFuelTankByInventoryObject",
                 &H::inputRefillFuelTankByInventoryObject)
            .add("inputJump", &H::inputJump)
            .add("inputHoldOrReleaseJump", &H::inputHoldOrReleaseJump)
            .add("inputHoldOrReleaseTurbo", &H::inputHoldOrReleaseTurbo)
            .add("inputSetTurnOnState", &H::inputSetTurnOnState)
            .add("inputHorn", &H::inputHorn)
            .add("inputShowControlsMenu", &H::inputShowControlsMenu)
            .add("inputUnLockCursor", &H::inputUnLockCursor)
            .add("inputHoldOrReleaseBrake", &H::inputHoldOrReleaseBrake)
            .add("inputSelfDestruct", &H::inputSelfDestruct);
    return &table;
}
