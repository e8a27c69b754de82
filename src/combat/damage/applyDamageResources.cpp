// applyDamage: the resources that pickups, items, triggers and rewards give to or take from a
// character or a vehicle (health, shield, energy, fuel, stamina, oxygen, money, experience,
// skill points, carrying weight, strength, ammunition), and the amount-to-pick reservations.
#include <algorithm>
#include <charconv>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/damage/characterDamageReceiver.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/health/health.h"
#include "src/combat/health/healthManagement.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/items/inventory/inventoryWeightManager.h"
#include "src/items/vendors/currencySystem.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "src/powers/meters/oxygenSystem.h"
#include "src/powers/meters/staminaSystem.h"
#include "src/progression/experience/playerExperienceSystem.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/weapons/vehicleWeaponSystem.h"

namespace {

// This lookup and the three after it accept a null object and answer null, so the methods below
// need no separate test for a missing object.
healthManagement* receiverOn(SceneObject* o) {
    return o ? o->getComponent<healthManagement>() : nullptr;
}
otherPowers* powersOn(SceneObject* o) {
    return o ? o->getComponent<otherPowers>() : nullptr;
}
vehicleHUDManager* vehicleOn(SceneObject* o) {
    return o ? o->getComponent<vehicleHUDManager>() : nullptr;
}
playerComponentsManager* registryOn(SceneObject* o) {
    return o ? o->getComponent<playerComponentsManager>() : nullptr;
}

// The shortest text that reads back as the value ("20", "12.5").
std::string numberText(float value) {
    // The shortest form of a float is far below 32 characters, so the conversion cannot run out of
    // room. It writes no terminating zero, which is why the string is built from the end pointer.
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, written.ptr);
}

// The common amount-to-pick rule over one owner's room; `log` prints the two lines.
float reserve(float room, float offered, bool log, auto&& addAux) {
    // With no room, nothing is logged and nothing is reserved. Otherwise the smaller figure wins:
    // a room of 30 takes 30 out of an offer of 50, but all of an offer of 20. The amount is noted
    // through addAux before it is returned; the resource itself is not raised here.
    if (room <= 0) return 0;
    if (log) engine::Debug::log("amount to refill " + numberText(room));
    const float taken = std::min(room, offered);
    if (log) engine::Debug::log(numberText(taken));
    addAux(taken);
    return taken;
}

// A whole amount from a random range: a uniform float between x and y, to the nearest whole
// number with halves going to the even neighbour.
int wholeFromRange(Vector2 range) {
    // A draw of 12.5 gives 12 and a draw of 13.5 gives 14.
    return Mathf::roundToInt(engine::Random::range(range.x, range.y));
}

}  // namespace

// ---- giving and taking ----

void applyDamage::setHeal(float healAmount, SceneObject* objectToHeal) {
    // An object without a healthManagement component is skipped silently, and the caller gets no
    // sign of it. Shield and fuel below behave the same way.
    if (healthManagement* receiver = receiverOn(objectToHeal))
        receiver->setHealWithHealthManagement(healAmount);
}

void applyDamage::setShield(float shieldAmount, SceneObject* objectToAddAmount) {
    if (healthManagement* receiver = receiverOn(objectToAddAmount))
        receiver->setShieldWithHealthManagement(shieldAmount);
}

// The object's own powers are served first, and the return keeps a character that also has a
// health receiver from getting the energy twice.
void applyDamage::setEnergy(float energyAmount, SceneObject* objectToRecharge) {
    if (otherPowers* powers = powersOn(objectToRecharge)) {
        powers->getEnergy(energyAmount);
        return;
    }
    if (healthManagement* receiver = receiverOn(objectToRecharge))
        receiver->setEnergyWithHealthManagement(energyAmount);
}

// Uses the same order as setEnergy, so energy is taken from the store that setEnergy fills.
void applyDamage::removeEnergy(float energyAmount, SceneObject* objectToRecharge) {
    if (otherPowers* powers = powersOn(objectToRecharge)) {
        powers->removeEnergy(energyAmount);
        return;
    }
    if (healthManagement* receiver = receiverOn(objectToRecharge))
        receiver->removeEnergyWithHealthManagement(energyAmount);
}

// Giving and removing fuel goes through the health receiver, while the fuel queries further down
// read the vehicle's hub. An object needs both components for the two sides to work together.
void applyDamage::setFuel(float fuelAmount, SceneObject* vehicle) {
    if (healthManagement* receiver = receiverOn(vehicle))
        receiver->setFuelWithHealthManagement(fuelAmount);
}

void applyDamage::removeFuel(float fuelAmount, SceneObject* vehicle) {
    if (healthManagement* receiver = receiverOn(vehicle))
        receiver->removeFuelWithHealthManagement(fuelAmount);
}

void applyDamage::setStamina(float staminaAmount, SceneObject* objectToAddAmount,
                             bool refillFullStamina) {
    // The registry is the only way in: a stamina system that the registry does not return is not
    // searched for on the object.
    playerComponentsManager* registry = registryOn(objectToAddAmount);
    staminaSystem* stamina = registry ? registry->getStaminaSystem() : nullptr;
    if (!stamina) return;
    // A full refill ignores the amount passed in and gives the difference: with an original amount
    // of 100 and 35 left, 65 is added. A character already at or above the original amount is left
    // untouched.
    if (refillFullStamina) {
        staminaAmount = stamina->getOriginalStaminaAmount() - stamina->getCurrentStaminaAmount();
        if (staminaAmount <= 0) return;
    }
    stamina->getStamina(staminaAmount);
}

void applyDamage::setOxygen(float oxygenAmount, SceneObject* objectToAddAmount) {
    playerComponentsManager* registry = registryOn(objectToAddAmount);
    if (oxygenSystem* oxygen = registry ? registry->getOxygenSystem() : nullptr)
        oxygen->getOxygen(oxygenAmount);
}

// Unlike the full stamina refill, no difference is worked out here; the oxygen system does the
// refill itself.
void applyDamage::refillFullOxygen(SceneObject* character) {
    playerComponentsManager* registry = registryOn(character);
    if (oxygenSystem* oxygen = registry ? registry->getOxygenSystem() : nullptr)
        oxygen->refillOxygen(0);
}

void applyDamage::setMoney(float moneyAmount, SceneObject* objectToAddAmount,
                           bool useMoneyRandomRange, Vector2 moneyRandomRange) {
    playerComponentsManager* registry = registryOn(objectToAddAmount);
    currencySystem* currency = registry ? registry->getCurrencySystem() : nullptr;
    // Tested before the random draw, so a character without a currency system does not use up a
    // random number.
    if (!currency) return;
    // A random amount is always whole, while a fixed amount keeps its fraction: 2.5 is passed on
    // as 2.5.
    if (useMoneyRandomRange) moneyAmount = static_cast<float>(wholeFromRange(moneyRandomRange));
    currency->increaseTotalMoneyAmount(moneyAmount);
}

void applyDamage::setExperience(float experienceAmount, SceneObject* objectToAddAmount,
                                Transform* objectTransform, bool useExperienceRandomRange,
                                Vector2 experienceRandomRange) {
    playerComponentsManager* registry = registryOn(objectToAddAmount);
    playerExperienceSystem* experience = registry ? registry->getPlayerExperienceSystem() : nullptr;
    if (!experience) return;
    // The two sources round differently: a random draw of 12.9 becomes 13, while a fixed 12.9 is
    // cut to 12.
    const int amount = useExperienceRandomRange ? wholeFromRange(experienceRandomRange)
                                                : static_cast<int>(experienceAmount);
    experience->getExperienceAmount(amount, objectTransform, true, "");
}

void applyDamage::setExperienceMultiplier(float experienceMultiplierAmount,
                                          SceneObject* objectToAddAmount,
                                          float experienceMultiplierDuration) {
    playerComponentsManager* registry = registryOn(objectToAddAmount);
    if (playerExperienceSystem* experience =
            registry ? registry->getPlayerExperienceSystem() : nullptr)
        experience->setExperienceMultiplier(experienceMultiplierAmount,
                                            experienceMultiplierDuration);
}

// The fraction is cut off, not rounded: 1.9 gives 1 point and 0.5 gives 0.
void applyDamage::setSkillPoints(float skillPointsAmount, SceneObject* objectToAddAmount) {
    playerComponentsManager* registry = registryOn(objectToAddAmount);
    if (playerExperienceSystem* experience =
            registry ? registry->getPlayerExperienceSystem() : nullptr)
        experience->getSkillPoints(static_cast<int>(skillPointsAmount));
}

void applyDamage::increaseInventoryBagWeight(float weightToIncrease,
                                             SceneObject* objectToAddAmount) {
    playerComponentsManager* registry = registryOn(objectToAddAmount);
    if (inventoryWeightManager* weight = registry ? registry->getInventoryWeightManager() : nullptr)
        weight->increaseInventoryBagWeight(weightToIncrease);
}

// Strength is changed through the character's grabObjects component, so a character whose registry
// returns none keeps its strength as it is.
void applyDamage::increaseStrengthAmountAndUpdateStat(float strengthToIncrease,
                                                      SceneObject* objectToAddAmount) {
    playerComponentsManager* registry = registryOn(objectToAddAmount);
    if (grabObjects* grab = registry ? registry->getGrabObjects() : nullptr)
        grab->increaseStrengthAmountAndUpdateStat(strengthToIncrease);
}

// ---- queries ----

float applyDamage::getCurrentEnergyAmount(SceneObject* character) {
    // Own powers answer first, then the health receiver. The final 0 also stands for an object
    // with no energy at all, so it cannot be told apart from an empty store.
    if (otherPowers* powers = powersOn(character)) return powers->getCurrentEnergyAmount();
    if (healthManagement* receiver = receiverOn(character))
        return receiver->getCurrentEnergyAmountWithHealthManagement();
    return 0;
}

// The fallback here is the vehicle's hub, not the health receiver that getCurrentEnergyAmount
// uses. For a vehicle the maximum is its boost maximum.
float applyDamage::getMaxEnergyAmount(SceneObject* character) {
    if (otherPowers* powers = powersOn(character)) return powers->getMaxEnergyAmount();
    if (vehicleHUDManager* vehicle = vehicleOn(character)) return vehicle->maxBoostAmount;
    return 0;
}

float applyDamage::getAuxEnergyAmount(SceneObject* character) {
    if (otherPowers* powers = powersOn(character)) return powers->getAuxEnergyAmount();
    if (vehicleHUDManager* vehicle = vehicleOn(character)) return vehicle->getAuxEnergyAmount();
    return 0;
}

// Chooses the store in the same order as getAuxEnergyAmount, so what is added here is what that
// query reads. The vehicle's figure is changed directly, with no limit applied at this point.
void applyDamage::addAuxEnergyAmount(SceneObject* character, float amount) {
    if (otherPowers* powers = powersOn(character))
        powers->addAuxEnergyAmount(amount);
    else if (vehicleHUDManager* vehicle = vehicleOn(character))
        vehicle->auxPowerAmount += amount;
}

// Powers that are not full do not settle the question, unlike in the other energy queries: the
// health receiver is still asked, and either one can report full.
bool applyDamage::checkIfMaxEnergy(SceneObject* character) {
    if (otherPowers* powers = powersOn(character);
        powers && powers->getCurrentEnergyAmount() >= powers->getMaxEnergyAmount())
        return true;
    healthManagement* receiver = receiverOn(character);
    return receiver && receiver->checkIfMaxEnergyWithHealthManagement();
}

// Only the vehicle's hub is asked; an object without one reports 0, as getAuxFuelAmount does.
float applyDamage::getMaxFuelAmount(SceneObject* vehicle) {
    vehicleHUDManager* v = vehicleOn(vehicle);
    return v ? v->getMaxFuelAmount() : 0;
}

float applyDamage::getAuxFuelAmount(SceneObject* vehicle) {
    vehicleHUDManager* v = vehicleOn(vehicle);
    return v ? v->getAuxFuelAmount() : 0;
}

void applyDamage::addAuxFuelAmount(SceneObject* vehicle, float amount) {
    if (vehicleHUDManager* v = vehicleOn(vehicle)) v->addAuxFuelAmount(amount);
}

// ---- amount to pick ----

float applyDamage::getHealthAmountToPick(SceneObject* character, float amount) {
    // The receiver applies the pick rule for health itself, so neither reserve nor its log lines
    // are used here.
    healthManagement* receiver = receiverOn(character);
    return receiver ? receiver->getHealthAmountToPickWithHealthManagement(amount) : 0;
}

// Shield room is read from the characterDamageReceiver, and the reservation goes back to the same
// component. The object passed in must carry that component itself.
float applyDamage::getShieldAmountToPick(SceneObject* character, float amount) {
    auto* part = character ? character->getComponent<characterDamageReceiver>() : nullptr;
    if (!part) return 0;
    return reserve(part->getShieldAmountToLimit(), amount, true,
                   [part](float taken) { part->addAuxShieldAmount(taken); });
}

float applyDamage::getStaminaAmountToPick(SceneObject* character, float amount) {
    playerComponentsManager* registry = registryOn(character);
    staminaSystem* stamina = registry ? registry->getStaminaSystem() : nullptr;
    if (!stamina) return 0;
    return reserve(stamina->getStaminaAmountToLimit(), amount, true,
                   [stamina](float taken) { stamina->addAuxStaminaAmount(taken); });
}

// Same rule as stamina, but with logging off.
float applyDamage::getOxygenAmountToPick(SceneObject* character, float amount) {
    playerComponentsManager* registry = registryOn(character);
    oxygenSystem* oxygen = registry ? registry->getOxygenSystem() : nullptr;
    if (!oxygen) return 0;
    return reserve(oxygen->getOxygenAmountToLimit(), amount, false,
                   [oxygen](float taken) { oxygen->addAuxOxygenAmount(taken); });
}

float applyDamage::getEnergyAmountToPick(SceneObject* character, float amount) {
    // A character's own powers answer first: a full character in a vehicle takes nothing.
    if (otherPowers* powers = powersOn(character)) {
        // Written out instead of using reserve because reserve prints both log lines or none, and
        // this branch prints only the room.
        const float room = powers->getEnergyAmountToLimit();
        if (room <= 0) return 0;
        engine::Debug::log("amount to refill " + numberText(room));
        const float taken = std::min(room, amount);
        powers->addAuxEnergyAmount(taken);
        return taken;
    }
    // Reached only by an object without powers of its own. The reservation lands in
    // auxPowerAmount, the same field that addAuxEnergyAmount raises for a vehicle.
    vehicleHUDManager* vehicle = vehicleOn(character);
    if (!vehicle) return 0;
    return reserve(vehicle->getEnergyAmountToLimit(), amount, false,
                   [vehicle](float taken) { vehicle->auxPowerAmount += taken; });
}

// The reservation goes through the hub's addAuxFuelAmount, so the room is read from and noted on
// the same component.
float applyDamage::getFuelAmountToPick(SceneObject* vehicle, float amount) {
    vehicleHUDManager* v = vehicleOn(vehicle);
    if (!v) return 0;
    return reserve(v->getFuelAmountToLimit(), amount, true,
                   [v](float taken) { v->addAuxFuelAmount(taken); });
}

int applyDamage::getPlayerWeaponAmmoAmountToPick(playerWeaponsManager* weaponsManager,
                                                 const std::string& weaponName,
                                                 int ammoAmuntToAdd) {
    if (!weaponsManager) return 0;
    // The last enabled weapon of that exact name.
    playerWeaponSystem* weapon = nullptr;
    for (const Ref<IKWeaponSystem>& held : weaponsManager->getPlayerWeaponList()) {
        // Empty entries and disabled weapons are passed over, so a disabled weapon of the right
        // name takes no ammunition.
        if (!held || !held->weaponEnabled) continue;
        playerWeaponSystem* firearm = held->weaponSystemManager.get();
        // There is no break on a match, and that is what lets a later weapon of the same name
        // replace an earlier one.
        if (firearm && held->getWeaponSystemName() == weaponName) weapon = firearm;
    }
    // A weapon that is missing or cannot take more ammunition gives 0 before anything is logged.
    if (!weapon || !weapon->canIncreaseRemainAmmo()) return 0;
    // Unlike reserve, this has no early return for a room of 0: both lines are still printed, and
    // only the reservation is skipped. With a room of 40 and an offer of 30, 30 rounds are
    // reserved and returned.
    const int room = weapon->ammoAmountToMaximumLimit();
    engine::Debug::log("amount to refill " + numberText(room));
    const int taken = std::min(room, ammoAmuntToAdd);
    engine::Debug::log(numberText(taken));
    if (taken > 0) weapon->addAuxRemainAmmo(taken);
    return taken;
}

int applyDamage::getVehicleWeaponAmmoAmountToPick(vehicleWeaponSystem* weaponsManager,
                                                  const std::string& weaponName,
                                                  int ammoAmuntToAdd) {
    if (!weaponsManager) return 0;
    // The last enabled weapon of that exact name; no log lines for vehicles.
    vehicleWeaponSystem::vehicleWeapons* weapon = nullptr;
    // The loop must go by reference, because the pointer kept here has to lead to the entry in the
    // vehicle's own list; the reservation below is made on that entry. The pointer holds only
    // while that list is not resized.
    for (vehicleWeaponSystem::vehicleWeapons& mounted : weaponsManager->weapons)
        if (mounted.enabled && mounted.Name == weaponName) weapon = &mounted;
    if (!weapon || !weaponsManager->canIncreaseRemainAmmo(*weapon)) return 0;
    const int taken = std::min(weaponsManager->ammoAmountToMaximumLimit(*weapon), ammoAmuntToAdd);
    // Only a positive amount is noted as reserved, the same guard as for the player's weapons.
    if (taken > 0) weaponsManager->addAuxRemainAmmo(*weapon, taken);
    return taken;
}
