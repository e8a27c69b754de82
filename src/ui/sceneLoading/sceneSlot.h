// One slot of the scene list: the texts, picture and button that `sceneLoadSystem` fills.
#pragma once

#include "src/ui/sceneLoading/sceneLoadSystem.h"

class sceneSlot : public engine::Behaviour {
  public:
    sceneLoadSystem::sceneSlotInfo sceneSlotInfo;
};
