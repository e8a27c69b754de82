/*
 * Measures how much of an offer a receiver can take and later adds it, resource by resource. Both
 * steps look the target up in the same way, so a reservation and its give reach the same
 * component. Callers ask getAmountToPick first and hand its result to give, which does not compare
 * the amount with the room again. The oxygen refill does both steps at once, without a
 * reservation.
 */
#include "src/items/containers/itemResourceReceiver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/sceneObject.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/health/health.h"
#include "src/locomotion/flight/jetpackSystem.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "src/powers/meters/oxygenSystem.h"
#include "src/powers/meters/staminaSystem.h"
#include "src/vehicles/manager/vehicleHUDManager.h"

namespace {

playerComponentsManager* registryOf(SceneObject* receiver) {
    return receiver ? receiver->getComponent<playerComponentsManager>() : nullptr;
}

// The getter is a pointer to a registry method, which lets one lookup serve each character
// resource. A registry that holds no such part does not end the search: the receiver's own
// components are tried next.
template <typename T, typename Getter>
T* part(SceneObject* receiver, Getter getter) {
    if (!receiver) return nullptr;
    if (playerComponentsManager* registry = registryOf(receiver))
        if (T* found = (registry->*getter)()) return found;
    return receiver->getComponent<T>();
}

// A HUD manager on the receiver itself wins; otherwise the damage helper is asked for the vehicle
// the receiver belongs to.
vehicleHUDManager* vehicleOf(SceneObject* receiver) {
    if (!receiver) return nullptr;
    if (auto* hud = receiver->getComponent<vehicleHUDManager>()) return hud;
    return applyDamage::getVehicleHUDManager(receiver);
}

// The room left below the maximum, never negative, never NaN; 0 for a bad offer.
float grant(float room, float offer) {
    // The comparisons are negated on purpose: NaN fails every comparison, so it ends here as 0,
    // which `offer <= 0` would let through. An offer of 50 with room for 20 gives 20.
    if (!(offer > 0) || !(room > 0)) return 0;
    return std::min(offer, room);
}

}  // namespace

float itemResourceReceiver::getAmountToPick(itemResource resource, SceneObject* receiver,
                                            float offer) {
    switch (resource) {
        case itemResource::energy: {
            // A character's power pool goes before a vehicle's boost, and give keeps the same
            // order. Swapping it in one place only would reserve on one component and add to the
            // other.
            if (auto* powers =
                    part<otherPowers>(receiver, &playerComponentsManager::getOtherPowers)) {
                const float taken = grant(powers->getEnergyAmountToLimit(), offer);
                powers->addAuxEnergyAmount(taken);
                return taken;
            }
            if (vehicleHUDManager* hud = vehicleOf(receiver)) {
                const float taken = grant(hud->maxBoostAmount - hud->boostAmount, offer);
                // Set from the bar, not added to the old promise, so repeated calls do not pile
                // up. With boost 60 of 100 and an offer of 50, taken is 40 and the promise becomes
                // 100.
                hud->auxPowerAmount = hud->boostAmount + taken;
                return taken;
            }
            return 0;
        }
        case itemResource::shield: {
            health* life = part<health>(receiver, &playerComponentsManager::getHealth);
            // The dead take no shield. give does not repeat this test, so it depends on the 0
            // returned here.
            if (!life || life->isDead()) return 0;
            const float taken = grant(life->getShieldAmountToLimit(), offer);
            life->addAuxShieldAmount(taken);
            return taken;
        }
        case itemResource::stamina: {
            auto* stamina =
                part<staminaSystem>(receiver, &playerComponentsManager::getStaminaSystem);
            // A meter that is switched off takes nothing, so the pickup is not spent on it.
            if (!stamina || !stamina->useStaminaEnabled) return 0;
            const float taken = grant(stamina->getStaminaAmountToLimit(), offer);
            stamina->addAuxStaminaAmount(taken);
            return taken;
        }
        case itemResource::oxygen: {
            auto* oxygen = part<oxygenSystem>(receiver, &playerComponentsManager::getOxygenSystem);
            if (!oxygen || !oxygen->oxygenSystemEnabled) return 0;
            const float taken = grant(oxygen->getOxygenAmountToLimit(), offer);
            oxygen->addAuxOxygenAmount(taken);
            return taken;
        }
        case itemResource::vehicleFuel: {
            vehicleHUDManager* hud = vehicleOf(receiver);
            if (!hud || !hud->vehicleUseFuel || hud->destroyed) return 0;
            // A vehicle's promised amounts are not kept in step with its bars: the room is
            // counted from the bar itself.
            const float taken = grant(hud->maxFuelAmount - hud->fuelAmount, offer);
            hud->auxFuelAmount = hud->fuelAmount + taken;
            return taken;
        }
        case itemResource::jetpackFuel: {
            auto* jetpack =
                part<jetpackSystem>(receiver, &playerComponentsManager::getJetpackSystem);
            // This branch writes no promised amount itself; it only limits the offer to what the
            // jetpack reports.
            return jetpack ? grant(jetpack->getJetpackFuelAmountToPick(), offer) : 0;
        }
    }
    // Reached only by a value outside the enumerators, which then counts as nothing to take.
    return 0;
}

void itemResourceReceiver::give(itemResource resource, SceneObject* receiver, float amount) {
    // Rejects zero, negative and NaN amounts before any component is looked up, so a measured 0
    // can be passed on without a test.
    if (!(amount > 0) || !receiver) return;
    switch (resource) {
        case itemResource::energy:
            if (auto* powers =
                    part<otherPowers>(receiver, &playerComponentsManager::getOtherPowers))
                powers->getEnergy(amount);
            else if (vehicleHUDManager* hud = vehicleOf(receiver))
                hud->getEnergy(amount);
            return;
        case itemResource::shield:
            if (health* life = part<health>(receiver, &playerComponentsManager::getHealth))
                life->setShield(amount);
            return;
        case itemResource::stamina:
            if (auto* stamina =
                    part<staminaSystem>(receiver, &playerComponentsManager::getStaminaSystem))
                stamina->getStamina(amount);
            return;
        case itemResource::oxygen:
            if (auto* oxygen =
                    part<oxygenSystem>(receiver, &playerComponentsManager::getOxygenSystem))
                oxygen->getOxygen(amount);
            return;
        case itemResource::vehicleFuel:
            if (vehicleHUDManager* hud = vehicleOf(receiver)) hud->getFuel(amount);
            return;
        case itemResource::jetpackFuel:
            if (auto* jetpack =
                    part<jetpackSystem>(receiver, &playerComponentsManager::getJetpackSystem))
                jetpack->getJetpackFuel(amount);
            return;
    }
}

void itemResourceReceiver::refillFullOxygen(SceneObject* receiver) {
    // The room is measured and given in one step, so there is no promise to settle. A full tank
    // has no room and is left alone.
    if (auto* oxygen = part<oxygenSystem>(receiver, &playerComponentsManager::getOxygenSystem))
        if (const float room = oxygen->getOxygenAmountToLimit(); room > 0) oxygen->getOxygen(room);
}
