// The component on each slot of the weapon wheel: its record, filled when the wheel is built.
#pragma once

#include "engine/core/behaviour.h"
#include "src/combat/weaponHUD/weaponListManager.h"

class weaponSlotElement : public engine::Behaviour {
  public:
    weaponListManager::weaponSlotInfo slotInfo;
};
