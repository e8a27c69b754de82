// Carries the slot record on the slot template (and on each slot made from it).
#pragma once

#include "engine/core/behaviour.h"
#include "src/combat/attachments/attachmentSlot.h"

class attachmentSlotInfo : public engine::Behaviour {
  public:
    attachmentSlot attachmentSlotManager;
};
