// The character's quick-access slot bar, as far as other systems read it: the slots in order and
// an event raised whenever a slot's content changes.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "src/items/inventoryQuickAccessSlotElement.h"
#include "src/prelude.h"

class inventoryQuickAccessSlotsSystem : public engine::Behaviour {
  public:
    std::vector<inventoryQuickAccessSlotElement::quickAccessSlotInfo> quickAccessSlotInfoList;
    // Raised when a slot's content changes; code adds and removes its handlers.
    engine::Event<> OnQuickSlotsChanged;
};
