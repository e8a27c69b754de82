/*
 * Lets other components switch a named power on or off by message: the table maps two message
 * names to handlers, and each handler scans powerInfoList and raises the callback list of the
 * first record whose name matches.
 */
#include "src/powers/energyPowers/powersAndAbilitiesSystem.h"

#include "engine/core/messageTable.h"

const engine::MessageTable* powersAndAbilitiesSystem::messageTable() const {
    // Built on the first call and shared by every instance.
    static const engine::MessageTable table =
        engine::MessageTable()
            .add("enableGeneralPower", &powersAndAbilitiesSystem::enableGeneralPower)
            .add("disableGeneralPower", &powersAndAbilitiesSystem::disableGeneralPower);
    return &table;
}

void powersAndAbilitiesSystem::enableGeneralPower(const std::string& powerName) {
    for (powerInfo& power : powerInfoList)
        if (power.Name == powerName) {
            power.eventToEnable.invoke();
            return;
        }
}

void powersAndAbilitiesSystem::disableGeneralPower(const std::string& powerName) {
    for (powerInfo& power : powerInfoList)
        if (power.Name == powerName) {
            power.eventToDisable.invoke();
            return;
        }
}
