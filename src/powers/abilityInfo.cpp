/*
 * Sets the enabled flag before calling the matching hook, so overrides see the new state;
 * disabling clears isCurrentAbility after its hook.
 */
#include "src/powers/abilityInfo.h"

void abilityInfo::enableAbilityExternally() {
    abilityEnabled = true;
    enableAbility();
}

void abilityInfo::disableAbilityExternally() {
    abilityEnabled = false;
    disableAbility();
    isCurrentAbility = false;
}

void abilityInfo::enableOrDisableAbilityExternally(bool state) {
    if (state)
        enableAbilityExternally();
    else
        disableAbilityExternally();
}
