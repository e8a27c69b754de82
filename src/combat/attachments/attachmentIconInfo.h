// Carries the place icon record on the icon template (and on each icon made from it).
#pragma once

#include "engine/core/behaviour.h"
#include "src/combat/attachments/attachmentIcon.h"

class attachmentIconInfo : public engine::Behaviour {
  public:
    attachmentIcon attachmentIconManager;
};
