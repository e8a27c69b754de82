/*
 * Finds a set of weak-spot settings by name and pushes its entries one by one into the linked
 * health; enabling or disabling a set only flips a flag that the next activation reads.
 */
#include "src/combat/health/setHealthCustomWeakSpotID.h"

#include "src/combat/health/health.h"

void setHealthCustomWeakSpotID::setHealthCustomWeakSpotIDByName(const std::string& newName) {
    if (!healthCustomWeakSpotEnabled || healthCustomWeakSpotIgnoreActive) return;
    health* target = mainHealth.get();
    if (!target) return;
    for (const customStateInfo& set : customStateInfoList) {
        if (set.Name != newName) continue;
        // Only the first set with this name counts: if it is disabled the search ends here, even
        // when a later set shares the name.
        if (!set.customStateEnabled) return;
        for (const healthCustomWeakSpotInfo& entry : set.healthCustomWeakSpotInfoList) {
            target->setUseCustomStateHealthAmountOnSpotEnabledState(
                entry.useCustomStateHealthAmountOnSpotEnabled, entry.Name);
            if (entry.useCustomStateHealthAmountOnSpotEnabled)
                target->setCurrentCustomStateHealthAmountOnSpotID(entry.ID, entry.Name);
            // This flag and setUseHealthAmountOnSpot decide whether a value is written at all;
            // when one is off, this call leaves that setting alone, which is not the same as
            // writing false.
            if (entry.setSendFunctionWhenDamageState)
                target->setSendFunctionWhenDamageStateOnWeakSpot(entry.Name,
                                                                 entry.sendFunctionWhenDamageState);
            if (entry.setUseHealthAmountOnSpot)
                target->setUseHealthAmountOnSpotState(entry.useHealthAmountOnSpotState, entry.Name);
        }
        return;
    }
}

void setHealthCustomWeakSpotID::enableOrDisableCustomStateInfo(bool state,
                                                               const std::string& newName) {
    for (customStateInfo& set : customStateInfoList) {
        if (set.Name == newName) {
            set.customStateEnabled = state;
            return;
        }
    }
}
