// A row of the companion menu: the record of its companion, wired in the row template.
#pragma once

#include "engine/core/behaviour.h"
#include "src/ai/friendListManager.h"

class friendListElement : public engine::Behaviour {
  public:
    friendListManager::friendInfo friendListElementInfo;
};
