#include "src/powers/playerAbilitiesSystem.h"

// The abilities belong to the powers subsystem; until it is built these services are neutral.
void playerAbilitiesSystem::enableOrDisableAbilityGroupByName(
    const std::vector<std::string>& abilityNameList, bool state) {}
void playerAbilitiesSystem::inputSelectAndPressDownNewAbilityTemporally(
    const std::string& abilityName, bool abilityIsTemporallyActivated, bool ignoreCheckMenusState) {
}
// The ability components and their activation belong to the powers subsystem; the choice is
// recorded by name.
void playerAbilitiesSystem::setCurrentAbilityByName(const std::string& abilityName) {
    if (abilityName == currentAbilityName) return;
    currentAbilityName = abilityName;
}

bool playerAbilitiesSystem::checkIfAbilitiesOnUseOrCooldown(const std::string& abilityName) {
    return false;
}
