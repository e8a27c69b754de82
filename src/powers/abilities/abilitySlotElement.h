// The component on each slot of the abilities wheel and each element of the abilities editor's
// list: the record of the ability the slot shows, filled when the slot is built.
#pragma once

#include "engine/core/behaviour.h"
#include "src/powers/abilities/playerAbilitiesUISystem.h"

class abilitySlotElement : public engine::Behaviour {
  public:
    playerAbilitiesUISystem::abilitySlotInfo slotInfo;
};
