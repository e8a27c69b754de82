// The melee weapons manager's durability pass-through: the inventory refreshes, reads,
// initialises, repairs and breaks the carried weapons' durability through it.
#include "engine/core/sceneObject.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"

namespace {
// Null stands both for a missing object and for an object without the component, so one test
// covers the two.
grabPhysicalObjectMeleeAttackSystem* weaponOf(
    const meleeWeaponsGrabbedManager::meleeWeaponGrabbedInfo& entry) {
    return entry.weaponStored
               ? entry.weaponStored->getComponent<grabPhysicalObjectMeleeAttackSystem>()
               : nullptr;
}
}  // namespace

// Durability counts once the runner checks it on attacks or on blocks. True also proves that there
// is a runner, which breakFullDurabilityOnCurrentWeapon relies on.
bool meleeWeaponsGrabbedManager::durabilityInUse() const {
    const grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    return runner &&
           (runner->checkDurabilityOnAttackEnabled || runner->checkDurabilityOnBlockEnabled);
}

// An entry that lost its object is passed over, because equipMeleeWeapon can add a second entry of
// the same name behind it. carryingWeapon is not asked, so a listed weapon that is not carried is
// found too.
grabPhysicalObjectMeleeAttackSystem* meleeWeaponsGrabbedManager::carriedWeaponByName(
    const std::string& weaponName) const {
    for (const meleeWeaponGrabbedInfo& entry : meleeWeaponGrabbedInfoList)
        if (entry.Name == weaponName && entry.weaponStored) return weaponOf(entry);
    return nullptr;
}

// Entries not carried are skipped here, unlike in the lookups by name. The shields are refreshed
// even when no weapon was.
void meleeWeaponsGrabbedManager::updateDurabilityAmountStateOnAllObjects() {
    if (!durabilityInUse()) return;
    for (const meleeWeaponGrabbedInfo& entry : meleeWeaponGrabbedInfoList)
        if (entry.carryingWeapon)
            if (grabPhysicalObjectMeleeAttackSystem* weapon = weaponOf(entry))
                weapon->updateDurabilityAmountState();
    updateDurabilityAmountStateOnAllShields();
}

void meleeWeaponsGrabbedManager::updateDurabilityAmountStateOnObjectByName(
    const std::string& weaponName) {
    if (!durabilityInUse()) return;
    if (grabPhysicalObjectMeleeAttackSystem* weapon = carriedWeaponByName(weaponName))
        weapon->updateDurabilityAmountState();
}

// -1 means that there is no amount to give: durability is not in use or no object has the name.
float meleeWeaponsGrabbedManager::getDurabilityAmountStateOnObjectByName(
    const std::string& weaponName) {
    if (!durabilityInUse()) return -1;
    // checkToDropWeaponFromList leaves the amount here. One read uses it up, whatever name is
    // asked: after dropping A at 40, a question about B clears the 40 and goes on to B's own
    // object, and a later one about A no longer finds it.
    if (!lastDroppedWeaponName.empty()) {
        const std::string stored = lastDroppedWeaponName;
        const float amount = lastDroppedWeaponDurability;
        lastDroppedWeaponName.clear();
        lastDroppedWeaponDurability = -1;
        if (stored == weaponName) return amount;
    }
    grabPhysicalObjectMeleeAttackSystem* weapon = carriedWeaponByName(weaponName);
    return weapon ? weapon->getDurabilityAmount() : -1;
}

void meleeWeaponsGrabbedManager::initializeDurabilityValue(float newAmount,
                                                           const std::string& weaponName,
                                                           int currentObjectIndex) {
    if (!durabilityInUse()) return;
    // A name without a stored weapon is passed over silently.
    if (grabPhysicalObjectMeleeAttackSystem* weapon = carriedWeaponByName(weaponName))
        weapon->initializeDurabilityValue(newAmount, currentObjectIndex);
}

void meleeWeaponsGrabbedManager::setInventoryObjectIndex(const std::string& weaponName,
                                                         int currentObjectIndex) {
    if (!durabilityInUse()) return;
    if (grabPhysicalObjectMeleeAttackSystem* weapon = carriedWeaponByName(weaponName))
        weapon->setInventoryObjectIndex(currentObjectIndex);
}

void meleeWeaponsGrabbedManager::repairObjectFully(const std::string& weaponName) {
    if (!durabilityInUse()) return;
    if (grabPhysicalObjectMeleeAttackSystem* weapon = carriedWeaponByName(weaponName))
        weapon->repairObjectFully();
}

void meleeWeaponsGrabbedManager::breakFullDurabilityOnCurrentWeapon() {
    grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    // durabilityInUse has to stay first: it is false without a runner, so the test ends before
    // runner is dereferenced.
    if (!durabilityInUse() || !meleeWeaponsGrabbedManagerActive || !runner->carryingObject) return;
    if (grabPhysicalObjectMeleeAttackSystem* weapon = runner->currentMeleeWeapon.get())
        weapon->breakFullDurabilityOnCurrentWeapon();
}
