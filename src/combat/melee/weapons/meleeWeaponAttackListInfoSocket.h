// Copies attack lists between a melee weapon and a shared attack set, in either direction.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class meleeWeaponAttackInfo;
class grabPhysicalObjectMeleeAttackSystem;

class meleeWeaponAttackListInfoSocket : public engine::Behaviour {
  public:
    Ref<meleeWeaponAttackInfo> mainMeleeWeaponAttackInfo;
    Ref<grabPhysicalObjectMeleeAttackSystem> mainGrabPhysicalObjectMeleeAttackSystem;

    // The weapon takes the set as its template and writes its own attacks into it.
    void copyWeaponInfoToTemplate(bool settingInfoOnEditorTime);
    // The weapon takes the set as its template and takes the set's attacks.
    void copyTemplateToWeaponAttackInfo(bool settingInfoOnEditorTime);
};
