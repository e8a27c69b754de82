// The component on each slot of the power wheel and each element of the power list: the record
// the element shows, filled when the wheel is built.
#pragma once

#include "engine/core/behaviour.h"
#include "src/powers/energyPowers/powersListManager.h"

class powerSlotElement : public engine::Behaviour {
  public:
    powersListManager::powerSlotInfo slotInfo;
};
