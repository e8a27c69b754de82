// One entry of the slot menu: the entry's widgets, which the save hub fills with a slot's
// screenshot and texts. The first entry under the hub's entry list is the template the other
// entries are copied from.
#pragma once

#include "engine/core/behaviour.h"
#include "src/save/system/saveGameSystem.h"

class saveGameSlot : public engine::Behaviour {
  public:
    saveGameSystem::buttonInfo buttonInfo;
};
