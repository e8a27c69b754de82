// The character's custom gravity: surface walking, free floating and zero-gravity rooms.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class gravitySystem : public engine::Behaviour {
  public:
    bool circumnavigableSurfaceFound = false;
    Ref<Transform> currentSurfaceBelowPlayer;
    bool gravityPowerEnabled = false;

    void setfreeFloatingModeOnState(bool state);
    void setZeroGravityModeOnState(bool state);
    void setNewParent(Transform* newParent);
};
