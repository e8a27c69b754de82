// Melee attacks with a grabbed object or a stored melee weapon. This declaration holds what the
// framework core reads and calls; each operation works while the character's manager of grabbed
// melee weapons is active.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class meleeWeaponsGrabbedManager;

class grabbedObjectMeleeAttackSystem : public engine::Behaviour {
  public:
    // An object or melee weapon is held.
    bool carryingObject = false;
    Ref<meleeWeaponsGrabbedManager> mainMeleeWeaponsGrabbedManager;

    virtual void drawOrKeepMeleeWeapon();
    virtual void drawOrKeepMeleeWeaponWithoutCheckingInputActive();
    virtual void drawMeleeWeaponGrabbedCheckingAnimationDelay();
    virtual void checkIfDropThrownWeaponWhenUsingDevice();
    virtual void enableOrDisableWeaponMeshActiveState(bool state);
    virtual void disableCurrentAttackInProcess();
    virtual std::string getCurrentMeleeWeaponName();
    virtual bool isSecondaryAbilityActiveOnCurrentWeapon();
};
