// The setters through which attachments change the firearm they are mounted on. Each acts on
// `currentWeaponSystemWithAttachment` (the attachment system sets it before it runs an
// attachment's callbacks) and does nothing while it is unset.
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

// Passes each attachment change on to the firearm held in `currentWeaponSystemWithAttachment`,
// through the method of the same name there; the manager keeps no copy of the values. The macro
// reads the reference once, tests it and calls through the resulting pointer, so the arguments are
// not even evaluated when no firearm is set. Its do/while wrapper turns a use into a single
// statement that takes a semicolon and can stand under an `if` without capturing a following
// `else`. No result comes back, so a change dropped for want of a firearm is silent.
#define WITH_TARGET(call)                                                                       \
    do {                                                                                        \
        if (playerWeaponSystem* target = currentWeaponSystemWithAttachment.get()) target->call; \
    } while (false)

// The firearm reached here is not necessarily `currentWeaponSystem`, which the tag and
// target-marking checks read, so set the attachment reference first when changing a weapon.
void playerWeaponsManager::setNumberKey(int newNumberKey) {
    WITH_TARGET(setNumberKey(newNumberKey));
}
void playerWeaponsManager::setMagazineSize(int magazineSize) {
    WITH_TARGET(setMagazineSize(magazineSize));
}
// Takes no value because the firearm itself has to supply the size to go back to; the manager
// holds none to pass.
void playerWeaponsManager::setOriginalMagazineSize() {
    WITH_TARGET(setOriginalMagazineSize());
}
void playerWeaponsManager::setSilencerState(bool state) {
    WITH_TARGET(setSilencerState(state));
}
void playerWeaponsManager::setAutomaticFireMode(bool state) {
    WITH_TARGET(setAutomaticFireMode(state));
}
void playerWeaponsManager::setOriginalAutomaticFireMode() {
    WITH_TARGET(setOriginalAutomaticFireMode());
}
void playerWeaponsManager::setFireRate(float newFireRate) {
    WITH_TARGET(setFireRate(newFireRate));
}
void playerWeaponsManager::setOriginalFireRate() {
    WITH_TARGET(setOriginalFireRate());
}
void playerWeaponsManager::setProjectileDamage(float newDamage) {
    WITH_TARGET(setProjectileDamage(newDamage));
}
void playerWeaponsManager::setOriginalProjectileDamage() {
    WITH_TARGET(setOriginalProjectileDamage());
}
// Unlike the plain damage setter, this has no paired setter here that restores an original, so
// undoing it takes another call with the wanted multiplier.
void playerWeaponsManager::setProjectileDamageMultiplier(float multiplier) {
    WITH_TARGET(setProjectileDamageMultiplier(multiplier));
}
void playerWeaponsManager::setBurstModeState(bool state) {
    WITH_TARGET(setBurstModeState(state));
}
void playerWeaponsManager::setBurstAmount(int newAmount) {
    WITH_TARGET(setBurstAmount(newAmount));
}
// One restore call stands against two setters, `setBurstModeState` and `setBurstAmount`.
void playerWeaponsManager::setOriginalBurstMode() {
    WITH_TARGET(setOriginalBurstMode());
}
void playerWeaponsManager::setUsingSightState(bool state) {
    WITH_TARGET(setUsingSightState(state));
}
void playerWeaponsManager::setSpreadState(bool state) {
    WITH_TARGET(setSpreadState(state));
}
void playerWeaponsManager::setOriginalSpreadState() {
    WITH_TARGET(setOriginalSpreadState());
}
void playerWeaponsManager::setExplosiveAmmoState(bool state) {
    WITH_TARGET(setExplosiveAmmoState(state));
}
void playerWeaponsManager::setOriginalExplosiveAmmoState() {
    WITH_TARGET(setOriginalExplosiveAmmoState());
}
void playerWeaponsManager::setDamageOverTimeAmmoState(bool state) {
    WITH_TARGET(setDamageOverTimeAmmoState(state));
}
void playerWeaponsManager::setOriginalDamageOverTimeAmmoState() {
    WITH_TARGET(setOriginalDamageOverTimeAmmoState());
}
void playerWeaponsManager::setRemoveDamageOverTimeAmmoState(bool state) {
    WITH_TARGET(setRemoveDamageOverTimeAmmoState(state));
}
void playerWeaponsManager::setOriginalRemoveDamageOverTimeAmmoState() {
    WITH_TARGET(setOriginalRemoveDamageOverTimeAmmoState());
}
void playerWeaponsManager::setSedateAmmoState(bool state) {
    WITH_TARGET(setSedateAmmoState(state));
}
void playerWeaponsManager::setOriginalSedateAmmoState() {
    WITH_TARGET(setOriginalSedateAmmoState());
}
void playerWeaponsManager::setPushCharacterState(bool state) {
    WITH_TARGET(setPushCharacterState(state));
}
void playerWeaponsManager::setOriginalPushCharacterState() {
    WITH_TARGET(setOriginalPushCharacterState());
}
// The null test in the macro covers the firearm only; `newProjectile` is handed on as it comes,
// null included.
void playerWeaponsManager::setNewWeaponProjectile(SceneObject* newProjectile) {
    WITH_TARGET(setNewWeaponProjectile(newProjectile));
}
void playerWeaponsManager::setOriginalWeaponProjectile() {
    WITH_TARGET(setOriginalWeaponProjectile());
}
void playerWeaponsManager::setProjectileWithAbilityState(bool newValue) {
    WITH_TARGET(setProjectileWithAbilityState(newValue));
}
void playerWeaponsManager::setOriginalProjectileWithAbilityValue() {
    WITH_TARGET(setOriginalProjectileWithAbilityValue());
}

#undef WITH_TARGET
