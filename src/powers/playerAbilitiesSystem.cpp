/*
 * Switches abilities on and off by name, also in answer to messages, and records which ability is
 * current. The switches act on the abilityInfo found in the list, while setting the current
 * ability stores the name without looking it up. The group, temporary selection and cooldown
 * services have no effect and report nothing in use.
 */
#include "src/powers/playerAbilitiesSystem.h"

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"

namespace {

// Skips empty references and compares names exactly, including case. With duplicate names the
// first in the list wins. Disabled abilities are found too, which enabling relies on.
abilityInfo* findAbility(const std::vector<Ref<abilityInfo>>& list, const std::string& name) {
    for (const Ref<abilityInfo>& ability : list)
        if (ability && ability->Name == name) return ability.get();
    return nullptr;
}

}  // namespace

const engine::MessageTable* playerAbilitiesSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable()
            .add("enableAbilityByName", &playerAbilitiesSystem::enableAbilityByName)
            .add("disableAbilityByName", &playerAbilitiesSystem::disableAbilityByName);
    return &table;
}

void playerAbilitiesSystem::enableAbilityByName(const std::string& abilityName) {
    abilityInfo* ability = findAbility(abilityInfoList, abilityName);
    if (!ability) return;
    if (showDebugPrint) Debug::log("enable ability " + abilityName);
    // Both flags are set before enableAbility, so that call already sees the ability as enabled.
    ability->abilityEnabled = true;
    ability->abilityCanBeShownOnWheelSelection = true;
    ability->enableAbility();
}

void playerAbilitiesSystem::disableAbilityByName(const std::string& abilityName) {
    abilityInfo* ability = findAbility(abilityInfoList, abilityName);
    if (!ability) return;
    // Only the wheel flag is cleared here; the rest of the disabling is left to the ability's own
    // method.
    ability->abilityCanBeShownOnWheelSelection = false;
    ability->disableAbilityExternally();
}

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
