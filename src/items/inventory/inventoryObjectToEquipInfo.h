// An item component that would say whether its item is worn or held: a base with no fields whose
// two answers are false. Nothing derives from it or asks it yet; item kinds that need an equipped
// state keep their own (see objectOnInventory).
#pragma once

#include "engine/core/behaviour.h"

class inventoryObjectToEquipInfo : public engine::Behaviour {
  public:
    virtual bool setObjectEquippedState(bool /*state*/) { return false; }
    virtual bool isObjectEquipped() { return false; }
};
